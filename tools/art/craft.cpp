// jiki.bmp: the player's robot fighter. One parametric machine drawn in nine
// poses, the gun arm of each main weapon, the charge pods, the shield, the
// charge flash, the proximity ring and the stage 1 control hint.
#include <cmath>

#include "art.h"
#include "cast_art.h"
#include "core/pictures.h"
#include "draw.h"
#include "sheet.h"

namespace {

// The palette for the body, gun arm, pods and shield emitter. The far side has no colours of its
// own: paint_body darkens armour and trim with shade(…, 0.55), and the far knee guard uses
// shade(trim, 0.6).
constexpr Rgb armour = hex(0xdfe6f0);
constexpr Rgb trim = hex(0x2f63c8);
constexpr Rgb frame_grey = hex(0x7a8294);
constexpr Rgb dark_grey = hex(0x474d5c);
constexpr Rgb accent = hex(0xd83a34);
constexpr Rgb core_green = hex(0x40f0a0);
constexpr Rgb flame = hex(0x40a8ff);

// paint_body applies squash and tilt to the whole machine. far_dy and far_legs_apart move only the
// far wing and leg. thrust scales the backpack flames and the near foot flame.
struct Pose {
  double tilt;    // radians, positive tips the head forward
  double legs;    // radians, positive swings the legs back
  double squash;  // vertical scale: banking shows the machine edge-on
  double far_dy;  // far-side parts shift: negative shows more of the top
  double thrust;  // thruster flame length factor
  double far_legs_apart = 0;  // the far leg's swing beyond the near one's (a stride)
};

// Finds the part's own bounding box so that metal_shape shades it across the part itself and not
// the whole cell. For example, the thigh {-13,6, 1,7, -7,27, -21,25} gives x from -21 to 1 and y
// from 6 to 27, so the box is 22 by 21.
void shape(cairo_t* cr, const double* xy, int n, Rgb base) {
  double minx = 1e9, miny = 1e9, maxx = -1e9, maxy = -1e9;
  for (int i = 0; i < n; ++i) {
    minx = std::fmin(minx, xy[2 * i]);
    maxx = std::fmax(maxx, xy[2 * i]);
    miny = std::fmin(miny, xy[2 * i + 1]);
    maxy = std::fmax(maxy, xy[2 * i + 1]);
  }
  polygon(cr, xy, n);
  metal_shape(cr, base, minx, miny, maxx - minx, maxy - miny, 1.5);
}

// The translate, rotate, translate-back sequence swings the leg about the hip point (-4, 8), not
// about the body origin. Only the near leg gets the bright knee guard and the foot flame.
void leg(cairo_t* cr, const Pose& p, Rgb base, bool near) {
  cairo_save(cr);
  cairo_translate(cr, -4, 8);
  cairo_rotate(cr, p.legs);
  cairo_translate(cr, 4, -8);
  const double thigh[] = {-13, 6, 1, 7, -7, 27, -21, 25};
  shape(cr, thigh, 4, base);
  const double shin[] = {-22, 22, -7, 27, -27, 44, -42, 41};
  shape(cr, shin, 4, base);
  // Knee guard and the foot thruster.
  const double knee[] = {-23, 19, -13, 21, -16, 29, -25, 27};
  shape(cr, knee, 4, near ? trim : shade(trim, 0.6));
  const double foot[] = {-47, 38, -33, 42, -31, 49, -45, 47};
  shape(cr, foot, 4, frame_grey);
  if (near) {
    cairo_save(cr);
    // The flame sits at the foot tip and is angled by 0.2 rad. Its centre moves back by 3 units
    // per unit of thrust while its horizontal size is 6 per unit, so it lengthens backward from
    // the nozzle.
    cairo_translate(cr, -50, 44);
    cairo_rotate(cr, 0.2);
    glow_ellipse(cr, -3 * p.thrust, 0, 6 * p.thrust, 3, flame);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// The stripe band is flat-filled and outlined over the metal blade, not metal-shaded.
void wing(cairo_t* cr, Rgb base, Rgb stripe) {
  const double blade[] = {-8, -18, -40, -41, -53, -40, -45, -31, -22, -8};
  shape(cr, blade, 5, base);
  const double band[] = {-33, -33, -41, -40, -46, -38, -38, -29};
  polygon(cr, band, 4);
  flat_fill(cr, stripe);
  outline(cr, 1.0);
}

// The origin (62, 51) is the point paint_fighter cancels. Because of the transform order, each
// point is tilted first and then scaled by squash, so banking flattens the tilted machine. Parts
// are painted back to front and later ones cover earlier ones, so moving a block changes the
// overlaps.
void paint_body(cairo_t* cr, const Pose& p) {
  cairo_save(cr);
  cairo_translate(cr, 62, 51);
  cairo_scale(cr, 1.0, p.squash);
  cairo_rotate(cr, p.tilt);

  // Far side first, in shadow.
  cairo_save(cr);
  // A pose with far_dy -6 (bank_up) lifts the far wing and leg 9 units above the near side, with 3
  // of those units coming from the fixed -3 offset.
  cairo_translate(cr, 5, -3 + p.far_dy);
  wing(cr, shade(armour, 0.55), shade(trim, 0.55));
  // The far leg swings by legs + far_legs_apart. For example, paint_fighter with near_leg -0.1 and
  // far_leg 0.3 gives 0.4 apart, so the far leg swings 0.3.
  Pose far = p;
  far.legs += p.far_legs_apart;
  leg(cr, far, shade(armour, 0.55), false);
  cairo_restore(cr);

  // Back pack with two thrusters.
  for (double ny : {-23.0, -12.0}) {
    cairo_save(cr);
    cairo_translate(cr, -46, ny);
    glow_ellipse(cr, -5 * p.thrust, 0, 9 * p.thrust, 4.2, flame);
    cairo_restore(cr);
    const double nozzle[] = {-46, ny - 5, -36, ny - 4, -36, ny + 4, -46, ny + 5};
    shape(cr, nozzle, 4, dark_grey);
  }
  rounded_rect(cr, -40, -29, 24, 24, 4);
  metal_shape(cr, frame_grey, -40, -29, 24, 24);

  wing(cr, armour, trim);

  // Hips, then the torso over them.
  const double hips[] = {-15, 2, 8, 2, 11, 12, -17, 12};
  shape(cr, hips, 4, frame_grey);
  // The near leg comes after the hips and before the torso, so the torso hides the top of the
  // thigh.
  leg(cr, p, armour, true);
  const double torso[] = {-19, -24, 3, -31, 16, -21, 14, -4, 5, 5, -12, 5, -21, -8};
  shape(cr, torso, 7, armour);
  const double chest[] = {1, -27, 14, -20, 12, -8, 2, -13};
  shape(cr, chest, 4, trim);
  glow_disc(cr, -7, -13, 5.5, core_green);

  // Head with its visor and red crest.
  const double head[] = {-1, -33, 9, -42, 21, -38, 22, -29, 11, -26};
  shape(cr, head, 5, armour);
  const double visor[] = {12, -37, 21, -34, 20, -30, 12, -31};
  polygon(cr, visor, 4);
  flat_fill(cr, hex(0xffe040));
  outline(cr, 1.0);
  const double crest[] = {5, -40, -5, -50, -2, -50, 9, -42};
  shape(cr, crest, 4, accent);

  // Shoulder and upper arm reaching down to the gun arm's pivot.
  const double upper_arm[] = {-6, -14, 4, -15, 6, 2, -3, 3};
  shape(cr, upper_arm, 4, frame_grey);
  // The shoulder ellipse, centre (-1, -17) with radii 10 and 8, spans x -11 to 9 and y -25 to -9.
  // That matches the box given to metal_shape.
  ellipse(cr, -1, -17, 10, 8);
  metal_shape(cr, trim, -11, -25, 20, 16);
  const double stripe[] = {-8, -21, 6, -21, 6, -18, -8, -18};
  polygon(cr, stripe, 4);
  flat_fill(cr, armour);
  outline(cr, 0.8);
  cairo_restore(cr);
}

// The gun arm, pointing right, its pivot at the picture's centre.
void paint_arm(cairo_t* cr, int weapon) {
  cairo_save(cr);
  cairo_translate(cr, 61.5, 19.5);
  const Rgb colours[] = {hex(0x3070e0), hex(0x30c8d8), hex(0xe88a28), hex(0x48c048)};
  // weapon indexes this four-entry table directly, so it must be 0 to 3. Any value above 2 takes
  // the default branch and draws the fan gun.
  Rgb c = colours[weapon];
  rounded_rect(cr, -4, -6, 24, 12, 4);
  metal_shape(cr, frame_grey, -4, -6, 24, 12);
  switch (weapon) {
    case 0: {  // long rifle
      rounded_rect(cr, 26, -3, 32, 6, 1.5);
      metal_shape(cr, frame_grey, 26, -3, 32, 6);
      rounded_rect(cr, 50, -4.5, 8, 9, 1.5);
      metal_shape(cr, dark_grey, 50, -4.5, 8, 9);
      rounded_rect(cr, 8, -9, 26, 16, 3);
      metal_shape(cr, c, 8, -9, 26, 16);
      rounded_rect(cr, 14, -14, 10, 5, 1.5);
      metal_shape(cr, dark_grey, 14, -14, 10, 5);
      glow_disc(cr, 22, -11.5, 2.5, core_green);
      break;
    }
    case 1: {  // twin-rail laser
      for (double y : {-9.0, 4.0}) {
        rounded_rect(cr, 12, y, 44, 5, 2);
        metal_shape(cr, c, 12, y, 44, 5);
      }
      rounded_rect(cr, 8, -7, 22, 14, 3);
      metal_shape(cr, frame_grey, 8, -7, 22, 14);
      glow_ellipse(cr, 46, 0, 9, 4.5, hex(0x50f0ff));
      break;
    }
    case 2: {  // flared spread gun
      rounded_rect(cr, 8, -10, 32, 20, 4);
      metal_shape(cr, c, 8, -10, 32, 20);
      const double flare[] = {38, -7, 54, -13, 54, 13, 38, 7};
      polygon(cr, flare, 4);
      metal_shape(cr, frame_grey, 38, -13, 16, 26);
      for (double y : {-7.0, 0.0, 7.0}) glow_disc(cr, 53, y, 2.4, hex(0xffb040));
      break;
    }
    default: {  // triple-barrel fan gun
      for (double a : {-0.32, 0.0, 0.32}) {
        cairo_save(cr);
        cairo_translate(cr, 26, 0);
        cairo_rotate(cr, a);
        rounded_rect(cr, 0, -3, 30, 6, 2);
        metal_shape(cr, frame_grey, 0, -3, 30, 6);
        glow_disc(cr, 29, 0, 2.6, hex(0x80ff80));
        cairo_restore(cr);
      }
      ellipse(cr, 22, 0, 13, 11);
      metal_shape(cr, c, 9, -11, 26, 22);
      glow_disc(cr, 22, 0, 4, hex(0x80ff80));
      break;
    }
  }
  // The pivot hub is painted last, so it sits over the base of every barrel.
  glow_disc(cr, 0, 0, 5, hex(0x70a0ff), dark_grey);
  cairo_restore(cr);
}

void paint_pod(cairo_t* cr, int weapon) {
  // As in paint_arm, weapon must be 0 to 3 because it indexes this table directly.
  const Rgb colours[] = {hex(0x40e0ff), hex(0xc060ff), hex(0xff9030), hex(0xff4040)};
  cairo_save(cr);
  cairo_translate(cr, 10.5, 10.5);
  const double fin[] = {-10, -3, -4, -6, -4, 6, -10, 3};
  polygon(cr, fin, 4);
  metal_shape(cr, trim, -10, -6, 6, 12, 1.2);
  cairo_arc(cr, 1, 0, 8, 0, 2 * pi);
  metal_shape(cr, frame_grey, -7, -8, 16, 16, 1.4);
  glow_disc(cr, 2, 0, 4.5, colours[weapon]);
  cairo_restore(cr);
}

void paint_shield_emitter(cairo_t* cr, int frame) {
  rounded_rect(cr, 3, 4, 14, 10, 3);
  metal_shape(cr, frame_grey, 3, 4, 14, 10, 1.2);
  // Frame 1 pulses the glow from a radius of 3.5 to 4.5.
  glow_disc(cr, 10, 9, frame ? 4.5 : 3.5, hex(0x60c0ff));
}

// Drawn additively: dark parts add little, bright parts glow.
void paint_shield_bubble(cairo_t* cr, int frame) {
  cairo_arc(cr, 30, 30, 29, 0, 2 * pi);
  set_colour(cr, hex(0x0a2050));
  cairo_fill(cr);
  cairo_set_line_width(cr, 3);
  cairo_arc(cr, 30, 30, 26.5, 0, 2 * pi);
  set_colour(cr, hex(0x3080ff));
  cairo_stroke(cr);
  // A hexagon lattice that shifts between the frames.
  cairo_set_line_width(cr, 1.2);
  set_colour(cr, hex(0x2050a0));
  for (int i = 0; i < 6; ++i) {
    // Frame 1 turns the six spokes by pi / 6, halfway between frame 0's spokes, and widens the
    // inner ring from 14 to 17. This makes the lattice shift between frames.
    double a = i * pi / 3 + (frame ? pi / 6 : 0);
    cairo_move_to(cr, 30 + 9 * std::cos(a), 30 + 9 * std::sin(a));
    cairo_line_to(cr, 30 + 24 * std::cos(a), 30 + 24 * std::sin(a));
  }
  cairo_stroke(cr);
  cairo_arc(cr, 30, 30, frame ? 17 : 14, 0, 2 * pi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 3.5);
  // With cairo's y axis pointing down, angles from 1.05π to 1.45π place this highlight in the
  // upper left of the bubble.
  cairo_arc(cr, 30, 30, 22, pi * 1.05, pi * 1.45);
  set_colour(cr, hex(0xc0e8ff));
  cairo_stroke(cr);
}

void paint_flash(cairo_t* cr, int variant) {
  // The outer glow's half-height grows by 2 per variant: 10, 12 and 14 for variants 0 to 2.
  double h = 10 + 2 * variant;
  glow_ellipse(cr, 96.5, 13.5, 95, h, hex(0x60d0ff), hex(0x102040));
  glow_ellipse(cr, 96.5, 13.5, 26, 13, hex(0xa0f0ff), hex(0x204060));
}

void paint_ring(cairo_t* cr) {
  cairo_translate(cr, 52, 52);
  for (int i = 0; i < 4; ++i) {
    // Each quarter is trimmed by 0.18 rad at both ends. This leaves 0.36 rad gaps to the right,
    // below, to the left and above the centre.
    double a0 = i * pi / 2 + 0.18, a1 = (i + 1) * pi / 2 - 0.18;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 48, a0, a1);
    // Going out along radius 48 and back along 43 in the opposite direction closes each quarter
    // into a band 5 units thick.
    cairo_arc_negative(cr, 0, 0, 43, a1, a0);
    cairo_close_path(cr);
    flat_fill(cr, hex(0xffb030));
    outline(cr, 1.4);
    // An inward tick in the middle of each arc.
    double m = (a0 + a1) / 2;
    // The tick's base spans ±0.08 rad on the inner edge at radius 43, and its tip at radius 35
    // points toward the centre.
    const double tick[] = {43 * std::cos(m - 0.08), 43 * std::sin(m - 0.08), 35 * std::cos(m), 35 * std::sin(m),
                           43 * std::cos(m + 0.08), 43 * std::sin(m + 0.08)};
    polygon(cr, tick, 3);
    flat_fill(cr, hex(0xff6020));
    outline(cr, 1.2);
  }
}

void paint_hint(cairo_t* cr) {
  // The pointer triangle sits on the box's top edge, between x 6 and 18.
  const double pointer[] = {6, 0, 18, 9, 6, 9};
  polygon(cr, pointer, 3);
  flat_fill(cr, hex(0x20384c));
  outline(cr, 1.2);
  rounded_rect(cr, 1, 8, 85, 26, 5);
  flat_fill(cr, hex(0x20384c));
  outline(cr, 1.5);
  // Two rows in a left column of coloured keys and a right column of white actions: SHOT then
  // FIRE, and CHARGE then BURST.
  outlined_text_left(cr, "SHOT", 6, 19, 9, hex(0xffe060), 2);
  outlined_text_left(cr, "FIRE", 48, 19, 9, hex(0xffffff), 2);
  outlined_text_left(cr, "CHARGE", 6, 31, 9, hex(0x80e0ff), 2);
  outlined_text_left(cr, "BURST", 52, 31, 9, hex(0xffffff), 2);
}

void paint_jiki(cairo_t* cr) {
  struct Entry {
    int index;
    Pose pose;
  } poses[] = {
      {player_pic::neutral, {0, 0, 1, 0, 1}},
      {player_pic::half_bank_up, {-0.1, -0.06, 0.95, -3, 1.1}},
      {player_pic::bank_up, {-0.2, -0.12, 0.9, -6, 1.2}},
      {player_pic::half_bank_down, {0.1, 0.08, 0.95, 3, 1.1}},
      {player_pic::bank_down, {0.2, 0.16, 0.9, 6, 1.2}},
      {player_pic::half_lean_forward, {0.16, 0.2, 1, 0, 1.35}},
      {player_pic::lean_forward, {0.3, 0.4, 1, 0, 1.7}},
      {player_pic::half_lean_back, {-0.12, -0.22, 1, 0, 0.75}},
      {player_pic::lean_back, {-0.24, -0.45, 1, 0, 0.5}},
  };
  for (const Entry& e : poses) in_cell(cr, SpriteTable::Player, e.index, [&](cairo_t* c, double, double) { paint_body(c, e.pose); });
  for (int w = 0; w < 4; ++w) {
    // The arm and pod for weapon w go in the cells at offset w from player_pic::arm and
    // player_pic::charge_pod.
    in_cell(cr, SpriteTable::Player, player_pic::arm + w, [&](cairo_t* c, double, double) { paint_arm(c, w); });
    in_cell(cr, SpriteTable::Player, player_pic::charge_pod + w, [&](cairo_t* c, double, double) { paint_pod(c, w); });
  }
  for (int v = 0; v < 3; ++v)
    in_cell(cr, SpriteTable::Player, player_pic::gauge_flash + v, [&](cairo_t* c, double, double) { paint_flash(c, v); });
  in_cell(cr, SpriteTable::Player, player_pic::ring, [](cairo_t* c, double, double) { paint_ring(c); });
  in_cell(cr, SpriteTable::Player, player_pic::hint, [](cairo_t* c, double, double) { paint_hint(c); });
  for (int f = 0; f < 2; ++f) {
    in_cell(cr, SpriteTable::Player, player_pic::shield_emitter + f,
            [&](cairo_t* c, double, double) { paint_shield_emitter(c, f); });
    in_cell(cr, SpriteTable::Player, player_pic::shield_bubble + f,
            [&](cairo_t* c, double, double) { paint_shield_bubble(c, f); });
  }
}

}  // namespace

// Unlike paint_fighter, this draws in cell coordinates with the body origin at (62, 51), not
// centred on (0, 0).
void paint_craft_neutral(cairo_t* cr) { paint_body(cr, Pose{0, 0, 1, 0, 1}); }

void paint_fighter(cairo_t* cr, double tilt, double near_leg, double far_leg, double thrust) {
  cairo_save(cr);
  // This cancels paint_body's translate to (62, 51), so the body's local origin lands on the
  // caller's origin.
  cairo_translate(cr, -62, -51);
  // squash 1 and far_dy 0 mean no banking. Passing far_leg - near_leg as the stride makes the far
  // leg end up at exactly far_leg.
  paint_body(cr, Pose{tilt, near_leg, 1, 0, thrust, far_leg - near_leg});
  cairo_restore(cr);
}

// Both legs get the same swing, so far_legs_apart is 0.
void paint_craft(cairo_t* cr, double tilt, double legs, double thrust) { paint_fighter(cr, tilt, legs, legs, thrust); }

KORVANE_ART_SHEET("jiki.bmp", paint_jiki);
