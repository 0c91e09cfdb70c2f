// The picture catalogue (start-up and stage sheets).
#include "app/pictures.h"

#include "platform/platform.h"

int32_t font_glyphs[128];
int32_t player_sprites[64];
int32_t shield_flash[5];
int32_t shot_sprites[29 * 16];
int32_t bullet_sprites[47 * 16];
int32_t enemy_sprites[640];
int32_t boss_sprites[640];
int32_t blast_sprites[9 * 16];
int32_t scenery_sprites[80];
int32_t back_strips_far[19];
int32_t back_strips_near[39];
int32_t warning_banner[10];
int32_t hud_sprites[96];
int32_t stage7_player_sprites[8];
int32_t geji_picture;
int32_t geji2_picture;
int32_t titleback_picture;
// Starting at 0 lets the first call of load_stage_pictures for any other stage pass its guard.
int32_t loaded_stage = 0;

void load_startup_pictures() {
  load_picture_grid(game_path("data/font.bmp"), 128, 16, 8, 24, 24, font_glyphs);
}

void load_stage_pictures(int32_t stage) {
  // Later calls for the stage already recorded return at once, so calling this on every stage
  // start is cheap; a call with 0 while nothing is loaded also returns.
  if (stage == loaded_stage) return;
  loaded_stage = stage;
}
