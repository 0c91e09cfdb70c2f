/*
 * Ends every frame: it ticks sound timers, handles window messages, shows the picture paced to 17
 * ms after the last mark, counts down an optional frame limit and applies scripted input.
 */
#include "app/frame.h"

#include "app/audio.h"
#include "app/driver.h"
#include "app/game_state.h"
#include "app/input_script.h"
#include "platform/platform.h"
#include "play/player.h"

int64_t frames_left = -1;
int64_t frames_ended = 0;

int end_frame() {
  tick_se_timers();
  if (process_messages() == -1) {
    quit_requested = 1;
    stage_over = 1;
    current_stage = 0;
    death_timer = 1;
    loadout[0] = loadout[1] = loadout[2] = 0;
    return -1;
  }
  before_flip();
  flip_screen();
  wait_until_ms(frame_mark + 17);
  frame_mark = clock_ms();
  // With -1 or 0 there is no countdown, so only a positive count ever asks the window to close.
  if (frames_left > 0 && --frames_left == 0) request_close();
  apply_input_script(++frames_ended);
  return 0;
}
