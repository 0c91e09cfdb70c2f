// Stage 5's bullets: bolts that seed needles to both sides, needles that
// brake and turn on the craft, the gunboat's laser (a harmless head, then
// the burning segments), whirling mines, missiles and tall bars.
#include <algorithm>

#include "enemies/bullet_kinds.h"
#include "play/game_math.h"

// Kind 30: a bolt that, on every fourth frame, five times, seeds two braking
// needles at right angles to its flight.
void step_seeding_bolt(GameObject& b) {
  if (launching(b, bullet_se::cannon)) set_circle(b, 5);
  if (b.state != 2) return;
  ++b.counter;
  fly_straight(b);
  if (b.counter % 4 == 0 && b.counter <= 20) {
    release(31, b.angle + 256, 3200, b.x, b.y);
    release(31, b.angle - 256, 3200, b.x, b.y);
  }
  animate(b, 3, 4, 1);
}

// Kind 31: brakes to a stop, turns on the craft and comes again as kind 32.
void step_braking_needle(GameObject& b) { brake_and_aim(b, 32); }

// Kind 32: speeds up from a standstill by 50 per frame to its speed.
void step_accelerating_needle(GameObject& b) {
  if (launching(b, bullet_se::shot)) {
    set_circle(b, 4);
    own_speed(b) = 0;
  }
  if (b.state != 2) return;
  own_speed(b) = std::min(own_speed(b) + 50, b.speed);
  fly_at(b, own_speed(b));
  animate(b, 4, 4, 1);
}

// Kinds 33 and 34: the gunboat's laser, from its emitter 163 px left of and
// 70 px below its centre: a harmless head shows where it will burn, then the
// segments (35 x 8 px each) that burn.
void step_stage5_laser_head(GameObject& b) {
  laser_link(b, -163, 70, false);
  if (b.state == 2) animate(b, 2, 2, 1);
}

void step_stage5_laser_segment(GameObject& b) {
  if (b.state == 1) set_bar(b, 35, 8);
  laser_link(b, -163, 70, true);
  if (b.state == 2) animate(b, 2, 2, 1);
}

// Kind 35: a mine timed like stage 4's, its volleys turning twice as far.
// Hard levels: four shots each volley, slower every volley. Otherwise every
// second volley: three shots 341 apart, each at two speeds.
void step_whirling_mine(GameObject& b) {
  rotating_burst(b, 160, 32, [](GameObject& m, int32_t w, int32_t volley) {
    if (hard_plus()) {
      for (int i = 0; i < 4; ++i) release(2, w + i * 256, 2800 - 300 * volley, m.x, m.y);
      return;
    }
    if (volley % 2 != 0) return;
    for (int32_t base : {2400, 1200})
      for (int32_t turn : {-341, 0, 341}) release(2, w + turn, base, m.x, m.y);
  });
}

// Kind 36: a missile, turning gently on the craft while below 6400.
void step_stage5_missile(GameObject& b) {
  home_on_craft(b, {.accel = 75, .turn = 2, .turn_below = 6400, .puff_kind = 37, .puff_every = 1});
}

// Kind 37: missile smoke.
void step_stage5_puff(GameObject& b) { puff_frames(b, 6, 1); }

// Kind 38: a bar across its flight growing to twice its size.
void step_tall_bar(GameObject& b) {
  grow_bar(b, {.half_w_px = 4, .length_px = 30, .step = 2, .max_percent = 200});
  if (b.state == 2) animate(b, 4, 2, 1);
}
