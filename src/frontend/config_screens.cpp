// CONFIG, KEY CONFIG, PAD CONFIG and ROTATION.
#include "frontend/config_screens.h"

#include "core/audio.h"
#include "core/input.h"
#include "core/pictures.h"
#include "core/text.h"
#include "frontend/records.h"
#include "platform/platform.h"
#include "play/player.h"

int32_t title_state = title_main;
int32_t title_cursor = 0;

// Moving up adds rows - 1 instead of subtracting 1, so the modulo never sees a negative value:
// with 4 rows, cursor 0 goes to 3. An up and a down in the same call cancel out but still play two
// sounds.
void move_cursor(bool up, bool down, int rows) {
  if (up) {
    title_cursor = (title_cursor + rows - 1) % rows;
    play_se(se_cursor);
  }
  if (down) {
    title_cursor = (title_cursor + 1) % rows;
    play_se(se_cursor);
  }
}

namespace {

// Rows sit 32 px apart from y 120, and the ">" uses the same spacing at title_cursor, so the
// cursor has to stay below count.
void draw_rows(const char* heading, const char* const* rows, int count) {
  draw_text(81, 64, heading);
  for (int i = 0; i < count; ++i) draw_text(97, 120 + 32 * i, rows[i]);
  draw_text(73, 120 + 32 * title_cursor, ">");
}

// KEY CONFIG rows 0..6 and the key_bind entry each one sets.
constexpr int key_row_role[7] = {bind_left, bind_right, bind_up, bind_down, bind_shot, bind_charge, bind_reset};

}  // namespace

void config_menu_frame(const TitleInput& in) {
  move_cursor(in.up, in.down, 4);
  if (in.shot) {
    play_se(se_decide);
    // Indexed by the cursor on the four-row menu; RETURN leads back to the main title screen.
    static const int32_t next[4] = {title_key_config, title_pad_config, title_rotation, title_main};
    title_state = next[title_cursor];
    // Each screen change also resets the cursor, so the next screen starts on a row it has;
    // ROTATION is entered with 1, every other screen with 0.
    title_cursor = title_state == title_rotation ? 1 : 0;
  }
}

void key_config_frame(const TitleInput& in) {
  // Only the arrows and the pad move the cursor: every bindable key may be
  // the one being bound.
  const bool arrow_up = key_frames[key_arrow_up] > 0 || (pad_bind[bind_up] >= 0 && pad_frames[pad_bind[bind_up]] > 0);
  const bool arrow_down =
      key_frames[key_arrow_down] > 0 || (pad_bind[bind_down] >= 0 && pad_frames[pad_bind[bind_down]] > 0);
  // held_up and held_down latch a press so that holding an arrow moves the cursor one row; this
  // function sets them but never clears them.
  if (arrow_up && !held_up) {
    held_up = 1;
    // Nine rows: the seven keys, then DEFAULT (7) and RETURN (8).
    move_cursor(true, false, 9);
  }
  if (arrow_down && !held_down) {
    held_down = 1;
    move_cursor(false, true, 9);
  }
  // DEFAULT and RETURN take no key.
  if (in.new_key > 0 && title_cursor < 7) {
    // The row takes the new key; whoever held it takes the row's old key,
    // so the seven keys stay distinct.
    int32_t& slot = key_bind[key_row_role[title_cursor]];
    const int32_t old_key = slot;
    slot = in.new_key;
    // Only the first other row with the same key is swapped. If LEFT holds A and SHOT holds B,
    // binding B to LEFT gives SHOT the key A.
    for (int role : key_row_role) {
      if (&key_bind[role] != &slot && key_bind[role] == in.new_key) {
        key_bind[role] = old_key;
        break;
      }
    }
  }
  if (in.shot) {
    if (title_cursor == 8) {
      play_se(se_decide);
      title_state = title_config;
      title_cursor = 0;
      return;
    }
    // DEFAULT restores the bindings but stays on this screen, unlike RETURN.
    if (title_cursor == 7) {
      play_se(se_decide);
      default_key_bindings();
    }
  }
}

void pad_config_frame(const TitleInput& in) {
  move_cursor(in.up, in.down, 4);
  if (in.shot && title_cursor == 3) {
    play_se(se_decide);
    title_state = title_config;
    title_cursor = 0;
    return;
  }
  if (in.shot && title_cursor == 2) {
    play_se(se_decide);
    default_pad_bindings();
  } else if (title_cursor < 2 && in.pad_button > 0) {
    // Row 1 uses the pad_bind entry right after bind_shot. A held button rebinds on every frame,
    // not only the frame it goes down.
    int32_t& mine = pad_bind[bind_shot + title_cursor];
    int32_t& other = pad_bind[bind_shot + 1 - title_cursor];
    const int32_t old_button = mine;
    mine = in.pad_button;
    // If SHOT is 5 and CHARGE is 6, binding 6 to SHOT gives CHARGE the 5.
    if (other == in.pad_button) other = old_button;
  }
}

void rotation_frame(const TitleInput& in) {
  if (in.left) {
    rotation_option = 0;
    play_se(se_cursor);
  }
  if (in.right) {
    rotation_option = 1;
    play_se(se_cursor);
  }
  if (in.shot) {
    play_se(se_decide);
    // The option is saved each time the screen is left.
    save_rotation();
    title_state = title_config;
    title_cursor = 0;
  }
}

void draw_config_screen() {
  switch (title_state) {
    case title_config: {
      static const char* const rows[4] = {"KEY CONFIG", "PAD CONFIG", "ROTATION", "RETURN"};
      // The CONFIG menu's rows sit 64 px apart.
      draw_text(81, 64, "CONFIG");
      // This menu's rows are 64 px apart, not 32, which is why it does not use draw_rows.
      for (int i = 0; i < 4; ++i) draw_text(97, 120 + 64 * i, rows[i]);
      draw_text(73, 120 + 64 * title_cursor, ">");
      break;
    }
    case title_key_config: {
      static const char* const rows[9] = {"LEFT", "RIGHT", "UP", "DOWN", "SHOT", "CHARGE", "RESET", "DEFAULT", "RETURN"};
      static const char* const and_arrow[4] = {"         AND  LEFT", "         AND RIGHT", "         AND    UP",
                                                "         AND  DOWN"};
      draw_rows("KEY CONFIG", rows, 9);
      for (int i = 0; i < 7; ++i) {
        draw_key_name(key_bind[key_row_role[i]], 249, 120 + 32 * i);
        // The padded text is drawn at the key name's own x and follows it on the line.
        if (i < 4) draw_text(249, 120 + 32 * i, and_arrow[i]);
      }
      break;
    }
    case title_pad_config: {
      static const char* const rows[4] = {"SHOT", "CHARGE", "DEFAULT", "RETURN"};
      draw_rows("PAD CONFIG", rows, 4);
      // A button bit is shown minus 3, so bit 4 reads as 1.
      draw_number(pad_bind[bind_shot] - 3, 249, 120, 1);
      draw_number(pad_bind[bind_charge] - 3, 249, 152, 1);
      break;
    }
    case title_rotation:
      draw_picture(150, 0, screen_sprites[screen_pic::rotation_panel]);
      // The light sits at x 153 for option 0 and x 344 for any option above 0.
      draw_picture(153 + 191 * (rotation_option > 0 ? 1 : 0), 0, screen_sprites[screen_pic::rotation_light]);
      break;
    default: break;
  }
}
