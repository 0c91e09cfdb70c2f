// Replays: the loadout, the rotation setting and one InputBits byte per frame.
#include "frontend/replay.h"

#include "app/game_state.h"
#include "app/input.h"
#include "play/player.h"

int8_t replay_buffer[replay_size] = {'0', '0', '0', '0'};
std::vector<std::string> replay_names;

void transfer_loadout() {
  int16_t* values[4] = {&loadout[0], &loadout[1], &loadout[2], &rotation_option};
  for (int16_t* v : values) {
    ++input_index;
    if (play_kind == PlayKind::Normal)
      replay_buffer[input_index] = static_cast<int8_t>(*v % 255);
    else if (play_kind == PlayKind::Replay || play_kind == PlayKind::Sample)
      *v = replay_buffer[input_index];
  }
}

int replay_frame_input() {
  ++input_index;
  if (play_kind == PlayKind::Replay || play_kind == PlayKind::Sample) return replay_buffer[input_index];
  int in = read_input();
  if (play_kind == PlayKind::Normal) replay_buffer[input_index] = static_cast<int8_t>((in & 0xFF) % 255);
  return in;
}

int list_replays() { return 0; }
void load_replay(const std::string&) {}
void save_replay() {}
void clear_replay_list() { replay_names.clear(); }
