// Screenshots of the common enemies at work over the backgrounds of stages
// 2, 3 and 4, for looking at (not run by default):
//   korvane_tests --gtest_also_run_disabled_tests --gtest_filter='EnemyPreview*'
// writes /tmp/korvane-enemies/s<stage>_<level>_<frame>.png. Waves of every
// kind 1 to 15 come in, fire, and are blown up near the end.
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
#include "frontend/title.h"
#include "platform/platform.h"
#include "play/collision.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "test_support.h"

namespace {

// One entry of the wave schedule: the frame it enters on, its enemy kind, its position in whole
// pixels, and the parameter the enemy reads from its angle field.
struct Arrival {
  int frame;
  int32_t kind, x_px, y_px, param;
};

// What comes in when: heavies and gunships first, the small fliers after.
constexpr Arrival arrivals[] = {
    {0, 1, 360, -110, 1},    {0, 2, 360, 130, 0},     {0, 10, 380, -190, 512}, {0, 11, 380, 190, 513},
    {0, 7, 380, -40, 512},   {0, 12, 380, 60, 420},   {0, 6, 40, -150, 0},     {0, 9, -60, 150, 0},
    {30, 4, 300, -120, 0},   {30, 4, 300, 110, 0},    {40, 3, 380, -200, 2},   {46, 3, 380, -200, 3},
    {52, 3, 380, -200, 4},   {60, 14, 380, 0, 0},     {70, 14, 380, -150, 1},  {80, 13, 380, -90, 512},
    {80, 13, 380, 90, 512},  {90, 5, 380, -170, 512}, {96, 5, 380, 170, 512},  {110, 3, 380, 20, 100},
    {120, 6, 60, -150, 0},   {120, 9, -40, 150, 0},
};

// Builds the enemy the way the stage map does. Position is scaled by 1024 to the world's sub-pixel
// units and the parameter goes in angle. State 1 leaves the rest for the updater's first pass.
void arrive(const Arrival& a) {
  GameObject* e = new_object();
  e->kind = a.kind;
  e->x = a.x_px * 1024;
  e->y = a.y_px * 1024;
  e->angle = a.param;
  e->state = 1;
  append_object(enemy_list, e);
}

// Kind 15 comes in only over stage 3 (two of them, above and below) and stage 4 (one); stage 2
// gets none.
void place_crawlers(int stage) {
  if (stage == 3) {
    arrive({0, 15, 400, -130, 0});
    arrive({0, 15, 400, 130, 0});
  } else if (stage == 4) {
    arrive({0, 15, 400, 40, 0});
  }
}

}  // namespace

TEST(EnemyPreview, DISABLED_CommonKindsOverStages234) {
  load_startup_pictures();
  const std::string dir = "/tmp/korvane-enemies";
  std::filesystem::create_directories(dir);
  // Indexed by level, so the levels 1 and 3 used below print as normal and insane.
  const char* level_names[4] = {"easy", "normal", "hard", "insane"};
  for (int stage : {2, 3, 4})
    for (int level : {1, 3}) {
      start_preview_stage(stage, level);
      // Stops the whole test rather than drawing over a stage that failed to start.
      if (HasFatalFailure()) return;
      invincible_craft = true;
      place_crawlers(stage);
      // 331 frames per stage and level; each frame checks the whole schedule, so an entry arrives
      // once, on its own frame.
      for (int f = 0; f <= 330; ++f) {
        for (const Arrival& a : arrivals)
          if (a.frame == f) arrive(a);
        // The craft weaves up and down on the left.
        const int phase = f % 120;
        // A 120-frame triangle wave: phase 0 gives -90 px, 59 gives 87, 60 gives 90 and 119 gives
        // -87, so the craft sweeps between -90 and 90 px.
        player.y = (phase < 60 ? -90 + 3 * phase : 90 - 3 * (phase - 60)) * 1024;
        // At frame 300 every enemy that is live (state 2) at full scale 100 is destroyed, so the
        // frames saved at 302 and 306 show the blasts.
        if (f == 300)
          for (GameObject* e = enemy_list.head; e; e = e->next)
            if (e->state == 2 && e->scale == 100) destroy_enemy(*e, player_list, popup_list);
        step_world();
        draw_play_screen();
        // Saves frames 0, 30, 60 and so on up to 330, plus the two frames just after the
        // destruction.
        if (f % 30 == 0 || f == 302 || f == 306) {
          char name[160];
          // Stage 3 at level 3, frame 60, for example, is written as
          // /tmp/korvane-enemies/s3_insane_060.png.
          std::snprintf(name, sizeof name, "%s/s%d_%s_%03d.png", dir.c_str(), stage, level_names[level], f);
          save_screenshot(name);
        }
        clear_framebuffer();
      }
      // Enemies and bullets are emptied so the next stage and level start with none left over.
      invincible_craft = false;
      empty_list(enemy_list);
      empty_list(enemy_bullet_list);
    }
  headless_clear_keys();
  difficulty = 1;
}

