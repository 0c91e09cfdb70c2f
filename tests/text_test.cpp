// Bitmap text: which glyph lands in which 20-pixel cell. The tests swap in
// small solid glyphs whose colour names their index.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include "core/pictures.h"
#include "core/text.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

uint32_t glyph_colour(int i) { return make_colour(i + 1, 255 - i, 37); }

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memcpy(saved, font_glyphs, sizeof saved);
    for (int i = 0; i < 128; ++i) {
      std::vector<uint32_t> px(24 * 24, glyph_colour(i));
      font_glyphs[i] = make_picture(24, 24, px.data());
    }
    clear_framebuffer();
  }
  void TearDown() override {
    for (int i = 0; i < 128; ++i) delete_picture(font_glyphs[i]);
    std::memcpy(font_glyphs, saved, sizeof saved);
  }
  // The glyph whose colour is at the centre of cell `cell` of a line at (x, y), or -1.
  static int glyph_at(int x, int y, int cell) {
    uint32_t p = framebuffer()[(y + 12) * screen_w + x + 20 * cell + 12] & 0xFFFFFF;
    if (p == 0) return -1;
    return static_cast<int>(p >> 16) - 1;
  }
  int32_t saved[128];
};

TEST_F(TextTest, LowerCaseDrawsTheUpperCaseGlyphs) {
  draw_text(40, 100, "abc");
  draw_text(40, 200, "ABC");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(glyph_at(40, 100, i), 'A' + i);
    EXPECT_EQ(glyph_at(40, 200, i), 'A' + i);
  }
  for (int y = 0; y < 24; ++y)
    EXPECT_EQ(0, std::memcmp(framebuffer() + (100 + y) * screen_w, framebuffer() + (200 + y) * screen_w,
                             screen_w * sizeof(uint32_t)))
        << "row " << y;
}

TEST_F(TextTest, BracketsCaretUnderscoreAndBackquoteDrawGlyph91) {
  for (char c : std::string("[\\]^_`")) {
    clear_framebuffer();
    char text[2] = {c, 0};
    draw_text(10, 10, text);
    EXPECT_EQ(glyph_at(10, 10, 0), 91) << c;
  }
  clear_framebuffer();
  draw_text(10, 10, "Z{");
  EXPECT_EQ(glyph_at(10, 10, 0), 'Z');
  EXPECT_EQ(glyph_at(10, 10, 1), '{');
}

TEST_F(TextTest, TheTerminatingZeroIsGlyph0OneCellOnAndNothingFollows) {
  draw_text(100, 50, "GO");
  EXPECT_EQ(glyph_at(100, 50, 0), 'G');
  EXPECT_EQ(glyph_at(100, 50, 1), 'O');
  EXPECT_EQ(glyph_at(100, 50, 2), 0);
  EXPECT_EQ(glyph_at(100, 50, 3), -1);
  EXPECT_EQ(framebuffer()[62 * screen_w + 99], 0u);  // nothing left of the first cell
}

TEST_F(TextTest, BytesAbove127DrawGlyph0) {
  draw_text(100, 50, "\xC3" "A");
  EXPECT_EQ(glyph_at(100, 50, 0), 0);
  EXPECT_EQ(glyph_at(100, 50, 1), 'A');
}

TEST_F(TextTest, AStringOfNCharactersEndsAtX20NMinus1Plus23) {
  // With the usual blank glyph 0 the text covers x .. x + 20 (n - 1) + 23.
  std::vector<uint32_t> blank(24 * 24, make_colour(255, 0, 255));
  delete_picture(font_glyphs[0]);
  font_glyphs[0] = make_picture(24, 24, blank.data());
  const int x = 30, y = 300, n = 5;
  draw_text(x, y, "HELLO");
  const uint32_t* row = framebuffer() + (y + 5) * screen_w;
  EXPECT_EQ(row[x - 1], 0u);
  EXPECT_NE(row[x], 0u);
  EXPECT_NE(row[x + 20 * (n - 1) + 23], 0u);
  EXPECT_EQ(row[x + 20 * (n - 1) + 24], 0u);
}

