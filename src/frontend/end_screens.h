// The screen that ends every run lost or cleared: GAME OVER or THE END, the
// hi score and the score, and for a normal run the offer to save its replay.
#pragma once

#include <cstdint>

void run_end_screen();
// The end screen's frames in its last showing, and whether it saved the replay.
extern int32_t end_screen_frames;
extern bool end_screen_saved;
