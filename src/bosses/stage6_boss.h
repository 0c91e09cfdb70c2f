// Stage 6's boss, the third robot, and the twin mid-bosses before it
// (set-piece kinds 1 to 6 and 15 to 17 of stage 6). Their handlers are in
// setpiece_kinds.h; this header holds what the robot's parts, the painter
// and the tests share.
#pragma once

#include <cstdint>

struct GameObject;

// The robot body's two signal words: the head cannon raises the first while
// any of its attacks runs (the body then brakes to a stop), and the core
// writes the mode of its cycle into the second.
constexpr int robot6_firing_word = 5;
constexpr int robot6_mode_word = 6;

// The robot's part slots.
constexpr int robot6_core_slot = 0;
constexpr int robot6_cannon_slot = 1;
constexpr int robot6_launcher_slot = 2;

// The core's cycle of modes: 0 at rest, 1 (the head cannon's aimed splitters
// and the core's bars), 2 (the cannon's turning cross, the launcher's sparks
// and the core's missiles), 3 in place of 2 once the launcher is gone (the
// core releases risers too), 4 in place of 3 once the core is also below a
// quarter of its hit points (risers alone, the robot closing right in).
constexpr int32_t robot6_cycle_frames = 1880;
int32_t robot6_mode(int32_t core_counter, bool launcher_gone, int32_t core_hp, int32_t core_start_hp);

// The point the robot chases in its mode (1/1024 px), for the craft where
// it is now.
struct ChasePoint {
  int32_t x, y;
};
ChasePoint robot6_chase_point(int32_t mode);

// The pictures of stage 6's set pieces (boss6.bmp). The painter includes
// this file too.
namespace stage6_setpiece_frames {
constexpr int barrel_dx = 6, barrel_dy = 4;  // the head cannon's barrel, from the cannon
constexpr int launcher_wreck = 1;           // the launcher's frame once destroyed
// The twins' sub-sprites, from frame 8 of their rows: the hull over the
// gun's root, the gun, and the hatch closed (2) to open (5).
constexpr int twin_hull = 0, twin_gun = 1, twin_hatch_shut = 2, twin_hatch_open = 5;
constexpr int twin_gun_dx = 12, twin_gun_dy = 3;     // the upper twin; the lower mirrors y
constexpr int twin_hatch_dx = 126, twin_hatch_dy = 46;
constexpr int twin_gun_length = 76;                  // pivot to muzzle
}  // namespace stage6_setpiece_frames
