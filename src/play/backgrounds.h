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
