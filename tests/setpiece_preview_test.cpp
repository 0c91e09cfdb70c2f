// Screenshots of the set pieces every stage shares and of stage 1's mid-boss
// at work, for looking at (not run by default):
//   korvane_tests --gtest_also_run_disabled_tests --gtest_filter='SetpiecePreview*'
// writes /tmp/korvane-setpieces/<what>_<level>_<frame>.png.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/main_loop.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "core/stage_state.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "test_support.h"

namespace {

struct Arrival {
  int frame;
  int32_t kind, x_px, y_px, param;
};

struct Scene {
  const char* name;
  int stage;
  int frames;
  std::initializer_list<Arrival> arrivals;
};

// Positions come in whole pixels and are stored at 1024 units per pixel, so x_px 380 becomes
// 389120; the param goes into angle, and state 1 marks the piece as just placed.
void arrive(const Arrival& a) {
  GameObject* o = new_object();
  o->kind = a.kind;
  o->x = a.x_px * 1024;
  o->y = a.y_px * 1024;
  o->angle = a.param;
  o->state = 1;
  append_object(setpiece_list, o);
}

}  // namespace

TEST(SetpiecePreview, DISABLED_SharedKindsAndTheMidboss) {
  load_startup_pictures();
  const std::string dir = "/tmp/korvane-setpieces";
  std::filesystem::create_directories(dir);
  // Indexed by difficulty, so the loop's levels 1 and 3 name the files "normal" and "insane".
  const char* level_names[4] = {"easy", "normal", "hard", "insane"};
  const Scene scenes[] = {
      {"carriers", 1, 300, {{0, 30, 380, -120, 512}, {10, 31, 380, 60, 512}, {20, 34, 380, 150, 512}}},
      {"gunships", 2, 700, {{0, 32, 400, -160, 512}, {0, 32, 400, 160, 513}, {60, 33, 420, 0, 512}}},
      {"raider", 3, 600, {{0, 35, 400, 175, 512}}},
      {"midboss", 1, 900, {{0, 15, 500, 160, 576}}},
  };
  for (const Scene& scene : scenes)
    for (int level : {1, 3}) {
      headless_clear_keys();
      current_stage = scene.stage;
      difficulty = level;
      play_kind = PlayKind::StageSelect;
      select_power = 8;
      select_shield = 0;
      run_start();
      ASSERT_TRUE(stage_start());
      stage_frame = 170;  // past the START screen
      spawn_scroll = -100000;  // the map stays silent
      invincible_craft = true;
      // The bound is inclusive, so a 300-frame scene runs 301 frames and its last shot is frame
      // 300.
      for (int f = 0; f <= scene.frames; ++f) {
        for (const Arrival& a : scene.arrivals)
          if (a.frame == f) arrive(a);
        // The craft stays at x -220 px and sweeps a 160-frame cycle: it falls from -120 to 117 px,
        // then rises from 120 to -117 px; at f 40, y is 0.
        const int phase = f % 160;
        player.x = -220 * 1024;
        player.y = (phase < 80 ? -120 + 3 * phase : 120 - 3 * (phase - 80)) * 1024;
        step_world();
        draw_play_screen();
        // Every 50th frame from 0 is saved, as for example carriers_normal_050.png.
        if (f % 50 == 0) {
          char name[200];
          std::snprintf(name, sizeof name, "%s/%s_%s_%03d.png", dir.c_str(), scene.name, level_names[level], f);
          save_screenshot(name);
        }
        clear_framebuffer();
      }
      // Objects are cleared between runs so that nothing placed in one scene or level carries into
      // the next.
      invincible_craft = false;
      empty_list(setpiece_list);
      empty_list(enemy_list);
      empty_list(enemy_bullet_list);
    }
  headless_clear_keys();
  difficulty = 1;
}
