// Stage 4's boss, the second manned combat robot: an invulnerable frame
// that walks in from the right along the shore and then keeps ahead of the
// craft, carrying its parts in fixed slots. In the order it builds them (the
// order they are drawn):
//   the arm cannon (slot 6, kind 5), the front leg (slot 0, kind 3), the gun
//   over the far shoulder (slot 1, kind 8), the core (slot 2, kind 2), the
//   gun on its back (slot 3, kind 7), the rear leg (slot 4, kind 4) and the
//   shoulder gun (slot 5, kind 6).
// The fight runs in three phases kept in the body: 1 once it has entered,
// 2 when the core is down to two thirds (or has held out for 1600 frames),
// 3 below a third. The arm cannon deploys at once and shields the core: the
// core's hatch stays shut while the cannon stands. The two background guns,
// small and out of reach on the robot's far side, swing into reach as their
// phases come; the shoulder gun unfolds only in the last phase. A cannon or
// gun shot away returns to rest; the cannon and the background guns come
// back once more, with full hit points, when the last phase begins.
#include "bosses/stage4_boss.h"

#include <algorithm>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/game_math.h"
#include "play/player.h"

namespace {

namespace frames = stage4_setpiece_frames;

// ---------------------------------------------------------------- the parts

struct PartSpec {
  int16_t slot, kind;
  int16_t dx_px, dy_px;  // offset from the body
  int16_t alive;         // initial slot value
  PartStats stats;
};

constexpr PartShape leg_circle{24, 24, 0, 0};

constexpr PartSpec robot_parts[] = {
    {robot4_arm_slot, 5, 11, 9, 1, {8000, 98, -8000, 1, {{15, 15, -83, 5}, {15, 15, -59, 5}}}},
    {robot4_front_leg_slot, 3, -1, 55, 0, {24000, 98, 0, 1, {leg_circle}}},
    {robot4_far_gun_slot, 8, 8, 23, 1, {8000, 50, -8000, 1, {{11, 11, -45, -3}, {11, 11, -23, -3}}}},
    {robot4_core_slot, 2, 0, 0, 1, {24000, 98, 0, 1, {{24, 58, 6, 26}}}},
    {robot4_back_gun_slot, 7, 49, 32, 1, {8000, 50, -8000, 1, {{11, 11, -53, -3}, {11, 11, -31, -3}}}},
    {robot4_rear_leg_slot, 4, 14, 55, 0, {24000, 98, 0, 1, {leg_circle}}},
    {robot4_shoulder_slot, 6, 28, 9, 1, {12000, 98, -12000, 1, {{16, 16, -70, 14}, {16, 16, -35, 14}}}},
};

void start_part(GameObject& self) {
  for (const PartSpec& p : robot_parts)
    if (p.kind == self.kind) start_part_with(self, p.stats);
}

int32_t& phase_word(GameObject& body) { return body.work_i[robot4_phase_word]; }
int32_t phase_of(const GameObject* body) { return body ? body->work_i[robot4_phase_word] : 0; }
bool flying(const GameObject* body) { return body && body->work_i[robot4_flying_word] != 0; }

// The fire cycles of the parts stretch in the last phase.
int32_t fire_cycle(const GameObject* body) { return phase_of(body) == 3 ? 1100 : 800; }

// Every part bobs a little on its body: a y offset that runs by `step` units
// per frame between -2 and +2 px. The two words are the part's last two.
int32_t& bob_offset(GameObject& p) { return p.work_i[5]; }
int32_t& bob_heading(GameObject& p) { return p.work_i[6]; }
void bob(GameObject& self, int32_t step) {
  constexpr int32_t reach = px(2);
  int32_t& off = bob_offset(self);
  int32_t& heading = bob_heading(self);
  if (heading == 0) heading = 1;
  off += heading * step;
  if (off >= reach) {
    off = reach;
    heading = -1;
  } else if (off <= -reach) {
    off = -reach;
    heading = 1;
  }
  self.y += off;
}

void fire_along(int32_t kind, int32_t angle, int32_t speed, Point from) {
  fire_bullet({.kind = kind, .angle = angle, .base = speed, .x = from.x, .y = from.y, .safe = true});
}

// The guns that return to rest when shot away: their deploy count and the
// phase they were lost in share two of the part's words.
int32_t& gun_mode(GameObject& p) { return p.work_i[0]; }
int32_t& deploys(GameObject& p) { return p.work_i[1]; }
int32_t& lost_in_phase(GameObject& p) { return p.work_i[2]; }
int32_t& burst_left(GameObject& p) { return p.work_i[3]; }

// A gun's death: the part blast, and then, while the body still stands, a
// return to rest instead of leaving. True while the gun is not active.
bool blast_then_rest(GameObject& self, void (*rest)(GameObject&)) {
  if (self.state == 3) {
    part_blast(self);
    return true;
  }
  if (self.state != 4) return self.state != 2;
  GameObject* body = body_of(self);
  if (!body || body->state != 2) {
    self.state = 0;
    return true;
  }
  lost_in_phase(self) = phase_of(body);
  burst_left(self) = 0;
  self.state = 2;
  self.frame = 0;
  rest(self);
  set_part_alive(*body, self.part_slot, 0);
  return true;
}

// The frame every gun of the robot begins with: its first update sets it
// up at rest, its death returns it to rest, and a live frame rides on the
// body, bobs by `bob_step` and counts. True when the gun has a live frame.
bool gun_frame(GameObject& self, void (*rest)(GameObject&), int32_t bob_step) {
  if (self.state == 1) {
    start_part(self);
    rest(self);
    return false;
  }
  if (blast_then_rest(self, rest) || !setpiece_live(self)) return false;
  ride_on_body(self);
  bob(self, bob_step);
  count_live_frame(self);
  return true;
}

// A gun shot away before the last phase comes back once when it begins.
bool comes_back(GameObject& self, int32_t phase) {
  return phase == 3 && deploys(self) == 1 && lost_in_phase(self) > 0 && lost_in_phase(self) < 3;
}

// In reach: full scale, the score multiplier, and the slot held alive.
void in_reach(GameObject& self, GameObject* body) {
  self.scale = 100;
  self.multiplier = 8;
  if (body) set_part_alive(*body, self.part_slot, 1);
}

// ---------------------------------------------------------------- body

constexpr int32_t entry_speed = 37;

void start_body(PlayWorld& world, GameObject& self) {
  start_boss_body(self, entry_speed, 512);
  for (const PartSpec& p : robot_parts) make_part(world, self, p.kind, p.slot, p.dx_px, p.dy_px, p.alive);
}

// Walking in: from 37 the robot brakes one step every third frame; stopped,
// it has entered.
void walk_in(GameObject& self) {
  if (self.counter % 3 == 0) --self.speed;
  if (self.speed > 0) return;
  self.speed = 0;
  self.work_e = 0;
  phase_word(self) = 1;
}

void keep_ahead(GameObject& self) {
  const int32_t tx = ahead_of_player_x(400, -220, 280);
  const int32_t ty = std::clamp(player.y - px(4), px(-220), px(220));
  if (self.counter % 3 == 0) ease_toward(self.speed, distance_px(self.x, self.y, tx, ty) / 18 + 6);
  self.work_e = turn_toward(8, aim_angle(tx, ty, self.x, self.y), self.work_e);
}

void move_body(GameObject& self) {
  if (phase_word(self) == 0)
    walk_in(self);
  else
    keep_ahead(self);
  // It walks the shore while the arm cannon stands in the first phase (and
  // while it walks in); after that its jets carry it up and down too.
  const bool walking = phase_word(self) == 0 || (phase_word(self) == 1 && part_alive(self, robot4_arm_slot) > 0);
  self.work_i[robot4_flying_word] = walking ? 0 : 1;
  self.vx = self.speed * table_cos(self.work_e);
  self.vy = walking ? 0 : self.speed * table_sin(self.work_e);
  self.x += self.vx;
  self.y += self.vy;
}

}  // namespace

