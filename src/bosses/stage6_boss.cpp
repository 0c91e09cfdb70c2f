// Stage 6's boss, the third robot: an invulnerable frame that flies in from
// the right, brakes, and then keeps ahead of the craft, carrying five parts
// in fixed slots. In the order it builds them (the order they are drawn):
//   the shoulder armour (kind 5), the core (2), the hip armour (6), the
//   launcher arm (4) and the head cannon (3).
// The core drives the fight by a cycle of 1880 frames and writes the mode
// into the body. In mode 1 the head cannon throws aimed splitters and the
// core fires bars; in mode 2 the cannon turns a cross of splitters through a
// full circle, the launcher raises its arm and fires sparks, and the core
// fires missiles. Once the launcher is shot off, mode 3 takes the place of
// mode 2 (the robot hangs back and the core releases risers too), and below
// a quarter of the core's hit points mode 4 takes the place of mode 3 (the
// robot comes straight at the craft, releasing risers). Between modes the
// cannon's ring of charge balls surrounds the robot. While any cannon attack
// runs, the robot brakes to a stop.
#include "bosses/stage6_boss.h"

#include <algorithm>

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

namespace frames = stage6_setpiece_frames;

// ---------------------------------------------------------------- the parts

// The robot's parts in the order it builds them.
constexpr BossPart robot_parts[] = {
    {3, 5, 62, -25, 0, {24000, 98, 0, 1, {}}},
    {0, 2, 0, 0, 1, {24000, 100, 0, 1, {{16, 25, -23, -15}, {10, 31, 1, 21}, {40, 20, 53, 64}}}},
    {4, 6, 58, 77, 0, {24000, 98, 0, 1, {}}},
    // The launcher's circles lie along its arm, so they turn with it.
    {2, 4, 0, 0, 1, {12000, 100, -12000, 8, {{10, 10, -114, 24}, {15, 15, -78, 24}, {23, 23, -34, 24}}}},
    {1, 3, 0, -10, 0, {24000, 98, 0, 1, {{24, 24, 0, 0}}}},
};

void start_part(GameObject& self) { start_boss_part(self, robot_parts); }

int32_t& firing_of(GameObject& body) { return body.work_i[robot6_firing_word]; }
int32_t& mode_of(GameObject& body) { return body.work_i[robot6_mode_word]; }
int32_t mode_of(const GameObject* body) { return body ? body->work_i[robot6_mode_word] : 0; }

// A vertical bob between -reach and +reach px, `step` units per frame: the
// offset in bob, its direction in step.
void bob(int32_t& offset, int32_t& step, int32_t reach_px) {
  offset += step;
  if (offset >= px(reach_px) || offset <= -px(reach_px)) step = -step;
}

// ---------------------------------------------------------------- body

enum : int32_t { entering = 0, chasing = 1 };
int32_t& body_phase(GameObject& b) { return b.work_i[0]; }

void start_body(PlayWorld& world, GameObject& self) {
  start_boss_body(self, 46, 512);
  make_boss_parts(world, self, robot_parts);
}

void move_body(GameObject& self) {
  const int32_t mode = mode_of(self);
  if (body_phase(self) == entering) {
    if (brake_then_turn(self, 3, 0)) body_phase(self) = chasing;
  } else {
    const ChasePoint to = robot6_chase_point(mode);
    const int32_t wanted = firing_of(self) > 0 ? 0 : distance_px(self.x, self.y, to.x, to.y) / 18 + 6;
    if (self.counter % 3 == 0) ease_toward(self.speed, wanted);
    self.work_e = turn_toward(8, aim_angle(to.x, to.y, self.x, self.y), self.work_e);
  }
  self.vx = self.speed * table_cos(self.work_e);
  self.vy = self.speed * table_sin(self.work_e);
  // Closing in, it keeps low and steady.
  if (mode == 4) self.vy /= 2;
  self.x += self.vx;
  self.y += self.vy;
}

}  // namespace

int32_t robot6_mode(int32_t core_counter, bool launcher_gone, int32_t core_hp, int32_t core_start_hp) {
  const int32_t t = core_counter % robot6_cycle_frames;
  if (t >= 181 && t <= 779) return 1;
  if (t <= 930) return 0;
  if (!launcher_gone) return 2;
  return core_hp < core_start_hp / 4 ? 4 : 3;
}

