// Stage 2's own enemies, over the city at night: switches in the map that
// send a swooper on easy and normal but, on hard and insane, a missile with
// its long body in from the left edge, or an extra heavy walker; heavy
// cruisers that hold the middle band, shell the craft from the bow and
// spray bullets from a hatch on their back; the mid-boss's homing missiles;
// and the boss's raiders, which swing out, come back in to hover and fire
// six volleys, and leave.
#include "enemies/stage2_kinds.h"

#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "enemies/stage1_kinds.h"
#include "play/effects.h"
#include "play/player.h"

namespace {

namespace frames = stage2_frames;

int32_t looped(int32_t counter, int32_t period, int32_t first, int32_t count) {
  return first + (counter / period) % count;
}

// ---------------------------------------------------------------- kind 20, the homing missile

namespace homing_missile {

constexpr DartFlight flight{.heading = 0, .speed = 52, .slowest = 40, .homing_frames = 200};

void start(GameObject& e) {
  start_defaults(e, 15);
  e.score = 0;
  constexpr int32_t along_px[2] = {-10, 0};
  for (int i = 0; i < 2; ++i) {
    e.hit_w[i] = e.hit_h[i] = 5;
    e.hit_along[i] = along_px[i];
  }
  start_homing_dart(e, flight);
  e.state = 2;
}

void live(GameObject& e) {
  fly_homing_dart(e, flight);
  e.frame = looped(e.counter, 2, frames::homing_missile::flying, frames::homing_missile::frames);
}

}  // namespace homing_missile

// ---------------------------------------------------------------- kinds 23 and 29, the switches

namespace switches {

constexpr int32_t missile_from_x_px = -380;

// A kind-23 row: on easy and normal a swooper where the row stands, on hard
// and insane a missile from beyond the left edge at the row's height.
void swooper_or_missile(GameObject& e) {
  e.state = 0;
  const SwitchWord word = read_switch_word(e.angle);
  if (!word.valid) return;
  if (hard_plus()) {
    const int32_t y = e.y < 0 ? -px(word.height_px) : px(word.height_px);
    release_enemy(frames::missile::kind, px(missile_from_x_px), y, word.speed_step);
  } else {
    release_enemy(5, e.x, e.y, word.heading);
  }
}

// A kind-29 row: an extra heavy walker on hard and insane (it keeps to the
// heavies' cap by itself).
void hard_walker(GameObject& e) {
  e.state = 0;
  if (hard_plus()) release_enemy(1, e.x, e.y, e.angle);
}

}  // namespace switches

// ---------------------------------------------------------------- kind 24, the heavy cruiser

namespace cruiser {

namespace f = frames::cruiser;

enum Phase : int32_t { entering = 0, following = 1, stopping = 2, leaving = 3 };

int32_t& phase(GameObject& e) { return e.work_i[0]; }
int32_t& heading(GameObject& e) { return e.work_i[1]; }
int32_t& follow_left(GameObject& e) { return e.work_i[2]; }
int32_t& recoil(GameObject& e) { return e.work_i[3]; }
int32_t& hatch_left(GameObject& e) { return e.work_i[4]; }

constexpr int32_t cap = 2;
constexpr int32_t middle_band_gate = 3 - 1;
constexpr int32_t hatch_frames = 17;
constexpr int32_t hatch_spread[4] = {-120, -40, 40, 120};

void start(GameObject& e) {
  if (heavy_count >= cap) {
    e.state = 0;
    return;
  }
  start_defaults(e, 1200);
  e.work_d = 1200;
  e.multiplier = 8;
  // The hull as a box, the raised bridge and hatch deck as a circle.
  e.hit_w[0] = 48;
  e.hit_h[0] = 13;
  e.hit_along[0] = 13;
  e.hit_across[0] = -8;
  e.hit_w[1] = e.hit_h[1] = 25;
  e.hit_along[1] = 26;
  e.hit_across[1] = -8;
  e.speed = 32;
  e.angle = 512;
  heading(e) = 512;
  phase(e) = entering;
  recoil(e) = hatch_left(e) = 0;
  set_part(e, f::hatch_part, f::hatch_shut, 512, {px(f::hatch_dx), px(f::hatch_dy)});
  e.state = 2;
}

void follow(GameObject& e) {
  const Point target{ahead_of_player_x(160, -220, 240), player.y};
  heading(e) = turn_toward(8, aim_angle(target.x, target.y, e.x, e.y), heading(e));
  if (e.counter % 4 == 0) ease_toward(e.speed, distance_px(e.x, e.y, target.x, target.y) / 24 + 6);
  // The mid-boss rising cuts the chase short.
  if (--follow_left(e) <= 0 || midboss_timer > 0) phase(e) = stopping;
}

void move(GameObject& e) {
  const bool chasing = phase(e) == following;
  switch (phase(e)) {
    case entering:
      if (e.counter >= 16) --e.speed;
      if (e.speed < 24) {
        phase(e) = following;
        follow_left(e) = 360;
      }
      break;
    case following:
      follow(e);
      break;
    case stopping:
      if (e.counter % 2 == 0) --e.speed;
      if (e.speed <= 0) {
        e.speed = 0;
        heading(e) = 512;
        phase(e) = leaving;
      }
      break;
    default:  // leaving
      speed_up_every_second_frame(e, 40);
      break;
  }
  fly(e, heading(e));
  if (chasing) e.y += e.vy;  // it climbs and dives twice as fast as it flies
}

// The bow gun, and the hatch's fan of five volleys once it has opened.
void fire(GameObject& e) {
  if (phase(e) == following) {
    if (on_period(e.counter, fire_interval_c(64))) {
      fire_bullet({.kind = 40, .angle = e.angle, .base = 3600, .x = e.x + px(f::gun_dx), .y = e.y + px(f::gun_dy),
                   .safe = true});
      recoil(e) = f::recoil_frames;
    }
    if (hatch_left(e) == 0 && on_period(e.counter, fire_interval_b(110))) {
      hatch_left(e) = hatch_frames;
      return;
    }
  }
  if (hatch_left(e) <= 0) return;
  // Once open, the hatch fires out its fan even if the chase has ended.
  if (--hatch_left(e) % 4 != 0) return;
  for (int32_t spread : hatch_spread)
    fire_bullet({.kind = 4, .angle = e.angle + spread, .base = by_level(2000, 2000, 3200, 3200),
                 .x = e.x + px(f::hatch_dx), .y = e.y + px(f::hatch_dy), .safe = true});
}

int32_t hatch_picture(int32_t left) {
  if (left <= 0) return f::hatch_shut;
  return left == hatch_frames ? f::hatch_half : f::hatch_open;  // half open on the frame it opens
}

void live(GameObject& e) {
  count_frame(e);
  move(e);
  fire(e);
  if (recoil(e) > 0) --recoil(e);
  e.part_frame[f::hatch_part] = hatch_picture(hatch_left(e));
  e.frame = looped(e.counter, 3, recoil(e) > 0 ? f::recoiling : f::cruising, f::frames);
}

// Where the hull burns as it breaks up.
constexpr BlastPoint burning_spots[4] = {{-62, -16}, {-16, -39}, {-16, 7}, {32, -16}};
constexpr int32_t death_frames = 7;

// A random point 0..31 px right of and below a spot.
Point near(const GameObject& e, const BlastPoint& spot) {
  const int32_t dx = game_rand() & 31;
  const int32_t dy = game_rand() & 31;
  return {e.x + px(spot.dx_px + dx), e.y + px(spot.dy_px + dy)};
}

void die(GameObject& e) {
  spawn_effect(0, effect_list, e.x, e.y, 0, 0, 1, 0);
  if (++e.state_timer >= 2 && stage_frame % 2 == 0) {
    for (int i = 0; i < 4; ++i) {
      const Point a = near(e, burning_spots[i]);
      spawn_effect(0, effect_list, a.x, a.y, 0, 0, 1, 0);
      // Trails from two of the spots, sparks from the other two.
      const Point b = near(e, burning_spots[i]);
      if (i % 2 == 0)
        spawn_effect(0, effect_list, b.x, b.y, 16, 102, 2, 4);
      else
        spawn_effect(0, effect_list, b.x, b.y, 16, 3, 2, 8);
    }
  }
  if (e.state_timer >= death_frames) e.state = 0;
}

void step(GameObject& e) {
  run_kind(e, start, live, die);
  if (e.state != 0) spawn_gate[middle_band_gate] = 8;
}

}  // namespace cruiser

// ---------------------------------------------------------------- kind 28, the raider

namespace raider {

namespace f = frames::raider;

enum Phase : int32_t { swinging_out = 0, coming_back = 1, firing = 2, leaving = 3 };

int32_t& phase(GameObject& e) { return e.work_i[0]; }
int32_t& heading(GameObject& e) { return e.work_i[1]; }
int32_t& lane(GameObject& e) { return e.work_i[2]; }
int32_t& volley(GameObject& e) { return e.work_i[3]; }
int32_t& volley_wait(GameObject& e) { return e.work_i[4]; }

// The battery launches three at a time; each takes its own lane.
struct Lane {
  int32_t out_heading, back_y_px;
};
constexpr Lane lanes[3] = {{960, -180}, {0, 0}, {128, 180}};
constexpr int32_t swing_speed = 60;
constexpr int32_t back_x_px = 400;
constexpr int32_t volleys = 6;
constexpr int32_t volley_gap = 8;
constexpr int32_t gone_x_px = -400;

// Easy and normal: rising bullets fanned out by their climb.
struct RisingVolley {
  int count;
  int32_t bases[4];
};
constexpr RisingVolley rising[volleys] = {
    {1, {0}}, {2, {16, -16}}, {2, {32, -32}}, {3, {48, 0, -48}}, {4, {64, 24, -24, -64}}, {0, {}},
};

int32_t lane_of(int32_t param) {
  if (param == 894) return 0;
  if (param == 895) return 1;
  return 2;
}

void start(GameObject& e) {
  lane(e) = lane_of(e.angle);
  start_defaults(e, 160);
  e.hit_w[0] = e.hit_h[0] = 12;
  heading(e) = lanes[lane(e)].out_heading;
  e.speed = swing_speed;
  e.angle = heading(e);
  phase(e) = swinging_out;
  volley(e) = volley_wait(e) = 0;
  e.state = 2;
}

void fire_volley(GameObject& e) {
  const Point muzzle = ahead(e.angle, f::muzzle_ahead, e.x, e.y);
  const int v = volley(e);
  if (hard_plus()) {
    // Three wide fans of four, then three narrow fans of three.
    static constexpr int32_t wide[4] = {440, 488, 536, 584}, narrow[3] = {464, 512, 560};
    if (v < 3) {
      for (int32_t a : wide)
        fire_bullet({.kind = 11, .angle = a, .base = 2800, .x = muzzle.x, .y = muzzle.y, .safe = true});
    } else {
      for (int32_t a : narrow)
        fire_bullet({.kind = 11, .angle = a, .base = 2400, .x = muzzle.x, .y = muzzle.y, .safe = true});
    }
    return;
  }
  const RisingVolley& r = rising[v];
  for (int i = 0; i < r.count; ++i)
    fire_bullet({.kind = 39, .angle = 512, .base = r.bases[i], .x = muzzle.x, .y = muzzle.y, .safe = true});
}

void live(GameObject& e) {
  count_frame(e);
  if (phase(e) != leaving && e.counter > 160) phase(e) = leaving;
  switch (phase(e)) {
    case swinging_out:
      if (e.x >= px(back_x_px)) {
        // Back in from the right, at its lane's height give or take 20 px.
        e.x = px(back_x_px);
        e.y = px(lanes[lane(e)].back_y_px + game_rand() % 41 - 20);
        heading(e) = 512;
        e.speed = swing_speed;
        phase(e) = coming_back;
      }
      break;
    case coming_back:
      if (--e.speed <= 0) {
        e.speed = 0;
        phase(e) = firing;
      }
      break;
    case firing:
      if (volley_wait(e) == 0) {
        fire_volley(e);
        volley_wait(e) = volley_gap;
        if (++volley(e) == volleys) phase(e) = leaving;
      }
      --volley_wait(e);
      break;
    default:  // leaving
      heading(e) = 512;
      if (e.counter % 4 == 0 && e.speed < 60) ++e.speed;
      if (e.x < px(gone_x_px)) e.state = 0;
      break;
  }
  fly(e, heading(e));
  e.angle = heading(e);
  e.frame = looped(e.counter, 2, phase(e) == firing ? f::hovering : f::flying, f::frames);
}

}  // namespace raider

}  // namespace

