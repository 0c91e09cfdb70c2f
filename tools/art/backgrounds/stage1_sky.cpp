// Stage 1: morning sky. The far layer is one tall column, 1920 px from the
// high blue down through a sea of clouds to the plain and the city, seen as
// the craft comes down; the near layer is the city itself, rising into view
// at the end of the stage.
//
// The whole stage sits under the bullets' glare: no pixel passes a luminance
// of 0.25, so the morning reads through colour rather than whiteness: a deep
// ultramarine sky turning azure toward the clouds, cloud tops lit a warm
// lavender from the low sun with periwinkle shadows, and a saturated green
// land with sandstone and terracotta roofs.
#include <algorithm>
#include <cmath>

#include "backgrounds/bg_paint.h"
#include "sheet.h"

namespace bg {
namespace {

constexpr int column_h = 1920;
constexpr double horizon = 1430;

const Rgb haze = tone(0x9cbcd0, 0.2);

void paint_sky(cairo_t* cr) {
  vertical_gradient(cr, 0, 0, 160, column_h,
                    {{0.0, hex(0x0b2358)},
                     {0.18, hex(0x18438f)},
                     {0.36, tone(0x2f78d8, 0.17)},
                     {0.50, tone(0x2f8ae8, 0.205)},
                     {0.64, tone(0x3c92e0, 0.2)},
                     {0.72, tone(0x5aa0d8, 0.2)},
                     {horizon / column_h, tone(0x78b0d8, 0.21)},
                     {1.0, tone(0x78b0d8, 0.21)}});
  // Thin high cirrus: long soft veils.
  Rng rng(11);
  wrapped(cr, 160, [&] {
    Rng r = rng;
    for (int i = 0; i < 7; ++i) {
      double y = r.uniform(340, 600), x = r.uniform(0, 160);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, r.uniform(-0.06, 0.02));
      cairo_scale(cr, r.uniform(5, 8), 1);
      glow(cr, 0, 0, r.uniform(7, 11), tone(0x9cc4ff, 0.3), r.uniform(0.25, 0.42));
      cairo_restore(cr);
    }
  });
}

// The sea of clouds: bright tops, a solid deck, a darker base.
void paint_clouds(cairo_t* cr) {
  Periodic top(21, 160, 5, 0.55);
  Periodic base(22, 160, 6, 0.6);
  // The deck itself.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 700, 0, 1320);
  const Stop deck[] = {{0.0, tone(0xd0b4f4, 0.21)},
                       {0.35, tone(0x9ca4f0, 0.155)},
                       {0.75, tone(0x7888d8, 0.105)},
                       {1.0, tone(0x6070c0, 0.075)}};
  for (const Stop& s : deck) cairo_pattern_add_color_stop_rgb(g, s.at, s.colour.r, s.colour.g, s.colour.b);
  cairo_set_source(cr, g);
  cairo_move_to(cr, 0, 760 + 30 * top(0));
  for (double x = 0; x <= 160; x += 2) cairo_line_to(cr, x, 760 + 30 * top(x));
  for (double x = 160; x >= 0; x -= 2) cairo_line_to(cr, x, 1290 + 22 * base(x));
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Puffs on the top, back rows first, lit from the upper left: small hazy
  // heads far off, big towers near.
  Rng rng(23);
  wrapped(cr, 160, [&] {
    Rng r = rng;
    for (int row = 0; row < 4; ++row) {
      const int count = 5 - row / 2;
      for (int i = 0; i < count; ++i) {
        double x = (i + r.uniform(0.1, 0.9)) * 160.0 / count;
        double tower = std::max(0.0, top(x * 1.7 + row * 20));
        double w = r.uniform(34, 60) + row * 14, h = r.uniform(20, 30) + row * 9 + tower * 26;
        double y = 700 + row * 40 + 30 * top(x) - tower * 14;
        Rgb lit = mix(tone(0xffc4dc, 0.245), tone(0xe4c4ff, 0.225), row * 0.25);
        Rgb shade = mix(tone(0x7890f0, 0.125), tone(0x6878d0, 0.09), row * 0.25);
        cloud(cr, r, x, y, w, h, lit, shade);
      }
    }
  });
  // Streaks inside the deck and lumps hanging from its base.
  Rng lumps(24);
  wrapped(cr, 160, [&] {
    Rng r = lumps;
    for (int i = 0; i < 14; ++i) {
      double x = r.uniform(0, 160), y = r.uniform(900, 1240);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, 4, 1);
      glow(cr, 0, 0, r.uniform(8, 14), r.chance(0.5) ? tone(0xc0b0f0, 0.22) : tone(0x5c68a8, 0.06), 0.3);
      cairo_restore(cr);
    }
    for (int i = 0; i < 6; ++i) {
      double x = i * 27 + r.uniform(0, 10), y = 1292 + 22 * base(x);
      set(cr, tone(0x6c78b8, 0.075));
      cairo_arc(cr, x, y - 6, r.uniform(9, 16), 0, pi);
      cairo_fill(cr);
    }
  });
}

