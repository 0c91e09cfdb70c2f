// Stage 3's own enemies (kinds 20 to 22), all released by the stage's set
// pieces: the rockets the transporters drop, the launcher under the land
// ship's hull and the drones its missiles turn into. Which picture of its
// row each one shows is set out here for the behaviours and the painter.
//
// Plain constants and declarations only: the picture generator includes
// this file too.
#pragma once

#include <cstdint>

struct GameObject;

void step_desert_rocket(GameObject& self);  // kind 20
void step_ship_launcher(GameObject& self);  // kind 21, a part of the land ship
void step_missile_drone(GameObject& self);  // kind 22

// The bursting warhead's spread, thrown from (x, y) round a heading: by the
// drone when it dies and by the missile (set piece 25) when it is shot down.
void throw_warhead_spread(int32_t heading, int32_t x, int32_t y);

namespace stage3_frames {

// Kind 20, the rocket: a short rocket with a flickering motor.
namespace rocket {
constexpr int kind = 20;
constexpr int flying = 0;  // frames 0-1
constexpr int radius = 5;
constexpr int puff_behind = 7;
}  // namespace rocket

// Kind 21, the launcher: a launch bay whose doors open for a launch period.
namespace launcher {
constexpr int kind = 21;
constexpr int closed = 0;
constexpr int opening = 1;
constexpr int open = 2;
constexpr int door_frames = 6;  // frames the doors take to open or close
constexpr int half_size = 48;   // its box, 48 x 48
}  // namespace launcher

// Kind 22, the drone: the missile's second stage; the bursting variant
// carries a red warhead.
namespace drone {
constexpr int kind = 22;
constexpr int plain = 0;     // frames 0-1: the tail light blinks
constexpr int bursting = 2;  // frames 2-3
constexpr int radius = 4;
constexpr int circle_along[3] = {-21, -10, 0};
}  // namespace drone

}  // namespace stage3_frames
