// The walker mid-boss, kind 25 of stages 5 and 6: the same machine on both
// stages' sheets, each in its stage's livery.
#pragma once

#include <cairo.h>

#include "enemy_kit.h"

void paint_walker_midboss_row(cairo_t* cr, const char* sheet, const Livery& l);