// Every kind side by side in its poses, over the stage 3 desert, stage 4's
// volcano and stage 2's night: /tmp/korvane-enemies/gallery_s<stage>.png.
TEST(EnemyPreview, DISABLED_Gallery) {
  load_startup_pictures();
  const std::string dir = "/tmp/korvane-enemies";
  std::filesystem::create_directories(dir);
  struct Pose {
    int32_t kind, x_px, y_px, frame, angle, gun_angle;
  } poses[] = {
      {1, -260, -150, 0, 512, 512},  {1, -190, -150, 2, 576, 555}, {2, -120, -150, 1, 512, 430},
      {2, -50, -150, 3, 512, 600},   {10, 20, -160, 0, 512, 470},  {11, 80, -160, 1, 512, 560},
      {3, 140, -170, 0, 400, 0},     {3, 200, -170, 1, 512, 0},    {4, 250, -170, 0, 512, 0},
      {5, 140, -110, 0, 600, 0},     {5, 200, -110, 1, 512, 0},    {13, 250, -110, 0, 470, 0},
      {12, -240, -30, 0, 512, 0},    {12, -150, -30, 1, 560, 0},   {14, -60, -30, 0, 512, 0},
      {14, 20, -30, 1, 600, 0},      {7, 110, -40, 0, 512, 0},     {7, 220, -40, 1, 448, 0},
      {15, -160, 110, 0, 512, 512},  {15, 110, 110, 2, 512, 768},
  };
  for (int stage : {2, 3, 4}) {
    headless_clear_keys();
    current_stage = stage;
    play_kind = PlayKind::StageSelect;
    // A stage-select run, started and then set to stage frame 170; a failed stage start ends the
    // test.
    run_start();
    ASSERT_TRUE(stage_start());
    stage_frame = 170;
    player.x = 900 * 1024;  // out of the picture
    for (const Pose& p : poses) {
      GameObject* e = new_object();
      e->kind = p.kind;
      e->x = p.x_px * 1024;
      e->y = p.y_px * 1024;
      e->state = 1;
      append_object(enemy_list, e);
    }
    // Appended in pose order, so the walk below pairs each enemy with its pose by position in the
    // list.
    update_enemies();  // their defaults and parts
    const Pose* p = poses;
    for (GameObject* e = enemy_list.head; e; e = e->next, ++p) {
      e->frame = p->frame;
      e->angle = p->angle;
      // Kinds 1 and 2 take the body angle in part 0 and the gun angle in part 1. Kinds 10 and 11
      // take the gun angle in part 0.
      if (p->kind == 1 || p->kind == 2) {
        e->part_angle[0] = p->angle;
        e->part_angle[1] = p->gun_angle;
      } else if (p->kind == 10 || p->kind == 11) {
        e->part_angle[0] = p->gun_angle;
      } else if (p->kind == 15 && p->gun_angle == 768) {
        e->part_angle[1] = e->part_angle[2] = 768;
        e->part_dx[2] = 34 * 1024;
        e->part_dy[2] = (-30 - 66) * 1024;
      }
    }
    draw_play_screen();
    // One picture per stage, for example gallery_s3.png.
    save_screenshot((dir + "/gallery_s" + std::to_string(stage) + ".png").c_str());
    clear_framebuffer();
    empty_list(enemy_list);
  }
  headless_clear_keys();
}
