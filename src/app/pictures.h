// The picture catalogue: sprite tables filled from the sheets in data/.
#pragma once

#include <cstdint>

// Tables of picture handles; where a table has rows, entry = row * 16 + frame.
extern int32_t font_glyphs[128];
extern int32_t player_sprites[64];
extern int32_t shield_flash[5];
extern int32_t shot_sprites[29 * 16];
extern int32_t bullet_sprites[47 * 16];
extern int32_t enemy_sprites[640];
extern int32_t boss_sprites[640];
extern int32_t blast_sprites[9 * 16];
extern int32_t scenery_sprites[80];
extern int32_t back_strips_far[19];
extern int32_t back_strips_near[39];
extern int32_t warning_banner[10];
extern int32_t hud_sprites[96];
extern int32_t stage7_player_sprites[8];
extern int32_t geji_picture;
extern int32_t geji2_picture;
extern int32_t titleback_picture;

// The stage whose sheets are loaded now (0 = none).
extern int32_t loaded_stage;

void load_startup_pictures();
void load_stage_pictures(int32_t stage);
