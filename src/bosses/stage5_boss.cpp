// Stage 5's boss, the space bunker: a fortress that drifts in with the
// scenery and stops, its face to the left, carrying sixteen parts:
//   the core (slot 0, kind 2) and the main gun before it (slot 1; kind 3 on
//   easy and normal, kind 9 on hard and insane), six wing guns (slots 2-7,
//   kind 4) waiting beyond the top and bottom edges, the twin turrets
//   (slots 8 and 9, kinds 7 and 8) waiting right of their places, four
//   hatches (slots 10-13, kind 10) and two armour plates (slots 14 and 15,
//   kinds 5 and 6).
// Only the turrets' single shots reach the craft while the scenery moves.
// Once the scroll has stopped the turrets slide in and start their
// patterns, and the main gun opens fire; once the main gun is gone the wing
// guns slide out and launch risers, and the core throws its volleys, the
// faster the fewer wing guns stand.
// Destroyed, the fortress stays, drifting slowly right with the wrecks of its
// wing guns, until the stage ends.
#include "bosses/stage5_boss.h"

#include <algorithm>
#include <cstdlib>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/game_math.h"
#include "play/scroll.h"

namespace {

namespace frames = stage5_setpiece_frames;

// ---------------------------------------------------------------- the parts

struct PartSpec {
  int16_t slot, kind;
  int16_t dx_px, dy_px;  // offset from the body
  int16_t alive;         // initial slot value: 1 for the parts the fortress watches and counts
};

constexpr int16_t main_gun_easy = 3, main_gun_hard = 9;

// In the order the body builds them (the order they are drawn). Slot 1 is
// the main gun, whose kind depends on the difficulty.
constexpr PartSpec bunker_parts[] = {
    {0, 2, 0, 0, 1},
    {1, main_gun_easy, -96, 0, 1},
    {2, 4, -138, -224, 1},
    {3, 4, -271, -224, 1},
    {4, 4, -404, -224, 1},
    {5, 4, -138, 223, 1},
    {6, 4, -271, 223, 1},
    {7, 4, -404, 223, 1},
    {8, 7, 153, -98, 1},
    {9, 8, 153, 98, 1},
    {10, 10, 77, -99, 0},
    {11, 10, 125, -99, 0},
    {12, 10, 77, 99, 0},
    {13, 10, 125, 99, 0},
    {14, 5, 128, -177, 0},
    {15, 6, 128, 175, 0},
};

constexpr PartStats core_stats{22000, 100, 0, 1, {{40, 60, 11, 0}, {30, 13, -31, -50}, {30, 13, -31, 50}}};
constexpr PartStats main_gun3_stats{22000, 100, -22000, 8, {{39, 32, 28, 0}, {37, 14, -7, -50}, {37, 14, -7, 50}}};
constexpr PartStats main_gun9_stats{22000, 100, -22000, 8, {{40, 32, -30, 0}, {37, 14, -7, -50}, {37, 14, -7, 50}}};
constexpr PartStats wing_gun_stats{1200, 98, -1200, 1, {{66, 51, 0, 0}}};
constexpr PartStats plate_stats{22000, 98, 0, 1, {{24, 24, 0, 0}}};
constexpr PartStats turret_stats{7333, 98, -7333, 1, {{70, 18, 0, 0}}};
constexpr PartStats hatch_stats{22000, 98, 0, 1, {{24, 24, 0, 0}}};

int32_t& rage_flag(GameObject& body) { return body.work_i[bunker_rage_word]; }
int32_t& hold_flag(GameObject& body) { return body.work_i[bunker_hold_word]; }

// The body stands still: it has come in and stopped.
bool body_stopped(const GameObject* body) { return body && body->speed == 0; }

void fire_left(int32_t kind, int32_t speed, int32_t x, int32_t y, int32_t mode = 0, int32_t angle = 512,
               bool safe = false) {
  fire_bullet({.kind = kind, .angle = angle, .base = speed, .x = x, .y = y, .mode = mode, .safe = safe});
}

// Moving with the scenery: the plates and hatches are fixed to the space
// station behind the fortress, not to the fortress.
void ride_scenery(GameObject& self) { self.x += self.speed * scroll_speed; }

// The first frame of every part: its stats, then its own setup, and state 2.
void no_setup(GameObject&) {}
template <typename Live, typename Die>
void run_part(GameObject& self, const PartStats& stats, Live&& live, Die&& die, void (*setup)(GameObject&) = no_setup) {
  run_setpiece(
      self,
      [&](GameObject& s) {
        start_part_with(s, stats);
        setup(s);
      },
      live, die);
}

// The wing guns and turrets wait out of reach beyond their places: once the
// fortress lets them, they come into reach (at `scale`, paying 8 times),
// unfold, and slide one pixel every `every` frames. True once in place.
bool slid_into_place(GameObject& self, int16_t scale, int32_t& out_px, int32_t every) {
  if (self.scale == 98) {
    self.scale = scale;
    self.multiplier = 8;
    self.frame = 0;
  }
  if (out_px <= 0) return true;
  if (self.counter % every == 0) --out_px;
  return false;
}

}  // namespace

