/*
 * Gives the unit tests a headless platform set up once per test program, and helpers that put the
 * game's global state into known starting points. run_with_keys and pictures_of swap the
 * frame_ended and before_flip hooks in seams for the length of one screen run: scripted keys are
 * fed in at each frame's end and chosen frames are copied just before they are flipped. Both hooks
 * are restored afterwards, so pictures_of can nest run_with_keys. must_return_within guards work
 * that may block.
 */
#include "test_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

#include <unistd.h>

#include "app/main_loop.h"
#include "core/frame.h"
#include "core/seams.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/enemies.h"
#include "frontend/title.h"
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "play/objects.h"
#include "play/player.h"

namespace {

// This process's own scratch folder, so that two test processes at once (a
// release and a sanitizer run, or a bisecting loop) never share files.
std::filesystem::path scratch_root() {
  // The process id in the folder name is what keeps concurrent test processes apart.
  return std::filesystem::temp_directory_path() / ("korvane-tests-" + std::to_string(getpid()));
}

class HeadlessEnvironment : public ::testing::Environment {
 public:
  // A failed platform_init stops SetUp before the start-up tables are built.
  void SetUp() override {
    PlatformOptions o;
    o.headless = true;
    ASSERT_EQ(platform_init(o), 0);
    startup_tables();
  }
  void TearDown() override {
    platform_end();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing during teardown.
    std::filesystem::remove_all(scratch_root(), ec);
  }
};

// Registration happens at static initialisation, and googletest takes ownership of the
// environment.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

}  // namespace

void fresh_run(int stage) {
  current_stage = stage;
  difficulty = 1;
  play_kind = PlayKind::StageSelect;
  quit_requested = exit_requested = 0;
  run_start();
  // These stage counters are cleared after run_start, so they read zero whatever run_start leaves
  // in them.
  stage_over = 0;
  clear_timer = 0;
  stage_frame = 0;
}

void empty_boss_scene() {
  for (ObjectList* list : {&setpiece_list, &rear_setpiece_list, &enemy_list, &enemy_bullet_list, &effect_list, &smoke_list})
    empty_list(*list);
}

void shoot_down(GameObject& part) {
  part.state = 3;
  part.state_timer = 0;
}

// The angle is masked to 0..1023 and moved one unit on before the value is taken, then truncated.
// For angle 0: 128·cos(2π/1024) ≈ 127.998, which becomes 127.
int32_t table_cos_expected(int32_t angle) {
  return static_cast<int32_t>(128 * std::cos(2 * M_PI * ((angle & 1023) + 1) / 1024));
}
int32_t table_sin_expected(int32_t angle) {
  return static_cast<int32_t>(128 * std::sin(2 * M_PI * ((angle & 1023) + 1) / 1024));
}

void quiet_enemy_stage(int stage, int level, int craft_x_px) {
  fresh_run(stage);
  difficulty = level;
  empty_list(enemy_list);
  empty_list(enemy_bullet_list);
  empty_list(effect_list);
  reset_enemy_counts();
  for (int32_t& gate : spawn_gate) gate = 0;
  boss_phase = 10;
  boss_timer = 5000;
  spawn_scroll = 1000;
  midboss_done = 0;
  midboss_seen = 0;
  midboss_timer = 0;
  warning_shown = 0;
  // Positions are pixels times 1024, so the default −250 gives −256000.
  player.x = craft_x_px * 1024;
  player.y = 0;
  invuln_timer = death_timer = 0;
  respawn_guard = 0;
  dyn_rank = 0;
}

void start_preview_stage(int stage, int level) {
  headless_clear_keys();
  current_stage = stage;
  difficulty = level;
  play_kind = PlayKind::StageSelect;
  select_power = 8;
  select_shield = 0;
  run_start();
  // ASSERT_TRUE inside a helper returns only from this function, so the caller's test goes on
  // running after a failure.
  ASSERT_TRUE(stage_start());
  stage_frame = 170;  // past the START screen
}

namespace {

double luminance(uint32_t p) {
  auto lin = [](uint32_t c) {
    const double v = c / 255.0;
    // This is the sRGB-to-linear step with the 0.03928 knee. Full white gives 1.0, and 0x00FF00
    // gives 0.7152.
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin((p >> 16) & 255) + 0.7152 * lin((p >> 8) & 255) + 0.0722 * lin(p & 255);
}

}  // namespace

double pixel_luminance(uint32_t p) { return luminance(p); }

double bright_share(int picture, double at_least) {
  PictureView v;
  if (!find_picture(picture, &v)) return 0;
  int solid = 0, bright = 0;
  // The loop walks rows by stride rather than width, because a view may be narrower than the rows
  // it sits in.
  for (int y = 0; y < v.h; ++y)
    for (int x = 0; x < v.w; ++x) {
      const uint32_t p = v.origin[y * v.stride + x];
      // Pixels without the solid alpha bits are skipped, so they count toward neither total.
      if (!(p & solid_alpha)) continue;
      ++solid;
      if (luminance(p) >= at_least) ++bright;
    }
  return solid ? static_cast<double>(bright) / solid : 0;
}

std::string scratch_folder(const std::string& name) {
  auto dir = scratch_root() / name;
  std::error_code ec;
  // Whatever an earlier run of the same test left behind is removed first, so each test starts
  // from an empty folder.
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  return dir.string();
}

void must_return_within(std::chrono::seconds limit, const std::string& what, const std::function<void()>& work) {
  std::promise<void> done;
  std::future<void> finished = done.get_future();
  std::thread worker([&] {
    work();
    // SDL keeps a little per-thread data (its error text) that only its own
    // threads free when they end.
    platform_thread_ends();
    done.set_value();
  });
  if (finished.wait_for(limit) != std::future_status::ready) {
    std::fprintf(stderr, "FAILED: %s did not return within %lld s\n", what.c_str(),
                 static_cast<long long>(limit.count()));
    std::fflush(stderr);
    // _Exit skips all destructors, including that of the still-joinable worker thread, which would
    // otherwise call std::terminate.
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

// Converts the global frame count into the screen's own frame number, plus one for the frame about
// to start. With a start of 100, the first frame's end makes frames_ended 101 and applies frame
// 2's keys.
void next_frame_keys(int64_t frames_ended_now) { keys_for(frames_ended_now - script_first_frame_end + 1); }

}  // namespace

int64_t run_with_keys(std::vector<KeyEvent> script, const std::function<void()>& screen) {
  key_script = std::move(script);
  headless_clear_keys();
  void (*saved)(int64_t) = seams.frame_ended;
  seams.frame_ended = next_frame_keys;
  script_first_frame_end = frames_ended;
  // Frame 1's keys are applied before the screen starts, since no frame has ended yet to trigger
  // them.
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
  // The count starts at 1 on the first flip, which matches the numbering of frames_to_keep.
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
  // Moving the result out leaves kept_pictures moved-from, and the next call clears it.
  return std::move(kept_pictures);
}

std::string preview_folder() {
  const char* dir = std::getenv("KORVANE_PREVIEW_DIR");
  const std::string folder = dir ? dir : "/tmp/korvane-preview";
  std::filesystem::create_directories(folder);
  return folder;
}
