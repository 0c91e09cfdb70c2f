// The enemy updater.
#pragma once

void update_enemies();
