// Stage 1's painters that stage 2 reuses in its own livery: its missiles
// and long bodies are stage 1's flown the other way.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "enemy_kit.h"

// A thin seam line along a path of (x, y) points.
void seam(cairo_t* cr, std::initializer_list<double> xy, Rgb colour);
// The long body (box 103 x 13), its missile's cradle 11 px behind and below
// its centre; frames 0-1.
void long_body_with(cairo_t* cr, int frame, const Livery& l);
// The missile (circles r 4 at along -21, -10, 0): frames 0-1 with a cold
// motor, 2-3 burning.
void missile_with(cairo_t* cr, int frame, const Livery& l);
