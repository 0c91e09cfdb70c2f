// Stage 4: the volcanic range. The far layer is a sky of ash lit red from
// below over black ridges, one column with the volcano; the near layer is the
// basalt bank at the bottom of the screen, with lava pools that bubble and
// lava falls that pour (four frames each) among still rock.
//
// The lava glows through saturation rather than whiteness: its hottest veins
// are a vivid orange at a luminance of 0.25, the ceiling of every backdrop,
// so the bullets still outshine them.
#include <cmath>

#include "backgrounds/bg_paint.h"
#include "sheet.h"

namespace bg {
namespace {

const Rgb basalt = hex(0x2a1c1a);
const Rgb rim = hex(0xc2431c);
const Rgb lava_hot = tone(0xff9410, 0.245);
const Rgb lava = tone(0xff5a10, 0.17);
const Rgb lava_dark = hex(0xb02a10);

void paint_ash_sky(cairo_t* cr) {
  vertical_gradient(cr, 0, 0, 160, 267,
                    {{0.0, hex(0x120707)}, {0.45, hex(0x321210)}, {0.8, hex(0x6e2414)}, {1.0, hex(0xa8421c)}});
  // Banks of ash hanging over the range, lowest first: each dark above and
  // lit red along its scalloped underside.
  for (int k = 2; k >= 0; --k) {
    const Periodic edge(406 + k, 160, 5, 0.7);
    const double y = 70 + 62 * k;
    auto under = [&](double x) { return y + 16 * edge(x) + 7 * std::abs(std::sin(x / 160 * pi * (6 + 2 * k))); };
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - 70, 0, y + 24);
    Rgb top = mix(hex(0x160909), hex(0x3a1510), k / 2.0), low = mix(hex(0x5a2216), hex(0xb0482a), k / 2.0);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
    cairo_set_source(cr, g);
    cairo_move_to(cr, 0, 0);
    for (double x = 0; x <= 160; x += 1) cairo_line_to(cr, x, under(x));
    cairo_line_to(cr, 160, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    set(cr, mix(tone(0xe85a20, 0.14), tone(0xff8a30, 0.23), k / 2.0), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 0, under(0));
    for (double x = 0; x <= 160; x += 1) cairo_line_to(cr, x, under(x));
    cairo_stroke(cr);
  }
  Rng rng(401);
  wrapped(cr, 160, [&] {
    Rng r = rng;
    speckle(cr, r, 0, 0, 160, 267, 40, tone(0xffa040, 0.25), 0.6, 0.4, 0.9);  // embers
  });
}

// The ridge line every far strip shares at its edges (in the strip's own
// coordinates; the row starts 160 px lower on screen than the sky).
double ridge(double x) {
  static const Periodic line(402, 160, 6, 0.6);
  return 70 + 16 * line(x);
}

void paint_ridges(cairo_t* cr, bool volcano) {
  // A lower, hazier range behind.
  static const Periodic back(403, 160, 4, 0.5);
  set(cr, hex(0x4a1c16));
  fill_under(cr, 0, 160, 267, [](double x) { return 48 + 10 * back(x); });
  std::function<double(double)> outline = ridge;
  if (volcano) {
    outline = [](double x) {
      double cone = 14 + std::abs(x - 80) * 1.25;
      double w = edge_window(x, 160, 30);
      return std::min(ridge(x), ridge(x) * (1 - w) + cone * w);
    };
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 10, 0, 267);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.20, 0.12, 0.11);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.05, 0.05);
  cairo_set_source(cr, g);
  fill_under(cr, 0, 160, 267, outline, 1.0);
  cairo_pattern_destroy(g);
  // Red rim light along the crest from the glow behind.
  set(cr, rim, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 0, outline(0));
  for (double x = 0; x <= 160; x += 1) cairo_line_to(cr, x, outline(x));
  cairo_stroke(cr);
  // Strata across the slopes, and glowing cracks.
  Rng rng(404);
  wrapped(cr, 160, [&] {
    Rng r = rng;
    for (int i = 0; i < 18; ++i) {
      double x = r.uniform(0, 160), y = ridge(x) + r.uniform(24, 160);
      set(cr, hex(0x4e3028), 0.9);
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + r.uniform(20, 40), y + r.uniform(-3, 3));
      cairo_stroke(cr);
    }
    // Glowing cracks.
    for (int i = 0; i < 5; ++i) {
      double x = r.uniform(0, 160), y = r.uniform(150, 250);
      set(cr, lava, 0.8);
      cairo_set_line_width(cr, 1.2);
      cairo_move_to(cr, x, y);
      for (int k = 0; k < 4; ++k) cairo_rel_line_to(cr, r.uniform(4, 10), r.uniform(-4, 4));
      cairo_stroke(cr);
    }
  });
  // Rivulets of lava down the slopes, glowing.
  for (int k = 0; k < 1; ++k) {
    const double x = volcano ? 118 : 52;
    glow(cr, x + 6, ridge(x) + 60, 34, lava, 0.25);
    cairo_set_line_width(cr, 2);
    set(cr, lava);
    cairo_move_to(cr, x, ridge(x) + 8);
    cairo_curve_to(cr, x + 18, ridge(x) + 30, x - 14, ridge(x) + 60, x + 16, ridge(x) + 96);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.8);
    set(cr, lava_hot);
    cairo_move_to(cr, x, ridge(x) + 8);
    cairo_curve_to(cr, x + 18, ridge(x) + 30, x - 14, ridge(x) + 60, x + 16, ridge(x) + 96);
    cairo_stroke(cr);
  }
  if (volcano) {
    // Crater glow, a plume of ash and two streams of lava down the cone.
    glow(cr, 80, 16, 15, tone(0xff7a20, 0.22), 0.8);
    set(cr, lava_hot);
    cairo_save(cr);
    cairo_translate(cr, 80, 15);
    cairo_scale(cr, 12, 3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    cairo_fill(cr);
    glow(cr, 80, 15, 13, tone(0xffa830, 0.25), 0.6);
    for (int side = -1; side <= 1; side += 2) {
      cairo_set_line_width(cr, 3);
      set(cr, lava);
      cairo_move_to(cr, 80 + side * 6, 16);
      cairo_curve_to(cr, 80 + side * 14, 40, 80 + side * 10, 60, 80 + side * 26, 86);
      cairo_stroke(cr);
      cairo_set_line_width(cr, 1.2);
      set(cr, lava_hot);
      cairo_move_to(cr, 80 + side * 6, 16);
      cairo_curve_to(cr, 80 + side * 14, 40, 80 + side * 10, 60, 80 + side * 26, 86);
      cairo_stroke(cr);
    }
  }
}

