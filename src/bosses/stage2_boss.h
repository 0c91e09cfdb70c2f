// Stage 2's boss, the alien walker (set-piece kinds 1 to 8 of stage 2). Its
// handlers are in setpiece_kinds.h; this header holds what the walker's parts
// and its tests share.
#pragma once

#include <cstdint>

#include "play/objects.h"

// The walker body's work words. The mode cycles 1, 2, 3 (0 while it comes
// in), driven by the conductor gun; the hold flag is 0 while the core is
// armoured, 1 while it breaks its shell, 2 on the frame it stands open and 3
// from then on; mode_age counts the frames of the current mode.
constexpr int walker_mode_word = 5;
constexpr int walker_hold_word = 6;
constexpr int walker_mode_age_word = 4;
constexpr int walker_last_mode_word = 3;

inline int32_t walker_mode(const GameObject& body) { return body.work_i[walker_mode_word]; }
inline int32_t walker_hold(const GameObject& body) { return body.work_i[walker_hold_word]; }

// The core's opening: the frames of its turn down, of its pause and of its
// six shell steps, after which it can be hit again.
constexpr int32_t core_turn_frames = 16;
constexpr int32_t core_pause_frames = 40;
constexpr int32_t core_open_steps = 6;
constexpr int32_t core_open_step_frames = 4;

// The mid-boss hull's half-hit-point flag (its drone hatch breaks off).
constexpr int hull2_half_word = 6;
