// Shared helpers for the stages' scenery sheets. Every picture is painted
// around the point its piece's position marks (the draw offsets of the
// stage's motion table), so a piece stands where the stage places it.
//
// Scenery is background: no picture may outshine the enemy fire drawn over
// it, so lights stay small and warm, and bodies stay darker than the bullets.
// The sheets keep only pixels of alpha 128 and more (the rest turns to the
// transparent colour), so every edge is painted solid.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "backgrounds/bg_paint.h"
#include "enemies/scenery.h"

namespace bg {

// Paints every picture first..last of a stage's scenery sheet: paint(cr, w,
// h, sprite, ax, ay) with the origin at the picture's top-left and (ax, ay)
// the piece's position inside it.
void each_scenery(cairo_t* cr, const char* sheet, std::span<const PieceMotion> motions, int first, int last,
                  const std::function<void(cairo_t*, double, double, int, double, double)>& paint);

// A closed path through the points (x, y pairs).
void path(cairo_t* cr, std::initializer_list<double> xy);
void fill_path(cairo_t* cr, std::initializer_list<double> xy, Rgb c);

// A glow built from solid rings: from `rim` at radius r inward to `core`.
void ring_glow(cairo_t* cr, double cx, double cy, double r, Rgb core, Rgb rim, int rings = 5);

// A cloud of solid puffs: lit from the upper left, flat and shaded beneath,
// with a thin darker rim so it reads over white cloud decks as well as sky.
struct CloudTones {
  Rgb lit, mid, shade, rim;
};
struct Puff {
  double x, y, r;
};
void paint_cloud(cairo_t* cr, const std::vector<Puff>& puffs, double bottom, const CloudTones& tones);
// Puffs along a bank from x0 to x1 whose tops swell toward the middle.
std::vector<Puff> bank_puffs(uint32_t seed, double x0, double x1, double base, double height, int count);

// A lattice girder between two points, `width` px across: two chords and
// zigzag bracing.
void truss(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c, double line = 1.4);

// Stage 7's scenery lives on the background painter's stage7data.bmp.
void paint_stage7_scenery(cairo_t* cr);

}  // namespace bg
