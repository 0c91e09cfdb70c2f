// Set pieces and bosses: their updater. The globals through which the rest of
// the game follows a boss fight live with the stage state.
#pragma once

#include "core/stage_state.h"
#include "play/objects.h"

void update_setpieces(PlayWorld& world, bool second_pass);
