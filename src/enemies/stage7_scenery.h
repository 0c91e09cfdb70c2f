// Stage 7's scenery: the light at the end of the fortress's tunnel, then,
// out in the open, the fortress's towers, struts and beacons streaming past,
// lit red by the fires and then blue.
#pragma once

#include "enemies/scenery.h"

// Scenery picture 2 is no piece: the backdrop draws it with picture 1 when
// the stage fades out.
inline constexpr PieceMotion stage7_motions[] = {
    // first, last, x factor, y factor, y by, margin, draw offsets, group, alpha
    {1, 1, 1, 1, 0, 1, VerticalScroll::None, 800, 0, 0, 0, 224},           // tunnel mouth's light
    {4, 5, 16, 1, 1, 1, VerticalScroll::Speed, 800, 39, 201, 0, 255},      // towers, red
    {13, 14, 16, 1, 1, 1, VerticalScroll::Speed, 800, 39, 201, 0, 255},    // towers, blue
    {7, 9, 12, 1, 12, 16, VerticalScroll::Speed, 800, 39, 101, 0, 255},    // struts, red
    {16, 18, 12, 1, 12, 16, VerticalScroll::Speed, 800, 39, 101, 0, 255},  // struts, blue
    {10, 12, 8, 1, 8, 16, VerticalScroll::Speed, 800, 39, 58, 0, 255},     // beacons, red
    {19, 21, 8, 1, 8, 16, VerticalScroll::Speed, 800, 39, 58, 0, 255},     // beacons, blue
};