void step_robot4_body(PlayWorld& world, GameObject& self) {
  step_robot_body_with(world, self, 4, robot4_core_slot, start_body, move_body);
}

// ---------------------------------------------------------------- core

namespace {

int32_t& hatch_level(GameObject& c) { return c.work_i[0]; }  // 0 shut .. 4 open
int32_t& core_shots(GameObject& c) { return c.work_i[3]; }

constexpr int32_t hatch_open = 4;
constexpr int32_t core_shots_per_burst = 5;

// The core's phase rules: two thirds (or 1600 frames) and one third. Both
// are tested in the same update, so a heavy blow can skip phase 2.
void raise_phase(const GameObject& self, GameObject& body) {
  int32_t& phase = phase_word(body);
  if (self.hp < self.work_d * 2 / 3 || self.counter > 1600) phase = std::max(phase, 2);
  if (self.hp < self.work_d / 3) phase = 3;
}

// The hatch shuts while the arm cannon stands guard (its slot reads 1) and
// opens once the core has lived 400 frames without it; open, its glow
// pulses every three frames.
void move_hatch(GameObject& self, const GameObject& body) {
  int32_t& level = hatch_level(self);
  if (self.counter % 4 == 0) {
    if (part_alive(body, robot4_arm_slot) == 1)
      level = std::max(level - 1, 0);
    else if (self.counter > 400)
      level = std::min(level + 1, hatch_open);
  }
  self.frame = level == hatch_open ? hatch_open + (stage_frame / 3) % 2 : level;
}

// It fires only while in reach with its hatch wide open. The open hatch's
// glow (pictures 4 and 5) pulses with the stage's frames, and those run in
// step with the core's own counter: a burst armed only on the glowing
// picture could fall on the dull one every time and never come.
void core_fire(GameObject& self, const GameObject& body) {
  if (self.scale != 100 || hatch_level(self) != hatch_open) return;
  const bool phase3 = phase_of(&body) == 3;
  const int32_t cycle = part_alive(body, robot4_arm_slot) != 0 ? (phase3 ? 1100 : 800) : (phase3 ? 800 : 600);
  if (self.counter % cycle < 600 && on_period(self.counter, fire_interval_d(160))) core_shots(self) = core_shots_per_burst;
  if (core_shots(self) <= 0 || self.counter % (hard_plus() ? 4 : 16) != 0) return;
  fire_bullet({.kind = 34, .angle = 512, .base = 2800, .x = self.x - px(31), .y = self.y - px(11), .mode = 1});
  --core_shots(self);
}

}  // namespace

