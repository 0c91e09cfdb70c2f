/*
 * Gives each seam a default: hooks that do nothing, frame_input reporting no keys, and live_input
 * reading the real devices through read_input.
 */
#include "core/seams.h"

#include "core/input.h"

namespace {
void nothing() {}
void nothing_at(int64_t) {}
int no_input() { return 0; }
void keep_nothing(int) {}
void note_nothing(int32_t, int32_t, int32_t, int32_t, bool) {}
}  // namespace

Seams seams = {
    .window_closed = nothing,
    .before_flip = nothing,
    .frame_ended = nothing_at,
    .run_stage_map = nothing,
    .map_row_done = note_nothing,
    .live_input = read_input,
    .frame_input = no_input,
    .save_stage_reached = keep_nothing,
};
