/*
 * Supplies the plate, marking, lamp, eye, jet and barrel primitives the enemy pictures are built
 * from, and the helpers that hand a painter its catalogue cell. Most shapes first lay a path, then
 * plate_path fills it with a gradient sized to the shape's bounding box and strokes it with the
 * ink outline; marking uses a flat fill instead. The cell helpers move the origin to the cell's
 * centre, so every painter draws around (0, 0), and a frame's entry is kind * 16 + frame.
 */
#include "enemy_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The gradient runs from the box's top-left to (x + w/2, y + h): lightest at the top, darkest at
// the bottom. fill_preserve keeps the path so that outline can stroke the same shape afterwards.
void soft_fill(cairo_t* cr, Rgb base, double x, double y, double w, double h) {
  set_linear_gradient(cr, x, y, x + w * 0.5, y + h,
                      {{0.0, shade(base, 1.22)}, {0.35, base}, {0.7, shade(base, 0.86)}, {1.0, shade(base, 0.52)}});
  cairo_fill_preserve(cr);
}

}  // namespace

void plate_path(cairo_t* cr, Rgb base, double x, double y, double w, double h, double line) {
  soft_fill(cr, base, x, y, w, h);
  outline(cr, line);
}

// The gradient box comes from the points themselves. For example, {-6, 4, 8, 18, 15, 18, 13, 4}
// gives x -6..15 and y 4..18, a 21 by 14 box. A trailing odd value is skipped both by the loop and
// by size / 2.
void plate(cairo_t* cr, std::initializer_list<double> xy, Rgb base, double line) {
  std::vector<double> v(xy);
  double minx = 1e9, miny = 1e9, maxx = -1e9, maxy = -1e9;
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    minx = std::min(minx, v[i]);
    maxx = std::max(maxx, v[i]);
    miny = std::min(miny, v[i + 1]);
    maxy = std::max(maxy, v[i + 1]);
  }
  polygon(cr, v.data(), static_cast<int>(v.size() / 2));
  plate_path(cr, base, minx, miny, maxx - minx, maxy - miny, line);
}

void plate_box(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base, double line) {
  rounded_rect(cr, x, y, w, h, r);
  plate_path(cr, base, x, y, w, h, line);
}

void plate_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb base, double line) {
  ellipse(cr, cx, cy, rx, ry);
  plate_path(cr, base, cx - rx, cy - ry, 2 * rx, 2 * ry, line);
}

// (nx, ny) is the unit normal of the segment. Each end is offset by half its width to both sides,
// giving a tapered quad. From (0, 0) to (0, 10) the normal is (-1, 0), so with w0 = 12 the start
// corners lie at x = 6 and x = -6.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, Rgb base) {
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len;
  plate(cr,
        {x0 + nx * w0 / 2, y0 + ny * w0 / 2, x1 + nx * w1 / 2, y1 + ny * w1 / 2, x1 - nx * w1 / 2,
         y1 - ny * w1 / 2, x0 - nx * w0 / 2, y0 - ny * w0 / 2},
        base);
}

void marking(cairo_t* cr, std::initializer_list<double> xy, Rgb colour, double line) {
  std::vector<double> v(xy);
  polygon(cr, v.data(), static_cast<int>(v.size() / 2));
  flat_fill(cr, colour);
  outline(cr, line);
}

void panel_seam(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb base, double width) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  set_colour(cr, shade(base, 0.5));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// An ink disc one unit wider forms the rim. The body is drawn slightly darker than the colour, and
// a lighter spot sits up and to the left of it.
void lamp(cairo_t* cr, double x, double y, double r, Rgb colour) {
  cairo_arc(cr, x, y, r + 1, 0, 2 * pi);
  set_colour(cr, ink);
  cairo_fill(cr);
  cairo_arc(cr, x, y, r, 0, 2 * pi);
  set_colour(cr, shade(colour, 0.8));
  cairo_fill(cr);
  cairo_arc(cr, x - r * 0.2, y - r * 0.2, r * 0.5, 0, 2 * pi);
  set_colour(cr, shade(colour, 1.25));
  cairo_fill(cr);
}

// The highlight is a smaller, lighter ellipse shifted up and to the left, drawn without an
// outline.
void glass_eye(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb glass) {
  ellipse(cr, cx, cy, rx, ry);
  flat_fill(cr, shade(glass, 0.7));
  outline(cr, 1.0);
  ellipse(cr, cx - rx * 0.3, cy - ry * 0.35, rx * 0.45, ry * 0.3);
  set_colour(cr, shade(glass, 1.35));
  cairo_fill(cr);
}

