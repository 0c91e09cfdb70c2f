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

// Set while the built-in pilot flies the craft.
extern bool pilot_flying;
// False while the run is not the player's own (the built-in pilot flies, or
// the craft cannot be hit): such a run keeps no records and saves no replay.
bool records_enabled();
// A normal run flown by the player: it keeps the hi score and the clear
// records, announces the emblems they earn and offers to save its replay.
bool players_normal_run();

void load_records();
void load_bindings();
void load_rotation();
void save_hi_score(int d);
// After a stage clear: the stage after it becomes the stage reached on
// level d when that is higher (not for playbacks, stage 7 or a run that keeps
// no records); true when it rose. Only in memory: write_stage_reached stores it.
bool raise_stage_reached(int d);
void write_stage_reached(int d);
// raise_stage_reached, written at once when it rose.
void save_stage_reached(int d);
// A clear of a normal run on level d flown with `weapons` (main, sub,
// charge): the clear, the weapons' digits, the score and no-damage records
// as earned (not yet written).
void record_clear(int d, const int16_t weapons[3]);
void save_clear_records(int d);
void save_rotation();
void save_bindings();
