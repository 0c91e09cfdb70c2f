// teki1.bmp .. teki7.bmp: above y 576 the stage enemies (painted by each
// stage's own file, numbered cells where none is painted yet),
// below it each stage's own bullets (rows 30-44), painted for their roles:
// lobbed bombs, charging and pulsing orbs, the boss laser, laser heads and
// segments, shells that swell and burst, splitters, wavy bullets, missiles
// and their smoke. Every picture points right (angle 0) and is sized to its
// hit shapes at 100 %.
//
// Enemy fire has to be the thing a player sees first. Every harmful bullet
// burns white at its core inside a pale inner glow, a saturated body and a
// pale rim, all inside the dark outline. The backdrops stay under a
// luminance of 0.25, so a white core stands at 3:1 or more against any of
// them, on the bright stages as on the dark ones.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "art.h"
#include "stage_enemy_art.h"

namespace {

// Rim, body, inner glow and core, from the outside in (inside a dark outline).
struct Look {
  Rgb rim, body, inner, core;
};

constexpr Rgb white = hex(0xffffff);

constexpr Look amber{hex(0xffe08a), hex(0xff8a1e), hex(0xffd8a8), white};
constexpr Look magenta{hex(0xffb8f0), hex(0xe8309e), hex(0xffc0e6), white};
constexpr Look lime{hex(0xeeffa8), hex(0x7ee020), hex(0xdcffb8), white};
constexpr Look cyan{hex(0xd8ffff), hex(0x18c4f0), hex(0xc4f4ff), white};
constexpr Look pink{hex(0xffd0f0), hex(0xff3c9c), hex(0xffc8e6), white};
constexpr Look orange{hex(0xffe6a0), hex(0xff6a10), hex(0xffd8a8), white};
constexpr Look scarlet{hex(0xffc4cc), hex(0xff2850), hex(0xffc0c8), white};
constexpr Look ember{hex(0xfff2a0), hex(0xff4a14), hex(0xffc8a8), white};
constexpr Look orchid{hex(0xe8ffff), hex(0xd0208c), hex(0xffc0e6), white};
constexpr Look teal{hex(0xfff4c0), hex(0x1890c8), hex(0xc4f0ff), white};
constexpr Look gold{hex(0xfff8e0), hex(0xe0a010), hex(0xfff0b0), white};

// ---------------------------------------------------------------- shapes

void fill(cairo_t* cr, Rgb c) {
  set_colour(cr, c);
  cairo_fill(cr);
}

// The colour at depth t (0 at the rim, 1 at the core): big pictures blend
// through it in many steps, small ones take four flat rings.
Rgb depth_colour(const Look& l, double t) {
  if (t < 1.0 / 3) return mix(l.rim, l.body, t * 3);
  if (t < 2.0 / 3) return mix(l.body, l.inner, t * 3 - 1);
  return mix(l.inner, l.core, t * 3 - 2);
}

// Ink, rim, body, inner and core as concentric ellipses. The core of a small
// disc keeps a radius of about 1.7 px, so that even the smallest bullet shows
// a white centre and not just a white speck.
void disc(cairo_t* cr, double cx, double cy, double rx, double ry, const Look& l) {
  ellipse(cr, cx, cy, rx, ry);
  fill(cr, ink);
  const bool big = std::max(rx, ry) > 16;
  const int steps = big ? 14 : 4;
  const double core_s = std::clamp(1.7 / std::min(rx, ry), 0.3, 0.46);
  for (int i = 0; i < steps; ++i) {
    const double t = static_cast<double>(i) / (steps - 1);
    const double s = i == steps - 1 ? core_s : 0.84 - t * 0.54;
    ellipse(cr, cx, cy, rx * s, ry * s);
    fill(cr, big ? depth_colour(l, t) : (i == 0 ? l.rim : i == 1 ? l.body : i == 2 ? l.inner : l.core));
  }
}

// A stadium between two centres on one line, layered like a disc.
void stadium(cairo_t* cr, double x0, double x1, double cy, double r, const Look& l) {
  const struct {
    double s;
    Rgb c;
  } layers[] = {{1.0, ink}, {0.84, l.rim}, {0.66, l.body}, {0.46, l.inner}, {0.3, l.core}};
  for (const auto& layer : layers) {
    const double rr = r * layer.s;
    rounded_rect(cr, x0 - rr, cy - rr, x1 - x0 + 2 * rr, 2 * rr, rr);
    fill(cr, layer.c);
  }
}

// Arcs round an orb that turn with the frame (spin, pulse).
void turning_arcs(cairo_t* cr, double cx, double cy, double r, int arcs, double turn, Rgb c, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < arcs; ++i) {
    const double a = turn + i * 2 * pi / arcs;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, a, a + 2 * pi / arcs * 0.55);
    set_colour(cr, ink);
    cairo_set_line_width(cr, width + 2.4);
    cairo_stroke_preserve(cr);
    set_colour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
}

