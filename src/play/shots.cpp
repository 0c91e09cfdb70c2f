// The shot table and its per-frame update: movement (shots_movers.cpp),
// culling, hits on the three target lists, the area damage of bursts, the
// stage-4 water splash and the impact sparks.
#include "play/shots.h"

#include <algorithm>
#include <cstring>

#include "core/audio.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "play/collision.h"
#include "play/effects.h"
#include "play/game_math.h"
#include "play/objects.h"

PlayerShotTable shots;
int32_t laser_burst = 0;
int32_t laser_kind = 0;

// state, damage, speed, box, sound
const ShotKindData shot_kind_data[shot_kinds] = {
    {2, 24, 110, 4, 21},  //  0 main 2, power 1
    {2, 41, 115, 4, 8},   //  1 main 0, power 1
    {3, 0, 32, 20, 19},   //  2 charge 2 projectile
    {4, 58, 0, 0, 0},     //  3 charge 2 burst
    {2, 10, 120, 3, 22},  //  4 main 3, power 1
    {2, 218, 90, 4, 23},  //  5 charge 1 homing lance
    {2, 48, 64, 4, 18},   //  6 sub 0 missile
    {3, 0, 32, 20, 20},   //  7 sub 1 bomb
    {4, 50, 0, 0, 0},     //  8 sub 1 burst
    {2, 100, 192, 50, 25},  //  9 charge 0 beam
    {2, 30, 120, 4, 24},  // 10 sub 3 homing shot
    {2, 27, 115, 4, 21},  // 11 main 2, power 2
    {2, 30, 120, 4, 21},  // 12 main 2, power 3
    {2, 33, 125, 4, 21},  // 13 main 2, power 4
    {2, 44, 120, 4, 8},   // 14 main 0, power 2
    {2, 47, 125, 4, 8},   // 15 main 0, power 3
    {2, 50, 130, 4, 8},   // 16 main 0, power 4
    {2, 12, 125, 3, 22},  // 17 main 3, power 2
    {2, 14, 130, 3, 22},  // 18 main 3, power 3
    {2, 16, 135, 3, 22},  // 19 main 3, power 4
    {2, 45, 0, 6, 29},    // 20 main 1 laser segment, power 1
    {2, 49, 0, 7, 29},    // 21 power 2
    {2, 53, 0, 8, 29},    // 22 power 3
    {2, 57, 0, 9, 29},    // 23 power 4
    {3, 0, 12, 20, 30},   // 24 sub 2 shell
    {4, 0, 0, 0, 0},      // 25 sub 2 burst (makes the fragments)
    {2, 42, 120, 6, 0},   // 26 sub 2 fragment
    {4, 0, 0, 0, 31},     // 27 charge 3 emitter
    {4, 120, 0, 40, 0},   // 28 charge 3 beam
};

void reset_shots() { std::memset(&shots, 0, sizeof shots); }

namespace {

using ShotField = int32_t (PlayerShotTable::*)[shot_slots];
constexpr ShotField all_fields[] = {
    &PlayerShotTable::shot_x,       &PlayerShotTable::shot_y,       &PlayerShotTable::shot_vx,
    &PlayerShotTable::shot_vy,      &PlayerShotTable::launch_x,     &PlayerShotTable::launch_y,
    &PlayerShotTable::shot_half_w,  &PlayerShotTable::shot_half_h,  &PlayerShotTable::spare8,
    &PlayerShotTable::shot_state,   &PlayerShotTable::spare10,      &PlayerShotTable::shot_counter,
    &PlayerShotTable::shot_damage,  &PlayerShotTable::shot_kind,    &PlayerShotTable::shot_angle,
    &PlayerShotTable::shot_tick,    &PlayerShotTable::shot_frame,   &PlayerShotTable::shot_step,
    &PlayerShotTable::spare18,      &PlayerShotTable::shot_speed,   &PlayerShotTable::splash_done,
    &PlayerShotTable::owner_x,      &PlayerShotTable::owner_y,      &PlayerShotTable::shot_scale,
    &PlayerShotTable::launch_angle, &PlayerShotTable::shot_accel,   &PlayerShotTable::shot_aux,
};
static_assert(sizeof all_fields / sizeof all_fields[0] * sizeof shots.shot_x == sizeof(PlayerShotTable),
              "every field of a slot is cleared");

}  // namespace

