// The title: a main menu with START (a normal run of stage 1), CONFIG and
// END, and the configuration screens, in the title's frame order.
#include "frontend/title.h"

#include "bosses/setpieces.h"
#include "core/audio.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "core/text.h"
#include "frontend/config_screens.h"
#include "platform/platform.h"
#include "play/scroll.h"

int32_t select_rank = 0;
int32_t select_power = 1;
int32_t select_shield = 0;

namespace {

constexpr int cursor_sound = 7;
constexpr int decide_sound = 14;

struct MainItem {
  const char* text;
  int32_t action;  // the screen it opens; -1 starts a run, -2 ends the program
};
constexpr MainItem main_items[3] = {{"START", -1}, {"CONFIG", title_config}, {"END", -2}};

// Returns true when the title must leave.
bool main_menu_frame(const TitleInput& in) {
  play_kind = PlayKind::Normal;
  if (in.up) {
    title_cursor = (title_cursor + 2) % 3;
    play_se(cursor_sound);
  }
  if (in.down) {
    title_cursor = (title_cursor + 1) % 3;
    play_se(cursor_sound);
  }
  if (in.shot) {
    play_se(decide_sound);
    const MainItem& item = main_items[title_cursor];
    if (item.action == -1) {
      current_stage = 1;
      play_kind = PlayKind::Normal;
      return true;
    }
    if (item.action == -2) {
      exit_requested = 1;
      current_stage = 0;
      return true;
    }
    title_state = item.action;
    title_cursor = 0;
  }
  return false;
}

// The screen title_state names now, so a frame that switches screens
// already shows the new one.
void draw_title_screen() {
  if (title_state >= title_config) {
    draw_config_screen();
    return;
  }
  draw_picture(0, 0, screen_sheet("tetlebg.bmp"));
  draw_picture(0, 0, screen_sheet("tetlebg2.bmp"));
  if (title_state != title_main) return;
  draw_picture(140, 5, screen_sprites[screen_pic::title_logo]);
  for (int i = 0; i < 3; ++i) draw_text(203, 207 + 32 * i, main_items[i].text);
  draw_text(180, 207 + 32 * title_cursor, ">");
}

}  // namespace

bool title_frame(const TitleInput& in) {
  bool leave = false;
  switch (title_state) {
    case title_config: config_menu_frame(in); break;
    case title_rotation: rotation_frame(in); break;
    case title_key_config: key_config_frame(in); break;
    case title_pad_config: pad_config_frame(in); break;
    default: leave = main_menu_frame(in); break;
  }
  draw_title_screen();
  return leave;
}

void run_title() {
  run_end = RunEnd::None;
  held_shot = 1;
  load_stage_pictures(0);
  open_screen_pictures(LoadGroup::Title);
  play_se(6);
  title_state = title_main;
  title_cursor = 0;
  int previous_key = -1;
  bool leave = false;
  while (!leave) {
    TitleInput in;
    const int pad = read_pad();
    for (int bit = 4; bit <= 11; ++bit)
      if (pad & (1 << bit)) {
        in.pad_button = bit;
        break;
      }
    const int key = scan_key();
    if (key != previous_key) in.new_key = key;
    previous_key = key;

    in.bits = read_input();
    const bool config_keys = title_state == title_key_config || title_state == title_pad_config;
    in.shot = pressed(in.bits, config_keys ? (input_shot | input_charge) : input_shot, held_shot);
    if (title_state == title_key_config) {
      // KEY CONFIG moves its cursor with the arrows alone and raises these
      // flags itself; here they only fall.
      if (!(in.bits & input_up)) held_up = 0;
      if (!(in.bits & input_down)) held_down = 0;
    } else {
      in.up = pressed(in.bits, input_up, held_up);
      in.down = pressed(in.bits, input_down, held_down);
    }
    in.left = pressed(in.bits, input_left, held_left);
    in.right = pressed(in.bits, input_right, held_right);

    leave = title_frame(in);

    if (end_frame() == -1) break;
    if (key_down(key_escape) || quit_requested) {
      exit_requested = 1;
      current_stage = 0;
      break;
    }
    if (!config_keys && key_down(key_bind[bind_reset])) {
      // The reset key outweighs a START or END chosen in the same frame:
      // the title stays, back on its main menu.
      play_kind = PlayKind::Normal;
      current_stage = 1;
      exit_requested = 0;
      leave = false;
      if (title_state != title_main) {
        title_state = title_main;
        title_cursor = 0;
      }
    }
    reset_scroll();
    boss_phase = 10;
  }
  close_screen_pictures(LoadGroup::Title);
  stage_frame = 0;
}