TEST_F(TextTest, DrawNumberRightAlignsInWidthPlusOneCells) {
  struct Case {
    int value, width;
    std::string cells;  // what each cell shows, '.' for empty
  } cases[] = {
      {0, 10, "..........0"},
      {1234567, 10, "....1234567"},
      {5, 1, ".5"},
      {42, 1, "42"},
      {123, 1, "23"},  // only the lowest width + 1 digits
      {99999999, 10, "...99999999"},
      {10, 3, "..10"},
  };
  for (const Case& c : cases) {
    clear_framebuffer();
    draw_number(c.value, 60, 200, c.width);
    std::string got;
    for (int cell = 0; cell <= c.width; ++cell) {
      int g = glyph_at(60, 200, cell);
      got += g < 0 ? '.' : static_cast<char>(g);
    }
    EXPECT_EQ(got, c.cells) << c.value << " width " << c.width;
    EXPECT_EQ(glyph_at(60, 200, c.width + 1), -1) << "nothing right of the field";
    EXPECT_EQ(framebuffer()[212 * screen_w + 59], 0u) << "nothing left of the field";
  }
}

// The game's own font, as the build paints it: the replay browser sets its
// lines 16 px apart, so every glyph, outline included, must keep to the same
// 16 rows of its cell, or one line covers the foot of the line above
// (underscores first of all).
TEST(GameFont, LinesSixteenPixelsApartLeaveEachOtherWhole) {
  load_startup_pictures();
  std::string all;
  for (int c = 33; c < 127; ++c) all += static_cast<char>(c);
  // Lines as long as the browser's longest names.
  std::vector<std::string> lines;
  for (size_t i = 0; i < all.size(); i += 28) lines.push_back(all.substr(i, 28));
  const auto picture_of = [](const std::vector<std::pair<int, std::string>>& placed) {
    clear_framebuffer();
    for (const auto& [y, text] : placed) draw_text(40, y, text.c_str());
    return std::vector<uint32_t>(framebuffer(), framebuffer() + screen_w * screen_h);
  };
  for (const std::string& upper : lines)
    for (const std::string& lower : lines) {
      const auto alone_upper = picture_of({{100, upper}});
      const auto alone_lower = picture_of({{116, lower}});
      const auto both = picture_of({{100, upper}, {116, lower}});
      int lit = 0, differ = 0;
      for (size_t i = 0; i < both.size(); ++i) {
        const uint32_t either = alone_upper[i] | alone_lower[i];
        if (alone_upper[i] && alone_lower[i]) ++differ;  // both lines paint this pixel
        else if (both[i] != either) ++differ;
        if (both[i]) ++lit;
      }
      EXPECT_GT(lit, 0);
      EXPECT_EQ(differ, 0) << "\"" << upper << "\" over \"" << lower << "\"";
    }
}

// The underscore of file names is drawn (glyph 91, and 95 which draw_text
// shows as 91), at the foot of the letters, where it reads as one.
TEST(GameFont, TheUnderscoreSitsAtTheFootOfTheLetters) {
  load_startup_pictures();
  // The rows a glyph lights in its cell, drawn alone at (0, 0).
  const auto rows_of = [](int glyph) {
    clear_framebuffer();
    draw_picture(0, 0, font_glyphs[glyph]);
    int top = 24, bottom = -1;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x)
        if (framebuffer()[y * screen_w + x]) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return std::pair<int, int>{top, bottom};
  };
  const auto [e_top, e_bottom] = rows_of('E');
  ASSERT_LE(e_top, e_bottom);
  for (int glyph : {91, 95}) {
    const auto [top, bottom] = rows_of(glyph);
    ASSERT_LE(top, bottom) << glyph << " is blank";
    EXPECT_GT(top, (e_top + e_bottom) / 2) << glyph << " reaches above the middle of the letters";
    EXPECT_GE(bottom, e_bottom - 1) << glyph << " does not reach their foot";
    EXPECT_LE(bottom, e_bottom + 1) << glyph << " hangs below the line";
  }
}

}  // namespace
