// Kind 25 of stages 5 and 6, the walker mid-boss: a tall walker worth 1000
// at eight times the score. It comes in, holds a point 400 px ahead of the
// craft near its own entry height, and after 320 frames stops and charges.
// Every 100 frames it sweeps its fire up and down: in stage 5 the whole
// facing swings and sprays needles; in stage 6 the facing stays on the gun
// and each sweep throws a line of shards. The stage-6 walkers come in a
// pair at most; a third one turns back at once.
//
// An odd map parameter marks the retreating variant: shot below half its
// hit points while it comes in or holds, it drops its gun (the sweep under
// way ends with it), rears up and charges, smoking from the empty mount.
#include <algorithm>
#include <span>

#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "enemies/stage56_frames.h"
#include "enemies/stage56_kinds.h"
#include "play/effects.h"
#include "play/player.h"

namespace {

namespace frames = stage56_frames::walker;

enum Phase : int32_t { entering = 0, holding = 1, braking = 2, charging = 3 };
enum Sweep : int32_t { idle = 0, swinging_out = 1, sweeping = 2, returning = 3 };

// `angle` is the body's tilt (512 upright, 576 reared).
int32_t& phase(GameObject& e) { return e.work_i[0]; }
int32_t& heading(GameObject& e) { return e.work_i[1]; }
int32_t& gun_angle(GameObject& e) { return e.work_i[2]; }
int32_t& sweep(GameObject& e) { return e.work_i[3]; }
int32_t& sweep_offset(GameObject& e) { return e.work_i[4]; }
int32_t& sweep_side(GameObject& e) { return e.work_i[5]; }  // 0: out upward, back down; 1: the mirror
int32_t& entry_y(GameObject& e) { return e.work_i[6]; }
int32_t& retreating(GameObject& e) { return e.work_j[0]; }
bool has_gun(const GameObject& e) { return e.part_kind[frames::gun_part] > 0; }

constexpr int32_t upright = 512, reared = 576;
constexpr int32_t sweep_reach = 96;

struct WalkerModel {
  int32_t slow_step;     // how fast the slow half of a sweep turns
  bool facing_sweeps;    // the facing follows the sweep (stage 5) or stays on the gun (stage 6)
  bool throws_shards;    // stage 6 throws shards, stage 5 fires needles
  bool pairs_only;       // stage 6: a third walker turns back
};

constexpr WalkerModel stage5_walker{.slow_step = 6, .facing_sweeps = true, .throws_shards = false, .pairs_only = false};
constexpr WalkerModel stage6_walker{.slow_step = 2, .facing_sweeps = false, .throws_shards = true, .pairs_only = true};

int32_t facing(GameObject& e, const WalkerModel& m) {
  return m.facing_sweeps ? gun_angle(e) + sweep_offset(e) : gun_angle(e);
}

void start(GameObject& e, const WalkerModel& m) {
  if (m.pairs_only && enemy_midboss_count > 1) {
    e.state = 0;
    return;
  }
  const int32_t param = e.angle;
  start_defaults(e, 1000);
  e.work_d = 1000;
  e.multiplier = 8;
  e.hit_w[0] = 16;
  e.hit_h[0] = 40;
  e.speed = 0;
  heading(e) = wrap_angle(param);
  gun_angle(e) = 512;
  retreating(e) = param & 1;
  phase(e) = entering;
  sweep(e) = idle;
  sweep_offset(e) = 0;
  sweep_side(e) = e.y < 0 ? 1 : 0;
  e.angle = upright;
  set_part(e, frames::hull_part, frames::hull_frame, upright, {0, 0});
  set_part(e, frames::gun_part, frames::gun_frame, 512, {0, 0});
  e.state = 2;
}

// Shot below half while still coming in or holding: the retreating variant
// gives up its gun and the sweep it was making, rears up and charges.
void maybe_retreat(GameObject& e) {
  if (!retreating(e) || phase(e) > holding || e.hp >= e.work_d / 2) return;
  phase(e) = braking;
  e.part_kind[frames::gun_part] = 0;
  sweep(e) = idle;
  sweep_offset(e) = 0;
  spawn_effect(0, effect_list, e.x, e.y, 0, 0, 1, 0);
  e.angle = reared;
}

void move(GameObject& e) {
  switch (phase(e)) {
    case entering:
      heading(e) = turn_toward(4, 0, heading(e));
      entry_y(e) = e.y;
      phase(e) = holding;
      break;
    case holding: {
      // A point 400 px ahead of the craft, never far from its own lane.
      const int32_t tx = ahead_of_player_x(400, -220, 320);
      const int32_t ty = std::clamp(player.y, entry_y(e) - px(60), entry_y(e) + px(60));
      heading(e) = turn_toward(8, aim_angle(tx, ty, e.x, e.y), heading(e));
      if (e.counter % 3 == 0) ease_toward(e.speed, distance_px(e.x, e.y, tx, ty) / 18 + 9);
      if (e.counter > 320) phase(e) = braking;
      break;
    }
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

// Out fast to one side, back slowly across to the other (the part that
// fires), then home to the gun's line.
void step_sweep(GameObject& e, const WalkerModel& m) {
  int32_t& offset = sweep_offset(e);
  const int32_t out = sweep_side(e) == 0 ? 1 : -1;  // the direction of the fast swing
  switch (sweep(e)) {
    case idle:
      if (phase(e) == holding && e.counter % 100 == 0) sweep(e) = swinging_out;
      break;
    case swinging_out:
      offset += 12 * out;
      if (offset * out >= sweep_reach) {
        offset = sweep_reach * out;
        sweep(e) = sweeping;
      }
      break;
    case sweeping:
      offset -= m.slow_step * out;
      if (offset * out <= -sweep_reach) {
        offset = -sweep_reach * out;
        sweep(e) = returning;
        sweep_side(e) ^= 1;
      }
      break;
    default:  // returning
      offset = offset > 0 ? std::max(0, offset - 8) : std::min(0, offset + 8);
      if (offset == 0) sweep(e) = idle;
      break;
  }
}

void fire(GameObject& e, const WalkerModel& m, bool falling) {
  const int32_t d = facing(e, m);
  const Point muzzle = ahead(d, frames::muzzle_ahead, e.x, e.y);
  if (m.throws_shards) {
    release_enemy(27, muzzle.x, muzzle.y, d);
    return;
  }
  // The angle steps trail the sweep: they follow it while the offset
  // falls and are mirrored while it rises.
  const int32_t step = falling ? 3 : -3;
  struct Needle {
    int32_t steps, base;
  };
  static constexpr Needle hard[] = {{-1, 3400}, {0, 3200}, {1, 3000}, {2, 2800}, {3, 2600}};
  static constexpr Needle easy[] = {{-1, 2600}, {0, 2500}, {1, 2400}};
  for (const Needle& n : hard_plus() ? std::span<const Needle>(hard) : std::span<const Needle>(easy))
    fire_bullet({.kind = 3, .angle = d + n.steps * step, .base = n.base, .x = muzzle.x, .y = muzzle.y, .safe = true});
}

void live(GameObject& e, const WalkerModel& m) {
  count_frame(e);
  maybe_retreat(e);
  move(e);
  if (has_gun(e)) {
    if (sweep(e) == idle && phase(e) <= holding) {
      const int32_t aim = std::clamp(aim_at_player(e), 352, 672);
      gun_angle(e) = turn_toward(4, aim, gun_angle(e));
    }
    step_sweep(e, m);
    // Side 0 swings out upward and fires while the offset falls back.
    if (sweep(e) == sweeping && on_period(e.counter, fire_interval_d(10))) fire(e, m, sweep_side(e) == 0);
    e.part_angle[frames::gun_part] = facing(e, m);
  } else if (e.counter % 4 == 0) {
    spawn_effect(0, effect_list, e.x, e.y, 0, 0, 4, 0);  // smoke from the empty mount
  }
  e.part_angle[frames::hull_part] = e.angle;
  const Point box = turned(has_gun(e) ? facing(e, m) : e.angle, frames::box_across, 0, 0, 0);
  e.hit_along[0] = whole_px(box.x);
  e.hit_across[0] = whole_px(box.y);
  e.frame = (phase(e) == charging ? frames::legs_charging : frames::legs_cruising) + (e.counter / 3) % 2;
}

// Three explosion pairs down its height, each explosion scattered either
// side of it.
void die(GameObject& e) {
  spawn_effect(0, effect_list, e.x, e.y, 0, 0, 1, 0);
  if (++e.state_timer < 2) return;
  for (int32_t dy_px : {30, 0, -30}) {
    const int32_t y = e.y + px(dy_px);
    spawn_effect(0, effect_list, e.x + px((game_rand() & 15) - 8), y, 16, 102, 2, 4);
    spawn_effect(0, effect_list, e.x + px((game_rand() & 15) - 8), y, 16, 3, 2, 8);
  }
  e.state = 0;
}

void step_walker(GameObject& e, const WalkerModel& m) {
  run_kind(
      e, [&](GameObject& s) { start(s, m); }, [&](GameObject& s) { live(s, m); }, die);
}

}  // namespace

void step_walker_midboss5(GameObject& self) { step_walker(self, stage5_walker); }
void step_walker_midboss6(GameObject& self) { step_walker(self, stage6_walker); }
