// Kind 10, the gunship, and kind 11, the heavy gunship: upright hulls worth
// 100 with a gun on top that tracks the craft. They rush in along the map's
// heading, brake once they are on the screen (in stage 4: after 16 frames,
// wherever they are), keep station ahead of the craft for 160 frames while
// firing, and leave to the left. The gunship fires volleys of three; the
// heavy gunship a spread of three, five on hard and insane. An odd map
// parameter marks the retreating variant: below half its hit points it
// loses its gun, brakes and rams the craft.
#include <cstdlib>

#include "core/game_state.h"
#include "enemies/bullets.h"
#include "enemies/common_frames.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/effects.h"
#include "play/player.h"

namespace {

namespace frames = common_frames::gunship;

enum Phase : int32_t { entering = 0, braking = 1, following = 2, leaving = 3, retreat_braking = 4, ramming = 5 };

// `angle` stays 512: the hull is always drawn upright.
int32_t& phase(GameObject& e) { return e.work_i[0]; }
int32_t& heading(GameObject& e) { return e.work_i[1]; }
int32_t& gun_angle(GameObject& e) { return e.work_i[2]; }
int32_t& follow_left(GameObject& e) { return e.work_i[3]; }
int32_t& volley_left(GameObject& e) { return e.work_i[4]; }
int32_t& volley_wait(GameObject& e) { return e.work_i[5]; }
int32_t& retreating(GameObject& e) { return e.work_i[6]; }
bool has_gun(const GameObject& e) { return e.part_kind[frames::gun_part] > 0; }

Point gun_pivot(const GameObject& e) { return {e.x + px(frames::mount_dx), e.y + px(frames::mount_dy)}; }

void start(GameObject& e, const GunshipModel& m) {
  const int32_t param = e.angle;
  retreating(e) = param & 1;
  heading(e) = wrap_angle(param);
  e.speed = 50;
  start_defaults(e, m.hp);
  e.work_d = m.hp;
  e.hit_w[0] = 12;
  e.hit_h[0] = 28;
  phase(e) = entering;
  gun_angle(e) = 512;
  volley_left(e) = 0;
  e.angle = 512;
  set_part(e, frames::gun_part, frames::gun_frame, 512, {px(frames::mount_dx), px(frames::mount_dy)});
  e.state = 2;
}

void follow(GameObject& e, const GunshipModel& m) {
  if (m.stage4) {
    // Stage 4: close in on a point 300 px ahead of the craft, and only come
    // down to the craft's height while the craft is not behind it.
    const int32_t ty = player.x > e.x - px(80) ? player.y : e.y;
    const int32_t tx = ahead_of_player_x(300, -220, 320);
    heading(e) = turn_toward(8, aim_angle(tx, ty, e.x, e.y), heading(e));
    if (e.counter % 3 == 0) ease_toward(e.speed, distance_px(e.x, e.y, tx, ty) / 24 + 6);
  } else {
    const int32_t tx = std::min(player.x + px(480), px(200));
    heading(e) = turn_toward(6, aim_angle(tx, player.y, e.x, e.y), heading(e));
    if (e.counter % 2 == 0) {
      // The pace follows the gap between its x and the craft's height.
      const int32_t pace = e.x > px(320) ? 12 : std::max(36, std::abs(whole_px(e.x) - whole_px(player.y)) / 8);
      ease_toward(e.speed, pace);
    }
  }
  if (--follow_left(e) <= 0) phase(e) = leaving;
}

void move(GameObject& e, const GunshipModel& m) {
  switch (phase(e)) {
    case entering: {
      const bool on_screen = e.x < px(120) || std::abs(e.y) <= px(210);
      if (m.stage4 ? e.counter >= 16 : on_screen) phase(e) = braking;
      break;
    }
    case braking:
      if (--e.speed <= 0) {
        e.speed = 0;
        phase(e) = following;
        follow_left(e) = 160;
      }
      break;
    case following:
      follow(e, m);
      break;
    case leaving:
      heading(e) = turn_toward(6, 512, heading(e));
      speed_up_every_second_frame(e, 60);
      break;
    case retreat_braking:
      if (brake_and_aim(e, heading(e))) phase(e) = ramming;
      break;
    default:  // ramming
      speed_up_every_second_frame(e, 60);
      break;
  }
  fly(e, heading(e));
}

void fire(GameObject& e, const GunshipModel& m, Point pivot) {
  const bool in_range = phase(e) == following && (m.stage4 || e.x >= px(160));
  const int32_t gun = gun_angle(e);
  if (m.heavy) {
    if (!in_range || !on_period(e.counter, fire_interval_b(44))) return;
    const Point muzzle = ahead(gun, frames::heavy_muzzle_ahead, pivot.x, pivot.y);
    for (int32_t spread : {-80, 0, 80})
      fire_bullet({.kind = 10, .angle = gun + spread, .base = 2400, .x = muzzle.x, .y = muzzle.y, .safe = true});
    if (hard_plus())
      for (int32_t spread : {-40, 40})
        fire_bullet({.kind = 10, .angle = gun + spread, .base = 1200, .x = muzzle.x, .y = muzzle.y, .safe = true});
    return;
  }
  // Three shots, one every second frame.
  if (in_range && on_period(e.counter, fire_interval_a(m.volley_frames))) {
    volley_left(e) = 3;
    volley_wait(e) = 0;
  }
  if (volley_left(e) <= 0) return;
  if (volley_wait(e) == 0) {
    const Point muzzle = ahead(gun, frames::gunship_muzzle_ahead, pivot.x, pivot.y);
    fire_bullet({.kind = 1, .angle = gun, .base = 3400, .x = muzzle.x, .y = muzzle.y, .safe = true});
    --volley_left(e);
    volley_wait(e) = 2;
  }
  --volley_wait(e);
}

void live(GameObject& e, const GunshipModel& m) {
  count_frame(e);
  if (retreating(e) && phase(e) <= following && e.hp < e.work_d / 2) {
    e.part_kind[frames::gun_part] = 0;
    spawn_effect(0, effect_list, e.x, e.y, 0, 0, 1, 0);
    phase(e) = retreat_braking;
  }
  move(e, m);
  const Point pivot = gun_pivot(e);
  if (has_gun(e)) {
    const int32_t lowest = m.stage4 ? 256 : 448, highest = m.stage4 ? 768 : 576;
    gun_angle(e) = turn_toward(4, std::clamp(aim_at_player(pivot.x, pivot.y), lowest, highest), gun_angle(e));
    e.part_angle[frames::gun_part] = gun_angle(e);
    fire(e, m, pivot);
  } else if (stage_frame % 4 == 0) {
    spawn_effect(0, effect_list, pivot.x, pivot.y, 0, 0, 4, 0);  // smoke from the empty mount
  }
  e.frame = frames::hovering + (e.counter / 3) % 2;
}

}  // namespace

void step_gunship_with(GameObject& e, const GunshipModel& m) {
  run_kind(
      e, [&](GameObject& s) { start(s, m); }, [&](GameObject& s) { live(s, m); },
      [](GameObject& s) { large_blast(s, 16); });
}

void step_gunship(GameObject& self) { step_gunship_with(self, {.heavy = false, .stage4 = false}); }
void step_gunship4(GameObject& self) { step_gunship_with(self, {.heavy = false, .stage4 = true}); }
void step_heavy_gunship(GameObject& self) { step_gunship_with(self, {.heavy = true, .stage4 = false}); }
void step_heavy_gunship4(GameObject& self) { step_gunship_with(self, {.heavy = true, .stage4 = true}); }
