#include "enemies/bullets.h"

void update_enemy_bullets() {}