int32_t bunker_wing_guns_alive(const GameObject& body) {
  int32_t n = 0;
  for (int slot = bunker_first_wing_slot; slot < bunker_first_wing_slot + bunker_wing_guns; ++slot)
    n += part_alive(body, slot) > 0;
  return n;
}

int32_t bunker_volley_base(const GameObject& body) { return 2 * (15 * bunker_wing_guns_alive(body)) + 200; }

// ---------------------------------------------------------------- kind 1, body

namespace {

void start_bunker(PlayWorld& world, GameObject& self) {
  boss_phase = 9;
  std::fill(std::begin(self.work_i), std::end(self.work_i), 0);
  for (const PartSpec& p : bunker_parts) {
    const int32_t kind = p.slot == bunker_main_gun_slot && hard_plus() ? main_gun_hard : p.kind;
    make_part(world, self, kind, p.slot, p.dx_px, p.dy_px, p.alive);
  }
  self.hp = 0;
  self.work_d = 1;
  std::fill(std::begin(self.hit_w), std::end(self.hit_w), 0);
  self.scale = 98;
  self.score = 0;
  self.speed = -1;
  self.angle = self.work_e = 512;
  self.delay = self.state_timer = self.counter = self.work_c = 0;
  self.state = 2;
}

}  // namespace

void step_bunker_body(PlayWorld& world, GameObject& self) {
  switch (self.state) {
    case 1: start_bunker(world, self); return;
    case 2:
      if (setpiece_live(self)) {
        // In with the scenery until it is well inside the right half.
        if (self.speed != 0) {
          ride_scenery(self);
          if (self.x < px(bunker_stop_x_px)) self.speed = 0;
        }
        count_live_frame(self);
      }
      if (part_lost(self, bunker_main_gun_slot)) hold_flag(self) = 1;
      body_lost_a_vital_part(self, {bunker_core_slot});
      break;
    case 3: body_death_frame(self, boss_death(5)); break;
    case 4:
      // The dead fortress drifts slowly right until the stage ends.
      self.x += 512;
      return;
    default: return;
  }
  smoke_from_lost_part(self, bunker_main_gun_slot, -96, 0);
}

// ---------------------------------------------------------------- kind 2, core

namespace {

constexpr BlastCorners core_corners{48};
constexpr int32_t volley_speeds[] = {2100, 2400, 2700, 1500, 1800};  // the last two on hard and insane
constexpr int16_t volley_dx = -63, volley_dy = 50;

int32_t& lower_next(GameObject& core) { return core.work_i[0]; }  // the volleys alternate: upper first

void core_volley(GameObject& self) {
  const int32_t y = self.y + px(lower_next(self) ? volley_dy : -volley_dy);
  const int count = hard_plus() ? 5 : 3;
  for (int i = 0; i < count; ++i) fire_left(13, volley_speeds[i], self.x + px(volley_dx), y);
  lower_next(self) ^= 1;
}

void core_live(GameObject& self) {
  GameObject* body = body_of(self);
  ride_on_body(self);
  count_live_frame(self);
  if (!body) return;
  if (self.hp < self.work_d / 3) rage_flag(*body) = 1;
  // Silent until the fortress has stopped and its main gun is gone.
  if (!body_stopped(body) || hold_flag(*body) == 0) return;
  if (on_period(self.counter, fire_interval_d(bunker_volley_base(*body)))) {
    core_volley(self);
    self.counter = 0;
  }
}

void core_die(GameObject& self) {
  ride_on_body(self);
  core_blast_at(self, core_corners.points);
  if (self.state == 4) self.frame = 1;
}

}  // namespace

