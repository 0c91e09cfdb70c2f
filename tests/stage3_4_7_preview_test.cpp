// Screenshots of the own enemies of stages 3, 4 and 7, which only set pieces
// release, placed directly over their stage's background, for looking at
// (not run by default):
//   korvane_tests --gtest_also_run_disabled_tests --gtest_filter='Stage347Preview*'
// writes /tmp/korvane-stage347/s<stage>_<level>_<frame>.png. They come in,
// fly and fire, and near the end everything still flying is blown up.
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

struct Arrival {
  int stage, frame;
  int32_t kind, x_px, y_px, param, hp;
};

// What comes in when, stage by stage.
constexpr Arrival arrivals[] = {
    // Stage 3: rockets climbing from the ground, plain and bursting drones.
    {3, 0, 20, 100, 200, 1, 0},
    {3, 20, 20, 220, 200, 1, 0},
    {3, 40, 20, 40, 200, 1, 0},
    {3, 10, 22, 300, -150, 520, 10},
    {3, 10, 22, 300, -100, 540, 1010},
    {3, 60, 22, 300, 40, 500, 1010},
    {3, 90, 22, 300, -60, 512, 10},
    {3, 150, 20, 160, 200, 1, 0},
    {3, 180, 22, 300, 0, 512, 1010},
    // Stage 4: rockets and the big rocket from the batteries below, missiles
    // from the lower right, smoke under the boss's feet.
    {4, 0, 20, 60, 200, 0, 0},
    {4, 0, 22, 180, 200, 0, 0},
    {4, 10, 21, 300, 150, 0, 0},
    {4, 30, 23, 300, 170, 0, 0},
    {4, 50, 20, 240, 200, 0, 0},
    {4, 90, 21, 300, 120, 0, 0},
    {4, 110, 22, 100, 200, 0, 0},
    {4, 140, 23, 300, 160, 0, 0},
    // Stage 7: the last boss's four floor markers, sweepers from both sides.
    {7, 0, 20, 400, 193, 512, 0},
    {7, 0, 20, 240, 193, 512, 0},
    {7, 0, 20, 80, 193, 512, 0},
    {7, 0, 20, -80, 193, 512, 0},
    {7, 10, 22, 250, -150, 100, 0},
    {7, 10, 22, 250, 150, 900, 0},
    {7, 60, 22, 200, -100, 200, 0},
    {7, 60, 22, 200, 100, 800, 0},
    {7, 130, 22, 260, -50, 60, 0},
    {7, 130, 22, 260, 50, 960, 0},
};

GameObject* arrive(int32_t kind, int32_t x_px, int32_t y_px, int32_t param, int32_t hp = 0) {
  GameObject* e = new_object();
  e->kind = kind;
  e->x = x_px * 1024;
  e->y = y_px * 1024;
  e->angle = param;
  e->hp = hp;
  e->state = 1;
  append_object(enemy_list, e);
  return e;
}

// Stage 3: the launcher rides a stand-in for the land ship's body (not
// drawn; its own pictures come with the set pieces), with the main turret
// in its second burst so that the launcher opens within the scene.
GameObject* land_ship_stand_in() {
  GameObject* body = new_object();
  body->kind = 1;
  body->state = 2;
  body->scale = 0;
  body->x = 150 * 1024;
  body->y = 60 * 1024;
  body->work_i[5] = 2;
  set_part_alive(*body, 1, 1);
  set_part_alive(*body, 4, 1);
  append_object(setpiece_list, body);
  GameObject* launcher = arrive(21, 0, 0, 0);
  launcher->parent = body;
  launcher->work_a = -7 * 1024;
  launcher->work_b = 56 * 1024;
  launcher->part_slot = 4;
  return launcher;
}

}  // namespace

