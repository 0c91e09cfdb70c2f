#include "bosses/setpieces.h"

int32_t boss_phase = 10;
int32_t boss_gauge = 0;
int32_t bullet_cancel_timer = 0;
int32_t midboss_timer = 0;
int16_t midboss_seen = 0;
int16_t midboss_count = 0;
uint8_t midboss_done = 0;
uint8_t warning_shown = 0;

void reset_setpiece_globals() {
  boss_gauge = 0;
  bullet_cancel_timer = 0;
  midboss_timer = 0;
  midboss_seen = 0;
  midboss_count = 0;
  midboss_done = 0;
  warning_shown = 0;
}

void update_setpieces(PlayWorld&, bool) {}
