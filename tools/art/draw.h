// Shared drawing helpers of the picture generator: colours, the dark
// outline, metal and glow fills, text, cells taken from the catalogue, and a
// small seeded random generator so every run paints the same pictures.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "core/sprite_catalogue.h"
#include "sheet.h"

struct Rgb {
  double r, g, b;
};
constexpr Rgb hex(uint32_t v) {
  return Rgb{((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
Rgb shade(Rgb c, double f);  // f < 1 darker, > 1 lighter (towards white)

constexpr Rgb ink = hex(0x0c0c16);  // the dark outline of every sprite

void set_colour(cairo_t* cr, Rgb c, double a = 1.0);

// One colour stop of a gradient: where along it (0..1) and which colour.
struct ColourStop {
  double at;
  Rgb colour;
};
// Makes a linear gradient from (x0, y0) to (x1, y1) through the stops the
// source of what is drawn next.
void set_linear_gradient(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<ColourStop> stops);

// Fills the current path with a gradient lit from the upper left over the box
// (x, y, w, h): highlight, base and shadow tones of `base`. Keeps the path.
void metal_fill(cairo_t* cr, Rgb base, double x, double y, double w, double h);
// Flat fill of the current path, keeping it.
void flat_fill(cairo_t* cr, Rgb c);
// Strokes the current path with the dark outline and clears it.
void outline(cairo_t* cr, double width = 1.6);
// metal_fill then outline.
void metal_shape(cairo_t* cr, Rgb base, double x, double y, double w, double h, double line = 1.6);

// A glowing energy disc: dark rim, coloured body, bright core and a white
// centre, drawn as concentric solid discs.
void glow_disc(cairo_t* cr, double cx, double cy, double r, Rgb colour, Rgb rim = ink);
// An ellipse of the same kind, stretched along x (rx) and y (ry).
void glow_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, Rgb rim = ink);

void polygon(cairo_t* cr, const double* xy, int points);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Text in DejaVu Sans Bold with a dark outline, its box centred on (cx, cy).
// size 0 fits the text into max_w.
void outlined_text(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb top, Rgb bottom,
                   double max_w = 0, double outline_w = 3.0);
// The size at which outlined_text paints every one of `texts` unshrunk in
// max_w (at most `size`): a set of labels shown together in one size.
double common_text_size(cairo_t* cr, std::initializer_list<const char*> texts, double size, double max_w,
                        double outline_w = 3.0);
// Left-aligned variant: baseline-left at (x, y).
void outlined_text_left(cairo_t* cr, const char* text, double x, double y, double size, Rgb fill,
                        double outline_w = 2.5);

// Runs paint(cr, w, h) with the origin at the top-left of the picture that
// the catalogue places at `entry` of `table`, clipped to its rectangle.
void in_cell(cairo_t* cr, SpriteTable table, int entry, const std::function<void(cairo_t*, double, double)>& paint);
void in_rect(cairo_t* cr, const SpriteRect& rc, const std::function<void(cairo_t*, double, double)>& paint);
// The same for every picture of every run on `sheet` whose table is `table`
// and whose entries lie in first..last: paint(cr, w, h, entry).
void each_cell(cairo_t* cr, const char* sheet, SpriteTable table, int first, int last,
               const std::function<void(cairo_t*, double, double, int)>& paint);


// Reproducible randomness for the generator only (never the game's).
struct Rng {
  uint32_t state;
  explicit Rng(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  double uniform(double a, double b) { return a + (b - a) * (next() % 100000) / 100000.0; }
};

constexpr double pi = 3.14159265358979323846;

// Registers a sheet painted by this generator at the size the catalogue gives.
bool register_art_sheet(const char* file, const std::function<void(cairo_t*)>& paint);
#define KORVANE_ART_SHEET(file, fn) \
  static const bool KORVANE_PASTE(art_sheet_registered_, __LINE__) = register_art_sheet(file, fn)
