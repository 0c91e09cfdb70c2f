// Stage 4's scenery: lava rocks and a smoking vent on the cavern floor,
// between the far cavern and the near ledge (the stage draws them before its
// near layer).
#pragma once

#include "enemies/scenery.h"

// The pieces stand on their positions, their feet hidden by the near ledge.
inline constexpr PieceMotion stage4_motions[] = {
    // first, last, x factor, y factor, y by, margin, draw offsets, group, alpha
    {1, 4, 7, 8, 0, 1, VerticalScroll::None, 600, 0, 96, 0, 0},   // lava rocks
    {5, 5, 7, 8, 0, 1, VerticalScroll::None, 600, 0, 110, 0, 0},  // the vent
};
