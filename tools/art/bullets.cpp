// tama_02.bmp: the enemy bullets, the most watched pictures on screen. Three
// colour families (rows k, k + 10, k + 20), a distinct shape per row, bright
// white cores inside saturated bodies and dark rims that read on any ground.
#include <cmath>

#include "art.h"

namespace {

struct Family {
  Rgb body, rim;
};
const Family families[3] = {
    {hex(0xff3a2a), hex(0xffe070)},  // red with a gold rim
    {hex(0x3a7cff), hex(0xa0ecff)},  // blue with an ice rim
    {hex(0x38d838), hex(0xf0ff80)},  // green with a lime rim
};

// Bright ring, body and core: ink, rim colour, body, lighter body, white.
void bullet_disc(cairo_t* cr, double cx, double cy, double rx, double ry, const Family& f, double core = 0.42) {
  struct Layer {
    double s;
    Rgb c;
  } layers[] = {{1.0, ink}, {0.86, f.rim}, {0.7, f.body}, {core + 0.12, shade(f.body, 1.55)}, {core, hex(0xffffff)}};
  for (const Layer& l : layers) {
    ellipse(cr, cx, cy, rx * l.s, ry * l.s);
    set_colour(cr, l.c);
    cairo_fill(cr);
  }
}

void paint_generic(cairo_t* cr, double w, double h, int k, int frame, const Family& f) {
  double cx = w / 2, cy = h / 2, pulse = (frame % 2) ? 0.06 : 0.0;
  switch (k) {
    case 0: bullet_disc(cr, cx, cy, 7.5, 7.5, f, 0.36 + pulse); break;
    case 1: bullet_disc(cr, cx, cy, 7.9, 5.0, f, 0.4 + pulse); break;
    case 2:
      star_shape(cr, cx, cy, 7.9, 4.6, 4, frame * pi / 8);
      flat_fill(cr, f.rim);
      outline(cr, 1.3);
      bullet_disc(cr, cx, cy, 4.4, 4.4, f, 0.5);
      break;
    case 3:
      bullet_disc(cr, cx, cy, 8.3, 8.3, f, 0.3 + pulse);
      cairo_arc(cr, cx, cy, 4.6, 0, 2 * pi);
      set_colour(cr, shade(f.body, 0.6));
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
      break;
    default: {  // arrowhead, points right
      const double arrow[] = {cx + 8, cy, cx - 3, cy - 6.5, cx - 7.5, cy - 4, cx - 4, cy, cx - 7.5, cy + 4, cx - 3, cy + 6.5};
      polygon(cr, arrow, 6);
      flat_fill(cr, f.rim);
      outline(cr, 1.3);
      bullet_disc(cr, cx + 0.5, cy, 4.2 + pulse * 4, 3.2, f, 0.5);
      break;
    }
  }
}

void paint_flash(cairo_t* cr, double w, double h, const Family& f) {
  // A fan of fire opening to the right.
  cairo_move_to(cr, 2, h / 2);
  cairo_line_to(cr, w - 2, 1.5);
  cairo_curve_to(cr, w + 2, h / 2, w + 2, h / 2, w - 2, h - 1.5);
  cairo_close_path(cr);
  flat_fill(cr, shade(f.body, 0.8));
  outline(cr, 1.2);
  glow_ellipse(cr, w * 0.45, h / 2, w * 0.38, h * 0.3, f.rim, shade(f.body, 0.8));
}

void paint_vanish(cairo_t* cr, int step) {
  // An expanding, thinning ring of white fragments.
  double r = 4 + step * 1.4;
  int pieces = 8;
  for (int i = 0; i < pieces; ++i) {
    double a = i * 2 * pi / pieces + step * 0.2;
    double len = 0.5 - step * 0.05;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 14, 14, r, a, a + len);
    set_colour(cr, ink);
    cairo_set_line_width(cr, 3.6 - step * 0.3);
    cairo_stroke_preserve(cr);
    set_colour(cr, step < 4 ? hex(0xffffff) : hex(0xb0c8ff));
    cairo_set_line_width(cr, 2.0 - step * 0.18);
    cairo_stroke(cr);
  }
  if (step < 3) glow_disc(cr, 14, 14, 5 - step * 1.5, hex(0xffffff), hex(0x8090c0));
}

void paint_tama_02(cairo_t* cr) {
  for (int c = 0; c < 3; ++c) {
    const Family& f = families[c];
    // Each family's shared flash and the strips of rows 0-4 (7-9 share row 4's).
    each_cell(cr, "tama_02.bmp", SpriteTable::Bullets, 160 * c, 160 * c + 159, [&](cairo_t* p, double w, double h, int e) {
      int k = (e / 16) % 10, frame = e % 16;
      if (frame == 0 && (k == 5 || k == 6)) {
        paint_flash(p, w, h, f);
      } else if (frame == 0) {
        paint_flash(p, w, h, f);
      } else if (k == 5) {
        bullet_disc(p, w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5, f, 0.3 + (frame == 2 ? 0.08 : 0));
      } else if (k == 6) {
        bullet_disc(p, w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5, f, 0.34 + (frame == 2 ? 0.08 : 0));
        cairo_arc(p, w / 2, h / 2, w * 0.28, frame * 0.6, frame * 0.6 + 2.2);
        set_colour(p, shade(f.body, 0.55));
        cairo_set_line_width(p, 2);
        cairo_stroke(p);
      } else if (frame <= 4) {
        paint_generic(p, w, h, k >= 7 ? 4 : k, frame, f);
      } else if (c == 0 && k == 0) {
        paint_vanish(p, frame - 8);
      }
    });
  }
  // The growing bar and the laser of rows 45 and 46.
  each_cell(cr, "tama_02.bmp", SpriteTable::Bullets, 45 * 16, 46 * 16 + 15, [](cairo_t* p, double w, double h, int e) {
    Family bar{hex(0xff7020), hex(0xfff0a0)};
    if (e / 16 == 45) {
      bullet_disc(p, w / 2, h / 2, w / 2 - 1, h / 2 - 1, bar, e % 16 == 0 ? 0.5 : 0.36);
    } else if (e % 16 == 0) {
      star_shape(p, w / 2, h / 2, 14, 5, 6, 0.2);
      flat_fill(p, hex(0xff80c0));
      outline(p, 1.2);
      glow_disc(p, w / 2, h / 2, 6, hex(0xffc0e0));
    } else {
      Family laser{hex(0xff40a0), hex(0xffc0e8)};
      bullet_disc(p, w / 2, h / 2, w / 2, h / 2 - 0.5, laser, 0.5);
    }
  });
}

}  // namespace

KORVANE_ART_SHEET("tama_02.bmp", paint_tama_02);
