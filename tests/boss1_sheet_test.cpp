// boss1.bmp against the pieces it draws: every picture of stage 1's set
// pieces is painted, holds its node's hit shapes, and stays darker than enemy
// fire.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/pictures.h"
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

struct Boss1Sheet {
  Boss1Sheet() : handle(load_picture(game_path("data/boss1.bmp"))) {}
  ~Boss1Sheet() { delete_picture(handle); }
  int handle;
};

double luminance(uint32_t p) {
  auto lin = [](uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin((p >> 16) & 255) + 0.7152 * lin((p >> 8) & 255) + 0.0722 * lin(p & 255);
}

struct Shape {
  int half_w, half_h, dx, dy;
};
struct Piece {
  const char* name;
  int entry;
  Shape shapes[3];
  bool hollow = false;  // open in the middle, over another piece
};

// Each piece's hit shapes, around the node's position (the picture's centre).
const Piece pieces[] = {
    {"hover skirt", 4 * 16, {{48, 48, 0, 0}}},
    {"hover skirt", 5 * 16, {{48, 48, 0, 0}}},
    {"flamethrower arm", 6 * 16, {{105, 10, 0, -3}}},
    {"shoulder gun", 7 * 16, {{48, 48, 0, 0}}},
    {"core", 2 * 16, {{52, 52, -2, 4}, {10, 60, 33, -7}, {34, 34, 38, 80}}},
    {"hip armour", 3 * 16, {{48, 48, 0, 0}}},
    // The pod rides on the core's shoulder and leaves the core's eye in sight.
    {"missile pod", 8 * 16, {{48, 48, 0, 0}}, true},
    {"mid-boss hull", 15 * 16, {{8, 75, 54, -5}, {120, 14, 46, -14}, {120, 8, -59, 7}}},
    {"mid-boss upper turret", 16 * 16, {{18, 18, 0, 0}}},
    {"mid-boss lower turret", 17 * 16, {{18, 18, 0, 0}}},
    {"falling craft", 18 * 16, {{14, 14, 0, 0}}},
};

bool solid_at(const PictureView& v, int x, int y) {
  return x >= 0 && y >= 0 && x < v.w && y < v.h && (v.origin[y * v.stride + x] & solid_alpha);
}

}  // namespace

// The picture reaches every hit shape, and the machine is painted at the
// centre of each: what the craft can hit is what it sees.
TEST(Boss1Sheet, EveryPieceCoversItsHitShapes) {
  Boss1Sheet sheet;
  ASSERT_GT(sheet.handle, 0);
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.name);
    const SpriteRect rc = sprite_rect(SpriteTable::Bosses, p.entry);
    ASSERT_STREQ(rc.sheet, "boss1.bmp");
    const int pic = cut_picture(sheet.handle, rc.x, rc.y, rc.w, rc.h);
    PictureView v;
    ASSERT_TRUE(find_picture(pic, &v));
    for (const Shape& s : p.shapes) {
      if (s.half_w <= 0) continue;
      const int cx = v.w / 2 + s.dx, cy = v.h / 2 + s.dy;
      EXPECT_LE(cx + s.half_w, v.w + 2) << "shape at " << s.dx << ", " << s.dy;
      EXPECT_GE(cx - s.half_w, -2) << "shape at " << s.dx << ", " << s.dy;
      EXPECT_LE(cy + s.half_h, v.h + 2) << "shape at " << s.dx << ", " << s.dy;
      EXPECT_GE(cy - s.half_h, -2) << "shape at " << s.dx << ", " << s.dy;
      if (!p.hollow)
        EXPECT_TRUE(solid_at(v, cx, cy)) << "nothing painted at the centre of the shape at " << s.dx << ", " << s.dy;
    }
    delete_picture(pic);
  }
}

// Nothing on stage 1's set pieces shines like enemy fire: the flame, the
// reactor and the lamps glow, but never white-hot.
TEST(Boss1Sheet, EnemyFireOutshinesTheSetPieces) {
  Boss1Sheet sheet;
  int pictures = 0;
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (std::string(run.sheet) != "boss1.bmp") continue;
    EXPECT_EQ(run.content, Content::Painted) << run.shows;
    for (int i = 0; i < run.count; ++i) {
      const SpriteRect rc = run_rect(run, i);
      const int pic = cut_picture(sheet.handle, rc.x, rc.y, rc.w, rc.h);
      PictureView v;
      ASSERT_TRUE(find_picture(pic, &v));
      int solid = 0, bright = 0;
      for (int y = 0; y < v.h; ++y)
        for (int x = 0; x < v.w; ++x) {
          const uint32_t p = v.origin[y * v.stride + x];
          if (!(p & solid_alpha)) continue;
          ++solid;
          bright += luminance(p) >= 0.8;
        }
      EXPECT_GT(solid, 0) << run.shows << " " << i;
      EXPECT_LT(bright, solid / 100 + 1) << run.shows << " " << i;
      ++pictures;
      delete_picture(pic);
    }
  }
  EXPECT_GT(pictures, 20);
}
