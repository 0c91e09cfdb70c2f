// Kind 1, the heavy walker, and kind 2, the heavy gunner: the big two-legged
// machines, worth 600 at eight times the score. Both come in (phase 0), hold
// a point ahead of the craft (phase 1), stop after 320 frames (phase 2) and
// charge at the craft (phase 3). The walker sweeps a turret up and fires down
// the sweep; the gunner keeps a gun aimed at the craft. An odd map parameter
// marks the retreating variant: shot below half its hit points it loses its
// turret or gun, rears up and charges. In stage 4 they dive in fast along
// the map's heading and brake before they settle.
#include <cstdlib>

#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/common_frames.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/effects.h"
#include "play/player.h"

namespace {

namespace frames = common_frames::heavy;

enum Phase : int32_t { entering = 0, holding = 1, braking = 2, charging = 3 };
enum Sweep : int32_t { idle = 0, sweeping_up = 1, sweeping_down = 2, sweeping_back = 3 };

// The heavy's work fields; `angle` is the body's pose (512 upright, 576 reared).
int32_t& phase(GameObject& e) { return e.work_i[0]; }
int32_t& heading(GameObject& e) { return e.work_i[1]; }
int32_t& gun_angle(GameObject& e) { return e.work_i[2]; }
int32_t& sweep(GameObject& e) { return e.work_i[3]; }
int32_t& hold_y(GameObject& e) { return e.work_i[4]; }  // the gunner's height in phase 1
int32_t& retreating(GameObject& e) { return e.work_i[5]; }
bool has_gun(const GameObject& e) { return e.part_kind[frames::gun_part] > 0; }

constexpr int32_t upright = 512, reared = 576;

// Where the turret or gun turns, turned with the body's pose.
Point mount(const GameObject& e) {
  return turned(e.angle, frames::mount_across, frames::mount_along, e.x, e.y);
}

void start(GameObject& e, const HeavyModel& m) {
  if (heavy_count >= m.cap()) {
    e.state = 0;
    return;
  }
  const int32_t param = e.angle;
  retreating(e) = param & 1;
  start_defaults(e, 600);
  e.work_d = 600;
  e.multiplier = 8;
  e.hit_w[0] = 18;
  e.hit_h[0] = 34;
  phase(e) = entering;
  sweep(e) = idle;
  e.angle = upright;
  gun_angle(e) = 512;
  if (m.stage4) {
    heading(e) = wrap_angle(param);
    e.speed = 40;
  } else {
    heading(e) = 512;
    e.speed = 0;
  }
  set_part(e, frames::hull_part, frames::hull_frame, upright, {0, 0});
  const Point pivot = mount(e);
  set_part(e, frames::gun_part, frames::gun_frame, 512, {pivot.x - e.x, pivot.y - e.y});
  e.state = 2;
}

// Hit below half its hit points while still coming in or holding: the
// retreating variant drops its weapon, rears up and goes for the craft.
void maybe_retreat(GameObject& e) {
  if (!retreating(e) || phase(e) > holding || e.hp >= e.work_d / 2) return;
  phase(e) = braking;
  e.part_kind[frames::gun_part] = 0;
  spawn_effect(0, effect_list, e.x, e.y, 0, 0, 1, 0);
  e.angle = reared;
}

// Phase 1: the point it holds and how fast it closes in.
void hold(GameObject& e, const HeavyModel& m) {
  Point target{ahead_of_player_x(300, -220, 320), player.y};
  if (m.gunner && !m.stage4) target = {ahead_of_player_x(350, -220, 320), hold_y(e)};
  heading(e) = turn_toward(8, aim_angle(target.x, target.y, e.x, e.y), heading(e));
  // The walker closes in every third frame, and half as fast again when the
  // craft is far above or below it; in stage 4 and for the gunner it adjusts
  // every second frame.
  const bool walker_in_flight = !m.gunner && !m.stage4;
  if (e.counter % (walker_in_flight ? 3 : 2) != 0) return;
  int32_t wanted = distance_px(e.x, e.y, target.x, target.y) / 24 + 6;
  if (walker_in_flight && std::abs(whole_px(target.y - e.y)) > 90) wanted = wanted * 3 / 2;
  ease_toward(e.speed, wanted);
}

void enter_holding(GameObject& e) {
  phase(e) = holding;
  hold_y(e) = e.y;
}

void move(GameObject& e, const HeavyModel& m) {
  switch (phase(e)) {
    case entering:
      if (m.stage4) {
        if (e.counter >= 16 && e.counter % 2 == 0) --e.speed;
        if (e.speed <= 0) {
          e.speed = 0;
          enter_holding(e);
        }
      } else {
        speed_up_every_second_frame(e, 24);
        heading(e) = turn_toward(4, aim_at_player(e), heading(e));
        if (e.counter >= 80) enter_holding(e);
      }
      break;
    case holding:
      hold(e, m);
      if (e.counter > 320) phase(e) = braking;
      break;
    case braking:
      if (brake_and_aim(e, heading(e), e.counter % 2 == 0)) phase(e) = charging;
      break;
    default:  // charging
      speed_up_every_second_frame(e, 60);
      if (e.angle > upright) e.angle = std::max(upright, e.angle - 2);
      break;
  }
  fly(e, heading(e));
}

// The walker's turret, in phase 1: it sweeps up, fires on the way down and
// comes back level.
void sweep_turret(GameObject& e, Point pivot) {
  int32_t& t = gun_angle(e);
  if (sweep(e) == idle && on_period(e.counter, fire_interval_a(80))) sweep(e) = sweeping_up;
  switch (sweep(e)) {
    case sweeping_up: {
      const int32_t top = hard_plus() ? 598 : 555;
      t = std::min(t + (hard_plus() ? 12 : 6), top);
      if (t == top) sweep(e) = sweeping_down;
      break;
    }
    case sweeping_down: {
      const int32_t bottom = hard_plus() ? 426 : 469;
      t = std::max(t - (hard_plus() ? 2 : 1), bottom);
      if (on_period(e.counter, fire_interval_c(20))) {
        const Point muzzle = ahead(t, frames::walker_muzzle_ahead, pivot.x, pivot.y);
        // Hard and insane fire a short line of three at falling speeds.
        if (hard_plus()) {
          for (int32_t base : {3200, 3100, 3000})
            fire_bullet({.kind = 22, .angle = t, .base = base, .x = muzzle.x, .y = muzzle.y, .safe = true});
        } else {
          fire_bullet({.kind = 22, .angle = t, .base = 2400, .x = muzzle.x, .y = muzzle.y, .safe = true});
        }
      }
      if (t == bottom) sweep(e) = sweeping_back;
      break;
    }
    case sweeping_back:
      t = std::min(t + 6, 512);
      if (t == 512) sweep(e) = idle;
      break;
    default:
      break;
  }
}

// The gunner's gun follows the craft across the whole left half-turn.
void aim_gun(GameObject& e, Point pivot) {
  const int32_t wanted = std::clamp(aim_at_player(pivot.x, pivot.y), 256, 768);
  gun_angle(e) = turn_toward(4, wanted, gun_angle(e));
  if (phase(e) <= holding && on_period(e.counter, fire_interval_a(40))) {
    const Point muzzle = ahead(gun_angle(e), frames::gunner_muzzle_ahead, pivot.x, pivot.y);
    fire_bullet({.kind = 15, .angle = gun_angle(e), .base = 4400, .x = muzzle.x, .y = muzzle.y, .safe = true});
  }
}

void live(GameObject& e, const HeavyModel& m) {
  count_frame(e);
  maybe_retreat(e);
  move(e, m);
  const Point pivot = mount(e);
  if (has_gun(e)) {
    if (m.gunner)
      aim_gun(e, pivot);
    else if (phase(e) == holding)
      sweep_turret(e, pivot);
  } else if (e.counter % 4 == 0) {
    spawn_effect(0, effect_list, pivot.x, pivot.y, 0, 0, 4, 0);  // smoke from the empty mount
  }
  // The parts, the box and the legs follow the pose.
  e.part_angle[frames::hull_part] = e.angle;
  if (has_gun(e)) set_part(e, frames::gun_part, frames::gun_frame, gun_angle(e), {pivot.x - e.x, pivot.y - e.y});
  const Point box = turned(e.angle, frames::box_across, 0, 0, 0);
  e.hit_along[0] = whole_px(box.x);
  e.hit_across[0] = whole_px(box.y);
  e.frame = (phase(e) == charging ? frames::legs_charging : frames::legs_cruising) + (e.counter / 3) % 2;
}

}  // namespace

