// The frame loop's order and skip rules, the blast ring, the stage start and
// the frame end.
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "bosses/setpieces.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "platform/platform.h"
#include "play/game_math.h"
#include "play/player.h"
#include "test_support.h"

namespace {

class FrameLoop : public ::testing::Test {
 protected:
  // Each test starts on a freshly begun stage at difficulty 1 with no keys held; the assert stops
  // the test if that stage start fails.
  void SetUp() override {
    headless_clear_keys();
    fresh_run(1);
    ASSERT_TRUE(stage_start());
  }
  // Clears held keys, any close request and the quit and exit flags, so a test that closes or
  // resets does not end the next one.
  void TearDown() override {
    headless_clear_keys();
    clear_close_request();
    quit_requested = exit_requested = 0;
  }
};

}  // namespace

TEST_F(FrameLoop, RespawnFreezeDrawsButStepsNothing) {
  // Three frames of freeze: after one pass it reads 2, and every timer set here keeps its value.
  respawn_freeze = 3;
  invuln_timer = 50;
  smoke_block = 10;
  boss_phase = 9;
  boss_timer = 100;
  const int32_t frame = stage_frame;
  ASSERT_TRUE(frame_loop_pass());
  EXPECT_EQ(respawn_freeze, 2);
  EXPECT_EQ(stage_frame, frame);  // the player update did not run
  EXPECT_EQ(boss_timer, 100);
  EXPECT_EQ(invuln_timer, 50);
  EXPECT_EQ(smoke_block, 10);
}

TEST_F(FrameLoop, LateStageClearFreezesTheWorld) {
  struct Case { int32_t clear, frame_advance; } cases[] = {{200, 1}, {201, 0}, {450, 0}};
  for (auto c : cases) {
    clear_timer = c.clear;
    const int32_t frame = stage_frame;
    frame_loop_pass();
    EXPECT_EQ(stage_frame - frame, c.frame_advance) << "clear_timer " << c.clear;
    stage_over = 0;
  }
}

TEST_F(FrameLoop, TimersOfAnOrdinaryFrame) {
  invuln_timer = 5;
  smoke_block = 3;
  boss_phase = 9;
  boss_timer = 1;
  // After one pass smoke_block has gone from 3 to 1, a fall of 2. invuln_timer and respawn_guard
  // fall by 1.
  respawn_guard = 2;
  ASSERT_TRUE(frame_loop_pass());
  EXPECT_EQ(invuln_timer, 4);
  EXPECT_EQ(smoke_block, 1);
  EXPECT_EQ(boss_timer, 0);
  EXPECT_EQ(respawn_guard, 1);
  ASSERT_TRUE(frame_loop_pass());
  EXPECT_EQ(smoke_block, 0);  // floor 0
  EXPECT_EQ(boss_timer, 0);   // not below 0
  // No boss yet: the boss timer stands still.
  boss_phase = 10;
  boss_timer = 50;
  frame_loop_pass();
  EXPECT_EQ(boss_timer, 50);
}

TEST_F(FrameLoop, BlastRingHitsOnlyStrictlyInside) {
  // The craft sits at screen (320, 224); the ring's centre 100 px right.
  player.x = 0;
  player.y = 0;
  // The ring grows 16 px a frame: 84 becomes 100 and 85 becomes 101. 2395 would become 2411 and is
  // held at 2400.
  blast_x = 420;
  blast_y = 224;
  blast_radius = 84;  // grows to 100 this frame: exactly on the rim, no hit
  blast_ring_step();
  EXPECT_EQ(blast_radius, 100);
  EXPECT_EQ(life(), 3);
  blast_radius = 85;  // 101: inside
  blast_ring_step();
  EXPECT_EQ(life(), 0);
  EXPECT_EQ(death_timer, 1);
  // It never grows past the whole screen.
  blast_radius = 2395;
  blast_ring_step();
  EXPECT_EQ(blast_radius, 2400);
  // Off while blast_x is 10000 or more.
  blast_x = 10000;
  blast_radius = 0;
  blast_ring_step();
  EXPECT_EQ(blast_radius, 0);
}

