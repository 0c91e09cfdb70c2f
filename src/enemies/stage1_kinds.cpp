// Stage 1's own enemies, in the order the sky brings them: jets that cross
// from the right in angled lines, fire a short burst and peel away past the
// craft; a generator far off in the haze that looses streaks up across the
// screen; missiles slung under long bodies that break away and home on the
// craft; big ships that drop in across the top or bottom edge, keep their
// band clear of other arrivals and shell the craft from a turret until they
// are wrecked. The boss and the mid-boss add the shell casings their guns
// eject and the boss's homing mines.
#include "enemies/stage1_kinds.h"

#include <cstdlib>

#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/effects.h"
#include "play/player.h"

namespace {

namespace frames = stage1_frames;

// A frame of a looping animation, stepped every `period` counts: whatever
// the counter, the frame stays inside the kind's pictures.
int32_t looped(int32_t counter, int32_t period, int32_t first, int32_t count) {
  return first + (counter / period) % count;
}

// ---------------------------------------------------------------- kind 20, the jet

namespace jet {

int32_t& heading(GameObject& e) { return e.work_i[0]; }
int32_t& pulling_away(GameObject& e) { return e.work_i[1]; }
int32_t& away_heading(GameObject& e) { return e.work_i[2]; }
int32_t& burst_left(GameObject& e) { return e.work_i[3]; }
int32_t& burst_wait(GameObject& e) { return e.work_i[4]; }

// Where a jet placed with 512 cuts in, round the craft's height: under it
// twice as often as above it; the lane just above comes in level.
struct Lane {
  int32_t dy_px;
  bool aimed;
};
constexpr Lane lanes[4] = {{65, true}, {65, true}, {-95, true}, {-15, false}};
constexpr int32_t level_heading = 528;

void start(GameObject& e) {
  const int32_t param = e.angle;
  start_defaults(e, 40);
  e.hit_w[0] = 48;
  e.hit_h[0] = 14;
  if (param == 512) {
    const Lane& lane = lanes[game_rand() % 4];
    e.y = player.y + px(lane.dy_px);
    e.speed = 40;
    heading(e) = lane.aimed ? aim_at_player(e) : level_heading;
  } else {
    e.speed = 44;
    heading(e) = wrap_angle(param);
  }
  pulling_away(e) = 0;
  burst_left(e) = 0;
  e.angle = heading(e);
  e.state = 2;
}

// Four shots straight ahead from the belly gun, one every fourth frame. The
// counter stands at 0 until the jet is on the screen, and 0 is a multiple
// of every period: the burst keeps starting over while it comes in (shots
// from beyond the edge are never made), so it opens fire as it crosses in.
void fire(GameObject& e) {
  if (difficulty < 1) return;  // easy jets never fire
  if (on_period(e.counter, fire_interval_a(60))) {
    burst_left(e) = 4;
    burst_wait(e) = 0;
  }
  if (burst_left(e) <= 0) return;
  if (burst_wait(e) == 0) {
    fire_bullet({.kind = 1, .angle = 512, .base = 5400, .x = e.x + px(frames::jet::gun_dx),
                 .y = e.y + px(frames::jet::gun_dy)});
    --burst_left(e);
    burst_wait(e) = 4;
  }
  --burst_wait(e);
}

void live(GameObject& e) {
  // The jet's clock only starts once it is on the screen.
  if (e.x <= px(312)) count_frame(e);
  if (!pulling_away(e) && (distance_px(e.x, e.y, player.x, player.y) <= 100 || e.x < px(-160))) {
    // It peels off the other way: up if it was diving at the craft, down if
    // it was climbing. The aim is taken once, so it does not turn back as it
    // passes.
    pulling_away(e) = 1;
    away_heading(e) = wrap_angle(1024 - aim_at_player(e));
  }
  if (pulling_away(e)) {
    heading(e) = turn_toward(4, away_heading(e), heading(e));
    if (e.counter % 4 == 0 && e.speed < 60) ++e.speed;
  } else {
    fire(e);
  }
  fly(e, heading(e));
  e.angle = heading(e);
  e.frame = looped(e.counter, 2, frames::jet::flying, frames::jet::frames);
}

}  // namespace jet

// ---------------------------------------------------------------- kind 23, the big ship

namespace big_ship {

namespace f = frames::big_ship;

enum Phase : int32_t { entering = 0, drifting = 1, braking = 2, leaving = 3 };

int32_t& phase(GameObject& e) { return e.work_i[0]; }
int32_t& heading(GameObject& e) { return e.work_i[1]; }
int32_t& turret(GameObject& e) { return e.work_i[2]; }
int32_t& ticks(GameObject& e) { return e.work_i[3]; }
int32_t& pair_slowdown(GameObject& e) { return e.work_i[4]; }  // w: each pair leaves slower
int32_t& wrecked(GameObject& e) { return e.work_i[5]; }

// Nose, bridge and stern, along the hull.
struct Circle {
  int32_t radius_px, along_px, across_px;
};
constexpr Circle hull[3] = {{20, -83, -1}, {31, -33, 6}, {35, 46, 4}};
constexpr BlastPoint blast_points[4] = {{-48, -48}, {48, -48}, {-48, 48}, {48, 48}};
constexpr int32_t first_firing_tick = 6;
constexpr int32_t slowest_pair = 2000;

Point pivot(const GameObject& e) { return {e.x + px(f::turret_dx), e.y + px(f::turret_dy)}; }

// The band it flies in: the top band above the centre, the bottom one below.
int32_t& band_gate(const GameObject& e) { return spawn_gate[e.y < 0 ? 1 - 1 : 5 - 1]; }

void start(GameObject& e) {
  heading(e) = wrap_angle(e.angle);
  start_defaults(e, 1600);
  e.work_d = 1600;
  e.multiplier = 8;
  for (int i = 0; i < 3; ++i) {
    e.hit_w[i] = e.hit_h[i] = hull[i].radius_px;
    e.hit_along[i] = hull[i].along_px;
    e.hit_across[i] = hull[i].across_px;
  }
  e.speed = 20;
  e.angle = 512;
  phase(e) = entering;
  turret(e) = 512;
  ticks(e) = pair_slowdown(e) = wrecked(e) = 0;
  set_part(e, f::hull_part, f::hull_frame, 512, {0, 0});
  set_part(e, f::turret_part, f::turret_frame, 512, {px(f::turret_dx), px(f::turret_dy)});
  e.state = 2;
}

// Shot below a quarter of its hit points: the turret is blown off and the
// hull sinks away trailing smoke, no longer holding its band.
void wreck(GameObject& e) {
  wrecked(e) = 1;
  spawn_effect(0, effect_list, e.x, e.y, 20, 3, 0, 8);
  e.part_kind[f::turret_part] = 0;
  e.part_frame[f::hull_part] = f::hull_wrecked_frame;
  heading(e) = 320;
  e.speed = 12;
}

void move(GameObject& e) {
  switch (phase(e)) {
    case entering:
      if (e.counter % 8 == 0) --e.speed;
      if (e.speed <= 0) {
        e.speed = 0;
        heading(e) = e.y <= 0 ? 64 : 960;  // drifts on, away from the middle
        phase(e) = drifting;
      }
      break;
    case drifting:
      if (e.counter % 6 == 0 && e.speed < 4) ++e.speed;
      if (e.counter > 600) phase(e) = braking;
      break;
    case braking:
      if (--e.speed <= 0) {
        e.speed = 0;
        heading(e) = 0;
        phase(e) = leaving;
      }
      break;
    default:  // leaving
      if (e.speed < 30) ++e.speed;
      break;
  }
  fly(e, heading(e));
}

void fire_pair(GameObject& e, int32_t kind, int32_t base, int32_t spread) {
  const Point at = pivot(e);
  const int32_t t = turret(e);
  for (int32_t side : {-1, 1}) {
    const Point muzzle = turned(t, side * f::muzzle_across, f::muzzle_along, at.x, at.y);
    fire_bullet({.kind = kind, .angle = t + side * spread, .base = base, .x = muzzle.x, .y = muzzle.y, .safe = true});
  }
}

// The turret counts ticks and opens up from the sixth. On easy and normal
// each pair leaves a little slower than the last until the gun gives out;
// hard and insane fire faster, with a wide pair besides, and never tire.
void shell(GameObject& e) {
  const Point at = pivot(e);
  turret(e) = turn_toward(4, aim_at_player(at.x, at.y), turret(e));
  e.part_angle[f::turret_part] = turret(e);
  if (hard_plus()) {
    if (!on_period(e.counter, fire_interval_a(32))) return;
    if (++ticks(e) < first_firing_tick) return;
    fire_pair(e, 23, 2800, 0);
    fire_pair(e, 20, 2800, 96);
    return;
  }
  if (!on_period(e.counter, fire_interval_b(24))) return;
  if (++ticks(e) < first_firing_tick || pair_slowdown(e) > slowest_pair) return;
  fire_pair(e, 23, 3600 - pair_slowdown(e), 0);
  pair_slowdown(e) += 80;
}

void live(GameObject& e) {
  count_frame(e);
  if (!wrecked(e) && e.hp < e.work_d / 4) wreck(e);
  if (wrecked(e)) {
    fly(e, heading(e));
    if (stage_frame % 6 == 0) spawn_effect(0, effect_list, e.x, e.y, 0, 0, 4, 0);
  } else {
    move(e);
    shell(e);
  }
  e.frame = looped(e.counter, 4, wrecked(e) ? f::engines_wrecked : f::engines, f::frames);
}

void step(GameObject& e) {
  run_kind(e, start, live, [](GameObject& s) { heavy_blast(s, blast_points); });
  // While it is intact, nothing else may arrive in its band.
  if ((e.state == 1 || e.state == 2) && !wrecked(e)) band_gate(e) = 20;
}

}  // namespace big_ship

// ---------------------------------------------------------------- kind 24, the generator

namespace generator {

constexpr int32_t lifetime = 500;
constexpr int32_t streak_heading = 640;  // up and to the left

void pin(GameObject& e) { e.x = e.y = 0; }

void start(GameObject& e) {
  start_defaults(e, 60);
  e.scale = 98;  // far off: drawn, but out of reach
  e.angle = 512;
  pin(e);
  e.state = 2;
}

void live(GameObject& e) {
  pin(e);
  count_frame(e);
  if (e.counter > lifetime) {
    e.state = 0;
    return;
  }
  if (on_period(e.counter, fire_interval_a(20))) {
    // One streak rises from the bottom edge, one from beyond the right.
    const int32_t from_x_px = game_rand() % 640 - 320;
    release_enemy(frames::streak::kind, px(from_x_px), px(288), streak_heading);
    const int32_t from_y_px = game_rand() % 448 - 224;
    release_enemy(frames::streak::kind, px(384), px(from_y_px), streak_heading);
  }
  e.frame = looped(e.counter, 8, frames::generator::bay_lights, frames::generator::frames);
}

}  // namespace generator

// ---------------------------------------------------------------- kind 25, the streak

namespace streak {

void start(GameObject& e) {
  e.angle = wrap_angle(e.angle);
  start_defaults(e, 30);
  constexpr int32_t along_px[3] = {-34, -17, 0};
  for (int i = 0; i < 3; ++i) {
    e.hit_w[i] = e.hit_h[i] = 8;
    e.hit_along[i] = along_px[i];
  }
  e.speed = 80;
  e.state = 2;
}

void live(GameObject& e) {
  count_frame(e);
  fly(e, e.angle);
  e.frame = looped(e.counter, 2, frames::streak::flying, frames::streak::frames);
}

}  // namespace streak

// ---------------------------------------------------------------- kind 27, the shell casing

namespace shell_casing {

constexpr int32_t drift_right = px(4);
constexpr int32_t fall_gain = 160;
constexpr int32_t tumble = 40;  // turn per frame as it falls

void start(GameObject& e) {
  e.state = 3;
  e.state_timer = 0;
  e.scale = 98;
  e.vy = 0;
  e.frame = frames::shell_casing::tumbling;
}

void live(GameObject&) {}

// It falls until it drops below the playfield and is culled.
void fall(GameObject& e) {
  e.x += drift_right;
  e.vy += fall_gain;
  e.y += e.vy;
  e.angle = wrap_angle(e.angle + tumble);
}

}  // namespace shell_casing

// ---------------------------------------------------------------- kinds 21 and 26, the long body and its missile

namespace long_body {

void start(GameObject& e, const LongBodyFlight& flight) {
  const int32_t param = e.angle;
  start_defaults(e, 40);
  e.hit_w[0] = 103;
  e.hit_h[0] = 13;
  e.speed = param * 6 + 36;
  e.angle = flight.flies_right ? 0 : 512;
  e.state = 2;
}

void live(GameObject& e, const LongBodyFlight& flight) {
  count_frame(e);
  // Past 180 px beyond the middle (measured along its way) it opens up.
  const int32_t travelled_x = flight.flies_right ? e.x : -e.x;
  const bool opens_up = difficulty >= 1 || flight.speeds_up_on_easy;
  if (opens_up && travelled_x > px(-180) && e.counter % 3 == 0 && e.speed < 60) ++e.speed;
  fly(e, e.angle);
  e.frame = looped(e.counter, 2, frames::long_body::flying, frames::long_body::frames);
}

}  // namespace long_body

namespace missile {

namespace f = frames::missile;

int32_t& homing(GameObject& e) { return e.work_i[0]; }

constexpr int32_t body_offset_px = 11;  // the long body rides this far up and back
constexpr int32_t easy_sprint_top = 120;

void start(GameObject& e, const MissileFlight& flight) {
  const int32_t param = e.angle;
  start_defaults(e, 20);
  constexpr int32_t along_px[3] = {-21, -10, 0};
  for (int i = 0; i < 3; ++i) {
    e.hit_w[i] = e.hit_h[i] = 4;
    e.hit_along[i] = along_px[i];
  }
  e.speed = param * 6 + 36;
  e.angle = flight.flies_right ? 0 : 512;
  homing(e) = 0;
  const int32_t back = flight.flies_right ? -body_offset_px : body_offset_px;
  release_enemy(frames::long_body::kind, e.x - px(back), e.y - px(body_offset_px), param);
  e.state = 2;
}

void live(GameObject& e, const MissileFlight& flight) {
  count_frame(e);
  const int32_t travelled_x = flight.flies_right ? e.x : -e.x;
  if (travelled_x > px(-180)) homing(e) = 1;
  if (homing(e)) {
    if (difficulty == 0 && flight.sprints_on_easy) {
      speed_up_every_second_frame(e, easy_sprint_top);
    } else {
      const int32_t* turn = flight.turn_by_level;
      e.angle = turn_toward(by_level(turn[0], turn[1], turn[2], turn[3]), aim_at_player(e), e.angle);
    }
  }
  const bool late_speed_up = difficulty >= 1 || flight.late_speed_up_on_easy;
  if (late_speed_up && e.counter > 280 && e.counter % 4 == 0 && e.speed < 60) ++e.speed;
  fly(e, e.angle);
  if (homing(e)) {
    const Point behind = turned(e.angle, 0, f::puff_behind, e.x, e.y);
    release_enemy(6, behind.x, behind.y, 0);
  }
  e.frame = looped(e.counter, 2, homing(e) ? f::homing : f::riding, f::frames);
}

}  // namespace missile

// ---------------------------------------------------------------- kind 28, the homing mine

namespace homing_mine {

constexpr DartFlight flight{.heading = 768, .speed = 50, .slowest = 25, .homing_frames = 160};

void start(GameObject& e) {
  start_defaults(e, 10);
  e.hit_w[0] = e.hit_h[0] = 5;
  start_homing_dart(e, flight);
  e.state = 2;
}

void live(GameObject& e) {
  fly_homing_dart(e, flight);
  e.frame = looped(e.counter, 4, frames::homing_mine::blinking, frames::homing_mine::frames);
}

}  // namespace homing_mine

}  // namespace

