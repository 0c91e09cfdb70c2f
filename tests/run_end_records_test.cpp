// What the end of a run writes, for every kind of run: only a normal run
// that ended in a game over or a clear may raise the hi score, only a normal
// clear writes the clear records, and only a normal run is shown the
// emblems. Replays, stage-select runs and the title's sample play leave
// every record file alone, however well they scored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_loop.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "frontend/emblems.h"
#include "frontend/records.h"
#include "platform/platform.h"
#include "play/player.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int Z = 0x2C;  // the shot key

const char* kind_name(PlayKind k) {
  switch (k) {
    case PlayKind::Normal: return "normal";
    case PlayKind::Replay: return "replay";
    case PlayKind::StageSelect: return "stage select";
    case PlayKind::Sample: return "sample";
  }
  return "?";
}

const char* end_name(RunEnd e) {
  switch (e) {
    case RunEnd::None: return "none";
    case RunEnd::GameOver: return "game over";
    case RunEnd::AllClear: return "all clear";
  }
  return "?";
}

class RunEndRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    old_root_ = game_root();
    headless_clear_keys();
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
    forget_records();
  }
  static void forget_records() {
    for (int d = 0; d < 4; ++d) {
      hi_score[d] = stage_reached[d] = 0;
      clear_flag[d] = clear_main[d] = clear_sub[d] = clear_charge[d] = clear_scored[d] = clear_nodamage[d] = 0;
      for (int16_t& seen : seen_clear[d]) seen = 0;
      for (uint8_t& flag : emblem_flag[d]) flag = 0;
    }
  }
  // A run of the kind that has just ended, on normal, with a hi score of
  // 1000 on the books; the screens that follow are answered with a shot
  // once their prompt is open.
  void end_run(PlayKind kind, RunEnd end, int32_t score, const std::string& folder) {
    root_ = scratch_folder(folder);
    set_game_root(root_);
    forget_records();
    hi_score[1] = 1000;
    difficulty = 1;
    current_stage = 0;
    play_kind = kind;
    run_end = end;
    run_score = score;
    hit_count = 0;
    stage_frame = 1234;
    announcement_frames = -1;
    frames_left = 3000;  // a screen waiting for a key it never gets ends here
    run_with_keys({{162, Z, true}, {163, Z, false}}, [] { EXPECT_TRUE(run_end_step()); });
  }
  bool written(const std::string& file) const { return fs::exists(root_ + "/option/" + file); }
  int64_t value_of(const std::string& file) const {
    std::ifstream in(root_ + "/option/" + file);
    int64_t v = -1;
    in >> v;
    return v;
  }
  std::string old_root_, root_;
};

}  // namespace

TEST_F(RunEndRecords, OnlyANormalRunThatEndedRaisesTheHiScore) {
  struct Case {
    PlayKind kind;
    RunEnd end;
    bool hi_written, clear_written, emblems_shown;
  } cases[] = {
      {PlayKind::Normal, RunEnd::GameOver, true, false, true},
      {PlayKind::Normal, RunEnd::AllClear, true, true, true},
      {PlayKind::Normal, RunEnd::None, false, false, false},  // the reset key
      {PlayKind::Replay, RunEnd::GameOver, false, false, false},
      {PlayKind::Replay, RunEnd::AllClear, false, false, false},
      {PlayKind::Replay, RunEnd::None, false, false, false},
      {PlayKind::StageSelect, RunEnd::GameOver, false, false, false},
      {PlayKind::StageSelect, RunEnd::AllClear, false, false, false},
      {PlayKind::StageSelect, RunEnd::None, false, false, false},
      {PlayKind::Sample, RunEnd::GameOver, false, false, false},
      {PlayKind::Sample, RunEnd::AllClear, false, false, false},
      {PlayKind::Sample, RunEnd::None, false, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << kind_name(c.kind) << " run, " << end_name(c.end));
    end_run(c.kind, c.end, 5000, "run-end-" + std::to_string(n++));
    EXPECT_EQ(hi_score[1], c.hi_written ? 5000 : 1000);
    EXPECT_EQ(written("score1.dat"), c.hi_written);
    if (c.hi_written) {
      EXPECT_EQ(value_of("score1.dat"), 5000);
    }
    EXPECT_EQ(written("clear1.dat"), c.clear_written);
    EXPECT_EQ(clear_flag[1], c.clear_written ? 1 : 0);
    EXPECT_EQ(announcement_frames >= 0, c.emblems_shown);
    EXPECT_FALSE(written("start1.dat")) << "the stage record is written by the results, not here";
    for (int d : {0, 2, 3}) EXPECT_EQ(hi_score[d], 0) << "level " << d;
    EXPECT_EQ(stage_frame, 0) << "the title's idle timer starts afresh";
  }
}

TEST_F(RunEndRecords, TheHiScoreRisesOnlyWhenStrictlyBeaten) {
  struct Case {
    int32_t score;
    bool written;
  } cases[] = {{999, false}, {1000, false}, {1001, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    end_run(PlayKind::Normal, RunEnd::GameOver, c.score, "hi-" + std::to_string(c.score));
    EXPECT_EQ(hi_score[1], c.written ? c.score : 1000);
    EXPECT_EQ(written("score1.dat"), c.written);
  }
}
