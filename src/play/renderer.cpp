#include "play/renderer.h"

#include "app/game_state.h"
#include "app/text.h"
#include "platform/platform.h"
#include "play/hud.h"

int16_t white_fade = 0;
int32_t flash_level = 0;
int32_t glow_level = 0;

void draw_play_screen() {
  draw_text(240, 220, "STAGE");
  draw_number(current_stage, 360, 220, 1);
  draw_number(stage_frame, 200, 0, 10);
  draw_hud();
  draw_stage_texts();
}
