// The title screen.
#pragma once

#include <cstdint>

// The stage selection's values, kept between visits: RANK 0..100,
// POWER 1..8, SHIELD 0..3.
extern int32_t select_rank;
extern int32_t select_power;
extern int32_t select_shield;

void run_title();
