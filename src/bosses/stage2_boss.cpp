// Stage 2's boss, the alien walker: an invulnerable frame that drops in from
// above and stalks the craft from the right, carrying its parts in fixed
// slots. In the order it builds them (the order they are drawn):
//   rear leg (kind 3), the armoured core (2), front leg (4), the long arm
//   (5), the shell gun (6), the missile battery (7) and the conductor gun
//   (8), the last two sharing a slot.
// The fight has two halves. While the core is armoured the conductor gun
// drives a cycle of three modes: its sweeping volleys with the shell gun's
// spiral salvos (mode 1), the core's charging orbs (mode 2), the core's
// laser and the battery's raiders (mode 3). Below a third of its hit points
// the core breaks its shell: the three weapons break off, the core turns
// down and opens, the legs unfold, and the opened core and the long arm
// fight to the end.
#include "bosses/stage2_boss.h"

#include <algorithm>
#include <cmath>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/effects.h"
#include "play/game_math.h"
#include "play/player.h"

namespace {

// ---------------------------------------------------------------- the parts

struct Shape {
  int16_t half_w, half_h, dx, dy;  // px; equal halves make a circle
};

struct PartSpec {
  int16_t slot, kind;
  int16_t dx_px, dy_px;  // offset from the body
  int32_t hp;
  int16_t scale;
  int32_t score;
  Shape shapes[3];
};

constexpr Shape armour_circle{48, 48, 0, 0};

// The walker's parts in the order it builds them. Every slot starts alive;
// the battery and the conductor gun share slot 5, which the body never reads.
constexpr PartSpec walker_parts[] = {
    {0, 3, -22, 75, 24000, 98, 0, {armour_circle}},
    {1, 2, 0, 0, 24000, 100, 0, {{73, 73, 22, -14}}},
    {2, 4, -48, 75, 24000, 98, 0, {armour_circle}},
    {3, 5, -3, -4, 12000, 98, -12000, {{12, 12, -158, 21}, {12, 12, -126, 21}, {24, 24, -87, 33}}},
    {4, 6, -24, -91, 24000, 98, 0, {armour_circle}},
    {5, 7, 80, -73, 24000, 98, 0, {armour_circle}},
    {5, 8, 20, -17, 24000, 98, 0, {armour_circle}},
};

constexpr int32_t core_slot = 1;
constexpr int32_t arm_slot = 3;

// The opened core's hit shapes.
constexpr Shape open_core_shapes[3] = {{70, 70, 26, 10}, {10, 47, -44, 129}, {12, 23, -63, 162}};

const PartSpec& spec_of(int32_t kind) {
  for (const PartSpec& p : walker_parts)
    if (p.kind == kind) return p;
  return walker_parts[0];
}

void set_shapes(GameObject& self, const Shape (&shapes)[3]) {
  for (int i = 0; i < 3; ++i) {
    self.hit_w[i] = shapes[i].half_w;
    self.hit_h[i] = shapes[i].half_h;
    self.hit_along[i] = shapes[i].dx;
    self.hit_across[i] = shapes[i].dy;
  }
}

// A part's first update: the common defaults, then its row of the table.
void start_part(GameObject& self) {
  const PartSpec& spec = spec_of(self.kind);
  self.state = 2;
  self.delay = self.state_timer = self.counter = self.work_c = 0;
  self.vx = self.vy = 0;
  self.drop = self.frame = self.tick = 0;
  self.speed = 9;  // parts never move by it
  std::fill(std::begin(self.work_i), std::end(self.work_i), 0);
  self.hp = self.work_d = spec.hp;
  self.scale = spec.scale;
  self.score = spec.score;
  self.multiplier = 1;
  set_shapes(self, spec.shapes);
}

int32_t& mode_of(GameObject& body) { return body.work_i[walker_mode_word]; }
int32_t& hold_of(GameObject& body) { return body.work_i[walker_hold_word]; }

// The three weapons break off as soon as the core starts to open.
bool shell_broken(const GameObject* body) { return body && walker_hold(*body) != 0; }
bool core_open(const GameObject* body) { return body && walker_hold(*body) > 1; }

// A hatch of four pictures, one step every third frame toward open or shut.
void step_hatch(int32_t& hatch, int32_t counter, bool open) {
  if (counter % 3 == 0) hatch = std::clamp(hatch + (open ? 1 : -1), 0, 3);
}

// The weapons of the armoured half share their handler's outline: start,
// break off with the shell, ride on the body while live.
template <typename Live>
void step_weapon(GameObject& self, Live&& live) {
  if (self.state == 1) {
    start_part(self);
    return;
  }
  GameObject* body = body_of(self);
  if (self.state == 2 && shell_broken(body)) {
    self.state = 3;
    self.state_timer = 0;
  }
  if (live_part_frame(self)) live(self, body);
}

// ---------------------------------------------------------------- body

void start_body(PlayWorld& world, GameObject& self) {
  start_boss_body(self, 50, 192);  // heading: down and to the right, onto the stage
  for (const PartSpec& p : walker_parts) make_part(world, self, p.kind, p.slot, p.dx_px, p.dy_px, 1);
}

// Up and down the walker moves at a pace of its mode: it lumbers while its
// guns fire and dodges while the core charges.
int32_t vertical_scaled(int32_t vy, int32_t mode) {
  switch (mode) {
    case 1: return vy / 3;
    case 2: return vy * 2;
    case 3: return vy / 4;
    default: return vy;
  }
}

void walk(GameObject& self) {
  int32_t& mode = mode_of(self);
  if (mode == 0) {
    if (self.counter % 3 == 0) --self.speed;
    if (self.speed <= 0) {
      self.speed = 0;
      self.work_e = 0;
      mode = 1;
    }
  } else {
    const int32_t right_px = hold_of(self) > 1 ? 237 : 212;
    const int32_t tx = ahead_of_player_x(400, -220, right_px);
    const int32_t ty = std::clamp(player.y - px(22), px(-220), px(220));
    const int32_t wanted = distance_px(self.x, self.y, tx, ty) / 20 + 5;
    if (self.counter % 3 == 0) ease_toward(self.speed, wanted);
    self.work_e = turn_toward(8, aim_angle(tx, ty, self.x, self.y), self.work_e);
  }
  self.vx = self.speed * table_cos(self.work_e);
  self.vy = vertical_scaled(self.speed * table_sin(self.work_e), mode);
  self.x += self.vx;
  self.y += self.vy;
  if (mode != 0) self.x = std::min(self.x, px(290));
}

// The frames the current mode has lasted (the battery fires only early in
// mode 3).
void age_mode(GameObject& self) {
  int32_t& last = self.work_i[walker_last_mode_word];
  int32_t& age = self.work_i[walker_mode_age_word];
  if (last != mode_of(self)) {
    last = mode_of(self);
    age = 0;
  } else {
    age = std::min(age + 1, 65534);
  }
}

}  // namespace

