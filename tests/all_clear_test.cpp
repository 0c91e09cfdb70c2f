// Clearing the last stage: its results pay the life bonus straight into the
// score, the run ends with AllClear, and the ending and emblem screens follow.
// The stage is put into the state its boss's fall leaves (boss_phase 0), so
// the chain runs without the boss itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/autopilot.h"
#include "app/driver.h"
#include "app/main_loop.h"
#include "app/options.h"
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

namespace {

// The number a record file holds, or -1 when the run did not write it.
int64_t record_file(const std::string& root, const std::string& name) {
  std::ifstream in(root + "/option/" + name);
  int64_t v = -1;
  if (!(in >> v)) return -1;
  return v;
}

}  // namespace

// A run started from the command line keeps what the same run started from
// the title keeps (headless, without the screens): a normal run its hi score
// and clear, a stage-select run its stage reached. A run the player did not
// fly, a playback, and a run the frame limit stopped keep nothing.
TEST_F(AllClear, ARunFromTheCommandLineKeepsTheRecordsOfItsKind) {
  struct Case {
    const char* what;
    DirectRun run;
    int stage;  // the stage whose boss has just fallen
    bool autopilot, invincible;
    int64_t frame_limit;  // -1: none; 400 stops the run in the results, after their tally
    bool hi_score;        // score1.dat holds the run's score
    int64_t clear, clear_main, clear_sub, clear_charge;  // -1: not written
    int64_t reached;                                     // start1.dat; -1: not written
  } cases[] = {
      {"--normal clears the game", DirectRun::Normal, 7, false, false, -1, true, 1, 10, 100, 1, -1},
      {"--normal --autopilot", DirectRun::Normal, 7, true, false, -1, false, -1, -1, -1, -1, -1},
      {"--normal --invincible", DirectRun::Normal, 7, false, true, -1, false, -1, -1, -1, -1, -1},
      {"--normal stopped by --frames", DirectRun::Normal, 7, false, false, 400, false, -1, -1, -1, -1, -1},
      // Cleared stage 3, then stopped as the reset key stops a run.
      {"--normal clears stage 3", DirectRun::Normal, 3, false, false, -1, false, -1, -1, -1, -1, 4},
      {"--stage 3 clears it", DirectRun::StageSelect, 3, false, false, -1, false, -1, -1, -1, -1, 4},
      {"--stage 3 --autopilot", DirectRun::StageSelect, 3, true, false, -1, false, -1, -1, -1, -1, -1},
      {"--stage 3 stopped by --frames", DirectRun::StageSelect, 3, false, false, 400, false, -1, -1, -1, -1, -1},
      {"--play-replay clears the game", DirectRun::Replay, 7, false, false, -1, false, -1, -1, -1, -1, -1},
  };
  const CommandLine saved = command_line;
  frames_left = -1;  // headless, no screen waits for a key
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_ + "/option");
    hi_score[1] = stage_reached[1] = 0;
    clear_flag[1] = clear_main[1] = clear_sub[1] = clear_charge[1] = 0;
    CommandLine line;
    line.headless = true;
    line.run = c.run;
    line.stage = c.stage;
    line.replay_file = root_ + "/none.rpy";
    line.loadout[0] = 2;
    line.loadout[1] = 1;
    line.loadout[2] = 3;
    line.autopilot = c.autopilot;
    line.invincible = c.invincible;
    line.frames = c.frame_limit;
    command_line = line;
    prepare_direct_run(line);
    current_stage = c.stage;
    quit_requested = exit_requested = 0;
    run_start();
    seams.save_stage_reached = hold_stage_reached;
    ASSERT_TRUE(stage_start());
    stage_frame = 170;
    run_score = 4000000;
    boss_timer = 1234;
    boss_phase = 0;
    ASSERT_TRUE(play_out_the_stage());
    if (c.frame_limit > 0) {
      EXPECT_TRUE(run_stopped_by_frame_limit);
      if (c.run == DirectRun::StageSelect) {
        EXPECT_EQ(stage_reached[1], 4) << "the results were tallied before the stop";
      }
    }
    const int32_t final_score = run_score;
    end_direct_run();
    seams.save_stage_reached = save_stage_reached;
    set_autopilot(false);
    invincible_craft = false;
    EXPECT_EQ(record_file(root_, "score1.dat"), c.hi_score ? final_score : -1);
    EXPECT_EQ(record_file(root_, "clear1.dat"), c.clear);
    EXPECT_EQ(record_file(root_, "clearMain1.dat"), c.clear_main);
    EXPECT_EQ(record_file(root_, "clearSub1.dat"), c.clear_sub);
    EXPECT_EQ(record_file(root_, "clearCharge1.dat"), c.clear_charge);
    EXPECT_EQ(record_file(root_, "start1.dat"), c.reached);
  }
  command_line = saved;
}
