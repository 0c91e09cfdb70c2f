// Pictures shared between the painting files.
#pragma once

#include <cairo.h>

#include <string>

#include "draw.h"

// One frame (0..11) of an explosion filling a size x size cell: a white
// flash, a fireball that expands and cools, then smoke that breaks up.
void paint_explosion(cairo_t* cr, double size, int frame, uint32_t seed);
// A plasma burst (frames 0..3) for bursts drawn additively.
void paint_plasma_burst(cairo_t* cr, double w, double h, int frame, Rgb colour, uint32_t seed);
// The explosion pictures that live on effect.bmp (blast rows 3, 7, 8 and the smoke puffs).
void paint_effect_blasts(cairo_t* cr);
// The player's craft in its neutral pose, filling a 123 x 101 box from the origin.
void paint_craft_neutral(cairo_t* cr);
// A star outline path.
void star_shape(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double turn);

// The player's robot fighter as the game shows it, facing right, centred on
// the origin (123 x 101 px at scale 1): tilt tips the head forward, legs
// swing back, thrust lengthens the thruster flames.
void paint_craft(cairo_t* cr, double tilt, double legs, double thrust);

// The desktop icon, painted at each of these sizes into
// folder/hicolor/SIZExSIZE/apps/korvane.png (the icon theme's layout).
constexpr int icon_sizes[] = {16, 24, 32, 48, 64, 128, 256};
bool paint_icons(const std::string& folder);
