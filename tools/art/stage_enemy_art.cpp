#include "stage_enemy_art.h"

namespace {

StageEnemyPainter* painters() {
  static StageEnemyPainter table[8] = {};
  return table;
}

}  // namespace

bool register_stage_enemies(int stage, StageEnemyPainter paint) {
  if (stage < 1 || stage > 7) return false;
  painters()[stage] = paint;
  return true;
}

void paint_stage_enemies(cairo_t* cr, int stage) {
  if (stage >= 1 && stage <= 7 && painters()[stage]) painters()[stage](cr);
}
