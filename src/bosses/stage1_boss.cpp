// Stage 1's boss, the heavy manned combat robot: an invulnerable frame that
// glides in from the right, brakes, then hovers ahead of the craft, carrying
// seven parts in fixed slots. In the order the robot builds them:
//   bobbing hover skirts (kinds 4, 5), flamethrower arm (6), shoulder gun
//   (7), core (2), hip armour (3), missile pod (8).
// Only the core and the flamethrower can be shot away. The flamethrower
// stops the robot while it burns; losing it shortens every interval that
// counts the robot's live parts. Below a third of its hit points the core
// enrages the robot: the pod stops its scissor spreads and the core fires
// its own, with lines of aimed bullets.
#include "bosses/stage1_boss.h"

#include <algorithm>
#include <cmath>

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

// ---------------------------------------------------------------- the parts

// The robot's parts in the order it builds them (the order they are drawn);
// it watches the core and the flamethrower.
constexpr BossPart robot_parts[] = {
    {0, 4, 83, 6, 0, {14000, 98, 0, 1, {{48, 48, 0, 0}}}},
    {1, 5, 92, 50, 0, {14000, 98, 0, 1, {{48, 48, 0, 0}}}},
    {2, 6, -33, 4, 1, {11200, 100, -11200, 8, {{105, 10, 0, -3}}}},
    {3, 7, -12, -46, 0, {14000, 98, 0, 1, {{48, 48, 0, 0}}}},
    {4, 2, 70, -41, 1, {14000, 100, 0, 1, {{52, 52, -2, 4}, {10, 60, 33, -7}, {34, 34, 38, 80}}}},
    {5, 3, 27, 7, 0, {14000, 98, 0, 1, {{48, 48, 0, 0}}}},
    {6, 8, 70, -41, 0, {14000, 98, 0, 1, {{48, 48, 0, 0}}}},
};

constexpr int32_t flamethrower_slot = 2;
constexpr int32_t core_slot = 4;

// Sub-sprites: the flame in front of the arm's nozzle; the pod's three
// hatches over their wells (where the missiles leave) and its rear lamp.
struct SubSprite {
  int16_t frame, dx_px, dy_px;
};
constexpr SubSprite flame_sprite{0, -51, -3};
constexpr SubSprite pod_sprites[4] = {{0, -19, -19}, {0, -9, -19}, {0, 1, -19}, {4, 71, -11}};
constexpr int pod_lamp = 3;

void show_sub_sprite(GameObject& self, int i, const SubSprite& s) {
  self.part_kind[i] = self.kind;
  self.part_frame[i] = s.frame;
  self.part_angle[i] = 512;
  self.part_dx[i] = px(s.dx_px);
  self.part_dy[i] = px(s.dy_px);
}

// A part's first update: the common defaults, then its row of the table.
void start_part(GameObject& self) { start_boss_part(self, robot_parts); }

// What every part does outside its own work: its first update, the part
// blast once destroyed, and on a live frame riding on the body and counting
// the frame. True when the part has a live frame to act on.
bool part_frame(GameObject& self) {
  if (self.state == 1) {
    start_part(self);
    return false;
  }
  return live_part_frame(self);
}

// The robot's two signal words.
int32_t& rage_flag(GameObject& body) { return body.work_i[robot_rage_word]; }
int32_t& hold_flag(GameObject& body) { return body.work_i[robot_hold_word]; }

// The two muzzles the core and the pod share.
Point upper_muzzle(const GameObject& self) { return {self.x + px(13), self.y - px(57)}; }
Point lower_muzzle(const GameObject& self) { return {self.x + px(13), self.y + px(26)}; }

void fire_aimed(int32_t angle, int32_t speed, Point from) {
  fire_bullet({.kind = 21, .angle = wrap_angle(angle), .base = speed, .x = from.x, .y = from.y, .safe = true});
}

// ---------------------------------------------------------------- body

