// Kind 5, the swooper: a small fighter worth 30 that swoops. It comes in
// along the map's heading, loses speed while it curls up or down toward the
// craft's side, then picks up speed again and lunges at the craft, holding
// the last aim once it is fast. No guns.
#include "enemies/common_frames.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/player.h"

namespace {

namespace frames = common_frames::swooper;

enum Phase : int32_t { curling = 0, gathering = 1, lunging = 2 };

int32_t& phase(GameObject& e) { return e.work_i[0]; }
int32_t& heading(GameObject& e) { return e.work_i[1]; }
int32_t& target_heading(GameObject& e) { return e.work_i[2]; }

void start(GameObject& e) {
  heading(e) = wrap_angle(e.angle);
  target_heading(e) = heading(e);
  e.speed = 36;
  start_defaults(e, 30);
  e.hit_w[0] = e.hit_h[0] = 14;
  phase(e) = curling;
  e.angle = heading(e);
  e.state = 2;
}

void live(GameObject& e) {
  count_frame(e);
  // Up and to the left toward a craft above it, down and to the left otherwise.
  const int32_t curl = player.y < e.y ? 640 : 384;
  switch (phase(e)) {
    case curling:
      --e.speed;
      target_heading(e) = curl;
      if (e.speed < 12) phase(e) = gathering;
      break;
    case gathering:
      ++e.speed;
      target_heading(e) = e.speed >= 23 ? aim_at_player(e) : curl;
      if (e.speed >= 30) phase(e) = lunging;
      break;
    default:  // lunging
      e.speed = std::min(40, e.speed + 2);
      if (e.speed < 35) target_heading(e) = aim_at_player(e);
      break;
  }
  heading(e) = turn_toward(8, target_heading(e), heading(e));
  fly(e, heading(e));
  e.angle = heading(e);
  e.frame = frames::flying + (e.counter / 3) % 2;
}

}  // namespace

void step_swooper(GameObject& self) { run_kind(self, start, live, small_blast); }
