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

// Every stage has room for this many rows; the first row with code 0 ends it.
constexpr int stage_map_length = 300;

// Each stage's rows live in a file of their own (stage1_map.cpp ...).
extern const StageMapRow stage1_map[stage_map_length];
extern const StageMapRow stage2_map[stage_map_length];
extern const StageMapRow stage3_map[stage_map_length];
extern const StageMapRow stage4_map[stage_map_length];
extern const StageMapRow stage5_map[stage_map_length];
extern const StageMapRow stage6_map[stage_map_length];
extern const StageMapRow stage7_map[stage_map_length];
// The seven tables by stage - 1.
extern const StageMapRow* const stage_map[7];

// One per scenery layer of the stage, made at the stage start.
struct StageController {
  SceneryLayer* layer;
  SceneryLayer* child_layer;
  ObjectList* effects;
  ObjectList* rear_list;  // stages 3 to 7 only
  int16_t layer_index;
  int32_t counters[8];    // cycle positions and next-placement thresholds
  // Set by a placement that must happen once in the stage although its
  // trigger (a scroll_progress value) can hold for several frames.
  uint8_t placed_once;
};

extern int32_t map_cursor;

// A new object as the map and the controllers make it: state 1, its kind,
// (x, y) in position units and angle, no parent, appended to `list`.
GameObject* place_object(ObjectList& list, int32_t kind, int32_t x, int32_t y, int32_t angle);

void reset_stage_script();  // stage start
// The map step: every row of the current stage due on this frame, in table
// order.
void run_stage_map();
// The same over any stage's rows (stage_map_length of them).
void run_map_rows(const StageMapRow* rows);
void run_stage_controller(StageController& record);

// Stage 3's breakable walls: the grid that a building piece of sprite 11 to
// 18 carries, placed into the rear set-piece list on the piece's first step
// (the scenery layer's step calls it).
void place_wall_grid(const SceneryNode& piece, ObjectList& rear_list);
