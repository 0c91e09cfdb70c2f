// Scripted input for headless runs: key presses and releases at given
// frames, read from a small text file. Each line is
//   FRAME KEY down|up        e.g.  "120 Z down", "0x2C up", "300 ESCAPE down"
// where KEY is a key name of the configuration screens or a key code, and
// FRAME counts frame ends from the start of the program. '#' starts a comment.
#pragma once

#include <cstdint>
#include <string>

// False (with a message in error) when the file cannot be read or a line is bad.
bool load_input_script(const std::string& path, std::string* error);
// Applies the events due at this frame; called at every frame end.
void apply_input_script(int64_t frame);
