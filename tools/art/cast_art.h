// The game's own machines as their sheets paint them, for the scenes that
// show them outside play (the opening demo), so that they never drift apart.
// Each is centred on (0, 0) at its in-game size.
#pragma once

#include <cairo.h>

#include "enemy_kit.h"

// The robot fighter of jiki.bmp facing right. tilt tips the head forward
// (radians); near_leg and far_leg swing each leg back from the flying trim
// (negative brings it under the body, as when walking); thrust scales the
// jets' flames.
void paint_fighter(cairo_t* cr, double tilt, double near_leg, double far_leg, double thrust);
// The common heavy walker whole (legs frame 0-3, hull, turret), facing left.
void paint_heavy_walker(cairo_t* cr, int legs_frame, const Livery& l);
// The common glider, facing left; frames 0-1 flicker its jets.
void paint_glider(cairo_t* cr, int frame);
// Stage 1's jet fighter and its warship (hull, engine pods, turret), facing
// left; frames 0-1 flicker their jets.
void paint_stage1_jet(cairo_t* cr, int frame);
void paint_stage1_warship(cairo_t* cr, int frame);
// The KORVANE word of the title logo, its box centred on (cx, cy).
void paint_logo_word(cairo_t* cr, double cx, double cy, double size, double max_w);
