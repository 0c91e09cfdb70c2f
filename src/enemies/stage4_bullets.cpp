// Stage 4's bullets: spinning mines that stop and throw rings of shots,
// homing missiles with their smoke, the boss's drifting rows that open like
// flowers, rising bars, and the launcher whose two wavy bullets weave round
// each other, dropping sparks.
#include <algorithm>

#include "enemies/bullet_kinds.h"
#include "play/game_math.h"

// Kind 30: a mine that flies out, stops, and throws seven volleys around a
// turning angle (four shots, or six in two speeds on the hard levels).
void step_spinning_mine(GameObject& b) {
  rotating_burst(b, 80, 16, [](GameObject& m, int32_t w, int32_t) {
    if (!hard_plus()) {
      for (int i = 0; i < 4; ++i) release(2, w + i * 256, 2000, m.x, m.y);
      return;
    }
    const int32_t c = 2 * w / 3;
    for (int32_t turn : {0, 341, 682}) release(2, c + turn, 2000, m.x, m.y);
    for (int32_t turn : {170, 511, 852}) release(2, c + turn, 1600, m.x, m.y);
  });
}

// Kind 31: a homing missile, faster every frame, turning on the craft while
// below 5200 (three times as sharply on the hard levels), smoking.
void step_homing_missile(GameObject& b) {
  home_on_craft(b, {.accel = 60, .turn = hard_plus() ? 12 : 4, .turn_below = 5200, .puff_kind = 32, .puff_every = 1});
}

// Kind 32: missile smoke.
void step_missile_puff(GameObject& b) { puff_frames(b, 6, 1); }

// Kind 33: a bullet of the boss's rows. Besides its flight it drifts, ever
// faster, along the direction its mode gave, so a row opens like a flower.
void step_drifting_bullet(GameObject& b) {
  int32_t& drift = b.work_c;
  if (launching(b, bullet_se::shot)) set_circle(b, 4);
  if (b.state != 2) return;
  fly_straight(b);
  if (b.part_dx[2] == 1) {
    drift += b.speed / 1800;
    b.x += drift * table_cos(mode_value(b)) / 100;
    b.y += drift * table_sin(mode_value(b)) / 100;
  }
  animate(b, 3, 4, 1);
}

// Kind 34: a bar across its flight, growing from 10 % to 150 %.
void step_rising_bar(GameObject& b) {
  grow_bar(b, {.half_w_px = 4, .length_px = 30, .step = 2, .max_percent = 150});
  if (b.state == 2) animate(b, 4, 2, 1);
}

// Kind 35: a launcher. As it leaves it fires a pair of wavy bullets from
// 40 px ahead at its own base speed, then flies on.
void step_launcher(GameObject& b) {
  if (launching(b, bullet_se::gun)) {
    set_circle(b, 20);
    if (b.state == 2) {
      const int32_t x = ahead_x(b.x, b.angle, 40), y = ahead_y(b.y, b.angle, 40);
      release(36, b.angle, base_speed(b), x, y);
      release(37, b.angle, base_speed(b), x, y);
    }
  }
  if (b.state != 2) return;
  fly_straight(b);
  animate(b, 3, 4, 1);
}

// Kinds 36 and 37: wavy bullets. Each swings across its flight with a
// sideways speed that runs between +21600 and -21600 by 3600 a frame; the
// two start on opposite sides, so a pair weaves round one line. Sparks fall
// from them every third frame.
void step_wavy_bullet(GameObject& b) {
  int32_t& sideways = b.work_c;
  int32_t& change = b.work_d;
  if (launching(b, bullet_se::shot)) {
    set_circle(b, 4);
    sideways = b.kind == 36 ? 21600 : -21600;
    change = b.kind == 36 ? -3600 : 3600;
  }
  if (b.state != 2) return;
  ++b.counter;
  fly_straight(b);
  b.x += sideways * table_cos(b.angle + 256) / 100;
  b.y += sideways * table_sin(b.angle + 256) / 100;
  sideways += change;
  if (sideways >= 21600 || sideways <= -21600) change = -change;
  leave_puff(b, 38, 3);
  animate(b, 3, 4, 1);
}

// Kind 38: the wavy bullets' sparks, two frames of two.
void step_wave_puff(GameObject& b) { puff_frames(b, 2, 2); }
