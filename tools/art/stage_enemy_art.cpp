/*
 * Keeps one painter per stage, indexed by stage number with slot 0 unused. Each stage's file fills
 * its slot during static initialisation through the header's macro, and the sheet painter later
 * asks for its stage.
 */
#include "stage_enemy_art.h"

#include "draw.h"

namespace {

StageEnemyPainter (&painters())[8] {
  // Built on first use, so registrations from static initialisers in other files find the table
  // ready whatever order those run in.
  static StageEnemyPainter table[8] = {};
  return table;
}

}  // namespace

bool register_stage_enemies(int stage, StageEnemyPainter paint) {
  if (stage >= 1 && stage <= 7) painters()[stage] = paint;
  return true;
}

void paint_stage_enemies(cairo_t* cr, int stage) {
  if (stage >= 1 && stage <= 7 && painters()[stage]) painters()[stage](cr);
}

void paint_stage_frame(cairo_t* cr, const char* sheet, int kind, int frame, void (*paint)(cairo_t*, int)) {
  const int entry = kind * 16 + frame;
  each_cell(cr, sheet, SpriteTable::Enemies, entry, entry, [&](cairo_t* c, double w, double h, int) {
    cairo_translate(c, w / 2, h / 2);
    paint(c, frame);
  });
}