// ---------------------------------------------------------------- the flights stage 2 borrows

void step_long_body_flight(GameObject& self, const LongBodyFlight& flight) {
  run_kind(
      self, [&](GameObject& e) { long_body::start(e, flight); }, [&](GameObject& e) { long_body::live(e, flight); },
      small_blast);
}

void step_missile_flight(GameObject& self, const MissileFlight& flight) {
  // The boss is coming: every missile still flying blows itself up.
  if (self.state == 2 && warning_shown) {
    self.state = 3;
    self.state_timer = 0;
    return;
  }
  run_kind(
      self, [&](GameObject& e) { missile::start(e, flight); }, [&](GameObject& e) { missile::live(e, flight); },
      small_blast);
}

void start_homing_dart(GameObject& self, const DartFlight& flight) {
  self.speed = flight.speed;
  self.angle = flight.heading;
}

void fly_homing_dart(GameObject& self, const DartFlight& flight) {
  count_frame(self);
  if (self.counter <= flight.homing_frames) {
    if (self.speed > flight.slowest) --self.speed;
    self.angle = turn_toward(by_level(4, 6, 8, 10), aim_at_player(self), self.angle);
  } else if (self.counter % 4 == 0 && self.speed < 60) {
    ++self.speed;
  }
  fly(self, self.angle);
}

// ---------------------------------------------------------------- the cast

void step_jet(GameObject& self) { run_kind(self, jet::start, jet::live, small_blast); }

void step_long_body(GameObject& self) { step_long_body_flight(self, {.flies_right = false, .speeds_up_on_easy = false}); }

void step_big_ship(GameObject& self) { big_ship::step(self); }

void step_generator(GameObject& self) { run_kind(self, generator::start, generator::live, small_blast); }

void step_streak(GameObject& self) { run_kind(self, streak::start, streak::live, small_blast); }

void step_missile(GameObject& self) {
  step_missile_flight(self, {.flies_right = false,
                      .turn_by_level = {0, 3, 4, 5},
                      .sprints_on_easy = true,
                      .late_speed_up_on_easy = false});
}

void step_shell_casing(GameObject& self) {
  run_kind(self, shell_casing::start, shell_casing::live, shell_casing::fall);
}

void step_homing_mine(GameObject& self) { run_kind(self, homing_mine::start, homing_mine::live, small_blast); }
