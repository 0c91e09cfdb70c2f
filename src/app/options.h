// The command line.
#pragma once

#include <cstdint>
#include <string>

struct CommandLine {
  bool help = false;
  bool headless = false;
  int fullscreen = -1;   // -1 ask, 0 windowed, 1 full screen
  std::string root;      // folder with data/, option/ and replay/
  int64_t frames = -1;   // stop after this many frames (-1: never)
  std::string input_script;  // headless key presses by frame
  std::string error;     // set when the command line cannot be used
};

extern CommandLine command_line;

// Fills out from argv; false (with out.error set) on a bad option.
bool parse_command_line(int argc, char** argv, CommandLine& out);
const char* usage_text();
