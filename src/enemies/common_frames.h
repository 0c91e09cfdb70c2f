// Which picture of its sprite row each common enemy shows, and where its
// parts sit, so that the behaviours and the painted sheets agree. A row holds
// 16 pictures: the body's own frames from 0, the sub-sprites from 8 (a part
// with part_frame p is drawn from frame 8 + p).
//
// Offsets are pixels for a body facing left: along grows backward (a
// negative along is ahead), across grows downward; they turn with the body's
// pose. Plain offsets (dx, dy) do not turn.
//
// Plain constants only: the picture generator includes this file too.
#pragma once

namespace common_frames {

constexpr int first_part_frame = 8;

// Kind 1, the heavy walker, and kind 2, the heavy gunner: a two-legged
// machine. The body's own picture is the near leg with its foot jet, drawn
// over the hull (part 0) and the turret or gun (part 1).
namespace heavy {
constexpr int legs_cruising = 0;  // frames 0-1: the foot jet flickers
constexpr int legs_charging = 2;  // frames 2-3: legs swept back, long jet
constexpr int hull_part = 0;
constexpr int gun_part = 1;
constexpr int hull_frame = 0;     // part frames
constexpr int gun_frame = 1;
// The box's centre below the hull's pivot (the box is 18 x 34).
constexpr int box_across = 6;
// The walker's turret and the gunner's gun sit on the shoulder.
constexpr int mount_along = 3, mount_across = -27;
constexpr int walker_muzzle_ahead = 33;
constexpr int gunner_muzzle_ahead = 35;
}  // namespace heavy

// Kind 3, the diver: a dart with two wing guns.
namespace diver {
constexpr int flying = 0;  // frames 0-1
constexpr int gun_across = 13;
}  // namespace diver

// Kind 4, the orbiter: a round drone whose lights chase round its rim.
namespace orbiter {
constexpr int spinning = 0;  // frames 0-3
constexpr int frames = 4;
constexpr int ring_drop_px = 9;  // its death ring starts this far above it
}  // namespace orbiter

// Kind 5, the swooper: a small swept-wing fighter.
namespace swooper {
constexpr int flying = 0;  // frames 0-1
}

// Kind 6, the puff a missile leaves (bak3.bmp), and kind 9, the blast of the
// craft's lance (bak3.bmp).
namespace puff {
constexpr int frames = 10;
}
namespace blast {
constexpr int frames = 8;
}

// Kind 7, the glider: a long flat wing with a gun under its nose.
namespace glider {
constexpr int flying = 0;  // frames 0-1
constexpr int gun_along = -18, gun_across = -8;
}  // namespace glider

// Kind 10, the gunship, and kind 11, the heavy gunship: an upright hull with
// a gun on top (part 0).
namespace gunship {
constexpr int hovering = 0;  // frames 0-1
constexpr int gun_part = 0;
constexpr int gun_frame = 0;
constexpr int mount_dx = -2, mount_dy = -17;  // plain offset of the gun's pivot
constexpr int gunship_muzzle_ahead = 30;
constexpr int heavy_muzzle_ahead = 33;
}  // namespace gunship

// Kind 12, the hunter: a broad craft with a gun at each wing tip.
namespace hunter {
constexpr int flying = 0;  // frames 0-1
constexpr int gun_along = -41, gun_across = 34;
}  // namespace hunter

// Kind 13, the interceptor: a fast needle.
namespace interceptor {
constexpr int flying = 0;  // frames 0-1
constexpr int muzzle_ahead = 22;
}  // namespace interceptor

// Kind 14, the spinner: a hub between two pods that turns as it flies.
namespace spinner {
constexpr int flying = 0;  // frames 0-1
constexpr int pod_across = 30;
constexpr int gun_across = 52;
}  // namespace spinner

// Kind 15, the mid-boss crawler: the body's own picture is the upper deck
// with the bridge, drawn over the hull (part 0), the arm (1), the arm's tip
// (2) and the fan (3).
namespace crawler {
constexpr int deck = 0;          // frames 0-1: bridge lights
constexpr int deck_damaged = 2;  // frames 2-3: below half its hit points
constexpr int hull_part = 0, arm_part = 1, tip_part = 2, fan_part = 3;
constexpr int hull_frame = 0, arm_frame = 1, tip_frame = 2, fan_frame = 3;
// The arm turns about a pivot on the deck; its tip sits arm_length px along
// the arm plus the extension.
constexpr int arm_dx = 34, arm_dy = -30;
constexpr int arm_length = 40;
constexpr int arm_reach = 26;  // extension when fully out
// The fan under the nose, where the fans of bullets come from.
constexpr int fan_dx = -80, fan_dy = 30;
// Stage 4's laser leaves the lens at the nose.
constexpr int laser_dx = -104, laser_dy = 22;
}  // namespace crawler

}  // namespace common_frames