TEST(Stage347Preview, DISABLED_OwnKindsOverStages347) {
  load_startup_pictures();
  const std::string dir = "/tmp/korvane-stage347";
  std::filesystem::create_directories(dir);
  const char* level_names[4] = {"easy", "normal", "hard", "insane"};
  for (int stage : {3, 4, 7})
    for (int level : {1, 3}) {
      start_preview_stage(stage, level);
      if (HasFatalFailure()) return;
      invincible_craft = true;
      GameObject* body = nullptr;
      if (stage == 3) {
        GameObject* launcher = land_ship_stand_in();
        body = launcher->parent.get();
        update_enemies();
        update_enemies();
        launcher->counter = 440;
      }
      if (stage == 7) glow_level = 125;
      for (int f = 0; f <= 240; ++f) {
        for (const Arrival& a : arrivals)
          if (a.stage == stage && a.frame == f) arrive(a.kind, a.x_px, a.y_px, a.param, a.hp);
        if (stage == 4 && f % 6 == 0) arrive(24, 120 - f / 2, 205, (f / 6) % 2);  // smoke, pale and dark
        if (stage == 7 && f % 3 == 0) arrive(21, 330, -200 + (f * 37) % 400, 0);  // embers blown past
        const int phase = f % 120;
        player.y = (phase < 60 ? -90 + 3 * phase : 90 - 3 * (phase - 60)) * 1024;
        if (f == 200)
          for (GameObject* e = enemy_list.head; e; e = e->next)
            if (e->state == 2 && e->scale == 100) destroy_enemy(*e, player_list, popup_list);
        step_world();
        // The launcher's missiles are set pieces, drawn and flown by the set-piece
        // cast; here they are only counted.
        for (GameObject* s = setpiece_list.head; s;) {
          GameObject* next = s->next;
          if (s != body) unlink_object(setpiece_list, s);
          s = next;
        }
        draw_play_screen();
        if (f % 30 == 0 || f == 202 || f == 206) {
          char name[160];
          std::snprintf(name, sizeof name, "%s/s%d_%s_%03d.png", dir.c_str(), stage, level_names[level], f);
          save_screenshot(name);
        }
        clear_framebuffer();
      }
      invincible_craft = false;
      glow_level = 0;
      empty_list(enemy_list);
      empty_list(enemy_bullet_list);
      empty_list(setpiece_list);
    }
  headless_clear_keys();
  difficulty = 1;
}

// Every picture of the three stages' own rows side by side over their
// backgrounds: /tmp/korvane-stage347/gallery_s<stage>.png.
TEST(Stage347Preview, DISABLED_Gallery) {
  load_startup_pictures();
  const std::string dir = "/tmp/korvane-stage347";
  std::filesystem::create_directories(dir);
  struct Row {
    int stage;
    int32_t kind, frames, spacing_px, y_px;
  } rows[] = {
      {3, 21, 3, 110, -120}, {3, 20, 2, 60, 0},  {3, 22, 4, 80, 80},  {4, 20, 2, 60, -150}, {4, 21, 2, 60, -90},
      {4, 22, 2, 90, -20},   {4, 23, 2, 60, 50}, {4, 24, 11, 52, 140}, {7, 20, 2, 70, -120}, {7, 21, 5, 40, -40},
      {7, 22, 2, 60, 40},
  };
  for (int stage : {3, 4, 7}) {
    headless_clear_keys();
    current_stage = stage;
    play_kind = PlayKind::StageSelect;
    run_start();
    ASSERT_TRUE(stage_start());
    stage_frame = 170;
    player.x = 900 * 1024;  // out of the picture
    for (const Row& r : rows) {
      if (r.stage != stage) continue;
      for (int f = 0; f < r.frames; ++f) {
        // Drawn as they are, without a behaviour: state 0 nodes are skipped,
        // so these stand in state 2 and are never stepped.
        GameObject* e = new_object();
        e->kind = r.kind;
        e->x = (-260 + f * r.spacing_px) * 1024;
        e->y = r.y_px * 1024;
        e->state = 2;
        e->scale = 100;
        e->angle = 512;
        e->frame = f;
        append_object(enemy_list, e);
      }
    }
    draw_play_screen();
    save_screenshot((dir + "/gallery_s" + std::to_string(stage) + ".png").c_str());
    clear_framebuffer();
    empty_list(enemy_list);
  }
  headless_clear_keys();
}
