// Stage 5's own enemies, out in space, in the order the stage meets them:
// the space gunships that hold the top and bottom edges and spray aimed
// fans; the heavy walkers, gunners, gunships and heavy gunships the stage
// borrows from the common cast (the gunships in their stage-4 manner); the
// walker mid-boss the drop ships bring (walker_midboss.cpp); and the blade
// risers the fortress lifts out of the depths.
#include <algorithm>
#include <initializer_list>

#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "enemies/stage56_frames.h"
#include "enemies/stage56_kinds.h"

namespace {

// ---------------------------------------------------------------- kind 20, the space gunship

namespace gunship_frames = stage56_frames::space_gunship;

// `angle` stays 512; the salvo's step and held aim live in the work fields.
int32_t& salvo_step(GameObject& e) { return e.work_i[0]; }
int32_t& salvo_aim(GameObject& e) { return e.work_i[1]; }

constexpr BlastPoint gunship_blast[] = {{-42, 0}, {50, -28}, {50, 28}};

// Holding an edge: no more arrivals along it while the gunship lives.
void hold_edge(const GameObject& e) { spawn_gate[(e.y < 0 ? 1 : 5) - 1] = 8; }

void start_gunship(GameObject& e) {
  start_defaults(e, 1500);
  e.score = 0;
  e.work_d = 1500;
  e.hit_w[0] = e.hit_h[0] = gunship_frames::pod_radius;
  e.hit_along[0] = gunship_frames::pod_along;
  e.hit_w[1] = gunship_frames::hull_half_w;
  e.hit_h[1] = gunship_frames::hull_half_h;
  e.angle = 512;
  e.speed = 16;
  salvo_step(e) = 0;
  hold_edge(e);
  e.state = 2;
}

void fire_fan(GameObject& e, std::initializer_list<int32_t> turns, int32_t base) {
  for (int32_t t : turns)
    fire_bullet({.kind = 13, .angle = salvo_aim(e) + t, .base = base, .x = e.x, .y = e.y, .safe = true});
}

// One step of the eleven-step salvo: easy and normal widen a fan over
// steps 6 to 8; hard and insane close two pairs in on the aim over steps
// 5 to 8 and add a pair beside it at step 9.
void salvo(GameObject& e, int32_t step) {
  if (hard_plus()) {
    if (step >= 5 && step <= 8) {
      const int32_t w = (8 - step) * 40;
      fire_fan(e, {-w - 24, -w + 24, w - 24, w + 24}, 4000);
    } else if (step == 9) {
      fire_fan(e, {16, 64}, 4000);
    }
    return;
  }
  switch (step) {
    case 6: fire_fan(e, {-10, 0, 10}, 3200); break;
    case 7: fire_fan(e, {-55, -45, -35, 35, 45, 55}, 2400); break;
    case 8: fire_fan(e, {-100, -90, -80, 80, 90, 100}, 1800); break;
    default: break;
  }
}

void live_gunship(GameObject& e) {
  count_frame(e);
  hold_edge(e);
  const bool leaving = e.counter > 280;
  if (e.counter % 4 == 0) {
    if (leaving)
      e.speed = std::min(e.speed + 1, 48);
    else if (e.speed > 4)
      --e.speed;
  }
  fly(e, 512);
  // The aim follows the craft until the salvo's sixth step, then holds.
  if (salvo_step(e) <= 4) salvo_aim(e) = aim_at_player(e);
  // Once it leaves it finishes the salvo under way but starts no other.
  const bool may_fire = e.x <= px(316) && !(leaving && salvo_step(e) == 0);
  if (may_fire && e.counter % fire_interval_d(10) == 2) {
    salvo(e, salvo_step(e));
    salvo_step(e) = (salvo_step(e) + 1) % 11;
  }
  e.frame = gunship_frames::cruising + (e.counter / 2) % 2;
}

void die_gunship(GameObject& e) {
  hold_edge(e);
  heavy_blast(e, gunship_blast);
}

// ---------------------------------------------------------------- kind 26, the blade riser

namespace riser_frames = stage56_frames::blade_riser;

int32_t& riser_heading(GameObject& e) { return e.work_i[0]; }
int32_t& riser_top_speed(GameObject& e) { return e.work_i[1]; }

// The later a riser is released (its parameter), the slower it comes.
constexpr int32_t riser_top_speeds[] = {22, 22, 20, 18, 16, 14, 12};

void start_riser(GameObject& e) {
  const int32_t param = e.angle;
  riser_top_speed(e) = riser_top_speeds[std::clamp(param, 1, 6)];
  start_defaults(e, 60);
  e.score = 0;
  e.scale = 1;
  e.hit_w[0] = 34;
  e.hit_h[0] = 6;
  e.angle = 512;
  e.speed = 0;
  e.state = 2;
}

void live_riser(GameObject& e) {
  count_frame(e);
  if (e.scale < 100) {
    // Rising out of the background: shots reach it from 99, its edge from 100.
    if (++e.scale == 100) riser_heading(e) = aim_at_player(e);
  } else {
    e.speed = std::min(e.speed + 1, riser_top_speed(e));
    fly(e, riser_heading(e));
  }
  e.frame = riser_frames::flying + (e.counter / 4) % 2;
}

// No blast: it sinks back, shrinking away.
void die_riser(GameObject& e) {
  fly(e, riser_heading(e));
  e.scale -= 10;
  if (e.scale <= 0) {
    e.scale = 0;
    e.state = 0;
  }
}

}  // namespace

void step_space_gunship(GameObject& self) { run_kind(self, start_gunship, live_gunship, die_gunship); }

// The stage-4 gunships; the light one fires its volleys a little faster.
void step_stage5_gunship(GameObject& self) {
  step_gunship_with(self, {.heavy = false, .stage4 = true, .hp = 100, .volley_frames = 36});
}
void step_stage5_heavy_gunship(GameObject& self) { step_gunship_with(self, {.heavy = true, .stage4 = true}); }

void step_blade_riser(GameObject& self) { run_kind(self, start_riser, live_riser, die_riser); }
