// A plain start screen: shot starts a normal run of stage 1, Escape ends
// the program.
#include "frontend/title.h"

#include "app/frame.h"
#include "app/game_state.h"
#include "app/input.h"
#include "app/pictures.h"
#include "app/text.h"
#include "platform/platform.h"

void run_title() {
  load_stage_pictures(0);
  stage_frame = 0;
  for (;;) {
    draw_box(0, 0, screen_w, screen_h, make_colour(8, 10, 28));
    draw_text(220, 160, "KORVANE");
    if ((stage_frame / 30) % 2 == 0) draw_text(150, 300, "PUSH SHOT BUTTON");
    ++stage_frame;
    int in = read_input();
    if (end_frame() == -1 || quit_requested || key_down(key_escape)) {
      exit_requested = 1;
      current_stage = 0;
      return;
    }
    if (pressed(in, input_shot, held_shot)) {
      current_stage = 1;
      play_kind = PlayKind::Normal;
      return;
    }
  }
}