void step_robot4_core(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_part(self);
    return;
  }
  if (self.state >= 3) {
    // The core burns with the body and sinks with it.
    ride_on_body(self);
    core_blast(self);
    return;
  }
  if (self.state != 2 || !setpiece_live(self)) return;
  ride_on_body(self);
  bob(self, 64);
  count_live_frame(self);
  GameObject* body = body_of(self);
  if (!body) return;
  self.scale = phase_of(body) >= 1 ? 100 : 98;
  raise_phase(self, *body);
  move_hatch(self, *body);
  core_fire(self, *body);
}

// ---------------------------------------------------------------- legs

void step_robot4_leg(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_part(self);
    set_part(self, 0, 0, 512, {0, px(frames::leg_foot_dy)});
    return;
  }
  if (!live_part_frame(self)) return;
  bob(self, 64);
  const GameObject* body = body_of(self);
  if (flying(body)) {
    // Jets in the feet, flickering through their four pictures.
    if (self.counter % 2 == 0) self.part_frame[0] = self.part_frame[0] % (frames::leg_frames - 1) + 1;
    return;
  }
  self.part_frame[0] = 0;
  // The front foot kicks up the ash as the robot walks.
  if (self.kind == 3 && self.counter % 4 == 0 && boss_phase > 0) release_enemy(24, self.x + px(35), self.y + px(23), 1);
}

// ---------------------------------------------------------------- arm cannon