// The fire where a bullet leaves its gun, opening to the right.
void muzzle_flash(cairo_t* cr, double w, double h, const Look& l) {
  cairo_move_to(cr, 2, h / 2);
  cairo_line_to(cr, w - 3, 1.5);
  cairo_curve_to(cr, w + 1, h / 2, w + 1, h / 2, w - 3, h - 1.5);
  cairo_close_path(cr);
  flat_fill(cr, l.body);
  outline(cr, 1.2);
  ellipse(cr, w * 0.42, h / 2, w * 0.34, h * 0.26);
  fill(cr, l.rim);
  ellipse(cr, w * 0.38, h / 2, w * 0.2, h * 0.14);
  fill(cr, white);
}

// An arrowhead pointing right with a disc at its heart.
void arrowhead(cairo_t* cr, double w, double h, const Look& l, int frame) {
  const double cx = w / 2, cy = h / 2, s = std::min(w, h) / 18.0;
  const double pts[] = {cx + 8 * s, cy,         cx - 3 * s, cy - 6.5 * s, cx - 7.5 * s, cy - 4 * s,
                        cx - 4 * s, cy,         cx - 7.5 * s, cy + 4 * s, cx - 3 * s, cy + 6.5 * s};
  polygon(cr, pts, 6);
  flat_fill(cr, l.rim);
  outline(cr, 1.3);
  disc(cr, cx + 0.5, cy, (4.4 + (frame % 2) * 0.5) * s, 3.8 * s, l);
}

// A spiked star, turned by the frame.
void spiked(cairo_t* cr, double w, double h, const Look& l, int points, int frame) {
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 0.8;
  star_shape(cr, cx, cy, r, r * 0.55, points, frame * pi / (2.0 * points));
  flat_fill(cr, l.rim);
  outline(cr, 1.2);
  disc(cr, cx, cy, r * 0.58, r * 0.58, l);
}

// A horizontal band of light that joins the next picture seamlessly.
void beam_band(cairo_t* cr, double w, double h, const Look& l, int frame) {
  cairo_rectangle(cr, 0, 0, w, h);
  fill(cr, ink);
  const int steps = h > 40 ? 16 : 4;
  for (int i = 0; i < steps; ++i) {
    const double t = static_cast<double>(i) / (steps - 1);
    const double half = h / 2 * (0.82 - t * 0.6);
    cairo_rectangle(cr, 0, h / 2 - half, w, 2 * half);
    fill(cr, steps > 4 ? depth_colour(l, t) : (i == 0 ? l.rim : i == 1 ? l.body : i == 2 ? l.inner : l.core));
  }
  // Streaks running along it in the rim's colour.
  const double step = w / 4;
  for (double x = (frame % 2) * step / 2; x < w + step; x += step)
    for (int side : {-1, 1}) {
      ellipse(cr, x, h / 2 + side * h * 0.3, step * 0.45, std::max(1.0, h * 0.018));
      fill(cr, l.rim);
    }
}

// A bar standing across the flight.
void standing_bar(cairo_t* cr, double w, double h, const Look& l, int frame) {
  const struct {
    double s;
    Rgb c;
  } layers[] = {{1.0, ink}, {0.78, l.rim}, {0.56, l.body}, {0.34, l.inner}, {0.18, l.core}};
  for (const auto& layer : layers) {
    const double half_w = w / 2 * layer.s, half_h = h / 2 - (w / 2) * (1 - layer.s);
    rounded_rect(cr, w / 2 - half_w, h / 2 - half_h, 2 * half_w, 2 * half_h, half_w);
    fill(cr, layer.c);
  }
  for (double y = 6 + (frame % 2) * 5; y < h - 6; y += 10) {
    ellipse(cr, w / 2, y, w * 0.12, 2);
    fill(cr, white);
  }
}

