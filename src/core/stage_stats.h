// Counts of what happened in each stage of a run, for the headless driver's
// --stats line. They only count: nothing in the game reads them, so they are
// not part of the simulation state.
#pragma once

#include <cstdint>

struct StageStats {
  int64_t enemies_created;
  int64_t setpieces_created;
  int64_t destroyed_by_player;  // enemies and set pieces
  int64_t culled;               // enemies and set pieces that left the playfield
  int64_t bullets_fired;
  int64_t hits_taken;
  int64_t items_collected;
  int64_t lives_lost;           // hits the shield did not absorb
};

// Index 1..7 is the stage; cleared when a run starts.
extern StageStats stage_stats[8];
// The counts of the stage being played (stage 0 when none).
StageStats& current_stats();
void clear_stage_stats();