namespace {

enum ArmMode : int32_t { arm_at_rest = 0, arm_swinging_out, arm_swinging_back, arm_tracking };

void arm_rest(GameObject& self) {
  gun_mode(self) = arm_at_rest;
  self.scale = 98;
  self.angle = 512;
}

void arm_deploy(GameObject& self) {
  ++deploys(self);
  self.hp = 8000;
  gun_mode(self) = arm_swinging_out;
}

void arm_move(GameObject& self, GameObject* body) {
  switch (gun_mode(self)) {
    case arm_swinging_out:
      self.angle -= 32;
      if (self.angle > 256) break;
      self.angle = 256;
      self.frame = 1;
      in_reach(self, body);
      gun_mode(self) = arm_swinging_back;
      break;
    case arm_swinging_back:
      self.angle = turn_toward(4, 512, self.angle);
      if (self.angle >= 500) gun_mode(self) = arm_tracking;
      break;
    case arm_tracking: self.angle = turn_toward(4, std::clamp(aim_at_player(self), 384, 640), self.angle); break;
    default: break;
  }
}

void arm_fire(GameObject& self, const GameObject* body) {
  if (self.scale != 100) return;
  if (self.counter % fire_cycle(body) < 600 && self.angle >= 384 && on_period(self.counter, fire_interval_c(160)))
    burst_left(self) = 5;
  if (burst_left(self) <= 0 || self.counter % 6 != 0) return;
  fire_along(2, self.angle, 3200, ahead(self.angle, 97, self.x, self.y));
  --burst_left(self);
}

}  // namespace

void step_arm_cannon(PlayWorld&, GameObject& self) {
  if (!gun_frame(self, arm_rest, 128)) return;
  GameObject* body = body_of(self);
  const int32_t phase = phase_of(body);
  if (gun_mode(self) == arm_at_rest && ((deploys(self) == 0 && phase >= 1) || comes_back(self, phase)))
    arm_deploy(self);
  arm_move(self, body);
  if (self.scale == 100 && body) set_part_alive(*body, self.part_slot, 1);
  arm_fire(self, body);
}

// ---------------------------------------------------------------- shoulder gun

namespace {

enum ShoulderMode : int32_t { shoulder_stowed = 0, shoulder_unfolding, shoulder_deployed };

int32_t& recoil(GameObject& g) { return g.work_i[4]; }
int32_t& mount_angle(GameObject& g) { return g.part_angle[0]; }

constexpr Point mount_rest{px(frames::shoulder_mount_dx), px(frames::shoulder_mount_dy)};
constexpr Point mount_deployed{px(-34), px(15)};

void shoulder_rest(GameObject& self) {
  gun_mode(self) = shoulder_stowed;
  self.scale = 98;
  self.angle = 512;
  recoil(self) = 0;
  set_part(self, 0, 0, 512, mount_rest);
}

void slide_toward(int32_t& v, int32_t target, int32_t step) {
  if (v < target)
    v = std::min(v + step, target);
  else
    v = std::max(v - step, target);
}

// The mount spins one full turn, opening, as it slides out; then the gun
// comes into reach.
void unfold(GameObject& self, GameObject* body) {
  mount_angle(self) = wrap_angle(mount_angle(self) + 16);
  if (self.counter % 10 == 0) self.part_frame[0] = std::min(self.part_frame[0] + 1, frames::shoulder_mount_frames - 1);
  slide_toward(self.part_dx[0], mount_deployed.x, 256);
  slide_toward(self.part_dy[0], mount_deployed.y, 256);
  if (mount_angle(self) < 480 || mount_angle(self) > 512) return;
  in_reach(self, body);
  self.frame = 1;
  self.part_frame[0] = 0;
  gun_mode(self) = shoulder_deployed;
}

int32_t shoulder_period(const GameObject* body) {
  const int32_t parts = body ? live_part_count(*body) : 0;
  return parts <= 3 ? 100 : parts == 4 ? 150 : 200;
}

void shoulder_fire(GameObject& self, const GameObject* body) {
  const int32_t t = self.counter % fire_cycle(body);
  if ((t >= 200 && t <= 800) || !on_period(self.counter, fire_interval_c(shoulder_period(body)))) return;
  fire_along(35, self.angle, 3500, turned(self.angle, 12, -88, self.x, self.y));
  recoil(self) = px(16);
}

}  // namespace

void step_shoulder_gun(PlayWorld&, GameObject& self) {
  if (!gun_frame(self, shoulder_rest, 256)) return;
  GameObject* body = body_of(self);
  // It unfolds once, in the last phase; shot away, it stays folded.
  if (gun_mode(self) == shoulder_stowed && deploys(self) == 0 && phase_of(body) == 3) {
    ++deploys(self);
    gun_mode(self) = shoulder_unfolding;
    mount_angle(self) = 513;
  }
  if (gun_mode(self) == shoulder_unfolding) unfold(self, body);
  if (gun_mode(self) != shoulder_deployed) return;
  if (body) set_part_alive(*body, self.part_slot, 1);
  self.angle = turn_toward(1, std::clamp(aim_at_player(self), 448, 576), self.angle);
  recoil(self) = std::max(recoil(self) - px(2), 0);
  const Point back = turned(self.angle, 0, recoil(self) / 1024, self.x, self.y);
  self.x = back.x;
  self.y = back.y;
  shoulder_fire(self, body);
}

