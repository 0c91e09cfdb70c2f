// Replays: the input of a normal run, one byte per frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int replay_size = 216000;
// The longest file name the replay browser lists, extension included.
constexpr int max_replay_name = 28;
extern int8_t replay_buffer[replay_size];
extern std::vector<std::string> replay_names;

// "easy", "normal", "hard", "insane": the folder of a level's replays.
const char* level_name(int d);

void transfer_loadout();
// This frame's InputBits for the player update (records or plays back).
int replay_frame_input();
int list_replays();
// Fills the whole buffer from the file: its bytes, then the filler 48 (shot
// and charge held) where it ends. False when it is no readable regular file
// (every byte is then the filler).
bool load_replay(const std::string& path);
void save_replay();
// The name a replay of the current run is saved under.
std::string replay_file_name();
// Writes the buffer to path (through a temporary file); false on failure.
bool save_replay_to(const std::string& path);
void clear_replay_list();
// name, or when a file of that name is already in folder the first free
// "stem_N.rpy" (N from 2) within max_replay_name characters; "" when none.
std::string unused_replay_name(const std::string& folder, const std::string& name);