// ---------------------------------------------------------------- near bank

// The bank's top edge, shared at every strip edge.
double bank(double x) {
  static const Periodic line(410, 160, 5, 0.6);
  return 16 + 7 * line(x);
}

void paint_bank_rock(cairo_t* cr, int variant) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 79);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.24, 0.16, 0.14);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.07, 0.04, 0.04);
  cairo_set_source(cr, g);
  fill_under(cr, 0, 160, 79, bank, 1.0);
  cairo_pattern_destroy(g);
  set(cr, rim);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, 0, bank(0));
  for (double x = 0; x <= 160; x += 1) cairo_line_to(cr, x, bank(x));
  cairo_stroke(cr);
  // Boulders of this strip, lit from the upper left.
  Rng r(420 + variant * 13);
  for (int i = 0; i < 4; ++i) {
    double x = 24 + i * 36 + r.uniform(-6, 6), y = r.uniform(36, 62), s = r.uniform(8, 14);
    cairo_move_to(cr, x - s, y + s * 0.6);
    cairo_line_to(cr, x - s * 0.7, y - s * 0.5);
    cairo_line_to(cr, x + s * 0.2, y - s * 0.8);
    cairo_line_to(cr, x + s, y - s * 0.1);
    cairo_line_to(cr, x + s * 0.9, y + s * 0.6);
    cairo_close_path(cr);
    set(cr, hex(0x231614));
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.7, y - s * 0.5);
    cairo_line_to(cr, x + s * 0.2, y - s * 0.8);
    cairo_line_to(cr, x - s * 0.1, y);
    cairo_close_path(cr);
    set(cr, hex(0x5a3a30));
    cairo_fill(cr);
  }
  Rng grit(430 + variant);
  speckle(cr, grit, 4, 30, 152, 48, 40, hex(0x6b4436), 0.8, 0.5, 1.2);
  speckle(cr, grit, 4, 40, 152, 38, 8, lava, 0.9, 0.6, 1.0);
}

