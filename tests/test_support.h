// Shared set-up for the unit tests: a headless platform rooted beside the
// test program (where the build puts data/), and the start-up tables.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

// Resets the play state the way a fresh stage 1 of a normal run has it.
void fresh_run(int stage = 1);

// A fresh stage for the enemy kinds alone, at a difficulty: the lists
// empty, the boss still to come, the map in its first half, no rank, and
// the craft parked far to the left, where no enemy reaches it and safe
// bullets are never refused for being too close.
void quiet_enemy_stage(int stage, int level);

// A folder of its own for a test, removed at exit.
std::string scratch_folder(const std::string& name);

// Runs work on a thread of its own. Should it not return within the limit
// (a blocked open, a loop that never ends), the test program stops with a
// message naming it instead of hanging.
void must_return_within(std::chrono::seconds limit, const std::string& what, const std::function<void()>& work);
