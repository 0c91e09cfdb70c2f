// GAME OVER and THE END: how long they stand, the save prompt of a normal
// run, and the clear records written after an all-clear.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "core/seams.h"
#include "frontend/end_screens.h"
#include "frontend/records.h"
#include "frontend/replay.h"
#include "platform/platform.h"
#include "play/player.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int Z = 0x2C;
// The screen reads the keys after its frame end: a key of the script's
// frame f + 1 is seen on the screen's frame f.

class EndScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    old_root_ = game_root();
    root_ = scratch_folder("end-screen");
    set_game_root(root_);
    quit_requested = exit_requested = 0;
    // A screen that waits for a key it never gets ends here instead of hanging.
    frames_left = 2000;
    difficulty = 1;
    run_score = 1234;
    loadout[0] = 2;
    loadout[1] = 0;
    loadout[2] = 3;
    hit_count = 5;
    for (int d = 0; d < 4; ++d) clear_flag[d] = clear_main[d] = clear_sub[d] = clear_charge[d] = clear_scored[d] = clear_nodamage[d] = 0;
  }
  void TearDown() override {
    set_game_root(old_root_);
    frames_left = -1;
    clear_close_request();
    quit_requested = exit_requested = 0;
    play_kind = PlayKind::Normal;
    run_end = RunEnd::None;
    current_stage = 1;
    loadout[0] = loadout[1] = loadout[2] = 0;
    hit_count = 0;
    run_score = 0;
  }
  int replays_saved() {
    std::error_code ec;
    int n = 0;
    for (fs::directory_iterator it(root_ + "/replay/normal", ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
  }
  std::string old_root_, root_;
};

}  // namespace

TEST_F(EndScreen, OnlyANormalRunIsOfferedTheSaveAndOthersStand320Frames) {
  struct Case {
    PlayKind kind;
    int64_t frames;  // with a shot pressed on frame 170
  } cases[] = {{PlayKind::Normal, 170}, {PlayKind::Replay, 320}, {PlayKind::Sample, 320}, {PlayKind::StageSelect, 320}};
  for (const Case& c : cases) {
    play_kind = c.kind;
    run_end = RunEnd::GameOver;
    EXPECT_EQ(run_with_keys({{171, Z, true}}, run_end_screen), c.frames) << static_cast<int>(c.kind);
    EXPECT_FALSE(end_screen_saved);
  }
  EXPECT_EQ(replays_saved(), 0);
}

TEST_F(EndScreen, NothingCanBeChosenBefore160Frames) {
  play_kind = PlayKind::Normal;
  run_end = RunEnd::GameOver;
  // Up and a fresh shot during the first 159 frames count for nothing; the
  // shot still held on frame 160 is no new press either.
  const int64_t frames = run_with_keys({{51, key_arrow_up, true}, {52, key_arrow_up, false}, {101, Z, true},
                                        {102, Z, false}, {160, Z, true}, {166, Z, false}, {201, Z, true}},
                                       run_end_screen);
  EXPECT_EQ(frames, 200);
  EXPECT_FALSE(end_screen_saved);
}

TEST_F(EndScreen, AnImmediateShotKeepsTheLowerChoiceAndSavesNothing) {
  struct Case {
    const char* what;
    std::vector<KeyEvent> keys;
    bool saved;
  } cases[] = {
      // The screen's frame 161: the first on which a shot can be a new
      // press (it counts as held from the screen's start until let go).
      {"shot at once", {{162, Z, true}}, false},
      {"up, then shot", {{162, key_arrow_up, true}, {163, key_arrow_up, false}, {164, Z, true}}, true},
      {"up, down, then shot",
       {{162, key_arrow_up, true}, {163, key_arrow_up, false}, {164, key_arrow_down, true}, {165, key_arrow_down, false},
        {166, Z, true}},
       false},
  };
  int saved_before = 0;
  for (const Case& c : cases) {
    play_kind = PlayKind::Normal;
    run_end = RunEnd::GameOver;
    run_score += 1;  // a file name of its own each time
    run_with_keys(c.keys, run_end_screen);
    EXPECT_EQ(end_screen_saved, c.saved) << c.what;
    EXPECT_EQ(replays_saved(), saved_before + (c.saved ? 1 : 0)) << c.what;
    saved_before = replays_saved();
  }
}

