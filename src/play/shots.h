// The player's shots: 88 slots in a fixed table (not a list).
//
// Slots 0..55 belong to the main weapons, 56..71 to the sub weapons and
// 72..87 to the charge weapons (the charge-3 beam always takes slot 87).
// A spawn into a slot that is in use does nothing.
#pragma once

#include <cstdint>

constexpr int shot_slots = 88;
constexpr int first_sub_slot = 56;
constexpr int first_charge_slot = 72;
constexpr int beam_slot = 87;

struct PlayerShotTable {
  int32_t shot_x[shot_slots];
  int32_t shot_y[shot_slots];
  int32_t shot_vx[shot_slots];
  int32_t shot_vy[shot_slots];
  int32_t launch_x[shot_slots];     // kind 9: its position relative to the craft
  int32_t launch_y[shot_slots];
  int32_t shot_half_w[shot_slots];  // hit box in px (a circle's radius for bursts)
  int32_t shot_half_h[shot_slots];
  int32_t spare8[shot_slots];
  int32_t shot_state[shot_slots];  // 0 free, 1 new, 2 flying, 3 bursts on contact, 4 burst, 5 spark
  int32_t spare10[shot_slots];
  int32_t shot_counter[shot_slots];  // frames since launch or burst, modulo 65535
  int32_t shot_damage[shot_slots];
  int32_t shot_kind[shot_slots];
  int32_t shot_angle[shot_slots];
  int32_t shot_tick[shot_slots];  // frames inside the current spark step
  int32_t shot_frame[shot_slots];
  int32_t shot_step[shot_slots];
  int32_t spare18[shot_slots];
  int32_t shot_speed[shot_slots];  // kind 6
  int32_t splash_done[shot_slots];
  int32_t owner_x[shot_slots];  // the craft's position at launch
  int32_t owner_y[shot_slots];
  int32_t shot_scale[shot_slots];  // tenths; the size step of bursts
  int32_t launch_angle[shot_slots];
  int32_t shot_accel[shot_slots];  // speed of accelerating kinds; craft angle of laser segments
  int32_t shot_aux[shot_slots];    // per kind: fall, level, distance, stage, phase
};

extern PlayerShotTable shots;
extern int32_t laser_burst;  // main weapon 1's burst counter, 0 when idle
extern int32_t laser_kind;   // segment kind chosen when the burst started

void reset_shots();
void clear_shot_slot(int slot);
int spawn_main_shot(int32_t angle, int slot, int32_t kind, int32_t x, int32_t y);
// Firing, called by the player update.
void fire_main_and_sub(int32_t angle);
void fire_charge_pulse();
void advance_laser_burst();
void update_shots();

// What every shot kind starts with.
struct ShotKindData {
  int32_t state;   // state after launch
  int32_t damage;  // per hit (bursts: once they have gone off)
  int32_t speed;   // launch speed, 1/8 px per frame
  int32_t box;     // half-size of the square hit box, px
  int32_t sound;   // played when made through spawn_main_shot, 0 for none
};
constexpr int shot_kinds = 29;
extern const ShotKindData shot_kind_data[shot_kinds];

// Puts a shot into a free slot like spawn_main_shot, without its sound;
// returns 1 when made. The sub and charge weapons use it directly.
int fill_shot_slot(int32_t angle, int slot, int32_t kind, int32_t x, int32_t y);
// A shot of state 3 goes off where it is: its kind's burst (next kind).
void burst_shot(int slot);
// One frame of the slot's kind (launch on the first frame).
void move_shot(int slot);