// Under the clouds: hazy mountains, the plain and the city far below.
void paint_land(cairo_t* cr) {
  Periodic ridge(31, 160, 6, 0.65);
  set(cr, tone(0x5a88c8, 0.15));
  fill_under(cr, 0, 160, horizon + 20, [&](double x) { return horizon - 14 + 10 * ridge(x); });
  set(cr, tone(0x4c80b0, 0.125));
  fill_under(cr, 0, 160, horizon + 30, [&](double x) { return horizon - 2 + 6 * ridge(x * 2 + 40); });
  // Fields in bands that widen toward the viewer.
  Rng rng(32);
  const Rgb fields[] = {tone(0x4c9a30, 0.15), tone(0x8aa832, 0.19), tone(0x3c8a40, 0.12), tone(0xb0a040, 0.2),
                        tone(0x50a058, 0.16)};
  double y = horizon + 4;
  int band = 0;
  while (y < column_h) {
    double h = 4 + (y - horizon) / 14;
    double near = (y - horizon) / (column_h - horizon);
    double x = 0;
    Rng r(100 + band);
    int first = -1;
    while (x < 160) {
      double w = r.uniform(20, 60) * (0.6 + near);
      const bool last = x + w > 160 - 12;
      if (last) w = 160 - x;
      int pick = r.range(0, 4);
      if (first < 0) first = pick;
      // The last field runs on into the next strip's first: one colour.
      if (last) pick = first;
      Rgb c = mix(haze, fields[pick], 0.5 + 0.45 * near);
      set(cr, c);
      cairo_rectangle(cr, x, y, w + 0.5, h + 0.5);
      cairo_fill(cr);
      x += w;
    }
    y += h;
    ++band;
  }
  (void)rng;
  // A river winding across the plain.
  Periodic river(33, 160, 3, 0.5);
  cairo_set_line_width(cr, 5);
  set(cr, mix(haze, tone(0x3088d0, 0.14), 0.7));
  cairo_move_to(cr, 0, 1560 + 25 * river(0));
  for (double x = 0; x <= 160; x += 2) cairo_line_to(cr, x, 1560 + 25 * river(x));
  cairo_stroke(cr);
  // The city: blocks seen from above, growing as they come closer.
  Rng city(34);
  wrapped(cr, 160, [&] {
    Rng r = city;
    for (int row = 0; row < 7; ++row) {
      double base = 1660 + row * row * 4.0 + row * 22;
      double near = (base - horizon) / (column_h - horizon);
      double x = r.uniform(0, 10);
      while (x < 160) {
        double w = r.uniform(10, 22) * (0.5 + near), h = r.uniform(3, 12) * (0.5 + near);
        Rgb wall = mix(haze, tone(0x9890a0, 0.15), 0.3 + 0.6 * near);
        set(cr, wall);
        cairo_rectangle(cr, x, base - h, w, h);
        cairo_fill(cr);
        set(cr, mix(haze, tone(0xe8d0b0, 0.23), 0.3 + 0.6 * near));
        cairo_rectangle(cr, x, base - h - 3 - 5 * near, w, 3 + 5 * near);
        cairo_fill(cr);
        set(cr, mix(haze, tone(0x5c6080, 0.08), 0.3 + 0.6 * near));
        cairo_rectangle(cr, x + w * 0.75, base - h, w * 0.25, h);
        cairo_fill(cr);
        x += w + r.uniform(4, 14);
      }
    }
  });
}

