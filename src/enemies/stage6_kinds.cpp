// Stage 6's own enemies, through the tunnel city, in the order the stage
// meets them: the turners that stop and dash back; the gunships, heavy
// walkers, gunners and heavy gunships it borrows from the common cast
// (lighter gunships than elsewhere); the walls that hold the upper, middle
// and lower bands; the pinwheels that close an edge; the walker mid-boss
// and its shards (walker_midboss.cpp); and what the set pieces release:
// bars, sparks that burst into pulsing orbs, and spinning disc risers.
#include <algorithm>

#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "enemies/stage56_frames.h"
#include "enemies/stage56_kinds.h"
#include "play/effects.h"
#include "play/player.h"

namespace {

namespace f = stage56_frames;

// ---------------------------------------------------------------- kind 20, the wall

enum WallPhase : int32_t { wall_entering = 0, wall_holding = 1, wall_braking = 2, wall_leaving = 3 };

int32_t& wall_phase(GameObject& e) { return e.work_i[0]; }
int32_t& wall_heading(GameObject& e) { return e.work_i[1]; }
int32_t& wall_entry_y(GameObject& e) { return e.work_i[2]; }
int32_t& wall_held(GameObject& e) { return e.work_i[3]; }  // frames of its 400-frame holding cycle

constexpr BlastPoint wall_blast[] = {{28, 0}, {-28, -28}, {-28, 28}};

// The four points of the holding cycle, 100 frames each: x px, and y px
// from its entry height.
constexpr Point wall_cycle[4] = {{290, 0}, {260, -80}, {290, 0}, {260, 80}};

// Which band it holds: the upper if it came in high, else the middle while
// it is not low, else the lower.
void hold_band(GameObject& e) {
  int gate = 3;
  if (wall_entry_y(e) <= px(-74))
    gate = 2;
  else if (e.y < px(74))
    gate = 4;
  spawn_gate[gate - 1] = 8;
}

void start_wall(GameObject& e) {
  start_defaults(e, 1500);
  e.score = 0;
  e.work_d = 1500;
  e.hit_w[0] = e.hit_h[0] = f::wall::core_radius;
  e.hit_along[0] = f::wall::core_along;
  for (int i : {1, 2}) {
    e.hit_w[i] = f::wall::arm_half_w;
    e.hit_h[i] = f::wall::arm_half_h;
    e.hit_along[i] = f::wall::arm_along;
    e.hit_across[i] = i == 1 ? -f::wall::arm_across : f::wall::arm_across;
  }
  e.angle = 512;
  wall_heading(e) = 512;
  e.speed = 60;
  wall_entry_y(e) = e.y;
  wall_phase(e) = wall_entering;
  wall_held(e) = 0;
  e.state = 2;
}

void wall_salvo(const GameObject& e) {
  for (int32_t dy : f::wall::gun_across)
    fire_bullet({.kind = 22, .angle = 512, .base = 2400, .x = e.x - px(f::wall::gun_ahead), .y = e.y + px(dy),
                 .safe = true});
}

void live_wall(GameObject& e) {
  count_frame(e);
  hold_band(e);
  switch (wall_phase(e)) {
    case wall_entering:
      if (e.counter % 2 == 0) e.speed = std::max(e.speed - 2, 0);
      if (e.speed == 0) wall_phase(e) = wall_holding;
      break;
    case wall_holding: {
      const Point& p = wall_cycle[wall_held(e) / 100 % 4];
      const int32_t tx = px(p.x), ty = wall_entry_y(e) + px(p.y);
      wall_heading(e) = turn_toward(4, aim_angle(tx, ty, e.x, e.y), wall_heading(e));
      if (e.counter % 4 == 0) ease_toward(e.speed, distance_px(e.x, e.y, tx, ty) / 28 + 4);
      wall_held(e) = (wall_held(e) + 1) % 400;
      // The salvo, and on hard and insane its two echoes 3 and 6 frames on.
      const int32_t t = e.counter % fire_interval_d(48);
      if (t == 0 || (hard_plus() && (t == 3 || t == 6))) wall_salvo(e);
      if (e.counter > 900 || midboss_timer > 0) wall_phase(e) = wall_braking;
      break;
    }
    case wall_braking:
      if (e.counter % 4 == 0) --e.speed;
      if (e.speed <= 0) {
        e.speed = 0;
        wall_heading(e) = 512;
        wall_phase(e) = wall_leaving;
      }
      break;
    default:  // leaving
      if (e.counter % 4 == 0) ++e.speed;
      break;
  }
  fly(e, wall_heading(e));
  e.frame = f::wall::holding + (e.counter / 8) % 2;
}

// ---------------------------------------------------------------- kind 26, the pinwheel

enum PinwheelPhase : int32_t { pin_braking = 0, pin_creeping = 1, pin_stopping = 2, pin_leaving = 3 };

int32_t& pin_phase(GameObject& e) { return e.work_i[0]; }
int32_t& pin_heading(GameObject& e) { return e.work_i[1]; }
int32_t& pin_spin(GameObject& e) { return e.work_i[2]; }     // its spin rate
int32_t& pin_turning(GameObject& e) { return e.work_i[3]; }  // +1 or -1
int32_t& pin_base(GameObject& e) { return e.work_i[4]; }     // the volley's base speed
int32_t& pin_edge(GameObject& e) { return e.work_i[5]; }     // the gate it closes

void start_pinwheel(GameObject& e) {
  const int32_t param = e.angle;
  const bool odd = param & 1;
  pin_edge(e) = odd ? 5 : 1;
  pin_turning(e) = odd ? 1 : -1;
  start_defaults(e, 120);
  e.work_d = 120;
  e.hit_w[0] = e.hit_h[0] = 16;
  e.angle = 512;
  pin_heading(e) = 512;
  e.speed = 60;
  pin_phase(e) = pin_braking;
  pin_spin(e) = 0;
  pin_base(e) = 1600;
  spawn_gate[pin_edge(e) - 1] = 8;
  e.state = 2;
}

// Four bullets flung out sideways from its four blade tips.
void pinwheel_volley(GameObject& e) {
  const int32_t a = e.angle, g = f::pinwheel::gun_along, c = f::pinwheel::gun_across;
  struct Tip {
    int32_t turn, along, across;
  } tips[] = {{128, -g, -c}, {-128, -g, c}, {384, g, -c}, {-384, g, c}};
  for (const Tip& t : tips) {
    const Point p = turned(a, t.across, t.along, e.x, e.y);
    fire_bullet({.kind = 1, .angle = a + t.turn, .base = pin_base(e), .x = p.x, .y = p.y, .safe = true});
  }
  // Hard and insane quicken each volley.
  if (hard_plus()) pin_base(e) = std::min(pin_base(e) + 40, 3200);
}

void live_pinwheel(GameObject& e) {
  count_frame(e);
  spawn_gate[pin_edge(e) - 1] = 8;
  switch (pin_phase(e)) {
    case pin_braking:
      if (e.counter % 2 == 0) e.speed = std::max(e.speed - 2, 0);
      if (e.speed == 0) {
        pin_heading(e) = aim_at_player(e);
        pin_phase(e) = pin_creeping;
      }
      break;
    case pin_creeping:
      if (e.counter % 4 == 0) e.speed = std::min(e.speed + 1, 4);
      pin_spin(e) = std::min(pin_spin(e) + 1, 20);
      if (on_period(e.counter, fire_interval_d(10))) pinwheel_volley(e);
      if (e.counter > 200) pin_phase(e) = pin_stopping;
      break;
    case pin_stopping:
      if (brake_and_aim(e, pin_heading(e), e.counter % 2 == 0)) pin_phase(e) = pin_leaving;
      break;
    default:  // leaving
      if (e.counter % 2 == 0) ++e.speed;
      break;
  }
  e.angle = wrap_angle(e.angle + pin_spin(e) * pin_turning(e));
  fly(e, pin_heading(e));
  e.frame = f::pinwheel::turning + (e.counter / 3) % 2;
}

// ---------------------------------------------------------------- kind 27, the shard

void start_shard(GameObject& e) {
  start_defaults(e, 8);
  e.score = 0;
  for (int i : {0, 1}) {
    e.hit_w[i] = e.hit_h[i] = 12;
    e.hit_along[i] = i == 0 ? -f::shard::circle_along : f::shard::circle_along;
  }
  e.angle = wrap_angle(e.angle);
  e.speed = 90;
  e.state = 2;
}

void live_shard(GameObject& e) {
  count_frame(e);
  fly(e, e.angle);
  e.frame = f::shard::flying + (e.counter / 2) % 2;
}

// ---------------------------------------------------------------- kind 28, the bar

void start_bar(GameObject& e) {
  start_defaults(e, 150);
  e.work_d = 150;
  e.hit_w[0] = 40;
  e.hit_h[0] = 8;
  e.angle = 512;
  e.speed = 50;
  e.state = 2;
}

void live_bar(GameObject& e) {
  count_frame(e);
  if (e.counter % 2 == 0) ++e.speed;
  fly(e, 512);
  e.frame = f::bar::flying + (e.counter / 4) % 2;
}

// The small blast with its pair spread along the bar.
void die_bar(GameObject& e) {
  spawn_effect(0, effect_list, e.x, e.y, 0, 0, 1, 0);
  if (++e.state_timer < 2) return;
  for (int32_t dx : {-f::bar::blast_spread, 0, f::bar::blast_spread}) {
    spawn_effect(0, effect_list, e.x + px(dx), e.y, 16, 102, 2, 4);
    spawn_effect(0, effect_list, e.x + px(dx), e.y, 16, 3, 2, 8);
  }
  e.state = 0;
}

// ---------------------------------------------------------------- kind 29, the turner

int32_t& turner_heading(GameObject& e) { return e.work_i[0]; }
int32_t& turner_target(GameObject& e) { return e.work_i[1]; }
int32_t& turner_stopped(GameObject& e) { return e.work_i[2]; }

void start_turner(GameObject& e) {
  start_defaults(e, 80);
  e.work_d = 80;
  e.hit_w[0] = e.hit_h[0] = 25;
  e.angle = 512;
  turner_heading(e) = 512;
  turner_stopped(e) = 0;
  e.speed = 48;
  e.state = 2;
}

void live_turner(GameObject& e) {
  count_frame(e);
  if (!turner_stopped(e)) {
    e.speed = std::max(e.speed - 1, 0);
    if (e.speed == 0) {
      // It dashes back the way it came, curving off toward the nearer edge.
      turner_stopped(e) = 1;
      turner_heading(e) = 0;
      turner_target(e) = e.y < 0 ? 352 : 672;
    }
  } else {
    if (e.counter % 2 == 0) ++e.speed;
    if (e.speed > 4) turner_heading(e) = turn_toward(6, turner_target(e), turner_heading(e));
    if (on_period(e.counter, fire_interval_b(50))) {
      const Point muzzle = ahead(512, f::turner::muzzle_ahead, e.x, e.y);
      fire_bullet({.kind = 1, .angle = 512, .base = 2400, .x = muzzle.x, .y = muzzle.y, .safe = true});
      if (hard_plus())
        for (int32_t a : {464, 560})
          fire_bullet({.kind = 1, .angle = a, .base = 2400, .x = muzzle.x, .y = muzzle.y, .safe = true});
    }
  }
  fly(e, turner_heading(e));
  e.frame = f::turner::flying + (e.counter / 3) % 2;
}

// ---------------------------------------------------------------- kind 30, the spark

void start_spark(GameObject& e) {
  start_defaults(e, 8);
  e.score = 0;
  for (int i : {0, 1}) e.hit_w[i] = e.hit_h[i] = 12;
  e.angle = wrap_angle(e.angle);
  e.speed = 90;
  e.state = 2;
}

void live_spark(GameObject& e) {
  if (e.speed < 4) {
    e.state = 3;
    e.state_timer = 0;
    return;
  }
  count_frame(e);
  fly(e, e.angle);
  e.speed -= 3;
  e.frame = f::spark::flying + e.counter % f::spark::frames;
}

// However it ends, shot or spent, it leaves a pulsing orb behind.
void die_spark(GameObject& e) {
  spawn_effect(0, effect_list, e.x, e.y, 0, 0, 1, 0);
  fire_bullet({.kind = 32, .angle = 512, .base = 4800, .x = e.x, .y = e.y, .mode = -1});
  e.state = 0;
}

// ---------------------------------------------------------------- kind 31, the disc riser

int32_t& disc_heading(GameObject& e) { return e.work_i[0]; }
int32_t& disc_spin(GameObject& e) { return e.work_i[1]; }

void start_disc(GameObject& e) {
  const int32_t param = e.angle;
  disc_heading(e) = wrap_angle(param);
  disc_spin(e) = param & 1 ? 4 : -4;
  start_defaults(e, 200);
  e.score = 0;
  e.work_d = 200;
  e.scale = 10;
  e.hit_w[0] = e.hit_h[0] = 16;
  e.angle = 512;
  e.speed = 72;
  e.state = 2;
}

void live_disc(GameObject& e) {
  count_frame(e);
  e.scale = std::min(e.scale + 4, 100);
  e.speed = std::max(e.speed - 6, 12);
  e.angle = wrap_angle(e.angle + disc_spin(e));
  fly(e, disc_heading(e));
  // Grown, it fires out of both sides, across its spin.
  if (e.scale == 100 && on_period(e.counter, fire_interval_d(32))) {
    const int32_t c = f::disc_riser::gun_across;
    const Point left = turned(e.angle, -c, 0, e.x, e.y), right = turned(e.angle, c, 0, e.x, e.y);
    for (int32_t base : {1800, 1700, 1600}) {
      fire_bullet({.kind = 2, .angle = e.angle + 256, .base = base, .x = left.x, .y = left.y});
      fire_bullet({.kind = 2, .angle = e.angle - 256, .base = base, .x = right.x, .y = right.y});
      if (!hard_plus()) break;
    }
  }
  e.frame = f::disc_riser::spinning + (e.counter / 4) % 2;
}

}  // namespace

void step_wall(GameObject& self) {
  run_kind(self, start_wall, live_wall, [](GameObject& e) { heavy_blast(e, wall_blast); });
}

// The common gunships, lighter here; the light one fires its volleys a little faster.
void step_stage6_gunship(GameObject& self) {
  step_gunship_with(self, {.heavy = false, .stage4 = false, .hp = 80, .volley_frames = 36});
}
void step_stage6_heavy_gunship(GameObject& self) {
  step_gunship_with(self, {.heavy = true, .stage4 = false, .hp = 80});
}

void step_pinwheel(GameObject& self) { run_kind(self, start_pinwheel, live_pinwheel, small_blast); }
void step_shard(GameObject& self) { run_kind(self, start_shard, live_shard, small_blast); }
void step_bar(GameObject& self) { run_kind(self, start_bar, live_bar, die_bar); }
void step_turner(GameObject& self) { run_kind(self, start_turner, live_turner, small_blast); }
void step_spark(GameObject& self) { run_kind(self, start_spark, live_spark, die_spark); }
void step_disc_riser(GameObject& self) { run_kind(self, start_disc, live_disc, small_blast); }
