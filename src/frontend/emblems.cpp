#include "frontend/emblems.h"

void announce_emblems() {}
