// Shared helpers for painting the stage backgrounds: a seeded random source
// of our own, colours, gradients, periodic outlines for strips that tile, and
// a few shaded shapes lit from the upper left.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace bg {

constexpr double pi = 3.14159265358979323846;

// Small, reproducible random source (never the game's generator).
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1013904223u) {}
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double uniform(double a = 0.0, double b = 1.0) { return a + (b - a) * (next() >> 8) / 16777216.0; }
  int range(int a, int b) { return a + static_cast<int>(next() % static_cast<uint32_t>(b - a + 1)); }
  bool chance(double p) { return uniform() < p; }

 private:
  uint32_t state_;
};

struct Rgb {
  double r, g, b;
};
Rgb hex(uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);
Rgb scale(Rgb c, double k);
// The colour with its relative luminance moved to l, hue kept (linear-light
// RGB scaled together; a channel that would pass full brightness stops there).
// Backdrops are held to a luminance of 0.25 at most, under the bullets, so
// their palettes are chosen as hue plus value.
Rgb at_luminance(Rgb c, double l);
// A palette entry by hue and value: tone(0xf0b060, 0.2) is that orange at a
// luminance of 0.2.
inline Rgb tone(uint32_t hue, double value) { return at_luminance(hex(hue), value); }
void set(cairo_t* cr, Rgb c, double alpha = 1.0);

struct Stop {
  double at;
  Rgb colour;
};
// Fills a rectangle with a vertical gradient (at: 0 top .. 1 bottom).
void vertical_gradient(cairo_t* cr, double x, double y, double w, double h, const std::vector<Stop>& stops);

// Runs fn with the origin at (x, y) and everything outside w x h clipped away.
void in_cell(cairo_t* cr, double x, double y, double w, double h, const std::function<void()>& fn);
// Inside a cell: runs fn three times, shifted by -period, 0 and +period along x,
// so that whatever crosses one edge comes back in at the other.
void wrapped(cairo_t* cr, double period, const std::function<void()>& fn);

// Paints a picture of w x h on its own surface, then copies pieces of it onto
// the sheet: each piece is (source x, y, width, height, sheet x, y).
struct Piece {
  int sx, sy, w, h, dx, dy;
};
void paint_then_cut(cairo_t* sheet, int w, int h, const std::function<void(cairo_t*)>& paint,
                    const std::vector<Piece>& pieces);

// A smooth outline that repeats exactly every period: sum of sines with
// whole-number frequencies. Returns roughly -1..1.
class Periodic {
 public:
  Periodic(uint32_t seed, double period, int harmonics, double roughness = 0.6);
  double operator()(double x) const;

 private:
  double period_;
  std::vector<double> amp_, phase_;
};

// 0 at both edges of a strip of width w, rising to 1 over `edge` px.
double edge_window(double x, double w, double edge);

// Closed outline from y = f(x) down to `bottom`, sampled every step px over x0..x1.
void fill_under(cairo_t* cr, double x0, double x1, double bottom, const std::function<double(double)>& f, double step = 2.0);

// A cloud of puffs shaded from the upper left.
void cloud(cairo_t* cr, Rng& rng, double cx, double cy, double w, double h, Rgb lit, Rgb shade, double alpha = 1.0);
// A box with light top and left edges and dark bottom and right edges.
void bevel_box(cairo_t* cr, double x, double y, double w, double h, Rgb base, double edge = 2.0);
// Scattered dots.
void speckle(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, Rgb c, double alpha, double r0,
             double r1);
// Stars: small dots with the odd cross-shaped glint.
void stars(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, double brightness);
// A soft round glow.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// Rivets or small lamps in a row.
void lamp(cairo_t* cr, double cx, double cy, double r, Rgb c);

}  // namespace bg
