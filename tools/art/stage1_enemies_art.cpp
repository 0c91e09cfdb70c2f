// teki1.bmp, rows 20-28: stage 1's own enemies over the morning sky. They
// share an air-force look: light grey airframes that stand off the deep
// blue, orange bands and dark glass, flames kept dull so that the flare
// bolts stay the brightest thing in the sky. Every machine faces left,
// centred on its position; the frames follow enemies/stage1_kinds.h and
// every shape covers its hit circles or box.
#include <cmath>

#include "stage1_enemies_art.h"

#include "cast_art.h"
#include "enemies/common_frames.h"
#include "enemies/stage1_kinds.h"
#include "stage_enemy_art.h"

namespace {

namespace sf = stage1_frames;

constexpr const char* sheet = "teki1.bmp";

constexpr Livery sky_livery{hex(0xa3a8b3), hex(0x4a5062), hex(0xc9572a), hex(0x1f3f66), hex(0xf0a040)};
// The big ship is a warship: darker plating, the same orange bands.
constexpr Livery warship_livery{hex(0x7f8694), hex(0x3e4352), hex(0xc9572a), hex(0x1f3f66), hex(0xf0a040)};

}  // namespace

void seam(cairo_t* cr, std::initializer_list<double> xy, Rgb colour) {
  const double* p = xy.begin();
  cairo_move_to(cr, p[0], p[1]);
  for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
  set_colour(cr, colour);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

namespace {

// ---------------------------------------------------------------- kind 20, the jet

// A swept-wing fighter 96 px long (its box is 48 x 14 half-sizes), with
// the belly gun that fires the bursts just behind the cockpit.
void jet_fighter(cairo_t* cr, int frame) {
  const Livery& l = sky_livery;
  jet(cr, 44, 0, 0, 9 + 3 * (frame % 2), 4.5);
  plate(cr, {4, -5, 22, -16, 31, -16, 28, -5}, shade(l.armour, 0.7));  // far wing
  plate(cr, {27, -6, 36, -19, 44, -19, 43, -5}, l.frame, 1.2);         // tail fin
  plate(cr, {-50, 1, -40, -4, -22, -7, 30, -7, 45, -5, 46, 5, 30, 8, -22, 7, -40, 5}, l.armour);
  marking(cr, {-12, -7, -4, -7, -10, 7, -18, 7}, l.trim);  // the squadron band
  marking(cr, {-50, 1, -44, -2, -44, 3}, l.trim, 0.8);
  glass_eye(cr, -30, -5, 9, 3, l.glass);
  plate_box(cr, 8, -3, 18, 6, 2, shade(l.armour, 0.8), 1.0);  // the intake
  plate(cr, {2, 5, 20, 16, 31, 16, 27, 5}, l.armour);         // near wing
  marking(cr, {22, 13, 29, 13, 30, 16, 23, 16}, l.trim, 0.8);
  // The belly gun, its muzzle where the bursts leave.
  cairo_save(cr);
  cairo_translate(cr, sf::jet::gun_dx + 6, sf::jet::gun_dy);
  barrel(cr, 0, 8, 0, 1.6, l.frame);
  cairo_restore(cr);
  plate_box(cr, sf::jet::gun_dx + 2, sf::jet::gun_dy - 3, 10, 5, 2, l.frame, 1.0);
  lamp(cr, 40, -15, 1.3, l.light);
}

// ---------------------------------------------------------------- kind 21, the long body

}  // namespace

void long_body_with(cairo_t* cr, int frame, const Livery& l) {
  jet(cr, 97, -4, 0, 9 + 3 * (frame % 2), 4);
  plate(cr, {78, -6, 92, -16, 100, -16, 98, -5}, l.frame, 1.2);    // upper tail fin
  plate(cr, {-103, -3, -92, -9, -60, -12, 90, -12, 99, -8, 99, 1, 90, 4, -60, 4, -92, 2}, l.armour);
  plate(cr, {-60, 0, 90, 0, 90, 4, -60, 4}, shade(l.armour, 0.78), 1.0);  // the keel
  for (double x : {-70.0, -20.0, 40.0}) seam(cr, {x, -12, x, 4}, shade(l.armour, 0.5));
  marking(cr, {-103, -3, -95, -7, -95, 1}, l.trim, 0.8);
  marking(cr, {60, -12, 68, -12, 68, 4, 60, 4}, l.trim);
  glass_eye(cr, -84, -7, 7, 2.4, l.glass);
  // The cradle the missile hangs in.
  plate(cr, {-4, 3, 26, 3, 22, 7, 0, 7}, l.frame, 1.1);
  plate(cr, {80, -1, 92, 6, 98, 6, 96, -1}, shade(l.frame, 0.85), 1.1);  // lower tail fin
  lamp(cr, -40, -9, 1.3, l.light);
  lamp(cr, 94, -13, 1.2, l.light);
}

namespace {

void long_body(cairo_t* cr, int frame) { long_body_with(cr, frame, sky_livery); }

// ---------------------------------------------------------------- kind 23, the big ship

namespace bs = sf::big_ship;

// The hull covers its three circles: the nose (r 20 at -83, -1), the bridge
// (r 31 at -33, 6) and the stern (r 35 at 46, 4). The turret's ring is left
// clear ahead of the bridge; the engine pods on the stern are the body's own
// picture.
void big_ship_hull(cairo_t* cr, bool wrecked) {
  const Livery& l = warship_livery;
  const Rgb armour = wrecked ? shade(l.armour, 0.7) : l.armour;
  plate(cr, {-104, 0, -90, -14, -62, -20, -10, -28, 30, -30, 70, -28, 82, -14, 82, 30, 66, 38, 20, 40, -30, 38, -70, 20,
             -92, 12},
        armour, 1.8);
  // The keel and the armour belt.
  plate(cr, {-70, 20, -30, 38, 20, 40, 66, 38, 70, 30, -40, 28, -80, 12}, shade(armour, 0.72), 1.2);
  marking(cr, {-98, -1, -90, -9, -84, -7, -92, 2}, l.trim);
  marking(cr, {12, -30, 24, -30, 24, 40, 12, 40}, wrecked ? shade(l.trim, 0.6) : l.trim);
  // The bridge tower behind the turret, its windows dark.
  plate(cr, {-6, -28, 2, -40, 30, -40, 38, -29}, shade(armour, 1.05), 1.4);
  for (int i = 0; i < 4; ++i) glass_eye(cr, 4 + 7 * i, -34, 2.4, 2, l.glass);
  // Hull plating.
  for (double x : {-60.0, -30.0, 0.0, 40.0}) seam(cr, {x, -24, x - 4, 30}, shade(armour, 0.5));
  seam(cr, {-88, 6, 78, 8}, shade(armour, 0.55));
  // The turret's ring.
  plate_ellipse(cr, bs::turret_dx, bs::turret_dy, 14, 11, l.frame, 1.2);
  ellipse(cr, bs::turret_dx, bs::turret_dy, 9, 7);
  set_colour(cr, shade(l.frame, 0.5));
  cairo_fill(cr);
  if (!wrecked) {
    for (double x : {-70.0, -50.0, 50.0}) lamp(cr, x, -18 + (x > 0 ? -6 : 0), 1.5, l.light);
    return;
  }
  // Wrecked: scorch marks and torn plates.
  Rng rng(23);
  for (int i = 0; i < 9; ++i) {
    const double x = rng.uniform(-90, 70), y = rng.uniform(-20, 30), r = rng.uniform(4, 10);
    ellipse(cr, x, y, r, r * 0.7);
    set_colour(cr, hex(0x1a1410), 0.8);
    cairo_fill(cr);
  }
  marking(cr, {-40, -22, -30, -12, -36, -4, -46, -14}, hex(0x2a1a12));
  marking(cr, {30, 10, 44, 16, 38, 26, 26, 20}, hex(0x2a1a12));
}
void big_ship_hull_whole(cairo_t* cr, int) { big_ship_hull(cr, false); }
void big_ship_hull_wrecked(cairo_t* cr, int) { big_ship_hull(cr, true); }

// The engine pods on the stern, drawn over the hull: burning, or dead and
// smoking once the ship is wrecked.
void big_ship_engines(cairo_t* cr, int frame) {
  const Livery& l = warship_livery;
  const bool wrecked = frame >= bs::engines_wrecked;
  for (double y : {-20.0, 26.0}) {
    if (!wrecked) jet(cr, 92, y, 0, 6 + 3 * (frame % 2), 5);
    plate_box(cr, 54, y - 7, 40, 14, 5, wrecked ? shade(l.frame, 0.7) : l.frame, 1.3);
    plate_box(cr, 60, y - 4, 18, 8, 3, wrecked ? shade(l.armour, 0.6) : l.armour, 1.0);
    if (wrecked) {
      ellipse(cr, 92, y, 5, 4);
      set_colour(cr, hex(0x241a16));
      cairo_fill(cr);
    } else {
      marking(cr, {80, y - 7, 86, y - 7, 86, y + 7, 80, y + 7}, l.trim, 0.8);
    }
  }
}

// The twin-barrelled turret on its pivot, the muzzles 18 px ahead.
void big_ship_turret(cairo_t* cr, int) {
  const Livery& l = warship_livery;
  for (int side : {-1, 1}) barrel(cr, -2, -bs::muzzle_along + 4, side * bs::muzzle_across * 0.45, 2.2, l.frame);
  plate(cr, {-9, -8, 6, -10, 13, -4, 13, 4, 6, 10, -9, 8, -12, 0}, l.armour, 1.3);
  marking(cr, {-2, -9, 3, -9, 3, 9, -2, 9}, l.trim, 0.8);
  glass_eye(cr, 6, -4, 2.5, 1.8, l.glass);
}

// ---------------------------------------------------------------- kind 24, the generator

// A carrier far off in the haze: a flat silhouette, lit only by the bay
// lights that run along it (frames 0-3).
void generator(cairo_t* cr, int frame) {
  const Rgb far = hex(0x54709f), far_dark = hex(0x41588a);  // blued by the haze between
  plate(cr, {-44, 2, -34, -6, -8, -9, 30, -9, 44, -4, 44, 6, 30, 10, -30, 10}, far, 1.0);
  plate(cr, {-4, -9, 2, -17, 18, -17, 22, -9}, far_dark, 0.9);
  plate(cr, {-30, 4, 40, 4, 40, 10, -30, 10}, far_dark, 0.8);
  for (int i = 0; i < 6; ++i) {
    const bool lit = i % sf::generator::frames == frame;
    lamp(cr, -26 + 12 * i, 7, 1.3, lit ? hex(0xe09850) : hex(0x584a58));
  }
  lamp(cr, 10, -15, 1.1, frame % 2 ? hex(0xc04040) : hex(0x503040));
}

// ---------------------------------------------------------------- kind 25, the streak

// A needle of a drone, its three hit circles (r 8 at -34, -17, 0) along the
// body, with a long dull flame.
void streak(cairo_t* cr, int frame) {
  const Livery& l = sky_livery;
  jet(cr, 7, 0, 0, 18 + 5 * (frame % 2), 5);
  for (int side : {-1, 1}) plate(cr, {-6, side * 3.0, 4, side * 10.0, 9, side * 10.0, 7, side * 3.0}, l.frame, 1.0);
  plate(cr, {-43, 0, -34, -6, -10, -7, 8, -5, 8, 5, -10, 7, -34, 6}, l.armour);
  marking(cr, {-24, -7, -18, -7, -18, 7, -24, 7}, l.trim, 0.8);
  glass_eye(cr, -34, -1, 4, 2, l.glass);
}

// ---------------------------------------------------------------- kind 26, the missile

}  // namespace

void missile_with(cairo_t* cr, int frame, const Livery& l) {
  const bool homing = frame >= sf::missile::homing;
  if (homing) jet(cr, 5, 0, 0, 9 + 4 * (frame % 2), 3);
  for (int side : {-1, 1}) plate(cr, {-3, side * 2.0, 3, side * 6.5, 7, side * 6.5, 6, side * 2.0}, l.frame, 0.9);
  plate(cr, {-27, 0, -22, -3.5, 5, -3.5, 6, 0, 5, 3.5, -22, 3.5}, l.armour, 1.1);
  marking(cr, {-27, 0, -22, -3.5, -20, -3.5, -20, 3.5, -22, 3.5}, l.trim, 0.8);
  seam(cr, {-12, -3, -12, 3}, shade(l.armour, 0.5));
}

namespace {

void missile(cairo_t* cr, int frame) { missile_with(cr, frame, sky_livery); }

// ---------------------------------------------------------------- kind 27, the shell casing

void shell_casing(cairo_t* cr, int) {
  const Rgb brass = hex(0xa9823a);
  plate_box(cr, -8, -3.5, 15, 7, 1.5, brass, 1.0);
  plate_box(cr, 6, -4.5, 3, 9, 1, shade(brass, 0.75), 0.9);
  ellipse(cr, -8, 0, 1.5, 2.5);
  set_colour(cr, hex(0x2a2016));
  cairo_fill(cr);
}

// ---------------------------------------------------------------- kind 28, the homing mine

// A spiked ball round its hit circle (r 5) with a small motor behind, its
// lamp blinking (frames 0-1).
void homing_mine(cairo_t* cr, int frame) {
  const Livery& l = sky_livery;
  jet(cr, 6, 0, 0, 4 + 2 * frame, 2);
  for (int i = 0; i < 6; ++i) {
    const double a = pi / 6 + i * pi / 3;
    plate(cr, {4 * std::cos(a - 0.35), 4 * std::sin(a - 0.35), 9.5 * std::cos(a), 9.5 * std::sin(a),
               4 * std::cos(a + 0.35), 4 * std::sin(a + 0.35)},
          l.frame, 0.8);
  }
  plate_ellipse(cr, 0, 0, 5.5, 5.5, warship_livery.armour, 1.1);
  lamp(cr, -1, 0, 1.8, frame == sf::homing_mine::blinking ? hex(0xe05030) : hex(0x603028));
}

void paint_stage1_enemies(cairo_t* cr) {
  for (int f = 0; f < 2; ++f) {
    paint_stage_frame(cr, sheet, sf::jet::kind, sf::jet::flying + f, jet_fighter);
    paint_stage_frame(cr, sheet, sf::long_body::kind, sf::long_body::flying + f, long_body);
    paint_stage_frame(cr, sheet, bs::kind, bs::engines + f, big_ship_engines);
    paint_stage_frame(cr, sheet, bs::kind, bs::engines_wrecked + f, big_ship_engines);
    paint_stage_frame(cr, sheet, sf::streak::kind, sf::streak::flying + f, streak);
    paint_stage_frame(cr, sheet, sf::missile::kind, sf::missile::riding + f, missile);
    paint_stage_frame(cr, sheet, sf::missile::kind, sf::missile::homing + f, missile);
    paint_stage_frame(cr, sheet, sf::homing_mine::kind, sf::homing_mine::blinking + f, homing_mine);
  }
  constexpr int part = common_frames::first_part_frame;
  paint_stage_frame(cr, sheet, bs::kind, part + bs::hull_frame, big_ship_hull_whole);
  paint_stage_frame(cr, sheet, bs::kind, part + bs::hull_wrecked_frame, big_ship_hull_wrecked);
  paint_stage_frame(cr, sheet, bs::kind, part + bs::turret_frame, big_ship_turret);
  for (int f = 0; f < sf::generator::frames; ++f)
    paint_stage_frame(cr, sheet, sf::generator::kind, sf::generator::bay_lights + f, generator);
  paint_stage_frame(cr, sheet, sf::shell_casing::kind, sf::shell_casing::tumbling, shell_casing);
}

}  // namespace

void paint_stage1_jet(cairo_t* cr, int frame) { jet_fighter(cr, frame); }

void paint_stage1_warship(cairo_t* cr, int frame) {
  big_ship_hull(cr, false);
  big_ship_engines(cr, bs::engines + frame % bs::frames);
  cairo_save(cr);
  cairo_translate(cr, bs::turret_dx, bs::turret_dy);
  big_ship_turret(cr, 0);
  cairo_restore(cr);
}

KORVANE_STAGE_ENEMIES(1, paint_stage1_enemies);
