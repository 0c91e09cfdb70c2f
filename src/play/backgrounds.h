// The two background layers of every stage: the far and near maps (which
// strip picture stands in which column), the strips cut from the stage's
// background sheets, and the drawing of both layers. Drawing also stops the
// scroll when the end marker of a map comes into view, so it runs on every
// play frame whether or not pixels are wanted.
#pragma once

#include <cstdint>

#include "core/background_strips.h"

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

