/*
 * Drives a scripted scene through the play loop. Each Arrival becomes an enemy on enemy_list at
 * its frame, and the craft sweeps up and down. Every step, drawing and screenshot works on the
 * shared game state, which is put back at the end for the tests that follow.
 */
#include "preview_scene.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/main_loop.h"
#include "core/game_state.h"
#include "core/input.h"
#include "enemies/enemies.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "play/collision.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "test_support.h"

void arrive(const Arrival& a) {
  GameObject* e = new_object();
  e->kind = a.kind;
  // Pixels become world units of 1024 per pixel, so x_px 10 gives x 10240.
  e->x = a.x_px * 1024;
  e->y = a.y_px * 1024;
  e->angle = a.param;
  e->state = 1;
  append_object(enemy_list, e);
}

void run_preview_scene(int stage, int level, std::span<const Arrival> start, std::span<const Arrival> arrivals,
                       const std::string& dir) {
  static const char* const level_names[4] = {"easy", "normal", "hard", "insane"};
  start_preview_stage(stage, level);
  invincible_craft = true;
  for (const Arrival& a : start) arrive(a);
  for (int f = 0; f <= 330; ++f) {
    for (const Arrival& a : arrivals)
      if (a.frame == f) arrive(a);
    const int phase = f % 120;
    // The craft's height follows a triangle wave with a period of 120 frames. Phase 0 gives -90,
    // phase 59 gives 87, phase 60 gives 90 and phase 119 gives -87, each in pixels times 1024.
    player.y = (phase < 60 ? -90 + 3 * phase : 90 - 3 * (phase - 60)) * 1024;
    if (f == 300)
      for (GameObject* e = enemy_list.head; e; e = e->next)
        if (e->state == 2 && e->scale > 98) destroy_enemy(*e, player_list, popup_list);
    step_world();
    draw_play_screen();
    // Frames 302 and 306 are also saved, so the frames just after the destruction at frame 300 are
    // kept.
    if (f % 30 == 0 || f == 302 || f == 306) {
      char name[160];
      std::snprintf(name, sizeof name, "%s/s%d_%s_%03d.png", dir.c_str(), stage, level_names[level], f);
      save_screenshot(name);
    }
    clear_framebuffer();
  }
  invincible_craft = false;
  empty_list(enemy_list);
  empty_list(enemy_bullet_list);
  headless_clear_keys();
  difficulty = 1;
}
