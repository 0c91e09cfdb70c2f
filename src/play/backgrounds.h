// The two background layers of every stage: the far and near maps (which
// strip picture stands in which column), the strips cut from the stage's
// background sheets, and the drawing of both layers. Drawing also stops the
// scroll when the end marker of a map comes into view, so it runs on every
// play frame whether or not pixels are wanted.
#pragma once

#include <cstdint>

// Cuts the stage's background strips into back_strips_far / back_strips_near
// from sheets the picture loader has already loaded; sheet_of("haikei1_1.bmp")
// gives the handle of a loaded stage sheet (0 or less when missing).
void cut_background_strips(int32_t stage, int (*sheet_of)(const char* file));

void draw_far_layer();   // step 2 of the play screen
void draw_near_layer();  // step 6 of the play screen

// ---------------------------------------------------------------- the maps
// A strip number n names entry n of back_strips_far / back_strips_near; 0 is
// an empty cell. A map entry whose first number is background_end_marker is
// the end of the background: the scroll stops when it comes into view.

constexpr uint16_t background_end_marker = 10000;
constexpr int32_t far_map_columns = 25;
constexpr int32_t near_map_columns = 80;

struct FarColumn {
  uint16_t strip[6];  // rows top to bottom (stages 6 and 7: the first band of a 640-px segment)
};
struct NearColumn {
  uint16_t strip[3];  // rows of 160 px, top to bottom
};

// Index 0 is stage 1.
extern const FarColumn far_maps[7][far_map_columns];
extern const NearColumn near_maps[7][near_map_columns];

// Lengths and wraps of the two layers, in columns (far columns of stage 6 are
// 640-px segments). A wrap of 0: the layer never loops.
struct BackgroundLayout {
  int32_t far_length, far_wrap, near_length, near_wrap;
};
const BackgroundLayout& background_layout(int32_t stage);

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