ChasePoint robot6_chase_point(int32_t mode) {
  static constexpr struct {
    int16_t lead_px, dy_px;
  } by_mode[5] = {{440, 0}, {440, 1}, {440, -27}, {380, 0}, {0, 0}};
  const auto& m = by_mode[std::clamp(mode, 0, 4)];
  return {ahead_of_player_x(m.lead_px, -320, 220), std::clamp(player.y + px(m.dy_px), px(-224), px(224))};
}

void step_robot6_body(PlayWorld& world, GameObject& self) {
  if (!step_robot_body_with(world, self, 6, robot6_core_slot, start_body, move_body)) return;
  // The shoulder the launcher was torn from smokes.
  smoke_from_lost_part(self, robot6_launcher_slot, -12, 24);
}

// ---------------------------------------------------------------- core

namespace {

int32_t& core_bob(GameObject& c) { return c.work_i[0]; }
int32_t& core_bob_step(GameObject& c) { return c.work_i[1]; }
int32_t& bars_left(GameObject& c) { return c.work_i[2]; }
int32_t& missile_due(GameObject& c) { return c.work_i[3]; }
int32_t& risers_left(GameObject& c) { return c.work_i[4]; }
int32_t& releases_made(GameObject& c) { return c.work_i[5]; }

void straight_left(int32_t kind, int32_t x, int32_t y) {
  fire_bullet({.kind = kind, .angle = 512, .base = 3000, .x = x, .y = y, .mode = -1, .safe = true});
}

// The risers leave in a fan that opens one way, then the other.
constexpr int16_t riser_angles[2][3] = {{90, 1, 936}, {935, 0, 89}};

void core_fire(GameObject& self, int32_t mode) {
  const int32_t t = self.counter;
  if (mode == 1) {
    if (on_period(t, fire_interval_d(100))) bars_left(self) = 3;
    if (bars_left(self) > 0 && on_period(t, fire_interval_c(12))) {
      straight_left(38, self.x - px(43), self.y + px(1));
      --bars_left(self);
    }
  } else {
    bars_left(self) = 0;
  }
  if (mode == 2 || mode == 3) {
    if (on_period(t, fire_interval_d(160))) missile_due(self) = 1;
    if (missile_due(self) && on_period(t, fire_interval_c(8))) {
      straight_left(36, self.x - px(39), self.y - px(26));
      missile_due(self) = 0;
    }
  } else {
    missile_due(self) = 0;
  }
  if ((mode == 3 && on_period(t, fire_interval_d(200))) || (mode == 4 && on_period(t, fire_interval_d(160))))
    if (risers_left(self) == 0) risers_left(self) = 3;
  if (risers_left(self) > 0 && on_period(t, fire_interval_c(16))) {
    const int16_t* fan = riser_angles[releases_made(self) % 2];
    release_enemy(31, self.x + px(16), self.y - px(12), fan[3 - risers_left(self)]);
    if (--risers_left(self) == 0) ++releases_made(self);
  }
}

}  // namespace

void step_robot6_core(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_part(self);
    core_bob_step(self) = 128;
    return;
  }
  if (self.state >= 3) {
    core_blast(self);
    return;
  }
  if (self.state != 2 || !setpiece_live(self)) return;
  GameObject* body = body_of(self);
  ride_on_body(self);
  bob(core_bob(self), core_bob_step(self), 2);
  self.y += core_bob(self);
  int32_t mode = 0;
  if (body) {
    mode = robot6_mode(self.counter, part_lost(*body, robot6_launcher_slot), self.hp, self.work_d);
    mode_of(*body) = mode;
  }
  core_fire(self, mode);
  count_live_frame(self);
}

// ---------------------------------------------------------------- head cannon

