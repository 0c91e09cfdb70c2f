// bak0.bmp, bak1.bmp, bak2.bmp (12-frame explosions at 200, 96 and 48 px),
// bak3.bmp (embers, puffs and the charge trail), baku5.bmp (the shock ring),
// shield_damage.bmp, and the spark and smoke pictures of effect.bmp.
#include <cmath>

#include "core/pictures.h"
#include "art.h"

// Builds a closed star path and leaves the filling or stroking to the caller. It has 2*points
// vertices, pi/points apart from the angle `turn`, alternating between r_out (even i, the tips)
// and r_in (odd i). For example, points 4 gives 8 vertices 45 degrees apart.
void star_shape(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double turn) {
  for (int i = 0; i < 2 * points; ++i) {
    double a = turn + i * pi / points, r = i % 2 ? r_in : r_out;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

namespace {

// Heat 1 is white hot, 0 cold smoke.
Rgb heat_colour(double heat) {
  // Six stops run from cold smoke to white. Heat is clamped to [0, 0.999] and scaled by 5, so i is
  // 0..4 and i + 1 stays inside the array even at heat 1. Heat 0.5 gives x 2.5: halfway between
  // the third and fourth stops.
  const Rgb stops[] = {hex(0x3a3434), hex(0x6a3a26), hex(0xc83a18), hex(0xff8a1c), hex(0xffd850), hex(0xfffff0)};
  double x = std::fmax(0, std::fmin(0.999, heat)) * 5;
  int i = static_cast<int>(x);
  return mix(stops[i], stops[i + 1], x - i);
}

// Paints from the outside in: an ink rim 1.2 px wider, then the body at three quarters of the
// heat. Above heat 0.15 it adds a smaller disc offset up-left at full heat, and above 0.55 a
// hotter core (heat + 0.3, capped at 1), so cool blobs read as flat smoke.
void blob(cairo_t* cr, double x, double y, double r, double heat) {
  cairo_arc(cr, x, y, r + 1.2, 0, 2 * pi);
  set_colour(cr, ink);
  cairo_fill(cr);
  cairo_arc(cr, x, y, r, 0, 2 * pi);
  set_colour(cr, heat_colour(heat * 0.75));
  cairo_fill(cr);
  if (heat > 0.15) {
    cairo_arc(cr, x - r * 0.15, y - r * 0.15, r * 0.7, 0, 2 * pi);
    set_colour(cr, heat_colour(heat));
    cairo_fill(cr);
  }
  if (heat > 0.55) {
    cairo_arc(cr, x - r * 0.2, y - r * 0.2, r * 0.38, 0, 2 * pi);
    set_colour(cr, heat_colour(std::fmin(1.0, heat + 0.3)));
    cairo_fill(cr);
  }
}

}  // namespace

// The frame (0..11 here) gives t = frame / 11. The Rng restarts from the same seed on every frame,
// so each frame draws the same random numbers in the same order. The blobs keep their angles and
// only grow, cool and shrink.
void paint_explosion(cairo_t* cr, double size, int frame, uint32_t seed) {
  double c = size / 2, t = frame / 11.0;
  Rng rng(seed);
  // Frames 0 and 1 are the flash: r is 0.16 * size, then 0.28 * size, and the star turns 0.2 rad
  // between them. It returns before any random draw.
  if (frame <= 1) {
    // The flash: a white-hot star.
    double r = size * (0.16 + 0.12 * frame);
    star_shape(cr, c, c, r * 1.9, r * 0.7, 8, 0.2 * frame);
    flat_fill(cr, hex(0xffe070));
    outline(cr, std::fmax(1.0, size / 80));
    blob(cr, c, c, r, 1.0);
    return;
  }
  // The radius grows with sqrt(t) from 0.42 to 1.0 of 0.46 * size, so the cloud swells fastest
  // early; at frame 2, t = 0.18 and radius is about 0.31 * size. Heat reaches 0 once t passes
  // 0.87, so frames 10 and 11 are cold smoke.
  double radius = size * 0.46 * (0.42 + 0.58 * std::sqrt(t));
  double heat = std::fmax(0.0, 1.0 - t * 1.15);
  int blobs = 10;
  // Smoke breaks up late: blobs shrink and drift apart.
  double shrink = frame >= 8 ? 1.0 - (frame - 7) * 0.16 : 1.0;
  for (int i = 0; i < blobs; ++i) {
    double a = rng.uniform(0, 2 * pi), d = rng.uniform(0.2, 0.55) * radius;
    double r = rng.uniform(0.32, 0.5) * radius * shrink;
    double h = heat * rng.uniform(0.7, 1.0);
    // The skip comes after the three draws so every frame still consumes the same random numbers
    // and the remaining blobs stay in place; from frame 8 blobs 0, 3, 6 and 9 vanish.
    if (frame >= 8 && i % 3 == 0) continue;
    blob(cr, c + d * std::cos(a), c + d * std::sin(a), r, h);
  }
  // The hot centre disc is drawn last so it sits over the cloud, and only until the smoke breaks
  // up.
  if (frame < 8) blob(cr, c, c, radius * 0.45, std::fmin(1.0, heat + 0.2));
  // Embers flying out.
  for (int i = 0; i < 6; ++i) {
    // Embers sit just outside the cloud at 0.8 to 1.05 of its radius. Any ember whose disc would
    // reach the cell's edge is pulled back so it ends 1.5 px inside.
    double a = rng.uniform(0, 2 * pi), d = radius * (0.8 + 0.25 * t);
    double r = std::fmax(1.0, size / 70) * (frame >= 9 ? 0.7 : 1.0);
    if (d + r > c - 1) d = c - r - 1.5;
    blob(cr, c + d * std::cos(a), c + d * std::sin(a), r, std::fmin(1.0, heat + 0.4));
  }
}

// Seeded with seed + frame, so each frame's spikes differ. There are twelve spikes 30 degrees
// apart, jittered by up to 0.2 rad. Each is a triangle from a 0.3 rad base on the circle of r / 2
// to a tip capped at c - 2 so it stays in the cell.
void paint_plasma_burst(cairo_t* cr, double w, double h, int frame, Rgb colour, uint32_t seed) {
  Rng rng(seed + frame);
  double c = w / 2, r = w * (0.3 + 0.06 * frame);
  for (int i = 0; i < 12; ++i) {
    double a = i * pi / 6 + rng.uniform(-0.2, 0.2);
    double len = r * rng.uniform(1.05, 1.55);
    if (len > c - 2) len = c - 2;
    cairo_move_to(cr, c + r * 0.5 * std::cos(a - 0.15), c + r * 0.5 * std::sin(a - 0.15));
    cairo_line_to(cr, c + len * std::cos(a), c + len * std::sin(a));
    cairo_line_to(cr, c + r * 0.5 * std::cos(a + 0.15), c + r * 0.5 * std::sin(a + 0.15));
    cairo_close_path(cr);
  }
  // All twelve spikes form one path, so a single fill and outline covers them before the glow goes
  // on top.
  flat_fill(cr, shade(colour, 1.3));
  outline(cr, 1.2);
  glow_disc(cr, c, c, r, colour, shade(colour, 0.35));
  (void)h;
}

namespace {

// The radius shrinks by 17% of the cell's half-width per frame and the star turns 0.4 rad per
// frame; the white centre is sized from the same r.
void paint_spark_frame(cairo_t* cr, double w, int frame) {
  double c = w / 2, r = (w / 2 - 1) * (1 - frame * 0.17);
  star_shape(cr, c, c, r, r * 0.3, 4, frame * 0.4);
  flat_fill(cr, hex(0xffe880));
  outline(cr, 1.0);
  cairo_arc(cr, c, c, r * 0.28, 0, 2 * pi);
  set_colour(cr, hex(0xffffff));
  cairo_fill(cr);
}

// t runs 0..1 over `frames`, so frames must be at least 2. Five lobes sit on a ring at 0.45 r,
// seeded by frame. Past t 0.6 the odd lobes are dropped and the rest shrink and darken, each with
// an ink rim and an up-left highlight.
void paint_puff(cairo_t* cr, double w, int frame, int frames, Rgb base) {
  double c = w / 2, t = frame / static_cast<double>(frames - 1);
  double r = (w / 2 - 1.5) * (0.45 + 0.55 * t);
  Rng rng(900 + frame);
  int n = 5;
  for (int i = 0; i < n; ++i) {
    if (t > 0.6 && i % 2) continue;
    double a = i * 2 * pi / n + rng.uniform(0, 0.5), d = r * 0.45;
    double br = r * (0.55 - 0.2 * t);
    cairo_arc(cr, c + d * std::cos(a), c + d * std::sin(a), br + 1, 0, 2 * pi);
    set_colour(cr, ink);
    cairo_fill(cr);
    cairo_arc(cr, c + d * std::cos(a), c + d * std::sin(a), br, 0, 2 * pi);
    set_colour(cr, shade(base, 1.0 - 0.35 * t));
    cairo_fill(cr);
    cairo_arc(cr, c + d * std::cos(a) - br * 0.25, c + d * std::sin(a) - br * 0.25, br * 0.5, 0, 2 * pi);
    set_colour(cr, shade(base, 1.3 - 0.3 * t));
    cairo_fill(cr);
  }
}

void paint_ember(cairo_t* cr, double w, int frame) {
  // Fire that turns to smoke (blast row 4).
  double heat = std::fmax(0, 1 - frame / 5.0);
  double r = 3 + frame * 0.6;
  blob(cr, w / 2, w / 2, std::fmin(r, w / 2 - 1.5), heat);
}

void paint_beam_flare(cairo_t* cr, double w, double h, int frame) {
  double s = 1 - frame * 0.18;
  // Turned by pi/2, four tips point up, down and sideways. The long tips reach h / 2 * s - 0.5 and
  // the waist is 4 * s, so the flare shrinks 18% per frame.
  star_shape(cr, w / 2, h / 2, h / 2 * s - 0.5, 4 * s, 4, pi / 2);
  flat_fill(cr, hex(0xff5030));
  outline(cr, 1.2);
  glow_ellipse(cr, w / 2, h / 2, 9 * s, 15 * s, hex(0xff9070), hex(0x601010));
}

void paint_forward_sparks(cairo_t* cr, double w, int frame) {
  double c = w / 2, s = 1 - frame * 0.12;
  Rng rng(40 + frame);
  // Ten rays 36 degrees apart, each starting 6 px from the centre, all in one path.
  for (int i = 0; i < 10; ++i) {
    double a = i * pi / 5 + rng.uniform(-0.2, 0.2);
    double len = (c - 2) * s * rng.uniform(0.6, 1.0);
    cairo_move_to(cr, c + 6 * std::cos(a), c + 6 * std::sin(a));
    cairo_line_to(cr, c + len * std::cos(a), c + len * std::sin(a));
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_colour(cr, ink);
  cairo_set_line_width(cr, 4.5 * s);
  // The wide ink stroke is preserved and overdrawn with the thin cyan one, so each ray gets a dark
  // edge about 1.15 px wide on each side.
  cairo_stroke_preserve(cr);
  set_colour(cr, hex(0x80f0ff));
  cairo_set_line_width(cr, 2.2 * s);
  cairo_stroke(cr);
  glow_disc(cr, c, c, 10 * s, hex(0x60d8ff));
}

// Each sheet uses one 16-cell row of the Blasts table. The cell index e becomes the frame e % 16,
// and the fixed seed gives every frame of a sheet the same layout.
void paint_grid_explosions(cairo_t* cr, const char* sheet, int row, uint32_t seed) {
  each_cell(cr, sheet, SpriteTable::Blasts, row * 16, row * 16 + 15,
            [&](cairo_t* p, double w, double, int e) { paint_explosion(p, w, e % 16, seed); });
}

void paint_bak0(cairo_t* cr) { paint_grid_explosions(cr, "bak0.bmp", 0, 11); }
void paint_bak1(cairo_t* cr) { paint_grid_explosions(cr, "bak1.bmp", 1, 22); }
void paint_bak2(cairo_t* cr) { paint_grid_explosions(cr, "bak2.bmp", 2, 33); }

// One sheet holds three rows from two tables: embers, grey puffs over 10 steps, and the violet
// charge trail.
void paint_bak3(cairo_t* cr) {
  each_cell(cr, "bak3.bmp", SpriteTable::Blasts, 64, 79, [](cairo_t* p, double w, double, int e) { paint_ember(p, w, e % 16); });
  each_cell(cr, "bak3.bmp", SpriteTable::Enemies, 96, 111,
            [](cairo_t* p, double w, double, int e) { paint_puff(p, w, e % 16, 10, hex(0x9a9aa2)); });
  each_cell(cr, "bak3.bmp", SpriteTable::Enemies, 144, 159, [](cairo_t* p, double w, double, int e) {
    int f = e % 16;
    // The disc shrinks by a tenth per frame and dims after frame 3.
    glow_disc(p, w / 2, w / 2, (w / 2 - 1) * (1 - f * 0.1), f < 4 ? hex(0xd080ff) : hex(0x8050c0));
  });
}

void paint_baku5(cairo_t* cr) {
  // The shock ring, drawn additively: bright at first, then breaking up.
  each_cell(cr, "baku5.bmp", SpriteTable::Hud, hud_pic::smoke_ring, hud_pic::smoke_ring + 3,
            [](cairo_t* p, double w, double, int e) {
              int f = e - hud_pic::smoke_ring;
              double c = w / 2, r = c - 6;
              // Frame 0 is one unbroken circle. After that the ring splits into 6 + 2f pieces,
              // each covering (0.8 - 0.15f) of its share. Frame 1 has 8 pieces at 65%, frame 3 has
              // 12 at 35%, and both strokes thin as it breaks.
              int pieces = f == 0 ? 1 : 6 + 2 * f;
              for (int i = 0; i < pieces; ++i) {
                double a0 = i * 2 * pi / pieces, a1 = a0 + (f == 0 ? 2 * pi : 2 * pi / pieces * (0.8 - 0.15 * f));
                // Each arc starts a fresh sub-path so no line joins it to a previous point.
                cairo_new_sub_path(p);
                cairo_arc(p, c, c, r, a0, a1);
                set_colour(p, hex(0x203060));
                cairo_set_line_width(p, 9 - f * 1.5);
                cairo_stroke_preserve(p);
                set_colour(p, f < 2 ? hex(0xc0e0ff) : hex(0x6090d0));
                cairo_set_line_width(p, 4 - f * 0.7);
                cairo_stroke(p);
              }
            });
}

void paint_shield_damage(cairo_t* cr) {
  each_cell(cr, "shield_damage.bmp", SpriteTable::ShieldFlash, 0, 4, [](cairo_t* p, double w, double h, int f) {
    double cx = w / 2, cy = h / 2, r = std::fmin(w, h) / 2 - 3;
    cairo_arc(p, cx, cy, r, 0, 2 * pi);
    set_colour(p, hex(0x10306a));
    cairo_set_line_width(p, 5);
    cairo_stroke(p);
    cairo_arc(p, cx, cy, r, 0, 2 * pi);
    set_colour(p, hex(0x70c0ff));
    cairo_set_line_width(p, 2.5);
    cairo_stroke(p);
    // A lattice of hexagons, a different set lit in each frame.
    Rng rng(300 + f);
    // A 7 x 7 lattice of 7 px hexagons, 16 px apart across and 14 px down. Odd rows are shifted 8
    // px; negative odd rows shift too, since gy % 2 is -1 there.
    for (int gy = -3; gy <= 3; ++gy)
      for (int gx = -3; gx <= 3; ++gx) {
        double hx = cx + gx * 16 + (gy % 2 ? 8 : 0), hy = cy + gy * 14;
        double d = std::hypot(hx - cx, hy - cy);
        // Cells within 10 px of the ring are skipped, and the Rng is only drawn for cells that are
        // drawn, seeded 300 + f so each frame lights a different third.
        if (d > r - 10) continue;
        bool lit = rng.next() % 3 == 0;
        for (int i = 0; i < 6; ++i) {
          double a = i * pi / 3 + pi / 6;
          double x = hx + 7 * std::cos(a), y = hy + 7 * std::sin(a);
          if (i == 0)
            cairo_move_to(p, x, y);
          else
            cairo_line_to(p, x, y);
        }
        cairo_close_path(p);
        if (lit) {
          set_colour(p, hex(0x3a80e0));
          cairo_fill_preserve(p);
        }
        set_colour(p, lit ? hex(0xc0ecff) : hex(0x2a5aa0));
        cairo_set_line_width(p, 1.2);
        cairo_stroke(p);
      }
  });
}

}  // namespace

// Adds the spark, flare, forward-spark and smoke-puff rows to effect.bmp; paint_effect calls it
// after the HUD pieces.
void paint_effect_blasts(cairo_t* cr) {
  each_cell(cr, "effect.bmp", SpriteTable::Blasts, 48, 63, [](cairo_t* p, double w, double, int e) { paint_spark_frame(p, w, e % 16); });
  each_cell(cr, "effect.bmp", SpriteTable::Blasts, 112, 127,
            [](cairo_t* p, double w, double h, int e) { paint_beam_flare(p, w, h, e % 16); });
  each_cell(cr, "effect.bmp", SpriteTable::Blasts, 128, 143,
            [](cairo_t* p, double w, double, int e) { paint_forward_sparks(p, w, e % 16); });
  each_cell(cr, "effect.bmp", SpriteTable::Hud, hud_pic::smoke_puff, hud_pic::smoke_puff + 7,
            [](cairo_t* p, double w, double, int e) { paint_puff(p, w, e - hud_pic::smoke_puff, 8, hex(0xa8a8b0)); });
}

KORVANE_ART_SHEET("bak0.bmp", paint_bak0);
KORVANE_ART_SHEET("bak1.bmp", paint_bak1);
KORVANE_ART_SHEET("bak2.bmp", paint_bak2);
KORVANE_ART_SHEET("bak3.bmp", paint_bak3);
KORVANE_ART_SHEET("baku5.bmp", paint_baku5);
KORVANE_ART_SHEET("shield_damage.bmp", paint_shield_damage);
