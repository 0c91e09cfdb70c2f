// Kind 4, the orbiter: a drone worth 48 that circles a moving centre on a
// widening orbit. The centre darts out from where it was placed, stalls,
// then homes on the craft and flies on; low on the screen it climbs away
// up and to the left instead. It carries no guns, but it bursts into a ring
// of six bullets when destroyed.
#include "core/game_state.h"
#include "enemies/bullets.h"
#include "enemies/common_frames.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/player.h"

namespace {

namespace frames = common_frames::orbiter;

enum CentrePhase : int32_t { darting = 0, homing = 1, cruising = 2, braking = 3, climbing = 4 };

// The centre's position, heading and phase; `speed` is the centre's speed.
int32_t& centre_x(GameObject& e) { return e.work_a; }
int32_t& centre_y(GameObject& e) { return e.work_b; }
int32_t& radius_px(GameObject& e) { return e.work_i[0]; }
int32_t& orbit(GameObject& e) { return e.work_i[1]; }
int32_t& spin(GameObject& e) { return e.work_i[2]; }
int32_t& centre_phase(GameObject& e) { return e.work_i[3]; }
int32_t& centre_heading(GameObject& e) { return e.work_i[4]; }

constexpr int32_t up_left = 640;

void place_on_orbit(GameObject& e) {
  e.x = offset_x(orbit(e), 0, radius_px(e), centre_x(e));
  e.y = offset_y(orbit(e), 0, radius_px(e), centre_y(e));
}

void start(GameObject& e) {
  start_defaults(e, 48);
  e.hit_w[0] = e.hit_h[0] = 14;
  centre_x(e) = e.x;
  centre_y(e) = e.y;
  e.speed = 24;
  centre_heading(e) = aim_angle(player.x, player.y, 0, 0);  // from the middle of the playfield
  centre_phase(e) = darting;
  radius_px(e) = 36;
  orbit(e) = 512;
  spin(e) = 0;
  e.angle = 512;
  place_on_orbit(e);
  e.state = 2;
}

void move_centre(GameObject& e) {
  const bool low = centre_y(e) >= px(80);  // 80 px or more below the middle
  int32_t& heading = centre_heading(e);
  switch (centre_phase(e)) {
    case darting:
      if (--e.speed < 4) centre_phase(e) = homing;
      break;
    case homing:
      if (e.counter % 8 == 0) ++e.speed;
      heading = turn_toward(4, low ? up_left : aim_angle(player.x, player.y, centre_x(e), centre_y(e)), heading);
      if (e.speed > 20) {
        e.speed = 20;
        centre_phase(e) = cruising;
      }
      break;
    case cruising:
      if (low) centre_phase(e) = braking;
      break;
    case braking:
      if (e.counter % 2 == 0) --e.speed;
      heading = turn_toward(4, up_left, heading);
      if (e.speed <= 0) {
        e.speed = 0;
        heading = up_left;
        centre_phase(e) = climbing;
      }
      break;
    default:  // climbing
      if (e.counter % 4 == 0 && e.speed < 20) ++e.speed;
      break;
  }
  e.vx = e.speed * table_cos(heading);
  e.vy = e.speed * table_sin(heading);
  centre_x(e) += e.vx;
  centre_y(e) += e.vy;
}

void live(GameObject& e) {
  count_frame(e);
  if (e.counter % 2 == 0) {
    if (radius_px(e) < 60) ++radius_px(e);
    ease_toward(spin(e), centre_heading(e) < 512 ? -4 : 4);
  }
  orbit(e) = wrap_angle(orbit(e) + spin(e));
  move_centre(e);
  place_on_orbit(e);
  e.frame = frames::spinning + (e.counter / 4) % frames::frames;
}

// The small blast, with a ring of six bullets on its second frame.
void burst(GameObject& e) {
  small_blast(e);
  if (e.state != 0) return;
  const int32_t base = hard_plus() ? 2000 : 1200;
  const int32_t y = e.y - px(frames::ring_drop_px);
  for (int32_t a : {85, 256, 427, 597, 768, 939})
    fire_bullet({.kind = 0, .angle = a, .base = base, .x = e.x, .y = y, .safe = false});
}

}  // namespace

void step_orbiter(GameObject& self) { run_kind(self, start, live, burst); }
