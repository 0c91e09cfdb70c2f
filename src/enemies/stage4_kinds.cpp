// Stage 4, the volcano: the enemies the set pieces release.
//   kinds 20 and 22, rockets: they leave the batteries straight up, bend
//     toward the craft for 200 frames and trail smoke; kind 22 is the big one.
//   kinds 21 and 23, missiles: launched fast up and to the left, they brake
//     while they home for 160 frames, then speed straight on; kind 23 brakes
//     further.
//   kind 24, ground smoke: the dust the walking boss's feet kick up, carried
//     back with the ground.
#include "enemies/stage4_kinds.h"

#include "core/game_state.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/objects.h"
#include "play/scroll.h"

namespace {

// Two circles: one at the centre and one `lead_along` px ahead of it.
void two_circles(GameObject& e, int32_t radius, int32_t lead_along) {
  for (int i = 0; i < 2; ++i) e.hit_w[i] = e.hit_h[i] = radius;
  e.hit_along[0] = lead_along;
  e.hit_along[1] = 0;
}

// ---------------------------------------------------------------- kinds 20 and 22, rockets

namespace rocket_frames = stage4_frames::rocket;

struct RocketModel {
  int32_t radius, lead_along;
};
constexpr RocketModel rocket{rocket_frames::radius, rocket_frames::tail_along};
constexpr RocketModel big_rocket{rocket_frames::big_radius, rocket_frames::big_tail_along};

void start_rocket(GameObject& e, const RocketModel& m) {
  start_defaults(e, 15);
  e.score = 0;
  two_circles(e, m.radius, m.lead_along);
  e.angle = 768;  // straight up
  e.speed = 8;
  e.state = 2;
}

void fly_rocket(GameObject& e) {
  count_frame(e);
  if (e.speed < 60) ++e.speed;
  if (e.counter <= 200) e.angle = turn_toward(hard_plus() ? 2 : 1, aim_at_player(e), e.angle);
  fly(e, e.angle);
  const Point tail = turned(e.angle, 0, rocket_frames::puff_behind, e.x, e.y);
  release_enemy(6, tail.x, tail.y, 0);
  e.frame = rocket_frames::flying + e.counter % 2;
}

// ---------------------------------------------------------------- kinds 21 and 23, missiles

namespace missile_frames = stage4_frames::missile;

// The speed a missile brakes to while it homes.
int32_t& slowest(GameObject& e) { return e.work_i[0]; }

void start_missile(GameObject& e, int32_t braked_speed) {
  start_defaults(e, 15);
  e.score = 0;
  two_circles(e, missile_frames::radius, missile_frames::nose_along);
  e.angle = 544;
  e.speed = 40;
  slowest(e) = braked_speed;
  e.state = 2;
}

void fly_missile(GameObject& e) {
  count_frame(e);
  if (e.counter <= 160) {
    if (e.speed > slowest(e)) --e.speed;
    e.angle = turn_toward(by_level(3, 4, 5, 6), aim_at_player(e), e.angle);
  } else if (e.counter % 4 == 0 && e.speed < 60) {
    ++e.speed;
  }
  fly(e, e.angle);
  e.frame = missile_frames::flying + (e.counter / 2) % 2;
}

// ---------------------------------------------------------------- kind 24, ground smoke

namespace smoke_frames = stage4_frames::ground_smoke;

int32_t& darker(GameObject& e) { return e.work_i[0]; }
int32_t& step(GameObject& e) { return e.work_i[1]; }

void start_smoke(GameObject& e) {
  darker(e) = e.angle != 0 ? 1 : 0;  // the boss's feet pass 1
  step(e) = 0;
  start_decoration(e, true);
}

void drift_smoke(GameObject& e) {
  e.x -= scroll_speed;
  e.frame = e.counter % 2 == 0 ? step(e) + (darker(e) ? smoke_frames::dark_first : 0) : smoke_frames::thin;
  count_frame(e);
  play_steps(e, step(e), smoke_frames::steps, smoke_frames::step_frames);
}

void no_live_step(GameObject&) {}

}  // namespace

void step_climbing_rocket(GameObject& self) {
  run_kind(self, [](GameObject& e) { start_rocket(e, rocket); }, fly_rocket, small_blast);
}

void step_big_rocket(GameObject& self) {
  run_kind(self, [](GameObject& e) { start_rocket(e, big_rocket); }, fly_rocket, small_blast);
}

void step_volcano_missile(GameObject& self) {
  run_kind(self, [](GameObject& e) { start_missile(e, 24); }, fly_missile, small_blast);
}

void step_slow_missile(GameObject& self) {
  run_kind(self, [](GameObject& e) { start_missile(e, 20); }, fly_missile, small_blast);
}

void step_ground_smoke(GameObject& self) { run_kind(self, start_smoke, no_live_step, drift_smoke); }
