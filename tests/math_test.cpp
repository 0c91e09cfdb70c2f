#include <gtest/gtest.h>

#include "play/game_math.h"

TEST(SinTable, EntriesHoldTheValueForTheNextAngle) {
  EXPECT_EQ(sin_table[0], 127);     // cos of one unit, truncated
  EXPECT_EQ(sin_table[1024], 0);    // sin of one unit: 0.785 truncated
  EXPECT_EQ(sin_table[255], 0);     // cos of a quarter turn
  EXPECT_EQ(sin_table[1023], 128);  // cos of a full turn
  EXPECT_EQ(sin_table[1024 + 255], 128);
  EXPECT_EQ(sin_table[511], -128);
}

TEST(SinTable, ReadsWrapAnyAngle) {
  EXPECT_EQ(table_cos(1024), table_cos(0));
  EXPECT_EQ(table_cos(-1), table_cos(1023));
  EXPECT_EQ(table_sin(1024 + 300), table_sin(300));
  EXPECT_EQ(table_sin(-256), table_sin(768));
  EXPECT_EQ(table_cos(5000), table_cos(5000 % 1024));
}

TEST(WrapAngle, IsATrueModulo) {
  struct Case { int in, out; } cases[] = {{-1, 1023}, {1024, 0}, {0, 0}, {1023, 1023}, {-1025, 1023}, {2100, 52}};
  for (auto c : cases) EXPECT_EQ(wrap_angle(c.in), c.out) << c.in;
}

TEST(AimAngle, Directions) {
  const int px = 1024;
  struct Case { int tx, ty, expect; } cases[] = {
      {-100 * px, 0, 512},   // straight left
      {100 * px, 0, 0},      // straight right
      {0, 5 * px, 255},      // dx 0 counts as 1: just short of straight down
      {0, -5 * px, 769},     // and just past straight up
      {100 * px, 100 * px, 128},
  };
  for (auto c : cases) EXPECT_EQ(aim_angle(c.tx, c.ty, 0, 0), c.expect) << c.tx << "," << c.ty;
}

TEST(TurnToward, TakesTheShortWay) {
  struct Case { int step, target, current, expect; } cases[] = {
      {8, 10, 1020, 4},   // through 0
      {8, 1020, 10, 2},   // back through 0
      {8, 10, 5, 10},     // close enough: lands on the target
      {8, 300, 100, 108},
      {8, 100, 300, 292},
  };
  for (auto c : cases) EXPECT_EQ(turn_toward(c.step, c.target, c.current), c.expect);
}

TEST(Offsets, FacingLeftPointsRightAndDown) {
  // At angle 512 an offset (across, along) lands 127/128 of the pixels to
  // the right (along) and down (across).
  EXPECT_EQ(offset_x(512, 0, 10, 0), 10160);
  EXPECT_EQ(offset_y(512, 10, 0, 0), 10160);
  EXPECT_EQ(offset_x(512, 10, 0, 0), 0);
  EXPECT_EQ(offset_y(512, 0, 10, 0), -10 * 8 * table_sin(512));
  EXPECT_EQ(offset_y(512, -10, 0, 5000), 5000 + 8 * -10 * table_sin(256));
}

TEST(GameRand, FollowsTheRuntimeFormulaFromSeedOne) {
  seed_game_rand(1);
  EXPECT_EQ(game_rand(), 41);
  EXPECT_EQ(game_rand(), 18467);
  EXPECT_EQ(game_rand(), 6334);
  EXPECT_EQ(game_rand(), 26500);
  // The state wraps as an unsigned 32-bit number, never overflowing.
  seed_game_rand(0xFFFFFFFFu);
  int r = game_rand();
  EXPECT_GE(r, 0);
  EXPECT_LE(r, 0x7FFF);
  EXPECT_EQ(game_rand_state(), 0xFFFFFFFFu * 214013u + 2531011u);
}
