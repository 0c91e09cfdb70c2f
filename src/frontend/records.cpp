// Records and settings, one decimal number per file: hi scores, stages
// reached and clear records per difficulty in option/, the rotation setting
// in option/rota.dat, the key and pad bindings in Option/.
#include "frontend/records.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/input.h"
#include "platform/platform.h"
#include "play/player.h"

int32_t hi_score[4];
int32_t stage_reached[4];
int16_t clear_flag[4];
int16_t clear_main[4];
int16_t clear_sub[4];
int16_t clear_charge[4];
int16_t clear_scored[4];
int16_t clear_nodamage[4];
int16_t seen_clear[4][6];
uint8_t emblem_flag[4][4];

namespace {

std::string numbered(const char* folder, const char* stem, int d) {
  return save_path(std::string(folder) + "/" + stem + std::to_string(d) + ".dat");
}

// A settings file is one number; what follows it is never read.
constexpr size_t value_file_bytes = 4096;

// One integer by the usual formatted-input rules; false leaves *out alone.
template <typename T>
bool read_value(const std::string& path, T* out) {
  std::vector<uint8_t> bytes;
  if (!read_regular_file(path, value_file_bytes, &bytes)) return false;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  T v{};
  if (!(in >> v)) return false;
  *out = v;
  return true;
}

// Safely: a crash while writing never leaves half a record, and a missing
// folder is made rather than losing every record silently.
void write_value(const std::string& path, int32_t v, bool line_end) {
  char text[16];
  const int n = std::snprintf(text, sizeof text, line_end ? "%d\r\n" : "%d", v);
  write_file_safely(path, text, static_cast<size_t>(n));
}

// The bindings live in "Option". Where file names tell case apart, a
// folder written "option" is the same folder on the platform the files
// come from, so it serves when there is no "Option"; when neither exists
// the one "option" folder is made for records and bindings alike.
std::string binding_path(const char* stem, int i) {
  std::string name = std::string("/") + stem + std::to_string(i) + ".dat";
  if (folder_exists(save_path("Option"))) return save_path("Option" + name);
  return save_path("option" + name);
}

bool all_distinct(const int32_t* values, int count) {
  for (int a = 0; a < count; ++a)
    for (int b = a + 1; b < count; ++b)
      if (values[a] == values[b]) return false;
  return true;
}

// File i of the key bindings holds left, right, up, down, shot, charge, reset.
constexpr int key_file_role[7] = {bind_left, bind_right, bind_up, bind_down, bind_shot, bind_charge, bind_reset};

}  // namespace

bool pilot_flying = false;

bool records_enabled() { return !invincible_craft && !pilot_flying; }

bool players_normal_run() { return play_kind == PlayKind::Normal && records_enabled(); }

void load_records() {
  for (int d = 0; d < 4; ++d) {
    read_value(numbered("option", "score", d), &hi_score[d]);
    read_value(numbered("option", "start", d), &stage_reached[d]);
    read_value(numbered("option", "clear", d), &clear_flag[d]);
    read_value(numbered("option", "clearMain", d), &clear_main[d]);
    read_value(numbered("option", "clearSub", d), &clear_sub[d]);
    read_value(numbered("option", "clearCharge", d), &clear_charge[d]);
    read_value(numbered("option", "clearSc", d), &clear_scored[d]);
    read_value(numbered("option", "clearDm", d), &clear_nodamage[d]);
    const int16_t values[6] = {clear_flag[d], clear_main[d], clear_sub[d], clear_charge[d], clear_scored[d], clear_nodamage[d]};
    for (int i = 0; i < 6; ++i) seen_clear[d][i] = values[i];
    emblem_flag[d][0] = clear_flag[d] == 1;
    emblem_flag[d][1] = clear_main[d] + clear_sub[d] + clear_charge[d] == 3333;
    emblem_flag[d][2] = clear_scored[d] == 1;
    emblem_flag[d][3] = clear_nodamage[d] == 1;
  }
}

void load_bindings() {
  // A value is used only when it is one the configuration screens could
  // have chosen; anything else leaves the default in place.
  for (int i = 0; i < 7; ++i) {
    int32_t code = 0;
    if (read_value(binding_path("confKey", i), &code) && is_bindable_key(code)) key_bind[key_file_role[i]] = code;
  }
  for (int i = 0; i < 2; ++i) {
    int32_t bit = 0;
    if (read_value(binding_path("confPad", i), &bit) && bit >= 4 && bit <= 11) pad_bind[bind_shot + i] = bit;
  }
  // KEY CONFIG and PAD CONFIG never let two roles share a key or a button;
  // files that do (edited by hand, or half from an older set) would leave a
  // role that can never be told apart, so the whole set starts over.
  if (!all_distinct(key_bind, 7)) default_key_bindings();
  if (!all_distinct(pad_bind + bind_shot, 2)) default_pad_bindings();
}

void load_rotation() { read_value(save_path("option/rota.dat"), &rotation_option); }

void save_hi_score(int d) {
  if (records_enabled()) write_value(numbered("option", "score", d), hi_score[d], false);
}

bool raise_stage_reached(int d) {
  if (play_kind == PlayKind::Replay || play_kind == PlayKind::Sample || !records_enabled()) return false;
  if (current_stage >= 7 || stage_reached[d] >= current_stage + 1) return false;
  stage_reached[d] = current_stage + 1;
  return true;
}

void write_stage_reached(int d) { write_value(numbered("option", "start", d), stage_reached[d], false); }

void save_stage_reached(int d) {
  if (raise_stage_reached(d)) write_stage_reached(d);
}

namespace {

// Sets the digit of weapon w (0 the thousands .. 3 the ones) of a record.
int16_t with_weapon_digit(int16_t record, int w) {
  int digits[4] = {record / 1000 % 10, record / 100 % 10, record / 10 % 10, record % 10};
  digits[std::clamp(w, 0, 3)] = 1;
  return static_cast<int16_t>(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3]);
}

}  // namespace

void record_clear(int d, const int16_t weapons[3]) {
  clear_flag[d] = 1;
  clear_main[d] = with_weapon_digit(clear_main[d], weapons[0]);
  clear_sub[d] = with_weapon_digit(clear_sub[d], weapons[1]);
  clear_charge[d] = with_weapon_digit(clear_charge[d], weapons[2]);
  if (run_score >= difficulty_table[d].clear_score) clear_scored[d] = 1;
  if (hit_count <= 5) clear_nodamage[d] = 1;
}

void save_clear_records(int d) {
  if (!records_enabled()) return;
  write_value(numbered("option", "clear", d), clear_flag[d], false);
  write_value(numbered("option", "clearMain", d), clear_main[d], false);
  write_value(numbered("option", "clearSub", d), clear_sub[d], false);
  write_value(numbered("option", "clearCharge", d), clear_charge[d], false);
  write_value(numbered("option", "clearSc", d), clear_scored[d], false);
  write_value(numbered("option", "clearDm", d), clear_nodamage[d], false);
}

void save_rotation() { write_value(save_path("option/rota.dat"), rotation_option, false); }

void save_bindings() {
  for (int i = 0; i < 7; ++i) write_value(binding_path("confKey", i), key_bind[key_file_role[i]], true);
  for (int i = 0; i < 2; ++i) write_value(binding_path("confPad", i), pad_bind[bind_shot + i], true);
}
