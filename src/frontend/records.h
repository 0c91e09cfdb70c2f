// Records and settings: one decimal number per file.
#pragma once

#include <cstdint>

extern int32_t hi_score[4];
extern int32_t stage_reached[4];
extern int16_t clear_flag[4];
extern int16_t clear_main[4];
extern int16_t clear_sub[4];
extern int16_t clear_charge[4];
extern int16_t clear_scored[4];
extern int16_t clear_nodamage[4];
extern int16_t seen_clear[4][6];
extern uint8_t emblem_flag[4][4];

// False during test aids (an invincible craft): such runs write nothing.
bool records_enabled();

void load_records();
void load_bindings();
void load_rotation();
void save_hi_score(int d);
void save_stage_reached(int d);
// A clear of a normal run on level d: the clear, the weapons it used, the
// score and no-damage records as earned (not yet written).
void record_clear(int d);
void save_clear_records(int d);
void save_rotation();
void save_bindings();
