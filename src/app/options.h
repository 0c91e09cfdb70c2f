// The command line.
#pragma once

#include <cstdint>
#include <string>

enum class DirectRun { None, Replay, StageSelect, Normal };
enum class DemoScene { None, Opening, MidGame };

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  int fullscreen = -1;       // -1 ask, 0 windowed, 1 full screen
  std::string root;          // folder with data/, option/ and replay/
  int64_t frames = -1;       // stop after this many frames (play frames in a direct run); -1 no limit
  std::string input_script;  // headless key presses by frame
  int music_volume = 100;    // 0..100 % of the music
  int sound_volume = 100;    // 0..100 % of the sound effects
  bool integer_scale = false;  // whole multiples of 640 x 480 only
  DemoScene scene = DemoScene::None;  // --scene: play one demo scene and exit

  // A run started straight away, as the title would start it.
  DirectRun run = DirectRun::None;
  std::string replay_file;   // --play-replay
  int difficulty = 1;
  int stage = 1;             // --stage
  int loadout[3] = {0, 0, 0};
  int power = 1;             // the stage selection's POWER 1..8
  int shield = 0;            // SHIELD 0..3
  int rank = 0;              // RANK 0..100

  bool autopilot = false;
  bool invincible = false;
  std::string record;        // write the replay buffer here when the run ends
  int64_t screenshot_every = 0;
  std::string screenshot_dir;  // empty: none named (the program then chooses)
  int64_t checksum_every = 0;
  bool log_spawns = false;   // a line for every stage-map row carried out
  bool stats = false;        // a line per stage played when the run ends
  std::string audio_out;     // write the mixed sound of every frame to this WAV file

  std::string error;         // set when the command line cannot be used
};

extern CommandLine command_line;

// Fills out from argv; false (with out.error set) on a bad option.
bool parse_command_line(int argc, char** argv, CommandLine& out);
const char* usage_text();
// --version: the version (set once, in the build) and the licence.
const char* version_text();
