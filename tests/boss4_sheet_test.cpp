// boss4.bmp against the pieces it draws: the robot's torso, thighs and guns
// in reach, the carrier, the gun car and the tower each hold their node's
// hit shapes, and nothing on the sheet shines like enemy fire.
#include "boss_sheet_checks.h"

namespace {

using boss_sheet::Piece;

// Each piece's hit shapes, around the node's position (the picture's centre).
const Piece pieces[] = {
    {"torso, hatch shut", 2 * 16, {{24, 58, 6, 26}}},
    {"torso, hatch open", 2 * 16 + 5, {{24, 58, 6, 26}}},
    {"front thigh", 3 * 16, {{24, 24, 0, 0}}},
    {"rear thigh", 4 * 16, {{24, 24, 0, 0}}},
    {"arm cannon, deployed", 5 * 16 + 1, {{15, 15, -83, 5}, {15, 15, -59, 5}}},
    {"shoulder gun, deployed", 6 * 16 + 1, {{16, 16, -70, 14}, {16, 16, -35, 14}}},
    {"back gun, in reach", 7 * 16 + 1, {{11, 11, -53, -3}, {11, 11, -31, -3}}},
    {"far shoulder gun, in reach", 8 * 16 + 1, {{11, 11, -45, -3}, {11, 11, -23, -3}}},
    {"carrier", 23 * 16, {{80, 13, -5, 22}, {48, 48, -31, 10}}},
    // The car is drawn 5 px ahead of and 9 px above the gun's pivot; its
    // circle sits 4 px behind and 16 px above the pivot.
    {"gun car", 24 * 16 + 8, {{36, 36, 9, -7}}},
    {"tower", 27 * 16, {{36, 36, -32, -81}}},
};

}  // namespace

TEST(Boss4Sheet, EveryPieceCoversItsHitShapes) {
  boss_sheet::expect_pieces_cover_their_shapes(boss_sheet::Sheet("boss4.bmp"), pieces);
}

TEST(Boss4Sheet, EnemyFireOutshinesTheSetPieces) {
  EXPECT_GT(boss_sheet::expect_fire_outshines(boss_sheet::Sheet("boss4.bmp")), 50);
}
