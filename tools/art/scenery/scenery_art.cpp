/*
 * Shared painting helpers for the scenery sheets. each_scenery walks a sheet's scenery cells and
 * hands each painter the piece's draw offset from the motion table. path, fill_path, ring_glow and
 * truss build solid shapes. bank_puffs lays out a bank's puffs sorted by x, which paint_cloud
 * relies on when it bridges the first and last puff with a flat underside.
 */
#include "scenery/scenery_art.h"

#include <algorithm>
#include <cmath>

#include "draw.h"

namespace bg {

void each_scenery(cairo_t* cr, const char* sheet, std::span<const PieceMotion> motions, int first, int last,
                  const std::function<void(cairo_t*, double, double, int, double, double)>& paint) {
  ::each_cell(cr, sheet, SpriteTable::Scenery, first, last, [&](cairo_t* c, double w, double h, int sprite) {
    // A sprite outside every motion range is painted with its position at the cell's top-left.
    // Where ranges overlap, the last matching entry wins.
    double ax = 0, ay = 0;
    for (const PieceMotion& m : motions)
      if (sprite >= m.first && sprite <= m.last) ax = m.draw_dx, ay = m.draw_dy;
    paint(c, w, h, sprite, ax, ay);
  });
}

void path(cairo_t* cr, std::initializer_list<double> xy) {
  const double* p = xy.begin();
  cairo_move_to(cr, p[0], p[1]);
  // Needs at least one pair; the i + 1 bound drops a trailing unpaired value.
  for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
  cairo_close_path(cr);
}

void fill_path(cairo_t* cr, std::initializer_list<double> xy, Rgb c) {
  path(cr, xy);
  set(cr, c);
  cairo_fill(cr);
}

void ring_glow(cairo_t* cr, double cx, double cy, double r, Rgb core, Rgb rim, int rings) {
  for (int i = 0; i < rings; ++i) {
    // Needs two or more rings. Rings run from rim at full radius to core at a fifth of it: with 3
    // rings, t is 0, 0.5 and 1, the radii r, 0.6r and 0.2r, and each smaller ring lands over the
    // last.
    const double t = static_cast<double>(i) / (rings - 1);
    set(cr, mix(rim, core, t));
    cairo_arc(cr, cx, cy, r * (1.0 - 0.8 * t), 0, 2 * pi);
    cairo_fill(cr);
  }
}

void paint_cloud(cairo_t* cr, const std::vector<Puff>& puffs, double bottom, const CloudTones& tones) {
  if (puffs.empty()) return;
  // The puffs' bounding box, used by the body gradient and the underside shading.
  double x0 = 1e9, x1 = -1e9, top = 1e9;
  for (const Puff& p : puffs) {
    x0 = std::min(x0, p.x - p.r);
    x1 = std::max(x1, p.x + p.r);
    top = std::min(top, p.y - p.r);
  }
  // The silhouette: every puff, and the flat underside between the outer ones.
  auto silhouette = [&](double inset) {
    cairo_new_path(cr);
    for (const Puff& p : puffs) {
      cairo_new_sub_path(cr);
      // The floor of 1 px keeps a puff smaller than the inset from getting a negative radius.
      cairo_arc(cr, p.x, p.y, std::max(1.0, p.r - inset), 0, 2 * pi);
    }
    const Puff& first = puffs.front();
    const Puff& last = puffs.back();
    const double flat_top = std::min(first.y, last.y);
    // Bridges front to back, which must be the outermost puffs, as in bank_puffs's output. It runs
    // from the higher of their centres down to the underside.
    cairo_rectangle(cr, first.x, flat_top, last.x - first.x, bottom - inset - flat_top);
  };
  // Winding, so overlapping puffs and the bridge join into one shape rather than cancelling where
  // they overlap.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The rim: the whole silhouette, then the body inside it.
  silhouette(0);
  set(cr, tones.rim);
  cairo_fill(cr);
  cairo_save(cr);
  // The 2 px inset clip leaves the rim fill showing as a border round the body.
  silhouette(2);
  cairo_clip(cr);
  // Body: shaded at the underside, mid tone above.
  vertical_gradient(cr, x0, top, x1 - x0, bottom - top + 1, {{0.0, tones.mid}, {0.55, tones.mid}, {1.0, tones.shade}});
  // Each puff lit from the upper left, the later ones over the earlier.
  for (const Puff& p : puffs) {
    // The highlight's inner circle sits up-left of the centre and fades to a transparent mid tone
    // at the puff's edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(p.x - p.r * 0.35, p.y - p.r * 0.45, p.r * 0.1, p.x - p.r * 0.1,
                                                     p.y - p.r * 0.15, p.r * 1.0);
    cairo_pattern_add_color_stop_rgba(g, 0, tones.lit.r, tones.lit.g, tones.lit.b, 1.0);
    cairo_pattern_add_color_stop_rgba(g, 0.55, tones.lit.r, tones.lit.g, tones.lit.b, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, tones.mid.r, tones.mid.g, tones.mid.b, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, p.x, p.y, p.r, 0, 2 * pi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // The underside again, over the lit puffs that reach it.
  cairo_pattern_t* under = cairo_pattern_create_linear(0, bottom - 24, 0, bottom);
  // Darkens the bottom 24 px back toward shade, where lit puffs reach down over the underside.
  cairo_pattern_add_color_stop_rgba(under, 0, tones.shade.r, tones.shade.g, tones.shade.b, 0.0);
  cairo_pattern_add_color_stop_rgba(under, 1, tones.shade.r, tones.shade.g, tones.shade.b, 1.0);
  cairo_set_source(cr, under);
  cairo_rectangle(cr, x0, bottom - 24, x1 - x0, 24);
  cairo_fill(cr);
  cairo_pattern_destroy(under);
  cairo_restore(cr);
}

std::vector<Puff> bank_puffs(uint32_t seed, double x0, double x1, double base, double height, int count) {
  Rng r(seed);
  std::vector<Puff> out;
  for (int i = 0; i < count; ++i) {
    // With count 4, t is 0.125, 0.375, 0.625 and 0.875, so the swell lifts the radius factor from
    // about 0.36 at the ends to 0.52 in the middle, times height.
    const double t = (i + 0.5) / count;
    const double swell = std::sin(t * pi);
    const double rad = height * (0.24 + 0.3 * swell) * r.uniform(0.85, 1.1);
    const double x = x0 + (x1 - x0) * t + r.uniform(-0.2, 0.2) * (x1 - x0) / count;
    // The centre sits 0.6 to 0.75 radii above base, so each puff's lower edge reaches below it.
    out.push_back({x, base - rad * r.uniform(0.6, 0.75), rad});
  }
  // A few smaller puffs on top.
  for (int i = 0; i < count / 2; ++i) {
    const double t = r.uniform(0.2, 0.8);
    const double rad = height * r.uniform(0.18, 0.27);
    out.push_back({x0 + (x1 - x0) * t, base - height * std::sin(t * pi) * r.uniform(0.5, 0.66), rad});
  }
  // Sorted by x so paint_cloud draws left to right and its first and last puffs are the outermost.
  std::sort(out.begin(), out.end(), [](const Puff& a, const Puff& b) { return a.x < b.x; });
  return out;
}

void truss(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c, double line) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  // Too short to give a direction, so nothing is drawn.
  if (len < 1) return;
  const double ux = (x1 - x0) / len, uy = (y1 - y0) / len;
  // The normal at half the width sets each chord off to one side of the centre line.
  const double nx = -uy * width / 2, ny = ux * width / 2;
  set(cr, c);
  cairo_set_line_width(cr, line);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, x0 + side * nx, y0 + side * ny);
    cairo_line_to(cr, x1 + side * nx, y1 + side * ny);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, line * 0.75);
  // Each bay is about as long as the girder is wide, at least 4 px, with one brace per bay. A 100
  // px girder 10 px wide gets 10 bays, the braces alternating direction.
  const int bays = std::max(1, static_cast<int>(len / std::max(width, 4.0)));
  for (int i = 0; i < bays; ++i) {
    const double a = static_cast<double>(i) / bays, b = static_cast<double>(i + 1) / bays;
    const int s = i % 2 ? 1 : -1;
    cairo_move_to(cr, x0 + (x1 - x0) * a + s * nx, y0 + (y1 - y0) * a + s * ny);
    cairo_line_to(cr, x0 + (x1 - x0) * b - s * nx, y0 + (y1 - y0) * b - s * ny);
  }
  cairo_stroke(cr);
}

}  // namespace bg
