// The configuration screens hosted by the title: the CONFIG menu, KEY
// CONFIG, PAD CONFIG and ROTATION. Each runs one frame of its screen's
// logic on the title's inputs for this frame; the drawing follows
// separately, so the frame that switches screens already shows the new one.
#pragma once

#include <cstdint>

// Title screens (title_state).
enum TitleState : int32_t {
  title_main = 0,
  title_level = 1,
  title_stage = 2,
  title_weapons = 3,
  title_config = 4,
  title_replays = 5,
  title_emblems = 6,
  title_rotation = 7,
  title_key_config = 8,
  title_pad_config = 9,
};

extern int32_t title_state;
extern int32_t title_cursor;

// What the title gathered for this frame.
struct TitleInput {
  int bits = 0;           // InputBits
  bool up = false;        // edge-tested presses
  bool down = false;
  bool left = false;
  bool right = false;
  bool shot = false;      // on KEY/PAD CONFIG, shot or charge
  int new_key = 0;        // a bindable key that went down this frame (KEY CONFIG), else 0
  int pad_button = 0;     // lowest pad button bit 4..11 held now, else 0
};

// Moves title_cursor over n rows, wrapping, with the cursor sound.
void move_cursor(bool up, bool down, int rows);

void config_menu_frame(const TitleInput& in);
void key_config_frame(const TitleInput& in);
void pad_config_frame(const TitleInput& in);
void rotation_frame(const TitleInput& in);
// Draws the configuration screen title_state names (nothing for others).
void draw_config_screen();
