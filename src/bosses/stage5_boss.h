// Stage 5's boss, the space bunker, and the set pieces of open space
// (set-piece kinds 1 to 10 and 21 to 24 of stage 5). Their handlers are in
// setpiece_kinds.h; this header holds what the bunker's parts, the painter
// and the tests share.
#pragma once

#include <cstdint>

// The bunker body's two signal words: the core raises the first once it is
// below a third of its hit points, the body the second once its main gun
// has gone.
constexpr int bunker_rage_word = 5;
constexpr int bunker_hold_word = 6;

// The bunker's part slots.
constexpr int bunker_core_slot = 0;
constexpr int bunker_main_gun_slot = 1;
constexpr int bunker_first_wing_slot = 2;  // slots 2 to 7: three upper, three lower wing guns
constexpr int bunker_wing_guns = 6;
constexpr int bunker_upper_turret_slot = 8;
constexpr int bunker_lower_turret_slot = 9;

// The body stops once it has come this far in (px).
constexpr int32_t bunker_stop_x_px = 151;

// Wing guns still standing (slots 2 to 7 above 0).
struct GameObject;
int32_t bunker_wing_guns_alive(const GameObject& body);

// The core's volley period before the fire-interval rule: 200 frames, and
// 30 more for every wing gun still standing.
int32_t bunker_volley_base(const GameObject& body);

// The crawler's speed-up period for its row parameter: 16 - 4p frames, with
// p held to the 0..2 its controllers give, so the period is never 0.
int32_t crawler_speedup_period(int32_t p);

// The pictures of the stage 5 set pieces (boss5.bmp), sub-sprites from frame
// 8 of their kind's row. The painter includes this file too.
namespace stage5_setpiece_frames {
constexpr int wing_gun_out_px = 80;     // a wing gun waits this far beyond its place
constexpr int turret_out_px = 100;      // a turret waits this far right of its place
constexpr int hatch_out_px = 40;        // a hatch starts this far out
constexpr int lamp_dx = 5, lamp_dy = 16;  // an armour plate's lamp
constexpr int gunboat_engine_dx = 93;   // the gunboat's engine block, right of its centre
constexpr int gunboat_flare_steps = 6;  // engine: dark 0, then the flare 1..5
constexpr int drop_ship_frames = 2;     // far 0, coming forward 1
constexpr int crawler_frames = 3;       // one picture per row parameter
constexpr int crawler_half_w = 40, crawler_half_h = 20;
}  // namespace stage5_setpiece_frames
