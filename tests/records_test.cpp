// Records and settings files: reading rules, the clear records' digits,
// safe writes that make their folders, the player's data folder, replay
// names that never overwrite, and the stage record of a time-over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "core/seams.h"
#include "core/stage_state.h"
#include "frontend/records.h"
#include "frontend/replay.h"
#include "platform/platform.h"
#include "play/hud.h"
#include "play/player.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Reads a whole file byte for byte into a string; a file that cannot be opened yields an empty
// string.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test gets its own scratch game root, and TearDown puts the previous root back. TearDown
// also zeroes the record arrays and the run state, because these are globals that later tests
// read.
class Records : public ::testing::Test {
 protected:
  void SetUp() override {
    old_root_ = game_root();
    root_ = scratch_folder("records");
    set_game_root(root_);
  }
  void TearDown() override {
    set_game_root(old_root_);
    // Indexes 0 to 3 of each per-difficulty record array are cleared.
    for (int d = 0; d < 4; ++d) {
      hi_score[d] = stage_reached[d] = 0;
      clear_flag[d] = clear_main[d] = clear_sub[d] = clear_charge[d] = clear_scored[d] = clear_nodamage[d] = 0;
    }
    play_kind = PlayKind::Normal;
    current_stage = 1;
    difficulty = 1;
    run_score = 0;
    hit_count = 0;
    loadout[0] = loadout[1] = loadout[2] = 0;
  }
  std::string old_root_, root_;
};

}  // namespace

TEST_F(Records, WithNoOptionFolderTheFolderIsMadeAndTheRecordKept) {
  ASSERT_FALSE(fs::exists(root_ + "/option"));
  hi_score[2] = 4321;
  save_hi_score(2);
  EXPECT_EQ(contents(root_ + "/option/score2.dat"), "4321");  // digits only, no line end
  hi_score[2] = 0;
  load_records();
  EXPECT_EQ(hi_score[2], 4321);
}

TEST_F(Records, AFailedWriteLeavesTheOldFileWhole) {
  fs::create_directories(root_ + "/option");
  std::ofstream(root_ + "/option/score1.dat") << "777";
  // The temporary file cannot be made: a folder stands in its place.
  fs::create_directories(root_ + "/option/score1.dat.part");
  hi_score[1] = 888;
  save_hi_score(1);
  EXPECT_EQ(contents(root_ + "/option/score1.dat"), "777");
  // Once the blocking folder is gone, the next save replaces the file and leaves no .part file
  // behind.
  fs::remove(root_ + "/option/score1.dat.part");
  save_hi_score(1);
  EXPECT_EQ(contents(root_ + "/option/score1.dat"), "888");
  EXPECT_FALSE(fs::exists(root_ + "/option/score1.dat.part"));
}

TEST_F(Records, TheFilesReadByTheFormattedInputRules) {
  struct Case {
    const char* file;
    const char* text;
    int32_t want;  // what hi_score[0] or clear_flag[0] holds afterwards (from 5)
  } cases[] = {
      {"score0.dat", "123abc", 123}, {"score0.dat", "  \n42", 42},     {"score0.dat", "-17", -17},
      {"score0.dat", "", 5},         {"score0.dat", "x9", 5},          {"clear0.dat", "1", 1},
      {"clear0.dat", "40000", 5},    {"clear0.dat", "-32768", -32768},
  };
  fs::create_directories(root_ + "/option");
  for (const Case& c : cases) {
    // Each case starts from an empty option folder, so only its own file is read.
    fs::remove_all(root_ + "/option");
    fs::create_directories(root_ + "/option");
    std::ofstream(root_ + "/option/" + c.file) << c.text;
    // The value 5 is a sentinel: a read that fails must leave it untouched, as the empty and "x9"
    // cases show. The "40000" case also leaves clear_flag at 5, while "-32768" is stored.
    hi_score[0] = 5;
    clear_flag[0] = 5;
    load_records();
    // The global to check is picked from the case's file name.
    const int32_t got = std::string(c.file) == "score0.dat" ? hi_score[0] : clear_flag[0];
    EXPECT_EQ(got, c.want) << c.file << " \"" << c.text << "\"";
  }
}

TEST_F(Records, AClearSetsTheDigitsOfItsWeaponsAndItsEarnedRecords) {
  struct Case {
    int16_t main_before;
    int main_weapon;
    int16_t main_after;
    int32_t score;
    int16_t hits;
    int16_t scored, nodamage;
  } cases[] = {
      {1000, 2, 1010, 6999999, 5, 0, 1},
      {1010, 2, 1010, 7000000, 6, 1, 0},
      {0, 0, 1000, 0, 0, 0, 1},
      {111, 0, 1111, 0, 9, 0, 0},
  };
  // Weapon w sets the digit worth 10^(3-w): weapon 2 turns 1000 into 1010, and weapon 0 turns 111
  // into 1111. A digit that is already set stays as it is. In these cases clear_scored needs a
  // score of at least 7000000, and clear_nodamage needs at most 5 hits.
  for (const Case& c : cases) {
    clear_flag[1] = clear_scored[1] = clear_nodamage[1] = 0;
    clear_main[1] = c.main_before;
    loadout[0] = static_cast<int16_t>(c.main_weapon);
    run_score = c.score;
    hit_count = c.hits;
    record_clear(1, loadout);
    EXPECT_EQ(clear_flag[1], 1);
    EXPECT_EQ(clear_main[1], c.main_after) << c.main_before;
    EXPECT_EQ(clear_scored[1], c.scored) << c.score;
    EXPECT_EQ(clear_nodamage[1], c.nodamage) << c.hits;
  }
}

