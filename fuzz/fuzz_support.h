// What every fuzz target shares: a headless game whose files are a folder of
// the target's own, and a way to hand the fuzzer's bytes to a reader that
// takes a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The platform, headless, rooted in this process's scratch folder: its data/
// leads to the build's generated data, while option/, Option/ and whatever a
// target writes there are the target's own. Once per process; later calls
// return at once.
void fuzz_platform();
// fuzz_platform, then the start-up the program does before its title: the
// tables, the start-up pictures, the sound effects and the default bindings.
void fuzz_game();
// The scratch folder (ends in '/'), removed when the process ends.
const std::string& fuzz_folder();
// Writes the bytes to fuzz_folder() + relative (making its folders) and
// returns that path. Aborts when it cannot be written: that is the machine's
// fault, not the input's, and must not pass for a refused input.
std::string fuzz_write(const std::string& relative, const uint8_t* data, size_t size);
// Removes a file or folder under fuzz_folder(), so the next input starts
// without it.
void fuzz_remove(const std::string& relative);
// Leaves the play state as a fresh program has it before a run: no key
// down, no quit asked for, no frame limit, the player's lists empty.
void fuzz_reset_game();
