/*
 * Holds per-stage counters; current_stats sends any stage outside 1..7 to slot 0.
 */
#include "core/stage_stats.h"

#include "core/game_state.h"

StageStats stage_stats[8];

StageStats& current_stats() { return stage_stats[current_stage >= 1 && current_stage <= 7 ? current_stage : 0]; }

void clear_stage_stats() {
  for (StageStats& s : stage_stats) s = StageStats{};
}
