// Sound effects with cooldowns, and the music slots.
#pragma once

#include <cstdint>

extern int32_t se_handle[40];
extern int32_t se_cooldown[40];
extern int32_t se_timer[40];
extern int32_t music_slot[4];
extern int32_t music_mode[4];
extern int32_t music_current;
extern int32_t music_track;

// The effects every menu plays: a cursor move and a confirmation.
constexpr int se_cursor = 7;
constexpr int se_decide = 14;

void load_sound_effects();
// The playback volume of effect index (0..10000), 0 for none.
int se_volume(int index);
// x: where on the playfield the sound comes from, in the game's units (1024
// a pixel, 0 the centre); the sound is placed gently towards that side. The
// craft's own sounds and the interface's leave it at the centre.
void play_se(int index, int32_t x = 0);
void tick_se_timers();
void load_music(int track);
void switch_music(int slot);
