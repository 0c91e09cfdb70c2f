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

void load_sound_effects();
void play_se(int index);
void tick_se_timers();
void load_music(int track);
void switch_music(int slot);
