// Which picture of its sprite row each enemy of stages 5 and 6 shows, and
// where its parts and muzzles sit, so that the behaviours and the painted
// sheets (teki5.bmp, teki6.bmp) agree. As for the common kinds, a row holds
// 16 pictures: the body's own frames from 0, the sub-sprites from 8.
//
// Offsets are pixels for a body facing left: along grows backward, across
// grows downward. Plain constants only: the picture generator includes this
// file too.
#pragma once

namespace stage56_frames {

// Kind 25 of both stages, the walker mid-boss: a tall two-legged machine.
// Its own picture is the legs (drawn at the body's tilt); the hull (part 0)
// tilts with them, the gun (part 1) turns with the facing about the pivot.
namespace walker {
constexpr int legs_cruising = 0;  // frames 0-1: the foot jets flicker
constexpr int legs_charging = 2;  // frames 2-3: legs swept back, long jets
constexpr int hull_part = 0, gun_part = 1;
constexpr int hull_frame = 0, gun_frame = 1;  // part frames
// The box (16 x 40) sits this far below the pivot, turned with the facing.
constexpr int box_across = 12;
// Its fire leaves the muzzle this far ahead of the pivot along the facing.
constexpr int muzzle_ahead = 44;
}  // namespace walker

// Stage 5, kind 20: the space gunship, a long hull with a round engine pod
// behind it.
namespace space_gunship {
constexpr int cruising = 0;  // frames 0-1: engine flicker
constexpr int pod_along = 44, pod_radius = 35;
constexpr int hull_half_w = 67, hull_half_h = 12;
}  // namespace space_gunship

// Stage 5, kind 26: the riser, a flat blade that climbs out of the depths.
namespace blade_riser {
constexpr int flying = 0;  // frames 0-1
}

// Stage 6, kind 20: the wall, a round core between two long arms.
namespace wall {
constexpr int holding = 0;  // frames 0-1: vents glow in turn
constexpr int core_along = 10, core_radius = 36;
constexpr int arm_along = 5, arm_across = 29, arm_half_w = 50, arm_half_h = 10;
constexpr int gun_ahead = 52;
constexpr int gun_across[4] = {-38, -21, 21, 38};
}  // namespace wall

// Stage 6, kind 26: the pinwheel, four blades round a hub.
namespace pinwheel {
constexpr int turning = 0;  // frames 0-1
constexpr int gun_along = 20, gun_across = 20;
}  // namespace pinwheel

// Stage 6, kind 27: the shard the walker mid-boss throws, two circles
// along its length.
namespace shard {
constexpr int flying = 0;  // frames 0-1
constexpr int circle_along = 8;
}  // namespace shard

// Stage 6, kind 28: the bar.
namespace bar {
constexpr int flying = 0;  // frames 0-1
constexpr int blast_spread = 30;
}  // namespace bar

// Stage 6, kind 29: the turner.
namespace turner {
constexpr int flying = 0;  // frames 0-1
constexpr int muzzle_ahead = 22;
}  // namespace turner

// Stage 6, kind 30: the spark.
namespace spark {
constexpr int flying = 0;  // frames 0-3
constexpr int frames = 4;
}  // namespace spark

// Stage 6, kind 31: the riser, a spinning disc with a gun on each side.
namespace disc_riser {
constexpr int spinning = 0;  // frames 0-1
constexpr int gun_across = 20;
}  // namespace disc_riser

}  // namespace stage56_frames
