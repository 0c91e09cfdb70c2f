// Stage 5: deep space before the bunker. The far layer is a nebula panorama
// 1280 px round (its last two strips continue into the first); the near
// layer is the station: beams, hull modules with signal lamps (two frames),
// and at the end the bunker's face, where the scroll stops.
#include <cmath>

#include "backgrounds/bg_paint.h"
#include "sheet.h"

namespace bg {
namespace {

constexpr double round_w = 1280;

void paint_nebula(cairo_t* cr) {
  vertical_gradient(cr, 0, 0, 1600, 480, {{0, hex(0x03040f)}, {0.5, hex(0x070a1f)}, {1, hex(0x0a0618)}});
  wrapped(cr, round_w, [&] {
    // Clouds of gas: teal and violet veils, built from soft glows.
    Rng r(501);
    for (int i = 0; i < 70; ++i) {
      double x = r.uniform(0, round_w), y = 240 + 150 * std::sin(x / round_w * 2 * pi * 2) + r.uniform(-90, 90);
      Rgb c = r.chance(0.5) ? hex(0x2a6f8f) : hex(0x6a2f8a);
      glow(cr, x, y, r.uniform(40, 110), c, 0.16);
    }
    for (int i = 0; i < 30; ++i) {
      double x = r.uniform(0, round_w), y = 240 + 150 * std::sin(x / round_w * 2 * pi * 2) + r.uniform(-40, 40);
      glow(cr, x, y, r.uniform(20, 50), hex(0xd47ab8), 0.12);
    }
    Rng s(502);
    stars(cr, s, 0, 0, round_w, 480, 700, 0.95);
    // Bright stars with halos.
    for (int i = 0; i < 12; ++i) {
      double x = s.uniform(0, round_w), y = s.uniform(10, 470);
      glow(cr, x, y, 10, hex(0xbfe0ff), 0.5);
      set(cr, hex(0xffffff));
      cairo_arc(cr, x, y, 1.4, 0, 2 * pi);
      cairo_fill(cr);
    }
    // A ringed gas giant, lit from the upper left.
    const double px = 420, py = 150, pr = 64;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, -0.25);
    cairo_scale(cr, 1, 0.28);
    cairo_set_line_width(cr, 7);
    set(cr, tone(0xd8b888, 0.2), 0.7);
    cairo_arc(cr, 0, 0, pr * 1.8, pi, 2 * pi);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(px - 24, py - 26, 6, px, py, pr);
    // The planet's lit side stays within the backdrops' ceiling of 0.25 so
    // that its bands still show and the bullets outshine it.
    const Stop face[] = {{0, tone(0xf8c080, 0.22)}, {0.6, tone(0xc07850, 0.1)}, {1, hex(0x291a24)}};
    for (const Stop& f : face) cairo_pattern_add_color_stop_rgb(g, f.at, f.colour.r, f.colour.g, f.colour.b);
    cairo_set_source(cr, g);
    cairo_arc(cr, px, py, pr, 0, 2 * pi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_arc(cr, px, py, pr, 0, 2 * pi);
    cairo_clip(cr);
    for (int b = 0; b < 6; ++b) {
      set(cr, b % 2 ? tone(0x8a4a30, 0.05) : tone(0xffd0a0, 0.25), 0.3);
      cairo_rectangle(cr, px - pr, py - pr + 14 + b * 20, 2 * pr, 7);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, -0.25);
    cairo_scale(cr, 1, 0.28);
    cairo_set_line_width(cr, 7);
    set(cr, tone(0xf0d8a8, 0.24), 0.85);
    cairo_arc(cr, 0, 0, pr * 1.8, 0, pi);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A small cold moon and a distant galaxy smear.
    glow(cr, 980, 340, 16, hex(0x9fc4e8), 0.5);
    set(cr, hex(0x8aa4bf));
    cairo_arc(cr, 980, 340, 9, 0, 2 * pi);
    cairo_fill(cr);
    set(cr, hex(0xd6e6f5));
    cairo_arc(cr, 977, 337, 5, 0, 2 * pi);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 1120, 90);
    cairo_rotate(cr, 0.4);
    cairo_scale(cr, 3, 1);
    glow(cr, 0, 0, 18, hex(0xe8d8ff), 0.45);
    cairo_restore(cr);
  });
}

// ---------------------------------------------------------------- station

const Rgb hull = hex(0x6d7a8c);
const Rgb hull_dark = hex(0x3a4352);
const Rgb teal = hex(0x4ff0d8);

// A beam: a box girder with lattice sides. Finished at both ends.
void paint_beam(cairo_t* cr, double y, Rgb tint) {
  bevel_box(cr, 4, y, 152, 66, mix(hull_dark, tint, 0.2), 3);
  set(cr, hex(0x0b0f18));
  cairo_rectangle(cr, 12, y + 14, 136, 38);
  cairo_fill(cr);
  cairo_set_line_width(cr, 4);
  set(cr, mix(hull, tint, 0.2));
  for (double x = 12; x < 148; x += 34) {
    cairo_move_to(cr, x, y + 14);
    cairo_line_to(cr, x + 17, y + 52);
    cairo_line_to(cr, x + 34, y + 14);
  }
  cairo_stroke(cr);
  set(cr, scale(hull, 1.3));
  cairo_rectangle(cr, 4, y, 152, 3);
  cairo_fill(cr);
}

// A hull module with the beam through its middle; lamps lit on frame `lit`.
void paint_module(cairo_t* cr, int kind, int lit) {
  paint_beam(cr, 63, kind == 0 ? hex(0x708090) : hex(0x806070));
  // An armour cap on top (its rows are also the foot of the bunker's face,
  // which shares these pixels of the sheet), then plating with finished edges.
  bevel_box(cr, 0, 0, 160, 34, hex(0x39414d), 2);
  for (double x = 10; x < 160; x += 20) lamp(cr, x, 8, 1.6, hex(0x8a94a0));
  for (int half = 0; half < 2; ++half) {
    const double y = half ? 129 : 34, h = half ? 27 : 29;
    bevel_box(cr, 10, y, 140, h, hull, 3);
    for (double x = 22; x < 146; x += 32) {
      set(cr, hull_dark);
      cairo_rectangle(cr, x, y + 4, 1.5, h - 8);
      cairo_fill(cr);
    }
    if (!half) {
      // Windows along the upper deck.
      for (double x = 20; x < 140; x += 16) {
        set(cr, hex(0x1a2432));
        cairo_rectangle(cr, x, y + 8, 10, 8);
        cairo_fill(cr);
        set(cr, kind == 0 ? hex(0x8fe8ff) : hex(0xffd08a), 0.85);
        cairo_rectangle(cr, x + 1, y + 9, 4, 3);
        cairo_fill(cr);
      }
    }
  }
  // Lamps: steady teal on the plain module; on the signal module red and
  // teal take turns, one pair lit on each frame.
  for (int i = 0; i < 4; ++i) {
    const double x = 28 + i * 35;
    if (kind == 0) {
      glow(cr, x, 140, 10, teal, 0.3);
      lamp(cr, x, 140, 3, teal);
      continue;
    }
    const Rgb c = i % 2 ? hex(0xff4a3a) : teal;
    const bool on = (i / 2 + lit) % 2 == 0;
    if (on) glow(cr, x, 140, 12, c, 0.7);
    lamp(cr, x, 140, 3, on ? c : scale(c, 0.3));
  }
}

// The bunker's face: four strips that make one picture, armour above and
// below, a dark gate between, gun ports and hazard stripes.
void paint_bunker(cairo_t* cr) {
  const double w = 640;
  // Upper and lower masses, stepped.
  auto mass = [&](double y, double h, bool upper) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, upper ? 0.36 : 0.30, upper ? 0.38 : 0.33, upper ? 0.44 : 0.38);
    cairo_pattern_add_color_stop_rgb(g, 1, upper ? 0.22 : 0.18, upper ? 0.24 : 0.20, upper ? 0.28 : 0.24);
    cairo_set_source(cr, g);
    cairo_move_to(cr, 30, upper ? y : y + h);
    cairo_line_to(cr, 30, upper ? y + h - 40 : y + 40);
    cairo_line_to(cr, 70, upper ? y + h : y);
    cairo_line_to(cr, w, upper ? y + h : y);
    cairo_line_to(cr, w, upper ? y : y + h);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  };
  mass(0, 150, true);
  mass(318, 162, false);
  // Armour panels and rivets.
  for (double x = 80; x < w; x += 80)
    for (int half = 0; half < 2; ++half) {
      const double y = half ? 332 : 14;
      bevel_box(cr, x, y, 72, half ? 100 : 120, hex(0x4c5563), 3);
      for (int k = 0; k < 4; ++k) lamp(cr, x + 8 + k * 18, y + 8, 1.8, hex(0x9aa4b0));
    }
  // Hazard stripes on the lips.
  for (int half = 0; half < 2; ++half) {
    const double y = half ? 318 : 138;
    cairo_save(cr);
    cairo_rectangle(cr, 70, y, w - 70, 12);
    cairo_clip(cr);
    set(cr, hex(0xe0b020));
    cairo_paint(cr);
    set(cr, hex(0x1a1a1a));
    for (double x = 60; x < w; x += 24) {
      cairo_move_to(cr, x, y + 12);
      cairo_line_to(cr, x + 12, y);
      cairo_line_to(cr, x + 24, y);
      cairo_line_to(cr, x + 12, y + 12);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // The gate: a dark recess with teal guide lights, open to space in front.
  vertical_gradient(cr, 220, 150, w - 220, 168, {{0, hex(0x141a24)}, {0.5, hex(0x0a0e16)}, {1, hex(0x141a24)}});
  for (double x = 240; x < w; x += 40) {
    lamp(cr, x, 160, 3, teal);
    lamp(cr, x, 308, 3, teal);
  }
  set(cr, hex(0x2a3240));
  cairo_rectangle(cr, 220, 150, 8, 168);
  cairo_fill(cr);
  // Gun ports.
  for (int i = 0; i < 3; ++i) {
    const double x = 150 + i * 190;
    set(cr, hex(0x101418));
    cairo_arc(cr, x, 80, 16, 0, 2 * pi);
    cairo_arc(cr, x, 400, 16, 0, 2 * pi);
    cairo_fill(cr);
    glow(cr, x, 80, 12, hex(0xff5030), 0.7);
    glow(cr, x, 400, 12, hex(0xff5030), 0.7);
  }
}

void haikei5_1(cairo_t* cr) { paint_nebula(cr); }

void haikei5_2(cairo_t* cr) {
  // Entry 0 (the spare) and the four strips of the bunker's face.
  in_cell(cr, 0, 0, 160, 480, [&] { paint_beam(cr, 200, hex(0x708090)); });
  in_cell(cr, 160, 0, 640, 480, [&] { paint_bunker(cr); });
  // Modules (their middle bands double as the beams).
  in_cell(cr, 0, 448, 160, 160, [&] { paint_module(cr, 0, 0); });
  in_cell(cr, 161, 448, 160, 160, [&] { paint_module(cr, 1, 0); });
  in_cell(cr, 322, 448, 160, 160, [&] { paint_module(cr, 1, 1); });
}

KORVANE_SHEET("haikei5_1.bmp", 1600, 480, haikei5_1);
KORVANE_SHEET("haikei5_2.bmp", 800, 608, haikei5_2);

}  // namespace
}  // namespace bg
