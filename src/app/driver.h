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

// The frame limit stopped this run: it has no result and keeps nothing.
extern bool run_stopped_by_frame_limit;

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
// A direct run's stage-clear sequence: the stage reached rises in memory and
// is written only when the run ends without the frame limit stopping it.
void hold_stage_reached(int d);
// The run's end for the records: the stage reached that was held back, unless
// the frame limit stopped the run.
void write_held_stage_reached();
// --log-spawns: one line for a stage-map row just carried out.
void log_map_row(int32_t code, int32_t x, int32_t y, int32_t param, bool dropped);
// --stats: one line per stage played in this run.
void print_stage_stats();
