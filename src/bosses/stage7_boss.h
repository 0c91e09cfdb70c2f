// Stage 7's boss, the last machine of the fortress, and the stage's other set
// pieces (set-piece kinds 1 to 6 and 22 to 26 of stage 7). Their handlers are
// in setpiece_kinds.h; this header holds what the machine's parts, the
// painter and the tests share.
#pragma once

#include <cstdint>

struct GameObject;

// The body's work words: settled once it has risen into place; the assault
// word the core raises in its windows (the beam cannon and the rack fire only
// then); the hold word the core raises while its beam burns (the machine
// stops), -1 until the body's first active frame.
constexpr int last_boss_settled_word = 0;
constexpr int last_boss_rage_word = 5;
constexpr int last_boss_hold_word = 6;

// The machine's part slots.
constexpr int last_boss_core_slot = 0;
constexpr int last_boss_side_cannon_slot = 1;
constexpr int last_boss_hinge_slot = 2;
constexpr int last_boss_rack_slot = 3;
constexpr int last_boss_beam_cannon_slot = 4;

// The core's 1200-frame cycle: quiet (no assault) for its first 600 frames,
// 400 once the beam cannon is gone.
constexpr int32_t core_cycle_frames = 1200;
int32_t core_quiet_frames(const GameObject& body);

// The core's beam: how long it runs, and the frames of its glow (kind 33)
// and burning part (kind 34).
constexpr int32_t core_beam_frames = 280;

// The pictures of the stage 7 set pieces (boss7.bmp). The painter includes
// this file too. Sub-sprites are drawn from frame 8 of their kind's row.
namespace stage7_setpiece_frames {
// The core's sub-sprites: its turret (row 2, frame 0), its beam emitter
// glowing through frames 4..7 of row 2, and its two lights (row 3), blinking
// through frames 0..3 and 4..7.
constexpr int turret = 0;
constexpr int emitter_first = 4, emitter_steps = 4;
constexpr int light_steps = 4;
constexpr int upper_light_first = 0, lower_light_first = 4;
struct SubOffset {
  int16_t dx, dy;
};
constexpr SubOffset turret_at{-52, 45};
constexpr SubOffset upper_light_at{156, -24};
constexpr SubOffset lower_light_at{100, 113};
constexpr SubOffset emitter_at{-87, 7};
// The turret's muzzle, ahead of its pivot.
constexpr int turret_muzzle_px = 17;

// The beam cannon's picture follows the difficulty (frame = difficulty).
constexpr int beam_cannon_variants = 4;
constexpr int beam_cannon_muzzle_px = 207;
// The side cannon's muzzle, ahead of its pivot.
constexpr int side_cannon_muzzle_px = 63;

// The missile rack: covered while the beam cannon stands, then open.
constexpr int rack_covered = 0, rack_open = 1;

// The rising item carriers' engines flicker through four pictures.
constexpr int carrier_steps = 4;
}  // namespace stage7_setpiece_frames
