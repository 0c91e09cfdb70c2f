// The bullet gallery, for looking at (not run by default): each stage's own
// bullet kinds, with the common bar and laser, fired over that stage's
// background at three moments of the stage, and the contrast between each
// harmful bullet's core and the background behind it:
//   korvane_tests --gtest_also_run_disabled_tests --gtest_filter='BulletGallery*'
// writes /tmp/korvane-bullets/stage<S>_<moment>_<frame>.png and contrast.txt.
//
// Contrast is the ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05),
// of the bullet's core (the 3 x 3 pixels at the centre of its picture, so
// that neighbours and muzzle flashes drawn over it do not count) and the
// mean of the background alone (both layers drawn again without anything on
// them) over the bullet's circle where it flies. Enemy fire must reach 3:1
// on every background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "enemies/bullets.h"
#include "frontend/title.h"
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "play/backgrounds.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "test_support.h"

namespace {

constexpr int32_t unit = 1024;

// One gun of the gallery: what it fires, how, and how often.
struct Gun {
  int32_t kind;
  int32_t angle;
  int32_t base;
  int32_t mode = 0;
  int every = 12;          // frames between shots
  bool attached = false;   // fired from a body facing left
  int from = 0, until = 1000;  // frames of the gallery it fires in
  int32_t x_px = 250;
  int32_t y_px = 10000;    // 10000: the gun's lane
};

// Stage kinds first, then the common bar (45) and laser (46).
std::vector<Gun> guns_of(int stage) {
  const Gun bar{.kind = 45, .angle = 512, .base = 2000, .every = 30};
  const Gun laser{.kind = 46, .angle = 512, .base = 6000, .every = 2, .attached = true, .from = 20, .until = 60};
  switch (stage) {
    case 1:
      return {{.kind = 30, .angle = 512, .base = 4800, .every = 6}, {.kind = 30, .angle = 500, .base = 3000}, bar,
              laser};
    case 2:
      return {{.kind = 30, .angle = 512, .base = 4, .every = 20},
              {.kind = 31, .angle = 512, .base = 3600, .every = 70, .attached = true},
              {.kind = 32, .angle = 512, .base = 4800, .every = 1000, .attached = true},
              {.kind = 33, .angle = 512, .base = 5800, .every = 16},
              {.kind = 34, .angle = 512, .base = 5800, .every = 16},
              {.kind = 35, .angle = 512, .base = 3000, .every = 20},
              {.kind = 36, .angle = 512, .base = 4400, .every = 20},
              {.kind = 37, .angle = 490, .base = 2600, .every = 24},
              {.kind = 39, .angle = 512, .base = -24, .every = 16},
              {.kind = 40, .angle = 512, .base = 3600, .every = 14},
              bar,
              laser};
    case 3:
      return {{.kind = 30, .angle = 512, .base = 4800, .every = 10},
              {.kind = 31, .angle = 560, .base = 16000, .every = 4, .attached = true, .until = 40},
              {.kind = 32, .angle = 560, .base = 16000, .every = 7, .attached = true, .from = 40},
              {.kind = 34, .angle = 740, .base = 4800, .every = 60, .x_px = 60, .y_px = 200},
              {.kind = 35, .angle = 760, .base = 4800, .every = 60, .x_px = 160, .y_px = 200},
              {.kind = 36, .angle = 770, .base = 4800, .every = 60, .x_px = -40, .y_px = 210},
              bar,
              laser};
    case 4:
      return {{.kind = 30, .angle = 512, .base = 2500, .every = 30},
              {.kind = 30, .angle = 513, .base = 2500, .every = 30},
              {.kind = 31, .angle = 560, .base = 3000, .every = 14},
              {.kind = 33, .angle = 512, .base = 2600, .mode = 1000, .every = 10},
              {.kind = 33, .angle = 512, .base = 2600, .mode = 1512, .every = 10},
              {.kind = 34, .angle = 512, .base = 2000, .every = 20},
              {.kind = 35, .angle = 512, .base = 2500, .every = 30},
              bar,
              laser};
    case 5:
      return {{.kind = 30, .angle = 512, .base = 3000, .every = 24},
              {.kind = 31, .angle = 512, .base = 3200, .every = 20},
              {.kind = 33, .angle = 512, .base = 12000, .every = 2, .attached = true, .until = 30},
              {.kind = 34, .angle = 512, .base = 12000, .every = 2, .attached = true, .from = 30},
              {.kind = 35, .angle = 512, .base = 2500, .every = 30},
              {.kind = 36, .angle = 512, .base = 3200, .every = 16},
              {.kind = 38, .angle = 512, .base = 2000, .every = 20},
              bar,
              laser};
    case 6:
      return {{.kind = 30, .angle = 512, .base = 3000, .every = 14},
              {.kind = 31, .angle = 512, .base = 3000, .every = 14},
              {.kind = 32, .angle = 512, .base = 4800, .every = 40},
              {.kind = 33, .angle = 480, .base = 5000, .mode = 10016, .every = 20},
              {.kind = 34, .angle = 512, .base = 2000, .mode = 1256, .every = 16},
              {.kind = 35, .angle = 512, .base = 2000, .every = 16},
              {.kind = 36, .angle = 512, .base = 3000, .every = 18},
              {.kind = 38, .angle = 512, .base = 2000, .every = 20},
              bar,
              laser};
    default:
      return {{.kind = 30, .angle = 512, .base = 2500, .every = 30},
              {.kind = 31, .angle = 512, .base = 11000, .every = 40},
              {.kind = 33, .angle = 512, .base = 12000, .every = 2, .attached = true, .until = 30},
              {.kind = 34, .angle = 512, .base = 12000, .every = 2, .attached = true, .from = 30},
              {.kind = 35, .angle = 512, .base = 800, .every = 24},
              {.kind = 36, .angle = 512, .base = 5600, .every = 40},
              bar,
              laser};
  }
}

double linear(uint32_t c8) {
  const double c = c8 / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(uint32_t rgb) {
  return 0.2126 * linear((rgb >> 16) & 255) + 0.7152 * linear((rgb >> 8) & 255) + 0.0722 * linear(rgb & 255);
}

double mean_luminance(const std::vector<uint32_t>& pixels, int cx, int cy, int radius) {
  double sum = 0;
  int n = 0;
  for (int y = cy - radius; y <= cy + radius; ++y)
    for (int x = cx - radius; x <= cx + radius; ++x) {
      if (x < 0 || x >= screen_w || y < 0 || y >= 448) continue;
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius + radius) continue;
      sum += luminance(pixels[y * screen_w + x]);
      ++n;
    }
  return n ? sum / n : -1;
}

struct Tally {
  double worst = 1e9;
  double best = 0;
  int samples = 0;
  int passing = 0;
};

// The background alone, as the far and near layers draw it now.
std::vector<uint32_t> background_only() {
  clear_framebuffer();
  draw_far_layer();
  draw_near_layer();
  return std::vector<uint32_t>(framebuffer(), framebuffer() + screen_w * screen_h);
}

// The core of a bullet's picture: the mean of the solid pixels among the
// 3 x 3 at its centre (the picture is drawn centred on the bullet).
double core_luminance(const GameObject& b) {
  PictureView v;
  if (b.kind < 0 || b.kind > 46 || !find_picture(bullet_sprites[b.kind * 16 + b.frame], &v)) return -1;
  double sum = 0;
  int n = 0;
  for (int y = v.h / 2 - 1; y <= v.h / 2 + 1; ++y)
    for (int x = v.w / 2 - 1; x <= v.w / 2 + 1; ++x) {
      const uint32_t p = v.origin[y * v.stride + x];
      if (!(p & solid_alpha)) continue;
      sum += luminance(p & 0xFFFFFF);
      ++n;
    }
  return n ? sum / n : -1;
}

void measure(std::map<int32_t, Tally>& tallies) {
  const std::vector<uint32_t> ground = background_only();
  for (const GameObject* b = enemy_bullet_list.head; b; b = b->next) {
    if (b->state != 2 || b->frame >= 8 || b->hp <= 0) continue;
    const bool beam = b->hit_w[0] >= 10000;
    int cx = (b->x + 320 * unit) / unit, cy = (b->y + 224 * unit) / unit;
    if (beam) cx /= 2;  // the middle of a beam's length
    if (cx < 2 || cx >= screen_w - 2 || cy < 2 || cy >= 446) continue;
    const int radius = std::clamp(beam ? b->hit_h[0] : std::min(b->hit_w[0], b->hit_h[0]), 3, 30);
    const double core = core_luminance(*b);
    const double behind = mean_luminance(ground, cx, cy, radius);
    if (core < 0 || behind < 0) continue;
    const double ratio = (std::max(core, behind) + 0.05) / (std::min(core, behind) + 0.05);
    Tally& t = tallies[b->kind];
    t.worst = std::min(t.worst, ratio);
    t.best = std::max(t.best, ratio);
    ++t.samples;
    t.passing += ratio >= 3.0;
  }
}

void fire_guns(const std::vector<Gun>& guns, std::vector<GameObject*>& bodies, int frame) {
  for (size_t i = 0; i < guns.size(); ++i) {
    const Gun& g = guns[i];
    if (frame < g.from || frame >= g.until || (frame - g.from) % g.every != 0) continue;
    const int32_t lane = -200 + static_cast<int32_t>(i) * 380 / static_cast<int32_t>(guns.size() - 1);
    const int32_t x = g.x_px * unit, y = (g.y_px == 10000 ? lane : g.y_px) * unit;
    if (g.attached) {
      bodies[i]->x = x + 104 * unit;
      bodies[i]->y = y;
      bodies[i]->angle = g.angle;
      fire_attached_bullet({.kind = g.kind, .angle = g.angle, .base = g.base, .dx = -22 * unit, .parent = bodies[i]});
    } else {
      fire_bullet({.kind = g.kind, .angle = g.angle, .base = g.base, .x = x, .y = y, .mode = g.mode});
    }
  }
}

}  // namespace

