// The headless driver: runs started straight from the command line, the
// frame limit, screenshots, checksums and the summary line.
#pragma once

#include <cstdint>
#include <string>

#include "app/options.h"

// Play frames (passes of the frame loop) since the run began.
extern int64_t play_frames;
// The highest stage this run has reached.
extern int32_t last_stage_reached;

// Sets the run up as the title would have left it (stage, level, kind of
// run, loadout, stage-selection values, the replay buffer for a replay).
void prepare_direct_run(const CommandLine& c);
// Called by the frame loop after every play frame (checksums, frame limit);
// `stepped`: the world moved on this frame (it stands still in the respawn
// pause and the results). True when the frame limit has just stopped the run.
bool after_play_frame(bool stepped);
// Called by every frame end just before the picture is shown.
void before_flip();
// The one-line summary printed when a direct run ends.
std::string run_summary();
// Counts play frames, the stages of a new run and their statistics from zero.
void reset_run_counters();
// --log-spawns: one line for a stage-map row just carried out.
void log_map_row(int32_t code, int32_t x, int32_t y, int32_t param, bool dropped);
// --stats: one line per stage played in this run.
void print_stage_stats();
