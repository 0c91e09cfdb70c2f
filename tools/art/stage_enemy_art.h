// Each stage's own enemies (rows 20-31 of teki1.bmp .. teki7.bmp) are
// painted by that stage's file, which registers its painter here; the
// painter of the teki sheets calls it.
#pragma once

#include <cairo.h>

#include "sheet.h"

using StageEnemyPainter = void (*)(cairo_t* cr);

bool register_stage_enemies(int stage, StageEnemyPainter paint);
// Paints stage's enemies onto its teki sheet; nothing if none registered.
void paint_stage_enemies(cairo_t* cr, int stage);

// Runs paint(cr, frame) with the origin at the centre of the picture of
// `kind`'s row at `frame` on `sheet` (x to the right, y down, the body
// facing left). The same row number means another enemy on each stage's
// sheet, so the picture is looked up on that sheet.
void paint_stage_frame(cairo_t* cr, const char* sheet, int kind, int frame, void (*paint)(cairo_t*, int));

// KORVANE_STAGE_ENEMIES(1, paint_stage1_enemies);
#define KORVANE_STAGE_ENEMIES(stage, fn) \
  static const bool KORVANE_PASTE(stage_enemies_registered_, __LINE__) = register_stage_enemies(stage, fn)
