// Stage 1's own enemies (kinds 20 and up in stage 1): their behaviours, and
// which picture of its sprite row each shows and where its parts sit, so
// that the behaviours and the painted teki1.bmp agree. A row holds 16
// pictures: the body's frames from 0, the sub-sprites from 8 (a part with
// part_frame p is drawn from frame 8 + p). Offsets are pixels for a body
// facing left: along grows backward, across downward.
//
// Plain declarations and constants: the picture generator includes this too.
#pragma once

#include <cstdint>

struct GameObject;

void step_jet(GameObject& self);           // kind 20
void step_long_body(GameObject& self);     // kind 21, released by the missile
void step_big_ship(GameObject& self);      // kind 23
void step_generator(GameObject& self);     // kind 24
void step_streak(GameObject& self);        // kind 25, released by the generator
void step_missile(GameObject& self);       // kind 26
void step_shell_casing(GameObject& self);  // kind 27, ejected by the boss and the mid-boss
void step_homing_mine(GameObject& self);   // kind 28, launched by the boss

// Stage 2 flies the missile and its long body the other way, and its own
// missile like the homing mine: the flights below take the differences.

// A long body flies straight at its map speed and, once it is 180 px past
// the middle of the screen, speeds up to 60.
struct LongBodyFlight {
  bool flies_right;
  bool speeds_up_on_easy;
};
void step_long_body_flight(GameObject& self, const LongBodyFlight& flight);

// A missile releases its long body, flies with it until it is 180 px past
// the middle, then homes, trailing puffs, and blows up once the boss is
// announced.
struct MissileFlight {
  bool flies_right;
  int32_t turn_by_level[4];  // easy, normal, hard, insane
  bool sprints_on_easy;      // easy: no homing, but up to 120
  bool late_speed_up_on_easy;
};
void step_missile_flight(GameObject& self, const MissileFlight& flight);

// One live frame of a homing dart: it sets off along a heading, brakes while
// it turns on the craft (faster on each level), and after a while flies
// straight on, speeding up. Its kind sets its own defaults.
struct DartFlight {
  int32_t heading;
  int32_t speed, slowest;
  int32_t homing_frames;
};
void start_homing_dart(GameObject& self, const DartFlight& flight);
void fly_homing_dart(GameObject& self, const DartFlight& flight);

namespace stage1_frames {

// Kind 20, the jet: frames 0-1, the afterburner flickers.
namespace jet {
constexpr int kind = 20;
constexpr int flying = 0, frames = 2;
constexpr int gun_dx = 4, gun_dy = 12;  // plain offset of the belly gun
}  // namespace jet

// Kind 21, the long body: a slim carrier with the missile slung under its
// middle. Stage 2 flies its own the other way.
namespace long_body {
constexpr int kind = 21;
constexpr int flying = 0, frames = 2;
}  // namespace long_body

// Kind 23, the big ship: the hull (part 0, whole or wrecked), the turret
// over it (part 1), turning on a pivot ahead of the bridge, and the body's
// own picture, the engine pods on the stern (frames 0-1 burning, 2-3
// wrecked and smoking).
namespace big_ship {
constexpr int kind = 23;
constexpr int engines = 0, engines_wrecked = 2, frames = 2;
constexpr int hull_part = 0, turret_part = 1;
constexpr int hull_frame = 0, hull_wrecked_frame = 1, turret_frame = 2;  // part frames
constexpr int turret_dx = -24, turret_dy = 1;          // plain offset of the pivot
constexpr int muzzle_along = -18, muzzle_across = 10;  // the twin muzzles, turret-relative
}  // namespace big_ship

// Kind 24, the generator: a far-off carrier in the haze, its bay lights
// running through frames 0-3.
namespace generator {
constexpr int kind = 24;
constexpr int bay_lights = 0, frames = 4;
}  // namespace generator

// Kind 25, the streak: frames 0-1.
namespace streak {
constexpr int kind = 25;
constexpr int flying = 0, frames = 2;
}  // namespace streak

// Kind 26, the missile: frames 0-1 riding its long body, 2-3 homing with
// its motor lit.
namespace missile {
constexpr int kind = 26;
constexpr int riding = 0, homing = 2, frames = 2;
constexpr int puff_behind = 10;
}  // namespace missile

// Kind 27, the shell casing: one picture, turned as it tumbles.
namespace shell_casing {
constexpr int kind = 27;
constexpr int tumbling = 0;
}  // namespace shell_casing

// Kind 28, the homing mine: frames 0-1, its lamp blinks.
namespace homing_mine {
constexpr int kind = 28;
constexpr int blinking = 0, frames = 2;
}  // namespace homing_mine

}  // namespace stage1_frames