void clear_shot_slot(int slot) {
  if (slot < 0 || slot >= shot_slots) return;
  for (ShotField f : all_fields) (shots.*f)[slot] = 0;
}

int fill_shot_slot(int32_t angle, int slot, int32_t kind, int32_t x, int32_t y) {
  if (slot < 0 || slot >= shot_slots || shots.shot_state[slot] != 0) return 0;
  clear_shot_slot(slot);
  shots.shot_state[slot] = 1;
  shots.shot_kind[slot] = kind;
  shots.shot_x[slot] = shots.launch_x[slot] = x;
  shots.shot_y[slot] = shots.launch_y[slot] = y;
  shots.owner_x[slot] = player.x;
  shots.owner_y[slot] = player.y;
  shots.shot_angle[slot] = shots.launch_angle[slot] = wrap_angle(angle);
  shots.shot_scale[slot] = 10;
  return 1;
}

int spawn_main_shot(int32_t angle, int slot, int32_t kind, int32_t x, int32_t y) {
  if (slot < 0 || slot >= shot_slots || shots.shot_state[slot] != 0) return 0;
  if (kind >= 0 && kind < shot_kinds && shot_kind_data[kind].sound > 0) play_se(shot_kind_data[kind].sound);
  return fill_shot_slot(angle, slot, kind, x, y);
}

void burst_shot(int s) {
  shots.shot_kind[s] += 1;
  shots.shot_state[s] = 4;
  shots.shot_counter[s] = 0;
  shots.shot_scale[s] = 5;
  shots.shot_frame[s] = 0;
  shots.shot_damage[s] = 0;
  play_se(shots.shot_kind[s] == 3 ? 9 : 26);
}

