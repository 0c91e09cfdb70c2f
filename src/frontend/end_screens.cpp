#include "frontend/end_screens.h"

void run_end_screen() {}
