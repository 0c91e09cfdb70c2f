// The common enemies' family look: one livery of steel plates with dark
// frames, rust or amber trim and dark glass, shaded more softly than the
// craft so that nothing on an enemy shines like enemy fire. Lights and jets
// are warm and small, without the white cores the bullets have.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "draw.h"

struct Livery {
  Rgb armour;  // the main plates
  Rgb frame;   // joints, housings, barrels
  Rgb trim;    // the family's markings
  Rgb glass;   // canopies and sensors
  Rgb light;   // running lights
};

// The line machines (rust trim) and the heavy ones (amber trim).
constexpr Livery line_livery{hex(0x858b99), hex(0x474c5a), hex(0xa8432f), hex(0x2a6676), hex(0xf0a040)};
constexpr Livery heavy_livery{hex(0x7d828c), hex(0x434754), hex(0xb98a2e), hex(0x2a6676), hex(0xf0a040)};

// A polygon of (x, y) pairs filled with soft armour shading over its own
// bounding box and outlined.
void plate(cairo_t* cr, std::initializer_list<double> xy, Rgb base, double line = 1.4);
// The same for the current path, over the box (x, y, w, h).
void plate_path(cairo_t* cr, Rgb base, double x, double y, double w, double h, double line = 1.4);
// A rounded box plate.
void plate_box(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base, double line = 1.4);
// An elliptic plate.
void plate_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb base, double line = 1.4);
// A limb from (x0, y0) to (x1, y1), w0 wide at its root and w1 at its end.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, Rgb base);
// A panel seam: a thin line in a darker shade of the plate it crosses.
void panel_seam(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb base, double width = 1.0);
// A flat polygon (markings, glass) with a thin outline.
void marking(cairo_t* cr, std::initializer_list<double> xy, Rgb colour, double line = 0.9);
// A small running light: dark rim, colour, a lighter (never white) centre.
void lamp(cairo_t* cr, double x, double y, double r, Rgb colour);
// A sensor or canopy: dark glass with one soft highlight.
void glass_eye(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb glass);
// An engine jet from (x, y) along `direction` (radians), `length` long and
// `half_width` wide at its root: a dull orange flame with a yellow core.
void jet(cairo_t* cr, double x, double y, double direction, double length, double half_width);
// A gun barrel from the pivot (0, 0) to `length` px along -x, `half_width`
// thick, with a muzzle ring at its end.
void barrel(cairo_t* cr, double from_x, double length, double y, double half_width, Rgb base);

// A round-bodied rocket from its nose (x0) to its tail (x1), r thick, with
// tail fins and its motor burning `flame` px behind it: armour body, trim
// nose cone.
void rocket_body(cairo_t* cr, double x0, double x1, double r, double flame, const Livery& l);

// Runs paint(cr, frame) centred in the picture of `kind`'s row at `frame`
// on its sheet (x to the right, y down, the body facing left).
void paint_enemy_frame(cairo_t* cr, int kind, int frame, void (*paint)(cairo_t*, int));
// The same on one stage's own sheet, where rows 20 and up mean that stage's
// kinds (the same row numbers stand for other enemies on the other sheets).
void paint_stage_enemy_frame(cairo_t* cr, const char* sheet, int kind, int frame, void (*paint)(cairo_t*, int));
// The same for every picture of `kind`'s row on `sheet` (the stage sheets,
// where each stage's rows 20-31 are its own).
void paint_enemy_row(cairo_t* cr, const char* sheet, int kind, void (*paint)(cairo_t*, int));