// Four layers are painted from the outside inwards, each shorter, narrower and brighter. The last
// one is 0.3 of the length and 0.58 of the half width. Each starts at x = -1 so it overlaps the
// nozzle. A direction of 0 points along +x.
void jet(cairo_t* cr, double x, double y, double direction, double length, double half_width) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, direction);
  struct Layer {
    double scale;
    Rgb c;
  } layers[] = {{1.0, hex(0x3a1408)}, {0.8, hex(0xc4501c)}, {0.55, hex(0xe89030)}, {0.3, hex(0xf0c860)}};
  for (const Layer& l : layers) {
    const double len = length * l.scale, hw = half_width * (0.4 + 0.6 * l.scale);
    cairo_move_to(cr, -1, -hw);
    cairo_curve_to(cr, len * 0.5, -hw, len * 0.85, -hw * 0.3, len, 0);
    cairo_curve_to(cr, len * 0.85, hw * 0.3, len * 0.5, hw, -1, hw);
    cairo_close_path(cr);
    set_colour(cr, l.c);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The body spans x from -length to -from_x. For example, from_x = -4 and length = 20 give -20..4.
// A darker cap, five units long and slightly thicker, marks the muzzle at -length - 1.
void barrel(cairo_t* cr, double from_x, double length, double y, double half_width, Rgb base) {
  rounded_rect(cr, -length, y - half_width, length - from_x, 2 * half_width, half_width * 0.6);
  plate_path(cr, base, -length, y - half_width, length - from_x, 2 * half_width, 1.2);
  rounded_rect(cr, -length - 1, y - half_width - 1.2, 5, 2 * half_width + 2.4, 1.2);
  plate_path(cr, shade(base, 0.7), -length - 1, y - half_width - 1.2, 5, 2 * half_width + 2.4, 1.1);
}

void paint_enemy_frame(cairo_t* cr, int kind, int frame, void (*paint)(cairo_t*, int)) {
  in_cell(cr, SpriteTable::Enemies, kind * 16 + frame, [&](cairo_t* c, double w, double h) {
    cairo_translate(c, w / 2, h / 2);
    paint(c, frame);
  });
}

// This paints the entry only where it lies on `sheet`, once for each run there that holds it.
void paint_stage_enemy_frame(cairo_t* cr, const char* sheet, int kind, int frame, void (*paint)(cairo_t*, int)) {
  const int entry = kind * 16 + frame;
  each_cell(cr, sheet, SpriteTable::Enemies, entry, entry, [&](cairo_t* c, double w, double h, int) {
    cairo_translate(c, w / 2, h / 2);
    paint(c, frame);
  });
}

// A round-bodied rocket from its nose (x0) to its tail (x1), r thick, with
// tail fins and its motor burning behind it.
void rocket_body(cairo_t* cr, double x0, double x1, double r, double flame, const Livery& l) {
  // For r = 4, both the fins and their roots measure 4. The flame is never thinner than 2.5.
  const double fin = 2 + r * 0.5, root = 2 + r * 0.5;
  jet(cr, x1 + 1, 0, 0, flame, std::max(2.5, r * 0.8));
  plate(cr, {x1 - root, -r, x1 + 2, -r - fin, x1 + 3, -r - fin, x1 + 2, 0, x1 + 3, r + fin, x1 + 2, r + fin, x1 - root, r},
        l.frame, 1.1);
  plate(cr, {x0 + 5, -r, x1, -r, x1 + 1, 0, x1, r, x0 + 5, r}, l.armour, 1.2);
  plate(cr, {x0, 0, x0 + 5, -r, x0 + 6, -r, x0 + 6, r, x0 + 5, r}, l.trim, 1.1);
  marking(cr, {x1 - 7, -r + 0.5, x1 - 5, -r + 0.5, x1 - 5, r - 0.5, x1 - 7, r - 0.5}, shade(l.frame, 1.2), 0.6);
}

// All sixteen entries of the row are painted, and each painter is handed e % 16 as its frame.
void paint_enemy_row(cairo_t* cr, const char* sheet, int kind, void (*paint)(cairo_t*, int)) {
  each_cell(cr, sheet, SpriteTable::Enemies, kind * 16, kind * 16 + 15, [paint](cairo_t* c, double w, double h, int e) {
    cairo_translate(c, w / 2, h / 2);
    paint(c, e % 16);
  });
}
