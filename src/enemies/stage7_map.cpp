// Stage 7's map: three item carriers, the warning and the boss rising from
// below; while the fight goes on, rising item carriers come up from the
// bottom edge. Everything else in the stage is placed by its controller.
#include "enemies/stage_map_rows.h"

using namespace stage_rows;

constexpr StageMapRow stage7_map[stage_map_length] = {
    // three item carriers from the left: top, bottom, centre
    at(97, piece(30), 380, -120, 512),
    at(99, piece(31), 380, 120, 512),
    at(103, piece(31), 380, 0, 512),
    // the warning, then the boss rises from below the centre
    at(125, warning, 380, 120, 0),
    at(140, piece(1), 0, 360, 512),
    // seven rising item carriers during the fight, the second and sixth with a shield
    at(335, piece(24), 120, 280, 768),
    at(345, piece(25), 60, 280, 768),
    at(365, piece(24), 120, 280, 768),
    at(375, piece(24), 60, 280, 768),
    at(395, piece(24), 120, 280, 768),
    at(405, piece(25), 60, 280, 768),
    at(415, piece(24), 120, 280, 768),
    end_of_map,
};
