// Stage 7, the fortress: the enemies the set pieces release.
//   kind 20, marker: the beacons the last boss sets along the floor as it
//     rises; they cannot be shot and ride back with the floor.
//   kind 21, ember: a spark of the burning fortress blown past the craft; it
//     flares more often the brighter the glow round the craft.
//   kind 22, sweeper: swings round from where it was released, then turns
//     on the craft and speeds up; after 72 frames, or when shot, it bursts
//     and leaves an orb behind.
#include "enemies/stage7_kinds.h"

#include "core/game_state.h"
#include "enemies/bullets.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/effects.h"
#include "play/objects.h"
#include "play/renderer.h"
#include "play/scroll.h"

namespace {

// ---------------------------------------------------------------- kind 20, marker

namespace marker_frames = stage7_frames::marker;

void start_marker(GameObject& e) {
  start_defaults(e, 180);
  e.scale = 98;
  e.angle = 512;  // standing upright on the floor
  e.state = 2;
}

void ride_floor(GameObject& e) {
  count_frame(e);
  e.x -= scroll_speed;
  if (e.x < px(-480)) e.state = 0;
  e.frame = marker_frames::blinking + (e.counter / 16) % 2;
}

// ---------------------------------------------------------------- kind 21, ember

namespace ember_frames = stage7_frames::ember;

int32_t& ember_step(GameObject& e) { return e.work_i[0]; }

void start_ember(GameObject& e) {
  e.angle = 512;
  e.speed = 48;
  ember_step(e) = 0;
  start_decoration(e, false);
}

// How often the ember flares: the brighter the glow, the more often.
int32_t flare_every(int32_t glow) {
  if (glow > 120) return 2;
  if (glow > 80) return 3;
  if (glow > 40) return 4;
  return 5;
}

void drift_ember(GameObject& e) {
  fly(e, e.angle);
  const bool flares = glow_level > 0 && e.counter % flare_every(glow_level) == 0;
  e.frame = flares ? ember_step(e) : ember_frames::dull;
  count_frame(e);
  play_steps(e, ember_step(e), ember_frames::steps, ember_frames::step_frames);
}

void no_live_step(GameObject&) {}

// ---------------------------------------------------------------- kind 22, sweeper

namespace sweeper_frames = stage7_frames::sweeper;

// The swing's direction (+16 or -16 per frame), then 0 once it has turned on
// the craft; `target` is the aim it took then.
int32_t& swing(GameObject& e) { return e.work_i[0]; }
int32_t& target(GameObject& e) { return e.work_i[1]; }

void start_sweeper(GameObject& e) {
  const int32_t param = e.angle;
  start_defaults(e, 28);
  e.score = 0;
  for (int i = 0; i < 2; ++i) e.hit_w[i] = e.hit_h[i] = sweeper_frames::radius;
  e.speed = 40;
  e.angle = wrap_angle(param);
  swing(e) = param < 512 ? 16 : -16;
  e.state = 2;
}

bool swung_round(const GameObject& e, int32_t turning) { return turning > 0 ? e.angle > 256 : e.angle < 768; }

void sweep(GameObject& e) {
  count_frame(e);
  if (swing(e) != 0 && swung_round(e, swing(e))) {
    swing(e) = 0;
    target(e) = aim_at_player(e);
  }
  if (swing(e) != 0) {
    e.angle = wrap_angle(e.angle + swing(e));
  } else {
    e.angle = turn_toward(12, target(e), e.angle);
    if (e.speed < 90) ++e.speed;
  }
  fly(e, e.angle);
  e.frame = sweeper_frames::flying + (e.counter / 3) % 2;
  if (e.counter > 72) {
    e.state = 3;
    e.state_timer = 0;
  }
}

// However it ends, shot or burnt out, it leaves the fortress's orb on its
// heading.
void burst_into_orb(GameObject& e) {
  spawn_effect(0, effect_list, e.x, e.y, 0, 0, 1, 0);
  fire_bullet({.kind = 35, .angle = e.angle, .base = 800, .x = e.x, .y = e.y, .mode = -1, .safe = false});
  e.state = 0;
}

}  // namespace

void step_floor_marker(GameObject& self) { run_kind(self, start_marker, ride_floor, small_blast); }

void step_ember(GameObject& self) { run_kind(self, start_ember, no_live_step, drift_ember); }

void step_sweeper(GameObject& self) { run_kind(self, start_sweeper, sweep, burst_into_orb); }