// A thin dashed line that warns where fire will go (harmless).
void warning_line(cairo_t* cr, double x0, double x1, double cy, double thickness, Rgb c, int frame) {
  const double dash = 14, gap = 8, start = x0 + (frame % 2) * (dash + gap) / 2;
  for (double x = start; x < x1; x += dash + gap) {
    const double x_end = std::min(x + dash, x1);
    cairo_rectangle(cr, x, cy - thickness / 2 - 1, x_end - x, thickness + 2);
    fill(cr, ink);
    cairo_rectangle(cr, x + 0.5, cy - thickness / 2, x_end - x - 1, thickness);
    fill(cr, c);
  }
}

// Smoke: a few grey lumps that swell, then break up and shrink.
void smoke_puff(cairo_t* cr, double w, double h, int frame, int last, Rgb tone) {
  const double t = (frame - 1) / std::max(1.0, last - 1.0);
  const double r = std::min(w, h) / 2 * (0.55 + 0.4 * std::sin(t * pi * 0.8)) - 1;
  const int lumps = frame <= last / 2 ? 3 : 4;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < lumps; ++i) {
      const double a = i * 2 * pi / lumps + frame * 0.7;
      const double spread = r * (0.25 + 0.45 * t);
      const double lr = r * (0.62 - 0.25 * t);
      ellipse(cr, w / 2 + std::cos(a) * spread, h / 2 + std::sin(a) * spread, lr + (pass == 0 ? 1.2 : 0),
              lr + (pass == 0 ? 1.2 : 0));
      fill(cr, pass == 0 ? ink : mix(tone, white, 0.25 - 0.2 * t));
    }
}

// A small missile pointing right, its flame flickering behind it.
void missile(cairo_t* cr, double w, double h, const Look& flame, int frame) {
  const double cy = h / 2, tail = w * 0.28, nose = w - 1.5;
  // Flame.
  const double flame_len = tail - 1 - (frame % 2) * 3;
  ellipse(cr, tail - flame_len / 2, cy, flame_len / 2 + 1, h * 0.22);
  fill(cr, ink);
  ellipse(cr, tail - flame_len / 2 + 0.5, cy, flame_len / 2, h * 0.16);
  fill(cr, flame.body);
  ellipse(cr, tail - flame_len / 4, cy, flame_len / 4, h * 0.09);
  fill(cr, flame.rim);
  // Fins.
  const double fins[] = {tail + 1, cy, tail - 2, cy - h * 0.46, tail + 5, cy - h * 0.18,
                         tail + 5, cy + h * 0.18, tail - 2, cy + h * 0.46};
  polygon(cr, fins, 5);
  flat_fill(cr, hex(0x8a96a8));
  outline(cr, 1.0);
  // Body and nose.
  rounded_rect(cr, tail, cy - h * 0.24, nose - tail - 3, h * 0.48, h * 0.2);
  flat_fill(cr, hex(0xf2f4f8));
  outline(cr, 1.2);
  const double tip[] = {nose - 5, cy - h * 0.24, nose, cy, nose - 5, cy + h * 0.24};
  polygon(cr, tip, 3);
  flat_fill(cr, flame.body);
  outline(cr, 1.0);
  ellipse(cr, w / 2, cy, 1.6, 1.6);
  fill(cr, white);
}

