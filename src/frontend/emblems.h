// Emblems: four kinds (a clear, a clear with every weapon, a clear with the
// level's score, a clear taking at most five hits) earned on each of the
// four levels, announced after a normal run and shown on the title's page.
#pragma once

#include <cstdint>

#include "frontend/config_screens.h"

// Whether emblem `kind` is earned on level d by the records as they are now.
bool emblem_earned(int d, int kind);

// The emblems newly earned on `difficulty` since they were last announced,
// in kind order; sets their flags and takes the records as seen. Returns the
// count (up to four) and fills kinds. Only for a normal run; 0 otherwise.
int take_new_emblems(int kinds[4]);
// After a normal run: the announcement of new emblems (none: nothing shown).
void announce_emblems();
// The announcement's frames shown so far in the last announce_emblems.
extern int32_t announcement_frames;

// The EMBLEMS page of the title: cursor row (level) and column (kind).
extern int32_t emblem_row;
extern int32_t emblem_column;
void open_emblem_page();
// One frame of the page's logic; true when shot returns to the main menu.
bool emblem_page_frame(const TitleInput& in);
void draw_emblem_page();
