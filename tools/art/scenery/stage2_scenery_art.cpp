// Stage 2's scenery sheets: the night city. Every depth is a darker
// silhouette than the one behind it (the horizon's fires light the far rows
// most), with lit windows, mast lamps and rooftop clutter. The damaged
// towers and rooftops follow the mid-boss; after the laser sweep the
// rooftops are burning ruins (four frames of flame each), fires smoulder in
// the rubble and throw up embers, and the skyline the beams struck burns.
// The mast lamp is painted on black: it is drawn additively, so only its
// beam shows.
#include <algorithm>
#include <cmath>

#include "boss2_art.h"
#include "draw.h"
#include "enemies/stage2_scenery.h"
#include "scenery/scenery_art.h"
#include "sheet.h"

namespace bg {
namespace {

// One depth of the city.
struct Depth {
  Rgb body;
  double window_glow;    // how bright its windows burn (nearer: brighter)
  double window_chance;  // share of lit windows
  double cell_w, cell_h, win_w, win_h;
  double top_min, top_max;  // roof heights inside the picture
};
const Depth far_row{hex(0x34223f), 0.55, 0.16, 5, 7, 2, 3, 0, 50};
const Depth middle_row{hex(0x26182f), 0.65, 0.2, 6, 8, 3, 4, 0, 60};
const Depth low_blocks{hex(0x1d1225), 0.7, 0.24, 7, 9, 3, 4, 0, 70};
const Depth towers{hex(0x150c1c), 0.75, 0.2, 8, 10, 4, 5, 0, 50};
// The nearest rows race past below the fight: few, dim windows.
const Depth rooftops{hex(0x0f0915), 0.7, 0.12, 10, 12, 5, 6, 0, 60};
const Depth near_rooftops{hex(0x0a060e), 0.6, 0.08, 12, 14, 6, 7, 0, 34};
// A middle-row tower with room above it for its flames.
const Depth burning_tower{hex(0x26182f), 0.65, 0.2, 6, 8, 3, 4, 74, 74};

const Rgb warm_window = hex(0xffc866), cool_window = hex(0x9fd0ff), fire_window = hex(0xff8a3a);
const Rgb glow_rim = hex(0x8a3a3a);  // the fires' light on edges facing down the street

// Flames along a line: tongues in three tones, their heights flickering
// from frame to frame. They burn deep orange, never yellow-white: the
// bullets flying over them must stay brighter.
void paint_flames(cairo_t* cr, double x0, double x1, double base, double height, int frame, uint32_t seed) {
  Rng layout(seed);
  const int tongues = std::max(2, static_cast<int>((x1 - x0) / (height * 0.45)));
  struct Tone {
    Rgb c;
    double scale;
  } tones[] = {{hex(0x6e1a14), 1.0}, {hex(0xb04a1c), 0.68}, {hex(0xd88434), 0.36}};
  std::vector<double> xs, hs;
  for (int i = 0; i < tongues; ++i) {
    xs.push_back(x0 + (x1 - x0) * (i + 0.5) / tongues + layout.uniform(-3, 3));
    hs.push_back(height * layout.uniform(0.55, 1.0));
  }
  Rng flicker(seed * 31 + frame * 7 + 1);
  std::vector<double> flick;
  for (int i = 0; i < tongues; ++i) flick.push_back(flicker.uniform(0.7, 1.15));
  const double half = (x1 - x0) / tongues * 0.75;
  for (const Tone& t : tones) {
    set(cr, t.c);
    for (int i = 0; i < tongues; ++i) {
      const double hgt = hs[i] * flick[i] * t.scale, hw = half * (0.5 + 0.5 * t.scale);
      const double lean = (frame % 2 ? 2.5 : -2.0) * t.scale;
      cairo_move_to(cr, xs[i] - hw, base);
      cairo_curve_to(cr, xs[i] - hw, base - hgt * 0.5, xs[i] + lean - hw * 0.3, base - hgt * 0.7, xs[i] + lean, base - hgt);
      cairo_curve_to(cr, xs[i] + lean + hw * 0.3, base - hgt * 0.7, xs[i] + hw, base - hgt * 0.5, xs[i] + hw, base);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
  }
}

void windows(cairo_t* cr, Rng& r, double x0, double x1, double top, double bottom, const Depth& d, double fire_share,
             double lit_share) {
  for (double y = top + 4; y + d.win_h < bottom - 2; y += d.cell_h)
    for (double x = x0 + 3; x + d.win_w < x1 - 2; x += d.cell_w) {
      const double roll = r.uniform();
      Rgb c;
      if (roll < fire_share)
        c = fire_window;
      else if (roll < fire_share + d.window_chance * lit_share)
        c = r.chance(0.75) ? warm_window : cool_window;
      else
        continue;
      set(cr, mix(d.body, c, d.window_glow * r.uniform(0.7, 1.0)));
      cairo_rectangle(cr, x, y, d.win_w, d.win_h);
      cairo_fill(cr);
    }
}

// A block of the city: a tower or two side by side filling the picture's
// width at its foot, each with its windows, edges and roof clutter.
// damage 0: whole; 1: broken windows and a fire or two; 2: ruined tops.
void paint_block(cairo_t* cr, double w, double h, const Depth& d, uint32_t seed, int damage) {
  Rng r(seed);
  const int parts = w > 100 ? r.range(1, 3) : r.range(1, 2);
  double x = 0;
  for (int p = 0; p < parts; ++p) {
    const double bw = p == parts - 1 ? w - x : std::round((w / parts) * r.uniform(0.75, 1.2));
    const double x0 = x, x1 = std::min(w, x + bw);
    x = x1;
    double top = r.uniform(d.top_min, d.top_max) + 6;
    // Body, with a setback on the taller ones.
    set(cr, d.body);
    cairo_rectangle(cr, x0, top, x1 - x0, h - top);
    cairo_fill(cr);
    const bool setback = x1 - x0 > 40 && r.chance(0.5);
    if (setback) {
      const double inset = (x1 - x0) * r.uniform(0.15, 0.3);
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      const double cut = r.uniform(18, 40);
      cairo_rectangle(cr, x0, top, inset, cut);
      cairo_rectangle(cr, x1 - inset * 0.6, top, inset * 0.6, cut * 0.6);
      cairo_fill(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    // Lit edges: the top catches the sky, the left side the fires' glow.
    set(cr, mix(d.body, hex(0x6a5a8a), 0.35));
    cairo_rectangle(cr, x0 + (setback ? (x1 - x0) * 0.3 : 0), top, (x1 - x0) * 0.7, 1.5);
    cairo_fill(cr);
    set(cr, mix(d.body, glow_rim, 0.35));
    cairo_rectangle(cr, x0, top + 10, 1.5, h - top - 10);
    cairo_fill(cr);
    windows(cr, r, x0 + 1, x1 - 1, top + (setback ? 20 : 6), h, d, damage ? 0.03 * damage : 0.0, damage ? 0.5 : 1.0);
    // Roof clutter.
    const double cx = (x0 + x1) / 2 + r.uniform(-8, 8);
    const int clutter = r.range(0, 2);
    if (clutter == 0 && damage < 2) {
      set(cr, d.body);
      cairo_rectangle(cr, cx - 0.8, top - 22, 1.6, 22);
      cairo_fill(cr);
      ring_glow(cr, cx, top - 22, 2.4, hex(0xff8a70), hex(0x8a2020), 3);
    } else if (clutter == 1) {
      bevel_box(cr, cx - 7, top - 9, 14, 9, mix(d.body, hex(0x4a3a5a), 0.3), 1);
    }
    if (damage >= 1) {
      // A fire in the windows, and smoke.
      if (r.chance(0.6)) {
        const double fy = r.uniform(top + 20, h - 40), fx = r.uniform(x0 + 6, std::max(x0 + 7, x1 - 16));
        ring_glow(cr, fx + 5, fy + 4, 7, hex(0xf0a048), mix(d.body, hex(0x8a2a1a), 0.6), 3);
      }
    }
    if (damage >= 1 && r.chance(0.5)) {
      // Shattered corner: cut out of the silhouette.
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      const double dx = r.uniform(8, 18);
      path(cr, {x1 - dx * 1.6, top - 1, x1 + 1, top - 1, x1 + 1, top + dx * 2.2, x1 - dx * 0.4, top + dx * 0.9});
      cairo_fill(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
  }
}

// A ruin: the stump of a block with a jagged break, bare floors and
// twisted bars, burning along its break.
void paint_ruin(cairo_t* cr, double w, double h, const Depth& d, uint32_t seed, int frame, double flame_h) {
  Rng r(seed);
  const int points = 9;
  std::vector<double> tops;
  for (int i = 0; i <= points; ++i) tops.push_back(r.uniform(flame_h * 0.9, flame_h * 0.9 + h * 0.35));
  // The stump.
  cairo_move_to(cr, 0, h);
  for (int i = 0; i <= points; ++i) cairo_line_to(cr, w * i / points, tops[i]);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  set(cr, d.body);
  cairo_fill(cr);
  // Bare floors and bars where the walls broke away.
  set(cr, mix(d.body, hex(0x5a3a3a), 0.45));
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < points; ++i) {
    const double xm = w * (i + 0.5) / points, t = std::max(tops[i], tops[i + 1]);
    for (double y = t + 6; y < t + 30 && y < h; y += 9) {
      cairo_move_to(cr, xm - w / points / 2, y);
      cairo_line_to(cr, xm + w / points / 2, y);
    }
    cairo_move_to(cr, xm, t + 2);
    cairo_line_to(cr, xm + r.uniform(-5, 5), t - r.uniform(4, 12));
  }
  cairo_stroke(cr);
  // The fires' light on the stump, darkened windows further down.
  Rng win(seed + 5);
  windows(cr, win, 2, w - 2, *std::max_element(tops.begin(), tops.end()) + 10, h, d, 0.05, 0.25);
  // Flames along stretches of the break.
  for (int i = (seed % 2) * 2; i < points; i += 4) {
    const double base = std::max(tops[i], tops[std::min(points, i + 2)]) + 3;
    paint_flames(cr, w * i / points, w * std::min(points, i + 2) / points, base, flame_h, frame, seed * 7 + i);
  }
}

// A heap of rubble with fire along its crest.
void paint_rubble_fire(cairo_t* cr, double w, double h, uint32_t seed, double flame_h) {
  Rng r(seed);
  const double crest = flame_h + 6;
  cairo_move_to(cr, 0, h);
  for (double x = 0; x <= w; x += w / 14) cairo_line_to(cr, x, crest + (h - crest) * 0.5 * (1 - std::sin(x / w * pi)) + r.uniform(-5, 5));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  set(cr, hex(0x120a12));
  cairo_fill(cr);
  // Broken slabs in the heap.
  for (int i = 0; i < 10; ++i) {
    const double x = r.uniform(10, w - 30), y = r.uniform(crest + 12, h - 8);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, r.uniform(-0.6, 0.6));
    bevel_box(cr, 0, 0, r.uniform(14, 30), r.uniform(5, 9), hex(0x2a1a24), 1.5);
    cairo_restore(cr);
  }
  paint_flames(cr, w * 0.25, w * 0.75, crest + (h - crest) * 0.12, flame_h, 0, seed);
}

void paint_ember(cairo_t* cr, double w, double h, int age) {
  const double size = 5 - age;  // 5, 4, 3, 2
  const Rgb core = mix(hex(0xf0a040), hex(0x7a1a10), age / 3.0);
  const Rgb rim = mix(hex(0x9a3018), hex(0x3a0a08), age / 3.0);
  // The spark's short trail, below it: embers rise.
  set(cr, rim);
  cairo_set_line_width(cr, size * 0.5);
  cairo_move_to(cr, w / 2, h / 2);
  cairo_line_to(cr, w / 2 + 3, h / 2 + size * 3);
  cairo_stroke(cr);
  ring_glow(cr, w / 2, h / 2, size, core, rim, 3);
}

// The lamp's beam, on black, drawn additively: a double beam sweeping from
// its centre, dim red.
void paint_lamp(cairo_t* cr, double w, double h) {
  set(cr, hex(0x000000));
  cairo_paint(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgb(g, 0.0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgb(g, 0.35, 0.35, 0.08, 0.06);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.85, 0.36, 0.28);
  cairo_pattern_add_color_stop_rgb(g, 0.65, 0.35, 0.08, 0.06);
  cairo_pattern_add_color_stop_rgb(g, 1.0, 0, 0, 0);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, 1, 0.35);
  cairo_move_to(cr, -w / 2, 0);
  cairo_line_to(cr, 0, -h);
  cairo_line_to(cr, w / 2, 0);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  glow(cr, w / 2, h / 2, h * 0.45, hex(0xe08060), 0.9);
}

// A middle-row tower on fire: its top broken off, fire in clusters of
// windows, low flames along the break.
void paint_burning_tower(cairo_t* cr, double w, double h, int frame) {
  paint_block(cr, w, h, burning_tower, 275, 1);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  path(cr, {-1, 70, 30, 88, 52, 78, 80, 96, 104, 84, w + 1, 92, w + 1, 60, -1, 60});
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  Rng r(276);
  for (int i = 0; i < 6; ++i) {
    const double x = r.uniform(8, w - 30), y = r.uniform(110, h - 40);
    for (int k = 0; k < 5; ++k) {
      const Rgb c = mix(hex(0x8a2a14), fire_window, ((k + frame + i) % 3) / 2.0);
      set(cr, c);
      cairo_rectangle(cr, x + (k % 3) * 7, y + (k / 3) * 9, 4, 5);
      cairo_fill(cr);
    }
  }
  paint_flames(cr, 10, w - 10, 98, 34, frame, 277);
}

void stage2data(cairo_t* cr) {
  each_scenery(cr, "stage2data.bmp", stage2_motions, 1, 38, [](cairo_t* c, double w, double h, int s, double, double) {
    if (s <= 3) paint_block(c, w, h, far_row, 200 + s, 0);
    else if (s <= 9) paint_block(c, w, h, middle_row, 210 + s, 0);
    else if (s <= 13) paint_block(c, w, h, low_blocks, 220 + s, 0);
    // The sprites both phases use (16-17, 23-24, 31-32) stand whole; the
    // later phase's own ones are damaged.
    else if (s <= 19) paint_block(c, w, h, towers, 230 + s, s <= 17 ? 0 : s - 17);
    else if (s <= 27) paint_block(c, w, h, rooftops, 240 + s, s <= 24 ? 0 : s == 25 ? 1 : 2);
    else if (s <= 35) paint_block(c, w, h, near_rooftops, 250 + s, s <= 32 ? 0 : s == 33 ? 1 : 2);
    else if (s == 36) paint_lamp(c, w, h);
    else if (s == 37) paint_rubble_fire(c, w, h, 237, 26);
    else paint_rubble_fire(c, w, h, 238, 24);
  });
}

void stage2data2(cairo_t* cr) {
  each_scenery(cr, "stage2data2.bmp", stage2_motions, 39, 78, [](cairo_t* c, double w, double h, int s, double, double) {
    if (s <= 54) paint_ruin(c, w, h, rooftops, 300 + (s - 39) / 4, (s - 39) % 4, 24);
    else if (s <= 70) paint_ruin(c, w, h, near_rooftops, 320 + (s - 55) / 4, (s - 55) % 4, 20);
    else if (s <= 74) paint_ember(c, w, h, s - 71);
    else
      paint_burning_tower(c, w, h, s - 75);
  });
  paint_ground_blasts(cr);
}

KORVANE_ART_SHEET("stage2data.bmp", stage2data);
KORVANE_ART_SHEET("stage2data2.bmp", stage2data2);

}  // namespace
}  // namespace bg
