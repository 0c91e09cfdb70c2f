// Bitmap text: 24 x 24 glyphs on a 20-pixel pitch.
#pragma once

#include <cstdint>

void draw_text(int32_t x, int32_t y, const char* text);
// value right-aligned in width + 1 cells whose first cell starts at (x, y).
void draw_number(int32_t value, int32_t x, int32_t y, int32_t width);
// The same font at a smaller scale (glyphs scale x 24 px, pitch scale x 20
// px), for lines that must fit more than 32 characters across the screen.
void draw_small_text(int32_t x, int32_t y, const char* text, double scale);