void step_bunker_core(PlayWorld&, GameObject& self) { run_part(self, core_stats, core_live, core_die); }

// ---------------------------------------------------------------- kinds 3 and 9, main gun

namespace {

// The two main guns: a missile battery (easy, normal) and a bar cannon
// (hard, insane), both with seeding bolts from the upper and lower ports.
struct MainGun {
  const PartStats* stats;
  int16_t period, steps, firing_steps;  // a step every fire_interval_b(period), of `steps`; the first fire
  int16_t kind, speed, dx_px, dy_px;     // one bullet at (dx, +-dy), or one at (dx, 0) when dy is 0
  int16_t bolt_speed;
  BlastPoint later[3];
};
constexpr MainGun missile_battery{&main_gun3_stats, 80, 16, 3, 36, 3200, -15, 19, 2500, {{0, -48}, {32, 0}, {0, 48}}};
constexpr MainGun bar_cannon{&main_gun9_stats, 45, 6, 2, 38, 2000, -73, 0, 2400, {{0, -48}, {-24, 0}, {0, 48}}};
constexpr int32_t bolt_period = 320;
constexpr int16_t bolt_dx = -49, bolt_dy = 50;

int32_t& gun_step(GameObject& g) { return g.work_i[0]; }

void main_gun_fire(GameObject& self, const MainGun& m) {
  if (!body_stopped(body_of(self))) return;
  if (on_period(self.counter, fire_interval_b(m.period))) {
    if (gun_step(self) < m.firing_steps) {
      if (m.dy_px == 0) {
        fire_left(m.kind, m.speed, self.x + px(m.dx_px), self.y, 1);
      } else {
        fire_left(m.kind, m.speed, self.x + px(m.dx_px), self.y - px(m.dy_px), 1);
        fire_left(m.kind, m.speed, self.x + px(m.dx_px), self.y + px(m.dy_px), 1);
      }
    }
    gun_step(self) = (gun_step(self) + 1) % m.steps;
  }
  if (on_period(self.counter, fire_interval_b(bolt_period))) {
    fire_left(30, m.bolt_speed, self.x + px(bolt_dx), self.y - px(bolt_dy));
    fire_left(30, m.bolt_speed, self.x + px(bolt_dx), self.y + px(bolt_dy));
  }
}

void step_main_gun(GameObject& self, const MainGun& m) {
  run_part(
      self, *m.stats,
      [&](GameObject& s) {
        ride_on_body(s);
        main_gun_fire(s, m);
        count_live_frame(s);
      },
      [&](GameObject& s) { part_blast_at(s, m.later); });
}

}  // namespace

void step_bunker_missile_gun(PlayWorld&, GameObject& self) { step_main_gun(self, missile_battery); }
void step_bunker_bar_gun(PlayWorld&, GameObject& self) { step_main_gun(self, bar_cannon); }

// ---------------------------------------------------------------- kind 4, wing gun

