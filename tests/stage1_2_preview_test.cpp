// Screenshots of stage 1's and stage 2's own enemies over their stage's
// background, for looking at (not run by default):
//   korvane_tests --gtest_also_run_disabled_tests --gtest_filter='Stage12Preview*'
// writes /tmp/korvane-stage12/. The scene places the kinds that only other
// objects release (the long body, the streak, the shell casing and the
// homing mine of stage 1; the homing missile and the raider of stage 2)
// beside the map's own kinds; they fly, fire, and are blown up near the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/main_loop.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "core/stage_state.h"
#include "enemies/enemies.h"
#include "enemies/stage_script.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "play/collision.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "test_support.h"

namespace {

struct Arrival {
  int frame;
  int32_t kind, x_px, y_px, param;
};

// Released-only kinds first, then the ones the map places.
constexpr Arrival stage1_arrivals[] = {
    {0, 21, 380, -40, 1},    {0, 28, 60, 200, 0},     {0, 28, 120, 200, 0},   {6, 25, 200, 288, 640},
    {10, 25, 384, 60, 640},  {14, 25, -100, 288, 640}, {0, 27, 100, -120, 0}, {4, 27, 110, -125, 0},
    {8, 27, 120, -130, 0},   {12, 27, 130, -135, 0},  {0, 23, -120, -284, 96}, {0, 26, 380, 120, 2},
    {20, 20, 380, 160, 578}, {22, 20, 380, 80, 578},  {30, 20, 380, 0, 512},  {40, 24, 0, 0, 512},
};
constexpr Arrival stage2_arrivals[] = {
    {0, 20, -330, -60, 0}, {4, 20, -330, 40, 0},  {8, 20, -330, 140, 0}, {0, 28, 60, -100, 894},
    {0, 28, 60, -80, 895}, {0, 28, 60, -60, 896}, {0, 24, 420, 30, 512}, {0, 23, 380, -152, 544152},
    {2, 23, 380, 190, 480190},
};

void arrive(const Arrival& a) { place_object(enemy_list, a.kind, a.x_px * 1024, a.y_px * 1024, a.param); }

template <size_t N>
void play_scene(int stage, int level, const Arrival (&arrivals)[N], const std::string& dir) {
  const char* level_names[4] = {"easy", "normal", "hard", "insane"};
  headless_clear_keys();
  current_stage = stage;
  difficulty = level;
  play_kind = PlayKind::StageSelect;
  select_power = 8;
  select_shield = 0;
  run_start();
  ASSERT_TRUE(stage_start());
  stage_frame = 170;  // past the START screen
  map_cursor = stage_map_length;  // only this scene's enemies
  invincible_craft = true;
  for (int f = 0; f <= 300; ++f) {
    for (const Arrival& a : arrivals)
      if (a.frame == f) arrive(a);
    const int phase = f % 120;
    player.x = -220 * 1024;
    player.y = (phase < 60 ? -90 + 3 * phase : 90 - 3 * (phase - 60)) * 1024;
    if (f == 270)
      for (GameObject* e = enemy_list.head; e; e = e->next)
        if (e->state == 2 && e->scale == 100) destroy_enemy(*e, player_list, popup_list);
    step_world();
    draw_play_screen();
    if (f % 30 == 0 || f == 272 || f == 276) {
      char name[160];
      std::snprintf(name, sizeof name, "%s/s%d_%s_%03d.png", dir.c_str(), stage, level_names[level], f);
      save_screenshot(name);
    }
    clear_framebuffer();
  }
  invincible_craft = false;
  map_cursor = 0;
  empty_list(enemy_list);
  empty_list(enemy_bullet_list);
}

}  // namespace

TEST(Stage12Preview, DISABLED_ReleasedKindsOverTheirStages) {
  load_startup_pictures();
  const std::string dir = "/tmp/korvane-stage12";
  std::filesystem::create_directories(dir);
  for (int level : {1, 3}) {
    play_scene(1, level, stage1_arrivals, dir);
    play_scene(2, level, stage2_arrivals, dir);
  }
  headless_clear_keys();
  difficulty = 1;
}

// Every picture of both stages' rows side by side over the background:
// /tmp/korvane-stage12/gallery_s<stage>.png.
TEST(Stage12Preview, DISABLED_Gallery) {
  load_startup_pictures();
  const std::string dir = "/tmp/korvane-stage12";
  std::filesystem::create_directories(dir);
  struct Pose {
    int32_t kind, x_px, y_px, frame;
  };
  const Pose stage1[] = {
      {23, -180, -140, 0}, {23, 100, -140, 3}, {20, -240, 0, 0},  {20, -120, 0, 1}, {21, 60, 0, 0},
      {24, -240, 80, 0},   {24, -140, 80, 2},  {25, -40, 80, 0},  {26, 40, 80, 0},  {26, 110, 80, 2},
      {27, 170, 80, 0},    {28, 220, 80, 0},   {28, 260, 80, 1},  {21, -120, 170, 1}, {20, 150, 170, 0},
  };
  const Pose stage2[] = {
      {24, -200, -140, 0}, {24, 20, -140, 2}, {21, -100, 0, 0},  {22, 120, 0, 0},  {22, 200, 0, 2},
      {20, -240, 90, 0},   {20, -180, 90, 1}, {28, -100, 90, 0}, {28, -40, 90, 2}, {21, 100, 170, 1},
  };
  for (int stage : {1, 2}) {
    headless_clear_keys();
    current_stage = stage;
    play_kind = PlayKind::StageSelect;
    run_start();
    ASSERT_TRUE(stage_start());
    stage_frame = 170;
    player.x = 900 * 1024;  // out of the picture
    const Pose* poses = stage == 1 ? stage1 : stage2;
    const size_t count = stage == 1 ? std::size(stage1) : std::size(stage2);
    for (size_t i = 0; i < count; ++i) {
      const int32_t param = poses[i].kind == 23 && stage == 1 ? 96 : poses[i].kind == 28 && stage == 2 ? 895 : 1;
      place_object(enemy_list, poses[i].kind, poses[i].x_px * 1024, poses[i].y_px * 1024, param);
    }
    update_enemies();  // their defaults and parts
    // The missiles' own long bodies came last: only the poses stay.
    while (list_length(enemy_list) > static_cast<int>(count)) unlink_object(enemy_list, enemy_list.tail);
    size_t i = 0;
    for (GameObject* e = enemy_list.head; e && i < count; e = e->next) {
      e->x = poses[i].x_px * 1024;
      e->y = poses[i].y_px * 1024;
      e->frame = poses[i].frame;
      e->angle = 512;  // all facing left
      if (e->kind == 23 && poses[i].frame >= 2) {
        e->part_kind[1] = 0;
        e->part_frame[0] = 1;
      }
      if (e->kind == 24 && stage == 2 && poses[i].frame >= 2) e->part_frame[0] = 2;
      ++i;
    }
    draw_play_screen();
    save_screenshot((dir + "/gallery_s" + std::to_string(stage) + ".png").c_str());
    clear_framebuffer();
    empty_list(enemy_list);
  }
  headless_clear_keys();
}
