#include "enemies/stage_script.h"

#include <cstring>

int32_t map_cursor = 0;
int32_t spawn_scroll = 0;
int32_t spawn_scroll_fraction = 0;
int32_t spawn_scroll_rate = 512;
int32_t spawn_gate[5];
int32_t stage_value = 0;
int32_t splash_limit = 0;
int32_t backdrop_red = 0, backdrop_green = 0, backdrop_blue = 0;
int32_t fade_level = 0;

void reset_stage_script() {
  map_cursor = 0;
  spawn_scroll = 0;
  spawn_scroll_fraction = 0;
  spawn_scroll_rate = 512;
  std::memset(spawn_gate, 0, sizeof spawn_gate);
  stage_value = 0;
  splash_limit = 0;
  backdrop_red = backdrop_green = backdrop_blue = 0;
  fade_level = 0;
}

void spawn_clock_step() {
  spawn_scroll_fraction += spawn_scroll_rate;
  if (spawn_scroll_fraction >= 1024) {
    spawn_scroll += 1;
    spawn_scroll_fraction &= 1023;
  }
}

void run_stage_map() {}
void run_stage_controller(StageController&) {}
