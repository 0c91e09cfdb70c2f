// Set pieces and bosses: their updater and the globals through which the
// rest of the game follows a boss fight.
#pragma once

#include <cstdint>

#include "play/objects.h"

extern int32_t boss_phase;       // 10 no boss yet, 9 present, 0 destroyed, -1 results
extern int32_t boss_gauge;
extern int32_t bullet_cancel_timer;
extern int32_t midboss_timer;
extern int16_t midboss_seen;
extern int16_t midboss_count;
extern uint8_t midboss_done;
extern uint8_t warning_shown;

void reset_setpiece_globals();  // stage start
void update_setpieces(PlayWorld& world, bool second_pass);
