/*
 * Keeps the demo scenes' shared frame count in stage_frame and the shot latch in held_shot.
 */
#include "play/demo_scene.h"

#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"

void demo_scene_begin() {
  stage_frame = 0;
  held_shot = 1;
}

bool demo_scene_skip() { return pressed(read_input(), input_shot, held_shot); }

bool demo_scene_end_frame() {
  stage_frame += 1;
  return end_frame() != -1;
}
