// Stage 1's boss, the heavy manned combat robot (set-piece kinds 1 to 8 of
// stage 1). Its handlers are in setpiece_kinds.h; this header holds what the
// robot's parts and its tests share.
#pragma once

#include <cstdint>

#include "enemies/flight.h"

// The robot body's work words: its movement phase (0 entering, 1 chasing),
// the rage flag the core raises below a third of its hit points, and the
// hold flag the flamethrower raises while it burns (the robot stops).
constexpr int robot_phase_word = 0;
constexpr int robot_rage_word = 5;
constexpr int robot_hold_word = 6;

// The point the robot chases: 320 px ahead of the craft and 4 px above it,
// held within -220..220 px across and -224..224 px up and down.
Point robot_chase_target();
