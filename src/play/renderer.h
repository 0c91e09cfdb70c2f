// Draws one play frame; also carries the scroll logic that runs as it draws.
#pragma once

#include <cstdint>

extern int16_t white_fade;   // stage 2's laser sweep flash
extern int32_t flash_level;  // stage 7's white flash behind the set pieces
extern int32_t glow_level;   // stage 7's glow round the craft

void draw_play_screen();
