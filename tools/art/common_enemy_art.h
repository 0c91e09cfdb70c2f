// The common heavies and gunships painted into a kind's row of any sheet in
// any livery: the stage casts' copies of them are the same machines in
// their stage's colours.
#pragma once

#include <cairo.h>

#include "enemy_kit.h"

void paint_heavy_walker_row(cairo_t* cr, const char* sheet, int kind, const Livery& l);
void paint_heavy_gunner_row(cairo_t* cr, const char* sheet, int kind, const Livery& l);
void paint_light_gunship_row(cairo_t* cr, const char* sheet, int kind, const Livery& l);
void paint_heavy_gunship_row(cairo_t* cr, const char* sheet, int kind, const Livery& l);