void start_body(PlayWorld& world, GameObject& self) {
  start_boss_body(self, 48, 512);
  make_boss_parts(world, self, robot_parts);
}

// Entering: from 48 at heading 512 the robot glides about 420 px left in 144
// frames, braking one step every third frame, and turns to chase.
void enter(GameObject& self) {
  if (self.counter % 3 == 0) --self.speed;
  if (self.speed <= 0) {
    self.speed = 0;
    self.work_i[robot_phase_word] = 1;
    self.work_e = 0;
  }
  self.vx = self.speed * table_cos(self.work_e);
  self.vy = self.speed * table_sin(self.work_e);
}

// Chasing the point 320 px ahead of the craft, at half speed across the
// screen and full speed up and down; standing still while the arm burns.
void chase(GameObject& self) {
  const Point target = robot_chase_target();
  const int32_t dx = target.x / 1024 - self.x / 1024, dy = target.y / 1024 - self.y / 1024;
  const int32_t distance = static_cast<int32_t>(std::sqrt(static_cast<double>(dy) * dy + static_cast<double>(dx) * dx));
  const int32_t wanted = hold_flag(self) == 1 ? 0 : distance / 18 + 6;
  if (self.counter % 3 == 0) ease_toward(self.speed, wanted);
  self.work_e = turn_toward(8, aim_angle(target.x, target.y, self.x, self.y), self.work_e);
  self.vx = self.speed * table_cos(self.work_e) / 2;
  self.vy = self.speed * table_sin(self.work_e);
}

}  // namespace

Point robot_chase_target() {
  return {std::clamp(player.x + px(320), px(-220), px(220)), std::clamp(player.y - px(4), px(-224), px(224))};
}

void step_robot_body(PlayWorld& world, GameObject& self) {
  switch (self.state) {
    case 1: start_body(world, self); break;
    case 2:
      if (setpiece_live(self)) {
        if (self.work_i[robot_phase_word] == 0)
          enter(self);
        else
          chase(self);
        self.x += self.vx;
        self.y += self.vy;
        count_live_frame(self);
      }
      body_lost_a_vital_part(self, {core_slot});
      break;
    case 3: body_death_frame(self, boss_death(1)); break;
    case 4: body_death_end(self); return;
    default: return;
  }
  // The stump smokes once the arm has been shot away.
  smoke_from_lost_part(self, flamethrower_slot, 7, 8);
}

// ---------------------------------------------------------------- core

void step_robot_core(PlayWorld&, GameObject& self) {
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
  int32_t& rage_time = self.work_i[0];
  if (body) {
    if (self.hp < self.work_d / 3 && rage_flag(*body) == 0) rage_flag(*body) = 1;
    if (rage_flag(*body) == 1) rage_time = std::min(rage_time + 1, 80);
  }
  if (!setpiece_live(self)) return;
  ride_on_body(self);
  count_live_frame(self);
  count_work_c(self);
  const int32_t n = body ? live_parts(*body) : 1;
  int32_t& volley = self.work_i[1];
  int32_t& a1 = self.work_i[2];
  int32_t& a2 = self.work_i[3];
  int32_t& spread = self.work_i[4];
  int32_t& lines_fired = self.work_i[5];
  const Point up = upper_muzzle(self), low = lower_muzzle(self);
  if (rage_time >= 80 && self.work_c % (100 * n) == 0 && volley == 0) {
    volley = 1;
    a1 = aim_at_player(up.x, up.y);
    a2 = aim_at_player(low.x, low.y);
    spread = 196;
    lines_fired = 0;
    self.work_c = 0;
  }
  if (volley < 1) return;
  spread -= 3;
  // Two fans closing on the aim lines from both muzzles.
  if (on_period(self.counter, fire_interval_d(14))) {
    const int32_t s = spread;
    const int32_t inner = hard_plus() ? 2800 : 2200;
    for (int32_t sign : {1, -1}) fire_aimed(a1 + sign * s, inner, up);
    for (int32_t sign : {1, -1}) fire_aimed(a2 + sign * s, inner, low);
    if (hard_plus()) {
      for (int32_t sign : {1, -1}) fire_aimed(a1 + sign * 2 * s, 2200, up);
      for (int32_t sign : {1, -1}) fire_aimed(a2 + sign * 2 * s, 2200, low);
    }
  }
  // Half way in, a line of five down each aim line: they leave together and
  // string out by their speeds.
  if (spread < 98 && lines_fired == 0) {
    static constexpr int32_t line_speeds[2][5] = {{3600, 3400, 3200, 3000, 2800}, {4000, 3600, 3200, 2800, 2400}};
    const auto& speeds = line_speeds[hard_plus() ? 1 : 0];
    for (int32_t v : speeds) fire_aimed(a1, v, up);
    for (int32_t v : speeds) fire_aimed(a2, v, low);
    lines_fired = 1;
  }
  if (spread < 16) volley = 0;
}

