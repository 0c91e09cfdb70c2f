// Drawing rules of the software framebuffer, as small pixel cases.
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"

namespace {

constexpr uint32_t magenta = 0xFF00FF;

uint32_t at(int x, int y) { return framebuffer()[y * screen_w + x]; }

// A 3 x 2 picture with a transparent corner: every pixel tells where it is.
//   A B M
//   C D E
const uint32_t A = 0x102030, B = 0x405060, C = 0x708090, D = 0xA0B0C0, E = 0xD0E0F0;

int small_picture() {
  const uint32_t px[6] = {A, B, magenta, C, D, E};
  return make_picture(3, 2, px);
}

class Canvas : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_framebuffer();
    set_blend(BlendMode::None, 255);
    pic = small_picture();
  }
  void TearDown() override {
    delete_picture(pic);
    set_blend(BlendMode::None, 255);
    clear_framebuffer();
  }
  int pic = 0;
};

}  // namespace

TEST_F(Canvas, PlainDrawKeysOutMagenta) {
  draw_box(0, 0, 10, 10, 0x111111);
  draw_picture(2, 3, pic);
  EXPECT_EQ(at(2, 3), A);
  EXPECT_EQ(at(3, 3), B);
  EXPECT_EQ(at(4, 3), 0x111111u);  // transparent: the box shows through
  EXPECT_EQ(at(2, 4), C);
  EXPECT_EQ(at(4, 4), E);
  EXPECT_EQ(at(5, 3), 0x111111u);
}

TEST_F(Canvas, BlendLevels) {
  struct Case {
    BlendMode mode;
    int level;
    uint32_t dst, src, expect;
  } cases[] = {
      {BlendMode::None, 10, 0x808080, 0x204060, 0x204060},
      {BlendMode::Alpha, 255, 0x808080, 0x204060, 0x204060},
      {BlendMode::Alpha, 0, 0x808080, 0x204060, 0x808080},
      {BlendMode::Alpha, 128, 0x000000, 0xFF80FE, 0x80407F},  // 255*128/255=128, 128*128/255=64, 254*128/255=127
      {BlendMode::Add, 255, 0x101010, 0x204060, 0x305070},
      {BlendMode::Add, 128, 0x101010, 0xFF0080, 0x901050},    // 16 + 255*128/255, 16, 16 + 128*128/255
      {BlendMode::Add, 255, 0xF0F0F0, 0x204060, 0xFFFFFF},    // clamps at 255
      {BlendMode::Add, 0, 0x123456, 0xFFFFFF, 0x123456},
  };
  for (const Case& c : cases) {
    clear_framebuffer();
    set_blend(BlendMode::None, 255);
    draw_box(0, 0, 1, 1, c.dst);
    const uint32_t px[1] = {c.src};
    int h = make_picture(1, 1, px);
    set_blend(c.mode, c.level);
    draw_picture(0, 0, h);
    EXPECT_EQ(at(0, 0), c.expect) << "mode " << static_cast<int>(c.mode) << " level " << c.level;
    // Boxes and circles blend by the same rule.
    set_blend(BlendMode::None, 255);
    draw_box(1, 0, 2, 1, c.dst);
    set_blend(c.mode, c.level);
    draw_box(1, 0, 2, 1, c.src);
    EXPECT_EQ(at(1, 0), c.expect);
    set_blend(BlendMode::None, 255);
    delete_picture(h);
  }
}

TEST_F(Canvas, CentredDrawAtScaleOneMatchesPlainDraw) {
  draw_picture_rotated(20, 20, 1.0, 0.0, pic);
  // A 3 x 2 picture centred at (20, 20) has its top-left at (19, 19).
  EXPECT_EQ(at(19, 19), A);
  EXPECT_EQ(at(21, 20), E);
}

TEST_F(Canvas, ScaledDrawDoublesEveryPixel) {
  draw_picture_rotated(20, 20, 2.0, 0.0, pic);
  // 6 x 4 centred at (20, 20): top-left (17, 18), each source pixel 2 x 2.
  EXPECT_EQ(at(17, 18), A);
  EXPECT_EQ(at(18, 19), A);
  EXPECT_EQ(at(19, 18), B);
  EXPECT_EQ(at(20, 19), B);
  EXPECT_EQ(at(21, 18), 0u);  // transparent corner
  EXPECT_EQ(at(17, 20), C);
  EXPECT_EQ(at(22, 21), E);
  EXPECT_EQ(at(16, 18), 0u);
  EXPECT_EQ(at(23, 21), 0u);
}

TEST_F(Canvas, QuarterTurnIsClockwiseOnScreen) {
  // Turned a quarter clockwise (y points down), the top row becomes the
  // right-hand column: A (top-left) ends top-right, C (bottom-left) top-left.
  const double quarter = 1.5707963267948966;
  draw_picture_rotated(30, 30, 1.0, quarter, pic);
  std::vector<uint32_t> seen;
  int minx = 99, maxx = 0, miny = 99, maxy = 0;
  for (int y = 25; y < 35; ++y)
    for (int x = 25; x < 35; ++x)
      if (at(x, y)) {
        minx = std::min(minx, x);
        maxx = std::max(maxx, x);
        miny = std::min(miny, y);
        maxy = std::max(maxy, y);
      }
  EXPECT_EQ(maxx - minx, 1);  // 2 wide
  EXPECT_EQ(maxy - miny, 2);  // 3 tall
  EXPECT_EQ(at(maxx, miny), A);
  EXPECT_EQ(at(minx, miny), C);
  EXPECT_EQ(at(maxx, miny + 1), B);
  EXPECT_EQ(at(minx, maxy), E);
  EXPECT_EQ(at(maxx, maxy), 0u);  // the transparent corner
}