namespace {

constexpr int32_t px = 1024;

bool is_laser(int32_t kind) { return kind >= 20 && kind <= 23; }
bool pierces(int32_t kind) { return kind == 5 || kind == 9; }

// Targets in the order shots test them; the first two hold set pieces.
struct TargetList {
  ObjectList* list;
  bool setpiece;
};
const TargetList target_lists[3] = {{&rear_setpiece_list, true}, {&setpiece_list, true}, {&enemy_list, false}};

bool can_be_shot(const GameObject& o) { return o.state == 2 && o.scale > 98 && o.state_timer != 0; }

// One hit of slot s on a target: returns true when the target was destroyed.
bool strike(int s, GameObject& target, bool setpiece) {
  // The impact point: halfway to the target, but never outside the shot's box.
  const int64_t sx = shots.shot_x[s], sy = shots.shot_y[s];
  const int64_t hw = int64_t{shots.shot_half_w[s]} * px, hh = int64_t{shots.shot_half_h[s]} * px;
  const int32_t ix = static_cast<int32_t>(std::clamp((sx + target.x) / 2, sx - hw, sx + hw));
  const int32_t iy = static_cast<int32_t>(std::clamp((sy + target.y) / 2, sy - hh, sy + hh));
  play_se(1, ix);
  target.hp -= shots.shot_damage[s];
  spawn_hit_sparks(effect_list, ix, iy, shots.shot_kind[s], target.hp);
  bool destroyed = false;
  if (target.hp < 0) {
    if (setpiece)
      destroy_setpiece(target, player_list, item_list, popup_list);
    else
      destroy_enemy(target, player_list, popup_list);
    destroyed = true;
  }
  // The charge-3 beam scorches where it touches.
  if (shots.shot_kind[s] == 28) spawn_effect(0, effect_list, ix, iy, 0, 0, 7, 0);
  return destroyed;
}

// The shot has struck and turns into its impact spark.
void end_shot(int s) {
  shots.shot_state[s] = 5;
  shots.shot_tick[s] = 0;
  shots.shot_frame[s] = 5;
  shots.shot_step[s] = 5;
}

// A flying shot leaves once it is more than 32 px off the playfield
// (it may cross the HUD strip below it first).
bool off_screen(int s) {
  const int64_t x = int64_t{shots.shot_x[s]} + 320 * px, y = int64_t{shots.shot_y[s]} + 224 * px;
  return x < -32 * px || x > 672 * px || y < -32 * px || y > 480 * px;
}

// Walks one target list for a flying shot. Returns false once the shot
// is done with this frame (burst or ended), true to go on to the next list.
bool shoot_through(int s, const TargetList& targets) {
  const int32_t kind = shots.shot_kind[s];
  bool hit_any = false, survivor = false;
  for (GameObject* o = targets.list->head; o; o = o->next) {
    if (!can_be_shot(*o)) continue;
    if (!shot_hits_target(*o, shots.shot_x[s], shots.shot_y[s], shots.shot_half_w[s], shots.shot_half_h[s]))
      continue;
    if (shots.shot_state[s] == 3) {
      burst_shot(s);
      return false;
    }
    const bool destroyed = strike(s, *o, targets.setpiece);
    if (!pierces(kind)) {
      // A laser segment that burns through its target carries on into the
      // next list; anything else stops here.
      if (is_laser(kind) && destroyed) return true;
      end_shot(s);
      return false;
    }
    // Piercing shots widen once, on their very first hit.
    if (shots.shot_half_w[s] == shot_kind_data[kind].box) {
      shots.shot_half_w[s] = shots.shot_half_w[s] * 150 / 100;
      shots.shot_half_h[s] = shots.shot_half_h[s] * 150 / 100;
    }
    hit_any = true;
    if (!destroyed) survivor = true;
  }
  // The beam only flies on while it destroys everything it touches; the
  // lance of charge weapon 1 always stops in the list where it struck.
  if (hit_any && (survivor || kind == 5)) {
    end_shot(s);
    return false;
  }
  return true;
}

// Area damage of a burst, on even counts.
void burst_damage(int s) {
  for (const TargetList& targets : target_lists) {
    for (GameObject* o = targets.list->head; o; o = o->next) {
      if (o->state != 2 || o->scale <= 98) continue;
      if (!burst_hits_target(*o, shots.shot_x[s], shots.shot_y[s], shots.shot_half_w[s], shots.shot_kind[s]))
        continue;
      strike(s, *o, targets.setpiece);
    }
  }
}

// Stage 4: a shot going down into the water throws up a splash once.
void splash(int s) {
  const int32_t a = shots.shot_angle[s];
  if (shots.shot_y[s] <= 220 * px || shots.shot_x[s] >= splash_limit - 16 * px || a < 1 || a > 511 ||
      shots.splash_done[s] != 0)
    return;
  GameObject* o = new_object();
  o->kind = 22;
  o->x = shots.shot_x[s];
  o->y = 208 * px;
  o->angle = 512;
  o->state = 1;
  append_object(rear_setpiece_list, o);
  shots.splash_done[s] = 1;
}

// The impact spark: three steps of 5 frames. The charge-0 beam's spark
// stays level with the craft and flickers.
void spark(int s) {
  const bool beam = shots.shot_kind[s] == 9;
  if (beam) {
    shots.shot_counter[s] = (shots.shot_counter[s] + 1) % 65535;
    shots.shot_y[s] = shots.launch_y[s] + player.y - shots.owner_y[s];
  }
  if (++shots.shot_tick[s] >= 5) {
    shots.shot_frame[s] += 1;
    shots.shot_step[s] += 1;
    shots.shot_tick[s] = 0;
  }
  if (beam) {
    shots.shot_frame[s] = shots.shot_counter[s] % 2 == 0 ? 8 : shots.shot_step[s];
    if (shots.shot_step[s] > 7) shots.shot_state[s] = 0;
  } else if (shots.shot_frame[s] >= 8) {
    shots.shot_state[s] = 0;
  }
}

}  // namespace

void update_shots() {
  for (int s = 0; s < shot_slots; ++s) {
    if (shots.shot_state[s] > 0) move_shot(s);

    if (shots.shot_state[s] == 2 || shots.shot_state[s] == 3) {
      shots.shot_tick[s] = 0;
      if (off_screen(s)) {
        shots.shot_state[s] = 0;
      } else {
        for (const TargetList& targets : target_lists)
          if (!shoot_through(s, targets)) break;
      }
    }

    if ((shots.shot_state[s] == 4 || shots.shot_state[s] == 6) && shots.shot_counter[s] % 2 == 0) burst_damage(s);

    if (current_stage == 4 && shots.shot_state[s] > 0) splash(s);

    if (shots.shot_state[s] == 5) spark(s);
  }
}
