// The checks every boss sheet's test makes: each piece's picture holds its
// node's hit shapes, and nothing on the sheet shines like enemy fire.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/pictures.h"
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "test_support.h"

namespace boss_sheet {

struct Sheet {
  explicit Sheet(const char* file) : name(file), handle(load_picture(game_path(std::string("data/") + file))) {}
  ~Sheet() { delete_picture(handle); }
  const char* name;
  int handle;
};

struct Shape {
  int half_w, half_h, dx, dy;
};
struct Piece {
  const char* name;
  int entry;
  Shape shapes[3];
  bool hollow = false;  // open in the middle, over another piece
};

inline double luminance(uint32_t p) {
  auto lin = [](uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin((p >> 16) & 255) + 0.7152 * lin((p >> 8) & 255) + 0.0722 * lin(p & 255);
}

// The rectangle of a set-piece entry on this sheet: every stage's boss sheet
// fills the same rows, so the entry alone would name stage 1's picture.
inline SpriteRect rect_on(const char* sheet, int entry) {
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (run.table != SpriteTable::Bosses || std::string(run.sheet) != sheet) continue;
    for (int i = 0; i < run.count; ++i)
      if (run_entry(run, i) == entry) return run_rect(run, i);
  }
  return SpriteRect{nullptr, 0, 0, 0, 0};
}

inline bool solid_at(const PictureView& v, int x, int y) {
  return x >= 0 && y >= 0 && x < v.w && y < v.h && (v.origin[y * v.stride + x] & solid_alpha);
}

// The picture reaches every hit shape, and the machine is painted at the
// centre of each: what the craft can hit is what it sees.
template <size_t N>
void expect_pieces_cover_their_shapes(const Sheet& sheet, const Piece (&pieces)[N]) {
  ASSERT_GT(sheet.handle, 0);
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.name);
    const SpriteRect rc = rect_on(sheet.name, p.entry);
    ASSERT_STREQ(rc.sheet, sheet.name);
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
      if (!p.hollow) {
        EXPECT_TRUE(solid_at(v, cx, cy)) << "nothing painted at the centre of the shape at " << s.dx << ", " << s.dy;
      }
    }
    delete_picture(pic);
  }
}

// Every picture on the sheet is painted, and fewer than one pixel in a
// hundred of it is as bright as a bullet's core. Returns the pictures seen.
inline int expect_fire_outshines(const Sheet& sheet) {
  int pictures = 0;
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (std::string(run.sheet) != sheet.name) continue;
    EXPECT_EQ(run.content, Content::Painted) << run.shows;
    for (int i = 0; i < run.count; ++i) {
      const SpriteRect rc = run_rect(run, i);
      const int pic = cut_picture(sheet.handle, rc.x, rc.y, rc.w, rc.h);
      PictureView v;
      EXPECT_TRUE(find_picture(pic, &v));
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
  return pictures;
}

}  // namespace boss_sheet
