// Stage 3: the desert at noon, where the land ship crosses. The far layer is
// a white-hot sky over mesas or dunes, with the horizon shimmering over it
// (mirage water or heat haze, four frames each); the near layer is the
// military road across the sand.
//
// Noon glare is carried by colour, not whiteness: the backdrop stays under a
// luminance of 0.25 so the bullets outshine it, with a deep azure sky, a warm
// haze on the horizon and saturated ochre sand.
#include <cmath>

#include "backgrounds/bg_paint.h"
#include "sheet.h"

namespace bg {
namespace {

constexpr double horizon = 206;  // in the far strip; the shimmer row starts at 200

const Rgb sky_haze = tone(0xf0d0a0, 0.225);
const Rgb sand_far = tone(0xf0b060, 0.215);

// The line every far strip shares at its edges.
double far_ground(double x) {
  static const Periodic line(301, 160, 4, 0.5);
  return horizon - 6 - 4 * line(x);
}

void paint_desert_far(cairo_t* cr, bool mesas) {
  vertical_gradient(cr, 0, 0, 160, 320,
                    {{0.0, tone(0x1c58b8, 0.09)},
                     {0.30, tone(0x2a80d8, 0.165)},
                     {0.55, tone(0x60a8e0, 0.21)},
                     {horizon / 320, sky_haze},
                     {1.0, sky_haze}});
  // A few high wisps, soft and long.
  Rng rng(302);
  wrapped(cr, 160, [&] {
    Rng r = rng;
    for (int i = 0; i < 4; ++i) {
      double x = r.uniform(0, 160), y = r.uniform(30, 140);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, r.uniform(5, 8), 1);
      glow(cr, 0, 0, r.uniform(6, 9), tone(0xd8ecff, 0.34), 0.45);
      cairo_restore(cr);
    }
  });
  // Distant range, bluish in the haze.
  Periodic range(303, 160, 5, 0.6);
  set(cr, tone(0xc0a0b0, 0.17));
  fill_under(cr, 0, 160, 320, [&](double x) { return horizon - 20 - 8 * range(x); });
  // Mesas: flat tops, steep faces, lit on the left.
  if (mesas) {
    const double left = 34, right = 118, top = 148;
    cairo_move_to(cr, left - 16, far_ground(left - 16));
    cairo_line_to(cr, left, top + 8);
    cairo_line_to(cr, left + 6, top);
    cairo_line_to(cr, right - 8, top + 2);
    cairo_line_to(cr, right, top + 12);
    cairo_line_to(cr, right + 18, far_ground(right + 18));
    cairo_close_path(cr);
    set(cr, tone(0xe07840, 0.16));
    cairo_fill(cr);
    // Shadowed right face and strata.
    cairo_move_to(cr, right - 30, top + 2);
    cairo_line_to(cr, right - 8, top + 2);
    cairo_line_to(cr, right, top + 12);
    cairo_line_to(cr, right + 18, far_ground(right + 18));
    cairo_line_to(cr, right - 24, far_ground(right - 24));
    cairo_close_path(cr);
    set(cr, tone(0xa05048, 0.085));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
      set(cr, tone(0xffa060, 0.23), 0.5);
      cairo_rectangle(cr, left + 2 + i, top + 10 + i * 11, right - left - 10, 2);
      cairo_fill(cr);
    }
    set(cr, tone(0xffb878, 0.245));
    cairo_rectangle(cr, left + 6, top, right - left - 16, 2);
    cairo_fill(cr);
  } else {
    // Dunes: soft humps lit on the left.
    for (int i = 0; i < 2; ++i) {
      const double cx = 52 + i * 56, w = 44, h = 22 - i * 6;
      cairo_move_to(cr, cx - w, far_ground(cx - w));
      cairo_curve_to(cr, cx - w * 0.5, horizon - h, cx - 4, horizon - h - 6, cx + 4, horizon - h - 4);
      cairo_curve_to(cr, cx + w * 0.4, horizon - h, cx + w * 0.7, far_ground(cx + w), cx + w, far_ground(cx + w));
      cairo_close_path(cr);
      set(cr, tone(0xf8b868, 0.235));
      cairo_fill_preserve(cr);
      cairo_clip(cr);
      set(cr, tone(0xc87840, 0.13));
      cairo_rectangle(cr, cx + 4, horizon - 40, 60, 40);
      cairo_fill(cr);
      cairo_reset_clip(cr);
    }
  }
  // The plain toward the viewer.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, horizon, 0, 320);
  cairo_pattern_add_color_stop_rgb(g, 0, sand_far.r, sand_far.g, sand_far.b);
  const Rgb sand_near = tone(0xe09040, 0.17);
  cairo_pattern_add_color_stop_rgb(g, 1, sand_near.r, sand_near.g, sand_near.b);
  cairo_set_source(cr, g);
  fill_under(cr, 0, 160, 320, far_ground);
  cairo_pattern_destroy(g);
  Rng ripples(304);
  wrapped(cr, 160, [&] {
    Rng r = ripples;
    for (int i = 0; i < 26; ++i) {
      double y = horizon + 6 + i * 4.2;
      double x = r.uniform(0, 160), len = r.uniform(20, 60);
      set(cr, i % 2 ? tone(0xb86830, 0.1) : tone(0xffc880, 0.26), 0.5);
      cairo_rectangle(cr, x, y, len, 1.2);
      cairo_fill(cr);
    }
  });
}

