// The scroll: a near layer of 160-px columns and a slower far layer move
// under scroll_speed; the far layer's pixels are the stage's progress, and
// every moving frame also ticks the stage map's clock.
#include "play/scroll.h"

#include "core/game_state.h"
#include "core/seams.h"
#include "core/stage_state.h"
#include "play/backgrounds.h"
#include "play/player.h"

// In 1/1024 px per frame: 512 moves half a pixel each frame, and a negative value scrolls
// backward. At 0 neither layer moves and the map clock stops.
int32_t scroll_speed = 512;
// The sub-pixel remainder carried between frames.
int32_t scroll_fraction = 0;
int32_t scroll_pixels = 0;
int32_t near_scroll = 0;
int32_t far_scroll = 0;
// Near pixels per far pixel. At 0 the far layer never moves.
int32_t far_divisor = 0;
// Net far pixels moved, so it falls when scrolling backward. scroll_steps counts far steps in
// either direction.
int32_t scroll_progress = 0;
int32_t scroll_steps = 0;
int32_t scroll_speed_y = 0;
int32_t far_row_y = 0;
int32_t near_row_y = 0;
int32_t far_y_fraction = 0;
int32_t near_y_fraction = 0;
int32_t near_speed_y = 0;

namespace {

// Per stage 1..7 (index 0 unused): how the far layer is geared to the near
// one and where the layers' rows stand. Lengths and wraps of the layers are
// the background maps' (backgrounds.h).
struct LayerTable {
  // far_tile_height is read only through far_tile_height(). The row values place the two layers
  // vertically.
  int32_t far_divisor, far_tile_height, far_row_y, near_row_y;
};
constexpr LayerTable layer_table[8] = {
    {2, 320, 0, 0},     // (no stage)
    {2, 320, 0, 0},     // 1: rows move, see background_step
    {2, 320, 0, 0},     // 2
    {4, 200, 73, 305},  // 3
    {2, 160, 95, 387},  // 4
    {8, 160, 96, 16},   // 5
    {2, 160, 96, 16},   // 6
    {2, 160, 96, 16},   // 7
};

// A stage outside 1..7 reads the unused row 0.
const LayerTable& stage_layers() { return layer_table[current_stage >= 1 && current_stage <= 7 ? current_stage : 0]; }

// Score added each frame by difficulty. A difficulty outside 0..3 uses 60.
constexpr int32_t full_shield_trickle[4] = {60, 80, 100, 120};

}  // namespace

void reset_scroll() {
  scroll_speed = 512;
  scroll_fraction = scroll_pixels = 0;
  near_scroll = far_scroll = 0;
  far_divisor = 0;
  scroll_progress = scroll_steps = 0;
  scroll_speed_y = 0;
  far_row_y = near_row_y = 0;
  far_y_fraction = near_y_fraction = 0;
  near_speed_y = 0;
}

int32_t far_tile_height() { return stage_layers().far_tile_height; }

// Stage 1 keeps its row positions, because background_step moves them.
void set_background_parameters() {
  const LayerTable& t = stage_layers();
  far_divisor = t.far_divisor;
  if (current_stage != 1) {
    far_row_y = t.far_row_y;
    near_row_y = t.near_row_y;
  }
}

