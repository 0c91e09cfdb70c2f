#include "bosses/setpieces.h"

void reset_setpiece_globals() { reset_boss_state(); }

void update_setpieces(PlayWorld&, bool) {}
