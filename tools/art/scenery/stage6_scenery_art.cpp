// Stage 6's scenery sheet: a rib of the service tunnel, standing just before
// its far wall (steel like the tunnel's own ribs, lit on its left face), and
// the far ceiling's and floor's lamps in four frames of their slow pulse.
#include "draw.h"
#include "enemies/stage6_scenery.h"
#include "scenery/scenery_art.h"
#include "sheet.h"

namespace bg {
namespace {

const Rgb steel = hex(0x3c4a52), steel_lit = hex(0x76848c), steel_dark = hex(0x1c2226), amber = hex(0xffb347);

void paint_rib(cairo_t* cr, double w, double h, double ax) {
  // Flanges where it meets the far ceiling and floor.
  for (double y : {0.0, h - 10}) bevel_box(cr, ax - 24, y, 48, 10, steel, 2);
  // The web, darker toward the middle where the far wall's shadow falls.
  vertical_gradient(cr, ax - 10, 10, 20, h - 20, {{0, steel}, {0.5, mix(steel, steel_dark, 0.6)}, {1, steel}});
  set(cr, steel_lit);
  cairo_rectangle(cr, ax - 10, 10, 3, h - 20);
  cairo_fill(cr);
  set(cr, steel_dark);
  cairo_rectangle(cr, ax + 7, 10, 3, h - 20);
  cairo_fill(cr);
  set(cr, mix(steel, steel_lit, 0.5));
  for (double y = 18; y < h - 14; y += 16) {
    cairo_arc(cr, ax - 3, y, 1.2, 0, 2 * pi);
    cairo_fill(cr);
  }
  // A small marker lamp at the height of the far wall's slot.
  ring_glow(cr, ax + 1, 88, 3, mix(amber, hex(0xffffff), 0.2), hex(0x6a4a1a), 3);
  (void)w;
}

void paint_lamp(cairo_t* cr, double w, double h, int frame) {
  const double level[] = {0.25, 0.55, 1.0, 0.55};
  const double cx = w / 2, cy = h / 2;
  bevel_box(cr, cx - 18, cy - 4, 36, 8, steel, 1.5);
  rounded_rect(cr, cx - 11, cy - 8, 22, 16, 5);
  set(cr, steel_dark);
  cairo_fill(cr);
  const Rgb off = hex(0x4a3418);
  ring_glow(cr, cx, cy, 6.5, mix(off, mix(amber, hex(0xfff0d0), 0.25), level[frame]), mix(off, hex(0xa0601c), level[frame]), 4);
}

void stage6data(cairo_t* cr) {
  each_scenery(cr, "stage6data.bmp", stage6_motions, 1, 5, [](cairo_t* c, double w, double h, int s, double ax, double) {
    if (s == 1)
      paint_rib(c, w, h, ax);
    else
      paint_lamp(c, w, h, s - 2);
  });
}

KORVANE_ART_SHEET("stage6data.bmp", stage6data);

}  // namespace
}  // namespace bg
