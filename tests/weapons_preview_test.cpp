// Screenshots of every weapon at the lowest and the highest power, over the
// stage 1 sky with a few targets, for looking at (not run by default):
//   korvane_tests --gtest_also_run_disabled_tests --gtest_filter='WeaponPreview*'
// writes /tmp/korvane-weapons/<group><weapon>_p<power>_<frame>.png.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/main_loop.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "test_support.h"

namespace {

void place_targets() {
  const int32_t spots[5][2] = {{60, -120}, {140, -40}, {220, 40}, {120, 110}, {260, -150}};
  for (const auto& s : spots) {
    GameObject* t = new_object();
    t->state = 2;
    t->state_timer = 1;
    t->scale = 100;
    t->kind = 1 + (s[0] / 60) % 3;
    t->angle = 512;
    t->hp = 1000000;
    t->hit_w[0] = t->hit_h[0] = 20;
    t->x = s[0] * 1024;
    t->y = s[1] * 1024;
    append_object(enemy_list, t);
  }
}

}  // namespace

TEST(WeaponPreview, DISABLED_EveryWeaponAtLowAndHighPower) {
  load_startup_pictures();
  const std::string dir = "/tmp/korvane-weapons";
  std::filesystem::create_directories(dir);
  const char groups[3] = {'m', 's', 'c'};
  for (int group = 0; group < 3; ++group)
    for (int weapon = 0; weapon < 4; ++weapon)
      for (int power_step : {1, 8}) {
        headless_clear_keys();
        loadout[0] = loadout[1] = loadout[2] = 0;
        loadout[group] = static_cast<int16_t>(weapon);
        if (group != 0) loadout[0] = 0;
        current_stage = 1;
        play_kind = PlayKind::StageSelect;
        select_power = power_step;
        select_shield = 0;
        select_rank = 0;
        run_start();
        ASSERT_TRUE(stage_start());
        stage_frame = 170;  // past the START screen
        place_targets();
        headless_set_key(key_bind[bind_shot], group != 2);
        for (int f = 1; f <= 60; ++f) {
          if (group == 2 && f == 5) {
            charge() = gauge_max;
            headless_set_key(key_bind[bind_charge], true);
          }
          if (group == 2 && f == 7) headless_set_key(key_bind[bind_charge], false);
          // One play frame as the frame loop runs it, kept before it is cleared.
          step_world();
          draw_play_screen();
          if (f % 12 == 0) {
            char name[128];
            std::snprintf(name, sizeof name, "%s/%c%d_p%03d_%02d.png", dir.c_str(), groups[group], weapon,
                          15 * power_step, f);
            save_screenshot(name);
          }
          clear_framebuffer();
          process_messages();  // the frame ends: presses are no longer new
        }
        empty_list(enemy_list);
      }
  headless_clear_keys();
  loadout[0] = loadout[1] = loadout[2] = 0;
}