void step_walker_body(PlayWorld& world, GameObject& self) {
  switch (self.state) {
    case 1: start_body(world, self); break;
    case 2:
      if (hold_of(self) == 2) hold_of(self) = 3;
      if (setpiece_live(self)) {
        age_mode(self);
        walk(self);
        count_live_frame(self);
      }
      if (part_lost(self, core_slot)) {
        self.state = 3;
        self.state_timer = 0;
      }
      break;
    case 3: body_death_frame(self, boss_death(2)); break;
    case 4: body_death_end(self); return;
    default: return;
  }
  smoke_from_lost_part(self, arm_slot, -3, -4);
}

// ---------------------------------------------------------------- core

namespace {

enum CorePhase : int32_t { armoured = 0, turning = 1, pausing = 2, opening = 3, opened = 4 };

int32_t& core_phase(GameObject& e) { return e.work_i[0]; }
int32_t& phase_time(GameObject& e) { return e.work_i[1]; }
int32_t& cycle_step(GameObject& e) { return e.work_i[2]; }
int32_t& fan_offset(GameObject& e) { return e.work_i[3]; }
int32_t& fan_turn(GameObject& e) { return e.work_i[4]; }    // +12 or -12
int32_t& orb_volleys(GameObject& e) { return e.work_i[5]; }  // the hard levels alternate two orb patterns

constexpr int32_t open_wait_frames = 300;

// The orbs charge on the muzzle below the shell's mouth.
constexpr int32_t orb_dx_px = -22, orb_dy_px = 22;

void charge_orb(GameObject& self, int32_t angle, int32_t speed) {
  fire_attached_bullet({.kind = 31, .angle = angle, .base = speed, .dx = px(orb_dx_px), .dy = px(orb_dy_px),
                        .parent = &self});
}

// Mode 2: charging orbs from the second period of the mode on; on the hard
// levels a three-orb fan alternates with two orbs flanking a pair of big
// bullets that leave at once.
void armoured_fire(GameObject& self, const GameObject& body) {
  const int32_t mode = walker_mode(body);
  const int32_t age = body.work_i[walker_mode_age_word];
  if (mode == 2 && age > 0 && on_period(age, fire_interval_d(80))) {
    if (!hard_plus()) {
      charge_orb(self, 512, 3600);
    } else if (orb_volleys(self)++ % 2 == 0) {
      for (int32_t a : {416, 512, 608}) charge_orb(self, a, 1600);
    } else {
      // A pair of ordinary big bullets (kind 36) straight ahead, one over and
      // one under the muzzle line, between the two orbs.
      for (int32_t across_px : {-10, 10})
        fire_bullet({.kind = 36, .angle = 512, .base = 1600, .x = self.x + px(orb_dx_px),
                     .y = self.y + px(orb_dy_px + across_px), .safe = true});
      for (int32_t a : {464, 560}) charge_orb(self, a, 1600);
    }
  }
  if (mode == 3 && age == 40)
    fire_attached_bullet({.kind = 32, .angle = 512, .base = 4800, .dx = px(orb_dx_px), .dy = px(orb_dy_px),
                          .parent = &self});
}

// The shell breaks: an explosion, the weapons break off, and the core turns
// down, pauses, and opens in six steps while nothing can hurt it.
void break_shell(GameObject& self, GameObject& body) {
  spawn_effect(0, effect_list, self.x, self.y, 20, 3, 0, 8);
  hold_of(body) = 1;
  mode_of(body) = 1;
  self.scale = 98;
  core_phase(self) = turning;
  phase_time(self) = 0;
}

void open_shell(GameObject& self, GameObject* body) {
  ++phase_time(self);
  switch (core_phase(self)) {
    case turning:
      self.angle = std::max(self.angle - 16, 256);
      if (self.angle == 256) {
        core_phase(self) = pausing;
        phase_time(self) = 0;
      }
      break;
    case pausing:
      if (phase_time(self) >= core_pause_frames) {
        self.angle = 512;
        core_phase(self) = opening;
        phase_time(self) = 0;
      }
      break;
    default:
      if (phase_time(self) % core_open_step_frames == 0) ++self.frame;
      if (self.frame >= core_open_steps) {
        self.frame = core_open_steps;
        self.scale = 100;
        set_shapes(self, open_core_shapes);
        core_phase(self) = opened;
        phase_time(self) = 0;
        self.work_c = 0;
        fan_turn(self) = 12;
        if (body) {
          mode_of(*body) = 1;
          hold_of(*body) = 2;
        }
      }
      break;
  }
}

Point upper_core_muzzle(const GameObject& e) { return {e.x + px(61), e.y - px(22)}; }
Point lower_core_muzzle(const GameObject& e) { return {e.x + px(61), e.y}; }

// Easy and normal: fans from both muzzles, scissored by an offset that swings
// between 0 and 96.
void core_fan(GameObject& self, int32_t step) {
  static constexpr int32_t centres[5] = {512, 488, 464, 536, 560};
  static constexpr int32_t six[6] = {-60, -36, -12, 12, 36, 60};
  static constexpr int32_t four[4] = {-36, -12, 12, 36};
  const int32_t c = centres[step];
  const bool wide = step % 2 == 0;
  const int32_t n = wide ? 6 : 4;
  const int32_t* spread = wide ? six : four;
  const Point up = upper_core_muzzle(self), low = lower_core_muzzle(self);
  const int32_t o = fan_offset(self);
  for (int i = 0; i < n; ++i) {
    fire_bullet({.kind = 2, .angle = c + spread[i] - o, .base = 2400, .x = up.x, .y = up.y, .safe = true});
    fire_bullet({.kind = 2, .angle = c + spread[i] + o, .base = 2400, .x = low.x, .y = low.y, .safe = true});
  }
  fan_offset(self) += fan_turn(self);
  if (fan_offset(self) >= 96 || fan_offset(self) <= 0) {
    fan_offset(self) = std::clamp(fan_offset(self), 0, 96);
    fan_turn(self) = -fan_turn(self);
  }
}

// Hard and insane: a re-aiming stepping bullet from between the muzzles and
// a stepping bullet from each muzzle, their angles by step.
void core_steppers(GameObject& self, int32_t step) {
  static constexpr struct {
    int16_t middle, upper, lower;
  } angles[5] = {{576, 704, 448}, {512, 640, 384}, {576, 576, 320}, {512, 640, 384}, {576, 704, 448}};
  const auto& a = angles[step];
  const Point up = upper_core_muzzle(self), low = lower_core_muzzle(self);
  fire_bullet({.kind = 34, .angle = a.middle, .base = 5200, .x = self.x + px(61), .y = self.y - px(11), .safe = true});
  fire_bullet({.kind = 33, .angle = a.upper, .base = 5800, .x = up.x, .y = up.y, .safe = true});
  fire_bullet({.kind = 33, .angle = a.lower, .base = 5800, .x = low.x, .y = low.y, .safe = true});
}

// The opened half: after a long breath, an eight-step cycle whose first five
// steps fire, quickening as the fight drags on and twice as fast once the
// arm is gone.
void opened_fire(GameObject& self, const GameObject* body) {
  ++phase_time(self);
  if (phase_time(self) <= open_wait_frames) return;
  count_work_c(self);
  const int32_t w = std::max(24 - (phase_time(self) - open_wait_frames) / 60, 12);
  const int32_t k = body && !part_lost(*body, arm_slot) ? 2 : 1;
  if (!on_period(self.work_c, fire_interval_b(k * w))) return;
  const int32_t step = cycle_step(self);
  cycle_step(self) = (step + 1) % 8;
  if (step > 4) return;
  if (hard_plus())
    core_steppers(self, step);
  else
    core_fan(self, step);
}

}  // namespace

