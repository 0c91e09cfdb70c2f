// boss1.bmp against the pieces it draws: every picture of stage 1's set
// pieces holds its node's hit shapes (their brightness is checked with every
// painted set piece in the catalogue test).
#include "boss_sheet_checks.h"

namespace {

using boss_sheet::Piece;

// Each piece's hit shapes, around the node's position (the picture's centre).
const Piece pieces[] = {
    {"hover skirt", 4 * 16, {{48, 48, 0, 0}}},
    {"hover skirt", 5 * 16, {{48, 48, 0, 0}}},
    {"flamethrower arm", 6 * 16, {{105, 10, 0, -3}}},
    {"shoulder gun", 7 * 16, {{48, 48, 0, 0}}},
    {"core", 2 * 16, {{52, 52, -2, 4}, {10, 60, 33, -7}, {34, 34, 38, 80}}},
    {"hip armour", 3 * 16, {{48, 48, 0, 0}}},
    // The pod rides on the core's shoulder and leaves the core's eye in sight.
    {"missile pod", 8 * 16, {{48, 48, 0, 0}}, true},
    {"mid-boss hull", 15 * 16, {{8, 75, 54, -5}, {120, 14, 46, -14}, {120, 8, -59, 7}}},
    {"mid-boss upper turret", 16 * 16, {{18, 18, 0, 0}}},
    {"mid-boss lower turret", 17 * 16, {{18, 18, 0, 0}}},
    {"falling craft", 18 * 16, {{14, 14, 0, 0}}},
};

}  // namespace

TEST(Boss1Sheet, EveryPieceCoversItsHitShapes) {
  boss_sheet::expect_pieces_cover_their_shapes(boss_sheet::Sheet("boss1.bmp"), pieces);
}
