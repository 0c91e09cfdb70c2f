// Shared set-up for the unit tests: a headless platform rooted beside the
// test program (where the build puts data/), and the start-up tables.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

// Resets the play state the way a fresh stage 1 of a normal run has it.
void fresh_run(int stage = 1);

// A quiet stage for enemies placed by hand: the lists empty, the counts
// cleared, the boss not yet come, the map in its first half, no rank or
// respawn guard, and the craft parked at (craft_x_px, 0).
void quiet_enemy_stage(int stage, int level, int craft_x_px);

// A stage started the way StageSelect starts it, at full power, past its
// START screen, for the preview scenes that write screenshots.
void start_preview_stage(int stage, int level);

// The share of a picture's solid pixels whose relative luminance (as used
// for text contrast) is at or above `at_least`; 0 for an empty picture.
double bright_share(int picture, double at_least);

// A folder of its own for a test, removed at exit.
std::string scratch_folder(const std::string& name);

// Runs work on a thread of its own. Should it not return within the limit
// (a blocked open, a loop that never ends), the test program stops with a
// message naming it instead of hanging.
void must_return_within(std::chrono::seconds limit, const std::string& what, const std::function<void()>& work);
