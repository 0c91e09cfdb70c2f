// Stage 7's own enemies (kinds 20 to 22), all released by the fortress's
// set pieces: the markers the last boss sets on the floor, the embers of the
// burning fortress and the sweepers that burst into orbs. Which picture of
// its row each one shows is set out here for the behaviours and the painter.
//
// Plain constants and declarations only: the picture generator includes
// this file too.
#pragma once

struct GameObject;

void step_floor_marker(GameObject& self);  // kind 20
void step_ember(GameObject& self);         // kind 21
void step_sweeper(GameObject& self);       // kind 22

namespace stage7_frames {

// Kind 20, the marker: a beacon on the floor, its lamp blinking (frames 0-1).
namespace marker {
constexpr int blinking = 0;
}

// Kind 21, the ember: frames 0-3 flare brighter step by step as it burns
// out, frame 4 is its dull glow between flares.
namespace ember {
constexpr int steps = 4;
constexpr int dull = 4;
constexpr int step_frames = 8;
}  // namespace ember

// Kind 22, the sweeper: a small orb-carrier with fins (frames 0-1).
namespace sweeper {
constexpr int flying = 0;
constexpr int radius = 12;
}  // namespace sweeper

}  // namespace stage7_frames
