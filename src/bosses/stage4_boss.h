// Stage 4's boss, the second manned combat robot, and the set pieces of the
// sea and the volcano shore (set-piece kinds 1 to 8, 10 and 21 to 27 of
// stage 4). Their handlers are in setpiece_kinds.h; this header holds what
// the robot's parts, the painter and the tests share.
#pragma once

#include <cstdint>

// The robot body's two signal words: the first shows 1 while the body also
// moves up and down (it has taken off), the second holds the fight's phase:
// 0 while it walks in, 1 once it has entered, 2 and 3 as the core weakens.
constexpr int robot4_flying_word = 5;
constexpr int robot4_phase_word = 6;

// The robot's part slots.
constexpr int robot4_front_leg_slot = 0;
constexpr int robot4_far_gun_slot = 1;  // kind 8, the background gun over the shoulder
constexpr int robot4_core_slot = 2;
constexpr int robot4_back_gun_slot = 3;  // kind 7, the background gun on the back
constexpr int robot4_rear_leg_slot = 4;
constexpr int robot4_shoulder_slot = 5;
constexpr int robot4_arm_slot = 6;

// The pictures of the stage 4 set pieces (boss4.bmp); sub-sprites start at
// frame 8 of their kind's row. The painter includes this file too.
namespace stage4_setpiece_frames {
constexpr int hatch_steps = 6;          // the core: hatch closed 0 .. open 4, and 5 glowing
constexpr int leg_frames = 5;           // a foot planted 0, its jets burning 1-4
constexpr int leg_foot_dy = 35;         // the foot below its hip
constexpr int shoulder_mount_frames = 5;  // the shoulder gun's mount unfolding 0-4
constexpr int shoulder_mount_dx = -19, shoulder_mount_dy = 30;
constexpr int flash_frames = 6;         // a water splash
constexpr int flash_half_w = 24, flash_h = 40;  // drawn from its top-left corner, its foot on the water
constexpr int blast_frames = 12;        // ground blast, base 0..10 and its flicker
constexpr int blast_half_w = 32, blast_h = 64;
constexpr int lift_drop_px = 120;       // how far the lift's platform sinks
constexpr int tower_frames = 2;         // standing 0, broken 1
constexpr int tower_top_dx = -27, tower_top_dy = -145;
constexpr int gun_car_jet_frames = 2;   // the thrusters under the car
}  // namespace stage4_setpiece_frames
