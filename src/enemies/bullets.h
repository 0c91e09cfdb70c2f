// The enemy bullet updater.
#pragma once

void update_enemy_bullets();
