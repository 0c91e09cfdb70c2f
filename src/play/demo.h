// The opening demo before the title and the mid-game demo between stages 4 and 5.
#pragma once

void opening_demo();
void mid_game_demo();
