// Stage 1's set pieces before its boss, in the order the stage meets them:
// the falling craft, shot down by a projectile from below as the player
// watches, and the mid-boss, a long gun hull with two hatch turrets that
// comes in low from the right, fires a nose fan and a gun burst, and leaves
// after a while; its fall or its leaving opens the boss section of the map.
#include <algorithm>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/effects.h"
#include "play/player.h"

namespace {

// ---------------------------------------------------------------- the gun hull (15)

enum HullPhase : int32_t { entering = 0, settling = 1, chasing = 2, leaving = 3 };

int32_t& hull_phase(GameObject& e) { return e.work_i[0]; }
int32_t& burst_left(GameObject& e) { return e.work_i[1]; }  // frames of the gun burst still to run
int32_t& fan_spread(GameObject& e) { return e.work_i[2]; }  // 0: no fan
int32_t& fan_speed(GameObject& e) { return e.work_i[3]; }
int32_t& fan_aim(GameObject& e) { return e.work_i[4]; }
int32_t& turned_away(GameObject& e) { return e.work_i[5]; }  // leaving: braked and turned

bool hull_leaving(const GameObject& hull) { return hull.state == 2 && hull.work_i[0] == leaving; }

// The hull's three cycling sub-sprites (sub-sprite rows 15, 16, 17): the
// engine glow and the two vents blink on a 180-frame cycle.
struct HullLight {
  int32_t kind, dx_px, dy_px;
};
constexpr HullLight hull_lights[3] = {{15, 158, -24}, {16, 59, -81}, {17, 61, 81}};

int32_t light_frame(int32_t cycle) {
  if (cycle <= 90) return 0;
  if (cycle <= 93 || cycle >= 177) return 1;
  return 2;
}

// Its boss section is reached once: when it leaves or when it has burned for
// 60 frames.
void jump_to_boss_section() {
  if (midboss_done != 0) return;
  midboss_done = 1;
  spawn_scroll = 80000;
}

void start_hull(PlayWorld& world, GameObject& e) {
  setpiece_defaults(e, 12000);
  e.multiplier = 8;
  e.speed = 30;
  e.work_e = e.angle;  // heading from the map row
  e.angle = 512;
  constexpr struct {
    int32_t w, h, along, across;
  } boxes[3] = {{8, 75, 54, -5}, {120, 14, 46, -14}, {120, 8, -59, 7}};
  for (int i = 0; i < 3; ++i) {
    e.hit_w[i] = boxes[i].w;
    e.hit_h[i] = boxes[i].h;
    e.hit_along[i] = boxes[i].along;
    e.hit_across[i] = boxes[i].across;
  }
  for (int i = 0; i < 3; ++i) {
    set_part(e, i, 0, 512, {px(hull_lights[i].dx_px), px(hull_lights[i].dy_px)});
    e.part_kind[i] = hull_lights[i].kind;
  }
  make_part(world, e, 16, 0, 48, -60, 1);
  make_part(world, e, 17, 1, 48, 44, 1);
  hull_phase(e) = entering;
  e.state = 2;
}

void chase(GameObject& e) {
  const int32_t tx = ahead_of_player_x(360, -220, 280);
  const int32_t ty = std::clamp(player.y - px(7), px(-224), px(224));
  e.work_e = turn_toward(8, aim_angle(tx, ty, e.x, e.y), e.work_e);
  const int32_t target = burst_left(e) > 0 ? 0 : distance_px(e.x, e.y, tx, ty) / 20 + 5;
  if (e.counter % 3 == 0) ease_toward(e.speed, target);
}

void move_hull(GameObject& e) {
  switch (hull_phase(e)) {
    case entering:
      if (e.x < px(320)) hull_phase(e) = settling;
      break;
    case settling:
      if (brake_then_turn(e, 3, 0)) hull_phase(e) = chasing;
      break;
    case chasing:
      chase(e);
      if (e.counter > 2400) hull_phase(e) = leaving;
      break;
    default:
      brake_turn_and_leave(e, turned_away(e), 448, 40);
      jump_to_boss_section();
      break;
  }
  // Chasing, it slides sideways at half pace: the hull is long and heavy.
  e.vx = e.speed * table_cos(e.work_e);
  if (hull_phase(e) == chasing) e.vx /= 2;
  e.vy = e.speed * table_sin(e.work_e);
  e.x += e.vx;
  e.y += e.vy;
}

// The gun bursts every 240 frames whatever the hull is doing, the first time
// as it comes in; only a chasing hull holds still for it.
void gun_burst(GameObject& e) {
  if (e.counter % 240 == 0) burst_left(e) = 40;
  if (burst_left(e) <= 0) return;
  if (burst_left(e) % 5 == 0) {
    fire_bullet({.kind = 30, .angle = 512, .base = by_level(2800, 4800, 4800, 4800), .x = e.x - px(179),
                 .y = e.y + px(8), .safe = false});
    release_enemy(27, e.x - px(23), e.y + px(19), 0);  // a spent shell casing
  }
  --burst_left(e);
}

void fire_fan(GameObject& e) {
  const int32_t a = fan_aim(e), s = fan_spread(e), v = fan_speed(e);
  const int32_t x = e.x + px(1), y = e.y - px(32);
  if (hard_plus()) {
    for (int32_t angle : {a + s - 24, a + s + 24, a - s - 24, a - s + 24, a + s, a, a - s})
      fire_bullet({.kind = 13, .angle = angle, .base = v, .x = x, .y = y, .safe = true});
    return;
  }
  for (int32_t angle : {a + s, a, a - s})
    for (int32_t sixteenths : {10, 11, 12})
      fire_bullet({.kind = 13, .angle = angle, .base = v * sixteenths / 16, .x = x, .y = y, .safe = true});
}

// The nose fan opens wide and fast and closes as it slows; it comes round
// sooner the fewer turrets are left. Each of its frames narrows and slows
// the fan first, then fires: the first volley goes out at 189 and 3555.
void nose_fan(GameObject& e) {
  const int32_t n = live_part_count(e);
  if (hull_phase(e) != leaving && e.work_c > 0 && e.work_c % (60 * n + 160) == 0) {
    e.work_c = 0;
    fan_spread(e) = 192;
    fan_speed(e) = 3600;
    fan_aim(e) = aim_at_player(e.x + px(1), e.y - px(32));
  }
  if (fan_spread(e) <= 0) return;
  fan_spread(e) -= 3;
  fan_speed(e) = std::max(fan_speed(e) - 45, 800);
  if (on_period(e.counter, fire_interval_d(5 * n + 10)) && fan_speed(e) > 1200) fire_fan(e);
  if (fan_spread(e) <= 36) fan_spread(e) = 0;
}

void hull_live(GameObject& e) {
  move_hull(e);
  gun_burst(e);
  nose_fan(e);
  for (int i = 0; i < 3; ++i) e.part_frame[i] = light_frame(e.counter % 180);
  count_live_frame(e);
  count_work_c(e);
}

// ---------------------------------------------------------------- the hatch turrets (16, 17)

struct TurretModel {
  int32_t side;   // -1 upper (fans upward), +1 lower
  int32_t muzzle_dy_px;
};

int32_t& shots_left(GameObject& e) { return e.work_i[0]; }
int32_t& spread_step(GameObject& e) { return e.work_i[1]; }  // k of the hard sequence
int32_t& sequence_speed(GameObject& e) { return e.work_i[2]; }

void start_turret(GameObject& e) {
  setpiece_defaults(e, 4000);
  e.multiplier = 8;
  e.scale = 99;
  e.hit_w[0] = e.hit_h[0] = 18;
  e.frame = 0;
  e.state = 2;
}

void turret_shot(GameObject& e, const TurretModel& m) {
  const int32_t x = e.x - px(32), y = e.y + px(m.muzzle_dy_px);
  if (!hard_plus()) {
    // Upper turret 528, 520, 512; the lower one mirrors it about 512.
    for (int32_t off : {16, 8, 0})
      fire_bullet({.kind = 1, .angle = 512 - m.side * off, .base = 2000, .x = x, .y = y, .safe = false});
    return;
  }
  const int32_t k = spread_step(e);
  for (int32_t off : {2 * k, k, 0})
    fire_bullet({.kind = 1, .angle = 512 - m.side * off, .base = sequence_speed(e), .x = x, .y = y, .safe = false});
  spread_step(e) += 32;
  if (sequence_speed(e) > 1800) sequence_speed(e) -= 480;
}

void turret_live(GameObject& e, const TurretModel& m) {
  const GameObject* hull = body_of(e);
  ride_on_body(e);
  const bool hull_stays = hull && !hull_leaving(*hull);
  if (hull_stays && e.counter > 0 && on_period(e.counter, fire_interval_a(360))) {
    shots_left(e) = 4;
    spread_step(e) = 8;
    sequence_speed(e) = 3600;
  }
  const bool open = shots_left(e) > 0;
  // The hatch moves one step every 4 frames: open while a sequence runs.
  if (e.counter % 4 == 0) e.frame = std::clamp(e.frame + (open ? 1 : -1), 0, 3);
  if (open && e.frame == 3 && on_period(e.counter, fire_interval_d(by_level(10, 10, 40, 40)))) {
    turret_shot(e, m);
    --shots_left(e);
  }
  count_live_frame(e);
}

void step_turret(GameObject& e, const TurretModel& m) {
  run_setpiece(e, start_turret, [&](GameObject& s) { turret_live(s, m); }, part_blast);
}

// ---------------------------------------------------------------- the falling craft (18)

enum CraftPhase : int32_t { flying = 0, slowing = 1, targeted = 2, struck = 3 };

int32_t& craft_phase(GameObject& e) { return e.work_i[0]; }
int32_t& since_struck(GameObject& e) { return e.work_i[1]; }
constexpr int projectile_part = 0;
constexpr int32_t projectile_angle = 640;  // up and to the left

void start_craft(GameObject& e) {
  setpiece_defaults(e, 600);
  e.score = 0;
  e.scale = 98;
  e.speed = 20;
  e.work_e = e.angle;
  e.hit_w[0] = e.hit_h[0] = 14;
  craft_phase(e) = flying;
  e.state = 2;
}

void craft_live(GameObject& e) {
  switch (craft_phase(e)) {
    case flying:
      if (e.counter >= 120) craft_phase(e) = slowing;
      break;
    case slowing:
      if (e.counter % 2 == 0 && e.speed > 8) --e.speed;
      if (e.speed <= 8) {
        set_part(e, projectile_part, 0, projectile_angle, {px(240), px(240)});
        craft_phase(e) = targeted;
      }
      break;
    case targeted:
      e.part_dx[projectile_part] += 72 * table_cos(projectile_angle);
      e.part_dy[projectile_part] += 72 * table_sin(projectile_angle);
      if (e.part_dx[projectile_part] < px(20)) {
        spawn_effect(0, effect_list, e.x, e.y, 0, 0, 1, 0);
        e.part_kind[projectile_part] = 0;
        e.speed = -16;
        craft_phase(e) = struck;
      }
      break;
    default:
      if (e.speed < 0) ++e.speed;
      if (stage_frame % 6 == 0) spawn_effect(0, effect_list, e.x, e.y, 0, 0, 4, 0);
      if (++since_struck(e) >= 40) {
        e.state = 3;
        e.state_timer = 0;
      }
      break;
  }
  fly(e, e.work_e);
  count_live_frame(e);
}

}  // namespace

// ---------------------------------------------------------------- handlers

void step_gun_hull(PlayWorld& world, GameObject& self) {
  switch (self.state) {
    case 1:
      start_hull(world, self);
      break;
    case 2:
      if (setpiece_live(self)) hull_live(self);
      smoke_from_lost_part(self, 0, 26, -60);
      smoke_from_lost_part(self, 1, 26, 44);
      break;
    case 3:
      body_death_frame(self, midboss_death);
      if (self.state_timer >= 60) jump_to_boss_section();
      break;
    case 4:
      body_death_end(self);
      break;
    default:
      break;
  }
}

void step_hull_turret_upper(PlayWorld&, GameObject& self) { step_turret(self, {.side = -1, .muzzle_dy_px = -2}); }
void step_hull_turret_lower(PlayWorld&, GameObject& self) { step_turret(self, {.side = 1, .muzzle_dy_px = 0}); }

void step_falling_craft(PlayWorld&, GameObject& self) {
  run_setpiece(self, start_craft, craft_live, small_blast);
}