void paint_far_column(cairo_t* cr) {
  paint_sky(cr);
  paint_land(cr);
  paint_clouds(cr);
}

void haikei1_1(cairo_t* cr) {
  std::vector<Piece> pieces;
  for (int r = 0; r < 6; ++r) pieces.push_back({0, r * 320, 160, 320, 160 * (r % 3), 320 * (r / 3)});
  paint_then_cut(cr, 160, column_h, paint_far_column, pieces);
}

// ---------------------------------------------------------------- the city

struct Block {
  double x, w, h;
  int style;
};

// Buildings of one row of the city: the block across the strip's edge is the
// same in every strip so that strips meet in any order.
std::vector<Block> city_row(int row, int variant, double scale_w) {
  Rng shared(500 + row);
  std::vector<Block> blocks;
  double edge_w = shared.uniform(22, 34) * scale_w;
  blocks.push_back({-edge_w / 2, edge_w, shared.uniform(0.5, 1.0), shared.range(0, 3)});
  Rng r(600 + row * 7 + variant * 131);
  double x = edge_w / 2 + r.uniform(3, 8);
  const double end = 160 - edge_w / 2 - 3;
  while (x < end - 10) {
    double w = r.uniform(22, 44) * scale_w;
    if (x + w > end - 4) w = end - 4 - x;
    if (w < 10) break;
    blocks.push_back({x, w, r.uniform(0.35, 1.0), r.range(0, 3)});
    x += w + r.uniform(6, 14);
  }
  return blocks;
}

