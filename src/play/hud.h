// The HUD, the stage-start screen, boss names, TIME OVER and the results.
#pragma once

#include <cstdint>

extern int16_t shield_anim;

void draw_hud();
void draw_stage_texts();
void draw_boss_names();
void draw_results();
