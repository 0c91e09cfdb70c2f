/*
 * mid_game_demo returns at once, drawing nothing and ending no frame.
 */
#include "play/demo.h"

void mid_game_demo() {}