namespace {

// The cannon's words: its bob, and the state of its three attacks. A: the
// aimed splitters, their spread s (-1 when not running). B: the turning
// cross, the angle it has turned (-1 when not running) and its direction.
// C: the ring of charge balls, its frames left, its stream angle, its
// direction and the waiting count it gives the balls.
int32_t& cannon_bob(GameObject& c) { return c.work_i[0]; }
int32_t& cannon_bob_step(GameObject& c) { return c.work_i[1]; }
int32_t& a_spread(GameObject& c) { return c.work_i[2]; }
int32_t& b_turned(GameObject& c) { return c.work_i[3]; }
int32_t& b_turn(GameObject& c) { return c.work_i[4]; }  // +8 or -8
int32_t& c_left(GameObject& c) { return c.work_i[5]; }
int32_t& c_turn(GameObject& c) { return c.work_i[6]; }  // +32 or -32
int32_t& c_angle(GameObject& c) { return c.work_j[0]; }
int32_t& c_wait(GameObject& c) { return c.work_j[1]; }
int32_t& barrel(GameObject& c) { return c.part_angle[0]; }

constexpr int32_t a_spread_end = 384;
constexpr int32_t b_full_turn = 1024;
constexpr int32_t c_frames = 32;

// Shots leave from the barrel's root.
Point muzzle_root(const GameObject& c) { return {c.x + px(frames::barrel_dx), c.y + px(frames::barrel_dy)}; }

void start_cannon(GameObject& self) {
  start_part(self);
  cannon_bob_step(self) = 128;
  a_spread(self) = b_turned(self) = -1;
  b_turn(self) = -8;
  c_turn(self) = -32;
  set_part(self, 0, 0, 512, {px(frames::barrel_dx), px(frames::barrel_dy)});
}

// Attack A: a pair of splitters every few frames from either side of the
// root, opening away from the aim until they point back past the robot.
void attack_a(GameObject& self, Point a) {
  const int32_t s = a_spread(self), w = barrel(self);
  if (on_period(self.counter, fire_interval_d(16))) {
    const Point up = turned(w, -10, 0, a.x, a.y), down = turned(w, 10, 0, a.x, a.y);
    fire_bullet({.kind = 34, .angle = w + s + 128, .base = 2000, .x = up.x, .y = up.y, .mode = 1000});
    fire_bullet({.kind = 34, .angle = w - s - 128, .base = 2000, .x = down.x, .y = down.y, .mode = 1512});
  }
  a_spread(self) += 4;
  if (a_spread(self) >= a_spread_end) a_spread(self) = -1;
}

// Attack B: a cross of splitters along the barrel and back from it (on the
// hard levels across it too) while the barrel turns one full circle.
void attack_b(GameObject& self, Point a) {
  const int32_t w = barrel(self);
  if (on_period(self.counter, fire_interval_d(16))) {
    for (int32_t back : {0, 512}) {
      const Point from = ahead(w + back, 10, a.x, a.y);
      fire_bullet({.kind = 35, .angle = w + back, .base = 2000, .x = from.x, .y = from.y});
    }
    if (hard_plus())
      for (int32_t side : {256, -256}) {
        const Point from = ahead(w + side, 10, a.x, a.y);
        fire_bullet({.kind = 35, .angle = w + side, .base = 2000, .x = from.x, .y = from.y});
      }
  }
  barrel(self) = wrap_angle(w + b_turn(self));
  b_turned(self) += 8;
  if (b_turned(self) >= b_full_turn) b_turned(self) = -1;
}

// Attack C: a stream swept once round the robot, charge balls that wait
// less the later they leave, so that the ring comes for the craft at once.
void attack_c(GameObject& self, Point a) {
  if (on_period(self.counter, fire_interval_c(6)))
    fire_bullet({.kind = 33, .angle = c_angle(self), .base = 5000, .x = a.x, .y = a.y,
                 .mode = 10016 + c_wait(self), .safe = true});
  c_angle(self) = wrap_angle(c_angle(self) + c_turn(self));
  c_wait(self) -= 8;
  --c_left(self);
}

void cannon_live(GameObject& self, GameObject& body) {
  const int32_t mode = mode_of(body);
  const Point a = muzzle_root(self);
  const bool a_on = a_spread(self) >= 0, b_on = b_turned(self) >= 0;
  if (mode == 1 && !a_on) {
    barrel(self) = turn_toward(8, aim_at_player(a.x, a.y), barrel(self));
    if (on_period(self.counter, fire_interval_d(320))) a_spread(self) = 0;
  } else if ((mode == 2 || mode == 3) && !b_on) {
    barrel(self) = turn_toward(8, 512, barrel(self));
    if (on_period(self.counter, fire_interval_d(320))) {
      b_turned(self) = 0;
      b_turn(self) = -b_turn(self);
    }
  }
  const int32_t c_period = mode == 1 ? fire_interval_d(480) : (mode == 2 || mode == 3) ? fire_interval_d(640) : 0;
  if (c_period > 0 && c_left(self) == 0 && self.counter % c_period == fire_interval_d(80)) {
    c_left(self) = c_frames;
    c_angle(self) = 512;
    c_turn(self) = -c_turn(self);
    c_wait(self) = 256;
  }
  if (a_spread(self) >= 0) attack_a(self, a);
  if (b_turned(self) >= 0) attack_b(self, a);
  if (c_left(self) > 0) attack_c(self, a);
  if (a_spread(self) >= 0 || b_turned(self) >= 0 || c_left(self) > 0) firing_of(body) = 1;
}

}  // namespace