namespace {

constexpr BlastCorners wing_corners{32};
constexpr int32_t riser_kind = 26;
constexpr int16_t riser_ahead_px = 62;

int32_t& out_px(GameObject& g) { return g.work_i[0]; }   // how far beyond its place it still is
int32_t& turns(GameObject& g) { return g.work_i[1]; }    // turns taken
// Upper guns wait above the top edge, lower ones below the bottom edge.
int32_t outward(const GameObject& g) { return g.work_b < 0 ? -1 : 1; }

void place_wing_gun(GameObject& self) {
  if (!ride_on_body(self)) return;
  self.y += outward(self) * px(out_px(self));
}

// Slots 3 and 6, the middle guns, launch on every second turn; the outer
// four on the others.
bool launches_this_turn(GameObject& self) {
  const bool middle = self.part_slot == 3 || self.part_slot == 6;
  return middle == (turns(self) % 2 == 1);
}

void wing_gun_turn(GameObject& self, const GameObject& body) {
  const int32_t k = 4 + (part_alive(body, bunker_upper_turret_slot) > 0) + (part_alive(body, bunker_lower_turret_slot) > 0);
  count_work_c(self);
  if (!on_period(self.work_c, fire_interval_b(50 * k))) return;
  if (launches_this_turn(self))
    release_enemy(riser_kind, self.x, self.y - outward(self) * px(riser_ahead_px), bunker_wing_guns_alive(body));
  ++turns(self);
  self.work_c = 0;
}

void wing_gun_live(GameObject& self) {
  GameObject* body = body_of(self);
  place_wing_gun(self);
  count_live_frame(self);
  if (!body || scroll_speed != 0 || hold_flag(*body) != 1) return;
  if (slid_into_place(self, 99, out_px(self), 2)) wing_gun_turn(self, *body);
}

void wing_gun_die(GameObject& self) {
  if (self.state == 3) {
    part_blast_at(self, wing_corners.points);
    return;
  }
  // The wreck stays on the fortress to the end.
  if (!body_of(self)) {
    self.state = 0;
    return;
  }
  place_wing_gun(self);
  self.frame = 1;
}

}  // namespace

void step_wing_gun(PlayWorld&, GameObject& self) {
  run_part(self, wing_gun_stats, wing_gun_live, wing_gun_die, [](GameObject& s) {
    // Out of sight beyond its edge, folded.
    out_px(s) = frames::wing_gun_out_px;
    s.frame = 2;
    place_wing_gun(s);
  });
}

// ---------------------------------------------------------------- kinds 5 and 6, armour plates

void step_armour_plate(PlayWorld&, GameObject& self) {
  run_part(
      self, plate_stats,
      [](GameObject& s) {
        ride_scenery(s);
        set_part(s, 0, (s.counter / 20) % 2, 512, {px(frames::lamp_dx), px(frames::lamp_dy)});
        s.part_kind[0] = 5;
        count_live_frame(s);
      },
      part_blast, [](GameObject& s) { s.speed = -1; });
}

// ---------------------------------------------------------------- kinds 7 and 8, turrets

