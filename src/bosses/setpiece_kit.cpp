// The shared pieces of the set-piece handlers (see setpiece_kit.h).
#include "bosses/setpiece_kit.h"

#include <algorithm>
#include <iterator>

#include "core/audio.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "play/effects.h"
#include "play/game_math.h"

namespace {

// Positions are kept in 1/1024 px (offsets are multiplied by 1024 throughout), so 512 is half a
// pixel.
constexpr int32_t half_px = 512;  // a body in its death sequence sinks this much per frame

// The four corners of a part blast, in this order, and the plain blast's
// corners 24 px out.
constexpr struct {
  int8_t dx, dy;
} blast_corners[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
// Shared by part_blast and core_blast and read by part_corner_blasts, so the default later
// explosions land at (±24, ±24) px.
constexpr BlastCorners part_corners{24};

}  // namespace

// Returns before allocating when no boss stands, so callers must accept null. The offset is kept
// in 1/1024 px (dx_px -40 gives work_a -40960), and x/y are set from the body at once so the part
// sits in place before its first update.
GameObject* make_part(PlayWorld& world, GameObject& body, int32_t kind, int32_t slot, int32_t dx_px, int32_t dy_px,
                      int32_t alive) {
  if (boss_phase <= 0) return nullptr;
  GameObject* part = new_object();
  part->state = 1;
  part->kind = kind;
  part->work_a = dx_px * 1024;
  part->work_b = dy_px * 1024;
  part->x = body.x + part->work_a;
  part->y = body.y + part->work_b;
  part->angle = part->work_e = 512;
  part->parent = &body;
  part->part_slot = static_cast<int16_t>(slot);
  append_object(*world.setpieces, part);
  set_part_alive(body, slot, alive);
  return part;
}

void start_boss_body(GameObject& body, int32_t speed, int32_t heading) {
  boss_phase = 9;
  body.hp = 0;
  body.work_d = 1;
  std::fill(std::begin(body.hit_w), std::end(body.hit_w), 0);
  body.scale = 98;
  body.score = 0;
  body.speed = speed;
  body.angle = 512;
  body.work_e = heading;
  std::fill(std::begin(body.work_i), std::end(body.work_i), 0);
  body.delay = body.state_timer = body.counter = body.work_c = 0;
  body.state = 2;
}

// Speed drops only on frames where counter is a multiple of `every`, so the caller must advance
// counter. With every 4 and speed 2: counter 8 gives 1 (false), counter 12 gives 0 (true). Once
// stopped, every later call returns true and rewrites work_e.
bool brake_then_turn(GameObject& self, int32_t every, int32_t then_heading) {
  if (self.counter % every == 0 && self.speed > 0) --self.speed;
  if (self.speed > 0) return false;
  self.speed = 0;
  self.work_e = then_heading;
  return true;
}

// `turned` belongs to the caller and must persist across frames; while it is 0 the object brakes,
// afterwards it gains one step per fourth counter frame and holds at top_speed.
void brake_turn_and_leave(GameObject& self, int32_t& turned, int32_t heading, int32_t top_speed) {
  if (turned == 0) {
    if (brake_then_turn(self, 4, heading)) turned = 1;
  } else if (self.counter % 4 == 0 && self.speed < top_speed) {
    ++self.speed;
  }
}

// Reads the body's position as it stands when called, so a body moved earlier in the same walk
// carries its parts in that frame.
bool ride_on_body(GameObject& part) {
  const GameObject* body = body_of(part);
  if (!body) return false;
  part.x = body->x + part.work_a;
  part.y = body->y + part.work_b;
  return true;
}

// State 1, state 3 and up, and non-live state-2 frames all return false, so a caller acts only on
// true. A part whose body is gone still gets true and keeps its last position.
bool live_part_frame(GameObject& self) {
  if (self.state >= 3) {
    part_blast(self);
    return false;
  }
  if (self.state != 2 || !setpiece_live(self)) return false;
  ride_on_body(self);
  count_live_frame(self);
  return true;
}

// hp and work_d start equal, so work_d still holds the starting hit points after damage lowers hp.
void start_part_with(GameObject& self, const PartStats& stats) {
  self.state = 2;
  self.delay = self.state_timer = self.counter = self.work_c = 0;
  self.vx = self.vy = 0;
  self.drop = self.frame = self.tick = 0;
  self.speed = 9;  // parts never move by it
  std::fill(std::begin(self.work_i), std::end(self.work_i), 0);
  self.hp = self.work_d = stats.hp;
  self.scale = stats.scale;
  self.score = stats.score;
  self.multiplier = stats.multiplier;
  for (int i = 0; i < 3; ++i) {
    const PartShape& s = stats.shapes[i];
    self.hit_w[i] = s.half_w;
    self.hit_h[i] = s.half_h;
    self.hit_along[i] = s.dx;
    self.hit_across[i] = s.dy;
  }
}

void make_boss_parts(PlayWorld& world, GameObject& body, std::span<const BossPart> parts) {
  for (const BossPart& p : parts) make_part(world, body, p.kind, p.slot, p.dx_px, p.dy_px, p.alive);
}

// Every entry whose kind matches is applied in turn, so with duplicates the last wins; with no
// match the part stays in state 1.
void start_boss_part(GameObject& self, std::span<const BossPart> parts) {
  for (const BossPart& p : parts)
    if (p.kind == self.kind) start_part_with(self, p.stats);
}

// Only slots 0 to 19 are read; slots made with alive 0 never count.
int32_t live_part_count(const GameObject& body) {
  int32_t n = 0;
  for (int slot = 0; slot < 20; ++slot)
    if (part_alive(body, slot) > 0) ++n;
  return n;
}

// Stops at the first lost slot in list order; an empty list never destroys the body, and nothing
// here returns it to state 2.
bool body_lost_a_vital_part(GameObject& body, std::initializer_list<int32_t> vital_slots) {
  for (int32_t slot : vital_slots)
    if (part_lost(body, slot)) {
      body.state = 3;
      return true;
    }
  return false;
}

void smoke_from_lost_part(GameObject& body, int32_t slot, int32_t dx_px, int32_t dy_px) {
  if (stage_frame % 6 != 0 || body.state == 4 || !part_lost(body, slot)) return;
  spawn_effect(0, effect_list, body.x + dx_px * 1024, body.y + dy_px * 1024, 0, 0, 4, 0);
}

// Call once per frame: the slot is cleared and the burst spawned on every state-3 call, not just
// the first.
void part_blast_at(GameObject& self, std::span<const BlastPoint> later) {
  if (self.state == 4) {
    self.state = 0;
    return;
  }
  if (self.state != 3) return;
  // A part whose body has already gone, or whose slot is not one of the
  // twenty, has no slot to clear.
  if (GameObject* body = body_of(self); body && self.part_slot >= 0 && self.part_slot < 20)
    set_part_alive(*body, self.part_slot, 0);
  spawn_effect(0, effect_list, self.x, self.y, 20, 3, 1, 8);
  // From state_timer 0, the first call makes it 1 and returns; the second makes it 2, scatters the
  // later explosions and moves to state 4, which the next call ends.
  if (++self.state_timer <= 1) return;
  for (const BlastPoint& p : later)
    spawn_effect(10, effect_list, self.x + p.dx_px * 1024, self.y + p.dy_px * 1024, 20, 102, 2, 2);
  self.state = 4;
}

void part_corner_blasts(const GameObject& self) {
  for (const BlastPoint& p : part_corners.points)
    spawn_effect(10, effect_list, self.x + p.dx_px * 1024, self.y + p.dy_px * 1024, 20, 102, 2, 2);
}

void part_blast(GameObject& self) { part_blast_at(self, part_corners.points); }

// Each state-3 call pushes the body to state 3, so destroying the core destroys the body even
// before the body's own watch runs.
void core_blast_at(GameObject& self, std::span<const BlastPoint> later) {
  GameObject* body = body_of(self);
  if (self.state == 3) {
    if (body) body->state = 3;
    part_blast_at(self, later);
    return;
  }
  // The core leaves only when its body is gone, past state 3, or at 0; otherwise it lingers in
  // state 4.
  if (self.state == 4 && (!body || body->state > 3 || body->state == 0)) self.state = 0;
}

void core_blast(GameObject& self) { core_blast_at(self, part_corners.points); }

// ---------------------------------------------------------------- body death

namespace {

// x_span 200, x_low -100: offsets -100 .. 99 px on both axes.
constexpr BlastBox wide{200, -100, 200, -100};

// Indexed by stage - 1. Period 10 gives blast events at state_timer 1, 11, 21 ... 81; stage 7's
// period 5 doubles them.
const DeathRecipe boss_recipes[7] = {
    /* 1 */ {10, {wide, wide}, false, true, 20},
    // The stage 2 walker is wide and low: one pair across its hull, one below.
    /* 2 */ {10, {{522, -261, 144, -117}, {320, -160, 160, 1}}, false, true, 20},
    /* 3 */ {10, {wide, wide}, false, true, 20},
    /* 4 */ {10, {wide, wide}, false, true, 20},
    /* 5 */ {10, {wide, wide}, false, true, 20},
    /* 6 */ {10, {wide, wide}, false, true, 20},
    // The last boss goes twice as fast, wider, with four rings.
    /* 7 */ {5, {{240, -120, 240, -120}, {240, -120, 240, -120}}, true, true, 20},
};

// A long flat hull: one pair along its length, one round its bridge.
constexpr BlastBox hull_length{340, -170, 60, -30}, hull_bridge{80, -14, 180, -90};

void death_rings(const GameObject& self, bool four) {
  if (!four) {
    spawn_smoke(256, smoke_list, self.x, self.y, 2);
    return;
  }
  // Four rings 80 px out on each diagonal, in blast_corners order.
  for (const auto& c : blast_corners) spawn_smoke(256, smoke_list, self.x + c.dx * 80 * 1024, self.y + c.dy * 80 * 1024, 2);
}

void random_blasts(const GameObject& self, const DeathRecipe& recipe) {
  for (const BlastBox& box : recipe.pairs) random_blast_pair(self.x, self.y, box);
}

}  // namespace

// Hulls leave boss_phase alone (ends_the_boss false); the stage 6 recipe holds bullet_cancel_timer
// at 4 instead of 20.
const DeathRecipe midboss_death{10, {hull_length, hull_bridge}, false, false, 20};
const DeathRecipe midboss_death_without_ring{10, {hull_length, hull_bridge}, false, false, 20, true};
const DeathRecipe midboss_death6{10, {hull_length, hull_bridge}, false, false, 4};

// Out-of-range stages are clamped: 0 or below uses stage 1's recipe, above 7 stage 7's.
const DeathRecipe& boss_death(int32_t stage) { return boss_recipes[std::clamp(stage, 1, 7) - 1]; }

// Draws four game_rand values in a fixed order, so reordering the lines moves every blast. With
// the wide box, a draw of 250 gives 250 % 200 - 100 = -50 px.
void random_blast_pair(int32_t x, int32_t y, const BlastBox& box) {
  // Each point draws its y offset first, then its x offset.
  const int32_t y1 = game_rand() % box.y_span + box.y_low;
  const int32_t x1 = game_rand() % box.x_span + box.x_low;
  spawn_effect(10, effect_list, x + x1 * 1024, y + y1 * 1024, 20, 101, 0, 2);
  const int32_t y2 = game_rand() % box.y_span + box.y_low;
  const int32_t x2 = game_rand() % box.x_span + box.x_low;
  spawn_effect(10, effect_list, x + x2 * 1024, y + y2 * 1024, 20, 102, 1, 2);
}

// state_timer keeps counting from its value on entry. bullet_cancel_timer and boss_phase are set
// on every call, so they hold while the body dies.
void body_death_frame(GameObject& self, const DeathRecipe& recipe, bool sink) {
  if (sink) self.y += half_px;
  ++self.state_timer;
  bullet_cancel_timer = recipe.bullet_cancel;
  if (recipe.ends_the_boss) boss_phase = 0;
  if (self.state_timer == 60) {
    if (!recipe.no_ring) death_rings(self, recipe.four_rings);
    play_se(6, self.x);
  }
  // At state_timer 81 the event check below also matches (81 % 10 and 81 % 5 are both 1), so the
  // final frame gets the last burst plus one more event's blasts and sound.
  if (self.state_timer > 80) {
    spawn_effect(0, effect_list, self.x, self.y, 20, 3, 0, 8);
    random_blasts(self, recipe);
    self.state = 4;
  }
  if (self.state_timer % recipe.event_period == 1) {
    play_se(5, self.x);
    random_blasts(self, recipe);
  }
}

void body_death_end(GameObject& self) {
  self.y += half_px;
  self.state = 0;
}

// State 1 returns false and relies on start to set state 2 (start_boss_body does); state 4 returns
// false because body_death_end removes the body.
bool step_robot_body_with(PlayWorld& world, GameObject& self, int32_t stage, int32_t core_slot,
                          void (*start)(PlayWorld&, GameObject&), void (*move)(GameObject&)) {
  switch (self.state) {
    case 1: start(world, self); return false;
    case 2:
      if (setpiece_live(self)) {
        move(self);
        count_live_frame(self);
      }
      // Checked on every state-2 frame, live or not, so a core lost before the body goes live
      // still destroys it.
      body_lost_a_vital_part(self, {core_slot});
      return true;
    case 3: body_death_frame(self, boss_death(stage)); return true;
    case 4: body_death_end(self); return false;
    default: return false;
  }
}
