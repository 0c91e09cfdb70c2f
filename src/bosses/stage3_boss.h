// Stage 3's boss, the land ship, and the set pieces of the desert (set-piece
// kinds 1 to 5 and 21 to 25 of stage 3). Their handlers are in
// setpiece_kinds.h; this header holds what the ship's parts, the painter and
// the tests share.
#pragma once

#include <cstdint>

struct GameObject;

// The land ship body's two signal words: the main turret counts its bursts
// 1 to 5 in the first (the launcher under the hull reads and rewinds it),
// and the hull core raises the second once the main turret is gone.
constexpr int land_ship_burst_word = 5;
constexpr int land_ship_hold_word = 6;

// The ship's part slots.
constexpr int land_ship_core_slot = 0;
constexpr int land_ship_turret_slot = 1;
constexpr int land_ship_launcher_slot = 4;

// The x the ship chases (1/1024 px): 480 px ahead of the craft, or 440 px
// and never past 180 px once its hold word is up; always within -220..220 px.
int32_t land_ship_chase_x(const GameObject& body);

// The pictures of the stage 3 set pieces (boss3.bmp), sub-sprites from frame
// 8 of their kind's row. The painter includes this file too.
namespace stage3_setpiece_frames {
constexpr int hatch_steps = 4;        // a hatch: closed 0 .. open 3
constexpr int triple_hatch_dx = 18;   // the triple gun's hatches, px apart
constexpr int sweep_hatch_dy = -14;   // the sweeping gun's hatch above its centre
constexpr int wall_frames = 6;        // the faces of the breakable blocks
constexpr int wall_half = 18;         // a block is 36 x 36, drawn from its top-left corner
constexpr int debris_steps = 4;       // debris tumbles through four pictures
constexpr int debris_half = 16;
constexpr int transporter_steps = 4;  // the transporter's wheels
constexpr int missile_steps = 4;      // plain 0-3, bursting variant 4-7
constexpr int tank_turret_dy = -9;    // the tank's turret over its hull
}  // namespace stage3_setpiece_frames
