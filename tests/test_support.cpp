#include "test_support.h"

#include <filesystem>

#include "app/main_loop.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "play/player.h"

namespace {

class HeadlessEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    PlatformOptions o;
    o.headless = true;
    ASSERT_EQ(platform_init(o), 0);
    startup_tables();
  }
  void TearDown() override {
    platform_end();
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "korvane-tests", ec);
  }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

}  // namespace

void fresh_run(int stage) {
  current_stage = stage;
  difficulty = 1;
  play_kind = PlayKind::StageSelect;
  quit_requested = exit_requested = 0;
  run_start();
  stage_over = 0;
  clear_timer = 0;
  stage_frame = 0;
}

std::string scratch_folder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / "korvane-tests" / name;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  return dir.string();
}
