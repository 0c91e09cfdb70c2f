// The screen that ends every run lost or cleared: GAME OVER or THE END, the
// hi score and the score, and for a normal run the offer to save its replay.
#pragma once

#include <cstdint>

void run_end_screen();
// After an all-clear of a normal run flown by the player: the clear records
// of the level, with the run's `weapons` (main, sub, charge), updated and
// written. The end screen does it when it ends; a run with no screen to show
// does it itself. Nothing for any other run.
void keep_clear_records(const int16_t weapons[3]);
// The end screen's frames in its last showing, and whether it saved the replay.
extern int32_t end_screen_frames;
extern bool end_screen_saved;
