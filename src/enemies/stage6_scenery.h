// Stage 6's scenery: ribs of the tunnel standing before its far wall, and
// rows of blinking lamps along the far ceiling and the far floor.
#pragma once

#include "enemies/scenery.h"

// Both hang from their centres.
inline constexpr PieceMotion stage6_motions[] = {
    // first, last, x factor, y factor, y by, margin, draw offsets, group, alpha
    {1, 1, 33, 64, 0, 1, VerticalScroll::None, 1080, 28, 58, 0, 0},  // rib
    {2, 5, 19, 32, 0, 1, VerticalScroll::None, 540, 22, 15, 0, 0},   // lamp, four frames
};
