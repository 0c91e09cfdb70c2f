// boss2.bmp against the pieces it draws: the walker, its core shut and open,
// the mid-boss and the boss section's machines each hold their node's hit
// shapes, and nothing on the sheet shines like enemy fire.
#include "boss_sheet_checks.h"

namespace {

using boss_sheet::Piece;

// Each piece's hit shapes, around the node's position (the picture's centre).
const Piece pieces[] = {
    {"core, shut", 2 * 16, {{73, 73, 22, -14}}},
    {"core, open", 2 * 16 + 6, {{70, 70, 26, 10}, {10, 47, -44, 129}, {12, 23, -63, 162}}},
    {"rear leg", 3 * 16, {{48, 48, 0, 0}}},
    {"front leg", 4 * 16, {{48, 48, 0, 0}}},
    {"long arm", 5 * 16, {{12, 12, -158, 21}, {12, 12, -126, 21}, {24, 24, -87, 33}}},
    {"shell gun", 6 * 16, {{48, 48, 0, 0}}},
    {"missile battery", 7 * 16, {{48, 48, 0, 0}}},
    {"conductor gun", 8 * 16, {{48, 48, 0, 0}}},
    {"mid-boss hull", 15 * 16, {{75, 30, 0, 0}, {43, 43, 0, 0}}},
    {"laser sweep", 18 * 16, {{14, 14, 0, 0}}},
    {"beam drone", 20 * 16, {{14, 14, 0, 0}}},
};

}  // namespace

TEST(Boss2Sheet, EveryPieceCoversItsHitShapes) {
  boss_sheet::expect_pieces_cover_their_shapes(boss_sheet::Sheet("boss2.bmp"), pieces);
}

TEST(Boss2Sheet, EnemyFireOutshinesTheSetPieces) {
  EXPECT_GT(boss_sheet::expect_fire_outshines(boss_sheet::Sheet("boss2.bmp")), 40);
}