void step_walker_core(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_part(self);
    return;
  }
  if (self.state >= 3) {
    core_blast(self);
    return;
  }
  if (self.state != 2) return;
  GameObject* body = body_of(self);
  if (body && core_phase(self) == armoured && hold_of(*body) == 0 && self.hp < self.work_d / 3)
    break_shell(self, *body);
  if (!setpiece_live(self)) return;
  ride_on_body(self);
  count_live_frame(self);
  switch (core_phase(self)) {
    case armoured:
      if (body) armoured_fire(self, *body);
      break;
    case opened:
      opened_fire(self, body);
      break;
    default:
      open_shell(self, body);
      break;
  }
}

// ---------------------------------------------------------------- legs

// The legs fold under the hull while the core is armoured; once it opens
// they unfold: the hip (frame 1) carries the shin and the foot below it,
// which bob, the foot twice as far.
void step_walker_leg(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_part(self);
    self.work_i[1] = 128;
    return;
  }
  if (!live_part_frame(self) || !core_open(body_of(self))) return;
  int32_t& bob = self.work_i[0];
  int32_t& step = self.work_i[1];
  bob += step;
  if (bob >= px(2) || bob <= -px(2)) step = -step;
  self.frame = 1;
  for (int i = 0; i < 2; ++i) {
    self.part_kind[i] = self.kind;
    self.part_frame[i] = i;
    self.part_angle[i] = 512;
    self.part_dx[i] = 0;
  }
  self.part_dy[0] = px(21) + bob;
  self.part_dy[1] = px(77) + 2 * bob;
}

