// The strips of the background layers: rectangles of each stage's background
// sheets, cut into back_strips_far / back_strips_near when the stage's
// pictures are loaded.
#pragma once

#include <cstdint>

// Cuts the stage's background strips into back_strips_far / back_strips_near
// from sheets the picture loader has already loaded; sheet_of("haikei1_1.bmp")
// gives the handle of a loaded stage sheet (0 or less when missing).
void cut_background_strips(int32_t stage, int (*sheet_of)(const char* file));

// One rectangle of a stage's background sheet and the table entry it fills.
struct StripCut {
  int8_t stage;
  bool far;       // back_strips_far, else back_strips_near
  int8_t entry;
  const char* sheet;
  int16_t x, y, w, h;
};
extern const StripCut strip_cuts[];
extern const int32_t strip_cut_count;

// True when the stage's cut list fills that entry.
bool strip_is_cut(int32_t stage, bool far, int32_t entry);
