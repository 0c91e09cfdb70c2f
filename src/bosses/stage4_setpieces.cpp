// Stage 4's set pieces besides the robot, in the order the player meets
// them:
//   kind 23, carrier: a boat that sails in from the left, rockets and
//     missiles rising from its decks.
//   kind 22, flash: the splash where a shot strikes the sea (rear list).
//   kind 21, scroll anchor: an unseen marker left at the shore line once
//     the land begins; it rides away with the land and carries the shore
//     line (stage_value), where the splashes end, with it (rear list).
//   kind 10, ground convoy: far off on the plain, drawn small, kicking up ash.
//   kind 26, lift: a shaft head whose cage sinks out of sight and brings up
//     rockets or walkers from below.
//   kind 27, tower: a watch tower that topples when shot.
//   kind 24, gun car: a flying gun platform bursting up out of the ground
//     (the two ground blasts, kind 25, mark where); counted like a
//     mid-boss, and never more than two at once.
#include <algorithm>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/stage4_boss.h"
#include "core/audio.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "enemies/stage_script.h"
#include "play/effects.h"
#include "play/game_math.h"
#include "play/player.h"
#include "play/scroll.h"

namespace {

namespace frames = stage4_setpiece_frames;

// The first update of a stage 4 piece: its hit points (and as much score),
// hit class, one circle, standing upright, counters and words cleared.
void start_piece(GameObject& self, int32_t hp, int32_t scale, int32_t circle_px) {
  std::fill(std::begin(self.hit_w), std::end(self.hit_w), 0);
  std::fill(std::begin(self.hit_h), std::end(self.hit_h), 0);
  std::fill(std::begin(self.hit_along), std::end(self.hit_along), 0);
  std::fill(std::begin(self.hit_across), std::end(self.hit_across), 0);
  std::fill(std::begin(self.work_i), std::end(self.work_i), 0);
  self.hp = self.score = self.work_d = hp;
  self.scale = scale;
  self.multiplier = 1;
  self.delay = self.state_timer = self.counter = self.work_c = 0;
  self.frame = self.tick = 0;
  self.hit_w[0] = self.hit_h[0] = circle_px;
  self.state = 2;
}

// The markers of the scenery (flash, anchor, blast, lift) share one shape.
void start_marker(GameObject& self) { start_piece(self, 600, 98, 14); }

// Rear pieces are drawn flat, from the corner this far left of and above
// their position.
void draw_from_corner(GameObject& self, int32_t dx_px, int32_t dy_px) {
  self.part_dx[0] = px(dx_px);
  self.part_dy[0] = px(dy_px);
}

}  // namespace

// ---------------------------------------------------------------- kind 10, ground convoy

void step_ground_convoy(PlayWorld&, GameObject& self) {
  switch (self.state) {
    case 1:
      start_piece(self, 24000, 80, 0);
      self.score = 0;
      self.speed = 30;
      self.work_e = 0;
      self.angle = 512;  // painted facing the way it drives
      break;
    case 2:
      if (!setpiece_live(self)) break;
      self.x += self.speed * table_cos(self.work_e);
      if (self.counter % 4 == 0 && boss_phase > 0) release_enemy(24, self.x - px(14), self.y + px(43), 0);
      count_live_frame(self);
      break;
    case 3: large_blast(self, 10); break;
    default: break;
  }
}

// ---------------------------------------------------------------- kind 21, scroll anchor

void step_scroll_anchor(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_marker(self);
  } else if (self.state == 2 && setpiece_live(self)) {
    self.x -= scroll_speed;
    count_live_frame(self);
  }
  // It has no death of its own: swept at the boss's end it stays, unseen,
  // until it is culled.
  stage_value = self.x;
}

// ---------------------------------------------------------------- kind 22, flash

void step_water_flash(PlayWorld&, GameObject& self) {
  switch (self.state) {
    case 1:
      start_marker(self);
      draw_from_corner(self, frames::flash_half_w, frames::flash_h);
      break;
    case 2:
      if (!setpiece_live(self)) break;
      self.x -= scroll_speed;
      count_live_frame(self);
      self.frame = std::min(self.counter / 4, frames::flash_frames - 1);
      if (self.counter / 4 >= frames::flash_frames) self.state = 0;
      break;
    default: self.state = 0; break;
  }
}

// ---------------------------------------------------------------- kind 23, carrier

namespace {
constexpr BlastPoint carrier_blasts[6] = {{-72, 8}, {-44, -4}, {-16, 12}, {12, 0}, {40, 10}, {68, 4}};
}

