// Stage 1's scenery: the masts and the crane standing out of the sea of
// clouds, the wreckage they shed, debris raining from the fight above, and
// the cloud banks the craft flies over, falls through and meets again above
// the city.
#pragma once

#include "enemies/scenery.h"

// Every piece climbs with the descent (scroll_speed_y) by its own factor.
// The falling wreckage (7, 8) and the debris (9 to 12) move with the scroll,
// not against it, and keep their own alpha.
inline constexpr PieceMotion stage1_motions[] = {
    // first, last, x factor, y factor, y by, margin, draw offsets, group, alpha
    {1, 1, 16, 1, 16, 1, VerticalScroll::SpeedY, 720, 200, 64, 0, 255},    // near cloud bank
    {13, 13, 16, 1, 16, 1, VerticalScroll::SpeedY, 720, 200, 64, 0, 255},  // near cloud bank
    {2, 2, 12, 1, 12, 1, VerticalScroll::SpeedY, 720, 124, 61, 0, 255},    // cloud banks
    {15, 15, 12, 1, 12, 1, VerticalScroll::SpeedY, 720, 124, 61, 0, 255},
    {21, 22, 12, 1, 12, 1, VerticalScroll::SpeedY, 720, 124, 61, 0, 255},
    {3, 3, 8, 1, 8, 1, VerticalScroll::SpeedY, 720, 98, 35, 0, 255},  // clouds
    {16, 16, 8, 1, 8, 1, VerticalScroll::SpeedY, 720, 98, 35, 0, 255},
    {4, 4, 4, 1, 4, 1, VerticalScroll::SpeedY, 720, 51, 35, 0, 255},  // small clouds
    {14, 14, 4, 1, 4, 1, VerticalScroll::SpeedY, 720, 51, 35, 0, 255},
    {17, 20, 4, 1, 4, 1, VerticalScroll::SpeedY, 720, 51, 35, 0, 255},
    {5, 5, 4, 1, 4, 1, VerticalScroll::SpeedY, 720, 125, 37, 0, 255},  // the crane
    {6, 6, 2, 1, 2, 1, VerticalScroll::SpeedY, 720, 125, 37, 0, 255},  // a mast
    {7, 7, -4, 1, 0, 1, VerticalScroll::None, 360, 27, 29, 0, 0},      // wreckage of the crane
    {8, 8, -2, 1, 0, 1, VerticalScroll::None, 360, 27, 29, 0, 0},      // wreckage of a mast
    {9, 9, -5, 2, -5, 2, VerticalScroll::SpeedY, 360, 27, 29, 0, 0},   // debris, nearest
    {10, 10, -2, 1, -2, 1, VerticalScroll::SpeedY, 360, 27, 29, 0, 0},
    {11, 11, -3, 2, -3, 2, VerticalScroll::SpeedY, 360, 27, 29, 0, 0},
    {12, 12, -1, 1, -1, 1, VerticalScroll::SpeedY, 360, 27, 29, 0, 0},  // debris, farthest
};
