// Replays: the loadout and rotation setting, then one InputBits byte per
// simulated frame. All randomness comes from one seeded generator called in
// a fixed order, so feeding the bytes back reproduces the run exactly.
#include "frontend/replay.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/game_state.h"
#include "core/input.h"
#include "core/seams.h"
#include "frontend/records.h"
#include "platform/platform.h"
#include "play/player.h"

int8_t replay_buffer[replay_size] = {'0', '0', '0', '0'};
std::vector<std::string> replay_names;

namespace {

constexpr int max_replays = 1000;
constexpr int8_t missing_byte = 48;  // shot and charge held
const char* const level_names[4] = {"easy", "normal", "hard", "insane"};

bool ends_with_rpy(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".rpy";
}

bool playing_back() { return play_kind == PlayKind::Replay || play_kind == PlayKind::Sample; }

}  // namespace

const char* level_name(int d) { return level_names[d >= 0 && d < 4 ? d : 1]; }

void transfer_loadout() {
  int16_t* values[4] = {&loadout[0], &loadout[1], &loadout[2], &rotation_option};
  for (int i = 0; i < 4; ++i) {
    ++input_index;
    if (play_kind == PlayKind::Normal) {
      replay_buffer[input_index] = static_cast<int8_t>(*values[i] % 255);
    } else if (playing_back()) {
      int16_t v = replay_buffer[input_index];
      // A weapon number outside 0..3 (a cut-off file holds 48s there)
      // would reach past every weapon table: it becomes weapon 0.
      if (i < 3 && (v < 0 || v > 3)) v = 0;
      *values[i] = v;
    }
  }
}

int replay_frame_input() {
  ++input_index;
  const bool in_buffer = input_index >= 0 && input_index < replay_size;
  if (playing_back()) return in_buffer ? replay_buffer[input_index] : 0;
  const int in = seams.live_input();
  if (play_kind == PlayKind::Normal && in_buffer) replay_buffer[input_index] = static_cast<int8_t>((in & 0xFF) % 255);
  return in;
}

int list_replays() {
  replay_names.clear();
  const std::string folder = save_path(std::string("replay/") + level_name(difficulty));
  for (const std::string& name : list_files(folder, "*.rpy")) {
    if (static_cast<int>(replay_names.size()) >= max_replays) break;
    if (name.size() < 4 || static_cast<int>(name.size()) > max_replay_name || !ends_with_rpy(name)) continue;
    replay_names.push_back(name);
  }
  return static_cast<int>(replay_names.size());
}

bool load_replay(const std::string& path) {
  std::vector<uint8_t> bytes;
  const bool read = read_regular_file(path, replay_size, &bytes);
  if (!bytes.empty()) std::memcpy(replay_buffer, bytes.data(), bytes.size());
  std::memset(replay_buffer + bytes.size(), missing_byte, replay_size - bytes.size());
  return read;
}

std::string replay_file_name() {
  char name[96];
  std::snprintf(name, sizeof name, "%s_%03d_%09d.rpy", level_name(difficulty),
                loadout[0] * 100 + loadout[1] * 10 + loadout[2], run_score);
  return name;
}

bool save_replay_to(const std::string& path) {
  // Whatever sits at the name must be a replay we may replace, never a FIFO
  // or a device the renaming would swallow.
  if (!regular_file_or_absent(path)) return false;
  // A path asked for by name must lead into a folder that exists (the game's
  // own saves make theirs first): a mistyped folder is an error to report.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty() && !folder_exists(folder)) return false;
  return write_file_safely(path, replay_buffer, replay_size);
}

std::string unused_replay_name(const std::string& folder, const std::string& name) {
  if (!file_or_folder_exists(folder + "/" + name)) return name;
  // The same level, weapons and score again: "_2", "_3", ... before the
  // extension, so the earlier run is kept and the name still fits the
  // browser's 28 characters.
  const std::string stem = name.substr(0, name.size() - 4);
  for (int n = 2;; ++n) {
    const std::string candidate = stem + "_" + std::to_string(n) + ".rpy";
    if (static_cast<int>(candidate.size()) > max_replay_name) return "";
    if (!file_or_folder_exists(folder + "/" + candidate)) return candidate;
  }
}

void save_replay() {
  if (!records_enabled()) return;
  const std::string folder = save_path(std::string("replay/") + level_name(difficulty));
  if (!make_folders(folder)) return;
  const std::string name = unused_replay_name(folder, replay_file_name());
  if (!name.empty()) save_replay_to(folder + "/" + name);
}

void clear_replay_list() { replay_names.clear(); }
