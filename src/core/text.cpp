// Bitmap text: one font of 128 glyphs, 24 x 24, drawn 20 px apart so
// neighbouring cells overlap by 4 px.
#include "core/text.h"

#include "core/pictures.h"
#include "platform/platform.h"

namespace {

void draw_glyph(int index, int32_t cx, int32_t cy) { draw_picture_rotated(cx, cy, 1.0, 0.0, font_glyphs[index & 127]); }

}  // namespace

void draw_text(int32_t x, int32_t y, const char* text) {
  for (int i = 0;; ++i) {
    int c = static_cast<signed char>(text[i]);
    int glyph;
    if (c < 0)
      glyph = 0;
    else if (c >= 'a' && c <= 'z')
      glyph = c - 32;
    else
      glyph = c;
    if (glyph >= 91 && glyph <= 96) glyph = 91;
    // The terminating zero is drawn too, as glyph 0 one cell further on.
    draw_glyph(glyph, x + 20 * i + 12, y + 12);
    if (c == 0) break;
  }
}

void draw_small_text(int32_t x, int32_t y, const char* text, double scale) {
  const double pitch = 20 * scale, half = 12 * scale;
  for (int i = 0; text[i]; ++i) {
    int c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') c -= 32;
    if (c == ' ' || c > 127) continue;
    draw_picture_rotated(static_cast<int>(x + pitch * i + half), static_cast<int>(y + half), scale, 0.0,
                         font_glyphs[c & 127]);
  }
}

void draw_number(int32_t value, int32_t x, int32_t y, int32_t width) {
  int digits = 1;
  for (int64_t p = 10; value >= p; p *= 10) ++digits;
  int32_t cx = x + 20 * width + 12;
  for (int j = 0; j <= width; ++j) {
    if (j < digits) draw_glyph(48 + value % 10, cx, y + 12);
    value /= 10;
    cx -= 20;
  }
}
