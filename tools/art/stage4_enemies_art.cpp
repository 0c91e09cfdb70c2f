// teki4.bmp, rows 20-24: the volcano's own enemies in gunmetal with
// glowing-orange trim, as if forged in the lava: the climbing rocket and its
// big brother, the two missiles, and the ground smoke the walking boss
// kicks up. Frames follow enemies/stage4_kinds.h; every body faces left.
#include <cmath>

#include "art.h"
#include "enemies/stage4_kinds.h"
#include "enemy_kit.h"

namespace {

namespace s4 = stage4_frames;

constexpr Livery volcano_livery{hex(0x8c8690), hex(0x403c46), hex(0xb8561c), hex(0x6a2a22), hex(0xf08a30)};
constexpr const char* sheet = "teki4.bmp";

// Kind 20: the rocket's two circles run from its nose to its centre.
void climbing_rocket(cairo_t* cr, int frame) {
  rocket_body(cr, -16, 5, 4.5, 6 + 3 * (frame - s4::rocket::flying), volcano_livery);
  lamp(cr, -4, 0, 1.2, volcano_livery.light);
}

// Kind 22: the same rocket, twice the size, with a banded warhead.
void big_rocket(cairo_t* cr, int frame) {
  const Livery& l = volcano_livery;
  rocket_body(cr, -30, 9, 10, 10 + 5 * (frame - s4::rocket::flying), l);
  for (double x : {-17.0, -12.0}) marking(cr, {x, -9.5, x + 2.5, -9.5, x + 2.5, 9.5, x, 9.5}, shade(l.frame, 1.3), 0.6);
  plate_box(cr, -6, -3, 10, 6, 2, l.frame, 1.0);
  lamp(cr, 1, 0, 1.6, l.light);
}

// Kinds 21 and 23: slim missiles with canards and a seeker at the nose;
// the slower one is banded in dull yellow.
void missile_shape(cairo_t* cr, int frame, Rgb band) {
  const Livery& l = volcano_livery;
  jet(cr, 7, 0, 0, 5 + 3 * (frame - s4::missile::flying), 2.4);
  plate(cr, {1, -3, 6, -8, 8, -8, 7, 0, 8, 8, 6, 8, 1, 3}, l.frame, 1.0);
  plate(cr, {-10, -3, -7, -6, -5, -6, -6, -3}, l.frame, 0.9);
  plate(cr, {-10, 3, -7, 6, -5, 6, -6, 3}, l.frame, 0.9);
  plate(cr, {-12, -3.4, 7, -3.4, 8, 0, 7, 3.4, -12, 3.4}, l.armour, 1.1);
  plate(cr, {-17, 0, -12, -3.4, -11, -3.4, -11, 3.4, -12, 3.4}, shade(l.frame, 1.2), 1.0);
  marking(cr, {-3, -3.2, 0, -3.2, 0, 3.2, -3, 3.2}, band, 0.6);
  glass_eye(cr, -14, -0.4, 1.6, 1.3, l.glass);
}
void volcano_missile(cairo_t* cr, int frame) { missile_shape(cr, frame, volcano_livery.trim); }
void slow_missile(cairo_t* cr, int frame) { missile_shape(cr, frame, hex(0xa88a30)); }

// Kind 24: a cloud of dust and ash that swells and thins out over five
// steps; the darker cloud is the ash under the walking boss's feet.
void ground_smoke(cairo_t* cr, int frame) {
  const bool dark = frame >= s4::ground_smoke::dark_first;
  const int step = dark ? frame - s4::ground_smoke::dark_first : frame;
  const double t = step / 4.0;
  const Rgb base = dark ? hex(0x584a44) : hex(0x8c7c6a);
  Rng rng(17 + step);
  const int puffs = 7;
  for (int i = 0; i < puffs; ++i) {
    const double a = 2 * pi * i / puffs + rng.uniform(-0.3, 0.3);
    const double spread = 5 + 11 * t, r = (7 + 5 * t) * (1 - 0.45 * t * rng.uniform(0.6, 1.0));
    const double cx = std::cos(a) * spread, cy = std::sin(a) * spread * 0.8;
    if (step == 4 && i % 2 == 1) continue;  // the last step breaks up
    ellipse(cr, cx, cy, r, r * 0.9);
    flat_fill(cr, shade(base, 0.75));
    outline(cr, 1.0);
    ellipse(cr, cx - r * 0.25, cy - r * 0.3, r * 0.6, r * 0.5);
    set_colour(cr, shade(base, 1.15 - 0.2 * t));
    cairo_fill(cr);
  }
  if (step < 3) {
    ellipse(cr, 0, 0, 8 - step * 2, 7 - step * 2);
    flat_fill(cr, shade(base, 1.05));
    outline(cr, 0.8);
  }
}

void paint_stage4_enemies(cairo_t* cr) {
  for (int f = 0; f < 2; ++f) {
    paint_stage_enemy_frame(cr, sheet, 20, s4::rocket::flying + f, climbing_rocket);
    paint_stage_enemy_frame(cr, sheet, 21, s4::missile::flying + f, volcano_missile);
    paint_stage_enemy_frame(cr, sheet, 22, s4::rocket::flying + f, big_rocket);
    paint_stage_enemy_frame(cr, sheet, 23, s4::missile::flying + f, slow_missile);
  }
  for (int f = 0; f < 2 * s4::ground_smoke::steps; ++f) paint_stage_enemy_frame(cr, sheet, 24, f, ground_smoke);
}

[[maybe_unused]] const bool registered = register_stage_enemy_painter(4, paint_stage4_enemies);

}  // namespace
