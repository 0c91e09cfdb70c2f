// Stage 7's scenery pictures, painted onto stage7data.bmp beside the
// backdrop bands and the core pillar. The light of the tunnel's mouth and
// the last light are painted for blending: the mouth's light is added to the
// screen, so it is painted on black and stays dim; the last light is laid
// over the screen when the stage fades out. The fortress pieces streaming
// past keep the crimson and gold of its tunnel, lit by embers in the red
// stretch and by cold blue lights in the blue one.
#include <cmath>

#include "draw.h"
#include "enemies/stage7_scenery.h"
#include "scenery/scenery_art.h"

namespace bg {
namespace {

constexpr const char* sheet = "stage7data.bmp";

const Rgb plate = hex(0x4a1c34), plate_lit = hex(0x8a4060), plate_dark = hex(0x1a0810), gold = hex(0xa8843a);

struct Lights {
  Rgb core, rim;
};
const Lights ember{hex(0xf09060), hex(0x7a2014)};
const Lights cold{hex(0x9ab4ff), hex(0x28306a)};

// The light of the tunnel's mouth: a broad band of light over the whole
// height, with streaks, on black.
void paint_mouth_light(cairo_t* cr, double w, double h) {
  set(cr, hex(0x000000));
  cairo_paint(cr);
  // Black at both edges (no edge shows where it is added to the screen, and
  // two side by side join), brightest in the middle.
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, w, 0);
  const double stops[][4] = {{0, 0, 0, 0},           {0.12, 0.05, 0.025, 0.07}, {0.3, 0.17, 0.1, 0.22},
                             {0.5, 0.36, 0.27, 0.44}, {0.7, 0.17, 0.1, 0.22},    {0.88, 0.05, 0.025, 0.07},
                             {1, 0, 0, 0}};
  for (auto& s : stops) cairo_pattern_add_color_stop_rgb(band, s[0], s[1], s[2], s[3]);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  Rng r(770);
  for (int i = 0; i < 26; ++i) {
    const double x = r.uniform(50, w - 50), wd = r.uniform(2, 9);
    const double a = 0.05 + 0.09 * (1 - std::abs(x - w / 2) / (w / 2));
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.8, 0.95, 0);
    cairo_pattern_add_color_stop_rgba(g, r.uniform(0.3, 0.7), 1, 0.8, 0.95, a);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.95, 0);
    cairo_rectangle(cr, x, 0, wd, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

// The last light: a ring of the fortress's energy round the playfield's
// centre with short rays, open inside and out.
void paint_last_light(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  for (int i = 0; i < 24; ++i) {
    const double a = i * 2 * pi / 24, len = i % 2 ? 196 : 206;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    fill_path(cr, {150, -5, len, -1.5, len, 1.5, 150, 5}, i % 2 ? hex(0x6a3a6a) : hex(0x9a5a8a));
    cairo_restore(cr);
  }
  const double radii[] = {186, 178, 170, 162, 154};
  const Rgb tones[] = {hex(0x4a1e44), hex(0x8a3a74), hex(0xc07aa4), hex(0x8a3a74), hex(0x4a1e44)};
  for (int i = 0; i < 5; ++i) {
    set(cr, tones[i]);
    cairo_arc(cr, cx, cy, radii[i], 0, 2 * pi);
    cairo_fill(cr);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_arc(cr, cx, cy, 148, 0, 2 * pi);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  (void)h;
}

void light(cairo_t* cr, double x, double y, double r, const Lights& l) { ring_glow(cr, x, y, r, l.core, l.rim, 4); }

// A column of the fortress from y0 to y1 around x, `half` px to each side,
// with gold rings and lights up its middle.
void column(cairo_t* cr, double x, double y0, double y1, double half, const Lights& l, int style) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x - half, 0, x + half, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, plate_lit.r, plate_lit.g, plate_lit.b);
  cairo_pattern_add_color_stop_rgb(g, 0.35, plate.r, plate.g, plate.b);
  cairo_pattern_add_color_stop_rgb(g, 1, plate_dark.r, plate_dark.g, plate_dark.b);
  cairo_rectangle(cr, x - half, y0, 2 * half, y1 - y0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  const double step = style == 1 ? 34 : 50;
  for (double y = y0 + 14; y < y1 - 6; y += step) bevel_box(cr, x - half - 4, y, 2 * half + 8, 7, gold, 1.5);
  set(cr, plate_dark);
  cairo_rectangle(cr, x - 3, y0 + 20, 6, y1 - y0 - 40);
  cairo_fill(cr);
  for (double y = y0 + 40; y < y1 - 30; y += step) light(cr, x, y, 3.5, l);
}

void paint_tower(cairo_t* cr, double ax, double ay, double h, int kind, const Lights& l) {
  if (kind == 0) {
    column(cr, ax, 4, h - 4, 15, l, 0);
    // Flanged ends.
    for (double y : {0.0, h - 12}) bevel_box(cr, ax - 26, y, 52, 12, plate, 2);
  } else {
    for (int side = -1; side <= 1; side += 2) column(cr, ax + side * 14, 0, h, 7, l, 1);
    truss(cr, ax, 6, ax, h - 6, 22, gold, 2.2);
  }
  light(cr, ax, ay, 5, l);
}

void paint_strut(cairo_t* cr, double ax, double h, int kind, const Lights& l) {
  switch (kind) {
    case 0:  // a spire with its beacon
      fill_path(cr, {ax - 3, 0, ax + 3, 0, ax + 16, h, ax - 16, h}, plate);
      fill_path(cr, {ax - 3, 0, ax, 0, ax - 6, h, ax - 16, h}, plate_lit);
      for (double y = 40; y < h; y += 40) bevel_box(cr, ax - 4 - y * 0.06, y, 8 + y * 0.12, 5, gold, 1);
      light(cr, ax, 6, 5, l);
      break;
    case 1:  // a broken girder
      truss(cr, ax - 10, h, ax + 6, 10, 16, gold, 2);
      fill_path(cr, {ax - 2, 4, ax + 14, 14, ax + 6, 22}, plate_lit);
      light(cr, ax - 6, h * 0.55, 4, l);
      break;
    default:  // a tank in its rings
      column(cr, ax, 10, h - 10, 18, l, 1);
      set(cr, plate_lit);
      cairo_save(cr);
      cairo_translate(cr, ax, 10);
      cairo_scale(cr, 1, 0.3);
      cairo_arc(cr, 0, 0, 18, 0, 2 * pi);
      cairo_restore(cr);
      cairo_fill(cr);
      break;
  }
}

void paint_beacon(cairo_t* cr, double ax, double ay, int kind, const Lights& l) {
  switch (kind) {
    case 0:  // an orb in its cage
      light(cr, ax, ay, 11, l);
      set(cr, gold);
      cairo_set_line_width(cr, 2);
      for (double a : {-0.9, 0.0, 0.9}) {
        cairo_save(cr);
        cairo_translate(cr, ax, ay);
        cairo_scale(cr, std::cos(a) * 0.9 + 0.1, 1);
        cairo_arc(cr, 0, 0, 16, 0, 2 * pi);
        cairo_restore(cr);
        cairo_stroke(cr);
      }
      break;
    case 1:  // a lamp post and its ring of lights
      fill_path(cr, {ax - 3, ay, ax + 3, ay, ax + 5, ay + 56, ax - 5, ay + 56}, plate);
      bevel_box(cr, ax - 20, ay - 6, 40, 8, plate, 1.5);
      for (double dx : {-16.0, -5.0, 5.0, 16.0}) light(cr, ax + dx, ay - 10, 3.5, l);
      break;
    default:  // three lights on a strut
      fill_path(cr, {ax - 2, ay - 50, ax + 2, ay - 50, ax + 3, ay + 50, ax - 3, ay + 50}, plate);
      for (double dy : {-40.0, 0.0, 36.0}) {
        bevel_box(cr, ax - 9, ay + dy - 3, 18, 6, gold, 1);
        light(cr, ax + 10, ay + dy, 4.5, l);
      }
      break;
  }
}

}  // namespace

void paint_stage7_scenery(cairo_t* cr) {
  each_scenery(cr, sheet, stage7_motions, 1, 1, [](cairo_t* c, double w, double h, int, double, double) {
    paint_mouth_light(c, w, h);
  });
  // Picture 2 has no piece: the fade-out draws it.
  ::each_cell(cr, sheet, SpriteTable::Scenery, 2, 2, [](cairo_t* c, double w, double h, int) { paint_last_light(c, w, h); });
  each_scenery(cr, sheet, stage7_motions, 4, 21, [](cairo_t* c, double, double h, int s, double ax, double ay) {
    const bool blue = s >= 13;
    const Lights& l = blue ? cold : ember;
    const int k = blue ? s - 9 : s;  // the blue set repeats the red one's shapes
    if (k <= 5)
      paint_tower(c, ax, ay, h, k - 4, l);
    else if (k <= 9)
      paint_strut(c, ax, h, k - 7, l);
    else
      paint_beacon(c, ax, ay, k - 10, l);
  });
}

}  // namespace bg
