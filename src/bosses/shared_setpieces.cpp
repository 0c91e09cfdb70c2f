// The set pieces every stage shares, in the order a stage meets them: the
// item carriers that open each stage (A and B from the left, one from the
// right), the gunship that drifts in from afar and sweeps its gun, the heavy
// gunship with its turret, and the raider that rolls along the ground.
#include <algorithm>
#include <cstdlib>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/effects.h"
#include "play/player.h"
#include "play/scroll.h"

namespace {

// ---------------------------------------------------------------- item carriers (30, 31, 34)

// A carrier flies in small (far away), turns back beside the craft while it
// grows to full size, and only then can be shot for its items.
enum CarrierPhase : int32_t { carrier_in = 0, carrier_turning = 1, carrier_out = 2 };

struct CarrierModel {
  int32_t start_x_px;  // where it appears
  int32_t heading;     // its way in
  int32_t drop;        // 1 the large power item, 2 the other
};

int32_t& carrier_phase(GameObject& e) { return e.work_i[0]; }
int32_t& frames_backing(GameObject& e) { return e.work_i[1]; }

// Frames: 0-3 far away, 4-7 nearly there (scales 97-99), 8-11 full size.
int32_t carrier_frame(const GameObject& e) {
  const int32_t base = e.scale >= 100 ? 8 : e.scale >= 97 ? 4 : 0;
  return base + (e.counter / 4) % 4;
}

void start_carrier(GameObject& e, const CarrierModel& m) {
  e.x = px(m.start_x_px);
  e.work_e = m.heading;
  e.angle = 512;
  e.speed = 30;
  e.scale = 80;
  e.hp = 15;
  e.work_d = 15;
  e.score = 0;
  e.drop = m.drop;
  e.hit_w[0] = 48;
  e.hit_h[0] = 11;
  e.counter = e.state_timer = e.delay = 0;
  carrier_phase(e) = carrier_in;
  e.state = 2;
}

void carrier_live(GameObject& e, const CarrierModel& m) {
  fly(e, e.work_e);
  switch (carrier_phase(e)) {
    case carrier_in:
      if (m.start_x_px < 0 ? e.x >= px(80) : e.x <= px(80)) carrier_phase(e) = carrier_turning;
      break;
    case carrier_turning:
      if (e.counter % 2 == 0 && e.speed > -8) --e.speed;
      if (e.speed == -8 && ++frames_backing(e) >= 40) carrier_phase(e) = carrier_out;
      break;
    default:
      if (e.counter % 2 == 0) ++e.speed;
      break;
  }
  if (carrier_phase(e) != carrier_in && e.scale < 100) ++e.scale;
  e.frame = carrier_frame(e);
  count_live_frame(e);
}

void step_carrier(GameObject& e, const CarrierModel& m) {
  // The destroy routine has already released its items when it blows up.
  run_setpiece(
      e, [&](GameObject& s) { start_carrier(s, m); }, [&](GameObject& s) { carrier_live(s, m); }, small_blast);
}

// ---------------------------------------------------------------- gunships (32, 33)

// A gunship's flight: arriving from afar (kind 32 only), closing in, keeping
// station ahead of the craft, braking, then charging away past the craft.
enum GunshipPhase : int32_t { closing = 0, station = 1, braking = 2, charging = 3, arriving = 4 };

int32_t& ship_phase(GameObject& e) { return e.work_i[0]; }
int32_t& gun_angle(GameObject& e) { return e.work_i[1]; }
int32_t& home_y(GameObject& e) { return e.work_i[2]; }
int32_t& retreats(GameObject& e) { return e.work_i[3]; }  // odd row parameter
int32_t& gun_lost(GameObject& e) { return e.work_i[4]; }
// Kind 32's sweeping burst: 0 none, 1 swinging out, 2 sweeping back; the
// swing offset on the gun and the side the next burst swings to.
int32_t& sweep(GameObject& e) { return e.work_i[5]; }
int32_t& swing(GameObject& e) { return e.work_i[6]; }
int32_t& swing_side(GameObject& e) { return e.work_c; }
// Kind 33's series: which kind comes next and the shots still to fire.
int32_t& series_kind(GameObject& e) { return e.work_i[5]; }
int32_t& series_left(GameObject& e) { return e.work_i[6]; }

constexpr int hull_part = 0, gun_part = 1;
// Sub-sprite frames of both gunship rows (drawn at 8 + frame).
constexpr int32_t hull_frame = 0, gun_frame = 4;
// Where the gun turns on the hull, px.
constexpr int32_t mount_dx = -2, mount_dy = -12;

struct ChaseRule {
  int32_t speed_divisor, speed_add, every;  // target speed distance / divisor + add, eased every n frames
};

void chase_ahead_of_player(GameObject& e, const ChaseRule& rule) {
  const int32_t tx = ahead_of_player_x(400, -220, 320);
  const int32_t ty = std::clamp(player.y, home_y(e) - px(60), home_y(e) + px(60));
  e.work_e = turn_toward(8, aim_angle(tx, ty, e.x, e.y), e.work_e);
  if (e.counter % rule.every == 0) ease_toward(e.speed, distance_px(e.x, e.y, tx, ty) / rule.speed_divisor + rule.speed_add);
}

// Phases 0 to 3, shared by both gunships.
void gunship_flight(GameObject& e, const ChaseRule& rule) {
  switch (ship_phase(e)) {
    case closing:
      e.work_e = turn_toward(4, aim_at_player(e), e.work_e);
      speed_up_every_second_frame(e, 24);
      if (e.counter > 80) {
        ship_phase(e) = station;
        home_y(e) = e.y;
      }
      break;
    case station:
      chase_ahead_of_player(e, rule);
      if (e.counter > 560) ship_phase(e) = braking;
      break;
    case braking:
      if (e.counter % 2 == 0 && e.speed > 0) --e.speed;
      if (e.speed <= 0) {
        e.speed = 0;
        e.work_e = aim_at_player(e);
        ship_phase(e) = charging;
      }
      break;
    case charging:
      speed_up_every_second_frame(e, 60);
      break;
    default:
      break;
  }
}

bool leaving(GameObject& e) { return ship_phase(e) == braking || ship_phase(e) == charging; }

Point gun_pivot(const GameObject& e) { return {e.x + px(mount_dx), e.y + px(mount_dy)}; }

// The damaged variant loses its gun below half its hit points.
bool breaks_off_gun(GameObject& e) {
  if (!retreats(e) || gun_lost(e) || e.hp >= e.work_d / 2) return false;
  gun_lost(e) = 1;
  e.part_kind[gun_part] = 0;
  spawn_effect(0, effect_list, e.x, e.y, 0, 0, 1, 0);
  return true;
}

void start_gunship(GameObject& e, int32_t scale, int32_t speed, int32_t phase) {
  retreats(e) = e.angle & 1;
  setpiece_defaults(e, 1000);
  e.scale = scale;
  e.speed = speed;
  e.angle = e.work_e = 512;
  e.hit_w[0] = 16;
  e.hit_h[0] = 40;
  ship_phase(e) = phase;
  gun_angle(e) = 512;
  gun_lost(e) = 0;
  sweep(e) = swing(e) = 0;
  e.state = 2;
}

void show_gunship_parts(GameObject& e) {
  set_part(e, hull_part, hull_frame, 512, {0, 0});
  set_part(e, gun_part, gun_frame, gun_angle(e), {px(mount_dx), px(mount_dy)});
}

// The hit box leans a little toward where the gun points.
void lean_box_with(GameObject& e, int32_t angle, int shape) {
  e.hit_along[shape] = table_cos(angle) * 6 / 128;
  e.hit_across[shape] = table_sin(angle) * 6 / 128;
}

// ---- kind 32

// Kind 32 drifts in from afar: braking, drifting back and growing to full size.
void gunship_arrival(GameObject& e) {
  if (e.counter % 2 == 0 && e.speed > -8) --e.speed;
  if (e.speed > 0) return;
  ++e.scale;
  if (e.scale < 100) return;
  e.scale = 100;
  e.multiplier = 8;
  show_gunship_parts(e);
  ship_phase(e) = closing;
}

int32_t gunship_frame(const GameObject& e) {
  const int32_t base = e.scale >= 100 ? 4 : e.scale >= 97 ? 2 : 0;
  return base + (e.counter / 3) % 2;
}

struct SweepShot {
  int16_t offset;  // from the drawn gun angle, toward the sweep's far side
  int16_t base;
};
constexpr SweepShot sweep_easy[3] = {{-3, 2600}, {0, 2500}, {3, 2400}};
constexpr SweepShot sweep_hard[5] = {{-3, 3400}, {0, 3200}, {3, 3000}, {6, 2800}, {9, 2600}};

void fire_sweep(GameObject& e, int32_t drawn, int32_t direction) {
  const Point pivot = gun_pivot(e);
  const Point muzzle = ahead(drawn, 44, pivot.x, pivot.y);
  auto volley = [&](const auto& shots) {
    for (const SweepShot& s : shots)
      fire_bullet({.kind = 3, .angle = drawn - direction * s.offset, .base = s.base, .x = muzzle.x, .y = muzzle.y,
                   .safe = true});
  };
  if (hard_plus())
    volley(sweep_hard);
  else
    volley(sweep_easy);
}

// The gun swings out to one side, then sweeps across to the other firing,
// then settles back; the next burst swings the other way first.
void gunship_gun(GameObject& e) {
  if (gun_lost(e) || e.part_kind[gun_part] == 0) return;
  const Point pivot = gun_pivot(e);
  if (sweep(e) == 0) {
    gun_angle(e) = turn_toward(4, std::clamp(aim_at_player(pivot.x, pivot.y), 352, 672), gun_angle(e));
    swing(e) = turn_toward(8, 0, swing(e));
    if (ship_phase(e) == station && e.counter % 100 == 0) sweep(e) = 1;
  } else if (sweep(e) == 1) {
    swing(e) = std::clamp(swing(e) + 12 * swing_side(e), -96, 96);
    if (std::abs(swing(e)) == 96) sweep(e) = 2;
  } else {
    const int32_t direction = -swing_side(e);  // toward the far side
    swing(e) += 6 * direction;
    if (on_period(e.counter, fire_interval_d(10))) fire_sweep(e, gun_angle(e) + swing(e), direction);
    if (swing(e) * direction >= 96) {
      sweep(e) = 0;
      swing_side(e) = -swing_side(e);
    }
  }
  e.part_angle[gun_part] = gun_angle(e) + swing(e);
  lean_box_with(e, e.part_angle[gun_part], 0);
}

void gunship_live(GameObject& e) {
  if (ship_phase(e) == arriving)
    gunship_arrival(e);
  else
    gunship_flight(e, {.speed_divisor = 18, .speed_add = 9, .every = 3});
  if (ship_phase(e) == station && breaks_off_gun(e)) ship_phase(e) = braking;
  if (gun_lost(e)) gun_angle(e) = 576;
  fly(e, e.work_e);
  gunship_gun(e);
  if (gun_lost(e) && stage_frame % 4 == 0) {
    const Point pivot = gun_pivot(e);
    spawn_effect(0, effect_list, pivot.x, pivot.y, 0, 0, 4, 0);
  }
  e.frame = gunship_frame(e);
  count_live_frame(e);
}

// ---- kind 33

constexpr int32_t fan_series = 0, lance_series = 1;

void fire_heavy_series(GameObject& e, const Point& pivot) {
  const int32_t t = gun_angle(e);
  if (series_kind(e) == fan_series) {
    const Point from = turned(t, 15, -79, pivot.x, pivot.y);
    if (hard_plus()) {
      for (int32_t spread : {-16, -8, 0, 8, 16})
        fire_bullet({.kind = 1, .angle = t + spread, .base = 2400, .x = from.x, .y = from.y, .safe = true});
    } else {
      for (int32_t base : {2400, 2200, 2000})
        fire_bullet({.kind = 1, .angle = t, .base = base, .x = from.x, .y = from.y, .safe = true});
    }
  } else {
    const Point from = ahead(t, 89, pivot.x, pivot.y);
    fire_bullet({.kind = 5, .angle = t, .base = 4800, .x = from.x, .y = from.y, .safe = true});
  }
}

void heavy_gunship_turret(GameObject& e) {
  if (gun_lost(e) || leaving(e)) return;
  const Point pivot = gun_pivot(e);
  gun_angle(e) = turn_toward(4, std::clamp(aim_at_player(pivot.x, pivot.y), 384, 640), gun_angle(e));
  e.part_angle[gun_part] = gun_angle(e);
  lean_box_with(e, gun_angle(e), 0);
  // The turret's circle sits on the turret, a little along its barrel.
  e.hit_along[1] = mount_dx + table_cos(gun_angle(e)) * 10 / 128;
  e.hit_across[1] = mount_dy + table_sin(gun_angle(e)) * 10 / 128;
  // Series alternate, the first one a lance series.
  if (on_period(e.counter, fire_interval_b(50))) {
    series_kind(e) = series_kind(e) == lance_series ? fan_series : lance_series;
    series_left(e) = series_kind(e) == fan_series ? 5 : 3;
  }
  if (series_left(e) > 0 && e.counter % 4 == 0) {
    fire_heavy_series(e, pivot);
    --series_left(e);
  }
}

void heavy_gunship_live(GameObject& e) {
  gunship_flight(e, {.speed_divisor = 24, .speed_add = 6, .every = 2});
  if (!leaving(e) && breaks_off_gun(e)) {
    e.hit_w[1] = e.hit_h[1] = 0;
    series_left(e) = 0;
    ship_phase(e) = braking;
  }
  fly(e, e.work_e);
  heavy_gunship_turret(e);
  if (gun_lost(e) && stage_frame % 4 == 0) {
    const Point pivot = gun_pivot(e);
    spawn_effect(0, effect_list, pivot.x, pivot.y, 0, 0, 4, 0);
  }
  e.frame = 4 + (e.counter / 3) % 2;
  count_live_frame(e);
}

// Destroyed: an explosion, then on the next frame a spread over the hull.
void spread_blast(GameObject& e) { large_blast(e, 24); }

// Four explosions along the hull at once, then the spread.
void heavy_gunship_blast(GameObject& e) {
  if (e.state_timer == 0)
    for (int32_t dy : {-30, -10, 10, 30}) spawn_effect(0, effect_list, e.x, e.y + px(dy), 0, 0, 1, 0);
  spread_blast(e);
}

// ---------------------------------------------------------------- raider (35)

enum RaiderPhase : int32_t { rolling_in = 0, driving_back = 1, parked = 2, rolling_off = 3 };

int32_t& raider_phase(GameObject& e) { return e.work_i[0]; }
int32_t& turret(GameObject& e) { return e.work_i[1]; }
int32_t& volleys_left(GameObject& e) { return e.work_i[2]; }
int32_t& bob(GameObject& e) { return e.work_i[3]; }       // turret's vertical bob, 1/1024 px
int32_t& bob_step(GameObject& e) { return e.work_i[4]; }  // +-256 per frame
constexpr int turret_part = 0;
constexpr int32_t turret_dx = 11, turret_dy = -18;

void start_raider(GameObject& e) {
  setpiece_defaults(e, 640);
  e.multiplier = 8;
  e.work_e = 0;
  e.angle = 512;
  e.speed = -12;
  e.hit_w[0] = 16;
  e.hit_h[0] = 47;
  e.hit_along[0] = 11;
  e.hit_across[0] = 5;
  turret(e) = 512;
  bob_step(e) = 256;
  set_part(e, turret_part, 0, 512, {px(turret_dx), px(turret_dy)});
  raider_phase(e) = rolling_in;
  e.state = 2;
}

void raider_drive(GameObject& e) {
  const bool time_to_go = e.counter > 480 || enemy_midboss_count > 0 || scroll_speed > 1024;
  switch (raider_phase(e)) {
    case rolling_in:
      if (e.x <= px(240)) {
        raider_phase(e) = driving_back;
        e.speed = 24;
      }
      break;
    case driving_back:
      if (e.x > px(290)) {
        raider_phase(e) = parked;
        e.speed = 0;
      }
      break;
    default:
      break;
  }
  if (time_to_go && (raider_phase(e) == driving_back || raider_phase(e) == parked)) {
    raider_phase(e) = rolling_off;
    e.speed = -12;
  }
  e.x += e.speed * table_cos(e.work_e);
  if (raider_phase(e) != parked) e.x -= scroll_speed;
}

// Treads: forward every 5 frames (10 parked), backward every 6 rolling left.
void raider_treads(GameObject& e) {
  const bool backward = raider_phase(e) == rolling_in || raider_phase(e) == rolling_off;
  const int32_t every = backward ? 6 : raider_phase(e) == parked ? 10 : 5;
  if (e.counter % every == 0) e.frame = (e.frame + (backward ? 3 : 1)) % 4;
}

void raider_volley(GameObject& e, const Point& muzzle) {
  const int32_t t = turret(e);
  if (hard_plus()) {
    for (int32_t spread : {-48, 0, 48})
      fire_bullet({.kind = 23, .angle = t + spread, .base = 2500, .x = muzzle.x, .y = muzzle.y, .safe = true});
    return;
  }
  for (int32_t spread : {-60, 0, 60})
    fire_bullet({.kind = 23, .angle = t + spread, .base = 2600, .x = muzzle.x, .y = muzzle.y, .safe = true});
  for (int32_t spread : {-30, 30})
    fire_bullet({.kind = 23, .angle = t + spread, .base = 2000, .x = muzzle.x, .y = muzzle.y, .safe = true});
}

void raider_turret(GameObject& e) {
  bob(e) += bob_step(e);
  if (std::abs(bob(e)) >= 1024) bob_step(e) = -bob_step(e);
  e.part_dy[turret_part] = px(turret_dy) + bob(e);
  const Point pivot{e.x + e.part_dx[turret_part], e.y + e.part_dy[turret_part]};
  if (raider_phase(e) == driving_back || raider_phase(e) == parked) {
    if (volleys_left(e) == 0)
      turret(e) = turn_toward(4, std::clamp(aim_at_player(pivot.x, pivot.y), 512, 708), turret(e));
    if (on_period(e.counter, fire_interval_c(80))) volleys_left(e) = hard_plus() ? 4 : 1;
    if (volleys_left(e) > 0 && on_period(e.counter, fire_interval_d(10))) {
      raider_volley(e, ahead(turret(e), 60, pivot.x, pivot.y));
      --volleys_left(e);
    }
  }
  e.part_angle[turret_part] = turret(e);
}

void raider_live(GameObject& e) {
  raider_drive(e);
  raider_turret(e);
  raider_treads(e);
  count_live_frame(e);
}

}  // namespace

