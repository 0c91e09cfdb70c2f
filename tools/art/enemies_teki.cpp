// teki.bmp: the heavy walker and the heavy gunner (legs, hulls, turret and
// gun as separate pictures), the diver, the orbiter, the swooper and the
// glider. Every machine faces left, centred on its picture; the frames
// follow enemies/common_frames.h. The set pieces on this sheet (rows 30 to
// 33) are painted by setpieces_shared_art.cpp.
#include <cmath>

#include "enemies/common_frames.h"
#include "cast_art.h"
#include "common_enemy_art.h"
#include "enemy_kit.h"
#include "setpieces_shared_art.h"
#include "sheet.h"

namespace {

namespace cf = common_frames;

// ---------------------------------------------------------------- the heavies

// One leg: thigh, knee guard, shin, foot and the foot's jet. Charging legs
// sweep back with the jet streaming behind.
void leg(cairo_t* cr, const Livery& l, bool charging, int flicker, double dx, double dim, bool with_jet) {
  cairo_save(cr);
  cairo_translate(cr, dx, 0);
  const Rgb armour = shade(l.armour, dim), frame = shade(l.frame, dim), trim = shade(l.trim, dim);
  const double hip_x = -2, hip_y = 8;
  const double knee_x = charging ? 5 : -9, knee_y = charging ? 22 : 24;
  const double ankle_x = charging ? 17 : -3, ankle_y = charging ? 30 : 36;
  if (with_jet) {
    const double len = (charging ? 17 : 8) + 3 * flicker;
    if (charging)
      jet(cr, ankle_x + 7, ankle_y + 4, 0.25, len, 3.5);
    else
      jet(cr, ankle_x - 1, ankle_y + 7, pi / 2 + 0.3, len, 3.5);
  }
  limb(cr, knee_x, knee_y, ankle_x, ankle_y, 9, 6, armour);
  limb(cr, hip_x, hip_y, knee_x, knee_y, 12, 9, armour);
  limb(cr, hip_x + 1, hip_y + 3, knee_x, knee_y - 2, 5, 4, trim);
  plate_ellipse(cr, knee_x, knee_y, 4, 4, frame, 1.2);
  // The foot, a wedge with its toe forward; swept back it points its sole
  // and jet behind.
  cairo_save(cr);
  cairo_translate(cr, ankle_x, ankle_y);
  cairo_rotate(cr, charging ? -0.9 : 0);
  plate(cr, {-9, 2, -6, -3, 6, -3, 7, 5, -10, 5}, frame, 1.2);
  cairo_restore(cr);
  plate_ellipse(cr, hip_x, hip_y, 5, 5, frame, 1.2);
  cairo_restore(cr);
}

void heavy_legs(cairo_t* cr, int frame, const Livery& l) {
  leg(cr, l, frame >= cf::heavy::legs_charging, frame % 2, 0, 1.0, true);
}

// The walker's hull: a wedge torso with a visor in front, a pack behind and
// the turret ring on its shoulder; the far leg stands behind it in shadow.
void walker_hull(cairo_t* cr, const Livery& l) {
  leg(cr, l, false, 0, 7, 0.6, false);
  plate_box(cr, 8, -24, 15, 22, 3, l.frame);
  for (double y : {-18.0, -10.0}) plate_box(cr, 20, y, 6, 5, 1.5, shade(l.frame, 0.8), 1.0);
  plate(cr, {-11, 9, 10, 9, 8, 17, -9, 17}, shade(l.armour, 0.8));
  plate(cr, {-17, -14, -7, -24, 12, -24, 19, -12, 17, 5, 6, 12, -11, 12, -19, 0}, l.armour);
  marking(cr, {-17, -9, -8, -19, -4, -16, -13, -2}, l.trim);
  marking(cr, {4, 2, 14, -2, 13, 3, 5, 8}, l.trim);
  glass_eye(cr, -12, -11, 5, 3, l.glass);
  lamp(cr, -17, -4, 1.6, l.light);
  // Panel seams.
  cairo_move_to(cr, -2, -23);
  cairo_line_to(cr, 2, 10);
  cairo_move_to(cr, 6, -12);
  cairo_line_to(cr, 17, -12);
  set_colour(cr, shade(l.armour, 0.45));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  plate_box(cr, cf::heavy::mount_along - 10, cf::heavy::mount_across + 1, 20, 6, 2, l.frame);
}

// The walker's turret: a squat housing on its pivot and one long barrel.
void walker_turret(cairo_t* cr, const Livery& l) {
  barrel(cr, -4, cf::heavy::walker_muzzle_ahead + 2, 0, 2.8, l.frame);
  plate_ellipse(cr, 2, 0, 10, 7, l.armour);
  marking(cr, {-6, -2, 4, -6, 6, -3, -4, 1}, l.trim);
  lamp(cr, 6, 2, 1.5, l.light);
}

// The gunner's hull: broader and hunched, a heavy shoulder carrying the gun.
void gunner_hull(cairo_t* cr, const Livery& l) {
  leg(cr, l, false, 0, 7, 0.6, false);
  plate_box(cr, 9, -22, 14, 26, 4, l.frame);
  plate(cr, {-12, 8, 11, 8, 9, 18, -10, 18}, shade(l.armour, 0.8));
  plate(cr, {-19, -10, -13, -24, 10, -27, 20, -16, 18, 6, 8, 12, -12, 12, -20, 2}, l.armour);
  marking(cr, {-19, -2, -13, -8, -4, -8, -6, -2}, l.trim);
  marking(cr, {-19, 4, -11, 0, -6, 0, -8, 5}, l.trim);
  // A low head with two eyes under the shoulder.
  plate_box(cr, -22, -20, 12, 10, 3, l.frame);
  lamp(cr, -19, -15, 1.7, l.light);
  lamp(cr, -14, -15, 1.4, l.light);
  plate(cr, {-6, -27, 12, -27, 17, -18, 12, -13, -4, -13, -9, -20}, shade(l.armour, 1.05));
  marking(cr, {0, -26, 6, -26, 4, -14, -2, -14}, l.trim);
  plate_box(cr, cf::heavy::mount_along - 9, cf::heavy::mount_across + 1, 18, 5, 2, l.frame);
}

// The gunner's gun: twin barrels over an ammunition drum.
void gunner_gun(cairo_t* cr, const Livery& l) {
  for (double y : {-3.5, 3.5}) barrel(cr, -4, cf::heavy::gunner_muzzle_ahead + 2, y, 2.2, l.frame);
  plate_box(cr, -8, -7, 18, 14, 4, l.armour);
  plate_ellipse(cr, 8, 0, 6, 6, l.frame, 1.2);
  marking(cr, {-6, -5, 2, -5, 0, -1, -6, -1}, l.trim);
}

// ---------------------------------------------------------------- the fliers

// The diver: a dart with swept wings and a gun pod under each.
void diver(cairo_t* cr, int frame) {
  const Livery& l = line_livery;
  jet(cr, 19, 0, 0, 9 + 3 * frame, 4);
  const int g = cf::diver::gun_across;
  for (int side : {-1, 1}) {
    plate(cr, {-6, side * 4.0, 8, side * 18.0, 15, side * 18.0, 13, side * 4.0}, shade(l.armour, 0.9));
    plate_box(cr, -9, side * g - 2.5, 13, 5, 2, l.frame, 1.1);
    marking(cr, {6, side * 12.0, 11, side * 16.0, 14, side * 16.0, 10, side * 12.0}, l.trim, 0.8);
  }
  plate(cr, {-29, 0, -15, -5, 10, -6, 20, -3, 20, 3, 10, 6, -15, 5}, l.armour);
  plate(cr, {12, -3, 22, -11, 24, -10, 20, -2}, l.frame, 1.1);
  glass_eye(cr, -11, -2, 6, 2.4, l.glass);
  marking(cr, {-27, 0, -20, -2, -20, 2}, l.trim, 0.8);
}

// The orbiter: a round drone with eight lights chasing round its rim.
void orbiter(cairo_t* cr, int frame) {
  const Livery& l = line_livery;
  for (int i = 0; i < 4; ++i) {
    const double a = i * pi / 2 + pi / 4;
    plate(cr, {13 * std::cos(a - 0.25), 13 * std::sin(a - 0.25), 19 * std::cos(a), 19 * std::sin(a),
               13 * std::cos(a + 0.25), 13 * std::sin(a + 0.25)},
          l.frame, 1.1);
  }
  plate_ellipse(cr, 0, 0, 15, 15, l.frame);
  plate_ellipse(cr, 0, 0, 11, 11, l.armour);
  for (int i = 0; i < 8; ++i) {
    const double a = i * pi / 4;
    const bool lit = i % cf::orbiter::frames == frame;
    lamp(cr, 13 * std::cos(a), 13 * std::sin(a), 1.5, lit ? l.light : shade(l.trim, 0.9));
  }
  glass_eye(cr, -3, 0, 5, 5, l.glass);
}

// The swooper: a stubby fighter with forward-swept wings.
void swooper(cairo_t* cr, int frame) {
  const Livery& l = line_livery;
  jet(cr, 13, 0, 0, 7 + 3 * frame, 3.5);
  for (int side : {-1, 1}) {
    plate(cr, {6, side * 3.0, -8, side * 15.0, -4, side * 16.0, 12, side * 5.0}, shade(l.armour, 0.92));
    marking(cr, {-7, side * 14.0, -3, side * 11.0, -1, side * 12.0, -5, side * 15.5}, l.trim, 0.8);
  }
  plate(cr, {-17, 0, -8, -5, 10, -5, 14, -2, 14, 2, 10, 5, -8, 5}, l.armour);
  plate(cr, {6, -4, 14, -10, 16, -9, 13, -3}, l.frame, 1.1);
  glass_eye(cr, -7, -1.5, 4.5, 2.2, l.glass);
}

// The glider: a long flat wing, engines at its trailing edge and a gun on
// its back behind the nose.
void glider(cairo_t* cr, int frame) {
  const Livery& l = line_livery;
  for (double y : {-3.0, 3.0}) jet(cr, 38, y, 0, 6 + 3 * frame, 2.8);
  plate(cr, {-40, 3, -30, -5, 8, -11, 36, -8, 39, -1, 35, 7, -8, 10, -33, 9}, l.armour);
  plate(cr, {-26, 6, 30, 5, 34, 8, -8, 11, -30, 9}, shade(l.armour, 0.75), 1.1);
  marking(cr, {-4, -7, 24, -8, 24, -5, -4, -4}, l.trim);
  marking(cr, {-36, 3, -30, 1, -30, 5}, l.trim, 0.8);
  glass_eye(cr, -24, -2, 7, 2.5, l.glass);
  // The gun on the back, its muzzle at the point the bullets leave.
  const double gx = cf::glider::gun_along, gy = cf::glider::gun_across;
  cairo_save(cr);
  cairo_translate(cr, gx + 7, gy);
  barrel(cr, 0, 9, 0, 1.8, l.frame);
  cairo_restore(cr);
  plate_box(cr, gx + 4, gy - 3, 10, 7, 2.5, l.frame, 1.1);
  lamp(cr, 30, -3, 1.4, l.light);
}

// A heavy's row: the legs' frames, then the hull and the turret or gun.
void paint_heavy_row(cairo_t* cr, const char* sheet, int kind, const Livery& l, void (*hull)(cairo_t*, const Livery&),
                     void (*gun)(cairo_t*, const Livery&)) {
  namespace h = cf::heavy;
  each_cell(cr, sheet, SpriteTable::Enemies, kind * 16, kind * 16 + 15, [&](cairo_t* c, double w, double ht, int e) {
    cairo_translate(c, w / 2, ht / 2);
    const int frame = e % 16;
    if (frame < cf::first_part_frame)
      heavy_legs(c, frame, l);
    else if (frame == cf::first_part_frame + h::hull_frame)
      hull(c, l);
    else if (frame == cf::first_part_frame + h::gun_frame)
      gun(c, l);
  });
}

void paint_teki(cairo_t* cr) {
  for (int f = 0; f < 4; ++f) paint_enemy_frame(cr, 4, cf::orbiter::spinning + f, orbiter);
  paint_heavy_walker_row(cr, "teki.bmp", 1, line_livery);
  paint_heavy_gunner_row(cr, "teki.bmp", 2, heavy_livery);
  for (int f = 0; f < 2; ++f) {
    paint_enemy_frame(cr, 3, cf::diver::flying + f, diver);
    paint_enemy_frame(cr, 5, cf::swooper::flying + f, swooper);
    paint_enemy_frame(cr, 7, cf::glider::flying + f, glider);
  }
  paint_shared_setpieces(cr, "teki.bmp");
}

}  // namespace

void paint_heavy_walker_row(cairo_t* cr, const char* sheet, int kind, const Livery& l) {
  paint_heavy_row(cr, sheet, kind, l, walker_hull, walker_turret);
}
void paint_heavy_gunner_row(cairo_t* cr, const char* sheet, int kind, const Livery& l) {
  paint_heavy_row(cr, sheet, kind, l, gunner_hull, gunner_gun);
}

void paint_heavy_walker(cairo_t* cr, int legs_frame, const Livery& l) {
  walker_hull(cr, l);
  heavy_legs(cr, legs_frame, l);
  cairo_save(cr);
  cairo_translate(cr, cf::heavy::mount_along, cf::heavy::mount_across);
  walker_turret(cr, l);
  cairo_restore(cr);
}
void paint_glider(cairo_t* cr, int frame) { glider(cr, frame); }
void paint_diver(cairo_t* cr, int frame) { diver(cr, frame); }
void paint_swooper(cairo_t* cr, int frame) { swooper(cr, frame); }

KORVANE_ART_SHEET("teki.bmp", paint_teki);
