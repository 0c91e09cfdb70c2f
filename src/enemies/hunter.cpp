// Kind 12, the hunter: a broad craft worth 240 with a gun at each wing tip.
// It bears down on the craft firing pairs, backs off when it comes close (or
// when its time, the map parameter, is up) with a last burst of up to three
// pairs, and turns about to fly away. Its counter runs at double speed: every
// time and period below is measured on it.
#include <cstdlib>

#include "core/game_state.h"
#include "enemies/bullets.h"
#include "enemies/common_frames.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/player.h"

namespace {

namespace frames = common_frames::hunter;

enum Phase : int32_t { approaching = 0, backing_off = 1, flying_away = 2 };

// `angle` is the facing, which the guns follow; the heading may lag it.
int32_t& phase(GameObject& e) { return e.work_i[0]; }
int32_t& heading(GameObject& e) { return e.work_i[1]; }
int32_t& backing_left(GameObject& e) { return e.work_i[2]; }
int32_t& backing_pairs(GameObject& e) { return e.work_i[3]; }
int32_t& away_heading(GameObject& e) { return e.work_i[4]; }
int32_t& time_limit(GameObject& e) { return e.work_e; }  // the map parameter

void start(GameObject& e) {
  time_limit(e) = e.angle;
  heading(e) = e.angle = aim_at_player(e);
  e.speed = 48;
  start_defaults(e, 240);
  e.hit_w[0] = e.hit_h[0] = 35;
  phase(e) = approaching;
  e.state = 2;
}

bool within(const GameObject& e, int32_t half_w_px, int32_t half_h_px) {
  return std::abs(e.x) <= px(half_w_px) && std::abs(e.y) <= px(half_h_px);
}

void fire_pair(GameObject& e) {
  const int32_t base = hard_plus() ? 2800 : 2400;
  for (int32_t across : {-frames::gun_across, frames::gun_across}) {
    const Point gun = turned(e.angle, across, frames::gun_along, e.x, e.y);
    fire_bullet({.kind = 2, .angle = e.angle, .base = base, .x = gun.x, .y = gun.y, .safe = true});
  }
}

void live(GameObject& e) {
  e.counter = (e.counter + 2) % 65535;
  const int32_t aim = aim_at_player(e);
  switch (phase(e)) {
    case approaching:
      e.speed = std::max(12, e.speed - 1);
      e.angle = turn_toward(4, aim, e.angle);
      heading(e) = turn_toward(2, aim, heading(e));
      if (within(e, 300, 204) && on_period(e.counter, fire_interval_a(24))) fire_pair(e);
      if (distance_px(e.x, e.y, player.x, player.y) <= 120 || e.counter >= time_limit(e)) {
        phase(e) = backing_off;
        backing_left(e) = 48;
        backing_pairs(e) = 0;
      }
      break;
    case backing_off:
      e.speed = std::max(-4, e.speed - 1);
      e.angle = turn_toward(4, aim, e.angle);
      heading(e) = turn_toward(4, aim, heading(e));
      if (backing_pairs(e) < 3 && within(e, 310, 214) && on_period(e.counter, fire_interval_a(9))) {
        fire_pair(e);
        ++backing_pairs(e);
      }
      if (--backing_left(e) <= 0) {
        phase(e) = flying_away;
        away_heading(e) = wrap_angle(e.angle + 512);
      }
      break;
    default:  // flying away
      e.speed = std::min(40, e.speed + 1);
      e.angle = turn_toward(4, away_heading(e), e.angle);
      heading(e) = turn_toward(4, away_heading(e), heading(e));
      break;
  }
  fly(e, heading(e));
  e.frame = frames::flying + (e.counter / 6) % 2;
}

}  // namespace

void step_hunter(GameObject& self) { run_kind(self, start, live, small_blast); }
