// Screenshots of the stage-5 and stage-6 enemies that only set pieces
// release, at work over their stage's background, for looking at (not run
// by default):
//   korvane_tests --gtest_also_run_disabled_tests --gtest_filter='Stage56Preview*'
// writes /tmp/korvane-stage56/s<stage>_<level>_<frame>.png and a gallery of
// every kind of the two stages, gallery_s<stage>.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>

#include "core/pictures.h"
#include "enemies/enemies.h"
#include "platform/platform.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "preview_scene.h"
#include "test_support.h"

namespace {

// Stage 5: the walker mid-bosses the drop ships will bring (the lower one
// retreats when hurt), and blade risers the fortress lifts, slower the later.
constexpr Arrival stage5_arrivals[] = {
    {0, 25, 380, -120, 512}, {0, 25, 380, 110, 513}, {20, 26, 120, -150, 1}, {20, 26, 200, 160, 2},
    {60, 26, 60, 0, 3},      {90, 26, 240, -60, 4},  {120, 26, 160, 80, 5},  {150, 26, 80, -170, 6},
};
// Stage 6: bars from the right, sparks thrown out in a ring, disc risers,
// and a walker mid-boss whose sweeps throw shards.
constexpr Arrival stage6_arrivals[] = {
    {0, 25, 380, -40, 512},  {10, 28, 380, -150, 0}, {40, 28, 380, 170, 0},  {30, 31, 200, -120, 640},
    {30, 31, 200, 120, 385}, {70, 30, 150, 0, 0},    {70, 30, 150, 0, 128},  {70, 30, 150, 0, 256},
    {70, 30, 150, 0, 384},   {70, 30, 150, 0, 512},  {70, 30, 150, 0, 640},  {70, 30, 150, 0, 768},
    {70, 30, 150, 0, 896},   {140, 31, 240, 60, 512}, {160, 28, 380, 40, 0}, {180, 27, 360, 190, 560},
};

}  // namespace

TEST(Stage56Preview, DISABLED_ReleasedKindsAtWork) {
  load_startup_pictures();
  const std::string dir = "/tmp/korvane-stage56";
  std::filesystem::create_directories(dir);
  for (int level : {1, 3}) {
    run_preview_scene(5, level, {}, stage5_arrivals, dir);
    run_preview_scene(6, level, {}, stage6_arrivals, dir);
  }
}

// Every kind of the two stages side by side, in their poses.
TEST(Stage56Preview, DISABLED_Gallery) {
  load_startup_pictures();
  const std::string dir = "/tmp/korvane-stage56";
  std::filesystem::create_directories(dir);
  struct Pose {
    int32_t kind, x_px, y_px, frame;
  };
  const Pose stage5[] = {{20, -180, -140, 0}, {21, 20, -140, 0},  {22, 120, -140, 2}, {23, 220, -150, 0},
                         {24, 280, -60, 1},   {25, -200, 60, 0},  {25, -80, 60, 2},   {26, 60, 40, 0},
                         {26, 60, 90, 1}};
  const Pose stage6[] = {{20, -220, -130, 0}, {21, -80, -140, 0}, {22, 20, -140, 2},  {23, 120, -150, 0},
                         {24, 200, -150, 1},  {25, -220, 80, 0},  {26, -100, 40, 0},  {27, -40, 40, 0},
                         {28, 40, 40, 0},     {29, 140, 40, 0},   {30, 220, 40, 0},   {30, 260, 40, 2},
                         {31, -100, 130, 0},  {31, -30, 130, 1}};
  for (int stage : {5, 6}) {
    start_preview_stage(stage, 1);
    player.x = 900 * 1024;  // out of the picture
    const std::span<const Pose> poses = stage == 5 ? std::span<const Pose>(stage5) : std::span<const Pose>(stage6);
    for (const Pose& p : poses) arrive({0, p.kind, p.x_px, p.y_px, 512});
    update_enemies();  // their defaults and parts
    const Pose* p = poses.data();
    for (GameObject* e = enemy_list.head; e; e = e->next, ++p) {
      e->frame = p->frame;
      e->scale = 100;
    }
    draw_play_screen();
    save_screenshot((dir + "/gallery_s" + std::to_string(stage) + ".png").c_str());
    clear_framebuffer();
    empty_list(enemy_list);
  }
  headless_clear_keys();
}
