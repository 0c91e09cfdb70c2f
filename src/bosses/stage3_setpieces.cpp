// Stage 3's set pieces besides the land ship, in the order the player meets
// them:
//   kind 21, breakable wall: a block in the wall of a base building, riding
//     on the scenery (rear list); it can be shot only once it is nearly on
//     screen, and breaks into a falling piece of debris (kind 22).
//   kind 23, ground tank: rolls in from the right, its turret on the craft.
//   kind 24, transporter: drives in from the left against the scroll and
//     drops rockets (stage 3 enemy kind 20).
//   kind 25, missile: launched from the land ship's bay; it homes while it
//     slows and then lights its second stage, a drone (stage 3 enemy kind 22).
#include <algorithm>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/stage3_boss.h"
#include "core/audio.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "enemies/stage3_kinds.h"
#include "enemies/stage_script.h"
#include "play/game_math.h"
#include "play/player.h"
#include "play/scroll.h"

namespace {

namespace frames = stage3_setpiece_frames;

// The scenery the walls and debris ride on moves at 7/8 of the scroll.
int32_t building_scroll() { return scroll_speed * 7 / 8; }

void start_setpiece(GameObject& self, int32_t hp, int32_t scale) {
  self.hp = self.score = self.work_d = hp;
  self.scale = scale;
  self.multiplier = 1;
  self.delay = self.state_timer = self.counter = self.work_c = 0;
  self.frame = self.tick = 0;
  std::fill(std::begin(self.hit_w), std::end(self.hit_w), 0);
  std::fill(std::begin(self.hit_h), std::end(self.hit_h), 0);
  std::fill(std::begin(self.hit_along), std::end(self.hit_along), 0);
  std::fill(std::begin(self.hit_across), std::end(self.hit_across), 0);
  std::fill(std::begin(self.work_i), std::end(self.work_i), 0);
  self.state = 2;
}

// Rear pieces are drawn flat, from the corner this far up and left.
void draw_from_corner(GameObject& self, int32_t half_px) {
  self.part_dx[0] = self.part_dy[0] = half_px;
}

// ---------------------------------------------------------------- kind 21, breakable wall

// Which face a block shows, by the wall it was laid in (its row parameter).
int32_t wall_face(int32_t p) {
  static constexpr struct {
    int16_t p, frame;
  } faces[] = {{11, 0}, {12, 1}, {13, 3}, {14, 2}, {15, 3}, {16, 4}, {17, 5}};
  for (const auto& f : faces)
    if (f.p == p) return f.frame;
  return 0;
}

constexpr int32_t wall_shootable_from_px = 328;
constexpr int se_wall_crash = 32;

}  // namespace

