// Stage 7: into the fortress. The run leaves the stage-6 tunnel for the
// fortress's own tunnel, crimson plating with gold ribs and open bays onto
// space, then flies out under open sky: the backdrop behind everything is a
// violet star field with the galaxy's band across the middle. The near layer
// has the fortress's conduits, its tall pylons, and the ember-lit pillars of
// the core that stay after the flash.
#include <cmath>

#include "backgrounds/tunnel.h"
#include "scenery/scenery_art.h"
#include "sheet.h"

namespace bg {
namespace {

const TunnelStyle fortress_tunnel = {hex(0x5a2440), hex(0xb08a3a), hex(0xff4fa8), hex(0xff7ae0), true};

const Rgb space = hex(0x07051a);

// ---------------------------------------------------------------- backdrop

void paint_star_band(cairo_t* cr, uint32_t seed) {
  set(cr, space);
  cairo_paint(cr);
  Rng r(seed);
  stars(cr, r, 0, 2, 640, 156, 160, 0.9);
}

void paint_galaxy_band(cairo_t* cr) {
  paint_star_band(cr, 702);
  // The galactic band: soft glows along a gentle slope, kept off the edges.
  Rng r(703);
  for (int i = 0; i < 90; ++i) {
    double x = r.uniform(0, 640);
    double y = 80 + 22 * std::sin(x / 640 * pi * 2) + r.uniform(-18, 18);
    Rgb c = r.chance(0.6) ? hex(0x7a4ab8) : hex(0x3a7ac8);
    glow(cr, x, y, r.uniform(18, 40), c, 0.13);
  }
  for (int i = 0; i < 40; ++i) {
    double x = r.uniform(0, 640);
    double y = 80 + 22 * std::sin(x / 640 * pi * 2) + r.uniform(-8, 8);
    glow(cr, x, y, r.uniform(6, 14), hex(0xf2e2ff), 0.25);
  }
  Rng s(704);
  stars(cr, s, 0, 50, 640, 60, 120, 1.0);
  // A red giant, the fortress's sun, low on the right.
  glow(cr, 500, 88, 36, hex(0xff6a3a), 0.5);
  set(cr, tone(0xff8040, 0.19));
  cairo_arc(cr, 500, 88, 9, 0, 2 * pi);
  cairo_fill(cr);
  set(cr, tone(0xffc890, 0.25));
  cairo_arc(cr, 497, 85, 4, 0, 2 * pi);
  cairo_fill(cr);
}

// ---------------------------------------------------------------- pylons

void vein(cairo_t* cr, double x, double y0, double y1, Rgb c) {
  glow(cr, x, (y0 + y1) / 2, (y1 - y0) * 0.3, c, 0.25);
  cairo_set_line_width(cr, 2);
  set(cr, at_luminance(mix(c, hex(0xffffff), 0.3), 0.24));
  cairo_move_to(cr, x, y0);
  for (double y = y0; y < y1; y += 12) cairo_line_to(cr, x + ((int(y) / 12) % 2 ? 3 : -3), y);
  cairo_stroke(cr);
}

// A pylon of the fortress: a gold-edged column with flanges, its own shape
// for each of the four.
void paint_pylon(cairo_t* cr, int kind) {
  const Rgb body = hex(0x4a1c34), edge = hex(0xc9a04a);
  const double cx = 80, w = kind == 2 ? 30 : 22;
  // Flanges at the top and bottom where it meets the ceiling and floor.
  for (double y : {0.0, 448.0 - 40}) {
    cairo_move_to(cr, cx - 58, y == 0 ? 0 : 448);
    cairo_line_to(cr, cx + 58, y == 0 ? 0 : 448);
    cairo_line_to(cr, cx + w + 4, y == 0 ? 40 : 408);
    cairo_line_to(cr, cx - w - 4, y == 0 ? 40 : 408);
    cairo_close_path(cr);
    set(cr, scale(body, 0.8));
    cairo_fill_preserve(cr);
    set(cr, edge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  if (kind == 3) {
    // Twin struts with cross braces.
    for (int side = -1; side <= 1; side += 2) bevel_box(cr, cx + side * 22 - 7, 30, 14, 388, body, 3);
    cairo_set_line_width(cr, 4);
    set(cr, edge);
    for (double y = 60; y < 400; y += 60) {
      cairo_move_to(cr, cx - 16, y);
      cairo_line_to(cr, cx + 16, y + 40);
      cairo_move_to(cr, cx + 16, y);
      cairo_line_to(cr, cx - 16, y + 40);
    }
    cairo_stroke(cr);
    return;
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - w, 0, cx + w, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.26, 0.40);
  cairo_pattern_add_color_stop_rgb(g, 0.35, 0.36, 0.12, 0.24);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.14, 0.04, 0.09);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, cx - w, 30, 2 * w, 388);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  set(cr, edge);
  cairo_rectangle(cr, cx - w, 30, 2, 388);
  cairo_fill(cr);
  // Segment rings.
  const double step = kind == 1 ? 28 : 56;
  for (double y = 50; y < 410; y += step) {
    bevel_box(cr, cx - w - 6, y, 2 * w + 12, kind == 1 ? 8 : 12, hex(0x8a6a2a), 2);
  }
  if (kind == 0) {
    // Lattice window down the middle.
    set(cr, hex(0x12040c));
    cairo_rectangle(cr, cx - 8, 70, 16, 320);
    cairo_fill(cr);
    vein(cr, cx, 70, 390, hex(0xff4fa8));
  } else if (kind == 2) {
    // An energy core in a cage.
    glow(cr, cx, 224, 60, hex(0xff4fa8), 0.5);
    set(cr, tone(0xff80d0, 0.245));
    cairo_save(cr);
    cairo_translate(cr, cx, 224);
    cairo_scale(cr, 1, 2.4);
    cairo_arc(cr, 0, 0, 14, 0, 2 * pi);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    set(cr, edge);
    for (int k = -1; k <= 1; ++k) {
      cairo_move_to(cr, cx + k * 12, 180);
      cairo_line_to(cr, cx + k * 12, 268);
    }
    cairo_stroke(cr);
  } else {
    vein(cr, cx - 10, 60, 400, hex(0xb04aff));
  }
}

// A pillar of the core: dark, ridged, glowing from cracks like embers.
void paint_core_pillar(cairo_t* cr) {
  const double cx = 80;
  static const Periodic wobble(710, 448, 6, 0.6);
  auto half_width = [](double y) { return 34 + 10 * wobble(y) + 12 * std::abs(std::sin(y / 448 * pi * 3)); };
  cairo_move_to(cr, cx - half_width(0), 0);
  for (double y = 0; y <= 448; y += 4) cairo_line_to(cr, cx - half_width(y), y);
  for (double y = 448; y >= 0; y -= 4) cairo_line_to(cr, cx + half_width(y) * 0.9, y);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - 50, 0, cx + 50, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.42, 0.16, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0.3, 0.22, 0.07, 0.07);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.06, 0.02, 0.03);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, hex(0x0c0406));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Ridges and glowing cracks.
  Rng r(711);
  for (double y = 20; y < 440; y += 26) {
    set(cr, hex(0x5a2a1c), 0.8);
    cairo_rectangle(cr, cx - half_width(y) + 4, y, half_width(y) * 1.6, 3);
    cairo_fill(cr);
    if (r.chance(0.6)) {
      double x = cx + r.uniform(-20, 20);
      glow(cr, x, y + 12, 14, hex(0xff6a20), 0.55);
      set(cr, tone(0xffa040, 0.245));
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, x, y + 5);
      cairo_line_to(cr, x + r.uniform(-6, 6), y + 12);
      cairo_line_to(cr, x + r.uniform(-4, 4), y + 19);
      cairo_stroke(cr);
    }
  }
}

