// GAME OVER or THE END, with the save prompt of a normal run.
#include "frontend/end_screens.h"

#include "core/audio.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "core/text.h"
#include "frontend/records.h"
#include "frontend/replay.h"
#include "platform/platform.h"
#include "play/player.h"

int32_t end_screen_frames = 0;
bool end_screen_saved = false;

namespace {

constexpr int gameover_track = 10;
// The scores stand alone for this long before anything can be chosen.
constexpr int32_t prompt_after_frames = 160;
// Runs that offer no saving show the screen for this long.
constexpr int32_t plain_screen_frames = 320;
enum Choice { choice_save = 0, choice_skip = 1 };

void draw_scores() {
  draw_text(228, 80, run_end == RunEnd::AllClear ? " THE END " : "GAME OVER");
  draw_text(156, 128, "HI SCORE");
  draw_number(hi_score[difficulty], 282, 128, 11);
  draw_text(156, 152, "SCORE");
  draw_number(run_score, 282, 152, 11);
}

}  // namespace

void keep_clear_records(const int16_t weapons[3]) {
  if (run_end != RunEnd::AllClear || !players_normal_run()) return;
  record_clear(difficulty, weapons);
  save_clear_records(difficulty);
}

void run_end_screen() {
  // A window closed on this screen clears the weapon choice; the clear is
  // still kept with the weapons the run was flown with.
  const int16_t weapons[3] = {loadout[0], loadout[1], loadout[2]};
  open_screen_pictures(LoadGroup::EndScreen);
  load_music(gameover_track);
  switch_music(0);
  held_shot = 1;
  end_screen_frames = 0;
  end_screen_saved = false;
  int choice = choice_skip;  // the lower choice: an impatient shot saves nothing
  for (;;) {
    draw_scores();
    ++end_screen_frames;
    if (!end_frame_between_runs()) break;
    if (end_screen_frames < prompt_after_frames) continue;
    if (!players_normal_run()) {
      if (end_screen_frames >= plain_screen_frames) break;
      continue;
    }
    const int in = read_input();
    const bool shot = pressed(in, input_shot, held_shot);
    if (pressed(in, input_up, held_up) && choice == choice_skip) {
      choice = choice_save;
      play_se(se_cursor);
    }
    if (pressed(in, input_down, held_down) && choice == choice_save) {
      choice = choice_skip;
      play_se(se_cursor);
    }
    if (shot) {
      if (choice == choice_save) {
        save_replay();
        end_screen_saved = true;
      }
      break;
    }
    draw_picture(115, 275, screen_sprites[screen_pic::replay_prompt]);
    draw_text(135, choice == choice_save ? 314 : 334, ">");
  }
  // Whatever ended the screen (either answer, or the window closed), the clear is kept.
  keep_clear_records(weapons);
  close_screen_pictures(LoadGroup::EndScreen);
}
