// The mid-game demo's backdrops: demosky1.bmp (the launch site at dawn, with
// the base's near walls and towers as a strip in front of the rising craft),
// demosky2.bmp (high above the clouds, the sun ahead of the climbing craft)
// and demospace.bmp (a starfield shown twice, one above the other, so it
// repeats top to bottom). They are not play backdrops: no bullet is ever
// drawn over them, so they may be as bright as a sunrise.
#include <cmath>

#include "backgrounds/bg_paint.h"
#include "sheet.h"

namespace bg {
namespace {

// The launch site's sky, 640 x 351 at the top of demosky1.bmp: dawn over
// far mountains, the base's hangars and lights along the horizon.
void launch_sky(cairo_t* cr) {
  vertical_gradient(cr, 0, 0, 640, 351,
                    {{0, hex(0x101c48)}, {0.45, hex(0x3a4a8a)}, {0.75, hex(0xd08a6a)}, {1, hex(0xf4c07a)}});
  glow(cr, 470, 300, 220, hex(0xffd8a0), 0.55);
  glow(cr, 470, 300, 60, hex(0xfff0d0), 0.8);
  Rng r(8101);
  stars(cr, r, 0, 0, 640, 110, 60, 0.6);
  // Long clouds lit from below by the sun.
  for (int i = 0; i < 7; ++i) {
    const double y = 120 + i * 22 + r.uniform(-6, 6);
    cloud(cr, r, r.uniform(40, 600), y, r.uniform(140, 260), r.uniform(10, 18), hex(0xf0b090), hex(0x6a5a8a), 0.7);
  }
  // Two ranges of mountains, the far one paler.
  const Periodic far(8102, 640, 6, 0.7), near(8103, 640, 7, 0.8);
  set(cr, hex(0x6a6688));
  fill_under(cr, 0, 640, 351, [&](double x) { return 250 + 26 * far(x); });
  set(cr, hex(0x3a3a58));
  fill_under(cr, 0, 640, 351, [&](double x) { return 285 + 20 * near(x); });
  // The base along the horizon: hangars, a control tower, lights.
  set(cr, hex(0x262a40));
  cairo_rectangle(cr, 0, 300, 640, 51);
  cairo_fill(cr);
  for (double x : {30.0, 120.0, 440.0, 540.0}) {
    set(cr, hex(0x30344e));
    cairo_rectangle(cr, x, 286, 70, 18);
    cairo_fill(cr);
    cairo_arc(cr, x + 35, 290, 35, pi, 2 * pi);
    cairo_fill(cr);
    for (int k = 0; k < 5; ++k) lamp(cr, x + 8 + 13 * k, 300, 1.2, hex(0xffd070));
  }
  // The launch tower's frame behind the pad.
  set(cr, hex(0x1c2034));
  cairo_rectangle(cr, 248, 200, 10, 110);
  cairo_rectangle(cr, 382, 200, 10, 110);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  for (int k = 0; k < 5; ++k) {
    const double y = 205 + 21 * k;
    cairo_move_to(cr, 248, y);
    cairo_line_to(cr, 258, y + 21);
    cairo_move_to(cr, 392, y);
    cairo_line_to(cr, 382, y + 21);
  }
  cairo_stroke(cr);
  lamp(cr, 253, 196, 2.5, hex(0xff4030));
  lamp(cr, 387, 196, 2.5, hex(0xff4030));
}

// The base in front, 640 x 165, shown from y 315: blast walls round the
// launch pit in the middle, a hangar on the left and the control tower on
// the right; above their outline it is transparent.
void launch_foreground(cairo_t* cr) {
  const Rgb wall = hex(0x2c3044), lit = hex(0x4a506a), dark = hex(0x181a26);
  // The pit's rim, low in the middle so the dust can be seen rising.
  set(cr, wall);
  fill_under(cr, 0, 640, 165, [](double x) {
    const double d = std::fabs(x - 320);
    if (d < 90) return 58.0 + 4 * std::cos(d / 90 * pi);
    if (d < 150) return 58.0 - (d - 90) * 0.55;
    return 25.0;
  });
  // Sloped blast deflectors either side of the pit.
  for (int side : {-1, 1}) {
    const double x0 = 320 + side * 90, x1 = 320 + side * 170;
    cairo_move_to(cr, x0, 62);
    cairo_line_to(cr, x1, 22);
    cairo_line_to(cr, x1, 165);
    cairo_line_to(cr, x0, 165);
    cairo_close_path(cr);
    set(cr, lit);
    cairo_fill(cr);
    cairo_move_to(cr, x0, 62);
    cairo_line_to(cr, x1, 22);
    set(cr, hex(0x8a90a8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Hazard stripes on the deflector's edge.
    for (int k = 0; k < 6; ++k) {
      const double t0 = k / 6.0, t1 = (k + 0.5) / 6.0;
      cairo_move_to(cr, x0 + (x1 - x0) * t0, 62 - 40 * t0);
      cairo_line_to(cr, x0 + (x1 - x0) * t1, 62 - 40 * t1);
      cairo_line_to(cr, x0 + (x1 - x0) * t1, 70 - 40 * t1);
      cairo_line_to(cr, x0 + (x1 - x0) * t0, 70 - 40 * t0);
      cairo_close_path(cr);
      set(cr, hex(0xe0b030));
      cairo_fill(cr);
    }
  }
  // The hangar on the left, its door open and lit.
  set(cr, dark);
  cairo_rectangle(cr, 0, 8, 150, 157);
  cairo_fill(cr);
  cairo_arc(cr, 75, 30, 75, pi, 2 * pi);
  cairo_fill(cr);
  vertical_gradient(cr, 20, 40, 110, 125, {{0, hex(0x6a6040)}, {1, hex(0xb0a070)}});
  set(cr, dark);
  for (int k = 0; k < 4; ++k) {
    cairo_rectangle(cr, 20, 40 + 30 * k, 110, 3);
    cairo_fill(cr);
  }
  // The control tower on the right with its lit windows.
  set(cr, dark);
  cairo_rectangle(cr, 520, 0, 56, 165);
  cairo_rectangle(cr, 500, 20, 140, 145);
  cairo_fill(cr);
  set(cr, hex(0x202436));
  cairo_move_to(cr, 510, 0);
  cairo_line_to(cr, 586, 0);
  cairo_line_to(cr, 578, 14);
  cairo_line_to(cr, 518, 14);
  cairo_close_path(cr);
  cairo_fill(cr);
  for (int k = 0; k < 5; ++k) {
    set(cr, hex(0x9ad0e8));
    cairo_rectangle(cr, 524 + 10 * k, 4, 7, 7);
    cairo_fill(cr);
  }
  Rng r(8111);
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 9; ++col)
      if (r.chance(0.55)) {
        set(cr, hex(0xe8c878));
        cairo_rectangle(cr, 506 + 14 * col, 30 + 20 * row, 6, 8);
        cairo_fill(cr);
      }
  // Floodlights on the rim, pointing at the pad.
  for (double x : {170.0, 470.0}) {
    set(cr, hex(0x101218));
    cairo_rectangle(cr, x - 2, 0, 4, 26);
    cairo_fill(cr);
    lamp(cr, x, 2, 4, hex(0xfff0c0));
  }
  // A dark base line so the strip sits on the screen's bottom edge.
  set(cr, dark);
  cairo_rectangle(cr, 0, 130, 640, 35);
  cairo_fill(cr);
}

void paint_demosky1(cairo_t* cr) {
  in_cell(cr, 0, 0, 640, 351, [&] { launch_sky(cr); });
  in_cell(cr, 0, 351, 640, 165, [&] { launch_foreground(cr); });
}

// Above the clouds: the sky darkens upward, the sun ahead at the upper
// right where the craft is heading, a sea of cloud below.
void paint_demosky2(cairo_t* cr) {
  vertical_gradient(cr, 0, 0, 640, 480,
                    {{0, hex(0x0a1a4a)}, {0.5, hex(0x2a5aa8)}, {0.8, hex(0x7ab0e0)}, {1, hex(0xc8e0f4)}});
  glow(cr, 560, 70, 260, hex(0xfff2c8), 0.45);
  glow(cr, 560, 70, 50, hex(0xffffff), 0.9);
  Rng r(8201);
  // Thin high cirrus streaks, slanting the way the craft climbs.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 14; ++i) {
    const double x = r.uniform(-40, 640), y = r.uniform(60, 300), len = r.uniform(80, 200);
    set(cr, hex(0xe8f0ff), 0.25);
    cairo_set_line_width(cr, r.uniform(2, 5));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len, y - len * 0.25);
    cairo_stroke(cr);
  }
  // The sea of cloud, in three rows nearer and brighter toward the bottom.
  for (int row = 0; row < 3; ++row) {
    const double y = 360 + row * 45;
    for (int i = 0; i < 8; ++i)
      cloud(cr, r, i * 90 + r.uniform(-20, 20), y + r.uniform(-10, 10), r.uniform(120, 180), 30 + row * 10,
            mix(hex(0xdfe8f8), hex(0xffffff), row * 0.4), mix(hex(0x7a90c0), hex(0xa8b8d8), row * 0.4), 1.0);
  }
}

// Space, 640 x 240 and shown twice: stars and a thin veil of nebula that
// wrap top to bottom.
void paint_demospace(cairo_t* cr) {
  vertical_gradient(cr, 0, 0, 640, 240, {{0, hex(0x04050f)}, {0.5, hex(0x070920)}, {1, hex(0x04050f)}});
  Rng r(8301);
  for (int i = 0; i < 26; ++i) {
    const double x = r.uniform(0, 640), y = r.uniform(0, 240), rad = r.uniform(40, 100);
    const Rgb c = r.chance(0.5) ? hex(0x24406a) : hex(0x4a2a6a);
    for (double dy : {-240.0, 0.0, 240.0}) glow(cr, x, y + dy, rad, c, 0.18);
  }
  Rng s(8302);
  stars(cr, s, 0, 0, 640, 240, 320, 0.9);
  for (int i = 0; i < 6; ++i) {
    const double x = s.uniform(10, 630), y = s.uniform(12, 228);
    glow(cr, x, y, 8, hex(0xbfe0ff), 0.5);
    set(cr, hex(0xffffff));
    cairo_arc(cr, x, y, 1.3, 0, 2 * pi);
    cairo_fill(cr);
  }
}

}  // namespace
}  // namespace bg

KORVANE_SHEET("demosky1.bmp", 640, 516, bg::paint_demosky1);
KORVANE_SHEET("demosky2.bmp", 640, 480, bg::paint_demosky2);
KORVANE_SHEET("demospace.bmp", 640, 240, bg::paint_demospace);
