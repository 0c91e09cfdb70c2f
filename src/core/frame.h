// The end of every frame of every screen.
#pragma once

#include <cstdint>

// Ticks the effect cooldowns, handles window messages, flips the picture and
// paces the frame to at least 17 ms. Returns 0, or -1 once the window has
// been closed (the quit flags are then set).
int end_frame();
// end_frame for a screen between runs (game over, emblems): false when the
// screen must leave because the window has been closed, with the program
// then set to end (exit_requested, no stage).
bool end_frame_between_runs();

// Frames left before the program stops by itself (-1: no limit).
extern int64_t frames_left;
// Frames ended since the program started.
extern int64_t frames_ended;
