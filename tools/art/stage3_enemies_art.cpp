// teki3.bmp, rows 20-22: the desert's own enemies in the land ship's sand
// and olive colours with red warning trim: the rocket the transporters drop,
// the launch bay under the land ship's hull and the drone a missile becomes.
// Frames follow enemies/stage3_kinds.h; every body faces left.
#include "art.h"
#include "enemies/stage3_kinds.h"
#include "enemy_kit.h"

namespace {

namespace s3 = stage3_frames;

constexpr Livery desert_livery{hex(0x8a7d5a), hex(0x463f2e), hex(0xa8432a), hex(0x2a6676), hex(0xf0a040)};
constexpr const char* sheet = "teki3.bmp";

void rocket(cairo_t* cr, int frame) {
  const int flicker = frame - s3::rocket::flying;
  rocket_body(cr, -11, 6, 4, 8 + 4 * flicker, desert_livery);
}

// The drone: a slim dart whose three hit circles run from its nose back to
// its centre, small wings at the middle and a tail light that blinks. The
// bursting drone carries a red warhead and a red light.
void drone(cairo_t* cr, int frame) {
  const bool bursting = frame >= s3::drone::bursting;
  const bool lit = (frame - (bursting ? s3::drone::bursting : s3::drone::plain)) == 0;
  const Livery& l = desert_livery;
  jet(cr, 7, 0, 0, 7 + (lit ? 2 : 0), 2.6);
  plate(cr, {-8, -3, -2, -9, 2, -9, 0, -3}, l.frame, 1.0);
  plate(cr, {-8, 3, -2, 9, 2, 9, 0, 3}, l.frame, 1.0);
  plate(cr, {2, -3, 7, -7, 8, -7, 7, 0, 8, 7, 7, 7, 2, 3}, l.frame, 1.0);
  plate(cr, {-19, -3.6, 7, -3.6, 8, 0, 7, 3.6, -19, 3.6}, l.armour, 1.1);
  const Rgb warhead = bursting ? hex(0xc83026) : shade(l.armour, 0.8);
  plate(cr, {-26, 0, -20, -3.6, -15, -3.6, -15, 3.6, -20, 3.6}, warhead, 1.1);
  if (bursting)
    for (double x : {-12.0, -9.0}) marking(cr, {x, -3.4, x + 1.5, -3.4, x + 1.5, 3.4, x, 3.4}, hex(0xc8a030), 0.5);
  glass_eye(cr, -22, -0.5, 1.6, 1.4, l.glass);
  lamp(cr, 4, 0, lit ? 1.6 : 1.1, bursting ? hex(0xe04030) : l.light);
}

// The launch bay: an armoured box slung under the land ship, its doors on
// top sliding apart to show the missiles in their tubes.
void launcher(cairo_t* cr, int frame) {
  const Livery& l = desert_livery;
  // The housing and its side skirts.
  plate(cr, {-44, -22, -38, -34, 38, -34, 44, -22, 44, 30, 36, 42, -36, 42, -44, 30}, l.armour, 1.6);
  plate(cr, {-44, 6, -30, 6, -30, 30, -36, 42, -44, 30}, shade(l.armour, 0.8), 1.2);
  plate(cr, {44, 6, 30, 6, 30, 30, 36, 42, 44, 30}, shade(l.armour, 0.8), 1.2);
  plate_box(cr, -26, 4, 52, 30, 4, shade(l.frame, 1.1), 1.3);
  for (double x : {-18.0, -6.0, 6.0, 18.0}) plate_box(cr, x - 4, 10, 8, 18, 2, shade(l.armour, 0.7), 1.0);
  // Hazard bands along the top edge.
  for (int i = 0; i < 9; ++i) {
    const double x = -40 + i * 9;
    marking(cr, {x, -32, x + 4, -32, x + 1, -27, x - 3, -27}, i % 2 ? l.trim : hex(0x8a7a3a), 0.5);
  }
  // The bay: dark tubes with red-nosed missiles, under the two doors.
  plate_box(cr, -34, -26, 68, 24, 3, hex(0x1a1812), 1.3);
  for (double x : {-24.0, -8.0, 8.0, 24.0}) {
    plate_ellipse(cr, x, -14, 6, 8, hex(0x2a2820), 1.0);
    if (frame != s3::launcher::closed) {
      plate_ellipse(cr, x, -15, 4, 5, shade(l.armour, 0.9), 0.9);
      plate_ellipse(cr, x, -17, 2.4, 2.6, l.trim, 0.8);
    }
  }
  const double gap = frame == s3::launcher::closed ? 0 : frame == s3::launcher::opening ? 12 : 30;
  plate(cr, {-36 - gap * 0.2, -28, -gap, -28, -gap, 0, -36 - gap * 0.2, 0}, l.frame, 1.3);
  plate(cr, {gap, -28, 36 + gap * 0.2, -28, 36 + gap * 0.2, 0, gap, 0}, l.frame, 1.3);
  for (double side : {-1.0, 1.0}) {
    const double edge = side * gap;
    marking(cr, {edge + side * 3, -25, edge + side * 6, -25, edge + side * 6, -3, edge + side * 3, -3},
            shade(l.frame, 1.3), 0.6);
  }
  lamp(cr, -38, 20, 2, frame == s3::launcher::closed ? shade(l.light, 0.7) : hex(0xe04030));
  lamp(cr, 38, 20, 2, frame == s3::launcher::closed ? shade(l.light, 0.7) : hex(0xe04030));
}

void paint_stage3_enemies(cairo_t* cr) {
  for (int f = 0; f < 2; ++f) paint_stage_enemy_frame(cr, sheet, s3::rocket::kind, s3::rocket::flying + f, rocket);
  for (int f : {s3::launcher::closed, s3::launcher::opening, s3::launcher::open})
    paint_stage_enemy_frame(cr, sheet, s3::launcher::kind, f, launcher);
  for (int f = 0; f < 4; ++f) paint_stage_enemy_frame(cr, sheet, s3::drone::kind, s3::drone::plain + f, drone);
}

[[maybe_unused]] const bool registered = register_stage_enemy_painter(3, paint_stage3_enemies);

}  // namespace