// ---------------------------------------------------------------- long arm

namespace {

enum ArmPhase : int32_t { arm_idle = 0, swinging = 1, sweeping = 2, returning = 3 };

int32_t& arm_phase(GameObject& e) { return e.work_i[0]; }
int32_t& swing_down(GameObject& e) { return e.work_i[1]; }  // 0: the next swing goes up
int32_t& recoil_px(GameObject& e) { return e.work_i[2]; }
int32_t& arm_bob(GameObject& e) { return e.work_i[3]; }
int32_t& arm_bob_step(GameObject& e) { return e.work_i[4]; }

constexpr int32_t arm_top = 320, arm_bottom = 704;

void swing_arm(GameObject& e) {
  switch (arm_phase(e)) {
    case arm_idle:
      if (e.counter % 128 == 0) arm_phase(e) = swinging;
      break;
    case swinging:
      // Out to one end of the range, then a sweep back across all of it.
      if (swing_down(e) == 0) {
        e.angle = std::max(e.angle - 12, arm_top);
        if (e.angle == arm_top) arm_phase(e) = sweeping;
      } else {
        e.angle = std::min(e.angle + 12, arm_bottom);
        if (e.angle == arm_bottom) arm_phase(e) = sweeping;
      }
      break;
    case sweeping: {
      const int32_t end = swing_down(e) == 0 ? arm_bottom : arm_top;
      e.angle += swing_down(e) == 0 ? 4 : -4;
      if (on_period(e.counter, fire_interval_e())) {
        const Point muzzle = turned(e.angle, 17, -201, e.x, e.y);
        fire_bullet({.kind = 36, .angle = e.angle, .base = 4400, .x = muzzle.x, .y = muzzle.y, .safe = false});
        recoil_px(e) = 16;
      }
      if ((swing_down(e) == 0 && e.angle >= end) || (swing_down(e) != 0 && e.angle <= end)) {
        e.angle = end;
        arm_phase(e) = returning;
      }
      break;
    }
    default:
      e.angle = e.angle < 512 ? std::min(e.angle + 6, 512) : std::max(e.angle - 6, 512);
      if (e.angle == 512) {
        arm_phase(e) = arm_idle;
        swing_down(e) = 1 - swing_down(e);
      }
      break;
  }
}

}  // namespace

