#include "test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

#include "app/main_loop.h"
#include "core/frame.h"
#include "core/seams.h"
#include "core/game_state.h"
#include "platform/platform.h"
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

namespace {

std::vector<KeyEvent> key_script;
int64_t script_first_frame_end = 0;

void keys_for(int64_t frame) {
  for (const KeyEvent& e : key_script)
    if (e.frame == frame) headless_set_key(e.key, e.down);
}

void next_frame_keys(int64_t frames_ended_now) { keys_for(frames_ended_now - script_first_frame_end + 1); }

}  // namespace

int64_t run_with_keys(std::vector<KeyEvent> script, const std::function<void()>& screen) {
  key_script = std::move(script);
  headless_clear_keys();
  void (*saved)(int64_t) = seams.frame_ended;
  seams.frame_ended = next_frame_keys;
  script_first_frame_end = frames_ended;
  keys_for(1);
  screen();
  seams.frame_ended = saved;
  headless_clear_keys();
  return frames_ended - script_first_frame_end;
}

namespace {

std::vector<int64_t> frames_to_keep;
std::vector<std::vector<uint32_t>> kept_pictures;
int64_t pictures_seen = 0;

void keep_picture() {
  ++pictures_seen;
  for (int64_t f : frames_to_keep)
    if (f == pictures_seen) kept_pictures.emplace_back(framebuffer(), framebuffer() + screen_w * screen_h);
}

}  // namespace

std::vector<std::vector<uint32_t>> pictures_of(std::vector<int64_t> frames, std::vector<KeyEvent> keys,
                                               const std::function<void()>& screen) {
  frames_to_keep = std::move(frames);
  kept_pictures.clear();
  pictures_seen = 0;
  void (*saved)() = seams.before_flip;
  seams.before_flip = keep_picture;
  run_with_keys(std::move(keys), screen);
  seams.before_flip = saved;
  return std::move(kept_pictures);
}

std::string preview_folder() {
  const char* dir = std::getenv("KORVANE_PREVIEW_DIR");
  const std::string folder = dir ? dir : "/tmp/korvane-preview";
  std::filesystem::create_directories(folder);
  return folder;
}