void step_breakable_wall(PlayWorld& world, GameObject& self) {
  switch (self.state) {
    case 1:
      start_setpiece(self, 4, 98);
      self.frame = wall_face(self.angle);
      self.hit_w[0] = self.hit_h[0] = 12;
      draw_from_corner(self, frames::wall_half);
      break;
    case 2:
      if (!setpiece_live(self)) break;
      self.x -= building_scroll();
      // Out beyond the right edge a block cannot be shot yet.
      self.scale = self.x <= px(wall_shootable_from_px) ? 99 : 98;
      count_live_frame(self);
      break;
    case 3:
      play_se(se_wall_crash, self.x);
      place_object(*world.setpieces, 22, self.x, self.y, 0);
      self.state = 0;
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- kind 22, debris

namespace {
constexpr int32_t debris_step_frames = 6;
constexpr int32_t debris_first_fall = 1024, debris_fall_gain = 64;
}  // namespace

void step_debris(PlayWorld&, GameObject& self) {
  switch (self.state) {
    case 1:
      start_setpiece(self, 600, 98);
      self.vy = debris_first_fall;
      draw_from_corner(self, frames::debris_half);
      break;
    case 2:
      if (!setpiece_live(self)) break;
      self.x += 512 - building_scroll();
      self.y += self.vy;
      self.vy += debris_fall_gain;
      self.frame = self.counter / debris_step_frames;
      count_live_frame(self);
      if (self.counter >= frames::debris_steps * debris_step_frames) self.state = 0;
      break;
    default: self.state = 0; break;
  }
}

// ---------------------------------------------------------------- kind 23, ground tank

namespace {
// The tank and the transporter: a low hull of 96 x 22 on the road.
void start_ground_vehicle(GameObject& self, int32_t speed) {
  start_setpiece(self, 15, 99);
  self.hit_w[0] = 48;
  self.hit_h[0] = 11;
  self.speed = speed;
  self.angle = 512;
}

int32_t& tank_turret(GameObject& e) { return e.part_angle[0]; }
}  // namespace

void step_ground_tank(PlayWorld&, GameObject& self) {
  spawn_gate[4] = 8;
  switch (self.state) {
    case 1:
      start_ground_vehicle(self, 8);
      set_part(self, 0, 0, 512, {0, px(frames::tank_turret_dy)});
      break;
    case 2: {
      if (!setpiece_live(self)) break;
      self.x -= self.speed * 128 + scroll_speed;
      const Point pivot{self.x, self.y + px(frames::tank_turret_dy)};
      const int32_t wanted = std::clamp(aim_at_player(pivot.x, pivot.y), 512, 768);
      tank_turret(self) = turn_toward(4, wanted, tank_turret(self));
      if (self.counter % fire_interval_c(50) == 2) {
        const Point muzzle = ahead(tank_turret(self), 20, pivot.x, pivot.y);
        fire_bullet({.kind = 1, .angle = tank_turret(self), .base = 4000, .x = muzzle.x, .y = muzzle.y, .safe = true});
      }
      count_live_frame(self);
      break;
    }
    case 3: large_blast(self, 20); break;
    default: break;
  }
}

// ---------------------------------------------------------------- kind 24, transporter

void step_transporter(PlayWorld&, GameObject& self) {
  spawn_gate[4] = 8;
  switch (self.state) {
    case 1:
      start_ground_vehicle(self, 28);
      self.work_e = 0;
      break;
    case 2:
      if (!setpiece_live(self)) break;
      self.x += self.speed * table_cos(self.work_e) - scroll_speed;
      if (self.counter % 4 == 0) self.frame = (self.frame + 1) % frames::transporter_steps;
      if (on_period(self.counter, fire_interval_c(40)))
        release_enemy(stage3_frames::rocket::kind, self.x - px(26), self.y - px(13), 1);
      count_live_frame(self);
      break;
    case 3: large_blast(self, 20); break;
    default: break;
  }
}

// ---------------------------------------------------------------- kind 25, missile

namespace {

constexpr int32_t missile_first_speed = 48, missile_stage_two_below = 30;
constexpr int16_t missile_circles_along[3] = {-8, 0, 8};

int32_t& bursting(GameObject& m) { return m.work_i[0]; }

void start_missile(GameObject& self) {
  const int32_t angle = self.angle;
  start_setpiece(self, 10, 100);
  self.score = 0;
  // The launcher marks the bursting variant with an odd angle.
  bursting(self) = angle % 2 != 0 ? 1 : 0;
  self.angle = wrap_angle(angle);
  self.speed = missile_first_speed;
  for (int i = 0; i < 3; ++i) {
    self.hit_w[i] = self.hit_h[i] = 4;
    self.hit_along[i] = missile_circles_along[i];
  }
}

void fly_missile(GameObject& self) {
  self.angle = turn_toward(2, aim_at_player(self), self.angle);
  --self.speed;
  fly(self, self.angle);
  self.frame = bursting(self) * frames::missile_steps + (self.counter / 2) % frames::missile_steps;
  count_live_frame(self);
  if (self.speed >= missile_stage_two_below) return;
  // The second stage lights: a drone carries on with the missile's heading
  // and what is left of it.
  if (GameObject* drone = release_enemy(stage3_frames::drone::kind, self.x, self.y, self.angle))
    drone->hp = bursting(self) * 1000 + self.hp;
  self.state = 0;
}

}  // namespace

void step_missile(PlayWorld&, GameObject& self) {
  switch (self.state) {
    case 1: start_missile(self); break;
    case 2:
      if (setpiece_live(self)) fly_missile(self);
      break;
    case 3:
      // Shot down while the boss still stands, the bursting variant throws
      // its spread from where it was hit.
      if (self.state_timer == 0 && bursting(self) && boss_phase > 0 && boss_timer > 0) throw_warhead_spread(self.angle, self.x, self.y);
      small_blast(self);
      break;
    default: break;
  }
}