void step_long_arm(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_part(self);
    arm_bob_step(self) = 64;
    return;
  }
  if (self.state >= 3) {
    part_blast(self);
    return;
  }
  if (self.state != 2 || !setpiece_live(self)) return;
  const GameObject* body = body_of(self);
  count_live_frame(self);
  if (core_open(body)) {
    if (self.scale != 100) {
      self.scale = 100;
      if (self.work_d >= 400) self.multiplier = 8;
    }
    swing_arm(self);
  }
  arm_bob(self) += arm_bob_step(self);
  if (arm_bob(self) >= px(1) || arm_bob(self) <= -px(1)) arm_bob_step(self) = -arm_bob_step(self);
  recoil_px(self) = std::max(recoil_px(self) - 2, 0);
  if (!ride_on_body(self)) return;
  // Each shot kicks the arm back along its length.
  const Point kicked = turned(self.angle, 0, recoil_px(self), self.x, self.y + arm_bob(self));
  self.x = kicked.x;
  self.y = kicked.y;
}

// ---------------------------------------------------------------- shell gun

namespace {

// Mode 1: six spiral salvos from the three muzzles once the hatch is open;
// on the hard levels lobbed bombs thrown ever shorter.
void shell_gun_live(GameObject& self, const GameObject* body) {
  int32_t& salvos_left = self.work_i[0];
  int32_t& k = self.work_i[1];
  int32_t& hatch = self.frame;
  if (body && walker_mode(*body) == 1 && salvos_left == 0 && on_period(self.counter, fire_interval_a(100))) {
    salvos_left = 6;
    k = 18;
    self.work_c = 0;
  }
  step_hatch(hatch, self.counter, salvos_left > 0);
  if (salvos_left == 0 || hatch < 3) return;
  count_work_c(self);
  if (!on_period(self.work_c, fire_interval_d(12))) return;
  static constexpr struct {
    int16_t dx, dy;
  } muzzles[3] = {{-4, 19}, {4, 15}, {12, 10}};
  for (int i = 0; i < 3; ++i) {
    const int32_t x = self.x + px(muzzles[i].dx), y = self.y + px(muzzles[i].dy);
    if (hard_plus())
      fire_bullet({.kind = 30, .angle = 512, .base = (3 - i) * k, .x = x, .y = y, .safe = true});
    else
      fire_bullet({.kind = 37, .angle = 610 + 70 * i + k, .base = 3300, .x = x, .y = y, .safe = true});
  }
  k -= 2;
  --salvos_left;
}

// Mode 3: early in the mode the battery opens and launches three raiders.
void battery_live(GameObject& self, const GameObject* body) {
  int32_t& sequence = self.work_i[0];
  if (body && walker_mode(*body) == 3 && sequence == 0 && body->work_i[walker_mode_age_word] < 180 &&
      on_period(self.counter, fire_interval_d(140)))
    sequence = 1;
  if (sequence > 0) {
    static constexpr struct {
      int16_t step, angle;
    } launches[3] = {{9, 894}, {13, 895}, {17, 896}};
    for (const auto& l : launches)
      if (sequence == l.step) release_enemy(28, self.x - px(14), self.y + px(3), l.angle);
    if (++sequence > 28) sequence = 0;
  }
  step_hatch(self.frame, self.counter, sequence > 0 && sequence < 20);
}

// ---------------------------------------------------------------- conductor gun

int32_t& volley_on(GameObject& e) { return e.work_i[0]; }
int32_t& volley_aim(GameObject& e) { return e.work_i[1]; }
int32_t& volley_offset(GameObject& e) { return e.work_i[2]; }
int32_t& volleys_done(GameObject& e) { return e.work_i[3]; }  // in mode 1; all volleys on the hard levels
int32_t& since_mode2(GameObject& e) { return e.work_i[4]; }
int32_t& conductor_hatch(GameObject& e) { return e.work_i[5]; }
int32_t& volley_count(GameObject& e) { return e.work_i[6]; }

void start_volley(GameObject& e) {
  volley_on(e) = 1;
  volley_aim(e) = aim_at_player(e);
  volley_offset(e) = 0;
}

// A sweeping volley: once the hatch is open it turns right round and a bit,
// a shot every few frames.
void run_volley(GameObject& e, int32_t mode) {
  step_hatch(conductor_hatch(e), e.counter, true);
  if (conductor_hatch(e) < 3) return;
  const bool mode1 = mode == 1;
  if (on_period(e.counter, fire_interval_d(mode1 ? 4 : 5)) && (!mode1 || difficulty > 0)) {
    const int32_t a = volley_aim(e) + volley_offset(e);
    if (!hard_plus()) {
      fire_bullet({.kind = 28, .angle = a, .base = 4000, .x = e.x, .y = e.y, .safe = true});
      const int32_t side = mode1 ? 18 : 10;
      for (int32_t s : {-side, side})
        fire_bullet({.kind = 28, .angle = a + s, .base = 3200, .x = e.x, .y = e.y, .safe = true});
    } else {
      const int32_t kind = volley_count(e) % 2 == 1 ? 4 : 28;
      fire_bullet({.kind = kind, .angle = a, .base = 4000, .x = e.x, .y = e.y, .safe = true});
    }
  }
  volley_offset(e) += mode1 ? 48 : 24;
  if (volley_offset(e) > 1280) {
    volley_on(e) = 0;
    ++volley_count(e);
    if (mode1) ++volleys_done(e);
  }
}

void conductor_live(GameObject& self, GameObject* body) {
  if (!body) return;
  int32_t& mode = mode_of(*body);
  const bool free = walker_hold(*body) == 0;
  if (mode == 1) {
    if (free && volleys_done(self) < 3 && volley_on(self) == 0 && self.counter % by_level(80, 80, 64, 64) == 0)
      start_volley(self);
    if (volley_on(self)) run_volley(self, mode);
    else step_hatch(conductor_hatch(self), self.counter, false);
    if (volleys_done(self) >= 3 && volley_on(self) == 0 && conductor_hatch(self) == 0) {
      mode = 2;
      volleys_done(self) = 0;
      since_mode2(self) = 0;
    }
  } else if (mode == 2 || mode == 3) {
    ++since_mode2(self);
    if (free && mode == 2 && since_mode2(self) > 180 && volley_on(self) == 0 &&
        self.counter % by_level(100, 100, 80, 80) == 0)
      start_volley(self);
    if (volley_on(self)) run_volley(self, mode);
    else step_hatch(conductor_hatch(self), self.counter, false);
    if (mode == 2 && since_mode2(self) > 400) mode = 3;
    if (since_mode2(self) > 720 && volley_on(self) == 0) mode = 1;
  }
  // On easy the hatch stays shut in mode 1: the volleys there are silent.
  self.frame = mode == 1 && difficulty == 0 ? 0 : conductor_hatch(self);
}

}  // namespace

void step_shell_gun(PlayWorld&, GameObject& self) { step_weapon(self, shell_gun_live); }
void step_missile_battery(PlayWorld&, GameObject& self) { step_weapon(self, battery_live); }
void step_conductor_gun(PlayWorld&, GameObject& self) { step_weapon(self, conductor_live); }
