// Stage 2: the city at night. Only a far layer: a violet night sky with the
// glow of the burning city on the horizon, distant hills and a radio mast
// line; one column carries the moon. The city's buildings are scenery.
#include <cmath>

#include "backgrounds/bg_paint.h"
#include "sheet.h"

namespace bg {
namespace {

void paint_night_sky(cairo_t* cr, bool with_moon) {
  vertical_gradient(cr, 0, 0, 160, 480,
                    {{0.0, hex(0x06061a)},
                     {0.35, hex(0x141438)},
                     {0.60, hex(0x2b2152)},
                     {0.78, hex(0x5a2f5e)},
                     {0.90, hex(0x9a4a4c)},
                     {1.0, hex(0xc9753f)}});
  // Stars fade out toward the glow; the same scatter in both strips keeps
  // the edges alike.
  Rng rng(201);
  wrapped(cr, 160, [&] {
    Rng r = rng;
    stars(cr, r, 0, 0, 160, 260, 46, 0.9);
    stars(cr, r, 0, 260, 160, 80, 10, 0.4);
  });
  if (with_moon) {
    const double mx = 84, my = 96, mr = 26;
    glow(cr, mx, my, 74, hex(0xb9b6e8), 0.22);
    glow(cr, mx, my, 46, hex(0xe8e4ff), 0.35);
    cairo_pattern_t* g = cairo_pattern_create_radial(mx - 9, my - 10, 2, mx, my, mr);
    // A pale gold moon, shaded within the backdrops' ceiling of 0.25 so the
    // bullets still outshine it; the dark sky around makes it glow.
    const Stop face[] = {{0, tone(0xfff0c0, 0.245)}, {0.7, tone(0xf0dcb0, 0.2)}, {1, tone(0xd8c4b0, 0.13)}};
    for (const Stop& f : face) cairo_pattern_add_color_stop_rgb(g, f.at, f.colour.r, f.colour.g, f.colour.b);
    cairo_set_source(cr, g);
    cairo_arc(cr, mx, my, mr, 0, 2 * pi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Seas of the moon.
    const double seas[][3] = {{-8, -4, 7}, {6, 6, 5}, {-2, 11, 4}, {9, -9, 3.5}};
    for (auto& s : seas) {
      set(cr, tone(0xb8a888, 0.1), 0.55);
      cairo_arc(cr, mx + s[0], my + s[1], s[2], 0, 2 * pi);
      cairo_fill(cr);
    }
  }
  // Thin bands of cloud lit from below by the fires.
  Periodic band(202, 160, 4, 0.5);
  for (int i = 0; i < 3; ++i) {
    double y0 = 290 + i * 34;
    set(cr, mix(hex(0x3a2a5a), hex(0x9a4e56), i / 2.0), 0.55);
    cairo_move_to(cr, 0, y0 + 6 * band(0 + i * 30));
    for (double x = 0; x <= 160; x += 2) cairo_line_to(cr, x, y0 + 6 * band(x + i * 30));
    for (double x = 160; x >= 0; x -= 2) cairo_line_to(cr, x, y0 + 9 + 4 * band(x * 2 + i * 50));
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Hills, the far skyline and the glow over it.
  Periodic hills(203, 160, 5, 0.6);
  set(cr, hex(0x3b1f3c));
  fill_under(cr, 0, 160, 480, [&](double x) { return 400 + 10 * hills(x); });
  // The far skyline: towers with lit windows and mast lamps, the fire glow
  // behind and below them.
  Rng towers(204);
  wrapped(cr, 160, [&] {
    Rng r = towers;
    for (int i = 0; i < 3; ++i) glow(cr, i * 53 + 20, 462, 46, hex(0xff7a30), 0.4);
    double x = 0;
    while (x < 160) {
      const double w = r.uniform(9, 22), h = r.uniform(14, 52), top = 446 - h;
      set(cr, mix(hex(0x1e1026), hex(0x2e1830), r.uniform(0, 1)));
      cairo_rectangle(cr, x, top, w, 480 - top);
      cairo_fill(cr);
      set(cr, hex(0x4a2a44));
      cairo_rectangle(cr, x, top, 1.2, 480 - top);
      cairo_fill(cr);
      for (double wy = top + 4; wy < 470; wy += 5)
        for (double wx = x + 2; wx < x + w - 2; wx += 4)
          if (r.chance(0.22)) {
            set(cr, r.chance(0.7) ? tone(0xffb040, 0.24) : tone(0x80c0ff, 0.22), 0.9);
            cairo_rectangle(cr, wx, wy, 1.6, 1.6);
            cairo_fill(cr);
          }
      if (h > 40) {
        set(cr, hex(0x1e1026));
        cairo_rectangle(cr, x + w / 2 - 0.6, top - 12, 1.2, 12);
        cairo_fill(cr);
        glow(cr, x + w / 2, top - 12, 4, hex(0xff3030), 0.9);
      }
      x += w + r.uniform(0, 4);
    }
    // Smoke rising from the fires, lit from below.
    for (int i = 0; i < 4; ++i) {
      double sx = r.uniform(0, 160);
      cairo_save(cr);
      cairo_translate(cr, sx, 408);
      cairo_scale(cr, 1.6, 1);
      glow(cr, 0, 0, 20, hex(0x6a2a3a), 0.45);
      cairo_restore(cr);
    }
  });
}

void haikei2_1(cairo_t* cr) {
  in_cell(cr, 0, 0, 160, 480, [&] { paint_night_sky(cr, false); });
  in_cell(cr, 160, 0, 160, 480, [&] { paint_night_sky(cr, true); });
}

KORVANE_SHEET("haikei2_1.bmp", 320, 480, haikei2_1);

}  // namespace
}  // namespace bg
