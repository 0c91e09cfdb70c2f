#include "test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

#include "app/main_loop.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/enemies.h"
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

void quiet_enemy_stage(int stage, int level) {
  fresh_run(stage);
  difficulty = level;
  empty_list(enemy_list);
  empty_list(enemy_bullet_list);
  empty_list(effect_list);
  reset_enemy_counts();
  boss_phase = 10;
  boss_timer = 5000;
  spawn_scroll = 1000;
  midboss_done = 0;
  midboss_seen = 0;
  warning_shown = 0;
  player.x = -250 * 1024;
  player.y = 0;
  invuln_timer = death_timer = 0;
  respawn_guard = 0;
  dyn_rank = 0;
}

std::string scratch_folder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / "korvane-tests" / name;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  return dir.string();
}

void must_return_within(std::chrono::seconds limit, const std::string& what, const std::function<void()>& work) {
  std::promise<void> done;
  std::future<void> finished = done.get_future();
  std::thread worker([&] {
    work();
    done.set_value();
  });
  if (finished.wait_for(limit) != std::future_status::ready) {
    std::fprintf(stderr, "FAILED: %s did not return within %lld s\n", what.c_str(),
                 static_cast<long long>(limit.count()));
    std::fflush(stderr);
    std::_Exit(1);
  }
  worker.join();
}
