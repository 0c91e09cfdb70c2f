// Stage 7's bullets, in the fortress: orbs that swell as they come, bolts
// that leave a trail of fading orbs, the fortress laser (head and burning
// segments), the sweepers' dying orbs and the great braking orbs that fade
// where they stop.
#include <algorithm>

#include "enemies/bullet_kinds.h"
#include "play/game_math.h"

// Kind 30: an orb that after 20 frames swells from half to full size.
void step_swelling_orb(GameObject& b) {
  if (launching(b, bullet_se::heavy)) draw_size(b) = 50;
  if (b.state != 2) return;
  ++b.counter;
  fly_straight(b);
  if (b.counter > 20) draw_size(b) = std::min(draw_size(b) + 2, 100);
  set_sized_circle(b, 36);
  animate(b, 3, 4, 1);
}

// Kind 31: a bolt at its own base speed that drops a fading orb every third
// frame.
void step_trail_bolt(GameObject& b) {
  if (launching(b, bullet_se::beam)) set_circle(b, 21);
  if (b.state != 2) return;
  ++b.counter;
  fly_at(b, base_speed(b));
  if (b.counter % 3 == 0) release(32, b.angle, 0, b.x, b.y);
  animate(b, 2, 4, 1);
}

// Kind 32: a fading orb of the trail, shrinking 1 % a frame and creeping on;
// silent, as a trail is.
void step_fading_orb(GameObject& b) {
  if (launching(b, bullet_se::none)) {
    draw_size(b) = 100;
    own_speed(b) = 0;
  }
  if (b.state != 2) return;
  own_speed(b) += 67;
  fly_at(b, own_speed(b));
  if (--draw_size(b) <= 5) {
    finish(b);
    return;
  }
  set_sized_circle(b, 21);
  animate(b, 4, 2, 1);
}

// Kinds 33 and 34: the fortress laser from its emitter 124 px left of and
// 7 px below the body: a harmless head, then the burning segments.
void step_stage7_laser_head(GameObject& b) {
  laser_link(b, -124, 7, false);
  if (b.state == 2) animate(b, 2, 2, 1);
}

void step_stage7_laser_segment(GameObject& b) {
  if (b.state == 1) set_bar(b, 35, 8);
  laser_link(b, -124, 7, true);
  if (b.state == 2) animate(b, 2, 2, 1);
}

// Kind 35: a sweeper's orb, pulsing for 20 frames before it shrinks away.
void step_dying_orb(GameObject& b) { pulse_orb(b, 20); }

// Kind 36: a great orb at its own base speed, swelling from half size. After
// 27 frames it brakes to a stop and fades out where it stopped (one fade
// frame every 3 frames, harmless from the fourth).
void step_braking_orb(GameObject& b) {
  int32_t& fade_frames = b.work_c;
  if (launching(b, bullet_se::fire)) {
    draw_size(b) = 50;
    own_speed(b) = base_speed(b);
  }
  if (b.state != 2) return;
  ++b.counter;
  draw_size(b) = std::min(draw_size(b) + 1, 100);
  set_sized_circle(b, 36);
  if (b.counter > 27) own_speed(b) = std::max(own_speed(b) - 200, 0);
  if (own_speed(b) > 0) {
    fly_at(b, own_speed(b));
    return;
  }
  if (++fade_frames % 3 != 0) return;
  if (b.frame >= 7) {
    finish(b);
    return;
  }
  ++b.frame;
  if (b.frame >= 4) b.hp = 0;
}
