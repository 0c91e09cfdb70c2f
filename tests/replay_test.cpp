// Replays: recording and playback, the file format, the browser's list and
// saving, and the state checksum that proves two runs equal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "app/checksum.h"
#include "app/driver.h"
#include "app/main_loop.h"
#include "core/game_state.h"
#include "frontend/replay.h"
#include "platform/platform.h"
#include "play/player.h"
#include "play/shots.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Runs stage 1 for a number of play frames and returns the checksum after
// every frame.
std::vector<uint64_t> fly(PlayKind kind, int frames, bool autopilot) {
  // Each call sets stage, difficulty, play kind and autopilot afresh and clears both quit flags
  // before run_start, so earlier tests or calls cannot pick these for it.
  current_stage = 1;
  difficulty = 1;
  play_kind = kind;
  set_autopilot(autopilot);
  quit_requested = exit_requested = 0;
  run_start();
  std::vector<uint64_t> sums;
  // If the stage fails to start, an empty vector comes back, which the callers' size checks catch.
  if (!stage_start()) return sums;
  // The loop stops early when frame_loop_pass returns false, so the vector can be shorter than
  // frames; it holds one checksum per completed frame.
  for (int f = 0; f < frames && frame_loop_pass(); ++f) sums.push_back(state_checksum());
  // Autopilot is switched off on return so it does not carry into the next call or test.
  set_autopilot(false);
  return sums;
}

// SetUp saves the game root and clears the headless keys; TearDown restores the root and resets
// play kind, loadout and rotation, which several tests change.
class Replays : public ::testing::Test {
 protected:
  void SetUp() override {
    old_root_ = game_root();
    headless_clear_keys();
  }
  void TearDown() override {
    set_game_root(old_root_);
    play_kind = PlayKind::Normal;
    loadout[0] = loadout[1] = loadout[2] = 0;
    rotation_option = 0;
  }
  std::string old_root_;
};

}  // namespace

TEST_F(Replays, PlaybackReproducesARunAfterAnAbortedOne) {
  // Leave stale state behind: a run cut off half-way with other weapons.
  loadout[0] = 2;
  loadout[1] = 1;
  loadout[2] = 3;
  // This run is cut off at 700 frames with weapons 2, 1 and 3, so playback has stale state it must
  // not inherit.
  fly(PlayKind::Normal, 700, true);
  loadout[0] = 1;
  loadout[1] = 3;
  loadout[2] = 0;
  const std::vector<uint64_t> recorded = fly(PlayKind::Normal, 1500, true);
  ASSERT_EQ(recorded.size(), 1500u);
  const std::string file = scratch_folder("roundtrip") + "/run.rpy";
  ASSERT_TRUE(save_replay_to(file));

  // Mess the state up again, then play the file back.
  loadout[0] = 3;
  // A further run with main weapon 3 lies between saving and loading, so the loadout checks below
  // can only pass if playback takes the weapons from the file.
  fly(PlayKind::Normal, 300, true);
  load_replay(file);
  const std::vector<uint64_t> played = fly(PlayKind::Replay, 1500, false);
  ASSERT_EQ(played.size(), recorded.size());
  // The message reports the first differing frame counted from 1.
  for (size_t i = 0; i < played.size(); ++i) ASSERT_EQ(played[i], recorded[i]) << "runs part at frame " << i + 1;
  EXPECT_EQ(loadout[0], 1);
  EXPECT_EQ(loadout[1], 3);
}

TEST_F(Replays, ChecksumTellsRunsApart) {
  const std::vector<uint64_t> a = fly(PlayKind::Normal, 400, true);
  const std::vector<uint64_t> b = fly(PlayKind::Normal, 400, false);  // nobody flies the craft
  EXPECT_EQ(a[10], b[10]);    // the 150-frame intro is the same
  EXPECT_NE(a.back(), b.back());
}

