// The title's demonstration replay, recorded by the build with the autopilot,
// flies the idle Sample run through stages 1 to 3 without a game over.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/autopilot.h"
#include "app/driver.h"
#include "app/main_loop.h"
#include "core/game_state.h"
#include "core/stage_stats.h"
#include "frontend/replay.h"
#include "platform/platform.h"
#include "play/player.h"
#include "test_support.h"

TEST(DemoReplay, TheSampleRunClearsStagesOneToThree) {
  const std::string file = game_path("option/mihon.rpy");
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << "the build records " << file;
  headless_clear_keys();
  set_autopilot(false);
  // As the title's idle timer starts it.
  difficulty = 1;
  current_stage = 1;
  play_kind = PlayKind::Sample;
  load_replay(file);
  set_drawing_enabled(false);
  must_return_within(std::chrono::seconds(600), "the demonstration replay", [] { play_run(); });
  set_drawing_enabled(true);
  // Only the clear of stage 3 ends a Sample run with no end and no stage.
  EXPECT_EQ(run_end, RunEnd::None);
  EXPECT_EQ(current_stage, 0);
  EXPECT_EQ(last_stage_reached, 3);
  EXPECT_GT(clear_timer, 600);
  EXPECT_GT(life(), 0);
  for (int stage = 1; stage <= 3; ++stage) EXPECT_GT(stage_stats[stage].destroyed_by_player, 0) << "stage " << stage;
  play_kind = PlayKind::Normal;
  loadout[0] = loadout[1] = loadout[2] = 0;
  rotation_option = 0;
}
