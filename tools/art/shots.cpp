// tama_01.bmp, tama_01_02.bmp, rockbaku.bmp, rockbaku2.bmp: the player's
// shots. Every weapon has its own look: blue plasma bolts (main 0), the cyan
// laser (main 1), orange needles (main 2), green crescent waves (main 3),
// missiles, the bomb, the shell and its fragments, violet homing shots, and
// the charge weapons' beams and bursts. Shots point right; the game turns them.
#include <cmath>

#include "art.h"
#include "draw.h"

namespace {

// Each shot colour below doubles as the tint of that weapon's impact spark, so a spark matches the
// shot it comes from.
constexpr Rgb bolt_blue = hex(0x4aa0ff);
constexpr Rgb needle_orange = hex(0xff9a20);
constexpr Rgb wave_green = hex(0x50f070);
constexpr Rgb laser_cyan = hex(0x40f0ff);
constexpr Rgb homing_violet = hex(0xd070ff);

// Impact spark of a shot: frames 5, 6, 7 shrink and scatter.
void paint_spark(cairo_t* cr, double w, double h, int step, Rgb c) {
  // r keeps the spark one pixel inside the smaller half of the cell; in a 16 x 16 cell r is 7.
  double cx = w / 2, cy = h / 2, r = std::fmin(w, h) / 2 - 1;
  // The spark shrinks by 28% of r per step: with r 7, step 0 gives 7, step 1 gives 5.04, step 2
  // gives 3.08.
  double size = r * (1.0 - step * 0.28);
  for (int i = 0; i < 8; ++i) {
    // Eight rays 45 degrees apart, the whole star turning 0.35 rad further each step so it seems
    // to scatter.
    double a = i * pi / 4 + step * 0.35;
    // Odd rays are 60% as long, giving a long-short-long star.
    double len = i % 2 ? size * 0.6 : size;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + len * std::cos(a), cy + len * std::sin(a));
  }
  set_colour(cr, ink);
  cairo_set_line_width(cr, 3.4 - step * 0.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The rays are stroked twice: a wide dark pass kept on the path, then a thinner bright pass over
  // it, so each ray has a dark outline.
  cairo_stroke_preserve(cr);
  set_colour(cr, shade(c, 1.5));
  cairo_set_line_width(cr, 1.6 - step * 0.3);
  cairo_stroke(cr);
  glow_disc(cr, cx, cy, size * 0.45, c);
}

void paint_bolt(cairo_t* cr, double w, double h, int power, int frame) {
  double cx = w / 2, cy = h / 2, tail = frame % 2 ? 2 : 0;
  // Odd frames add 2 px of tail; at power 3 on an odd frame len is 11 + 4.5 + 2 = 17.5 and thick
  // is 4.2 + 2.4 = 6.6.
  double len = 11 + power * 1.5 + tail, thick = 4.2 + power * 0.8;
  if (power >= 2) {
    // From power 2 up, two side glows flank the bolt, 5.6 px off centre at power 2 and 7 px at
    // power 3.
    for (double dy : {-7.0, 7.0}) glow_ellipse(cr, cx - 2, cy + dy * (power == 3 ? 1.0 : 0.8), len * 0.7, thick * 0.7, bolt_blue);
  }
  glow_ellipse(cr, cx, cy, len, thick, bolt_blue);
  // A pale hot spot sits 45% of len ahead of centre, at the bolt's head.
  glow_ellipse(cr, cx + len * 0.45, cy, thick * 1.2, thick * 1.1, hex(0xa0d8ff));
}

void paint_needle(cairo_t* cr, double w, double h, int power, int frame) {
  double cx = w / 2 + 1, cy = h / 2;
  double len = 10 + power * 1.5, thick = 2.6 + power * 0.5 + (frame % 2) * 0.4;
  // A diamond: its point reaches 3 px past len ahead, its back len behind, and it is 1 px wider
  // than thick on each side.
  const double tip[] = {cx + len + 3, cy, cx, cy - thick - 1, cx - len, cy, cx, cy + thick + 1};
  polygon(cr, tip, 4);
  flat_fill(cr, shade(needle_orange, 0.7));
  outline(cr, 1.4);
  glow_ellipse(cr, cx + 2, cy, len * 0.75, thick, needle_orange, shade(needle_orange, 0.6));
}

void paint_wave(cairo_t* cr, double w, double h, int power, int frame) {
  // The crescent's centre sits 6 px left of the cell's, so the arc bulges toward the cell's
  // middle; odd frames add 1 px of radius.
  double cx = w / 2 - 6, cy = h / 2, r = 12 + power * 2.5 + (frame % 2);
  // spread is the half-angle of the arc in radians: 0.95 at power 0, 1.19 at power 3.
  double spread = 0.95 + power * 0.08;
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r + 4, -spread, spread);
  // The inner edge runs back on a circle 4 px further left and 6 px smaller, so the band is
  // thickest at its middle and thins toward its tips.
  cairo_arc_negative(cr, cx - 4, cy, r - 2, spread, -spread);
  cairo_close_path(cr);
  flat_fill(cr, shade(wave_green, 0.7));
  outline(cr, 1.6);
  cairo_new_sub_path(cr);
  // The highlight follows the outer edge, 0.15 rad short at each end so it stays inside the
  // outline.
  cairo_arc(cr, cx, cy, r + 1.8, -spread + 0.15, spread - 0.15);
  set_colour(cr, hex(0xe0ffe0));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

void paint_missile(cairo_t* cr, double w, double h, int frame) {
  double cy = h / 2;
  // Only frames 3 and 4 show the exhaust, frame 4's 2 px longer.
  if (frame >= 3) glow_ellipse(cr, 7, cy, 7 + (frame == 4 ? 2 : 0), 3.5, hex(0xff9030));
  rounded_rect(cr, 9, cy - 3, 16, 6, 3);
  metal_shape(cr, hex(0xc8ccd8), 9, cy - 3, 16, 6, 1.3);
  const double nose[] = {24, cy - 3, 29, cy, 24, cy + 3};
  polygon(cr, nose, 3);
  metal_shape(cr, hex(0xe04040), 24, cy - 3, 5, 6, 1.2);
  const double fin[] = {9, cy - 3, 13, cy - 3, 9, cy - 7};
  polygon(cr, fin, 3);
  metal_shape(cr, hex(0x6070a0), 9, cy - 7, 4, 4, 1.0);
  (void)w;
}

void paint_homing(cairo_t* cr, double w, double h, int frame) {
  // Odd frames thicken the trailing glow by 1 px, a flicker behind the brighter head.
  glow_ellipse(cr, w / 2 - 4, h / 2, 8, 2.5 + (frame % 2), shade(homing_violet, 0.8));
  glow_ellipse(cr, w / 2 + 4, h / 2, 7, 5, homing_violet);
}

void paint_fragment(cairo_t* cr, double w, double h, int frame) {
  star_shape(cr, w / 2, h / 2, 7, 3, 4, frame * 0.4);
  flat_fill(cr, hex(0xffd040));
  outline(cr, 1.2);
  glow_disc(cr, w / 2, h / 2, 3, hex(0xffffa0));
}

void paint_charge_orb(cairo_t* cr, double w, double h, int frame) {
  glow_disc(cr, w / 2, h / 2, 12 + (frame % 2), hex(0xb050ff));
  for (int i = 0; i < 3; ++i) {
    // Three satellites 120 degrees apart circle the orb at radius 10, advancing 0.5 rad per frame.
    double a = frame * 0.5 + i * 2 * pi / 3;
    glow_disc(cr, w / 2 + 10 * std::cos(a), h / 2 + 10 * std::sin(a), 3, hex(0xe0a0ff));
  }
}

void paint_bomb(cairo_t* cr, double w, double h, int frame) {
  double cx = w / 2, cy = h / 2 + 1;
  // The circle is left as the current path so metal_shape can fill it; its box is the disc's
  // bounds.
  cairo_arc(cr, cx, cy, 10, 0, 2 * pi);
  metal_shape(cr, hex(0x505868), cx - 10, cy - 10, 20, 20);
  rounded_rect(cr, cx - 4, cy - 14, 8, 5, 1.5);
  metal_shape(cr, hex(0x8890a0), cx - 4, cy - 14, 8, 5, 1.2);
  // The lamp alternates red on odd frames and orange on even ones.
  glow_disc(cr, cx + 3, cy + 2, 3.2, frame % 2 ? hex(0xff4040) : hex(0xff9040));
}

void paint_shell(cairo_t* cr, double w, double h, int frame) {
  double cx = w / 2, cy = h / 2;
  glow_ellipse(cr, cx - 6, cy, 7, 4 + (frame % 2), hex(0xffa040));
  rounded_rect(cr, cx - 6, cy - 6, 16, 12, 6);
  metal_shape(cr, hex(0xd8b050), cx - 6, cy - 6, 16, 12, 1.4);
  const double band[] = {cx - 2, cy - 6, cx + 1, cy - 6, cx + 1, cy + 6, cx - 2, cy + 6};
  polygon(cr, band, 4);
  flat_fill(cr, hex(0x704818));
  outline(cr, 0.8);
}

void paint_plasma(cairo_t* cr, double w, double h, int frame) {
  glow_disc(cr, w / 2, h / 2, 17 + (frame % 2) * 1.5, hex(0xff8020));
  for (int i = 0; i < 5; ++i) {
    // Five sparks 72 degrees apart; each runs from radius 9 to 20 and leans 0.3 rad, and all are
    // stroked together.
    double a = frame * 0.7 + i * 2 * pi / 5;
    cairo_move_to(cr, w / 2 + 9 * std::cos(a), h / 2 + 9 * std::sin(a));
    cairo_line_to(cr, w / 2 + 20 * std::cos(a + 0.3), h / 2 + 20 * std::sin(a + 0.3));
  }
  set_colour(cr, hex(0xffe080));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void paint_tama_01(cairo_t* cr) {
  // Paints all 16 entries of one row: frames 0-4 are the shot itself, frames 5-15 the impact spark
  // with step frame - 5.
  auto cells = [&](int row, const std::function<void(cairo_t*, double, double, int)>& shot, Rgb spark) {
    each_cell(cr, "tama_01.bmp", SpriteTable::Shots, row * 16, row * 16 + 15, [&](cairo_t* p, double w, double h, int e) {
      int frame = e % 16;
      if (frame >= 5)
        paint_spark(p, w, h, frame - 5, spark);
      else
        shot(p, w, h, frame);
    });
  };
  // Index pw is the power level: each weapon's power-0 row is the first entry, powers 1-3 follow
  // in the later rows.
  const int bolts[] = {1, 14, 15, 16}, needles[] = {0, 11, 12, 13}, waves[] = {4, 17, 18, 19};
  for (int pw = 0; pw < 4; ++pw) {
    // Each lambda copies pw so every row keeps its own power level.
    cells(bolts[pw], [pw](cairo_t* p, double w, double h, int f) { paint_bolt(p, w, h, pw, f); }, bolt_blue);
    cells(needles[pw], [pw](cairo_t* p, double w, double h, int f) { paint_needle(p, w, h, pw, f); }, needle_orange);
    cells(waves[pw], [pw](cairo_t* p, double w, double h, int f) { paint_wave(p, w, h, pw, f); }, wave_green);
  }
  // Shots without a power level pass their painter directly; it fits the std::function taking
  // width, height and frame.
  cells(6, paint_missile, hex(0xffb040));
  cells(10, paint_homing, homing_violet);
  cells(26, paint_fragment, hex(0xffd040));
  cells(5, paint_charge_orb, hex(0xc070ff));
  cells(7, paint_bomb, hex(0xff9040));
  cells(24, paint_shell, hex(0xffc040));
  cells(2, paint_plasma, hex(0xff8020));
}

void paint_laser_segment(cairo_t* cr, double w, double h, int power, int frame) {
  // Any frame but 0 is 0.5 px thicker.
  double thick = 2.6 + power * 0.6 + (frame ? 0.5 : 0);
  // The segment fills the cell's width; its half-height is capped at h / 2 - 0.2 so the glow never
  // leaves the cell.
  glow_ellipse(cr, w / 2, h / 2, w / 2 - 0.5, std::fmin(thick, h / 2 - 0.2), laser_cyan);
}

void paint_tama_01_02(cairo_t* cr) {
  for (int pw = 0; pw < 4; ++pw)
    each_cell(cr, "tama_01_02.bmp", SpriteTable::Shots, (20 + pw) * 16, (20 + pw) * 16 + 15,
              [pw](cairo_t* p, double w, double h, int e) {
                int frame = e % 16;
                if (frame >= 5)
                  paint_spark(p, w, h, frame - 5, laser_cyan);
                else
                  paint_laser_segment(p, w, h, pw, frame);
              });
  // Charge 3: the red beam cannon in four stages, broad to narrow.
  each_cell(cr, "tama_01_02.bmp", SpriteTable::Shots, 28 * 16, 28 * 16 + 15, [](cairo_t* p, double w, double h, int e) {
    // Two frames per stage, so frames 0-7 give stages 0-3.
    int stage = (e % 16) / 2;
    // Each stage is 9 px thinner: in a 64 px tall cell stage 0 is 31 and stage 3 is 4.
    double thick = h / 2 - 1 - stage * 9;
    glow_ellipse(p, w / 2 + 8, h / 2, w / 2 - 8, thick, hex(0xff3030), hex(0x401010));
    // The glow at the beam's root is always 10 px thicker than the beam but capped at h / 2 - 1 to
    // stay in the cell.
    glow_ellipse(p, 30, h / 2, 29, std::fmin(h / 2 - 1, thick + 10), hex(0xff6040), hex(0x401010));
  });
  // Charge 0: a tall wave front that pulses; frames 5-7 break up, 8 flickers.
  each_cell(cr, "tama_01_02.bmp", SpriteTable::Shots, 9 * 16, 9 * 16 + 15, [](cairo_t* p, double w, double h, int e) {
    int frame = e % 16;
    double cx = w / 2, cy = h / 2;
    if (frame == 8) {
      glow_ellipse(p, cx, cy, w / 2 - 6, h / 2 - 6, hex(0x2060a0), hex(0x102040));
      return;
    }
    // Frames 5, 6 and 7 fade by 0.22, 0.44 and 0.66; the width shrinks by the full fade, the
    // height by half of it.
    double fade = frame >= 5 ? (frame - 4) * 0.22 : 0.0;
    double rx = (w / 2 - 2) * (1 - fade), ry = (h / 2 - 1) * (1 - fade * 0.5);
    cairo_new_sub_path(p);
    cairo_arc(p, cx - rx * 0.8, cy, rx * 1.6, -1.1, 1.1);
    // Two arcs of equal radius, the second centred half of rx further left, cut out a crescent
    // whose back is concave.
    cairo_arc_negative(p, cx - rx * 1.3, cy, rx * 1.6, 1.1, -1.1);
    cairo_close_path(p);
    flat_fill(p, hex(0x40c8ff));
    outline(p, 1.6);
    glow_ellipse(p, cx + rx * 0.5, cy, rx * 0.35, ry * (0.75 + (frame % 2) * 0.1), hex(0x80f0ff));
  });
  // Charge 3 cannon charging up, frames 0..7 grow.
  each_cell(cr, "tama_01_02.bmp", SpriteTable::Shots, 27 * 16, 27 * 16 + 15, [](cairo_t* p, double w, double h, int e) {
    int frame = e % 16;
    // The core grows 2.6 px per frame, from 8 at frame 0 to 26.2 at frame 7.
    double r = 8 + frame * 2.6;
    glow_disc(p, w / 2, h / 2, r, hex(0xff4030), hex(0x401010));
    for (int i = 0; i < 6; ++i) {
      // Six ticks 60 degrees apart stand 5 px out from the core and turn 0.25 rad per frame.
      double a = i * pi / 3 + frame * 0.25;
      cairo_move_to(p, w / 2 + r * std::cos(a), h / 2 + r * std::sin(a));
      cairo_line_to(p, w / 2 + (r + 5) * std::cos(a), h / 2 + (r + 5) * std::sin(a));
    }
    set_colour(p, hex(0xffa080));
    cairo_set_line_width(p, 1.5);
    cairo_stroke(p);
  });
}

void paint_rockbaku(cairo_t* cr) {
  each_cell(cr, "rockbaku.bmp", SpriteTable::Shots, 3 * 16, 3 * 16 + 15, [](cairo_t* p, double w, double h, int e) {
    paint_plasma_burst(p, w, h, e % 16, hex(0xff8a20), 31);
  });
}

void paint_rockbaku2(cairo_t* cr) {
  each_cell(cr, "rockbaku2.bmp", SpriteTable::Shots, 8 * 16, 8 * 16 + 15, [](cairo_t* p, double w, double h, int e) {
    // The third argument grows by 2 per frame, from 2 to 32, and the last one differs for every
    // cell.
    paint_explosion(p, w, 2 + 2 * (e % 16), 77 + e);
    (void)h;
  });
}

}  // namespace

KORVANE_ART_SHEET("tama_01.bmp", paint_tama_01);
KORVANE_ART_SHEET("tama_01_02.bmp", paint_tama_01_02);
KORVANE_ART_SHEET("rockbaku.bmp", paint_rockbaku);
KORVANE_ART_SHEET("rockbaku2.bmp", paint_rockbaku2);
