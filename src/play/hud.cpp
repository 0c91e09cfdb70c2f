#include "play/hud.h"

int16_t shield_anim = 0;

void draw_hud() {}
void draw_stage_texts() {}
void draw_boss_names() {}
void draw_results() {}