// The shimmer over the horizon, clear of the strip's edges: a mirage lake
// whose shores and glints ripple, or quivering streaks of hot air.
void paint_shimmer(cairo_t* cr, int frame, bool water) {
  const double phase = frame * pi / 2;
  if (water) {
    const double x0 = 26, x1 = 134, mid = 14;
    cairo_move_to(cr, x0, mid);
    for (double x = x0; x <= x1; x += 2) {
      double w = edge_window(x - x0, x1 - x0, 26);
      cairo_line_to(cr, x, mid - w * (4 + 1.2 * std::sin(x / 6 + phase)));
    }
    for (double x = x1; x >= x0; x -= 2) {
      double w = edge_window(x - x0, x1 - x0, 26);
      cairo_line_to(cr, x, mid + w * (5 + 1.2 * std::sin(x / 5 - phase)));
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, mid - 6, 0, mid + 6);
    const Rgb lake_top = tone(0x90d8ff, 0.245), lake_bottom = tone(0x48a8e8, 0.18);
    cairo_pattern_add_color_stop_rgb(g, 0, lake_top.r, lake_top.g, lake_top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lake_bottom.r, lake_bottom.g, lake_bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 5; ++i) {
      double x = x0 + 18 + std::fmod(i * 23 + frame * 6.0, x1 - x0 - 36);
      set(cr, tone(0xe0f4ff, 0.25));
      cairo_rectangle(cr, x, mid - 1 + (i % 3) * 1.5, 8 + (i + frame) % 3 * 3, 1);
      cairo_fill(cr);
    }
    return;
  }
  for (int i = 0; i < 6; ++i) {
    double x = 20 + std::fmod(i * 37 + frame * 5.0, 112);
    double y = 6 + (i % 4) * 7 + 1.5 * std::sin(phase + i);
    set(cr, i % 2 ? tone(0xffd090, 0.235) : tone(0xffe0b0, 0.25));
    cairo_move_to(cr, x, y);
    for (double t = 0; t <= 14; t += 2) cairo_line_to(cr, x + t, y + std::sin(t / 2.5 + phase + i) * 1.2);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
}

// ---------------------------------------------------------------- near

void paint_road(cairo_t* cr, int variant) {
  // The crest of the nearest dune: ragged top, sand below.
  static const Periodic crest(311, 160, 5, 0.55);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 200);
  const Rgb crest_top = tone(0xf8b060, 0.225), crest_bottom = tone(0xd07830, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0, crest_top.r, crest_top.g, crest_top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, crest_bottom.r, crest_bottom.g, crest_bottom.b);
  cairo_set_source(cr, g);
  fill_under(cr, 0, 160, 320, [](double x) { return 14 + 8 * crest(x); });
  cairo_pattern_destroy(g);
  set(cr, tone(0xffd090, 0.25));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 0, 14 + 8 * crest(0));
  for (double x = 0; x <= 160; x += 2) cairo_line_to(cr, x, 14 + 8 * crest(x));
  cairo_stroke(cr);
  // Wind ripples.
  Rng rng(312);
  wrapped(cr, 160, [&] {
    Rng r = rng;
    for (int i = 0; i < 18; ++i) {
      double y = 30 + i * 3.0, x = r.uniform(0, 160), len = r.uniform(14, 40);
      set(cr, tone(0xc06828, 0.1), 0.6);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + len / 3, y - 2, x + 2 * len / 3, y + 2, x + len, y);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  });
  // The road: kerb, asphalt, lane marks, tyre tracks.
  const double top = 84, bottom = 132;
  set(cr, tone(0x9a8470, 0.13));
  cairo_rectangle(cr, 0, top - 5, 160, 5);
  cairo_fill(cr);
  set(cr, tone(0xd8c0a0, 0.22));
  cairo_rectangle(cr, 0, top - 5, 160, 1.5);
  cairo_fill(cr);
  vertical_gradient(cr, 0, top, 160, bottom - top, {{0, hex(0x5b544c)}, {1, hex(0x3d3833)}});
  set(cr, tone(0xffc830, 0.24));
  for (double x = 10; x < 160; x += 40) {
    cairo_rectangle(cr, x, (top + bottom) / 2 - 1.5, 20, 3);
    cairo_fill(cr);
  }
  set(cr, hex(0x2e2a26), 0.6);
  cairo_rectangle(cr, 0, top + 9, 160, 3);
  cairo_rectangle(cr, 0, bottom - 12, 160, 3);
  cairo_fill(cr);
  set(cr, tone(0x8a7058, 0.1));
  cairo_rectangle(cr, 0, bottom, 160, 4);
  cairo_fill(cr);
  // Sand drifting over the near verge.
  vertical_gradient(cr, 0, bottom + 4, 160, 320 - bottom - 4, {{0, tone(0xe89848, 0.19)}, {1, tone(0xb06028, 0.085)}});
  Rng grit(313);
  wrapped(cr, 160, [&] {
    Rng r = grit;
    speckle(cr, r, 0, bottom + 6, 160, 180, 90, tone(0x804020, 0.04), 0.7, 0.6, 1.6);
    speckle(cr, r, 0, bottom + 6, 160, 180, 60, tone(0xffc070, 0.24), 0.7, 0.5, 1.2);
  });
  // Each strip's own features: rocks, a half-buried tank trap, a marker post.
  Rng own(320 + variant * 17);
  for (int i = 0; i < 3; ++i) {
    double x = 30 + i * 48 + own.uniform(-8, 8), y = own.uniform(40, 66), s = own.uniform(6, 11);
    cairo_move_to(cr, x - s * 1.4, y + s * 0.5);
    cairo_line_to(cr, x - s * 0.6, y - s * 0.7);
    cairo_line_to(cr, x + s * 0.7, y - s * 0.5);
    cairo_line_to(cr, x + s * 1.3, y + s * 0.5);
    cairo_close_path(cr);
    set(cr, tone(0xa85a30, 0.08));
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.6, y - s * 0.7);
    cairo_line_to(cr, x + s * 0.7, y - s * 0.5);
    cairo_line_to(cr, x + s * 0.2, y);
    cairo_close_path(cr);
    set(cr, tone(0xf09050, 0.19));
    cairo_fill(cr);
  }
  if (variant == 0) {
    // A tank trap: three crossed girders.
    const double x = 80, y = 170;
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    set(cr, hex(0x3f3a36));
    cairo_move_to(cr, x - 16, y + 12);
    cairo_line_to(cr, x + 14, y - 14);
    cairo_move_to(cr, x - 14, y - 14);
    cairo_line_to(cr, x + 16, y + 12);
    cairo_stroke(cr);
    set(cr, hex(0x8b827a));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x - 15, y + 10);
    cairo_line_to(cr, x + 13, y - 15);
    cairo_stroke(cr);
  } else {
    // A road sign post.
    bevel_box(cr, 70, 150, 4, 30, hex(0x6b6660), 1);
    bevel_box(cr, 58, 140, 28, 14, tone(0xf0b020, 0.19), 1.5);
    set(cr, hex(0x2b2620));
    cairo_rectangle(cr, 63, 145, 18, 4);
    cairo_fill(cr);
  }
}

void haikei3_1(cairo_t* cr) {
  in_cell(cr, 0, 0, 160, 320, [&] { paint_desert_far(cr, true); });
  in_cell(cr, 160, 0, 160, 320, [&] { paint_desert_far(cr, false); });
  in_cell(cr, 0, 320, 160, 320, [&] { paint_road(cr, 0); });
  in_cell(cr, 160, 320, 160, 320, [&] { paint_road(cr, 1); });
}

void haikei3_2(cairo_t* cr) {
  for (int group = 0; group < 2; ++group)
    for (int frame = 0; frame < 4; ++frame)
      in_cell(cr, 1 + 161 * frame, 1 + 40 * group, 160, 39, [&] { paint_shimmer(cr, frame, group == 0); });
}

KORVANE_SHEET("haikei3_1.bmp", 320, 640, haikei3_1);
KORVANE_SHEET("haikei3_2.bmp", 645, 81, haikei3_2);

}  // namespace
}  // namespace bg
