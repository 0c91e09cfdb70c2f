#include "enemies/stage_script.h"

#include "enemies/scenery.h"

int32_t map_cursor = 0;

void reset_stage_script() {
  map_cursor = 0;
  reset_stage_clock();
}

void run_stage_map() {}
void run_stage_controller(StageController& record) { run_stage_scenery(record); }
