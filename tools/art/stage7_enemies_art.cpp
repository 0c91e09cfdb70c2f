// teki7.bmp, rows 20-22: the fortress's own enemies in blued steel with
// violet trim: the beacons the last boss sets along the floor, the embers
// blown off the burning fortress and the sweeper that carries an orb.
// Frames follow enemies/stage7_kinds.h; every body faces left.
#include <cmath>

#include "art.h"
#include "enemies/stage7_kinds.h"
#include "enemy_kit.h"

namespace {

namespace s7 = stage7_frames;

constexpr Livery fortress_livery{hex(0x828ba6), hex(0x424760), hex(0x7c4caa), hex(0x2a5a76), hex(0xc070e0)};
constexpr const char* sheet = "teki7.bmp";

// Kind 20: a squat beacon standing on the floor, its lamp blinking.
void marker(cairo_t* cr, int frame) {
  const Livery& l = fortress_livery;
  const bool lit = frame == s7::marker::blinking;
  plate(cr, {-20, 22, -14, 12, 14, 12, 20, 22}, l.frame, 1.3);
  plate(cr, {-13, 13, -9, 2, 9, 2, 13, 13}, l.armour, 1.2);
  for (double x : {-10.0, -2.0, 6.0}) marking(cr, {x, 13, x + 4, 13, x + 6, 21, x + 2, 21}, l.trim, 0.5);
  plate_box(cr, -3, -8, 6, 11, 1.5, l.frame, 1.1);
  plate_ellipse(cr, 0, -9, 8, 4, l.armour, 1.1);
  lamp(cr, 0, -13, lit ? 4 : 3, lit ? hex(0xd04a9a) : shade(l.trim, 0.7));
  if (lit) {
    for (double side : {-1.0, 1.0})
      marking(cr, {side * 7, -17, side * 13, -20, side * 13, -18, side * 7, -15}, hex(0xb04a90), 0.5);
  }
}

// Kind 21: an ember, a dull red fleck between flares; frames 0-3 flare
// hotter and larger as it burns out.
void ember(cairo_t* cr, int frame) {
  const bool dull = frame == s7::ember::dull;
  const double t = dull ? 0 : (frame + 1) / 4.0;
  const double r = dull ? 3.5 : 4 + 3 * t;
  // A short tail of sparks behind it, to the right.
  for (int i = 1; i <= 3; ++i) {
    ellipse(cr, r * 0.6 + i * 2.6, (i % 2 ? -1 : 1) * 0.8, 1.4 - 0.3 * i + t, 1.1);
    set_colour(cr, dull ? hex(0x7a2a14) : mix(hex(0xb04018), hex(0xe07a28), t));
    cairo_fill(cr);
  }
  ellipse(cr, 0, 0, r + 1, r * 0.8 + 1);
  set_colour(cr, ink);
  cairo_fill(cr);
  ellipse(cr, 0, 0, r, r * 0.8);
  set_colour(cr, dull ? hex(0x8a3014) : mix(hex(0xc04a18), hex(0xe0782a), t));
  cairo_fill(cr);
  ellipse(cr, -r * 0.15, -r * 0.1, r * 0.55, r * 0.45);
  set_colour(cr, dull ? hex(0xa84a1c) : mix(hex(0xe07a2a), hex(0xf0b850), t));
  cairo_fill(cr);
}

// Kind 22: a round pod (its two hit circles share the centre) with swept
// fins and the orb it carries glowing dully in its nose.
void sweeper(cairo_t* cr, int frame) {
  const Livery& l = fortress_livery;
  const int flicker = frame - s7::sweeper::flying;
  jet(cr, 12, 0, 0, 4 + 3 * flicker, 3);
  for (double side : {-1.0, 1.0})
    plate(cr, {2, side * 8, 14, side * 18, 18, side * 18, 12, side * 6}, l.frame, 1.1);
  plate_ellipse(cr, 0, 0, 12, 11, l.armour, 1.4);
  plate(cr, {4, -9, 11, -5, 11, 5, 4, 9}, shade(l.armour, 0.8), 1.0);
  marking(cr, {-2, -11, 2, -11, 2, 11, -2, 11}, l.trim, 0.6);
  glass_eye(cr, -6, 0, 4.5, 4.5, hex(0x3a6a9a));
  for (double side : {-1.0, 1.0}) lamp(cr, 15, side * 16, 1.3, flicker ? shade(l.light, 0.7) : l.light);
}

void paint_stage7_enemies(cairo_t* cr) {
  for (int f = 0; f < 2; ++f) {
    paint_stage_enemy_frame(cr, sheet, 20, s7::marker::blinking + f, marker);
    paint_stage_enemy_frame(cr, sheet, 22, s7::sweeper::flying + f, sweeper);
  }
  for (int f = 0; f <= s7::ember::dull; ++f) paint_stage_enemy_frame(cr, sheet, 21, f, ember);
}

[[maybe_unused]] const bool registered = register_stage_enemy_painter(7, paint_stage7_enemies);

}  // namespace