TEST_F(Records, TheStageRecordOfATimeOverRisesOnTheFirstResultsFrame) {
  // The seam is pointed at the real save_stage_reached, so draw_results updates the record through
  // it.
  seams.save_stage_reached = save_stage_reached;
  struct Case {
    int32_t boss_time;  // 0: time over
    PlayKind kind;
    int32_t stage;
    int32_t reached_after;
  } cases[] = {
      {0, PlayKind::Normal, 3, 4},     {1200, PlayKind::Normal, 3, 4}, {0, PlayKind::StageSelect, 5, 6},
      {0, PlayKind::Replay, 3, 0},     {0, PlayKind::Normal, 7, 0},
      // Every kind of run with its boss beaten in time.
      {1200, PlayKind::StageSelect, 3, 4}, {1200, PlayKind::Replay, 3, 0}, {1200, PlayKind::Sample, 3, 0},
      {0, PlayKind::Sample, 3, 0},
  };
  for (const Case& c : cases) {
    stage_reached[1] = 0;
    difficulty = 1;
    play_kind = c.kind;
    current_stage = c.stage;
    boss_timer = c.boss_time;
    // With clear_timer at 201, one draw_results call moves it to 202 and settles stage_reached.
    // Normal and StageSelect runs at stage s reach s+1. Replay and Sample runs, and stage 7, leave
    // it at 0, whether boss_timer is 0 or not.
    clear_timer = 201;
    draw_results();
    EXPECT_EQ(stage_reached[1], c.reached_after) << c.boss_time << " stage " << c.stage;
    EXPECT_EQ(clear_timer, 202);
  }
  // boss_timer and clear_timer are left at 5000 and 0 for the tests that follow.
  boss_timer = 5000;
  clear_timer = 0;
}

TEST(SaveFolder, TheUsersDataFolderFollowsXdgThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* want;
  } cases[] = {
      {"/x/data", "/home/p", "/x/data/korvane/"},
      {nullptr, "/home/p", "/home/p/.local/share/korvane/"},
      {"relative", "/home/p", "/home/p/.local/share/korvane/"},  // a relative XDG path is ignored
      {"", "/home/p", "/home/p/.local/share/korvane/"},
      {nullptr, nullptr, ""},
  };
  // XDG_DATA_HOME is used only when it is absolute and non-empty; otherwise HOME/.local/share is
  // used. With neither set, the result is an empty string.
  for (const Case& c : cases) EXPECT_EQ(user_data_folder(c.xdg, c.home), c.want) << (c.xdg ? c.xdg : "(none)");
}

TEST(SaveFolder, AReadOnlyInstallKeepsThePlayersFilesInTheDataFolder) {
  // The root user bypasses permission bits, so the read-only install would not force the data
  // folder.
  if (::geteuid() == 0) GTEST_SKIP() << "a root user writes into read-only folders";
  const std::string old_root = game_root();
  const std::string install = scratch_folder("read-only-install");
  const std::string home = scratch_folder("xdg-home");
  fs::create_directories(install + "/option");
  std::ofstream(install + "/option/mihon.rpy") << "demo";
  // With the owner limited to read and execute, saves must land under XDG_DATA_HOME, while
  // game_path still reads files from the install.
  fs::permissions(install, fs::perms::owner_read | fs::perms::owner_exec);
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  const std::string saved_xdg = old_xdg ? old_xdg : "";
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  set_game_root(install);
  EXPECT_EQ(save_path("option/score1.dat"), home + "/korvane/option/score1.dat");
  EXPECT_EQ(game_path("option/mihon.rpy"), install + "/option/mihon.rpy");
  hi_score[1] = 99;
  save_hi_score(1);
  EXPECT_EQ(contents(home + "/korvane/option/score1.dat"), "99");
  hi_score[1] = 0;
  // The environment and permissions are restored, so later tests see the old XDG_DATA_HOME and the
  // scratch folder stays removable.
  if (old_xdg)
    setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  fs::permissions(install, fs::perms::owner_all);
  set_game_root(old_root);
}

TEST(ReplayNames, ASavedReplayNeverOverwritesAnother) {
  const std::string folder = scratch_folder("replay-names");
  const std::string base = "normal_123_000004567.rpy";
  // A free name comes back unchanged. A taken name gets _2, then _3, placed before ".rpy".
  EXPECT_EQ(unused_replay_name(folder, base), base);
  std::ofstream(folder + "/" + base) << "x";
  EXPECT_EQ(unused_replay_name(folder, base), "normal_123_000004567_2.rpy");
  std::ofstream(folder + "/normal_123_000004567_2.rpy") << "x";
  EXPECT_EQ(unused_replay_name(folder, base), "normal_123_000004567_3.rpy");
  // Within the browser's 28 characters: a 26-character name has room for
  // the suffixes 2 to 9 only.
  const std::string longer = "abcdefghijklmnopqrstuv.rpy";
  ASSERT_EQ(longer.size(), 26u);
  std::ofstream(folder + "/" + longer) << "x";
  for (int n = 2; n <= 9; ++n) {
    const std::string name = unused_replay_name(folder, longer);
    EXPECT_EQ(name, "abcdefghijklmnopqrstuv_" + std::to_string(n) + ".rpy");
    EXPECT_LE(name.size(), 28u);
    std::ofstream(folder + "/" + name) << "x";
  }
  // With _2 to _9 all taken, _10 would make a 29-character name, so an empty string comes back.
  EXPECT_EQ(unused_replay_name(folder, longer), "");
}
