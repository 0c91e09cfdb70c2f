/*
 * Gives the shared game state its start values and holds the per-difficulty tuning rows; tuning()
 * reads the normal row whenever difficulty falls outside 0..3, and fill_boss_gauge_scale copies
 * fixed scales into the writable gauge table.
 */
#include "core/game_state.h"

int32_t current_stage = 0;
int32_t difficulty = 1;
PlayKind play_kind = PlayKind::Normal;
RunEnd run_end = RunEnd::None;
int32_t stage_over = 0;
int32_t clear_timer = 0;
int32_t run_score = 0;
int32_t stage_frame = 0;
int32_t boss_timer = 5000;
int32_t quit_requested = 0;
int32_t exit_requested = 0;
uint64_t frame_mark = 0;
int32_t marker_x = -512000;
int32_t marker_y = 0;
int32_t nearest_distance = 640;

// 10000 is the value at which the blast ring counts as off, so the ring starts off.
int32_t blast_x = 10000;
int32_t blast_y = 10000;
int32_t blast_radius = 0;

const DifficultyTable difficulty_table[4] = {
    {750, 7500, 4500, 3, 15000, 750000, 30000, 5500000},
    {1000, 10000, 6000, 4, 20000, 1000000, 40000, 7000000},
    {1250, 12500, 7500, 5, 25000, 1250000, 50000, 8500000},
    {1500, 15000, 9000, 6, 30000, 1500000, 60000, 10000000},
};

const DifficultyTable& tuning() { return difficulty_table[difficulty >= 0 && difficulty < 4 ? difficulty : 1]; }

int32_t boss_gauge_scale[7];

void fill_boss_gauge_scale() {
  static const int32_t scales[7] = {14000, 24000, 36000, 24000, 22000, 24000, 44000};
  for (int i = 0; i < 7; ++i) boss_gauge_scale[i] = scales[i];
}
