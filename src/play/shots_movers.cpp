// How each shot kind launches and moves. A slot's first update (state 1)
// launches it; every later update runs its kind's frame until it strikes
// (the impact spark of state 5 is run by update_shots).
#include <algorithm>
#include <cstdint>

#include "play/effects.h"
#include "play/game_math.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/shots.h"

namespace {

constexpr int32_t px = 1024;

PlayerShotTable& t = shots;

void count_frame(int s) { t.shot_counter[s] = (t.shot_counter[s] + 1) % 65535; }

// One animation step: the frame runs first..last, then starts again.
void next_frame(int s, int32_t first, int32_t last) {
  if (++t.shot_frame[s] > last) t.shot_frame[s] = first;
}

// Frames first..last, one step on every second frame.
void cycle_every_2(int s, int32_t first, int32_t last) {
  count_frame(s);
  if (t.shot_counter[s] % 2 == 0) next_frame(s, first, last);
}

void set_velocity(int s, int32_t speed, int32_t angle) {
  t.shot_vx[s] = speed * table_cos(angle);
  t.shot_vy[s] = speed * table_sin(angle);
}

void fly(int s) {
  t.shot_x[s] += t.shot_vx[s];
  t.shot_y[s] += t.shot_vy[s];
}

bool homing_candidate(const GameObject& o) { return o.state == 2 && o.scale > 98 && o.state_timer != 0; }

// The nearest target that can be shot (set pieces first, then enemies;
// the first of equals wins) among those `accept` lets through.
template <typename Accept>
GameObject* nearest_target(int s, Accept&& accept) {
  GameObject* best = nullptr;
  int64_t best_d2 = 0;
  for (ObjectList* list : {&setpiece_list, &enemy_list}) {
    for (GameObject* o = list->head; o; o = o->next) {
      if (!homing_candidate(*o) || !accept(*o)) continue;
      const int64_t dx = (int64_t{o->x} - t.shot_x[s]) / px, dy = (int64_t{o->y} - t.shot_y[s]) / px;
      const int64_t d2 = dx * dx + dy * dy;
      if (!best || d2 < best_d2) {
        best = o;
        best_d2 = d2;
      }
    }
  }
  return best;
}

int32_t direction_to(int s, const GameObject& o) { return aim_angle(o.x, o.y, t.shot_x[s], t.shot_y[s]); }

void launch(int s) {
  const int32_t kind = t.shot_kind[s];
  const ShotKindData& d = shot_kind_data[kind];
  t.shot_state[s] = d.state;
  t.shot_damage[s] = d.damage;
  t.shot_half_w[s] = t.shot_half_h[s] = d.box;
  switch (kind) {
    case 2:  // the charge-2 projectile gathers speed; the gauge waits for it
      t.shot_accel[s] = d.speed;
      set_velocity(s, d.speed, t.shot_angle[s]);
      charge_holdoff = 4;
      break;
    case 6:  // the missile first drifts out along its launch angle
      t.shot_speed[s] = d.speed;
      t.shot_aux[s] = 0;  // phase
      break;
    case 7:  // the bomb is thrown forward and falls
      t.shot_angle[s] = 0;
      t.shot_aux[s] = 2;  // fall factor
      break;
    case 9:
      t.shot_step[s] = -1;
      set_velocity(s, d.speed, t.shot_angle[s]);
      break;
    case 10: {  // the homing shot picks a target ahead and below, or keeps its course
      const GameObject* target = nearest_target(s, [s](const GameObject& o) {
        const int32_t a = direction_to(s, o);
        return a >= 896 && a <= 1008;
      });
      t.shot_angle[s] = target ? direction_to(s, *target) : 924;
      set_velocity(s, d.speed, t.shot_angle[s]);
      break;
    }
    case 20:
    case 21:
    case 22:
    case 23:
      t.shot_aux[s] = 0;  // distance from the muzzle
      break;
    case 24: {  // the shell's fragment count grows with power
      t.shot_accel[s] = d.speed;
      set_velocity(s, d.speed, t.shot_angle[s]);
      t.shot_aux[s] = power >= 105 ? 3 : power > 74 ? 2 : power > 44 ? 1 : 0;
      break;
    }
    default:
      if (d.speed > 0) set_velocity(s, d.speed, t.shot_angle[s]);
      break;
  }
}

// Main weapon 1: the segments stay strung out from the muzzle along the
// craft's aim, so the whole laser swings with it. Once the last segment
// (slot 7) is out, it and every segment ahead of it hold its angle.
void move_laser(int s) {
  int32_t a = wrap_angle(player.angle);
  if (t.shot_state[7] != 0 && t.shot_x[s] >= t.shot_x[7]) a = t.shot_angle[7];
  t.shot_accel[s] = a;
  t.shot_angle[s] = a;
  t.shot_aux[s] += 192;
  t.shot_x[s] = offset_x(a, 2, -32, player.x) + table_cos(a) * t.shot_aux[s];
  t.shot_y[s] = offset_y(a, 2, -32, player.y) + table_sin(a) * t.shot_aux[s];
  t.shot_frame[s] = 1;
}

// Sub weapon 0: the missile coasts out along its launch angle while
// slowing down, then turns right and accelerates away.
void move_missile(int s) {
  t.shot_angle[s] = 0;
  if (t.shot_aux[s] == 0) {
    cycle_every_2(s, 1, 2);
    t.shot_speed[s] -= 4;
    if (t.shot_speed[s] < 0) {
      t.shot_speed[s] = 0;
      t.shot_frame[s] = 3;
      t.shot_aux[s] = 1;
    }
  } else {
    cycle_every_2(s, 3, 4);
    t.shot_speed[s] = std::min(t.shot_speed[s] + 4, 224);
  }
  const int32_t direction = t.shot_aux[s] == 0 ? t.launch_angle[s] : 0;
  set_velocity(s, t.shot_speed[s], direction);
  fly(s);
}

// Sub weapon 1: thrown forward, falling faster every frame and tipping over.
void move_bomb(int s) {
  t.shot_aux[s] += 1;
  t.shot_angle[s] = std::min(t.shot_angle[s] + 4, 128);
  t.shot_vx[s] = shot_kind_data[7].speed * table_cos(0);
  t.shot_vy[s] = t.shot_aux[s] * table_cos(0);
  fly(s);
}

// The bomb's blast grows to 54 px.
void move_bomb_burst(int s) {
  if (t.shot_counter[s] == 0) t.shot_damage[s] = shot_kind_data[8].damage;
  count_frame(s);
  const int32_t c = t.shot_counter[s];
  if (c >= 13)
    t.shot_frame[s] = 3;
  else if (c > 9)
    t.shot_frame[s] = 2;
  else if (c > 6)
    t.shot_frame[s] = 1;
  if (c >= 16) {
    t.shot_state[s] = 0;
    return;
  }
  t.shot_scale[s] = std::min(t.shot_scale[s] + 1, 10);
  t.shot_half_w[s] = t.shot_half_h[s] = t.shot_scale[s] * 54 / 10;
}

// Charge weapon 2: a slow projectile that speeds up until it strikes or
// the charge button sets it off.
void move_charge_bomb(int s) {
  charge_holdoff = 4;
  count_frame(s);
  if (t.shot_counter[s] % 3 == 0) next_frame(s, 1, 3);
  fly(s);
  t.shot_accel[s] += 2;
  set_velocity(s, t.shot_accel[s], t.shot_angle[s]);
}

// Its blast: a large explosion whose reach grows to 157 px.
void move_charge_burst(int s) {
  if (t.shot_counter[s] == 0) {
    spawn_effect(0, effect_list, t.shot_x[s], t.shot_y[s], 20, 3, 1, 8);
    t.shot_damage[s] = shot_kind_data[3].damage;
  }
  count_frame(s);
  const int32_t c = t.shot_counter[s];
  if (c >= 36)
    t.shot_frame[s] = 3;
  else if (c > 30)
    t.shot_frame[s] = 2;
  else if (c > 25)
    t.shot_frame[s] = 1;
  if (c > 40) {
    t.shot_state[s] = 0;
    return;
  }
  t.shot_scale[s] = std::min(t.shot_scale[s] + 1, 35);
  t.shot_half_w[s] = t.shot_half_h[s] = t.shot_scale[s] * 45 / 10;
}

// Charge weapon 1: a lance that leaves a trail of blasts and bends toward
// the nearest target.
void move_lance(int s) {
  count_frame(s);
  if (t.shot_counter[s] % 2 == 0) {
    next_frame(s, 1, 4);
    GameObject* blast = new_object();
    blast->kind = 9;
    blast->state = 1;
    blast->angle = 0;
    blast->x = offset_x(t.shot_angle[s], 0, 16, t.shot_x[s]);
    blast->y = offset_y(t.shot_angle[s], 0, 16, t.shot_y[s]);
    append_object(enemy_list, blast);
    if (const GameObject* target = nearest_target(s, [](const GameObject&) { return true; }))
      t.shot_angle[s] = turn_toward(24, direction_to(s, *target), t.shot_angle[s]);
    set_velocity(s, shot_kind_data[5].speed, t.shot_angle[s]);
  }
  fly(s);
}

// Charge weapon 0: the beam travels with the craft. Its own position
// (launch_x/y) advances while it is shown, and it is placed relative to
// where the craft is now.
void move_beam(int s) {
  count_frame(s);
  const bool even = t.shot_counter[s] % 2 == 0;
  if (even && ++t.shot_step[s] > 4) t.shot_step[s] = 1;
  t.shot_frame[s] = even ? 8 : t.shot_step[s];
  if (t.shot_frame[s] > 0) {
    t.launch_x[s] += t.shot_vx[s];
    t.launch_y[s] += t.shot_vy[s];
  }
  t.shot_x[s] = t.launch_x[s] + player.x - t.owner_x[s];
  t.shot_y[s] = t.launch_y[s] + player.y - t.owner_y[s];
}

// Sub weapon 2: a shell that speeds up and, unless it strikes first,
// goes off after 35 frames.
void move_shell(int s) {
  count_frame(s);
  if (t.shot_counter[s] % 3 == 0) next_frame(s, 0, 1);
  fly(s);
  t.shot_accel[s] += 2;
  set_velocity(s, t.shot_accel[s], t.shot_angle[s]);
  if (t.shot_counter[s] == 35) burst_shot(s);
}

// The shell's burst: a fan of fragments, wider with each power level.
void scatter_fragments(int s) {
  struct Fragment {
    int slot;
    int32_t angle;
    int32_t level;  // the shell level from which it is thrown
  };
  static const Fragment fragments[] = {
      {57, 0, 0},   {58, 989, 0}, {59, 954, 0}, {60, 919, 0}, {61, 35, 0},  {62, 70, 0},  {63, 105, 0},
      {64, 884, 1}, {65, 140, 1}, {66, 849, 2}, {67, 175, 2}, {68, 814, 3}, {69, 210, 3},
  };
  for (const Fragment& f : fragments)
    if (t.shot_aux[s] >= f.level) fill_shot_slot(f.angle, f.slot, 26, t.shot_x[s], t.shot_y[s]);
  t.shot_state[s] = 0;
}

// Charge weapon 3: the glow in front of the craft that opens into the
// beam of slot 87, then closes again.
void move_beam_emitter(int s) {
  if (life() <= 0) {
    t.shot_state[s] = 0;
    return;
  }
  t.shot_x[s] = player.x + 78 * px;
  t.shot_y[s] = player.y - 9 * px;
  count_frame(s);
  if (t.shot_counter[s] < 36) {
    const int32_t before = t.shot_frame[s];
    t.shot_frame[s] = std::min(before + 2, 7);
    if (before <= 6 && t.shot_frame[s] > 6) fill_shot_slot(0, beam_slot, 28, t.shot_x[s], t.shot_y[s]);
  } else if (t.shot_counter[s] % 2 == 0) {
    if (--t.shot_frame[s] <= 0) t.shot_state[s] = 0;
  }
}

// The charge-3 beam itself: four stages of 7 frames.
void move_wide_beam(int s) {
  t.shot_x[s] = player.x + 104 * px;
  t.shot_y[s] = player.y - 9 * px;
  count_frame(s);
  if (t.shot_counter[s] % 7 == 0) {
    t.shot_aux[s] += 2;
    if (t.shot_aux[s] > 7) {
      t.shot_state[s] = 0;
      return;
    }
  }
  t.shot_frame[s] = t.shot_counter[s] % 2 + t.shot_aux[s];
}

}  // namespace

void move_shot(int s) {
  const int32_t state = t.shot_state[s];
  const int32_t kind = t.shot_kind[s];
  if (state <= 0 || state == 5 || kind < 0 || kind >= shot_kinds) return;
  if (state == 1) {
    launch(s);
    return;
  }
  switch (kind) {
    case 0: case 1: case 4: case 10: case 11: case 12: case 13:
    case 14: case 15: case 16: case 17: case 18: case 19:
      cycle_every_2(s, 1, 4);
      fly(s);
      break;
    case 26:
      cycle_every_2(s, 1, 2);
      fly(s);
      break;
    case 2: move_charge_bomb(s); break;
    case 3: move_charge_burst(s); break;
    case 5: move_lance(s); break;
    case 6: move_missile(s); break;
    case 7: move_bomb(s); break;
    case 8: move_bomb_burst(s); break;
    case 9: move_beam(s); break;
    case 20: case 21: case 22: case 23: move_laser(s); break;
    case 24: move_shell(s); break;
    case 25: scatter_fragments(s); break;
    case 27: move_beam_emitter(s); break;
    case 28: move_wide_beam(s); break;
    default: break;
  }
}
