// Stage 3's scenery: hangars, mesas and the base's equipment on the horizon,
// the military buildings of the base whose walls carry grids of breakable
// blocks, and the perimeter barrier along the road.
#pragma once

#include "enemies/scenery.h"

// The horizon pieces stand on their positions; the buildings hang from the
// top-left corner their block grids are measured from (the single storeys 12
// and 18 are cut to the storey itself); the barrier lies just below its
// position, in front of the buildings' feet.
inline constexpr PieceMotion stage3_motions[] = {
    // first, last, x factor, y factor, y by, margin, draw offsets, group, alpha
    {1, 4, 1, 2, 0, 1, VerticalScroll::None, 480, 0, 58, 0, 0},      // hangars and mesas
    {30, 41, 1, 2, 0, 1, VerticalScroll::None, 480, 0, 50, 4, 0},    // radar, pump, beacon
    {11, 11, 7, 8, 0, 1, VerticalScroll::None, 640, 0, 0, 0, 0},     // block tower
    {12, 12, 7, 8, 0, 1, VerticalScroll::None, 640, 0, -58, 0, 0},   // bunker, ground storey
    {13, 13, 7, 8, 0, 1, VerticalScroll::None, 640, 0, 0, 0, 0},     // guard house
    {14, 14, 7, 8, 0, 1, VerticalScroll::None, 640, 0, 0, 0, 0},     // barracks
    {15, 15, 7, 8, 0, 1, VerticalScroll::None, 640, 0, 0, 0, 0},     // armoured hangar
    {16, 16, 7, 8, 0, 1, VerticalScroll::None, 640, 0, 0, 0, 0},     // command block
    {17, 17, 7, 8, 0, 1, VerticalScroll::None, 640, 0, 0, 0, 0},     // top of the block tower
    {18, 18, 7, 8, 0, 1, VerticalScroll::None, 640, 0, -58, 0, 0},   // a storey on the bunker
    {21, 24, 1, 1, 0, 1, VerticalScroll::None, 480, 0, -2, 0, 0},    // perimeter barrier
};

// The grid of breakable blocks a building carries: columns i and rows j at
// (x + a + i * di, y + b + j * dj) px from the building's position; `angle`
// tells the block which wall it sits in.
struct BlockGrid {
  int16_t sprite, columns, rows, a, di, b, dj, angle;
};
inline constexpr BlockGrid stage3_block_grids[] = {
    {11, 3, 6, 49, 30, 46, 21, 11},  {12, 2, 1, 50, 30, 85, 0, 12},  {13, 2, 3, 50, 28, 45, 21, 13},
    {14, 5, 4, 41, 30, 32, 19, 14},  {15, 6, 4, 95, 33, 42, 32, 15}, {16, 12, 4, 36, 20, 33, 30, 16},
    {17, 3, 3, 49, 30, 46, 21, 11},  {18, 2, 1, 50, 30, 85, 0, 12},
};