void haikei7_1(cairo_t* cr) {
  in_cell(cr, 0, 0, 640, 448, [&] { paint_tunnel(cr, fortress_tunnel); });
  for (int k = 0; k < 4; ++k) in_cell(cr, 640 + 160 * k, 0, 160, 448, [&] { paint_pylon(cr, k); });
}

void haikei7_2(cairo_t* cr) {
  // Stage 7 shows these still: one cell with its lamps on, one with them off.
  for (int f = 0; f < 2; ++f) in_cell(cr, 160 * f, 0, 160, 160, [&] { paint_floor_machine(cr, fortress_tunnel, f); });
}

void stage7data(cairo_t* cr) {
  in_cell(cr, 0, 0, 640, 160, [&] { paint_galaxy_band(cr); });
  in_cell(cr, 0, 160, 640, 160, [&] { paint_star_band(cr, 705); });
  in_cell(cr, 1000, 0, 160, 448, [&] { paint_core_pillar(cr); });
  // The rest of the sheet holds the stage's scenery pictures.
  paint_stage7_scenery(cr);
}

KORVANE_SHEET("haikei7_1.bmp", 1280, 448, haikei7_1);
KORVANE_SHEET("haikei7_2.bmp", 320, 160, haikei7_2);
KORVANE_SHEET("stage7data.bmp", 1480, 800, stage7data);

}  // namespace
}  // namespace bg