void paint_city(cairo_t* cr, int variant) {
  // Lawns and lots under everything, hazy far off.
  vertical_gradient(cr, 0, 0, 160, 480,
                    {{0, tone(0x78b090, 0.18)}, {0.3, tone(0x5ca048, 0.15)}, {1, tone(0x3c8030, 0.1)}});
  const int rows = 6;
  for (int row = 0; row < rows; ++row) {
    const double t = row / double(rows - 1);
    const double base = 40 + 420 * std::pow(t, 1.2) + 14;
    const double depth = 0.35 + 0.65 * t;  // size by closeness
    const double fog = 0.55 * (1 - t);
    std::vector<Block> blocks = city_row(row, variant, 0.8 + 0.5 * t);
    auto tone_of = [&](Rgb c) { return mix(c, haze, fog); };
    // The street in front of the row, with its kerbs and lane marks.
    const double street = 8 + 14 * depth;
    set(cr, tone_of(tone(0xd8c8a8, 0.2)));
    cairo_rectangle(cr, 0, base - 2, 160, street + 4);
    cairo_fill(cr);
    set(cr, tone_of(tone(0x586070, 0.07)));
    cairo_rectangle(cr, 0, base, 160, street);
    cairo_fill(cr);
    set(cr, tone_of(tone(0xffe8a0, 0.24)));
    for (double x = 4; x < 160; x += 32) {
      cairo_rectangle(cr, x, base + street / 2 - 0.75, 14, 1.5);
      cairo_fill(cr);
    }
    wrapped(cr, 160, [&] {
      for (const Block& b : blocks) {
        const Rgb walls[] = {tone(0xe0b880, 0.19), tone(0x80a0d0, 0.16), tone(0xd08860, 0.15), tone(0x70b0b0, 0.15)};
        const Rgb roofs[] = {tone(0xf0d0a8, 0.215), tone(0xa0b8e0, 0.2), tone(0xd05a30, 0.12), tone(0x4a9a78, 0.13)};
        Rgb wall = tone_of(walls[b.style]);
        Rgb roof = tone_of(roofs[b.style]);
        if (b.style == 3 && b.w > 22) {
          // A park: trees instead of a building.
          for (double x = b.x + 8; x < b.x + b.w - 6; x += 14 * depth + 6) {
            set(cr, tone_of(tone(0x2a7030, 0.06)));
            cairo_arc(cr, x, base - 8 * depth, 10 * depth + 3, 0, 2 * pi);
            cairo_fill(cr);
            set(cr, tone_of(tone(0x58b040, 0.15)));
            cairo_arc(cr, x - 3 * depth, base - 11 * depth, 5 * depth + 1.5, 0, 2 * pi);
            cairo_fill(cr);
          }
          continue;
        }
        const double h = (26 + 56 * b.h) * depth, roof_h = 10 + 20 * depth;
        const double top = base - h;
        // Front face with windows, the shaded side on the right.
        set(cr, wall);
        cairo_rectangle(cr, b.x, top, b.w, h);
        cairo_fill(cr);
        set(cr, scale(wall, 0.62));
        cairo_rectangle(cr, b.x + b.w * 0.8, top, b.w * 0.2, h);
        cairo_fill(cr);
        Rgb glass = tone_of(tone(0x2860a0, 0.06));
        Rgb shine = tone_of(tone(0x90d0ff, 0.3));
        const double wy = 4 * depth + 2, wx = 5 * depth + 2;
        for (double y = top + 4; y < base - wy - 2; y += wy * 1.8)
          for (double x = b.x + 3; x < b.x + b.w * 0.8 - wx; x += wx * 1.6) {
            set(cr, glass);
            cairo_rectangle(cr, x, y, wx, wy);
            cairo_fill(cr);
            set(cr, shine, 0.6);
            cairo_rectangle(cr, x, y, wx * 0.4, wy * 0.5);
            cairo_fill(cr);
          }
        // Roof, lit.
        set(cr, roof);
        cairo_rectangle(cr, b.x, top - roof_h, b.w, roof_h);
        cairo_fill(cr);
        set(cr, scale(roof, 1.15));
        cairo_rectangle(cr, b.x, top - roof_h, b.w, 2);
        cairo_fill(cr);
        set(cr, scale(roof, 0.7));
        cairo_rectangle(cr, b.x + b.w - 2, top - roof_h, 2, roof_h);
        cairo_fill(cr);
        // Roof gear: a box and a tank.
        if (b.w > 16) {
          bevel_box(cr, b.x + b.w * 0.2, top - roof_h * 0.8, b.w * 0.25, roof_h * 0.45, tone_of(tone(0x8890a8, 0.12)), 1);
          set(cr, tone_of(tone(0x707890, 0.08)));
          cairo_arc(cr, b.x + b.w * 0.65, top - roof_h * 0.5, roof_h * 0.22, 0, 2 * pi);
          cairo_fill(cr);
        }
      }
    });
  }
  // Trees along the nearest street.
  Rng trees(700 + variant);
  for (int i = 0; i < 5; ++i) {
    double x = 20 + i * 30 + trees.uniform(-5, 5);
    set(cr, tone(0x2a7030, 0.05));
    cairo_arc(cr, x, 474, 9, 0, 2 * pi);
    cairo_fill(cr);
    set(cr, tone(0x48a040, 0.13));
    cairo_arc(cr, x - 3, 471, 5, 0, 2 * pi);
    cairo_fill(cr);
  }
}

void haikei1_2(cairo_t* cr) {
  for (int v = 0; v < 3; ++v) in_cell(cr, 160 * v, 0, 160, 480, [&] { paint_city(cr, v); });
}

KORVANE_SHEET("haikei1_1.bmp", 480, 640, haikei1_1);
KORVANE_SHEET("haikei1_2.bmp", 480, 480, haikei1_2);

}  // namespace
}  // namespace bg
