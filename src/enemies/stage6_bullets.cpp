// Stage 6's bullets, in the tunnel: giant orbs, the sparks' pulsing orbs,
// charge balls that gather and then come for the craft, splitters that burst
// into fans, missiles and wide bars.
#include <algorithm>

#include "enemies/bullet_kinds.h"
#include "play/game_math.h"

// Kinds 30 and 31: giant orbs, as the common kind 6.
void step_giant_orb(GameObject& b) {
  if (launching(b, bullet_se::cannon)) set_circle(b, 10);
  if (b.state != 2) return;
  fly_straight(b);
  animate(b, 4, 2, 1);
}

// Kind 32: an orb that swells and pulses, gathering speed.
void step_pulsing_orb(GameObject& b) { pulse_orb(b, 0); }

// Kind 33: a charge ball. It flies out 60 px at 6400, swelling from 10 %
// once 30 px out and harmful only at full size; it waits the frames its
// mode gave, then aims at the craft and comes.
void step_charge_ball(GameObject& b) {
  int32_t& travelled = b.work_c;
  int32_t& phase = b.work_d;  // 0 flying out, 1 waiting, 2 coming
  int32_t& waited = b.work_j[0];
  if (launching(b, bullet_se::heavy)) {
    b.hp = 0;
    draw_size(b) = 10;
    second_speed(b) = 6400;
  }
  if (b.state != 2) return;
  if (travelled >= px(30) && draw_size(b) < 100) draw_size(b) = std::min(draw_size(b) + 5, 100);
  b.hp = draw_size(b) >= 100 ? 8 : 0;
  set_sized_circle(b, 12);
  animate(b, 2, 4, 1);
  if (phase == 0) {
    fly_at(b, second_speed(b));
    travelled += stride_of(second_speed(b));
    if (travelled >= px(60)) phase = 1;
  } else if (phase == 1) {
    if (++waited < mode_value(b)) return;
    b.angle = aim_at_craft(b);
    second_speed(b) = b.speed / (hard_plus() ? 125 : 150);
    phase = 2;
  } else {
    step_by_table(b, second_speed(b), b.angle);
  }
}

// Kind 34: flies 25 frames and splits into a fan of three (four on the hard
// levels), turned from its heading by its mode value less 256.
void step_fan_splitter(GameObject& b) {
  if (!flies_then_splits(b, 25)) return;
  const int32_t a = b.angle + mode_value(b) - 256;
  if (hard_plus()) {
    for (int32_t turn : {-120, -40, 40, 120}) release(2, a + turn, 1600, b.x, b.y);
  } else {
    for (int32_t turn : {-120, 0, 120}) release(2, a + turn, 1800, b.x, b.y);
  }
}

// Kind 35: flies 25 frames and splits into three, with two slower ones
// between them on the easy levels.
void step_cross_splitter(GameObject& b) {
  if (!flies_then_splits(b, 25)) return;
  for (int32_t turn : {-100, 0, 100}) release(22, b.angle + turn, 1600, b.x, b.y);
  if (!hard_plus())
    for (int32_t turn : {-50, 50}) release(20, b.angle + turn, 1200, b.x, b.y);
}

// Kind 36: a missile, turning on the craft while below 5600.
void step_stage6_missile(GameObject& b) {
  home_on_craft(b, {.accel = 100, .turn = 4, .turn_below = 5600, .puff_kind = 37, .puff_every = 1});
}

// Kind 37: missile smoke.
void step_stage6_puff(GameObject& b) { puff_frames(b, 6, 1); }

// Kind 38: a thick bar across its flight growing to twice its size.
void step_wide_bar(GameObject& b) {
  grow_bar(b, {.half_w_px = 8, .length_px = 28, .step = 2, .max_percent = 200});
  if (b.state == 2) animate(b, 4, 2, 1);
}
