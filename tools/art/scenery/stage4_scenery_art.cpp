// Stage 4's scenery sheet: basalt crags and boulders on the cavern floor,
// their cracks glowing and their feet lit by the lava, and a vent breathing
// smoke. They stand between the far cavern and the near ledge, darker than
// the cavern so they read nearer, their glow dimmer than any enemy fire.
#include <cmath>

#include "draw.h"
#include "enemies/stage4_scenery.h"
#include "scenery/scenery_art.h"
#include "sheet.h"

namespace bg {
namespace {

const Rgb basalt = hex(0x231818), basalt_lit = hex(0x4a2c22), lava_lit = hex(0x8a3418);
const Rgb crack_dim = hex(0x9a3a16), crack_hot = hex(0xd8702a);

// A rock's outline: (x, y) points from its left foot over its top to its
// right foot.
void rock(cairo_t* cr, const std::vector<double>& xy, double h, uint32_t seed) {
  auto outline = [&] {
    cairo_move_to(cr, xy[0], h);
    for (size_t i = 0; i + 1 < xy.size(); i += 2) cairo_line_to(cr, xy[i], xy[i + 1]);
    cairo_line_to(cr, xy[xy.size() - 2], h);
    cairo_close_path(cr);
  };
  double top = h;
  for (size_t i = 1; i < xy.size(); i += 2) top = std::min(top, xy[i]);
  outline();
  cairo_save(cr);
  cairo_clip(cr);
  // Dark body, the lava's glow rising from its foot.
  vertical_gradient(cr, 0, top, 400, h - top, {{0, basalt}, {0.55, basalt}, {1, mix(basalt, lava_lit, 0.8)}});
  // Facets lit from the lava on the right-hand faces.
  Rng r(seed);
  for (size_t i = 2; i + 1 < xy.size(); i += 2) {
    if (xy[i + 1] <= xy[i - 1]) continue;  // only the faces going down to the right
    const double mx = (xy[i - 2] + xy[i]) / 2;
    fill_path(cr, {xy[i - 2], xy[i - 1], xy[i], xy[i + 1], mx + 6, h, mx - 4, h}, mix(basalt, basalt_lit, r.uniform(0.3, 0.7)));
  }
  // Glowing cracks.
  for (int k = 0; k < 4; ++k) {
    double x = r.uniform(xy[0] + 20, xy[xy.size() - 2] - 20), y = h - r.uniform(8, 30);
    set(cr, k % 2 ? crack_dim : crack_hot);
    cairo_set_line_width(cr, k % 2 ? 1.6 : 1.1);
    cairo_move_to(cr, x, y);
    for (int s = 0; s < 5; ++s) {
      x += r.uniform(-7, 7);
      y -= r.uniform(6, 14);
      cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
  }
  // A warm rim where the cavern's glow catches the edges.
  outline();
  set(cr, mix(basalt_lit, lava_lit, 0.5));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
  outline();
  set(cr, hex(0x0e0808));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void paint_rock(cairo_t* cr, double w, double h, int kind) {
  switch (kind) {
    case 1:  // twin spires
      rock(cr, {8, 110, 30, 70, 44, 30, 54, 14, 64, 40, 78, 52, 96, 8, 108, 30, 122, 64, 150, 80, 176, 104, 204, 120}, h, 41);
      break;
    case 2:  // a heap of boulders
      rock(cr, {4, 120, 20, 90, 46, 72, 72, 66, 92, 78, 110, 60, 140, 58, 166, 74, 184, 96, 208, 124}, h, 42);
      break;
    case 3:  // columns of basalt, broken at their tops
      rock(cr, {14, 120, 14, 64, 40, 58, 40, 44, 66, 38, 66, 28, 92, 34, 92, 50, 118, 54, 118, 70, 144, 76, 144, 96, 170, 104, 196, 124}, h, 43);
      set(cr, hex(0x140c0c));
      for (double x : {40.0, 66.0, 92.0, 118.0, 144.0}) cairo_rectangle(cr, x - 1, 60, 2, h - 70);
      cairo_fill(cr);
      break;
    default:  // a leaning crag
      rock(cr, {10, 118, 30, 96, 60, 60, 96, 26, 130, 6, 146, 14, 138, 42, 150, 70, 180, 96, 212, 122}, h, 44);
      break;
  }
  (void)w;
}

// The vent: a low cone, its crater glowing, lava down its flanks and smoke
// rising and drifting back.
void paint_vent(cairo_t* cr, double w, double h) {
  // Smoke first, behind the cone.
  Rng r(55);
  for (int i = 7; i >= 0; --i) {
    const double t = i / 7.0;
    const double x = 128 - 40 * t + r.uniform(-6, 6), y = 60 - 56 * t, rad = 10 + 14 * t;
    set(cr, mix(hex(0x3a2c2c), hex(0x5a4640), 0.3));
    cairo_arc(cr, x, y, rad, 0, 2 * pi);
    cairo_fill(cr);
    set(cr, hex(0x6a524a));
    cairo_arc(cr, x + rad * 0.2, y + rad * 0.25, rad * 0.5, 0, 2 * pi);  // lit from the crater below
    cairo_fill(cr);
  }
  rock(cr, {10, h - 20, 50, 110, 90, 70, 106, 64, 150, 66, 170, 76, 200, 110, 232, h - 16}, h, 56);
  // The crater's mouth.
  cairo_save(cr);
  cairo_translate(cr, 128, 67);
  cairo_scale(cr, 1, 0.28);
  ring_glow(cr, 0, 0, 22, hex(0xe88a3a), hex(0x6a1a0e), 4);
  cairo_restore(cr);
  // Lava runs.
  set(cr, crack_dim);
  cairo_set_line_width(cr, 2.2);
  for (auto [x0, x1] : {std::pair{112.0, 92.0}, std::pair{140.0, 170.0}}) {
    cairo_move_to(cr, x0, 70);
    cairo_curve_to(cr, x0, 100, x1, 110, x1, h - 10);
  }
  cairo_stroke(cr);
  (void)w;
}

void stage4data(cairo_t* cr) {
  each_scenery(cr, "stage4data.bmp", stage4_motions, 1, 5, [](cairo_t* c, double w, double h, int s, double, double) {
    if (s == 5)
      paint_vent(c, w, h);
    else
      paint_rock(c, w, h, s);
  });
}

KORVANE_ART_SHEET("stage4data.bmp", stage4data);

}  // namespace
}  // namespace bg
