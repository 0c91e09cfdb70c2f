#include "test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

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