// ---------------------------------------------------------------- handlers

void step_item_carrier(PlayWorld&, GameObject& self) {
  step_carrier(self, {.start_x_px = -351, .heading = 0, .drop = self.kind == 30 ? 1 : 2});
}

void step_item_carrier_right(PlayWorld&, GameObject& self) {
  step_carrier(self, {.start_x_px = 351, .heading = 512, .drop = 2});
}

void step_gunship_setpiece(PlayWorld&, GameObject& self) {
  spawn_gate[self.y < 0 ? 0 : 4] = 8;
  run_setpiece(
      self,
      [](GameObject& s) {
        start_gunship(s, 80, 48, arriving);
        // Created above the centre line, its first sweep swings up.
        swing_side(s) = s.y < 0 ? -1 : 1;
      },
      gunship_live, spread_blast);
}

void step_heavy_gunship_setpiece(PlayWorld&, GameObject& self) {
  spawn_gate[2] = 8;
  run_setpiece(
      self,
      [](GameObject& s) {
        start_gunship(s, 100, 0, closing);
        s.multiplier = 8;
        s.hit_w[1] = s.hit_h[1] = 18;
        series_kind(s) = fan_series;  // so that the first series is a lance series
        series_left(s) = 0;
        show_gunship_parts(s);
      },
      heavy_gunship_live, heavy_gunship_blast);
}

void step_raider(PlayWorld&, GameObject& self) {
  spawn_gate[4] = 8;
  run_setpiece(self, start_raider, raider_live, spread_blast);
}
