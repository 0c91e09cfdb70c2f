// teki2.bmp, rows 20-28: stage 2's own enemies over the city at night.
// They share a night livery: slate hulls a shade lighter than the violet
// sky, teal bands and green running lights, so they read against the dark
// without outshining the bullets. Every machine faces left, centred on its
// position; the frames follow enemies/stage2_kinds.h and every shape covers
// its hit circles or box. The missile and the long body are stage 1's
// designs in this livery.
#include <cmath>

#include "enemies/common_frames.h"
#include "enemies/stage2_kinds.h"
#include "stage1_enemies_art.h"
#include "stage_enemy_art.h"

namespace {

namespace sf = stage2_frames;

constexpr const char* sheet = "teki2.bmp";

constexpr Livery night_livery{hex(0x7c8499), hex(0x3b3f54), hex(0x2f9482), hex(0x1e4a5c), hex(0x70d890)};
// The cruisers are heavier and darker, with amber warning bands.
constexpr Livery cruiser_livery{hex(0x6e7486), hex(0x353846), hex(0xb08a2e), hex(0x1e4a5c), hex(0x70d890)};

// ---------------------------------------------------------------- kind 20, the homing missile

// A stubby missile round its two hit circles (r 5 at along -10 and 0).
void homing_missile(cairo_t* cr, int frame) {
  const Livery& l = night_livery;
  jet(cr, 5, 0, 0, 9 + 4 * (frame % 2), 3.5);
  for (int side : {-1, 1}) plate(cr, {-2, side * 3.0, 3, side * 8.0, 7, side * 8.0, 6, side * 3.0}, l.frame, 1.0);
  plate(cr, {-16, 0, -11, -5, 5, -5, 6, 0, 5, 5, -11, 5}, l.armour, 1.1);
  marking(cr, {-16, 0, -11, -5, -8, -5, -8, 5, -11, 5}, l.trim, 0.8);
}

// ---------------------------------------------------------------- kinds 21 and 22

// The long body flies right, turned half round; painted upside down, it
// shows the right way up with its missile's cradle below and ahead.
void long_body(cairo_t* cr, int frame) {
  cairo_scale(cr, 1, -1);
  long_body_with(cr, frame, night_livery);
}
void missile(cairo_t* cr, int frame) { missile_with(cr, frame, night_livery); }

// ---------------------------------------------------------------- kind 24, the heavy cruiser

namespace cr_f = sf::cruiser;

// The hull covers its box (48 x 13 at along 13, across -8) and its circle
// (r 25 at 26, -8); the bow gun sits under the nose with its muzzle where
// the capsules leave, the hatch (a part) on the raised after deck.
void cruiser(cairo_t* cr, int frame) {
  const Livery& l = cruiser_livery;
  const bool recoiling = frame >= cr_f::recoiling;
  for (double y : {-2.0, 4.0}) jet(cr, 66, y, 0, 6 + 3 * (frame % 2), 3.5);
  // The bow gun, pulled back while it recoils.
  cairo_save(cr);
  cairo_translate(cr, recoiling ? 6 : 0, 0);
  cairo_translate(cr, cr_f::gun_dx + 20, cr_f::gun_dy);
  barrel(cr, 0, 21, 0, 3, l.frame);
  cairo_restore(cr);
  plate_box(cr, -22, cr_f::gun_dy - 5, 16, 10, 3, l.frame, 1.2);
  // Hull: a long low keel with a raised deck round the circle, and a low
  // stern where the hatch stands clear of it.
  plate(cr, {-46, -10, -36, -20, 0, -22, 4, -33, 44, -33, 51, -22, 51, -8, 66, -8, 66, 6, 50, 12, -20, 12, -36, 6},
        l.armour, 1.8);
  plate(cr, {-36, 6, -20, 12, 50, 12, 66, 6, 66, 2, -38, 2}, shade(l.armour, 0.7), 1.1);
  marking(cr, {-46, -10, -40, -16, -34, -16, -40, -4}, l.trim);
  marking(cr, {28, -32, 36, -32, 36, 12, 28, 12}, l.trim);
  glass_eye(cr, -24, -15, 8, 3, l.glass);
  for (int i = 0; i < 4; ++i) lamp(cr, -6 + 9 * i, -3, 1.2, shade(l.light, 0.7));
  seam(cr, {0, -22, 0, 10}, shade(l.armour, 0.5));
  seam(cr, {-40, -4, 60, -4}, shade(l.armour, 0.55));
  lamp(cr, 46, -28, 1.5, l.light);
  if (recoiling) {
    // Smoke curling from the muzzle.
    for (int i = 0; i < 3; ++i) {
      ellipse(cr, cr_f::gun_dx - 2 - 4 * i, cr_f::gun_dy - 2 * i, 3 + i, 2.5 + i);
      set_colour(cr, hex(0x5a5660), 0.85);
      cairo_fill(cr);
    }
  }
}

// The hatch on the after deck: a launcher box whose lid swings up.
void cruiser_hatch(cairo_t* cr, int frame) {
  const Livery& l = cruiser_livery;
  const int open = frame - common_frames::first_part_frame;  // 0 shut, 1 half, 2 open
  plate_box(cr, -10, -4, 20, 12, 2.5, l.frame, 1.2);
  if (open > 0) {
    // Four tubes, their mouths glowing dull red.
    for (int i = 0; i < 4; ++i) {
      ellipse(cr, -6 + 4 * i, -4, 1.6, 1.2);
      set_colour(cr, hex(0x8a2a20));
      cairo_fill(cr);
    }
  }
  cairo_save(cr);
  cairo_translate(cr, 10, -4);
  cairo_rotate(cr, open * 0.7);
  plate_box(cr, -21, -3, 21, 4, 1.5, l.armour, 1.1);
  marking(cr, {-16, -3, -12, -3, -12, 1, -16, 1}, l.trim, 0.7);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- kind 28, the raider

// A small delta fighter round its hit circle (r 12); hovering, its jets
// turn down and burn low.
void raider(cairo_t* cr, int frame) {
  const Livery& l = night_livery;
  const bool hovering = frame >= sf::raider::hovering;
  const int flicker = frame % 2;
  if (hovering) {
    for (int side : {-1, 1}) jet(cr, 8, side * 9.0, pi / 2 * side, 5 + 2 * flicker, 2.5);
  } else {
    jet(cr, 12, 0, 0, 8 + 3 * flicker, 4);
  }
  for (int side : {-1, 1})
    plate(cr, {-8, side * 3.0, 8, side * 15.0, 13, side * 15.0, 12, side * 4.0}, shade(l.armour, 0.85));
  plate(cr, {-20, 0, -10, -6, 12, -6, 14, 0, 12, 6, -10, 6}, l.armour);
  marking(cr, {4, 12, 10, 12, 12, 15, 6, 15}, l.trim, 0.8);
  marking(cr, {4, -12, 10, -12, 12, -15, 6, -15}, l.trim, 0.8);
  glass_eye(cr, -8, 0, 5, 2.8, l.glass);
  plate_box(cr, -sf::raider::muzzle_ahead, -1.5, 6, 3, 1, l.frame, 0.9);
  lamp(cr, 10, 0, 1.3, l.light);
}

void paint_stage2_enemies(cairo_t* cr) {
  for (int f = 0; f < 2; ++f) {
    paint_stage_frame(cr, sheet, sf::homing_missile::kind, sf::homing_missile::flying + f, homing_missile);
    paint_stage_frame(cr, sheet, sf::long_body::kind, sf::long_body::flying + f, long_body);
    paint_stage_frame(cr, sheet, sf::missile::kind, sf::missile::riding + f, missile);
    paint_stage_frame(cr, sheet, sf::missile::kind, sf::missile::homing + f, missile);
    paint_stage_frame(cr, sheet, cr_f::kind, cr_f::cruising + f, cruiser);
    paint_stage_frame(cr, sheet, cr_f::kind, cr_f::recoiling + f, cruiser);
    paint_stage_frame(cr, sheet, sf::raider::kind, sf::raider::flying + f, raider);
    paint_stage_frame(cr, sheet, sf::raider::kind, sf::raider::hovering + f, raider);
  }
  for (int hatch : {cr_f::hatch_shut, cr_f::hatch_half, cr_f::hatch_open})
    paint_stage_frame(cr, sheet, cr_f::kind, common_frames::first_part_frame + hatch, cruiser_hatch);
}

}  // namespace

KORVANE_STAGE_ENEMIES(2, paint_stage2_enemies);