TEST(BulletGallery, DISABLED_EveryStageKindOverItsBackground) {
  load_startup_pictures();
  const std::string dir = "/tmp/korvane-bullets";
  std::filesystem::create_directories(dir);
  std::ofstream report(dir + "/contrast.txt");
  const int moments[3] = {200, 2200, 4200};  // frames into the stage
  invincible_craft = true;
  bool all_stage_kinds_pass = true;
  for (int stage = 1; stage <= 7; ++stage) {
    std::map<int32_t, Tally> tallies;
    for (int moment : moments) {
      current_stage = stage;
      difficulty = 1;
      play_kind = PlayKind::StageSelect;
      select_power = 1;
      select_shield = 0;
      select_rank = 0;
      run_start();
      ASSERT_TRUE(stage_start());
      // Fly the stage on to the moment without drawing (the scroll still runs).
      set_drawing_enabled(false);
      for (int f = 0; f < moment; ++f) {
        step_world();
        draw_play_screen();
        empty_list(enemy_bullet_list);
      }
      set_drawing_enabled(true);
      player.x = -280 * unit;
      player.y = 190 * unit;
      const std::vector<Gun> guns = guns_of(stage);
      ObjectList holders{};
      std::vector<GameObject*> bodies;
      for (size_t i = 0; i < guns.size(); ++i) {
        GameObject* body = new_object();
        body->state = 2;
        body->angle = 512;
        append_object(holders, body);
        bodies.push_back(body);
      }
      for (int f = 0; f <= 135; ++f) {
        fire_guns(guns, bodies, f);
        update_enemy_bullets();
        clear_framebuffer();
        draw_play_screen();
        if (f > 0 && f % 45 == 0) {
          char name[160];
          std::snprintf(name, sizeof name, "%s/stage%d_%04d_%03d.png", dir.c_str(), stage, moment, f);
          save_screenshot(name);
        }
        if (f > 0 && f % 15 == 0) measure(tallies);
      }
      empty_list(enemy_bullet_list);
      empty_list(holders);
    }
    for (const auto& [kind, t] : tallies) {
      const bool stage_kind = kind >= 30 && kind <= 44;
      char line[200];
      std::snprintf(line, sizeof line, "stage %d kind %2d%s: worst %5.2f best %5.2f, %3d of %3d samples at 3:1 or more\n",
                    stage, kind, stage_kind ? "" : " (common)", t.worst, t.best, t.passing, t.samples);
      report << line;
      std::fputs(line, stdout);
      if (stage_kind && t.worst < 3.0) all_stage_kinds_pass = false;
    }
  }
  invincible_craft = false;
  EXPECT_TRUE(all_stage_kinds_pass) << "see " << dir << "/contrast.txt";
}
