// The title screen.
#pragma once

#include <cstdint>

#include "frontend/config_screens.h"

// The stage selection's values, kept between visits: RANK 0..100,
// POWER 1..8, SHIELD 0..3.
extern int32_t select_rank;
extern int32_t select_power;
extern int32_t select_shield;

void run_title();
// One frame of the title's current screen: its logic on this frame's
// inputs, then the drawing of whichever screen is current afterwards.
// True when the title must leave (a run starts, or END).
bool title_frame(const TitleInput& in);
