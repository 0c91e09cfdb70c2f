// The stage map (timed rows that create enemies, set pieces and the warning)
// and the per-stage controllers that shape each stage.
#pragma once

#include <cstdint>

#include "core/stage_state.h"
#include "play/objects.h"

struct StageMapRow {
  int32_t code;   // what the row creates; 0 ends the stage's list
  int32_t x;      // px from the playfield centre
  int32_t y;
  int32_t param;  // copied into the new object's angle
  int32_t time;   // fires when spawn_scroll == 8 * time - 640
};

// One per scenery layer of the stage, made at the stage start.
struct StageController {
  SceneryLayer* layer;
  SceneryLayer* child_layer;
  ObjectList* effects;
  ObjectList* rear_list;  // stages 3 to 7 only
  int16_t layer_index;
  int32_t counters[8];
};

extern int32_t map_cursor;

void reset_stage_script();  // stage start
void run_stage_map();
void run_stage_controller(StageController& record);
