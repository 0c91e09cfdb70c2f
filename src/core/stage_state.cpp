/*
 * Defines the stage's shared globals with their start values, the two resets that return them to
 * those values, and the fixed-point map clock that advances spawn_scroll.
 */
#include "core/stage_state.h"

#include <cstring>

int32_t boss_phase = 10;
int32_t boss_gauge = 0;
int32_t bullet_cancel_timer = 0;
int32_t midboss_timer = 0;
int16_t midboss_seen = 0;
int16_t midboss_count = 0;
uint8_t midboss_done = 0;
uint8_t warning_shown = 0;

int32_t spawn_scroll = 0;
int32_t spawn_scroll_fraction = 0;
int32_t spawn_scroll_rate = 512;
int32_t spawn_gate[5];
int32_t stage_value = 0;
int32_t splash_limit = 0;
int32_t backdrop_red = 0, backdrop_green = 0, backdrop_blue = 0;
int32_t fade_level = 0;
int32_t glow_offset = 0;

// boss_phase is left as it is; only the gauge, the timers and the midboss counters and flags go
// back to zero.
void reset_boss_state() {
  boss_gauge = 0;
  bullet_cancel_timer = 0;
  midboss_timer = 0;
  midboss_seen = 0;
  midboss_count = 0;
  midboss_done = 0;
  warning_shown = 0;
}

void reset_stage_clock() {
  spawn_scroll = 0;
  spawn_scroll_fraction = 0;
  spawn_scroll_rate = 512;
  std::memset(spawn_gate, 0, sizeof spawn_gate);
  stage_value = 0;
  splash_limit = 0;
  backdrop_red = backdrop_green = backdrop_blue = 0;
  fade_level = 0;
  glow_offset = 0;
}

// The fraction counts in 1024ths: at rate 512, spawn_scroll gains 1 every second call, and at rate
// 1500 it goes 1500 to 476 to 952, gaining at most 1 per call.
void spawn_clock_step() {
  spawn_scroll_fraction += spawn_scroll_rate;
  if (spawn_scroll_fraction >= 1024) {
    spawn_scroll += 1;
    spawn_scroll_fraction &= 1023;
  }
}
