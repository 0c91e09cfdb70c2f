// What a stage shares between its parts: the boss fight's progress, the
// stage-map clock and the band gates, the stage's own value, and stage 7's
// backdrop. The stage map and the set pieces write it; the scroll, the
// renderer, the HUD and collision read it.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------- the boss fight
extern int32_t boss_phase;       // 10 no boss yet, 9 present, 0 destroyed, -1 results
extern int32_t boss_gauge;
extern int32_t bullet_cancel_timer;
extern int32_t midboss_timer;
extern int16_t midboss_seen;
extern int16_t midboss_count;
extern uint8_t midboss_done;
extern uint8_t warning_shown;

// ---------------------------------------------------------------- the stage map's clock
extern int32_t spawn_scroll;
extern int32_t spawn_scroll_fraction;
extern int32_t spawn_scroll_rate;
extern int32_t spawn_gate[5];
extern int32_t stage_value;
extern int32_t splash_limit;  // stage 4: x limit of the water splashes
// Stage 7's backdrop: a colour box behind everything, and two overlays
// faded in at fade_level.
extern int32_t backdrop_red, backdrop_green, backdrop_blue;
extern int32_t fade_level;
// How far stage 7's boss is pushed right each frame as the stage closes.
extern int32_t glow_offset;

void reset_boss_state();   // stage start
void reset_stage_clock();  // run and stage start
void spawn_clock_step();   // the map clock, inside the scroll step
