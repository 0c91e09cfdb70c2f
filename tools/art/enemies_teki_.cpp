// teki_.bmp: the gunship and the heavy gunship with their guns, the hunter,
// the interceptor, the spinner, and the crawler mid-boss with its deck,
// hull, arm, arm tip and fan. Frames follow enemies/common_frames.h; the
// raider (set-piece row 35) is painted by setpieces_shared_art.cpp.
#include <cmath>

#include "enemies/common_frames.h"
#include "common_enemy_art.h"
#include "enemy_kit.h"
#include "setpieces_shared_art.h"
#include "sheet.h"

namespace {

namespace cf = common_frames;

// ---------------------------------------------------------------- gunships

// An upright hull with a downward engine at its foot and the gun's ring on
// its crown; the heavy gunship wears side armour and two engines.
void gunship_hull(cairo_t* cr, int frame, const Livery& l, bool heavy) {
  const int flicker = frame % 2;
  const double engines[2] = {heavy ? -6.0 : 3.0, 7.0};
  for (int i = 0; i < (heavy ? 2 : 1); ++i) jet(cr, engines[i], 27, pi / 2 + 0.2, 8 + 3 * flicker, 3.5);
  plate(cr, {10, -14, 17, -8, 17, 12, 10, 16}, l.frame, 1.2);  // the back fin
  plate(cr, {-8, -27, 6, -28, 12, -18, 13, 22, 7, 29, -9, 29, -13, 20, -13, -16}, l.armour);
  plate(cr, {-13, -4, -5, -6, -5, 10, -13, 12}, shade(l.armour, 0.85), 1.1);
  glass_eye(cr, -9, -11, 3.5, 4.5, l.glass);
  marking(cr, {-12, 14, 10, 12, 10, 16, -12, 18}, l.trim);
  if (heavy) {
    plate(cr, {-15, -6, -9, -8, -9, 18, -15, 16}, shade(l.armour, 1.05), 1.2);
    marking(cr, {-14, 0, -10, -1, -10, 4, -14, 5}, l.trim, 0.8);
    plate_box(cr, -10, 22, 20, 8, 3, l.frame, 1.2);
  } else {
    plate_box(cr, -4, 22, 14, 7, 3, l.frame, 1.2);
  }
  lamp(cr, 9, -20, 1.5, l.light);
  plate_ellipse(cr, cf::gunship::mount_dx, cf::gunship::mount_dy, 8, 4, l.frame, 1.2);
}
void gunship_gun(cairo_t* cr, const Livery& l) {
  barrel(cr, -3, cf::gunship::gunship_muzzle_ahead + 1, 0, 2.4, l.frame);
  plate_ellipse(cr, 1, 0, 8, 6, l.armour);
  marking(cr, {-4, -2, 3, -5, 5, -3, -2, 0}, l.trim, 0.8);
}

// Three barrels splayed like the spread they fire.
void heavy_gunship_gun(cairo_t* cr, const Livery& l) {
  for (double a : {-0.22, 0.22, 0.0}) {
    cairo_save(cr);
    cairo_rotate(cr, a);
    barrel(cr, -3, cf::gunship::heavy_muzzle_ahead + 1, 0, 2.1, l.frame);
    cairo_restore(cr);
  }
  plate_ellipse(cr, 2, 0, 10, 8, l.armour);
  marking(cr, {-5, -3, 4, -7, 7, -4, -2, 0}, l.trim, 0.8);
  lamp(cr, 6, 3, 1.4, l.light);
}

// ---------------------------------------------------------------- hunter, interceptor, spinner

// The hunter: a broad body whose two wings reach forward like pincers, a
// gun at each tip.
void hunter(cairo_t* cr, int frame) {
  const Livery& l = heavy_livery;
  const double ga = cf::hunter::gun_along, gc = cf::hunter::gun_across;
  for (int side : {-1, 1}) jet(cr, 28, side * 8.0, 0, 9 + 3 * (frame % 2), 4);
  for (int side : {-1, 1}) {
    const double s = side;
    plate(cr, {14, s * 6, 4, s * 26, -26, s * 40, ga - 2, s * (gc + 3), -30, s * (gc - 5), -4, s * 18, -2, s * 8},
          l.armour);
    marking(cr, {-4, s * 24, -22, s * 35, -26, s * 32, -8, s * 21}, l.trim);
    cairo_save(cr);
    cairo_translate(cr, ga + 12, s * gc);
    barrel(cr, 0, 14, 0, 2.6, l.frame);
    cairo_restore(cr);
    plate_box(cr, ga + 8, s * gc - 4, 12, 8, 3, l.frame, 1.2);
  }
  plate_ellipse(cr, 6, 0, 24, 15, l.armour);
  plate(cr, {18, -10, 30, -6, 30, 6, 18, 10}, l.frame, 1.2);
  plate_ellipse(cr, -4, 0, 13, 10, shade(l.armour, 1.05), 1.2);
  glass_eye(cr, -10, 0, 6, 5, l.glass);
  marking(cr, {8, -12, 14, -13, 14, 13, 8, 12}, l.trim, 0.9);
  lamp(cr, 22, -8, 1.5, l.light);
  lamp(cr, 22, 8, 1.5, l.light);
}

// The interceptor: a needle nose carrying its gun, a small delta behind.
void interceptor(cairo_t* cr, int frame) {
  const Livery& l = line_livery;
  jet(cr, 19, 0, 0, 8 + 4 * (frame % 2), 3.6);
  for (int side : {-1, 1})
    plate(cr, {0, side * 3.0, 14, side * 15.0, 19, side * 15.0, 17, side * 3.0}, shade(l.armour, 0.9), 1.2);
  plate(cr, {-cf::interceptor::muzzle_ahead - 6.0, 0, -14, -3, 8, -5, 19, -3, 19, 3, 8, 5, -14, 3}, l.armour);
  marking(cr, {-26, 0, -18, -2, -18, 2}, l.frame, 0.8);
  marking(cr, {10, -4, 16, -4, 16, 4, 10, 4}, l.trim, 0.9);
  glass_eye(cr, -4, -1.5, 6, 2.3, l.glass);
}

// The spinner: a hub between two pods, each with a gun pointing outward.
void spinner(cairo_t* cr, int frame) {
  const Livery& l = line_livery;
  const double pod = cf::spinner::pod_across, gun = cf::spinner::gun_across;
  for (int side : {-1, 1}) {
    const double s = side;
    cairo_save(cr);
    cairo_scale(cr, 1, s);
    cairo_rotate(cr, pi / 2);  // a barrel along +y, out of the pod
    barrel(cr, -(pod + 4), gun - 1, 0, 2.5, l.frame);
    cairo_restore(cr);
    plate_box(cr, -4, s > 0 ? 10 : -pod, 8, pod - 10, 2, l.frame, 1.2);
    plate_ellipse(cr, 0, s * pod, 12, 11, l.armour);
    marking(cr, {-8, s * (pod - 2), 8, s * (pod - 2), 6, s * (pod + 3), -6, s * (pod + 3)}, l.trim, 0.9);
    lamp(cr, 5, s * pod, 1.6, frame % 2 == (side > 0) ? l.light : shade(l.trim, 0.9));
  }
  plate_ellipse(cr, 0, 0, 15, 15, l.armour);
  plate_ellipse(cr, 0, 0, 9, 9, l.frame, 1.2);
  glass_eye(cr, -2, 0, 5, 5, l.glass);
}

// ---------------------------------------------------------------- the crawler

const Livery& crawler_livery = heavy_livery;

// The hull: a long armoured body on a crawler band, a sloped glacis at the
// front with the laser lens beneath it, the fan's cowling under the nose
// and two exhausts at the back.
void crawler_hull(cairo_t* cr, int) {
  const Livery& l = crawler_livery;
  const double fx = cf::crawler::fan_dx, fy = cf::crawler::fan_dy;
  const double lx = cf::crawler::laser_dx, ly = cf::crawler::laser_dy;
  for (double y : {-8.0, 6.0}) jet(cr, 96, y, 0, 10, 5);
  for (double y : {-13.0, 1.0}) plate_box(cr, 84, y, 14, 11, 3, l.frame, 1.2);
  // The crawler band with its road wheels.
  rounded_rect(cr, -66, 26, 142, 20, 10);
  plate_path(cr, shade(l.frame, 0.8), -66, 26, 142, 20, 1.4);
  for (int i = 0; i < 7; ++i) {
    const double x = -54 + i * 20;
    plate_ellipse(cr, x, 36, 7, 7, l.frame, 1.1);
    lamp(cr, x, 36, 1.6, shade(l.trim, 0.8));
  }
  cairo_set_line_width(cr, 1.0);
  set_colour(cr, ink);
  for (int i = 0; i < 14; ++i) {
    cairo_move_to(cr, -60 + i * 10, 26);
    cairo_line_to(cr, -62 + i * 10, 29);
  }
  cairo_stroke(cr);
  // The body, then the glacis over its front.
  plate(cr, {-70, -16, 84, -18, 92, -4, 88, 24, 76, 30, -70, 30, -86, 18}, l.armour, 1.6);
  plate(cr, {-70, -16, -40, -16, -58, 26, -88, 26, lx - 2, ly - 4, -94, 12}, shade(l.armour, 1.08), 1.5);
  for (int i = 0; i < 3; ++i) {
    const double x = -62 + i * 7;
    marking(cr, {x, -10, x + 4, -10, x - 8, 14, x - 12, 14}, l.trim, 0.7);
  }
  glass_eye(cr, lx + 2, ly, 4, 4, hex(0x8a3020));
  // Armour panels down the side, with rivets.
  for (double x : {-20.0, 20.0, 58.0}) {
    cairo_move_to(cr, x, -16);
    cairo_line_to(cr, x - 3, 28);
  }
  set_colour(cr, shade(l.armour, 0.45));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  for (double x : {-30.0, -10.0, 10.0, 30.0, 48.0, 68.0}) lamp(cr, x, -10, 1.1, shade(l.armour, 0.8));
  marking(cr, {-36, 4, 80, 2, 80, 9, -38, 11}, l.trim);
  for (int i = 0; i < 3; ++i) {
    const double x = 60 + i * 8;
    marking(cr, {x, 14, x + 4, 14, x, 22, x - 4, 22}, shade(l.frame, 0.7), 0.6);
  }
  // The fan's cowling; the fan itself is a part drawn into it.
  plate_ellipse(cr, fx, fy, 21, 19, l.frame, 1.4);
  ellipse(cr, fx, fy, 16, 15);
  flat_fill(cr, hex(0x1c1e26));
  outline(cr, 1.0);
}

// The deck: the superstructure with its bridge, drawn over the hull and the
// arm's root. Damaged, it is scorched and its lights fail.
void crawler_deck(cairo_t* cr, int frame) {
  const Livery& l = crawler_livery;
  const bool damaged = frame >= cf::crawler::deck_damaged;
  const bool blink = frame % 2 == 1;
  cairo_move_to(cr, 62, -40);
  cairo_line_to(cr, 64, -58);
  set_colour(cr, ink);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  lamp(cr, 64, -58, 2, blink && !damaged ? l.light : shade(l.trim, 0.7));
  plate(cr, {-62, -14, -48, -36, 10, -42, 60, -42, 78, -28, 80, -12}, l.armour, 1.6);
  plate(cr, {-56, -16, -46, -32, -12, -34, -12, -16}, shade(l.armour, 1.05), 1.2);
  marking(cr, {-50, -29, -44, -31, -20, -31, -20, -26, -47, -25}, shade(l.glass, 0.9));
  marking(cr, {-40, -30, -34, -30, -36, -27, -42, -27}, shade(l.glass, 1.6), 0.5);
  marking(cr, {20, -38, 56, -38, 62, -30, 20, -30}, l.trim);
  for (int i = 0; i < 3; ++i) lamp(cr, -4 + i * 8, -22, 1.6, (i + frame) % 3 == 0 ? l.light : shade(l.trim, 0.8));
  plate_box(cr, 24, -26, 22, 10, 3, l.frame, 1.2);
  if (damaged) {
    Rng rng(15);
    for (int i = 0; i < 5; ++i) {
      const double x = rng.uniform(-50, 70), y = rng.uniform(-36, -18);
      ellipse(cr, x, y, rng.uniform(4, 8), rng.uniform(2, 4));
      set_colour(cr, hex(0x1a1410), 0.85);
      cairo_fill(cr);
    }
    marking(cr, {30, -40, 40, -44, 38, -36}, hex(0x6a3a20), 0.6);
  }
}

// The arm: a rail from its pivot (the picture's centre) toward -x, as long
// as the arm's full reach; the tip slides out along it.
void crawler_arm(cairo_t* cr, int) {
  const Livery& l = crawler_livery;
  const double len = cf::crawler::arm_length, reach = len + cf::crawler::arm_reach;
  plate_box(cr, -reach - 3, -3, reach - len + 6, 6, 2, l.frame, 1.2);
  plate_box(cr, -len - 4, -5.5, len + 8, 11, 4, l.armour);
  cairo_move_to(cr, -len + 4, 2);
  cairo_line_to(cr, -6, 2);
  set_colour(cr, shade(l.frame, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  marking(cr, {-len + 8, -5, -len + 14, -5, -len + 10, 0, -len + 4, 0}, l.trim, 0.7);
  plate_ellipse(cr, 0, 0, 8, 8, l.frame, 1.3);
}

// The arm's tip: an emitter head whose lens faces +y, which is straight
// ahead once the arm stands upright.
void crawler_tip(cairo_t* cr, int) {
  const Livery& l = crawler_livery;
  plate_box(cr, -11, -9, 22, 18, 5, l.armour);
  plate_box(cr, -8, 6, 16, 7, 2, l.frame, 1.2);
  glass_eye(cr, 0, 9, 6, 2.5, hex(0x8a3020));
  marking(cr, {-9, -6, -2, -6, -4, -2, -9, -2}, l.trim, 0.7);
}

// The fan: a rotor of six blades.
void crawler_fan(cairo_t* cr, int) {
  const Livery& l = crawler_livery;
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * pi / 3);
    plate(cr, {3, -3, 17, -6, 19, 0, 16, 4, 3, 3}, shade(l.armour, 1.05), 1.1);
    cairo_restore(cr);
  }
  plate_ellipse(cr, 0, 0, 6, 6, l.frame, 1.2);
  lamp(cr, 0, 0, 2, l.trim);
}

// A gunship's row: the hull's frames, then the gun.
void paint_gunship_row(cairo_t* cr, const char* sheet, int kind, const Livery& l, bool heavy) {
  each_cell(cr, sheet, SpriteTable::Enemies, kind * 16, kind * 16 + 15, [&](cairo_t* c, double w, double h, int e) {
    cairo_translate(c, w / 2, h / 2);
    const int frame = e % 16;
    if (frame < cf::first_part_frame)
      gunship_hull(c, frame, l, heavy);
    else if (frame == cf::first_part_frame + cf::gunship::gun_frame)
      heavy ? heavy_gunship_gun(c, l) : gunship_gun(c, l);
  });
}

void paint_teki_(cairo_t* cr) {
  paint_light_gunship_row(cr, "teki_.bmp", 10, line_livery);
  paint_heavy_gunship_row(cr, "teki_.bmp", 11, heavy_livery);
  for (int f = 0; f < 2; ++f) {
    paint_enemy_frame(cr, 12, cf::hunter::flying + f, hunter);
    paint_enemy_frame(cr, 13, cf::interceptor::flying + f, interceptor);
    paint_enemy_frame(cr, 14, cf::spinner::flying + f, spinner);
  }
  const int part = cf::first_part_frame;
  for (int f = 0; f < 4; ++f) paint_enemy_frame(cr, 15, cf::crawler::deck + f, crawler_deck);
  paint_enemy_frame(cr, 15, part + cf::crawler::hull_frame, crawler_hull);
  paint_enemy_frame(cr, 15, part + cf::crawler::arm_frame, crawler_arm);
  paint_enemy_frame(cr, 15, part + cf::crawler::tip_frame, crawler_tip);
  paint_enemy_frame(cr, 15, part + cf::crawler::fan_frame, crawler_fan);
  paint_shared_setpieces(cr, "teki_.bmp");
}

}  // namespace

void paint_light_gunship_row(cairo_t* cr, const char* sheet, int kind, const Livery& l) {
  paint_gunship_row(cr, sheet, kind, l, false);
}
void paint_heavy_gunship_row(cairo_t* cr, const char* sheet, int kind, const Livery& l) {
  paint_gunship_row(cr, sheet, kind, l, true);
}

KORVANE_ART_SHEET("teki_.bmp", paint_teki_);
