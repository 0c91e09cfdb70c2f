/*
 * Implements the bg drawing helpers. Colours are built with hex, mix, scale and at_luminance, and
 * set hands them to cairo. in_cell and wrapped combine so that a strip tiles across its cell
 * edges. Periodic gives repeating outlines that fill_under turns into filled shapes.
 * paint_then_cut paints one whole picture on its own surface and copies rectangles of it onto the
 * sheet. The shaded shapes draw in the current transform and take their randomness from the
 * caller's Rng, so the order of the calls decides the picture.
 */
#include "backgrounds/bg_paint.h"

#include <algorithm>
#include <cmath>

namespace bg {

// Each channel is mapped to 0..1; for example, 0xff8000 gives (1, 0.502, 0).
Rgb hex(uint32_t rgb) { return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0}; }

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Channels are clamped only at the top, at 1.
Rgb scale(Rgb c, double k) { return {std::min(1.0, c.r * k), std::min(1.0, c.g * k), std::min(1.0, c.b * k)}; }

namespace {
double to_linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double to_srgb(double l) { return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055; }
}  // namespace

// Black is returned unchanged because there is no hue to scale. The per-channel clamp means a
// colour whose channel reaches full brightness can come out below l.
Rgb at_luminance(Rgb c, double l) {
  const double r = to_linear(c.r), g = to_linear(c.g), b = to_linear(c.b);
  const double now = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  if (now <= 0) return c;
  const double k = l / now;
  return {to_srgb(std::min(1.0, r * k)), to_srgb(std::min(1.0, g * k)), to_srgb(std::min(1.0, b * k))};
}

