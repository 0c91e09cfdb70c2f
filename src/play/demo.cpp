#include "play/demo.h"

void opening_demo() {}
void mid_game_demo() {}
