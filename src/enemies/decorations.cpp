// Kinds 6 and 9: two decorations that live in the enemy list without being
// enemies. The puff (kind 6) is the smoke a missile leaves behind it; the
// blast (kind 9) is the trail of the craft's lance and the one kind the map
// may still place after the boss has fallen. Both start out destroyed, are
// drawn but never hit or touched (scale 98), play their frames and vanish.
#include "core/game_state.h"
#include "enemies/common_frames.h"
#include "enemies/common_kinds.h"
#include "enemies/flight.h"

namespace {

void live(GameObject&) {}

void start_destroyed(GameObject& e) { start_decoration(e, true); }

}  // namespace

void start_decoration(GameObject& e, bool random_facing) {
  e.state = 3;
  e.state_timer = 0;
  e.scale = 98;
  if (random_facing) e.angle = game_rand() % 1024;
  e.tick = e.frame = 0;
}

void play_steps(GameObject& e, int32_t& step, int32_t steps, int32_t period) {
  if (++e.tick < period) return;
  e.tick = 0;
  if (++step >= steps) e.state = 0;
}

void step_puff(GameObject& self) {
  // A puff steps every second frame in stages 1 to 3 and every frame later.
  run_kind(self, start_destroyed, live,
           [](GameObject& e) { play_steps(e, e.frame, common_frames::puff::frames, current_stage <= 3 ? 2 : 1); });
}

void step_blast(GameObject& self) {
  run_kind(self, start_destroyed, live, [](GameObject& e) { play_steps(e, e.frame, common_frames::blast::frames, 4); });
}
