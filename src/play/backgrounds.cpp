#include "play/backgrounds.h"

void cut_background_strips(int32_t, int (*)(const char*)) {}
void draw_far_layer() {}
void draw_near_layer() {}