// ---------------------------------------------------------------- background guns

namespace {

enum FarGunMode : int32_t { far_at_rest = 0, far_coming, far_in_reach };

int32_t& far_step(GameObject& g) { return g.work_i[4]; }  // kind 7: step of its burst; kind 8: shots fired

int32_t rest_angle(const GameObject& g) { return g.kind == 7 ? 256 : 128; }

void far_rest(GameObject& self) {
  gun_mode(self) = far_at_rest;
  self.scale = 50;
  self.angle = rest_angle(self);
  far_step(self) = 0;
}

// Kind 7 comes with phase 2 (or 3, if that comes first), kind 8 with
// phase 1.
bool far_gun_called(GameObject& self, int32_t phase) {
  if (gun_mode(self) != far_at_rest) return false;
  if (deploys(self) == 0) return phase >= (self.kind == 7 ? 2 : 1);
  return comes_back(self, phase);
}

// Coming into reach it grows to full size while it swings round to face the
// craft; kind 8 swings on to face left once the first phase is over.
void far_gun_move(GameObject& self, GameObject* body) {
  const int32_t goal = self.kind == 7 || phase_of(body) > 1 ? 512 : 640;
  if (self.angle != goal) self.angle = wrap_angle(self.angle - 16);
  if (gun_mode(self) != far_coming) return;
  self.scale = std::min(self.scale + 2, 100);
  if (self.scale < 100) return;
  in_reach(self, body);
  gun_mode(self) = far_in_reach;
}

constexpr bool missile_step(int32_t step) {
  return step == 3 || step == 6 || step == 9 || step == 12 || step == 13 || step == 14 || step == 15;
}

// Kind 7: a burst of sixteen steps, seven of them launching homing missiles.
void back_gun_fire(GameObject& self, const GameObject* body) {
  const int32_t t = self.counter % fire_cycle(body);
  int32_t& step = far_step(self);
  if (step == 0 && t > 200 && t < 800 && on_period(self.counter, fire_interval_c(300))) step = 1;
  if (step == 0 || !on_period(self.counter, fire_interval_c(32))) return;
  ++step;
  if (missile_step(step))
    fire_bullet({.kind = 31, .angle = 512, .base = 2500, .x = self.x - px(65), .y = self.y - px(4), .safe = true});
  if (step >= 16) step = 0;
}

// Kind 8: three spinning mines, armed only while it faces square on.
void far_gun_fire(GameObject& self, const GameObject* body) {
  const int32_t t = self.counter % fire_cycle(body);
  if (burst_left(self) == 0 && self.angle % 128 == 0 && t > 180 && t < 780 &&
      on_period(self.counter, fire_interval_c(220))) {
    burst_left(self) = 3;
    far_step(self) = 0;
  }
  if (burst_left(self) <= 0 || !on_period(self.counter, fire_interval_d(hard_plus() ? 56 : 48))) return;
  const int32_t angle = self.angle + far_step(self) % 2;
  fire_along(30, angle, 2500, turned(self.angle, 5, -60, self.x, self.y));
  ++far_step(self);
  --burst_left(self);
}

}  // namespace

void step_background_gun(PlayWorld&, GameObject& self) {
  if (!gun_frame(self, far_rest, self.kind == 7 ? 256 : 64)) return;
  GameObject* body = body_of(self);
  if (far_gun_called(self, phase_of(body))) {
    ++deploys(self);
    self.hp = 8000;
    self.frame = 1;
    gun_mode(self) = far_coming;
  }
  if (gun_mode(self) == far_at_rest) return;
  far_gun_move(self, body);
  if (gun_mode(self) != far_in_reach) return;
  if (body) set_part_alive(*body, self.part_slot, 1);
  if (self.kind == 7)
    back_gun_fire(self, body);
  else
    far_gun_fire(self, body);
}
