// Shared set-up for the unit tests: a headless platform rooted beside the
// test program (where the build puts data/), and the start-up tables.
#pragma once

#include <gtest/gtest.h>

#include <string>

// Resets the play state the way a fresh stage 1 of a normal run has it.
void fresh_run(int stage = 1);

// A folder of its own for a test, removed at exit.
std::string scratch_folder(const std::string& name);
