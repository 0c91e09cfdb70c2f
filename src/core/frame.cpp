/*
 * Closes each frame with cooldown ticks, window messages, the flip and pacing against frame_mark;
 * a closed window sets the quit flags and reports -1.
 */
#include "core/frame.h"

#include "core/audio.h"
#include "core/game_state.h"
#include "core/seams.h"
#include "platform/platform.h"

int64_t frames_left = -1;
int64_t frames_ended = 0;

int end_frame() {
  tick_se_timers();
  if (process_messages() == -1) {
    quit_requested = 1;
    stage_over = 1;
    current_stage = 0;
    seams.window_closed();
    return -1;
  }
  seams.before_flip();
  flip_screen();
  wait_until_ms(frame_mark + 17);
  frame_mark = clock_ms();
  // Only a positive count runs down: with frames_left 3 the third ended frame calls request_close,
  // while -1 or 0 never triggers it.
  if (frames_left > 0 && --frames_left == 0) request_close();
  seams.frame_ended(++frames_ended);
  return 0;
}

bool end_frame_between_runs() {
  if (end_frame() == -1) return false;
  if (!quit_requested) return true;
  exit_requested = 1;
  current_stage = 0;
  return false;
}