TEST_F(Canvas, FourCornersOntoItsOwnRectangleIsAPlainDraw) {
  draw_picture_quad(10, 10, 13, 10, 13, 12, 10, 12, pic);
  std::vector<uint32_t> quad(framebuffer(), framebuffer() + screen_w * screen_h);
  clear_framebuffer();
  draw_picture(10, 10, pic);
  std::vector<uint32_t> plain(framebuffer(), framebuffer() + screen_w * screen_h);
  EXPECT_EQ(quad, plain);
}

TEST_F(Canvas, FourCornersStretchAndSlant) {
  // Stretched to 6 x 4 it matches the doubled draw.
  draw_picture_quad(17, 18, 23, 18, 23, 22, 17, 22, pic);
  EXPECT_EQ(at(17, 18), A);
  EXPECT_EQ(at(20, 19), B);
  EXPECT_EQ(at(22, 21), E);
  // A trapezoid (narrow top) keeps the corners' colours in their corners.
  clear_framebuffer();
  draw_picture_quad(52, 50, 58, 50, 62, 60, 48, 60, pic);
  EXPECT_EQ(at(52, 50), A);
  EXPECT_EQ(at(48, 59), C);
  EXPECT_EQ(at(61, 59), E);
  EXPECT_EQ(at(50, 50), 0u);  // outside the slanted left edge
}

TEST_F(Canvas, ClippingAtEveryEdge) {
  struct Case { int x, y; int sx, sy; uint32_t expect; } cases[] = {
      {-1, 5, 0, 5, B},              // left edge: the first column is cut off
      {638, 5, 639, 5, B},           // right edge: only two columns fit
      {5, -1, 5, 0, C},              // top edge
      {5, 479, 5, 479, A},           // bottom edge: only the top row fits
      {-2, -1, 0, 0, E},             // corner
  };
  for (const Case& c : cases) {
    clear_framebuffer();
    draw_picture(c.x, c.y, pic);
    EXPECT_EQ(at(c.sx, c.sy), c.expect) << c.x << "," << c.y;
  }
  // Entirely off screen, huge, and rotated across the edges: nothing breaks.
  clear_framebuffer();
  draw_picture(-10, -10, pic);
  draw_picture(640, 480, pic);
  draw_picture_rotated(0, 0, 300.0, 0.7, pic);
  draw_picture_rotated(639, 479, 5.0, 2.0, pic);
  draw_picture_quad(-500, -500, 1500, -400, 1200, 900, -300, 1000, pic);
  draw_box(-100, -100, 1000, 1000, 0x010203);
  EXPECT_EQ(at(0, 0), 0x010203u);
  EXPECT_EQ(at(639, 479), 0x010203u);
  draw_circle(639, 479, 5, 0xFFFFFF);
  draw_circle(-3, 240, 5, 0xFFFFFF);
  EXPECT_EQ(at(639, 479), 0xFFFFFFu);
  EXPECT_EQ(at(1, 240), 0xFFFFFFu);
  EXPECT_EQ(at(2, 240), 0xFFFFFFu);  // distance 5: on the rim
  EXPECT_EQ(at(3, 240), 0x010203u);
}

TEST_F(Canvas, BoxAndCircleCoverage) {
  draw_box(10, 10, 13, 12, 0xFFFFFF);  // x 10..12, y 10..11
  EXPECT_EQ(at(10, 10), 0xFFFFFFu);
  EXPECT_EQ(at(12, 11), 0xFFFFFFu);
  EXPECT_EQ(at(13, 11), 0u);
  EXPECT_EQ(at(12, 12), 0u);
  draw_circle(100, 100, 3, 0x00FF00);
  EXPECT_EQ(at(103, 100), 0x00FF00u);  // distance 3: inside
  EXPECT_EQ(at(102, 102), 0x00FF00u);  // 8 <= 9
  EXPECT_EQ(at(103, 101), 0u);         // 10 > 9
  EXPECT_EQ(at(104, 100), 0u);
}

TEST_F(Canvas, InvalidHandlesDrawNothing) {
  draw_picture(0, 0, 0);
  draw_picture(0, 0, -1);
  draw_picture_rotated(10, 10, 1.0, 0.5, 123456);
  int gone = small_picture();
  delete_picture(gone);
  draw_picture(0, 0, gone);  // a deleted handle stays dead, even when its slot is reused
  int reused = small_picture();
  draw_picture(0, 0, gone);
  for (int i = 0; i < screen_w * screen_h; ++i) ASSERT_EQ(framebuffer()[i], 0u);
  delete_picture(reused);
}

TEST_F(Canvas, CutPicturesShareTheSheet) {
  int part = cut_picture(pic, 1, 0, 2, 2);
  ASSERT_GT(part, 0);
  EXPECT_EQ(cut_picture(pic, 2, 0, 2, 2), -1);  // would reach past the sheet
  delete_picture(pic);                          // the cut outlives its sheet handle
  draw_picture(0, 0, part);
  EXPECT_EQ(at(0, 0), B);
  EXPECT_EQ(at(1, 1), E);
  delete_picture(part);
  pic = small_picture();
}
