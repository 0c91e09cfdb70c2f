// The stage map (timed rows that create enemies, set pieces and the warning)
// and the per-stage controllers that shape each stage.
#pragma once

#include <cstdint>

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
extern int32_t spawn_scroll;
extern int32_t spawn_scroll_fraction;
extern int32_t spawn_scroll_rate;
extern int32_t spawn_gate[5];
extern int32_t stage_value;
extern int32_t splash_limit;  // stage 4: x limit of the water splashes
// Stage 7's backdrop: a colour box behind everything, and two overlays
// faded in at fade_level.
extern int32_t backdrop_red, backdrop_green, backdrop_blue;
extern int32_t fade_level;

void reset_stage_script();  // stage start
void spawn_clock_step();    // the map clock, inside the scroll step
void run_stage_map();
void run_stage_controller(StageController& record);
