// Stage 2's own enemies (kinds 20 and up in stage 2): their behaviours, and
// which picture of its sprite row each shows and where its parts sit, so
// that the behaviours and the painted teki2.bmp agree. A row holds 16
// pictures: the body's frames from 0, the sub-sprites from 8 (a part with
// part_frame p is drawn from frame 8 + p). Offsets are pixels for a body
// facing left: along grows backward, across downward.
//
// Plain declarations and constants: the picture generator includes this too.
#pragma once

#include <cstdint>

struct GameObject;

void step_hatch_missile(GameObject& self);    // kind 20, released by the mid-boss's hatch
void step_long_body2(GameObject& self);        // kind 21, released by the missile
void step_missile2(GameObject& self);          // kind 22
void step_switch_by_level(GameObject& self);   // kind 23: a swooper, or a missile on hard
void step_heavy_cruiser(GameObject& self);     // kind 24
void step_raider(GameObject& self);            // kind 28, launched by the boss's battery
void step_switch_hard_walker(GameObject& self);  // kind 29: a heavy walker on hard

// The kind-23 switch's parameter packs a heading and a height:
// heading * 1000 + height; the height's last digit is also the missile's
// speed step. A word outside those ranges releases nothing.
struct SwitchWord {
  bool valid;
  int32_t heading;      // the swooper's, on easy and normal
  int32_t height_px;    // the missile's distance from the middle, on hard and insane
  int32_t speed_step;   // the missile's map speed step
};
SwitchWord read_switch_word(int32_t param);

namespace stage2_frames {

// Kind 20, the homing missile: frames 0-1, the motor flickers.
namespace homing_missile {
constexpr int kind = 20;
constexpr int flying = 0, frames = 2;
}  // namespace homing_missile

// Kind 21, the long body: stage 1's flown the other way. Drawn turned half
// round, so its picture is painted upside down.
namespace long_body {
constexpr int kind = 21;
constexpr int flying = 0, frames = 2;
}  // namespace long_body

// Kind 22, the missile: frames 0-1 riding its long body, 2-3 homing.
namespace missile {
constexpr int kind = 22;
constexpr int riding = 0, homing = 2, frames = 2;
}  // namespace missile

// Kind 24, the heavy cruiser: the hull (frames 0-1 cruising, 2-3 with its
// bow gun recoiling) and the hatch on its back (part 0: frame 0 shut, 1
// half open, 2 open).
namespace cruiser {
constexpr int kind = 24;
constexpr int cruising = 0, recoiling = 2, frames = 2;
constexpr int hatch_part = 0;
constexpr int hatch_shut = 0, hatch_half = 1, hatch_open = 2;
constexpr int gun_dx = -39, gun_dy = 6;      // plain offsets: the bow gun's muzzle
constexpr int hatch_dx = 60, hatch_dy = -15;  // and the hatch
constexpr int recoil_frames = 8;
}  // namespace cruiser

// Kind 28, the raider: frames 0-1 flying, 2-3 hovering while it fires.
namespace raider {
constexpr int kind = 28;
constexpr int flying = 0, hovering = 2, frames = 2;
constexpr int muzzle_ahead = 17;
}  // namespace raider

}  // namespace stage2_frames