TEST_F(Replays, AHeaderOnlyFileHoldsShotAndChargeOnEveryFrame) {
  const std::string dir = scratch_folder("short");
  {
    std::ofstream out(dir + "/short.rpy", std::ios::binary);
    // The test expects 33 header bytes, then the three weapon bytes and the rotation byte at
    // offsets 33 to 36; the padding '0' is byte 48.
    std::string header(33, '0');
    header += std::string({2, 1, 0, 1});  // weapons 2, 1, 0 and the reversed aiming sense
    out << header;
  }
  struct Case { std::string path; int main, sub, charge, rotation; } cases[] = {
      {dir + "/short.rpy", 2, 1, 0, 1},
      {dir + "/missing.rpy", 0, 0, 0, 48},  // 48s everywhere; weapons fall back to 0
  };
  for (const Case& c : cases) {
    load_replay(c.path);
    // Every 5000th byte from 37 on is sampled to show the buffer past the four-byte tail is filled
    // with 48.
    for (int i = 37; i < replay_size; i += 5000) ASSERT_EQ(replay_buffer[i], 48);
    EXPECT_EQ(replay_buffer[replay_size - 1], 48);
    current_stage = 1;
    play_kind = PlayKind::Replay;
    run_start();
    EXPECT_EQ(loadout[0], c.main);
    EXPECT_EQ(loadout[1], c.sub);
    EXPECT_EQ(loadout[2], c.charge);
    EXPECT_EQ(rotation_option, c.rotation);
    ASSERT_TRUE(stage_start());
    const int32_t x = player.x;
    // Each frame plays back a 48 (0x30) input byte; its 0x10 bit is the shot bit, which recording
    // writes below.
    for (int f = 0; f < 300; ++f) frame_loop_pass();
    EXPECT_EQ(player.x, x);           // no direction bits
    EXPECT_EQ(fire_hold, 32);         // shot held all along
    EXPECT_EQ(charge_latch, 1);       // and charge
  }
}

TEST_F(Replays, NothingTouchesTheBufferPastItsEnd) {
  current_stage = 1;
  play_kind = PlayKind::Normal;
  run_start();
  ASSERT_TRUE(stage_start());
  headless_set_key(0x2C, true);  // shot
  // Two bytes before the end, one recording frame with the shot key 0x2C held steps the index
  // first and then writes 0x10 into the last byte.
  input_index = replay_size - 2;
  replay_frame_input();
  EXPECT_EQ(input_index, replay_size - 1);
  EXPECT_EQ(replay_buffer[replay_size - 1], 0x10);
  replay_frame_input();  // the next byte would be past the end: nothing written
  // The index still advances to replay_size even though no byte is written.
  EXPECT_EQ(input_index, replay_size);
  play_kind = PlayKind::Replay;
  // The same edge in playback: the last byte is returned once, then zeros.
  replay_buffer[replay_size - 1] = 0x10;
  input_index = replay_size - 2;
  EXPECT_EQ(replay_frame_input(), 0x10);
  EXPECT_EQ(replay_frame_input(), 0);  // playback beyond the end feeds no input
  EXPECT_EQ(replay_frame_input(), 0);
  headless_clear_keys();
}

TEST_F(Replays, StageSelectAdvancesButRecordsNothing) {
  replay_buffer[40] = 7;
  current_stage = 1;
  play_kind = PlayKind::StageSelect;
  run_start();
  // Stage select leaves the index on 36, the rotation byte; frames advance it but, even with the
  // shot held, byte 40 keeps the 7 set above.
  EXPECT_EQ(input_index, 36);
  input_index = 39;
  headless_set_key(0x2C, true);
  replay_frame_input();
  EXPECT_EQ(input_index, 40);
  EXPECT_EQ(replay_buffer[40], 7);
  headless_clear_keys();
}

