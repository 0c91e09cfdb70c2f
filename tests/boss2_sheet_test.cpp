// boss2.bmp against the pieces it draws: the walker, its core shut and open,
// the mid-boss and the boss section's machines each hold their node's hit
// shapes, and nothing on the sheet shines like enemy fire.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/pictures.h"
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

struct Boss2Sheet {
  Boss2Sheet() : handle(load_picture(game_path("data/boss2.bmp"))) {}
  ~Boss2Sheet() { delete_picture(handle); }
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
};

// Each piece's hit shapes, around the node's position (the picture's centre).
const Piece pieces[] = {
    {"core, shut", 2 * 16, {{73, 73, 22, -14}}},
    {"core, open", 2 * 16 + 6, {{70, 70, 26, 10}, {10, 47, -44, 129}, {12, 23, -63, 162}}},
    {"rear leg", 3 * 16, {{48, 48, 0, 0}}},
    {"front leg", 4 * 16, {{48, 48, 0, 0}}},
    {"long arm", 5 * 16, {{12, 12, -158, 21}, {12, 12, -126, 21}, {24, 24, -87, 33}}},
    {"shell gun", 6 * 16, {{48, 48, 0, 0}}},
    {"missile battery", 7 * 16, {{48, 48, 0, 0}}},
    {"conductor gun", 8 * 16, {{48, 48, 0, 0}}},
    {"mid-boss hull", 15 * 16, {{75, 30, 0, 0}, {43, 43, 0, 0}}},
    {"laser sweep", 18 * 16, {{14, 14, 0, 0}}},
    {"beam drone", 20 * 16, {{14, 14, 0, 0}}},
};

// The rectangle of an entry on boss2.bmp: every stage's boss sheet fills the
// same rows, so the entry alone names stage 1's picture.
SpriteRect boss2_rect(int entry) {
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (run.table != SpriteTable::Bosses || std::string(run.sheet) != "boss2.bmp") continue;
    for (int i = 0; i < run.count; ++i)
      if (run_entry(run, i) == entry) return run_rect(run, i);
  }
  return SpriteRect{nullptr, 0, 0, 0, 0};
}

bool solid_at(const PictureView& v, int x, int y) {
  return x >= 0 && y >= 0 && x < v.w && y < v.h && (v.origin[y * v.stride + x] & solid_alpha);
}

}  // namespace

TEST(Boss2Sheet, EveryPieceCoversItsHitShapes) {
  Boss2Sheet sheet;
  ASSERT_GT(sheet.handle, 0);
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.name);
    const SpriteRect rc = boss2_rect(p.entry);
    ASSERT_STREQ(rc.sheet, "boss2.bmp");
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
      EXPECT_TRUE(solid_at(v, cx, cy)) << "nothing painted at the centre of the shape at " << s.dx << ", " << s.dy;
    }
    delete_picture(pic);
  }
}

TEST(Boss2Sheet, EnemyFireOutshinesTheSetPieces) {
  Boss2Sheet sheet;
  int pictures = 0;
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (std::string(run.sheet) != "boss2.bmp") continue;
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
  EXPECT_GT(pictures, 40);
}