TEST_F(FrameLoop, StagesOneAndFiveAlwaysStartFromSeedOne) {
  struct Case { int stage; bool reseeded; } cases[] = {{1, true}, {2, false}, {5, true}, {7, false}};
  for (auto c : cases) {
    seed_game_rand(777);
    // One draw moves the generator off its seed. An unchanged state therefore shows no reseed, and
    // state 1 shows a fresh one.
    game_rand();
    const uint32_t before = game_rand_state();
    current_stage = c.stage;
    ASSERT_TRUE(stage_start());
    EXPECT_EQ(game_rand_state(), c.reseeded ? 1u : before) << "stage " << c.stage;
    EXPECT_EQ(boss_timer, 5000);
    EXPECT_EQ(boss_phase, 10);
  }
}

// Each end_frame moves the mark 17 ms on the virtual clock, so five frames reach start + 85.
TEST_F(FrameLoop, FrameEndPacesOnTheVirtualClock) {
  frame_mark = clock_ms();
  const uint64_t start = frame_mark;
  for (int i = 1; i <= 5; ++i) {
    ASSERT_EQ(end_frame(), 0);
    EXPECT_EQ(frame_mark, start + 17u * i);
  }
}

TEST_F(FrameLoop, ClosingTheWindowUnwinds) {
  request_close();
  EXPECT_EQ(end_frame(), -1);
  EXPECT_EQ(quit_requested, 1);
  EXPECT_EQ(current_stage, 0);
  EXPECT_EQ(death_timer, 1);
  // The loading screen of a stage start notices it too.
  current_stage = 2;
  EXPECT_FALSE(stage_start());
}

TEST_F(FrameLoop, ResetKeyEndsTheRunWithoutAnEndScreen) {
  // With the reset binding held, the pass returns false and clears the stage, leaving run_end at
  // None.
  headless_set_key(key_bind[bind_reset], true);
  EXPECT_FALSE(frame_loop_pass());
  EXPECT_EQ(current_stage, 0);
  EXPECT_EQ(run_end, RunEnd::None);
}

TEST_F(FrameLoop, PlaybackStopsOnAFreshShotPress) {
  play_kind = PlayKind::Replay;
  // The shot held from before must be let go first: the second pass clears held_shot, and only the
  // fresh press on the third pass ends playback.
  held_shot = 1;  // held from before the stage began
  headless_set_key(key_bind[bind_shot], true);
  EXPECT_TRUE(frame_loop_pass());
  headless_set_key(key_bind[bind_shot], false);
  EXPECT_TRUE(frame_loop_pass());
  EXPECT_EQ(held_shot, 0);
  headless_set_key(key_bind[bind_shot], true);
  EXPECT_FALSE(frame_loop_pass());
  EXPECT_EQ(current_stage, 0);
}

TEST_F(FrameLoop, StageClearAdvances) {
  struct Case { PlayKind kind; int stage, next; RunEnd end; } cases[] = {
      {PlayKind::Normal, 4, 5, RunEnd::None},
      {PlayKind::Normal, 7, 0, RunEnd::AllClear},
      {PlayKind::Sample, 3, 0, RunEnd::None},
      {PlayKind::Sample, 2, 3, RunEnd::None},
  };
  for (auto c : cases) {
    play_kind = c.kind;
    current_stage = c.stage;
    stage_over = 0;
    run_end = RunEnd::None;
    // A clear_timer of 601 makes the pass end the stage. Normal play goes from 4 to 5, and 7 ends
    // with AllClear; a sample run goes from 2 to 3 and stops after 3.
    clear_timer = 601;
    EXPECT_FALSE(frame_loop_pass());
    EXPECT_EQ(current_stage, c.next);
    EXPECT_EQ(run_end, c.end);
    EXPECT_EQ(stage_over, 1);
  }
}
