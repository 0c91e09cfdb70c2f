/*
 * Cairo drawing helpers shared by the art tools: colour arithmetic, shaded fills with ink
 * outlines, path builders, outlined text, and wrappers that confine painting to one sprite
 * rectangle. The path builders only add to the current path. The fills ending in fill_preserve
 * keep that path, so outline can then stroke the same shape, which is why metal_shape fills before
 * it outlines. in_cell and each_cell look rectangles up from the sprite tables and hand each one
 * to in_rect, which translates to the cell so painters draw in local coordinates and receive the
 * cell's width and height.
 */
#include "draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

Rgb mix(Rgb a, Rgb b, double t) { return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Factors up to 1 darken by scaling each channel. Above 1, the excess is mixed toward white and
// capped at white: 1.55 goes 55% of the way, and 2.5 gives white.
Rgb shade(Rgb c, double f) {
  if (f <= 1.0) return Rgb{c.r * f, c.g * f, c.b * f};
  return mix(c, Rgb{1, 1, 1}, std::min(1.0, f - 1.0));
}

void set_colour(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void set_linear_gradient(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<ColourStop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const ColourStop& s : stops) cairo_pattern_add_color_stop_rgb(p, s.at, s.colour.r, s.colour.g, s.colour.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);  // the context keeps its own reference
}

void metal_fill(cairo_t* cr, Rgb base, double x, double y, double w, double h) {
  // The gradient runs diagonally from the top-left corner, from 1.55 of base down to 0.45 of base.
  // Preserving the path lets a following outline stroke it.
  set_linear_gradient(cr, x, y, x + w * 0.6, y + h,
                      {{0.0, shade(base, 1.55)}, {0.35, base}, {0.62, shade(base, 0.8)}, {1.0, shade(base, 0.45)}});
  cairo_fill_preserve(cr);
}

void flat_fill(cairo_t* cr, Rgb c) {
  set_colour(cr, c);
  cairo_fill_preserve(cr);
}

void outline(cairo_t* cr, double width) {
  set_colour(cr, ink);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void metal_shape(cairo_t* cr, Rgb base, double x, double y, double w, double h, double line) {
  metal_fill(cr, base, x, y, w, h);
  outline(cr, line);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // The unit circle is drawn under a scaled matrix, and the matrix is restored before any stroke
  // so line widths stay unscaled. Radii are clamped to 0.01 so a zero radius never makes the scale
  // singular.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  // Starting a new sub-path stops the arc from joining a line to any earlier point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
  cairo_restore(cr);
}

void glow_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, Rgb rim) {
  struct Layer {
    double scale;
    Rgb c;
  } layers[] = {{1.0, rim}, {0.84, shade(colour, 0.7)}, {0.68, colour}, {0.46, shade(colour, 1.5)}, {0.24, hex(0xffffff)}};
  for (const Layer& l : layers) {
    ellipse(cr, cx, cy, rx * l.scale, ry * l.scale);
    set_colour(cr, l.c);
    cairo_fill(cr);
  }
}

void glow_disc(cairo_t* cr, double cx, double cy, double r, Rgb colour, Rgb rim) {
  glow_ellipse(cr, cx, cy, r, r, colour, rim);
}

// xy holds `points` x,y pairs, so it needs 2*points values and at least one pair.
void polygon(cairo_t* cr, const double* xy, int points) {
  cairo_move_to(cr, xy[0], xy[1]);
  for (int i = 1; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  cairo_close_path(cr);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is capped at half the shorter side, so an 8 x 4 box asked for radius 3 gets 2.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

namespace {

void select_font(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

}  // namespace

void outlined_text(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb top, Rgb bottom, double max_w,
                   double outline_w) {
  cairo_save(cr);
  if (size <= 0) size = 40;
  select_font(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  // Width scales with size, so one rescale fits text plus outline into max_w. For example, width
  // 200 at size 40, with max_w 160 and outline 4, gives size 40*156/200 = 31.2.
  if (max_w > 0 && e.width > max_w - outline_w) {
    size *= (max_w - outline_w) / e.width;
    select_font(cr, size);
    cairo_text_extents(cr, text, &e);
  }
  // Subtracting the bearings centres the inked box itself, not the advance, on (cx, cy).
  double x = cx - e.width / 2 - e.x_bearing, y = cy - e.height / 2 - e.y_bearing;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text);
  set_colour(cr, ink);
  cairo_set_line_width(cr, outline_w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The text is stroked first and its path kept, so the gradient fill then covers the inner half
  // of the outline.
  cairo_stroke_preserve(cr);
  set_linear_gradient(cr, 0, cy - e.height / 2, 0, cy + e.height / 2, {{0, top}, {1, bottom}});
  cairo_fill(cr);
  cairo_restore(cr);
}

double common_text_size(cairo_t* cr, std::initializer_list<const char*> texts, double size, double max_w,
                        double outline_w) {
  cairo_save(cr);
  select_font(cr, size);
  double fit = size;
  for (const char* text : texts) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Text scales with its size, so one measure at `size` tells the fit.
    if (e.width > max_w - outline_w) fit = std::min(fit, size * (max_w - outline_w) / e.width);
  }
  cairo_restore(cr);
  return fit;
}

// Here (x, y) is the baseline origin of the text, not its centre.
void outlined_text_left(cairo_t* cr, const char* text, double x, double y, double size, Rgb fill, double outline_w) {
  cairo_save(cr);
  select_font(cr, size);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text);
  set_colour(cr, ink);
  cairo_set_line_width(cr, outline_w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  set_colour(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void in_rect(cairo_t* cr, const SpriteRect& rc, const std::function<void(cairo_t*, double, double)>& paint) {
  // A rectangle without a sheet paints nothing.
  if (!rc.sheet) return;
  cairo_save(cr);
  cairo_rectangle(cr, rc.x, rc.y, rc.w, rc.h);
  cairo_clip(cr);
  cairo_translate(cr, rc.x, rc.y);
  // Clearing the path keeps the clip rectangle from being swept into the painter's first fill.
  cairo_new_path(cr);
  paint(cr, rc.w, rc.h);
  cairo_restore(cr);
}

void in_cell(cairo_t* cr, SpriteTable table, int entry, const std::function<void(cairo_t*, double, double)>& paint) {
  SpriteRect rc = sprite_rect(table, entry);
  // A missing entry is only reported; in_rect then skips it.
  if (!rc.sheet) std::fprintf(stderr, "korvane_paint: no rectangle for entry %d\n", entry);
  in_rect(cr, rc, paint);
}

void each_cell(cairo_t* cr, const char* sheet, SpriteTable table, int first, int last,
               const std::function<void(cairo_t*, double, double, int)>& paint) {
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (run.table != table || std::string_view(run.sheet) != sheet) continue;
    for (int i = 0; i < run.count; ++i) {
      int entry = run_entry(run, i);
      // The bounds first and last are both inclusive.
      if (entry < first || entry > last) continue;
      in_rect(cr, run_rect(run, i), [&](cairo_t* c, double w, double h) { paint(c, w, h, entry); });
    }
  }
}

bool register_art_sheet(const char* file, const std::function<void(cairo_t*)>& paint) {
  const SheetInfo* info = find_sheet_info(file);
  // A file missing from the catalogue is reported and never registered.
  if (!info) {
    std::fprintf(stderr, "korvane_paint: %s is not in the catalogue\n", file);
    return false;
  }
  return register_sheet(SheetSpec{file, info->w, info->h, paint});
}
