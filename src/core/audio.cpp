// Sound effects with per-effect cooldowns, and the four music slots.
#include "core/audio.h"

#include <algorithm>
#include <string>

#include "platform/platform.h"

// Handles of the loaded effects, indexed by effect number 1..39; slot 0 is never loaded, because
// load_sound_effects starts at 1.
int32_t se_handle[40];
int32_t se_cooldown[40];
// Frames left before each effect may sound again. play_se sets it from se_cooldown and
// tick_se_timers counts it down, so hit.wav, with a cooldown of 3, is ignored for the next three
// ticks after it plays.
int32_t se_timer[40];
// Handles for music slots 0..2, or -1 when a slot has nothing loaded; load_music never fills slot
// 3.
int32_t music_slot[4] = {-1, -1, -1, -1};
// Per slot: 1 loops, 0 and 2 play once, and 3 means the slot may not be switched to again.
int32_t music_mode[4];
// The slot now playing, or -1 until switch_music first starts one after load_music.
int32_t music_current = -1;
int32_t music_track = -1;

namespace {

struct EffectEntry {
  const char* file;
  int volume;
  int cooldown;
};

// Entry 0 is empty so that each index matches the effect numbers, as se_cursor 7 is cursol.wav and
// se_decide 14 is decide.wav.
const EffectEntry effect_table[40] = {
    {nullptr, 0, 0},
    {"hit.wav", 8700, 3},           {"bak1.wav", 8600, 3},          {"tekitama.wav", 8300, 3},
    {"tekitama2.wav", 8500, 3},     {"bak2.wav", 8550, 3},          {"bak3.wav", 8600, 3},
    {"cursol.wav", 8300, 3},        {"jikishot_m1.wav", 8700, 3},   {"jikishot_c3_2.wav", 8200, 3},
    {"charge.wav", 8500, 3},        {"boss_laser.wav", 8500, 8},    {"item_bonus.wav", 8500, 8},
    {"tekitama3.wav", 8400, 3},     {"decide.wav", 8300, 3},        {"maxim.wav", 8500, 3},
    {"baku4.wav", 8600, 3},         {"baku5.wav", 8600, 3},         {"jikishot_s1.wav", 8000, 3},
    {"jikishot_c3.wav", 8000, 3},   {"jikishot_s2.wav", 8000, 3},   {"jikishot_m2.wav", 8000, 3},
    {"jikishot_m3.wav", 8700, 3},   {"jikishot_c2.wav", 8700, 3},   {"jikishot_s3.wav", 8000, 4},
    {"jikishot_c1.wav", 8000, 4},   {"jikishot_s2_2.wav", 8000, 3}, {"power_up.wav", 8000, 3},
    {"extend.wav", 8000, 3},        {"jikishot_m4.wav", 8800, 4},   {"jikishot_s4.wav", 8700, 3},
    {"jikishot_c4.wav", 8700, 3},   {"wincrash.wav", 8700, 3},      {"new_beam.wav", 8700, 3},
    {"new_laser.wav", 8700, 10},    {"new_laser2.wav", 8700, 10},   {"new_gun.wav", 9700, 3},
    {"new_gun2.wav", 8700, 3},      {"new_fire.wav", 8700, 3},      {"new_mizu.wav", 8700, 3},
};

struct TrackSet {
  const char* files[3];
  int modes[4];
};

// Slots: 0 the stage track, 1 the warning, 2 the boss track.
TrackSet track_set(int track) {
  static const char* stage_files[8] = {nullptr, "stage1.ogg", "stage2.ogg", "stage3.ogg", "stage4.ogg",
                                       "stage5.ogg", "stage6.ogg", "stage7.ogg"};
  static const char* boss_files[8] = {nullptr, "boss1.ogg", "boss2.ogg", "boss3.ogg", "boss4.ogg",
                                      "boss5.ogg", "boss6.ogg", "boss7.ogg"};
  // In stages 1 to 6 the stage and boss tracks loop, while the warning (mode 2) plays once and
  // cannot be cut short.
  if (track >= 1 && track <= 6) return {{stage_files[track], "warning.ogg", boss_files[track]}, {1, 2, 1, 0}};
  // Stage 7's stage track has mode 0, so it plays once without looping.
  if (track == 7) return {{stage_files[7], "warning.ogg", boss_files[7]}, {0, 2, 1, 0}};
  if (track == 0) return {{"opdemo.ogg", nullptr, nullptr}, {0, 0, 0, 0}};
  if (track == 8) return {{"mdemo.ogg", nullptr, nullptr}, {0, 0, 0, 0}};
  if (track == 10) return {{"gameover.ogg", nullptr, nullptr}, {0, 0, 0, 0}};
  // Any other number, such as 9 or 11, leaves every slot unloaded.
  return {{nullptr, nullptr, nullptr}, {0, 0, 0, 0}};  // 11: silence
}

}  // namespace

void load_sound_effects() {
  set_sound_load_mode(SoundLoad::Decoded);
  for (int i = 1; i < 40; ++i) {
    se_handle[i] = load_sound(game_path(std::string("data/") + effect_table[i].file));
    set_sound_volume(se_handle[i], effect_table[i].volume);
  }
  // Cooldowns are copied for all 40 entries, so entry 0 gets 0.
  for (int i = 0; i < 40; ++i) se_cooldown[i] = effect_table[i].cooldown;
}

int se_volume(int index) { return index >= 1 && index <= 39 ? effect_table[index].volume : 0; }

void play_se(int index, int32_t x) {
  if (index < 1 || index > 39) return;
  if (se_timer[index] != 0) return;
  // The playfield's edges are 320 pixels either side of its centre.
  constexpr int32_t edge = 320 * 1024;
  // The pan is x over the edge, clamped: x = 160*1024 gives 0.5, and anything past 320 pixels
  // gives ±1.
  play_sound(se_handle[index], false, static_cast<float>(std::clamp(x, -edge, edge)) / edge);
  se_timer[index] = se_cooldown[index];
}

// Each call takes one frame off every running cooldown, stopping at 0.
void tick_se_timers() {
  for (int32_t& t : se_timer)
    if (t > 0) --t;
}

void load_music(int track) {
  set_sound_load_mode(SoundLoad::Streamed);
  // The slot playing is stopped before its handle is deleted below.
  if (music_current >= 0 && sound_playing(music_slot[music_current])) stop_sound(music_slot[music_current]);
  for (int32_t& h : music_slot) {
    delete_sound(h);
    h = -1;
  }
  TrackSet set = track_set(track);
  for (int i = 0; i < 3; ++i) {
    if (!set.files[i]) continue;
    music_slot[i] = load_sound(game_path(std::string("data/") + set.files[i]));
    set_sound_volume(music_slot[i], 10000);
  }
  for (int i = 0; i < 4; ++i) music_mode[i] = set.modes[i];
  music_track = track;
  // Reset so that the next switch_music starts its slot even if it has the same number as before.
  music_current = -1;
}

void switch_music(int slot) {
  if (slot < 0 || slot > 3) return;
  if (music_mode[slot] == 3) return;
  // A mode-2 slot still sounding blocks every switch; once it has finished, it is marked 3 and so
  // is never restarted.
  if (music_current >= 0 && music_mode[music_current] == 2) {
    if (sound_playing(music_slot[music_current])) return;
    music_mode[music_current] = 3;
  }
  // Asking for the current slot neither restarts nor stops it.
  if (slot == music_current) return;
  if (music_current >= 0 && sound_playing(music_slot[music_current])) stop_sound(music_slot[music_current]);
  play_sound(music_slot[slot], music_mode[slot] == 1);
  music_current = slot;
}
