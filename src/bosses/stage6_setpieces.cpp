// Stage 6's set pieces before its boss: the twin mid-bosses, two long gun
// ships that come in together along the top and the bottom of the tunnel and
// hold the edges, each with a swinging gun that throws fans of giant orbs
// and a hatch that sweeps rows of bullets across the craft; and their call
// for reinforcements, which sends bars down the tunnel at the craft's height
// (kept out of the twins' edges while they hold them) until both twins are
// gone. The boss section of the map opens once neither twin is left; the
// set-piece updater makes that jump.
#include <algorithm>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/stage6_boss.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/game_math.h"
#include "play/player.h"

namespace {

namespace frames = stage6_setpiece_frames;

// ---------------------------------------------------------------- the twins (15, 16)

// What tells the twins apart. The upper one's guns and hatch face down into
// the tunnel, the lower one's up: `mirror` is +1 for the upper twin and -1
// for the lower, and flips every vertical offset.
struct Twin {
  int32_t mirror;
  int32_t gate;                // the edge band it holds
  int32_t lead_px;             // how far ahead of the craft it keeps
  int32_t fan_period;          // frames between the starts of its fans
  int32_t gun_low, gun_high;   // the gun's reach
  int32_t row_sweep;           // the hatch's rows sweep this way (+4 or -4 a frame)
};
constexpr Twin upper_twin{+1, 1, 380, 240, 384, 512, 4};
constexpr Twin lower_twin{-1, 5, 400, 200, 512, 640, -4};

enum TwinPhase : int32_t { entering = 0, braking = 1, chasing = 2, leaving = 3 };
enum HatchPhase : int32_t { hatch_idle = 0, hatch_opening = 1, hatch_firing = 2, hatch_closing = 3 };

int32_t& twin_phase(GameObject& e) { return e.work_i[0]; }
int32_t& fan_left(GameObject& e) { return e.work_i[1]; }  // frames of the upper twin's fan; the lower twin's spread
int32_t& volleys(GameObject& e) { return e.work_i[2]; }
int32_t& hatch_phase(GameObject& e) { return e.work_i[3]; }
int32_t& row_aim(GameObject& e) { return e.work_i[4]; }
int32_t& row_offset(GameObject& e) { return e.work_i[5]; }
int32_t& turned_away(GameObject& e) { return e.work_i[6]; }  // leaving: braked and turned left
int32_t& gun_angle(GameObject& e) { return e.part_angle[0]; }
int32_t& hatch_frame(GameObject& e) { return e.part_frame[2]; }

constexpr int32_t upper_fan_frames = 160;
constexpr int32_t lower_fan_spread = 160;
constexpr int32_t row_period = 160;
constexpr int32_t row_reach = 128;
constexpr int32_t chase_frames = 2400;

Point gun_pivot(const GameObject& e, const Twin& t) {
  return {e.x + px(frames::twin_gun_dx), e.y + px(t.mirror * frames::twin_gun_dy)};
}
Point hatch_point(const GameObject& e, const Twin& t) {
  return {e.x + px(frames::twin_hatch_dx), e.y + px(t.mirror * frames::twin_hatch_dy)};
}

void start_twin(GameObject& e, const Twin& t) {
  setpiece_defaults(e, 10000);
  e.multiplier = 8;
  e.speed = 30;
  e.angle = e.work_e = 512;
  std::fill(std::begin(e.work_i), std::end(e.work_i), 0);
  // The round hull, the spine along the tunnel's edge and the deck between.
  constexpr struct {
    int16_t w, h, along, across;
  } shapes[3] = {{75, 75, 68, -5}, {185, 17, 12, -63}, {120, 15, 81, -35}};
  for (int i = 0; i < 3; ++i) {
    e.hit_w[i] = shapes[i].w;
    e.hit_h[i] = shapes[i].h;
    e.hit_along[i] = shapes[i].along;
    e.hit_across[i] = static_cast<int16_t>(t.mirror * shapes[i].across);
  }
  set_part(e, 0, frames::twin_gun, 512, {px(frames::twin_gun_dx), px(t.mirror * frames::twin_gun_dy)});
  set_part(e, 1, frames::twin_hull, 512, {0, 0});
  set_part(e, 2, frames::twin_hatch_shut, 512,
           {px(frames::twin_hatch_dx), px(t.mirror * frames::twin_hatch_dy)});
  e.state = 2;
}

void move_twin(GameObject& e, const Twin& t) {
  switch (twin_phase(e)) {
    case entering:
      if (e.x < px(190)) twin_phase(e) = braking;
      break;
    case braking:
      if (brake_then_turn(e, 3, 0)) twin_phase(e) = chasing;
      break;
    case chasing: {
      // Along the tunnel only: it keeps to its edge.
      const int32_t tx = ahead_of_player_x(t.lead_px, -220, 190);
      if (e.counter % 3 == 0) ease_toward(e.speed, distance_px(e.x, e.y, tx, e.y) / 20 + 5);
      e.work_e = turn_toward(8, aim_angle(tx, e.y, e.x, e.y), e.work_e);
      if (e.counter > chase_frames) twin_phase(e) = leaving;
      break;
    }
    default:
      brake_turn_and_leave(e, turned_away(e), 512, 40);
      break;
  }
  e.vx = e.speed * table_cos(e.work_e);
  e.vy = 0;
  e.x += e.vx;
}

// The upper twin's fan: giant orbs, a broad spread of nine every third
// volley on the easy levels, three and four in turn on every volley on the
// hard ones.
void upper_volley(GameObject& e, Point muzzle, int32_t w) {
  const int32_t n = volleys(e)++;
  auto orb = [&](int32_t turn, int32_t speed) {
    fire_bullet({.kind = 30, .angle = w + turn, .base = speed, .x = muzzle.x, .y = muzzle.y});
  };
  if (!hard_plus()) {
    if (n % 3 != 0) return;
    orb(-64, 2800);
    orb(64, 2800);
    orb(0, 3200);
    for (int32_t turn : {-160, -32, 32, 160}) orb(turn, 1600);
    for (int32_t turn : {-96, 96}) orb(turn, 2000);
    return;
  }
  if (n % 2 == 0) {
    for (int32_t turn : {-96, 0, 96}) orb(turn, 2000);
  } else {
    for (int32_t turn : {-144, -48, 48, 144}) orb(turn, 2000);
  }
}

// The lower twin's fan: three orbs that close on the gun's line as the
// spread shrinks.
void lower_volley(Point muzzle, int32_t w, int32_t d) {
  const int32_t side = hard_plus() ? d : 3 * d / 2;
  for (int32_t turn : {-side, 0, side})
    fire_bullet({.kind = 31, .angle = w + turn, .base = 2000, .x = muzzle.x, .y = muzzle.y});
}

bool fan_running(GameObject& e) { return fan_left(e) > 0; }

void twin_gun(GameObject& e, const Twin& t, bool chasing_now) {
  const Point pivot = gun_pivot(e, t);
  const bool upper = t.mirror > 0;
  if (upper || !fan_running(e)) {
    const int32_t wanted = std::clamp(aim_at_player(pivot.x, pivot.y), t.gun_low, t.gun_high);
    gun_angle(e) = turn_toward(1, wanted, gun_angle(e));
  }
  if (chasing_now && !fan_running(e) && on_period(e.counter, t.fan_period))
    fan_left(e) = upper ? upper_fan_frames : lower_fan_spread;
  if (!fan_running(e)) return;
  const int32_t w = gun_angle(e);
  const Point muzzle = ahead(w, frames::twin_gun_length, pivot.x, pivot.y);
  if (on_period(e.counter, fire_interval_d(24))) {
    if (upper)
      upper_volley(e, muzzle, w);
    else
      lower_volley(muzzle, w, fan_left(e));
  }
  fan_left(e) -= upper ? 1 : 2;
}

// The hatch: opened every few seconds, it sweeps a row of three bullets at
// a time across the craft and shuts again.
void twin_hatch(GameObject& e, const Twin& t, bool chasing_now) {
  const Point h = hatch_point(e, t);
  switch (hatch_phase(e)) {
    case hatch_idle:
      if (chasing_now && on_period(e.counter, row_period)) {
        row_aim(e) = aim_at_player(h.x, h.y);
        row_offset(e) = -row_reach * (t.row_sweep > 0 ? 1 : -1);
        hatch_phase(e) = hatch_opening;
      }
      break;
    case hatch_opening:
      if (e.counter % 2 == 0) ++hatch_frame(e);
      if (hatch_frame(e) >= frames::twin_hatch_open) {
        hatch_frame(e) = frames::twin_hatch_open;
        hatch_phase(e) = hatch_firing;
      }
      break;
    case hatch_firing:
      if (on_period(e.counter, fire_interval_b(14)))
        for (int32_t speed : {2000, 2100, 2200})
          fire_bullet({.kind = 13, .angle = row_aim(e) + row_offset(e), .base = speed, .x = h.x - px(13), .y = h.y});
      row_offset(e) += t.row_sweep;
      if (std::abs(row_offset(e)) > row_reach) hatch_phase(e) = hatch_closing;
      break;
    default:
      if (e.counter % 2 == 0) --hatch_frame(e);
      if (hatch_frame(e) <= frames::twin_hatch_shut) {
        hatch_frame(e) = frames::twin_hatch_shut;
        hatch_phase(e) = hatch_idle;
      }
      break;
  }
}

void twin_live(GameObject& e, const Twin& t) {
  move_twin(e, t);
  const bool chasing_now = twin_phase(e) == chasing;
  twin_gun(e, t, chasing_now);
  twin_hatch(e, t, chasing_now);
  count_live_frame(e);
}

// The upper twin burns rising, the lower sinking: each falls away to its
// own edge.
void twin_death(GameObject& e, const Twin& t) {
  const int32_t drift = -t.mirror * 512;
  if (e.state == 3) {
    e.y += drift;
    body_death_frame(e, midboss_death6, false);
  } else {
    e.y += drift;
    e.state = 0;
  }
}

void step_twin(GameObject& self, const Twin& t) {
  spawn_gate[t.gate - 1] = 8;
  run_setpiece(
      self, [&](GameObject& e) { start_twin(e, t); }, [&](GameObject& e) { twin_live(e, t); },
      [&](GameObject& e) { twin_death(e, t); });
}

// ---------------------------------------------------------------- the reinforcement call (17)

void start_call(GameObject& e) {
  setpiece_defaults(e, 600);
  e.score = 0;
  e.scale = 98;
  e.state = 2;
}

// A bar at the craft's height from beyond the right edge, twice as often
// once one twin has gone; the edges a twin still holds stay clear.
void call_live(GameObject& e) {
  const bool top_held = spawn_gate[0] != 0, bottom_held = spawn_gate[4] != 0;
  const int32_t period = fire_interval_c(!top_held || !bottom_held ? 80 : 160);
  if (on_period(e.counter, period)) {
    const int32_t y = std::clamp(player.y, px(top_held ? -60 : -224), px(bottom_held ? 60 : 224));
    release_enemy(28, px(380), y, 1);
  }
  count_live_frame(e);
}

}  // namespace

void step_upper_twin(PlayWorld&, GameObject& self) { step_twin(self, upper_twin); }
void step_lower_twin(PlayWorld&, GameObject& self) { step_twin(self, lower_twin); }

void step_reinforcement_call(PlayWorld&, GameObject& self) {
  // Once the twins are gone there is nobody left to send the bars.
  if (midboss_done == 1) {
    self.state = 0;
    return;
  }
  run_setpiece(self, start_call, call_live, [](GameObject& e) { e.state = 0; });
}
