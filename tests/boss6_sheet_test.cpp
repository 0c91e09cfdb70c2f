// boss6.bmp against the pieces it draws: the third robot's core, head cannon
// and launcher arm, and both twins, each hold their node's hit shapes, and
// nothing on the sheet shines like enemy fire.
#include "boss_sheet_checks.h"

namespace {

using boss_sheet::Piece;

// Each piece's hit shapes, around the node's position (the picture's centre).
// The twins' round hulls are their sub-sprites over the spine pictures.
const Piece pieces[] = {
    {"core", 2 * 16, {{16, 25, -23, -15}, {10, 31, 1, 21}, {40, 20, 53, 64}}},
    {"head cannon", 3 * 16, {{24, 24, 0, 0}}},
    {"launcher arm (at rest the game turns it)", 4 * 16, {{10, 10, -114, 24}, {15, 15, -78, 24}, {23, 23, -34, 24}}},
    {"upper twin: spine and deck", 15 * 16, {{185, 17, 12, -63}, {120, 15, 81, -35}}},
    {"upper twin: hull", 15 * 16 + 8, {{75, 75, 68, -5}}},
    {"lower twin: spine and deck", 16 * 16, {{185, 17, 12, 63}, {120, 15, 81, 35}}},
    {"lower twin: hull", 16 * 16 + 8, {{75, 75, 68, 5}}},
};

}  // namespace

TEST(Boss6Sheet, EveryPieceCoversItsHitShapes) {
  boss_sheet::expect_pieces_cover_their_shapes(boss_sheet::Sheet("boss6.bmp"), pieces);
}

TEST(Boss6Sheet, EnemyFireOutshinesTheSetPieces) {
  EXPECT_GT(boss_sheet::expect_fire_outshines(boss_sheet::Sheet("boss6.bmp")), 20);
}
