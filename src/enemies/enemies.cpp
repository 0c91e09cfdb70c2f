#include "enemies/enemies.h"

void update_enemies() {}