// ---------------------------------------------------------------- flamethrower

void step_flamethrower(PlayWorld&, GameObject& self) {
  GameObject* body = body_of(self);
  const Point before{self.x, self.y};
  const bool starting = self.state == 1;
  if (self.state == 3 && body) hold_flag(*body) = 0;  // the robot chases again
  if (!part_frame(self)) {
    if (starting) show_sub_sprite(self, 0, flame_sprite);
    return;
  }
  const int32_t c = self.counter;
  int32_t& attack = self.work_i[0];
  int32_t& flicker = self.work_i[1];
  int32_t& burning = self.work_i[2];
  if (flicker > 0 && c % flicker == 0) self.part_frame[0] = (self.part_frame[0] + 1) % 4;
  if (c % 300 == 0) {
    attack = 1;
    burning = 0;
  }
  // 60 frames of flame while the robot brakes, then ten shots, each with a
  // spent casing dropping from the chute under the tank.
  if (attack > 0) {
    if (body) hold_flag(*body) = 1;
    ++burning;
    flicker = 2;
    if (burning > 60 && c % 5 == 0) {
      fire_bullet({.kind = 5, .angle = 512, .base = by_level(3200, 5400, 5400, 5400), .x = before.x - px(108),
                   .y = before.y - px(4)});
      release_enemy(27, before.x + px(45), before.y + px(11), 1);
    }
    if (++attack > 110) attack = 0;
  }
  if (attack <= 0) {
    flicker = 0;
    if (body) hold_flag(*body) = 0;
  }
}

// ---------------------------------------------------------------- gun

void step_robot_gun(PlayWorld&, GameObject& self) {
  if (!part_frame(self)) return;
  GameObject* body = body_of(self);
  count_work_c(self);
  const int32_t n = body ? live_parts(*body) : 1;
  int32_t& shot = self.work_i[0];
  // A new volley waits while the arm burns; one under way goes on.
  if ((!body || hold_flag(*body) == 0) && on_period(self.work_c, fire_interval_b((n + 2) * 50))) {
    shot = 1;
    self.work_c = 0;
  }
  if (shot >= 1 && on_period(self.counter, fire_interval_b(8))) {
    static constexpr int32_t volley_speeds[5] = {3200, 2900, 2600, 2300, 2000};
    self.work_i[2] = volley_speeds[std::clamp(shot, 1, 5) - 1];
    fire_bullet({.kind = 12, .angle = 512, .base = self.work_i[2], .x = self.x - px(46), .y = self.y - px(3),
                 .safe = true});
    if (++shot > 5) shot = 0;
  }
}

// ---------------------------------------------------------------- missile pod