// A pool of lava in the bank; the surface crawls and bubbles.
void paint_lava_pool(cairo_t* cr, int frame) {
  paint_bank_rock(cr, 5);
  const double cx = 80, cy = 50, rx = 56, ry = 16;
  glow(cr, cx, cy, 70, lava, 0.35);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
  cairo_restore(cr);
  set(cr, lava_dark);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = 0; i < 7; ++i) {
    double x = cx - rx + std::fmod(i * 19 + frame * 7.0, 2 * rx), y = cy - 8 + (i % 3) * 7;
    glow(cr, x, y, 12, lava_hot, 0.9);
  }
  // A bubble that swells and bursts across the four frames.
  const double b = frame < 3 ? 3 + frame * 3 : 2;
  set(cr, frame < 3 ? lava_hot : tone(0xffc060, 0.25));
  cairo_arc(cr, cx + 18, cy - 2, b, 0, 2 * pi);
  cairo_fill(cr);
  cairo_restore(cr);
  set(cr, hex(0x1a0d0c));
  cairo_set_line_width(cr, 2);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, pi * 1.05, pi * 1.95);
  cairo_restore(cr);
  cairo_stroke(cr);
}

// A fall of lava pouring over the bank's lip into a channel.
void paint_lava_fall(cairo_t* cr, int frame) {
  paint_bank_rock(cr, 6);
  const double x0 = 60, x1 = 100;
  glow(cr, 80, 50, 60, lava, 0.4);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 10, 0, 79);
  const Rgb fall_top = tone(0xffa020, 0.245), fall_foot = tone(0xd84010, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0, fall_top.r, fall_top.g, fall_top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, fall_foot.r, fall_foot.g, fall_foot.b);
  cairo_set_source(cr, g);
  cairo_move_to(cr, x0, bank(x0) + 2);
  cairo_curve_to(cr, x0 + 2, 40, x0 - 6, 60, x0 - 10, 79);
  cairo_line_to(cr, x1 + 10, 79);
  cairo_curve_to(cr, x1 + 6, 60, x1 - 2, 40, x1, bank(x1) + 2);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Bright ropes running down, each frame a quarter of the way further.
  for (int i = 0; i < 4; ++i) {
    const double x = x0 + 6 + i * 9;
    cairo_set_line_width(cr, 2.5);
    set(cr, lava_hot);
    const double shift = frame * 6.0;
    for (double y = std::fmod(shift, 24.0) - 24 + i * 5; y < 79; y += 24) {
      const double a = std::max(y, bank(x) + 3), b = std::min(y + 12, 79.0);
      if (b <= a) continue;
      cairo_move_to(cr, x + (a - 20) * 0.06 * (i - 1.5), a);
      cairo_curve_to(cr, x + 2, (a * 2 + b) / 3, x - 2, (a + b * 2) / 3, x + (b - 20) * 0.06 * (i - 1.5), b);
      cairo_stroke(cr);
    }
  }
  // Spatter at the foot.
  Rng r(440 + frame);
  for (int i = 0; i < 6; ++i) {
    set(cr, lava_hot);
    cairo_arc(cr, 80 + r.uniform(-30, 30), 74 + r.uniform(-6, 3), r.uniform(1, 2.5), 0, 2 * pi);
    cairo_fill(cr);
  }
}

void haikei4_1(cairo_t* cr) {
  in_cell(cr, 0, 0, 160, 267, [&] { paint_ash_sky(cr); });
  in_cell(cr, 160, 0, 160, 267, [&] { paint_ridges(cr, false); });
  in_cell(cr, 320, 0, 160, 267, [&] { paint_ridges(cr, true); });
  for (int f = 0; f < 4; ++f) {
    in_cell(cr, 160 * f, 384, 160, 79, [&] { paint_lava_pool(cr, f); });
    in_cell(cr, 480, 49 + 79 * f, 160, 79, [&] { paint_lava_fall(cr, f); });
  }
  for (int v = 0; v < 3; ++v) in_cell(cr, 160 * v, 305, 160, 79, [&] { paint_bank_rock(cr, v); });
}

KORVANE_SHEET("haikei4_1.bmp", 640, 463, haikei4_1);

}  // namespace
}  // namespace bg