void step_heavy(GameObject& e, const HeavyModel& m) {
  run_kind(
      e, [&](GameObject& s) { start(s, m); }, [&](GameObject& s) { live(s, m); },
      [](GameObject& s) { large_blast(s, 20); });
}

int32_t heavy_cap() {
  if (current_stage == 4) return enemy_midboss_count > 0 ? 1 : 2;
  // Heavies at once in the first and the second half of the map.
  struct Caps {
    int32_t first_half, second_half;
  };
  constexpr Caps stage2{3, 2}, other_stages{2, 3};
  const Caps& caps = current_stage == 2 ? stage2 : other_stages;
  return spawn_scroll > 79999 ? caps.second_half : caps.first_half;
}

int32_t edge_heavy_cap() {
  if (spawn_gate[1 - 1] != 0 || spawn_gate[5 - 1] != 0) return 2;
  if (enemy_midboss_count == 1) return 3;
  if (enemy_midboss_count >= 2) return 2;
  return 4;
}

void step_heavy_walker(GameObject& self) { step_heavy(self, {.gunner = false, .stage4 = false, .cap = heavy_cap}); }
void step_heavy_walker4(GameObject& self) { step_heavy(self, {.gunner = false, .stage4 = true, .cap = heavy_cap}); }
void step_heavy_gunner(GameObject& self) { step_heavy(self, {.gunner = true, .stage4 = false, .cap = heavy_cap}); }
void step_heavy_gunner4(GameObject& self) { step_heavy(self, {.gunner = true, .stage4 = true, .cap = heavy_cap}); }
void step_edge_heavy_walker(GameObject& self) { step_heavy(self, {.gunner = false, .stage4 = false, .cap = edge_heavy_cap}); }
void step_edge_heavy_gunner(GameObject& self) { step_heavy(self, {.gunner = true, .stage4 = false, .cap = edge_heavy_cap}); }
