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
// Two of the common fliers, centred on the origin and facing left: the
// diver (a dart with swept wings) and the swooper (forward-swept wings).
void paint_diver(cairo_t* cr, int frame);
void paint_swooper(cairo_t* cr, int frame);
