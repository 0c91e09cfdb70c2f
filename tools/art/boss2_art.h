// The stage 2 pictures that boss2.cpp paints onto another painter's sheet.
#pragma once

#include <cairo.h>

// Blast row 6 of stage2data2.bmp: the burst of burning dust thrown up where
// the laser sweep's tall explosions meet the ground.
void paint_ground_blasts(cairo_t* cr);