void step_robot6_head_cannon(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_cannon(self);
    return;
  }
  GameObject* body = body_of(self);
  // The body's word is the cannon's alone: cleared every frame, raised
  // again while an attack runs.
  if (body) firing_of(*body) = 0;
  if (self.state >= 3) {
    part_blast(self);
    return;
  }
  if (self.state != 2 || !setpiece_live(self)) return;
  ride_on_body(self);
  bob(cannon_bob(self), cannon_bob_step(self), 2);
  self.y += cannon_bob(self);
  if (body) cannon_live(self, *body);
  count_live_frame(self);
}

// ---------------------------------------------------------------- launcher

namespace {

int32_t& launcher_bob(GameObject& l) { return l.work_i[0]; }
int32_t& launcher_bob_step(GameObject& l) { return l.work_i[1]; }
int32_t& recoil(GameObject& l) { return l.work_i[2]; }  // 1/1024 px
int32_t& wreck_frames(GameObject& l) { return l.work_i[3]; }

constexpr int32_t arm_rest = 384, arm_raised = 512;

void place_launcher(GameObject& self) {
  if (!ride_on_body(self)) return;
  self.x += recoil(self);
  self.y += launcher_bob(self);
}

void launcher_live(GameObject& self, const GameObject* body) {
  bob(launcher_bob(self), launcher_bob_step(self), 4);
  recoil(self) = std::max(recoil(self) - px(1), 0);
  place_launcher(self);
  if (mode_of(body) == 2) {
    self.angle = std::min(self.angle + 8, arm_raised);
    if (self.angle == arm_raised && on_period(self.counter, fire_interval_c(80))) {
      release_enemy(30, self.x - px(141), self.y + px(24), 512);
      recoil(self) = px(8);
    }
  } else {
    self.angle = std::max(self.angle - 4, arm_rest);
  }
}

// Shot off, the arm bursts at its root and then along its length, and hangs
// on as a dead wreck until the fight is over.
void launcher_wrecked(GameObject& self) {
  place_launcher(self);
  if (self.state == 4) {
    if (boss_phase <= 0) self.state = 0;
    return;
  }
  const int32_t f = wreck_frames(self)++;
  if (f == 0) {
    if (GameObject* body = body_of(self)) set_part_alive(*body, robot6_launcher_slot, 0);
    const Point root = ahead(self.angle, -20, self.x, self.y);
    spawn_effect(0, effect_list, root.x, root.y, 20, 3, 1, 8);
    self.frame = frames::launcher_wreck;
    self.scale = 98;
  } else if (f == 2) {
    for (int32_t behind : {50, 80}) {
      const Point p = ahead(self.angle, -behind, self.x, self.y);
      spawn_effect(10, effect_list, p.x, p.y, 20, 102, 2, 2);
    }
    self.state = 4;
  }
}

}  // namespace

void step_robot6_launcher(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_part(self);
    self.angle = arm_rest;
    launcher_bob_step(self) = 256;
    return;
  }
  if (self.state >= 3) {
    launcher_wrecked(self);
    return;
  }
  if (self.state != 2 || !setpiece_live(self)) return;
  launcher_live(self, body_of(self));
  count_live_frame(self);
}

// ---------------------------------------------------------------- armour

void step_robot6_armour(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_part(self);
    return;
  }
  live_part_frame(self);
}