TEST_F(EndScreen, TheClearRecordsAreWrittenAfterThePromptWhateverTheAnswer) {
  struct Case {
    RunEnd end;
    PlayKind kind;
    std::vector<KeyEvent> keys;
    bool written;
  } cases[] = {
      {RunEnd::AllClear, PlayKind::Normal, {{162, Z, true}}, true},
      {RunEnd::AllClear, PlayKind::Normal, {{162, key_arrow_up, true}, {163, key_arrow_up, false}, {164, Z, true}}, true},
      {RunEnd::GameOver, PlayKind::Normal, {{162, Z, true}}, false},
      {RunEnd::AllClear, PlayKind::Replay, {}, false},
      {RunEnd::AllClear, PlayKind::StageSelect, {}, false},
  };
  for (const Case& c : cases) {
    fs::remove_all(root_ + "/option");
    clear_flag[1] = 0;
    clear_main[1] = 1000;
    play_kind = c.kind;
    run_end = c.end;
    run_with_keys(c.keys, run_end_screen);
    EXPECT_EQ(fs::exists(root_ + "/option/clear1.dat"), c.written);
    EXPECT_EQ(clear_flag[1], c.written ? 1 : 0);
    if (!c.written) continue;
    std::ifstream in(root_ + "/option/clearMain1.dat");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "1010");  // main weapon 2 added to weapon 0
  }
}

// Closing the window on THE END loses nothing: the clear is kept with the
// weapons the run was flown with, although the closed window clears the
// weapon choice itself. Only a normal run's clear has records to keep.
TEST_F(EndScreen, AWindowClosedOnTheEndStillKeepsTheClearWithTheRunsWeapons) {
  struct Case {
    RunEnd end;
    PlayKind kind;
    int64_t shown;  // frames shown before the window is closed
    bool written;
  } cases[] = {
      {RunEnd::AllClear, PlayKind::Normal, 1, true},
      {RunEnd::AllClear, PlayKind::Normal, 170, true},  // while the prompt waits
      {RunEnd::GameOver, PlayKind::Normal, 170, false},
      {RunEnd::AllClear, PlayKind::Replay, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("closed after frame " + std::to_string(c.shown));
    fs::remove_all(root_ + "/option");
    quit_requested = exit_requested = 0;
    clear_close_request();
    clear_flag[1] = 0;
    clear_main[1] = 1000;
    clear_sub[1] = 0;
    clear_charge[1] = 0;
    loadout[0] = 2;
    loadout[1] = 0;
    loadout[2] = 3;
    play_kind = c.kind;
    run_end = c.end;
    frames_left = c.shown;  // the frame limit closes the window as a player would
    EXPECT_EQ(run_with_keys({}, run_end_screen), c.shown);
    EXPECT_EQ(quit_requested, 1);
    EXPECT_EQ(fs::exists(root_ + "/option/clear1.dat"), c.written);
    if (!c.written) continue;
    const auto record = [&](const char* name) {
      std::ifstream in(root_ + "/option/" + name);
      std::string text;
      in >> text;
      return text;
    };
    EXPECT_EQ(record("clear1.dat"), "1");
    EXPECT_EQ(record("clearMain1.dat"), "1010");  // weapon 2 added to weapon 0
    EXPECT_EQ(record("clearSub1.dat"), "1000");
    EXPECT_EQ(record("clearCharge1.dat"), "1");
  }
}

namespace {

bool any_lit(const std::vector<uint32_t>& px, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (px[y * screen_w + x] & 0xFFFFFF) return true;
  return false;
}

}  // namespace

TEST_F(EndScreen, ThePromptPictureShowsFromFrame160) {
  // The pictures come from the game's own data/, the files go to the scratch folder.
  set_picture_folder(old_root_ + "data");
  load_startup_pictures();
  struct Case {
    RunEnd end;
    PlayKind kind;
    bool prompt;
    const char* name;
  } cases[] = {{RunEnd::GameOver, PlayKind::Normal, true, "game_over.png"},
               {RunEnd::AllClear, PlayKind::Normal, true, "the_end.png"},
               {RunEnd::GameOver, PlayKind::Replay, false, "game_over_replay.png"}};
  for (const Case& c : cases) {
    play_kind = c.kind;
    run_end = c.end;
    hi_score[1] = 5000000;
    run_score = 1234567;
    const auto shown = pictures_of({150, 200}, {{201, Z, true}}, run_end_screen);
    ASSERT_EQ(shown.size(), 2u);
    // The prompt's box lies at (115, 275), 402 x 89; the scores above it show throughout.
    EXPECT_FALSE(any_lit(shown[0], 115, 275, 517, 364)) << c.name;
    EXPECT_EQ(any_lit(shown[1], 115, 275, 517, 364), c.prompt) << c.name;
    EXPECT_TRUE(any_lit(shown[0], 156, 128, 500, 176)) << c.name;
    save_png(preview_folder() + "/" + c.name, shown[1].data());
    hi_score[1] = 0;
  }
  set_picture_folder("");
}
