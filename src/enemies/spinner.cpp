// Kind 14, the spinner: a hub between two pods worth 70, turning as it
// flies (the other way round for an odd map parameter). It drifts in from
// the right throwing bullets off both pods, stalls once it is past the
// middle, and then heads for the craft.
#include "enemies/bullets.h"
#include "enemies/common_frames.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"

namespace {

namespace frames = common_frames::spinner;

enum Phase : int32_t { flying_in = 0, turning_on_player = 1 };

// `angle` is the spinning facing; the pods and their guns turn with it.
int32_t& phase(GameObject& e) { return e.work_i[0]; }
int32_t& heading(GameObject& e) { return e.work_i[1]; }
int32_t& spin(GameObject& e) { return e.work_i[2]; }
int32_t& target_heading(GameObject& e) { return e.work_i[3]; }

void start(GameObject& e) {
  spin(e) = (e.angle & 1) ? -10 : 10;
  e.angle = 512;
  heading(e) = 512;
  e.speed = 16;
  start_defaults(e, 70);
  e.hit_w[0] = e.hit_h[0] = 15;
  for (int pod = 1; pod <= 2; ++pod) {
    e.hit_w[pod] = e.hit_h[pod] = 11;
    e.hit_along[pod] = 0;
    e.hit_across[pod] = pod == 1 ? frames::pod_across : -frames::pod_across;
  }
  phase(e) = flying_in;
  e.state = 2;
}

// Each pod throws a bullet straight out from its side.
void fire_pods(GameObject& e) {
  if (e.counter % std::max(fire_interval_c(8), 1) != 2) return;
  const Point upper = turned(e.angle, -frames::gun_across, 0, e.x, e.y);
  const Point lower = turned(e.angle, frames::gun_across, 0, e.x, e.y);
  fire_bullet({.kind = 12, .angle = e.angle + 256, .base = 2300, .x = upper.x, .y = upper.y, .safe = true});
  fire_bullet({.kind = 12, .angle = e.angle + 768, .base = 2300, .x = lower.x, .y = lower.y, .safe = true});
}

void live(GameObject& e) {
  count_frame(e);
  e.angle = wrap_angle(e.angle + spin(e));
  if (phase(e) == flying_in) {
    if (e.x <= px(80) && e.counter % 4 == 0) --e.speed;
    fire_pods(e);
    if (e.speed <= 0) {
      e.speed = 0;
      target_heading(e) = aim_at_player(e);
      phase(e) = turning_on_player;
    }
  } else {
    heading(e) = turn_toward(3, target_heading(e), heading(e));
    if (e.counter % 4 == 0 && e.speed < 16) ++e.speed;
  }
  fly(e, heading(e));
  e.frame = frames::flying + (e.counter / 4) % 2;
}

}  // namespace

void step_spinner(GameObject& self) { run_kind(self, start, live, small_blast); }
