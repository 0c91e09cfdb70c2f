// Enemy fire is the most visible thing on every background.
//
// The bullet gallery fires each stage's own bullet kinds, with the common bar
// and laser, over that stage's background at three moments of the stage, and
// measures the contrast between each harmful bullet's core and the background
// behind it: every harmful kind, the stage's own and the common ones it
// splits into, must reach 3:1 everywhere. The same run, for looking at:
//   korvane_tests --gtest_also_run_disabled_tests --gtest_filter='BulletGallery*'
// writes /tmp/korvane-bullets/stage<S>_<moment>_<frame>.png and contrast.txt.
//
// Contrast is the ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05),
// of the bullet's core (the 3 x 3 pixels at the centre of its picture, so
// that neighbours and muzzle flashes drawn over it do not count) and the
// mean of the background alone (both layers drawn again without anything on
// them) over the bullet's circle where it flies.
//
// The rule behind it is checked on the painted files too: no pixel of a
// background strip or a scenery picture passes a luminance of 0.25, and
// every common bullet burns at 0.85 or more at its centre, so that a core
// clears 3:1 against any backdrop, including ones the gallery never visits.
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
#include "core/background_strips.h"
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

// The brightest a backdrop pixel may be, and the dimmest a bullet's core.
constexpr double backdrop_cap = 0.25;
constexpr double core_floor = 0.85;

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
  static const std::vector<double> table = [] {
    std::vector<double> t(256);
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table[c8 & 255];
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

// The mean luminance of the solid pixels among the 3 x 3 at the centre of a
// picture (bullets are drawn centred on their position); -1 without one.
double centre_luminance(int32_t picture) {
  PictureView v;
  if (!find_picture(picture, &v)) return -1;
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

double core_luminance(const GameObject& b) {
  if (b.kind < 0 || b.kind > 46) return -1;
  return centre_luminance(bullet_sprites[b.kind * 16 + b.frame]);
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

// Every stage's guns at three moments, the play screen drawn on every frame
// as in play; tallies[stage][kind]. With a folder, a screenshot every 45
// frames goes there.
using StageTallies = std::map<int, std::map<int32_t, Tally>>;
StageTallies run_gallery(const std::string& picture_dir) {
  load_startup_pictures();
  const int moments[3] = {200, 2200, 4200};  // frames into the stage
  invincible_craft = true;
  StageTallies all;
  for (int stage = 1; stage <= 7; ++stage) {
    std::map<int32_t, Tally>& tallies = all[stage];
    for (int moment : moments) {
      current_stage = stage;
      difficulty = 1;
      play_kind = PlayKind::StageSelect;
      select_power = 1;
      select_shield = 0;
      select_rank = 0;
      run_start();
      if (!stage_start()) {
        ADD_FAILURE() << "stage " << stage << " does not start";
        continue;
      }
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
        if (!picture_dir.empty() && f > 0 && f % 45 == 0) {
          char name[160];
          std::snprintf(name, sizeof name, "%s/stage%d_%04d_%03d.png", picture_dir.c_str(), stage, moment, f);
          save_screenshot(name);
        }
        if (f > 0 && f % 15 == 0) measure(tallies);
      }
      empty_list(enemy_bullet_list);
      empty_list(holders);
    }
  }
  invincible_craft = false;
  return all;
}

void expect_three_to_one(const StageTallies& all) {
  for (const auto& [stage, tallies] : all) {
    EXPECT_FALSE(tallies.empty()) << "stage " << stage << " measured no bullet";
    for (const auto& [kind, t] : tallies)
      EXPECT_GE(t.worst, 3.0) << "stage " << stage << " kind " << kind << ": " << t.passing << " of " << t.samples
                              << " samples at 3:1 or more";
  }
}

// The contrast run flies every stage three times, up to 4200 frames in: a
// whole-game run, which the optimised build carries (the sanitizer build
// would add some ten seconds and find nothing the unit tests do not).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

// What the play screen draws behind the action, by the game's own tables:
// the rectangles cut into background strips and into scenery pictures,
// sheet by sheet.
std::map<std::string, std::vector<SpriteRect>> backdrop_pictures() {
  std::map<std::string, std::vector<SpriteRect>> sheets;
  for (int i = 0; i < strip_cut_count; ++i) {
    const StripCut& c = strip_cuts[i];
    sheets[c.sheet].push_back({c.sheet, c.x, c.y, c.w, c.h});
  }
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (run.table != SpriteTable::Scenery) continue;
    for (int i = 0; i < run.count; ++i) sheets[run.sheet].push_back(run_rect(run, i));
  }
  return sheets;
}

}  // namespace

