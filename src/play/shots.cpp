#include "play/shots.h"

#include <cstring>

PlayerShotTable shots;
int32_t laser_burst = 0;
int32_t laser_kind = 0;

void reset_shots() { std::memset(&shots, 0, sizeof shots); }
void clear_shot_slot(int) {}
int spawn_main_shot(int32_t, int, int32_t, int32_t, int32_t) { return 0; }
void fire_main_and_sub(int32_t) {}
void fire_charge_pulse() {}
void advance_laser_burst() {}
void update_shots() {}