void step_carrier(PlayWorld&, GameObject& self) {
  spawn_gate[4] = 8;  // the bottom band is the carrier's while it sails
  switch (self.state) {
    case 1:
      start_piece(self, 600, 100, 0);
      self.multiplier = 8;
      self.hit_w[0] = 80;
      self.hit_h[0] = 13;
      self.hit_along[0] = -5;
      self.hit_across[0] = 22;
      self.hit_w[1] = self.hit_h[1] = 48;
      self.hit_along[1] = -31;
      self.hit_across[1] = 10;
      self.speed = 12;
      self.work_e = 0;
      self.angle = 512;  // painted facing the way it sails
      break;
    case 2:
      if (!setpiece_live(self)) break;
      self.x += self.speed * table_cos(self.work_e);
      if (on_period(self.counter, fire_interval_a(40))) release_enemy(20, self.x + px(56), self.y + px(2), 1);
      if (self.x >= px(-120) && on_period(self.counter, fire_interval_a(60)))
        release_enemy(23, self.x - px(14), self.y + px(3), 544);
      count_live_frame(self);
      break;
    case 3:
      // Six explosions along its length, all at once.
      for (const BlastPoint& p : carrier_blasts)
        spawn_effect(10, effect_list, self.x + px(p.dx_px), self.y + px(p.dy_px), 20, 102, 1, 2);
      spawn_effect(0, effect_list, self.x, self.y, 20, 3, 0, 8);
      self.state = 0;
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- kind 24, gun car

namespace {

enum CarMove : int32_t { car_rising = 0, car_chasing, car_braking, car_charging };

int32_t& car_move(GameObject& c) { return c.work_i[0]; }
int32_t& gun_angle(GameObject& c) { return c.work_i[1]; }
int32_t& salvo_armed(GameObject& c) { return c.work_i[2]; }

constexpr int32_t ground_y_px = 193;

// The car swings round the gun's pivot as the gun turns: its circle and its
// picture follow the point 23 px across the gun.
void place_car(GameObject& self) {
  const int32_t g = gun_angle(self);
  const int32_t ox = offset_x(g, -23, 2, 0) / 1024, oy = offset_y(g, -23, 2, 0) / 1024;
  self.hit_along[0] = ox + 2;
  self.hit_across[0] = oy + 7;
  set_part(self, 0, 0, g, {px(ox - 7), px(oy + 14)});
  set_part(self, 1, 1, g, {0, 0});
}

void start_gun_car(PlayWorld& world, GameObject& self) {
  // A third at once would crowd the screen: only two are ever about.
  if (midboss_count >= 2) {
    self.state = 0;
    return;
  }
  start_piece(self, 360, 98, 36);
  self.delay = 8;
  self.speed = 30;
  self.work_e = 768;
  self.angle = 512;
  gun_angle(self) = 512;
  place_car(self);
  for (int32_t side : {-20, 20}) place_object(*world.setpieces2, 25, self.x + px(side), px(ground_y_px), 0);
}

void move_gun_car(GameObject& self) {
  switch (car_move(self)) {
    case car_rising:
      if (self.y >= px(80)) break;
      self.speed -= 2;
      if (self.speed >= 0) break;
      self.speed = 0;
      car_move(self) = car_chasing;
      break;
    case car_chasing: {
      const int32_t tx = ahead_of_player_x(400, -220, 320);
      const int32_t ty = std::clamp(player.y, px(-60), px(60));
      if (self.counter % 2 == 0) ease_toward(self.speed, distance_px(self.x, self.y, tx, ty) / 24 + 6);
      self.work_e = turn_toward(8, aim_angle(tx, ty, self.x, self.y), self.work_e);
      if (self.counter > 360 || enemy_midboss_count > 0) car_move(self) = car_braking;
      break;
    }
    case car_braking:
      if (brake_and_aim(self, self.work_e)) car_move(self) = car_charging;
      break;
    default: speed_up_every_second_frame(self, 60); break;
  }
  fly(self, self.work_e);
}

// One row of the salvo: a bullet that flies straight and six that drift
// apart round it, so the row opens like a flower.
void salvo_row(int32_t angle, int32_t speed, Point muzzle) {
  static constexpr int16_t petals[6] = {0, 170, 342, 512, 682, 854};
  fire_bullet({.kind = 33, .angle = angle, .base = speed, .x = muzzle.x, .y = muzzle.y, .safe = true});
  for (int16_t p : petals)
    fire_bullet({.kind = 33, .angle = angle, .base = speed, .x = muzzle.x, .y = muzzle.y,
                 .mode = 1000 + wrap_angle(angle + p), .safe = true});
}

void gun_car_salvo(GameObject& self) {
  const int32_t g = gun_angle(self);
  const Point muzzle = ahead(g, 40, self.x, self.y);
  salvo_row(g, 3000, muzzle);
  if (hard_plus()) {
    salvo_row(g - 24, 2400, muzzle);
    salvo_row(g + 24, 2400, muzzle);
  } else {
    salvo_row(g, 2400, muzzle);
    salvo_row(g, 1800, muzzle);
  }
}

void gun_car_weapons(GameObject& self) {
  if (salvo_armed(self) == 0)
    gun_angle(self) = turn_toward(4, std::clamp(aim_at_player(self), 256, 768), gun_angle(self));
  if (salvo_armed(self) != 0 && self.counter % 4 == 0) {
    gun_car_salvo(self);
    salvo_armed(self) = 0;
  }
  if (on_period(self.counter, fire_interval_d(hard_plus() ? 68 : 55))) salvo_armed(self) = 1;
  if (self.counter % 150 > 110 && self.counter % 12 == 0) release_enemy(21, self.x - px(14), self.y + px(3), 544);
}

}  // namespace

void step_gun_car(PlayWorld& world, GameObject& self) {
  switch (self.state) {
    case 1: start_gun_car(world, self); break;
    case 2:
      if (!setpiece_live(self)) break;
      self.scale = 100;
      move_gun_car(self);
      if (car_move(self) <= car_chasing) gun_car_weapons(self);
      place_car(self);
      self.frame = (self.counter / 2) % frames::gun_car_jet_frames;
      count_live_frame(self);
      break;
    case 3: large_blast(self, 20); break;
    default: break;
  }
}

// ---------------------------------------------------------------- kind 25, blast

namespace {
constexpr int se_ground_blast = 16;
}

void step_ground_blast(PlayWorld&, GameObject& self) {
  switch (self.state) {
    case 1:
      start_marker(self);
      draw_from_corner(self, frames::blast_half_w, frames::blast_h);
      play_se(se_ground_blast, self.x);
      break;
    case 2: {
      if (!setpiece_live(self)) break;
      self.x -= scroll_speed;
      count_live_frame(self);
      const int32_t base = self.counter / 8 * 2;
      if (base > frames::blast_frames - 1) {
        self.state = 0;
        break;
      }
      self.frame = base + (self.counter / 4) % 2;
      break;
    }
    default: self.state = 0; break;
  }
}

// ---------------------------------------------------------------- kind 26, lift

namespace {

int32_t& lift_variant(GameObject& l) { return l.work_i[0]; }
int32_t& lift_trigger(GameObject& l) { return l.work_i[1]; }

// What each variant brings up from below: kind, heading, period, and
// whether it stops once the lift has gone far left.
struct LiftLoad {
  int16_t kind, angle, period;
  bool near_only;
};
constexpr LiftLoad lift_loads[3] = {{22, 544, 40, false}, {1, 768, 120, true}, {2, 768, 120, true}};

void lift_brings_up(GameObject& self) {
  const LiftLoad& load = lift_loads[std::clamp(lift_variant(self), 0, 2)];
  if (load.near_only && self.x < px(-80)) return;
  if (self.counter % load.period == 0) release_enemy(load.kind, self.x, px(280), load.angle);
}

}  // namespace

void step_lift(PlayWorld&, GameObject& self) {
  switch (self.state) {
    case 1: {
      const int32_t p = self.angle;
      start_marker(self);
      lift_trigger(self) = px(p / 10);
      lift_variant(self) = p % 10;
      self.angle = 512;
      set_part(self, 0, 0, 512, {0, 0});
      break;
    }
    case 2: {
      if (!setpiece_live(self)) break;
      self.x -= scroll_speed;
      int32_t& drop = self.part_dy[0];
      if (self.x <= lift_trigger(self)) drop = std::min(drop + px(1), px(frames::lift_drop_px));
      if (drop > px(60)) lift_brings_up(self);
      count_live_frame(self);
      break;
    }
    case 3: part_blast(self); break;
    default: self.state = 0; break;
  }
}

// ---------------------------------------------------------------- kind 27, tower

namespace {

int32_t& top_fall(GameObject& t) { return t.work_i[0]; }

constexpr int32_t tower_hit_dx = -32, tower_hit_dy = -81;

int32_t tower_scroll() { return scroll_speed * 9 / 8; }

// Shot, the tower keeps rolling off with the ground, burning at the hit
// point while its top tips over and falls away.
void topple(GameObject& self) {
  self.x -= tower_scroll();
  self.frame = 1;
  self.part_frame[0] = 1;
  if (self.state_timer < 20 && self.state_timer % 4 == 0) {
    const int32_t x = self.x + px(tower_hit_dx), y = self.y + px(tower_hit_dy);
    spawn_effect(10, effect_list, x, y, 20, 101, 0, 2);
    spawn_effect(10, effect_list, x, y, 20, 102, 1, 2);
  }
  if (self.state_timer % 2 == 0) self.part_angle[0] = wrap_angle(self.part_angle[0] - 1);
  self.part_dx[0] -= 512;
  top_fall(self) += 16;
  self.part_dy[0] += top_fall(self);
  self.state_timer = std::min(self.state_timer + 1, 65534);
}

}  // namespace

void step_tower(PlayWorld&, GameObject& self) {
  switch (self.state) {
    case 1:
      start_piece(self, 600, 99, 36);
      self.multiplier = 8;
      self.hit_along[0] = tower_hit_dx;
      self.hit_across[0] = tower_hit_dy;
      self.angle = 512;
      set_part(self, 0, 0, 512, {px(frames::tower_top_dx), px(frames::tower_top_dy)});
      break;
    case 2:
      self.x -= tower_scroll();
      if (setpiece_live(self)) count_live_frame(self);
      break;
    case 3: topple(self); break;
    default: break;
  }
}