namespace {

constexpr BlastPoint turret_later[] = {{-40, 0}, {0, 0}};
constexpr int16_t single_dx = -77;

enum : int32_t { no_pattern = -1 };
int32_t& turret_out(GameObject& t) { return t.work_i[0]; }       // px right of its place still to go
int32_t& next_pattern(GameObject& t) { return t.work_i[1]; }
int32_t& pattern(GameObject& t) { return t.work_i[2]; }          // the pattern running, or no_pattern
int32_t& pattern_clock(GameObject& t) { return t.work_i[3]; }
int32_t& volleys(GameObject& t) { return t.work_i[4]; }          // volleys or steps of the pattern so far
int32_t& aim(GameObject& t) { return t.work_i[5]; }
int32_t& spread(GameObject& t) { return t.work_i[6]; }
// Every work_i word is taken; a turret has no parts of its own, so its first
// part-alive word is free to hold the tilt.
int16_t& tilt(GameObject& t) { return t.work_s[0]; }             // 1: the next single shot at 513

void fire21(const GameObject& self, int32_t angle, int32_t speed) {
  fire_bullet({.kind = 21, .angle = wrap_angle(angle), .base = speed, .x = self.x, .y = self.y, .safe = true});
}

// Pattern 0, a widening fan.
bool fan_volley(GameObject& self) {
  const int32_t n = volleys(self);
  if (n == (hard_plus() ? 2 : 3)) aim(self) = aim_at_player(self);
  const int32_t w = aim(self), s = spread(self);
  for (int32_t d : {-s, 0, s}) fire21(self, w + d, 2000);
  if (hard_plus())
    for (int32_t d : {-s, s}) fire21(self, w + d, 1500);
  spread(self) += hard_plus() ? 30 : 20;
  return n + 1 >= (hard_plus() ? 4 : 6);
}

// Pattern 1, an aimed stream in five bursts of four, re-aimed before each.
bool stream_step(GameObject& self) {
  const int32_t step = volleys(self) + 1;  // 1..25
  if (step % 5 == 1) aim(self) = aim_at_player(self);
  if (step % 5 != 0) {
    fire21(self, aim(self), 2000);
    if (hard_plus()) {
      fire21(self, aim(self), 1800);
      fire21(self, aim(self), 1600);
    }
  }
  return step >= 25;
}

// Pattern 2, a closing pair.
bool pair_volley(GameObject& self) {
  const int32_t w = aim(self), s = spread(self);
  for (int32_t d : {-s, s}) {
    fire21(self, w + d, 2100);
    if (hard_plus()) fire21(self, w + d, 1400);
  }
  spread(self) -= 20;
  return volleys(self) + 1 >= 9;
}

struct Pattern {
  int16_t step_period, first_spread;
  bool (*volley)(GameObject&);  // true after the last volley
};
constexpr Pattern patterns[3] = {{24, 20, fan_volley}, {8, 0, stream_step}, {24, 160, pair_volley}};

void run_patterns(GameObject& self) {
  if (pattern(self) == no_pattern) {
    if (self.counter % fire_interval_d(400) != fire_interval_d(40)) return;
    pattern(self) = next_pattern(self);
    next_pattern(self) = (next_pattern(self) + 1) % 3;
    pattern_clock(self) = volleys(self) = 0;
    aim(self) = aim_at_player(self);
    spread(self) = patterns[pattern(self)].first_spread;
  }
  const Pattern& p = patterns[pattern(self)];
  if (on_period(pattern_clock(self)++, fire_interval_d(p.step_period))) {
    if (p.volley(self)) pattern(self) = no_pattern;
    ++volleys(self);
  }
}

// Single shots all along, even while it waits out of reach: half way through
// each interval, which shortens as the wing guns fall.
void single_shot(GameObject& self, const GameObject* body) {
  const int32_t f = 260 + 50 * (body ? bunker_wing_guns_alive(*body) : 0);
  const int32_t period = fire_interval_d(f);
  count_work_c(self);
  if (self.work_c % period == period / 2) {
    fire_bullet({.kind = 35, .angle = 512 + tilt(self), .base = 3200, .x = self.x + px(single_dx), .y = self.y,
                 .safe = true});
    tilt(self) ^= 1;
  }
  if (self.work_c >= period) self.work_c = 0;
}

void turret_live(GameObject& self) {
  GameObject* body = body_of(self);
  ride_on_body(self);
  self.x += px(turret_out(self));
  count_live_frame(self);
  single_shot(self, body);
  if (scroll_speed != 0) return;
  if (slid_into_place(self, 100, turret_out(self), 4)) run_patterns(self);
}

}  // namespace

void step_bunker_turret(PlayWorld&, GameObject& self) {
  run_part(
      self, turret_stats, turret_live, [](GameObject& s) { part_blast_at(s, turret_later); },
      [](GameObject& s) {
        // Out of reach right of its place, folded; the lower twin's first
        // single shot leans the other way.
        turret_out(s) = frames::turret_out_px;
        pattern(s) = no_pattern;
        tilt(s) = s.kind == 8 ? 1 : 0;
        s.frame = 1;
        s.x += px(turret_out(s));
      });
}

// ---------------------------------------------------------------- kind 10, hatch

namespace {

constexpr int32_t hatch_open_below_px = 320;
int32_t& hatch_y(GameObject& h) { return h.work_i[0]; }  // its place, once closed

}  // namespace

void step_bunker_hatch(PlayWorld&, GameObject& self) {
  run_part(
      self, hatch_stats,
      [](GameObject& s) {
        ride_scenery(s);
        // On screen it swings shut: an angle unit and 1/128 of its way in on
        // every second frame, closing as the angle reaches 512.
        if (s.x < px(hatch_open_below_px) && s.counter % 2 == 0 && s.angle > 512) --s.angle;
        const int32_t out = px(frames::hatch_out_px) / 128 * (s.angle - 512);
        s.y = hatch_y(s) + (s.work_b < 0 ? -out : out);
        count_live_frame(s);
      },
      part_blast,
      [](GameObject& s) {
        // Open, 40 px out from its place.
        s.speed = -1;
        s.angle = 640;
        hatch_y(s) = s.y;
        s.y += (s.work_b < 0 ? -1 : 1) * px(frames::hatch_out_px);
      });
}
