// The stage map step: on every frame the map clock moves, each row whose time
// has come creates its enemy, set piece or the boss warning.
#include "enemies/stage_script.h"

#include "core/game_state.h"
#include "core/seams.h"
#include "core/stage_stats.h"
#include "play/effects.h"

int32_t map_cursor = 0;

const StageMapRow* const stage_map[7] = {stage1_map, stage2_map, stage3_map, stage4_map,
                                         stage5_map, stage6_map, stage7_map};

namespace {

// The player's first charge weapon leaves these in the enemy list; they are
// the one thing the map still makes after the boss has fallen.
constexpr int32_t blast_kind = 9;

void place(ObjectList& list, int32_t kind, const StageMapRow& row) {
  place_object(list, kind, row.x * 1024, row.y * 1024, row.param);
}

// What a code makes, gates aside: true when something was created.
bool make(int32_t code, const StageMapRow& row) {
  if (code >= 1 && code <= 99) {
    if (boss_phase <= 0) return false;
    place(setpiece_list, code, row);
    ++current_stats().setpieces_created;
    return true;
  }
  if (code >= 101 && code <= 999) {
    const int32_t kind = code - 100;
    if (boss_phase <= 0 && kind != blast_kind) return false;
    place(enemy_list, kind, row);
    ++current_stats().enemies_created;
    return true;
  }
  return false;  // 0 and 100: nothing
}

bool carry_out(const StageMapRow& row) {
  const int32_t code = row.code;
  if (code >= 1000 && code <= 5999) {
    const int32_t group = code / 1000;
    // A band that is occupied drops its arrivals; they are not kept for later.
    if (spawn_gate[group - 1] != 0) return false;
    return make(code - 1000 * group, row);
  }
  if (code >= 100000 && code <= 199999) {
    spawn_popup(popup_list, row.x * 1024, row.y * 1024, code - 100000, 0, 0);
    return true;
  }
  if (code >= 6000) return false;
  return make(code, row);
}

}  // namespace

GameObject* place_object(ObjectList& list, int32_t kind, int32_t x, int32_t y, int32_t angle) {
  GameObject* o = new_object();
  o->state = 1;
  o->kind = kind;
  o->x = x;
  o->y = y;
  o->angle = angle;
  append_object(list, o);
  return o;
}

void reset_stage_script() {
  map_cursor = 0;
  reset_stage_clock();
}

void run_stage_map() {
  if (current_stage >= 1 && current_stage <= 7) run_map_rows(stage_map[current_stage - 1]);
}

void run_map_rows(const StageMapRow* rows) {
  while (map_cursor < stage_map_length) {
    const StageMapRow& row = rows[map_cursor];
    if (row.code == 0) return;
    // A row is due on the one frame its time matches the clock.
    if (8 * row.time != spawn_scroll + 640) return;
    ++map_cursor;
    const bool created = carry_out(row);
    seams.map_row_done(row.code, row.x, row.y, row.param, !created);
  }
}