TEST(BulletContrast, EveryHarmfulKindStandsAtThreeToOneOnEveryStage) {
  if (sanitized) GTEST_SKIP() << "whole-stage runs belong to the optimised build";
  expect_three_to_one(run_gallery(""));
}

TEST(BulletGallery, DISABLED_EveryStageKindOverItsBackground) {
  const std::string dir = "/tmp/korvane-bullets";
  std::filesystem::create_directories(dir);
  const StageTallies all = run_gallery(dir);
  std::ofstream report(dir + "/contrast.txt");
  for (const auto& [stage, tallies] : all)
    for (const auto& [kind, t] : tallies) {
      const bool stage_kind = kind >= 30 && kind <= 44;
      char line[200];
      std::snprintf(line, sizeof line, "stage %d kind %2d%s: worst %5.2f best %5.2f, %3d of %3d samples at 3:1 or more\n",
                    stage, kind, stage_kind ? "" : " (common)", t.worst, t.best, t.passing, t.samples);
      report << line;
      std::fputs(line, stdout);
    }
  expect_three_to_one(all);
}

TEST(BackdropLuminance, NoBackdropPixelPassesTheCap) {
  const auto sheets = backdrop_pictures();
  ASSERT_GE(sheets.size(), 19u);  // twelve background sheets, stage7data.bmp and six of scenery
  for (const auto& [file, pictures] : sheets) {
    const int sheet = load_picture(game_path("data/" + file));
    PictureView v;
    ASSERT_TRUE(find_picture(sheet, &v)) << file;
    std::vector<bool> drawn(static_cast<size_t>(v.w) * v.h, false);
    for (const SpriteRect& rc : pictures)
      for (int y = std::max(rc.y, 0); y < std::min(rc.y + rc.h, v.h); ++y)
        for (int x = std::max(rc.x, 0); x < std::min(rc.x + rc.w, v.w); ++x) drawn[y * v.w + x] = true;
    int over = 0, first_x = -1, first_y = -1;
    double brightest = 0;
    for (int y = 0; y < v.h; ++y)
      for (int x = 0; x < v.w; ++x) {
        const uint32_t p = v.origin[y * v.stride + x];
        if (!(p & solid_alpha) || !drawn[y * v.w + x]) continue;
        const double l = luminance(p & 0xFFFFFF);
        if (l <= backdrop_cap + 1e-9) continue;
        if (over++ == 0) first_x = x, first_y = y;
        brightest = std::max(brightest, l);
      }
    EXPECT_EQ(over, 0) << file << ": " << over << " pixels over " << backdrop_cap << ", the first at (" << first_x
                       << ", " << first_y << "), the brightest " << brightest;
    delete_picture(sheet);
  }
}

TEST(BulletCores, EveryCommonBulletBurnsNearWhiteAtItsCentre) {
  load_startup_pictures();
  // Flying frames: 1..7 of the three colour families' rows, both of the
  // growing bar, the laser's segment.
  std::vector<int> entries;
  for (int row = 0; row < 30; ++row)
    for (int frame = 1; frame < 8; ++frame) entries.push_back(row * 16 + frame);
  entries.insert(entries.end(), {45 * 16, 45 * 16 + 1, 46 * 16 + 1});
  int checked = 0;
  for (int e : entries) {
    PictureView v;
    if (!find_picture(bullet_sprites[e], &v)) continue;
    ++checked;
    EXPECT_GE(centre_luminance(bullet_sprites[e]), core_floor) << "row " << e / 16 << " frame " << e % 16;
  }
  EXPECT_GE(checked, 100);  // the flying frames of all thirty rows, the bar and the laser
}
