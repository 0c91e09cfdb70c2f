// Stage 4's own enemies (kinds 20 to 24), all released by the stage's set
// pieces: the rockets and missiles of the volcano's batteries and the smoke
// the walking boss kicks up. Which picture of its row each one shows is set
// out here for the behaviours and the painter.
//
// Plain constants and declarations only: the picture generator includes
// this file too.
#pragma once

struct GameObject;

void step_climbing_rocket(GameObject& self);  // kind 20
void step_volcano_missile(GameObject& self);  // kind 21
void step_big_rocket(GameObject& self);       // kind 22
void step_slow_missile(GameObject& self);     // kind 23
void step_ground_smoke(GameObject& self);     // kind 24

namespace stage4_frames {

// Kinds 20 and 22, the rockets: frames 0-1, the motor flickers.
namespace rocket {
constexpr int flying = 0;
constexpr int radius = 5, big_radius = 11;
constexpr int tail_along = -10, big_tail_along = -18;  // the second circle, ahead of the centre
constexpr int puff_behind = 10;
}  // namespace rocket

// Kinds 21 and 23, the missiles: frames 0-1.
namespace missile {
constexpr int flying = 0;
constexpr int radius = 5;
constexpr int nose_along = -10;
}  // namespace missile

// Kind 24, the ground smoke: five steps of a dust cloud (0-4), the same
// cloud darker for the boss's feet (5-9), and frame 10 left empty, shown on
// every other frame so that the smoke seems thin.
namespace ground_smoke {
constexpr int steps = 5;
constexpr int dark_first = 5;
constexpr int thin = 10;
constexpr int step_frames = 6;
}  // namespace ground_smoke

}  // namespace stage4_frames