// A shell: a steel slug with a glowing band; once stopped it swells (frames
// 2 and 3), bursts (4) and its flash dies away (5, 6).
void shell(cairo_t* cr, double w, double h, int frame, const Look& l) {
  const double cx = w / 2, cy = h / 2;
  if (frame <= 3) {
    const double grow = frame == 1 ? 0 : frame == 2 ? 1.2 : 2.6;
    ellipse(cr, cx, cy, 8 + grow, 6 + grow);
    flat_fill(cr, hex(0x3a3a46));
    outline(cr, 1.4);
    ellipse(cr, cx + 2, cy, 3 + grow * 0.8, 4.6 + grow);
    fill(cr, l.body);
    if (frame >= 2) turning_arcs(cr, cx, cy, 6 + grow, 4, frame * 0.5, l.rim, 1.2);
    ellipse(cr, cx, cy, 2.2, 2.2);
    fill(cr, l.core);
    return;
  }
  const double r = frame == 4 ? w / 2 - 1 : frame == 5 ? w / 2 - 3 : w / 2 - 5;
  star_shape(cr, cx, cy, r, r * 0.45, 8, frame * 0.3);
  flat_fill(cr, frame == 6 ? l.body : l.rim);
  outline(cr, 1.2);
  if (frame < 6) {
    ellipse(cr, cx, cy, r * 0.35, r * 0.35);
    fill(cr, l.core);
  }
}

// A big orb with a corona of arcs turning with the frame.
void crowned_orb(cairo_t* cr, double w, double h, const Look& l, int frame, double body) {
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1.5;
  turning_arcs(cr, cx, cy, r - 2, 6, frame * 0.45, l.rim, std::max(1.5, r * 0.07));
  disc(cr, cx, cy, r * body, r * body, l);
}

