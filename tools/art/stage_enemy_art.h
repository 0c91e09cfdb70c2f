// Each stage's own enemies (rows 20-31 of teki1.bmp .. teki7.bmp) are
// painted by that stage's painting file; the sheet's painter, which also
// paints the stage's bullets, calls the painter a stage has registered.
#pragma once

#include <cairo.h>

using StageEnemyPainter = void (*)(cairo_t* cr);

// Registers the enemy painter of a stage; true, to initialise a static.
bool register_stage_enemies(int stage, StageEnemyPainter paint);
// Paints the stage's enemies, if its painter has been registered.
void paint_stage_enemies(cairo_t* cr, int stage);