SwitchWord read_switch_word(int32_t param) {
  SwitchWord w{};
  if (param < 0) return w;
  w.heading = param / 1000;
  w.height_px = param % 1000;
  w.speed_step = param % 10;
  // A swooper heading outside the turn, or a height off the playfield,
  // would be nothing the map means.
  w.valid = w.heading < 1024 && w.height_px <= play_half_h;
  return w;
}

void step_hatch_missile(GameObject& self) {
  run_kind(self, homing_missile::start, homing_missile::live, small_blast);
}

void step_long_body2(GameObject& self) { step_long_body_flight(self, {.flies_right = true, .speeds_up_on_easy = true}); }

void step_missile2(GameObject& self) {
  step_missile_flight(self, {.flies_right = true,
                      .turn_by_level = {2, 3, 4, 5},
                      .sprints_on_easy = false,
                      .late_speed_up_on_easy = true});
}

void step_switch_by_level(GameObject& self) {
  if (self.state == 1) switches::swooper_or_missile(self);
}

void step_heavy_cruiser(GameObject& self) { cruiser::step(self); }

void step_raider(GameObject& self) { run_kind(self, raider::start, raider::live, small_blast); }

void step_switch_hard_walker(GameObject& self) {
  if (self.state == 1) switches::hard_walker(self);
}
