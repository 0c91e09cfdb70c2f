// The picture catalogue: sprite tables filled from the sheets in data/.
//
// Start-up sheets live for the whole program, stage sheets until another
// stage is loaded, screen sheets while their screen is open. Where each
// picture comes from is one table, app/sprite_catalogue.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "core/sprite_catalogue.h"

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
extern int32_t stage7_player_sprites[8];  // 0..3 glow frames, 4..7 target marker frames
extern int32_t screen_sprites[screen_pic::count];
extern int32_t mid_demo_sprites[mid_demo_pic::count];
extern int32_t geji_picture;       // HUD panel, drawn at (0, 410)
extern int32_t geji2_picture;      // HUD overlay, drawn additively at (0, 410)
extern int32_t titleback_picture;  // whole sheet; the title cuts its footer from it

// The stage whose sheets are loaded now (0 = none).
extern int32_t loaded_stage;

// ---------------------------------------------------------------- player_sprites

namespace player_pic {
// Body poses, drawn top-left at (sx - 62, sy - 51).
constexpr int neutral = 0;
constexpr int half_bank_up = 1;
constexpr int bank_up = 2;
constexpr int half_bank_down = 3;
constexpr int bank_down = 4;
constexpr int half_lean_forward = 5;
constexpr int lean_forward = 6;
constexpr int half_lean_back = 7;
constexpr int lean_back = 8;
constexpr int arm = 9;             // + main weapon 0..3, centred on the craft, turned by its angle
constexpr int gauge_flash = 13;    // 3 streaks; the charge-full flash (13 + charge_flash % 3)
constexpr int ring = 16;           // proximity ring, the same picture for every step
constexpr int charge_pod = 17;     // + charge weapon 0..3
constexpr int unused_pod = 21;     // stays empty
constexpr int hint = 22;           // stage 1 control hint under the craft
constexpr int shield_emitter = 23; // 2 frames
constexpr int shield_bubble = 25;  // 2 frames
constexpr int count = 27;
}  // namespace player_pic

// The body picture for a lean and bank (the renderer's choice, in one place).
inline int player_body_sprite(int lean, int bank) {
  if (lean == -20) return player_pic::lean_back;
  if (lean >= -19 && lean <= -11) return player_pic::half_lean_back;
  if (lean >= 11 && lean <= 19) return player_pic::half_lean_forward;
  if (lean == 20) return player_pic::lean_forward;
  if (bank == -20) return player_pic::bank_up;
  if (bank >= -19 && bank <= -11) return player_pic::half_bank_up;
  if (bank >= 11 && bank <= 19) return player_pic::half_bank_down;
  if (bank == 20) return player_pic::bank_down;
  return player_pic::neutral;
}

// ---------------------------------------------------------------- hud_sprites

namespace hud_pic {
constexpr int item = 0;              // + item type: 0 small power, 1 large power, 2 shield
constexpr int life_icon = 3;         // at (49 + 14 i, 455)
constexpr int shield_icon = 4;       // at (242 + 49 i, 459)
constexpr int boss_gauge = 5;        // frame at (448, 0)
constexpr int boss_gauge_glow = 6;   // additive overlay at (448, 0)
constexpr int extend_label = 7;      // "1UP" (spare)
constexpr int bonus_label = 8;       // "BONUS" (spare)
constexpr int shield_max_label = 9;  // 2 frames: labels 2 and 3
constexpr int full_shield = 11;      // 20 frames of the full-shield animation
constexpr int power_up_label = 31;   // label 39
constexpr int power_max_label = 32;  // label 40
constexpr int shield_1_label = 33;   // label 43
constexpr int shield_2_label = 34;   // label 44
constexpr int item_bonus = 35;       // + 2 difficulty + (0 small, 1 large): labels 45 + 3d, 46 + 3d
constexpr int multiplier = 43;       // + multiplier - 2 (x2 .. x8): labels 62..68
constexpr int smoke_puff = 50;       // 8 frames of a smoke puff (smoke kinds 1 and 3)
constexpr int smoke_ring = 58;       // 4 frames of the shock ring (smoke kind 2), from baku5.bmp
constexpr int count = 62;
}  // namespace hud_pic

// Popup labels (popup_list) by number: the picture to draw, or 0 for none.
// 2/3 shield at maximum, 25..34 warning banner frames, 39 power up, 40 power
// at maximum, 43/44 shield level 1/2, 45 + 3d / 46 + 3d item bonuses,
// 60 + multiplier the score multipliers.
int32_t popup_label_picture(int32_t label);

// ---------------------------------------------------------------- loading

void load_startup_pictures();
void load_stage_pictures(int32_t stage);

// Screens load their sheets on entry and delete them on exit. open_screen
// fills screen_sprites with the screen's cuts; screen_sheet gives a sheet
// that the screen draws whole (tetlebg.bmp, select.bmp, the demo sheets),
// 0 when it is not open.
void open_screen_pictures(LoadGroup screen);
void close_screen_pictures(LoadGroup screen);
int32_t screen_sheet(const char* file);

// Reads the sheets from another folder instead of data/ (tests; "" = data/).
void set_picture_folder(const std::string& folder);