// Gathering energy: sparks drawn in toward the centre of a small orb.
void gathering(cairo_t* cr, double w, double h, const Look& l, int frame) {
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 6; ++i) {
    const double a = i * pi / 3 + frame * 0.4, in = r * (0.95 - 0.1 * (frame % 2));
    cairo_move_to(cr, cx + std::cos(a) * in, cy + std::sin(a) * in);
    cairo_line_to(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
    set_colour(cr, ink);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    set_colour(cr, l.rim);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  disc(cr, cx, cy, r * 0.55, r * 0.55, l);
}

// ---------------------------------------------------------------- the stages

using StagePainter = void (*)(cairo_t* cr, double w, double h, int row, int frame);

void paint_stage1(cairo_t* cr, double w, double h, int, int frame) {
  if (frame == 0) return muzzle_flash(cr, w, h, ember);
  // The flare bolt: a burning head with a flickering tail.
  const double tail = 6 + (frame % 2) * 2 + (frame == 3 ? 1 : 0);
  ellipse(cr, w / 2 - tail / 2, h / 2, tail / 2 + 5, 4.2);
  flat_fill(cr, ember.body);
  outline(cr, 1.2);
  disc(cr, w / 2, h / 2, 7.2, 7.2, ember);
}

void paint_stage2(cairo_t* cr, double w, double h, int row, int frame) {
  const double cx = w / 2, cy = h / 2;
  switch (row) {
    case 30:  // lobbed bomb: a dark shell, a hot heart and a spark on its fuse
      if (frame == 0) return muzzle_flash(cr, w, h, amber);
      ellipse(cr, cx, cy, 6.2, 6.2);
      flat_fill(cr, hex(0x5a2430));
      outline(cr, 1.3);
      disc(cr, cx, cy, 3.8, 3.8, amber);
      ellipse(cr, cx - 4 + (frame % 2), cy - 4, 1.4, 1.4);
      fill(cr, white);
      return;
    case 31:  // charging orb: spins as it swells on the muzzle
      return crowned_orb(cr, w, h, magenta, frame, 0.86);
    case 32:
      if (frame <= 2) return warning_line(cr, w / 2, w, cy, 2, hex(0xff6ab8), frame);
      return beam_band(cr, w, h, magenta, frame);
    case 33:  // stepping bullet: a square gem
    case 34: {  // the seeker's gem has a ring that looks for the craft
      const Look& l = row == 33 ? lime : cyan;
      if (frame == 0) return muzzle_flash(cr, w, h, l);
      const double r = w / 2 - 1;
      const double gem[] = {cx + r, cy, cx, cy - r, cx - r, cy, cx, cy + r};
      polygon(cr, gem, 4);
      flat_fill(cr, l.rim);
      outline(cr, 1.2);
      disc(cr, cx, cy, r * 0.6, r * 0.6, l);
      if (row == 34) turning_arcs(cr, cx, cy, r * 0.78, 2, frame * 0.8, l.rim, 0.9);
      return;
    }
    case 35:  // twin capsule: front circle at the centre, the second behind
      if (frame == 0) return muzzle_flash(cr, w, h, amber);
      return stadium(cr, cx - 23, cx, cy, 12 + (frame == 2 ? 0.5 : 0), amber);
    case 36:
      if (frame == 0) return muzzle_flash(cr, w, h, amber);
      return crowned_orb(cr, w, h, amber, frame, 0.9);
    case 37:  // spiral bomb: arms that wind round
      if (frame == 0) return muzzle_flash(cr, w, h, magenta);
      turning_arcs(cr, cx, cy, 6, 3, frame * 0.7, magenta.rim, 1.3);
      return disc(cr, cx, cy, 4.6, 4.6, magenta);
    case 38:
      return smoke_puff(cr, w, h, frame, 6, hex(0x9a8aa8));
    case 39:
      if (frame == 0) return muzzle_flash(cr, w, h, amber);
      return disc(cr, cx, cy, 5.2 + (frame % 2) * 0.4, 5.2, amber);
    case 40: {  // comet capsule: a small head before a bigger body
      if (frame == 0) return muzzle_flash(cr, w, h, amber);
      disc(cr, cx - 13, cy, 12.2, 12.2, amber);
      return disc(cr, cx, cy, 8 + (frame == 2 ? 0.4 : 0), 8, amber);
    }
  }
}

void paint_stage3(cairo_t* cr, double w, double h, int row, int frame) {
  const double cx = w / 2, cy = h / 2;
  switch (row) {
    case 30:
      if (frame == 0) return muzzle_flash(cr, w, h, orchid);
      return stadium(cr, cx - 5, cx + 4, cy, 7.2 + (frame == 2 ? 0.4 : 0), orchid);
    case 31: {  // a harmless star of light on the turret's muzzle
      star_shape(cr, cx, cy, w / 2 - 1, w / 6, 4, frame * pi / 8);
      flat_fill(cr, hex(0xd8f8ff));
      outline(cr, 1.2);
      ellipse(cr, cx, cy, w / 7, w / 7);
      return fill(cr, white);
    }
    case 32:  // the cannon's charge: a white-hot heart in a crackling shell
      return crowned_orb(cr, w, h, orchid, frame, 0.93);
    case 34:
      if (frame == 0) return muzzle_flash(cr, w, h, orchid);
      return shell(cr, w, h, frame, orchid);
    case 35:
      if (frame == 0) return muzzle_flash(cr, w, h, teal);
      return shell(cr, w, h, frame, teal);
    case 36:
      if (frame == 0) return muzzle_flash(cr, w, h, gold);
      return shell(cr, w, h, frame, gold);
    case 37:
      if (frame == 0) return muzzle_flash(cr, w, h, orchid);
      return arrowhead(cr, w, h, orchid, frame);
    case 38:
      return smoke_puff(cr, w, h, frame, 6, hex(0x8c7a66));
    case 39:  // the aiming line, harmless
      return warning_line(cr, 0, w, cy, 2, hex(0xb8f4ff), frame);
    case 40:  // a link of the beam, 160 px across, joining the next
      return beam_band(cr, w, h - 8, orchid, frame);
  }
}

void paint_stage4(cairo_t* cr, double w, double h, int row, int frame) {
  const double cx = w / 2, cy = h / 2;
  switch (row) {
    case 30:
      if (frame == 0) return muzzle_flash(cr, w, h, cyan);
      return spiked(cr, w, h, cyan, 8, frame);
    case 31:
      if (frame == 0) return muzzle_flash(cr, w, h, cyan);
      return missile(cr, w, h, cyan, frame);
    case 32:
      return smoke_puff(cr, w, h, frame, 6, hex(0xa8a8b0));
    case 33:  // drifting bullet: a small flower
      if (frame == 0) return muzzle_flash(cr, w, h, lime);
      turning_arcs(cr, cx, cy, 5.2, 4, frame * 0.4, lime.rim, 1.4);
      return disc(cr, cx, cy, 4.6, 4.6, lime);
    case 34:
      if (frame == 0) return muzzle_flash(cr, w, h, cyan);
      return standing_bar(cr, w, h, cyan, frame);
    case 35: {  // launcher: a big orb carrying its two wavy bullets
      if (frame == 0) return muzzle_flash(cr, w, h, cyan);
      disc(cr, cx, cy, w / 2 - 1, w / 2 - 1, cyan);
      const double a = frame * pi / 4;
      disc(cr, cx + std::cos(a) * 12, cy + std::sin(a) * 12, 4.6, 4.6, lime);
      return disc(cr, cx - std::cos(a) * 12, cy - std::sin(a) * 12, 4.6, 4.6, cyan);
    }
    case 36:
    case 37: {  // wavy bullets: a teardrop and its wake
      const Look& l = row == 36 ? lime : cyan;
      if (frame == 0) return muzzle_flash(cr, w, h, l);
      const double sway = (frame % 2 ? 1.5 : -1.5) * (row == 36 ? 1 : -1);
      cairo_move_to(cr, 1, cy + sway);
      cairo_curve_to(cr, cx - 4, cy - sway * 2, cx - 2, cy + 4, cx + 5, cy);
      cairo_curve_to(cr, cx - 2, cy - 4, cx - 4, cy + sway * 2, 1, cy + sway);
      flat_fill(cr, l.body);
      outline(cr, 1.0);
      return disc(cr, cx, cy, 5.6, 5.6, l);
    }
    case 38:  // a spark off a wavy bullet, harmless
      star_shape(cr, cx, cy, w / 2 - 0.5, 1.8, 4, frame * pi / 4);
      flat_fill(cr, hex(0xfff6b0));
      return outline(cr, 1.0);
  }
}

void paint_stage5(cairo_t* cr, double w, double h, int row, int frame) {
  const double cx = w / 2, cy = h / 2;
  switch (row) {
    case 30:  // seeding bolt: a bolt with a seed on each side
      if (frame == 0) return muzzle_flash(cr, w, h, pink);
      disc(cr, cx, cy - 5.5, 2.6, 2.6, lime);
      disc(cr, cx, cy + 5.5, 2.6, 2.6, lime);
      return disc(cr, cx, cy, 6.6 + (frame % 2) * 0.4, 6.6, pink);
    case 31:
      if (frame == 0) return muzzle_flash(cr, w, h, lime);
      return arrowhead(cr, w, h, lime, frame);
    case 32:  // accelerating needle: speed streaks behind
      if (frame == 0) return muzzle_flash(cr, w, h, pink);
      cairo_rectangle(cr, 0.5, cy - 4.5 - (frame % 2), 6, 1.6);
      cairo_rectangle(cr, 0.5, cy + 3 + (frame % 2), 6, 1.6);
      fill(cr, pink.rim);
      return arrowhead(cr, w, h, pink, frame);
    case 33:  // laser head: harmless, shows where the laser will burn
      return warning_line(cr, 0, w, cy, 2, hex(0xffc8ec), frame);
    case 34:
      return beam_band(cr, w, h, pink, frame);
    case 35:
      if (frame == 0) return muzzle_flash(cr, w, h, pink);
      return spiked(cr, w, h, pink, 4, frame);
    case 36:
      if (frame == 0) return muzzle_flash(cr, w, h, pink);
      return missile(cr, w, h, pink, frame);
    case 37:
      return smoke_puff(cr, w, h, frame, 6, hex(0xa0a4b8));
    case 38:
      if (frame == 0) return muzzle_flash(cr, w, h, lime);
      return standing_bar(cr, w, h, lime, frame);
  }
}

void paint_stage6(cairo_t* cr, double w, double h, int row, int frame) {
  const double cx = w / 2, cy = h / 2;
  switch (row) {
    case 30:
    case 31: {
      const Look& l = row == 30 ? orange : scarlet;
      if (frame == 0) return muzzle_flash(cr, w, h, l);
      return disc(cr, cx, cy, w / 2 - 0.5 - (frame == 2 ? 0.6 : 0), w / 2 - 0.5, l);
    }
    case 32:
      return crowned_orb(cr, w, h, orange, frame, 0.9);
    case 33:
      return gathering(cr, w, h, scarlet, frame);
    case 34:
    case 35: {  // splitters: a gem with the seams it will break along
      const Look& l = row == 34 ? orange : scarlet;
      if (frame == 0) return muzzle_flash(cr, w, h, l);
      const double r = w / 2 - 1;
      const double gem[] = {cx + r, cy, cx, cy - r * 0.8, cx - r, cy, cx, cy + r * 0.8};
      polygon(cr, gem, 4);
      flat_fill(cr, l.rim);
      outline(cr, 1.2);
      disc(cr, cx, cy, r * 0.6, r * 0.52, l);
      cairo_set_line_width(cr, 1.0);
      set_colour(cr, ink);
      const int seams = row == 34 ? 3 : 4;
      for (int i = 0; i < seams; ++i) {
        const double a = (row == 34 ? -pi / 3 : pi / 4) + i * 2 * pi / seams + frame * 0.1;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.35, cy + std::sin(a) * r * 0.35);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.72);
      }
      cairo_stroke(cr);
      return;
    }
    case 36:
      if (frame == 0) return muzzle_flash(cr, w, h, orange);
      return missile(cr, w, h, orange, frame);
    case 37:
      return smoke_puff(cr, w, h, frame, 6, hex(0x98a0a8));
    case 38:
      if (frame == 0) return muzzle_flash(cr, w, h, scarlet);
      return standing_bar(cr, w, h, scarlet, frame);
  }
}

