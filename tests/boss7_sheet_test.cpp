// boss7.bmp against the pieces it draws: the last machine's core, guns,
// hinge and rack, the beam cannon of every difficulty and the fortress's own
// pieces each hold their node's hit shapes, and nothing on the sheet shines
// like enemy fire.
#include "boss_sheet_checks.h"

namespace {

using boss_sheet::Piece;

// Each piece's hit shapes, around the node's position (the picture's centre).
const Piece pieces[] = {
    {"core", 2 * 16, {{105, 54, 9, -54}, {70, 70, -15, 22}, {42, 42, 50, 70}}},
    {"side cannon", 3 * 16, {{22, 22, -26, 0}}},
    {"hinge", 4 * 16, {{48, 48, 0, 0}}},
    {"beam cannon, easy", 5 * 16, {{30, 30, -150, 0}, {30, 30, -80, 0}, {33, 33, -12, 0}}},
    {"beam cannon, normal", 5 * 16 + 1, {{30, 30, -150, 0}, {30, 30, -80, 0}, {33, 33, -12, 0}}},
    {"beam cannon, hard", 5 * 16 + 2, {{30, 30, -150, 0}, {30, 30, -80, 0}, {33, 33, -12, 0}}},
    {"beam cannon, insane", 5 * 16 + 3, {{30, 30, -150, 0}, {30, 30, -80, 0}, {33, 33, -12, 0}}},
    {"missile rack, covered", 6 * 16, {{48, 48, 0, 0}}},
    {"missile rack, open", 6 * 16 + 1, {{48, 48, 0, 0}}},
    {"spinner", 22 * 16, {{14, 14, 0, 0}}},
    {"drifter", 23 * 16, {{14, 14, 0, 0}}},
    // The carriers are drawn a quarter turn round: on the sheet their flat
    // 96 x 22 box stands upright.
    {"rising carrier, power", 24 * 16, {{11, 48, 0, 0}}},
    {"rising carrier, shield", 25 * 16, {{11, 48, 0, 0}}},
    {"faller", 26 * 16, {{14, 14, 0, 0}}},
};

}  // namespace

TEST(Boss7Sheet, EveryPieceCoversItsHitShapes) {
  boss_sheet::expect_pieces_cover_their_shapes(boss_sheet::Sheet("boss7.bmp"), pieces);
}

TEST(Boss7Sheet, EnemyFireOutshinesTheSetPieces) {
  EXPECT_GT(boss_sheet::expect_fire_outshines(boss_sheet::Sheet("boss7.bmp")), 20);
}