void scroll_step() {
  // The score trickle runs even while the scroll is stopped.
  if (boss_phase >= 10 && midboss_timer == 0 && shield_level == 3)
    add_score(full_shield_trickle[difficulty >= 0 && difficulty < 4 ? difficulty : 1], player_list);
  if (scroll_speed == 0) return;
  const BackgroundLayout& t = background_layout(current_stage);
  // On stage 6 the far layer's columns are 640 px wide; the near layer's are always 160.
  const int32_t w = current_stage == 6 ? 640 : 160;
  if (scroll_speed > 0) {
    scroll_fraction += scroll_speed;
    // At a speed of 512 the fraction goes 512 then 1024, giving one near pixel every two frames.
    // With far_divisor 2, the far layer moves one pixel every four frames.
    if (scroll_fraction >= 1024) {
      int32_t n = scroll_fraction / 1024;
      scroll_fraction -= n * 1024;
      scroll_pixels += n;
      for (int32_t i = 0; i < n; ++i) {
        ++near_scroll;
        if (far_divisor > 0 && near_scroll % far_divisor == 0) {
          ++far_scroll;
          ++scroll_progress;
          ++scroll_steps;
        }
      }
    }
    // Past its length, a layer jumps back by far_wrap or near_wrap columns, so its last columns
    // loop.
    if (far_scroll >= w * t.far_length) far_scroll -= w * t.far_wrap;
    if (near_scroll >= 160 * t.near_length) near_scroll -= 160 * t.near_wrap;
  } else {
    scroll_fraction += scroll_speed;
    if (scroll_fraction <= -1024) {
      // Counts whole pixels. A fraction of -1500 gives n = 1 and leaves -476. A fraction of -2048
      // gives n = 2 and leaves 0.
      int32_t n = ((-1024 - scroll_fraction) >> 10) + 1;
      scroll_fraction += n * 1024;
      scroll_pixels -= n;
      for (int32_t i = 0; i < n; ++i) {
        --near_scroll;
        // The absolute value keeps the far layer stepping every far_divisor pixels once
        // near_scroll is negative. scroll_steps rises here too.
        if (far_divisor > 0 && (near_scroll < 0 ? -near_scroll : near_scroll) % far_divisor == 0) {
          --far_scroll;
          --scroll_progress;
          ++scroll_steps;
        }
      }
    }
    if (far_scroll <= w * (t.far_length - t.far_wrap)) far_scroll += w * t.far_wrap;
    if (near_scroll <= 160 * (t.near_length - t.near_wrap)) near_scroll += 160 * t.near_wrap;
  }
  // The clock and the stage map run on every frame the speed is nonzero, even when no whole pixel
  // moved.
  spawn_clock_step();
  seams.run_stage_map();
}

// Stage 1 only. Frame 1 puts the far rows at -220 and the near rows at 480.
void background_step() {
  if (current_stage != 1) return;
  const int32_t f = stage_frame;
  if (f == 1) {
    far_row_y = -220;
    near_row_y = 480;
    near_speed_y = 0;
  } else {
    // The vertical speed is 0 before frame 800, then grows by 8 each frame up to 512.
    if (f < 800) {
      scroll_speed_y = 0;
    } else {
      scroll_speed_y += 8;
      if (scroll_speed_y > 512) scroll_speed_y = 512;
    }
    if (f < 3300) {
      near_row_y = 480;
      near_speed_y = 0;
    } else {
      // After frame 3300 the near rows move at twice the vertical speed. The vertical speed brakes
      // by 16 each frame once the near row is above 20.
      if (scroll_speed_y > 0 && near_row_y < 20) {
        scroll_speed_y -= 16;
        if (scroll_speed_y < 0) scroll_speed_y = 0;
      }
      near_speed_y = 2 * scroll_speed_y;
    }
  }
  if (f >= 3801) {
    // From frame 3801 the horizontal scroll slows by 8 each frame and reverses, reaching -512
    // after 128 frames when it starts from 512.
    scroll_speed -= 8;
    if (scroll_speed < -512) scroll_speed = -512;
  }
  far_y_fraction += scroll_speed_y;
  // Rows rise one pixel for every 1024 of accumulated speed, and the remainder is kept.
  if (far_y_fraction > 1023) {
    far_row_y -= far_y_fraction >> 10;
    far_y_fraction &= 1023;
  }
  near_y_fraction += near_speed_y;
  if (near_y_fraction > 1023) {
    near_row_y -= near_y_fraction >> 10;
    near_y_fraction &= 1023;
  }
}