void set(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void vertical_gradient(cairo_t* cr, double x, double y, double w, double h, const std::vector<Stop>& stops) {
  // The gradient runs from y to y + h, so each stop's position is relative to the rectangle and
  // not to the surface.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  for (const Stop& s : stops) cairo_pattern_add_color_stop_rgb(p, s.at, s.colour.r, s.colour.g, s.colour.b);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void in_cell(cairo_t* cr, double x, double y, double w, double h, const std::function<void()>& fn) {
  // The save/restore pair undoes both the clip and the translation once fn returns.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  fn();
  cairo_restore(cr);
}

void wrapped(cairo_t* cr, double period, const std::function<void()>& fn) {
  // Three copies, one period apart, are enough for shapes that stick out past an edge by less than
  // one period.
  for (int k = -1; k <= 1; ++k) {
    cairo_save(cr);
    cairo_translate(cr, k * period, 0);
    fn();
    cairo_restore(cr);
  }
}

void paint_then_cut(cairo_t* sheet, int w, int h, const std::function<void(cairo_t*)>& paint,
                    const std::vector<Piece>& pieces) {
  // The paint callback draws on a fresh, fully transparent surface with its origin at the top
  // left.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  for (const Piece& p : pieces) {
    cairo_save(sheet);
    cairo_rectangle(sheet, p.dx, p.dy, p.w, p.h);
    cairo_clip(sheet);
    // The SOURCE operator replaces the sheet's pixels, alpha included, instead of blending over
    // them. The offset dx - sx puts source point (sx, sy) at sheet point (dx, dy).
    cairo_set_operator(sheet, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(sheet, surface, p.dx - p.sx, p.dy - p.sy);
    cairo_paint(sheet);
    cairo_restore(sheet);
  }
  cairo_surface_destroy(surface);
}

Periodic::Periodic(uint32_t seed, double period, int harmonics, double roughness) : period_(period) {
  Rng rng(seed);
  double a = 1.0, total = 0.0;
  for (int k = 1; k <= harmonics; ++k) {
    // Amplitudes fall geometrically by roughness, each with a random factor of 0.5..1. With
    // roughness 0.6, the base weights are 1, 0.6, 0.36 and so on.
    amp_.push_back(a * rng.uniform(0.5, 1.0));
    phase_.push_back(rng.uniform(0, 2 * pi));
    total += amp_.back();
    a *= roughness;
  }
  // After dividing by the sum, the absolute amplitudes add up to 1, so the output stays within
  // -1..1.
  for (double& v : amp_) v /= total;
}

double Periodic::operator()(double x) const {
  double v = 0.0;
  // Frequencies are whole multiples k + 1 of the base, so f(x + period) equals f(x).
  for (size_t k = 0; k < amp_.size(); ++k) v += amp_[k] * std::sin(2 * pi * (k + 1) * x / period_ + phase_[k]);
  return v;
}

double edge_window(double x, double w, double edge) {
  double d = std::min(x, w - x) / edge;
  if (d <= 0) return 0;
  if (d >= 1) return 1;
  // This is the smoothstep curve: with edge 10, x = 2.5 gives d = 0.25 and a result of 0.15625.
  return d * d * (3 - 2 * d);
}

void fill_under(cairo_t* cr, double x0, double x1, double bottom, const std::function<double(double)>& f, double step) {
  cairo_move_to(cr, x0, bottom);
  for (double x = x0; x < x1; x += step) cairo_line_to(cr, x, f(x));
  // The loop stops short of x1, so x1 is added explicitly; the outline then ends exactly at the
  // strip's edge even when step does not divide the width.
  cairo_line_to(cr, x1, f(x1));
  cairo_line_to(cr, x1, bottom);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void cloud(cairo_t* cr, Rng& rng, double cx, double cy, double w, double h, Rgb lit, Rgb shade, double alpha) {
  // The number of puffs grows with the cloud's width: w = 120 gives 9 puffs.
  const int puffs = 5 + static_cast<int>(w / 30);
  struct Puff {
    double x, y, r;
  };
  std::vector<Puff> list;
  for (int i = 0; i < puffs; ++i) {
    double t = (i + 0.5) / puffs;
    double x = cx - w / 2 + w * t + rng.uniform(-6, 6);
    // The bulge peaks halfway along, so the puffs in the middle are the largest.
    double bulge = std::sin(t * pi);
    double r = h * (0.35 + 0.45 * bulge) * rng.uniform(0.8, 1.15);
    // Each puff rests near the base line cy + h/2 and rises from it by up to its radius.
    double y = cy + h / 2 - r * rng.uniform(0.7, 1.0);
    list.push_back({x, y, r});
  }
  // Shadow body, then lit tops offset toward the upper left.
  for (const Puff& p : list) {
    set(cr, shade, alpha);
    cairo_arc(cr, p.x, p.y, p.r, 0, 2 * pi);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, cx - w / 2 - h, cy + h / 2 - 1, w + 2 * h, h);
  set(cr, shade, alpha);
  for (const Puff& p : list) {
    // The gradient's centre is pushed toward the upper left, and the lit disc is shrunk and moved
    // the same way, so the shade shows along the lower right.
    cairo_pattern_t* g = cairo_pattern_create_radial(p.x - p.r * 0.35, p.y - p.r * 0.4, p.r * 0.1, p.x - p.r * 0.2,
                                                     p.y - p.r * 0.2, p.r * 1.05);
    cairo_pattern_add_color_stop_rgba(g, 0, lit.r, lit.g, lit.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.65, lit.r, lit.g, lit.b, alpha * 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, lit.r, lit.g, lit.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, p.x - p.r * 0.12, p.y - p.r * 0.15, p.r * 0.88, 0, 2 * pi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  cairo_new_path(cr);
}

void bevel_box(cairo_t* cr, double x, double y, double w, double h, Rgb base, double edge) {
  set(cr, base);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  set(cr, scale(base, 1.35));
  cairo_rectangle(cr, x, y, w, edge);
  cairo_rectangle(cr, x, y, edge, h);
  cairo_fill(cr);
  set(cr, scale(base, 0.55));
  cairo_rectangle(cr, x, y + h - edge, w, edge);
  cairo_rectangle(cr, x + w - edge, y, edge, h);
  cairo_fill(cr);
}

void speckle(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, Rgb c, double alpha, double r0,
             double r1) {
  set(cr, c, alpha);
  for (int i = 0; i < count; ++i) {
    // Each dot is filled on its own, so overlapping dots build up their alpha.
    cairo_arc(cr, x + rng.uniform(0, w), y + rng.uniform(0, h), rng.uniform(r0, r1), 0, 2 * pi);
    cairo_fill(cr);
  }
}

void stars(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, double brightness) {
  for (int i = 0; i < count; ++i) {
    double sx = x + rng.uniform(0, w), sy = y + rng.uniform(0, h);
    double b = brightness * rng.uniform(0.35, 1.0);
    // Each star is tinted toward either blue or warm white, by up to 60%.
    Rgb c = mix(hex(0xffffff), rng.chance(0.5) ? hex(0x9fc8ff) : hex(0xffe2b0), rng.uniform(0, 0.6));
    set(cr, c, b);
    // One star in ten is drawn larger.
    double r = rng.chance(0.1) ? 1.3 : 0.8;
    cairo_arc(cr, sx, sy, r, 0, 2 * pi);
    cairo_fill(cr);
    // About 6% of stars get a cross-shaped glint at a lower alpha.
    if (rng.chance(0.06)) {
      set(cr, c, b * 0.7);
      cairo_set_line_width(cr, 0.8);
      cairo_move_to(cr, sx - 4, sy);
      cairo_line_to(cr, sx + 4, sy);
      cairo_move_to(cr, sx, sy - 4);
      cairo_line_to(cr, sx, sy + 4);
      cairo_stroke(cr);
    }
  }
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  // The glow fades from alpha at the centre to clear at radius r.
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * pi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void lamp(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  set(cr, scale(c, 0.35));
  // A darker disc one pixel wider than the lamp is drawn under it as a rim.
  cairo_arc(cr, cx, cy, r + 1, 0, 2 * pi);
  cairo_fill(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, 0, cx, cy, r);
  // The highlight is the lamp's own colour, paler, at the backdrops' ceiling.
  const Rgb hot = at_luminance(mix(c, hex(0xffffff), 0.5), 0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, hot.r, hot.g, hot.b);
  cairo_pattern_add_color_stop_rgb(g, 0.4, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, 1, c.r * 0.6, c.g * 0.6, c.b * 0.6);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * pi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

}  // namespace bg
