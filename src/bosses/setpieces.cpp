#include "bosses/setpieces.h"

void update_setpieces(PlayWorld&, bool) {}
