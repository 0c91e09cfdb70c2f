// The title screen.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/config_screens.h"

// The stage selection's values, kept between visits: RANK 0..100,
// POWER 1..8, SHIELD 0..3.
extern int32_t select_rank;
extern int32_t select_power;
extern int32_t select_shield;

void run_title();
// Starts what one visit remembers afresh (stage chosen, browser window,
// highlight pulse) and the idle counter; run_title does this on entry.
void start_title_visit();
// One frame of the title's current screen: its logic on this frame's
// inputs, then the drawing of whichever screen is current afterwards.
// True when the title must leave (a run starts, or END).
bool title_frame(const TitleInput& in);
// This frame's title input: pad button, new key, InputBits and the edge-tested
// presses. previous_key is the last frame's scan_key (-1 at entry).
TitleInput read_title_input(int& previous_key);

// A line naming the keys of a screen, as the main menu names its own.
void draw_key_hint(const std::string& hint);

// The stage selection offers stages 1..selectable_stages(d).
int32_t selectable_stages(int d);
// The stage the stage selection shows (1-based).
int32_t chosen_stage();
// The replay browser's first visible line.
int32_t replay_browser_top();
// The weapon selection's highlight level 0..240.
int32_t weapon_highlight();