void paint_stage7(cairo_t* cr, double w, double h, int row, int frame) {
  const double cx = w / 2, cy = h / 2;
  switch (row) {
    case 30:
      if (frame == 0) return muzzle_flash(cr, w, h, lime);
      return crowned_orb(cr, w, h, lime, frame, 0.92);
    case 31: {  // trail bolt: a comet head streaming back
      if (frame == 0) return muzzle_flash(cr, w, h, cyan);
      const double tail = 2 + (frame % 2) * 3;
      cairo_move_to(cr, tail, cy);
      cairo_curve_to(cr, cx - 16, cy - 14, cx - 8, cy - 20, cx, cy - 21);
      cairo_line_to(cr, cx, cy + 21);
      cairo_curve_to(cr, cx - 8, cy + 20, cx - 16, cy + 14, tail, cy);
      flat_fill(cr, cyan.body);
      outline(cr, 1.4);
      return disc(cr, cx, cy, 22.5, 22.5, cyan);
    }
    case 32:  // fading orb of the trail
      return disc(cr, cx, cy, w / 2 - 1 - (frame == 2 ? 0.6 : 0), w / 2 - 1, cyan);
    case 33:
      return warning_line(cr, 0, w, cy, 2, hex(0xeeffc0), frame);
    case 34:
      return beam_band(cr, w, h, lime, frame);
    case 35:
      return crowned_orb(cr, w, h, cyan, frame, 0.9);
    case 36: {  // braking orb: whole while it flies, then it breaks up and fades
      if (frame == 0) return muzzle_flash(cr, w, h, lime);
      if (frame == 1) return crowned_orb(cr, w, h, lime, 1, 0.92);
      const double t = (frame - 1) / 6.0, r = w / 2 - 2;
      turning_arcs(cr, cx, cy, r * (0.7 + 0.25 * t), 8, frame * 0.3, mix(lime.rim, lime.body, t),
                   std::max(1.5, 6 * (1 - t)));
      if (frame < 4) disc(cr, cx, cy, r * (0.8 - 0.2 * t), r * (0.8 - 0.2 * t), lime);
      return;
    }
  }
}

const StagePainter stage_painters[8] = {nullptr,      paint_stage1, paint_stage2, paint_stage3,
                                   paint_stage4, paint_stage5, paint_stage6, paint_stage7};

// Registers teki1.bmp .. teki7.bmp.
bool register_stage_sheets() {
  static std::string names[8];
  for (int stage = 1; stage <= 7; ++stage) {
    names[stage] = "teki" + std::to_string(stage) + ".bmp";
    const char* file = names[stage].c_str();
    register_art_sheet(file, [file, stage](cairo_t* cr) {
      paint_stage_enemies(cr, stage);
      each_cell(cr, file, SpriteTable::Bullets, 30 * 16, 45 * 16 - 1, [stage](cairo_t* p, double w, double h, int e) {
        stage_painters[stage](p, w, h, e / 16, e % 16);
      });
    });
  }
  return true;
}

[[maybe_unused]] const bool registered = register_stage_sheets();

}  // namespace
