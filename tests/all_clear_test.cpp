// Clearing the last stage: its results pay the life bonus straight into the
// score, the run ends with AllClear, and the ending and emblem screens follow.
// The stage is put into the state its boss's fall leaves (boss_phase 0), so
// the chain runs without the boss itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_loop.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/seams.h"
#include "core/stage_state.h"
#include "frontend/emblems.h"
#include "frontend/end_screens.h"
#include "frontend/records.h"
#include "platform/platform.h"
#include "play/player.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int Z = 0x2C;

class AllClear : public ::testing::Test {
 protected:
  void SetUp() override {
    old_root_ = game_root();
    root_ = scratch_folder("all-clear");
    set_game_root(root_);
    headless_clear_keys();
    // A screen that waits for a key it never gets ends here instead of hanging.
    frames_left = 3000;
    for (int d = 0; d < 4; ++d) {
      hi_score[d] = stage_reached[d] = 0;
      clear_flag[d] = clear_main[d] = clear_sub[d] = clear_charge[d] = clear_scored[d] = clear_nodamage[d] = 0;
      for (int16_t& seen : seen_clear[d]) seen = 0;
      for (uint8_t& flag : emblem_flag[d]) flag = 0;
    }
  }
  void TearDown() override {
    set_game_root(old_root_);
    frames_left = -1;
    headless_clear_keys();
    quit_requested = exit_requested = 0;
    play_kind = PlayKind::Normal;
    run_end = RunEnd::None;
    current_stage = 1;
    run_score = 0;
    hit_count = 0;
    for (int d = 0; d < 4; ++d) hi_score[d] = stage_reached[d] = clear_flag[d] = 0;
  }

  // A normal run on normal, in `stage`, whose boss has just fallen with
  // 1234 frames left: 13 seconds of time bonus.
  void boss_just_fell(int stage, int32_t lives, int16_t shield, int32_t score) {
    fresh_run(stage);
    play_kind = PlayKind::Normal;
    ASSERT_TRUE(stage_start());
    stage_frame = 170;
    life() = lives;
    shield_level = shield;
    run_score = score;
    extend_progress = score;  // the next point reaches an extend
    extends_left = 3;
    boss_timer = 1234;
    boss_phase = 0;
  }

  // Runs the frame loop to the end of the stage; false if it never ends.
  bool play_out_the_stage() {
    for (int pass = 0; pass < 2000; ++pass)
      if (!frame_loop_pass()) return true;
    return false;
  }

  std::string old_root_, root_;
};

}  // namespace

TEST_F(AllClear, TheLastResultsPayTheLifeBonusUnextendedAndEndTheRun) {
  constexpr int32_t extend_at = 1000000;  // normal's extend_step
  struct Case {
    int stage;
    int32_t lives;
    int16_t shield;
    int32_t bonus;  // time 13 x 6000 + shield x 20000 (+ lives x 40000 on stage 7)
    int32_t lives_after;
    int next_stage;
    RunEnd end;
  } cases[] = {
      // Stage 7 puts the whole sum straight into the score: no extend.
      {7, 2, 1, 78000 + 20000 + 80000, 2, 0, RunEnd::AllClear},
      {7, 1, 0, 78000 + 40000, 1, 0, RunEnd::AllClear},
      // Any other stage pays through the score routine, which extends.
      {6, 2, 1, 78000 + 20000, 3, 7, RunEnd::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + ", lives " + std::to_string(c.lives));
    boss_just_fell(c.stage, c.lives, c.shield, extend_at - 10);
    ASSERT_TRUE(play_out_the_stage());
    EXPECT_EQ(run_score, extend_at - 10 + c.bonus);
    EXPECT_EQ(life(), c.lives_after);
    EXPECT_EQ(current_stage, c.next_stage);
    EXPECT_EQ(run_end, c.end);
    EXPECT_GT(clear_timer, 600);
  }
}

// A normal run that clears the game: the hi score is written, THE END stands
// until the prompt is answered, the clear records follow, and the emblems
// screen announces the clear emblem of the level.
TEST_F(AllClear, TheEndingAndTheEmblemsFollowANormalClear) {
  boss_just_fell(7, 3, 3, 4000000);
  ASSERT_TRUE(play_out_the_stage());
  ASSERT_EQ(run_end, RunEnd::AllClear);
  const int32_t final_score = run_score;
  // The prompt opens on frame 160; a shot then keeps the lower choice.
  const int64_t frames = run_with_keys({{162, Z, true}, {163, Z, false}}, [] { EXPECT_TRUE(run_end_step()); });
  EXPECT_EQ(hi_score[1], final_score);
  std::ifstream score_file(root_ + "/option/score1.dat");
  int64_t written = 0;
  score_file >> written;
  EXPECT_EQ(written, final_score);
  EXPECT_EQ(clear_flag[1], 1);
  EXPECT_TRUE(fs::exists(root_ + "/option/clear1.dat"));
  EXPECT_EQ(emblem_flag[1][0], 1);
  // The announcement, unanswered, stands its full 800 frames after the ending.
  EXPECT_EQ(announcement_frames, 800);
  EXPECT_GE(frames, 161 + 800);
  EXPECT_EQ(stage_frame, 0);
}