namespace {

// Three hatches open in turn, each for a 16-frame window; its missile leaves
// on the window's twelfth frame, when the hatch is fully open.
void missile_volley(GameObject& self) {
  const int32_t w = ++self.work_i[0];
  for (int k = 0; k < 3; ++k) {
    int32_t& hatch = self.part_frame[k];
    if (w >= 16 * k && w < 16 * k + 16) {
      if (self.counter % 2 == 0) hatch = std::min(hatch + 1, 3);
      if (w == 16 * k + 12) release_enemy(28, self.x + self.part_dx[k], self.y + self.part_dy[k], 768);
    } else if (w >= 16 * k + 16 && self.counter % 3 == 0) {
      hatch = std::max(hatch - 1, 0);
    }
  }
  if (w >= 60) self.work_i[0] = 0;
}

// The scissor spread: the upper and lower muzzles' fans close on their aim
// lines.
void scissor_spread(GameObject& self) {
  int32_t& s = self.work_i[4];
  const int32_t a1 = self.work_i[2], a2 = self.work_i[3];
  s -= 3;
  if (on_period(self.counter, fire_interval_d(20))) {
    const Point up = upper_muzzle(self), low = lower_muzzle(self);
    if (hard_plus()) {
      for (int32_t v : {2200, 2300, 2400}) {
        for (int32_t a : {a1 + s, a1, a1 - s}) fire_aimed(a, v, up);
        for (int32_t a : {a2 + s, a2, a2 - s}) fire_aimed(a, v, low);
      }
    } else {
      fire_aimed(a1 + s + 32, 2400, up);
      fire_aimed(a1 + s + 16, 2800, up);
      fire_aimed(a1 + s, 3200, up);
      fire_aimed(a2 - s, 3200, low);
      fire_aimed(a2 - s - 16, 2800, low);
      fire_aimed(a2 - s - 32, 2400, low);
    }
  }
  if (s < 16) self.work_i[1] = 0;
}

// The rear lamp turns one step every third frame.
void turn_lamp(GameObject& self, int32_t clock) {
  if (clock % 3 == 0) self.part_frame[pod_lamp] = 4 + (self.part_frame[pod_lamp] - 4 + 1) % 4;
}

}  // namespace

void step_missile_pod(PlayWorld&, GameObject& self) {
  const int32_t was = self.state;
  const bool live = part_frame(self);
  if (was == 1) {
    for (int i = 0; i < 4; ++i) show_sub_sprite(self, i, pod_sprites[i]);
    return;
  }
  if (was == 3) turn_lamp(self, self.state_timer);
  if (was != 2) return;
  if (live) {
    GameObject* body = body_of(self);
    count_work_c(self);
    const int32_t n = body ? live_parts(*body) : 1;
    if (on_period(self.counter, fire_interval_b(n * 110 + 130)) && self.work_i[0] == 0) {
      self.work_i[0] = 1;
      self.counter = 0;
    }
    // Once the robot is enraged the core fires the spreads instead.
    if (on_period(self.work_c, fire_interval_b((n + 1) * 140)) && self.work_i[1] == 0 &&
        (!body || rage_flag(*body) == 0)) {
      const Point up = upper_muzzle(self), low = lower_muzzle(self);
      self.work_i[1] = 1;
      self.work_i[2] = aim_at_player(up.x, up.y);
      self.work_i[3] = aim_at_player(low.x, low.y);
      self.work_i[4] = 196;
      self.work_c = 0;
    }
    if (self.work_i[0] > 0) missile_volley(self);
    if (self.work_i[1] > 0) scissor_spread(self);
  }
  turn_lamp(self, self.counter);
}

// ---------------------------------------------------------------- armour

void step_robot_armour(PlayWorld&, GameObject& self) { part_frame(self); }

// The hover skirts bob on a triangle wave of +-2 px, 64 frames a period.
void step_bobbing_armour(PlayWorld&, GameObject& self) {
  const bool starting = self.state == 1;
  if (!part_frame(self)) {
    if (starting) {
      self.work_i[0] = -2048;
      self.work_i[1] = 128;
    }
    return;
  }
  int32_t& bob = self.work_i[0];
  int32_t& step = self.work_i[1];
  bob += step;
  if (bob >= 2048) step = -step;
  if (bob <= -2048) step = -step;
  if (const GameObject* body = body_of(self)) self.y = body->y + self.work_b + bob;
}
