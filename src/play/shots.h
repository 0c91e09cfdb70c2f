// The player's shots: 88 slots in a fixed table (not a list).
#pragma once

#include <cstdint>

constexpr int shot_slots = 88;

struct PlayerShotTable {
  int32_t shot_x[shot_slots];
  int32_t shot_y[shot_slots];
  int32_t shot_vx[shot_slots];
  int32_t shot_vy[shot_slots];
  int32_t launch_x[shot_slots];
  int32_t launch_y[shot_slots];
  int32_t shot_half_w[shot_slots];
  int32_t shot_half_h[shot_slots];
  int32_t spare8[shot_slots];
  int32_t shot_state[shot_slots];  // 0 free, 1 new, 2 flying, 3 bursts on contact, 4 burst, 5 spark
  int32_t spare10[shot_slots];
  int32_t shot_counter[shot_slots];
  int32_t shot_damage[shot_slots];
  int32_t shot_kind[shot_slots];
  int32_t shot_angle[shot_slots];
  int32_t shot_tick[shot_slots];
  int32_t shot_frame[shot_slots];
  int32_t shot_step[shot_slots];
  int32_t spare18[shot_slots];
  int32_t shot_speed[shot_slots];
  int32_t splash_done[shot_slots];
  int32_t owner_x[shot_slots];
  int32_t owner_y[shot_slots];
  int32_t shot_scale[shot_slots];
  int32_t launch_angle[shot_slots];
  int32_t shot_accel[shot_slots];
  int32_t shot_aux[shot_slots];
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