TEST_F(Replays, TheBrowserListsOnlyReplayFiles) {
  const std::string root = scratch_folder("browser");
  set_game_root(root);
  const std::string folder = root + "/replay/normal";
  fs::create_directories(folder);
  for (const char* name : {"b.rpy", "A.RPY", "c.Rpy", "notes.txt", "x.rpy.bak", "0123456789012345678901234.rpy",
                           "012345678901234567890123.rpy"})
    std::ofstream(folder + "/" + name) << "x";
  fs::create_directories(folder + "/folder.rpy");
  ASSERT_EQ(mkfifo((folder + "/pipe.rpy").c_str(), 0600), 0);  // must not hang the browser
  difficulty = 1;
  // Four are counted: the extension matches in any letter case, and the 28-character name is
  // listed while the 29-character one is not; the folder and the pipe named .rpy are skipped.
  EXPECT_EQ(list_replays(), 4);
  // Names come sorted by byte value, so digits come before 'A' and 'A' before 'b'.
  EXPECT_EQ(replay_names, (std::vector<std::string>{"012345678901234567890123.rpy", "A.RPY", "b.rpy", "c.Rpy"}));
  // With no folder the browser counts 0 and does not fail.
  difficulty = 2;  // no folder at all
  EXPECT_EQ(list_replays(), 0);
  difficulty = 1;
}

TEST_F(Replays, SavingMakesItsFoldersAndLeavesNoPartFile) {
  const std::string root = scratch_folder("saving");
  set_game_root(root);
  difficulty = 3;
  loadout[0] = 1;
  loadout[1] = 2;
  loadout[2] = 3;
  run_score = 4567;
  replay_buffer[100] = 5;
  save_replay();
  // The test expects the difficulty name, then 123 from loadout 1, 2 and 3, then the score
  // zero-padded to nine digits: 4567 gives 000004567.
  const std::string path = root + "/replay/insane/insane_123_000004567.rpy";
  ASSERT_TRUE(fs::exists(path));
  // The whole buffer is written, and no .part file is left beside it.
  EXPECT_EQ(fs::file_size(path), static_cast<uintmax_t>(replay_size));
  EXPECT_FALSE(fs::exists(path + ".part"));
  // Clearing byte 100 before loading shows the 5 comes back from disk.
  replay_buffer[100] = 0;
  load_replay(path);
  EXPECT_EQ(replay_buffer[100], 5);
  difficulty = 1;
  run_score = 0;
}

TEST_F(Replays, APlaybackGivesTheRotationSettingBack) {
  const std::string dir = scratch_folder("rotation");
  set_game_root(dir);  // no option/rota.dat: the setting stays 0
  {
    std::ofstream out(dir + "/r.rpy", std::ios::binary);
    out << std::string(33, '0') << std::string({0, 0, 0, 1});
  }
  rotation_option = 0;
  CommandLine c;
  c.run = DirectRun::Replay;
  c.replay_file = dir + "/r.rpy";
  c.frames = 200;
  // The global command line is saved and restored around run_direct so later tests see their own.
  const CommandLine saved = command_line;
  command_line = c;
  run_direct();
  command_line = saved;
  // The file's rotation byte is 1, yet the setting is 0 again once the run ends.
  EXPECT_EQ(rotation_option, 0);
}

TEST_F(Replays, ADirectNormalRunRecordsThePlayersRotationSetting) {
  const std::string root = scratch_folder("direct-rotation");
  fs::create_directories(root + "/option");
  std::ofstream(root + "/option/rota.dat") << "1";
  set_game_root(root);
  rotation_option = 0;
  // Byte 36 is zeroed first, so a 1 afterwards shows the run wrote the setting read from rota.dat.
  replay_buffer[36] = 0;
  CommandLine c;
  c.run = DirectRun::Normal;
  c.frames = 5;
  const CommandLine saved = command_line;
  command_line = c;
  EXPECT_TRUE(run_direct());
  command_line = saved;
  EXPECT_EQ(rotation_option, 1);
  EXPECT_EQ(replay_buffer[36], 1) << "the replay records the setting it was flown with";
}
