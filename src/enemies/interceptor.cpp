// Kind 13, the interceptor: a fast needle worth 100. It homes on the craft,
// firing fans, until it comes within 120 px or its counter passes 130; then
// it holds its heading and speeds past. Hard and insane widen the fan and
// add two slower bullets inside it.
#include "core/game_state.h"
#include "enemies/bullets.h"
#include "enemies/common_frames.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/player.h"

namespace {

namespace frames = common_frames::interceptor;

int32_t& homing(GameObject& e) { return e.work_i[0]; }

void start(GameObject& e) {
  e.angle = wrap_angle(e.angle);  // the map's heading; `angle` is its heading throughout
  e.speed = 16;
  start_defaults(e, 100);
  e.hit_w[0] = e.hit_h[0] = 16;
  homing(e) = 1;
  e.state = 2;
}

void fire_fan(GameObject& e) {
  const Point muzzle = ahead(e.angle, frames::muzzle_ahead, e.x, e.y);
  const int32_t aim = aim_at_player(muzzle.x, muzzle.y);
  const int32_t spread = hard_plus() ? 30 : 15;
  for (int32_t side : {-1, 0, 1})
    fire_bullet({.kind = 21, .angle = aim + side * spread, .base = 2100, .x = muzzle.x, .y = muzzle.y, .safe = true});
  if (hard_plus())
    for (int32_t side : {-1, 1})
      fire_bullet({.kind = 20, .angle = aim + side * 15, .base = 1800, .x = muzzle.x, .y = muzzle.y, .safe = true});
}

void live(GameObject& e) {
  count_frame(e);
  if (homing(e) && (distance_px(e.x, e.y, player.x, player.y) <= 120 || e.counter > 130)) homing(e) = 0;
  const int32_t top_speed = homing(e) ? 20 : 32;
  if (e.counter % 4 == 0 && e.speed < top_speed) ++e.speed;
  if (homing(e)) {
    e.angle = turn_toward(3, aim_at_player(e), e.angle);
    if (on_period(e.counter, fire_interval_d(52))) fire_fan(e);
  }
  fly(e, e.angle);
  e.frame = frames::flying + (e.counter / 2) % 2;
}

}  // namespace

void step_interceptor(GameObject& self) { run_kind(self, start, live, small_blast); }
