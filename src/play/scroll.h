// The stage's scroll: two background layers, the stage-1 vertical scroll,
// and the clock that the stage map runs on.
#pragma once

#include <cstdint>

extern int32_t scroll_speed;
extern int32_t scroll_fraction;
extern int32_t scroll_pixels;
extern int32_t near_scroll;
extern int32_t far_scroll;
extern int32_t far_divisor;
extern int32_t scroll_progress;
extern int32_t scroll_steps;
extern int32_t scroll_speed_y;
extern int32_t far_row_y;
extern int32_t near_row_y;
extern int32_t far_y_fraction;
extern int32_t near_y_fraction;
extern int32_t near_speed_y;

void reset_scroll();       // stage start
void scroll_step();        // first thing of every player update
void background_step();    // stage 1's vertical and backward scroll (renderer)
void set_background_parameters();  // per stage, by the renderer

// Far tile height of the current stage (renderer).
int32_t far_tile_height();
