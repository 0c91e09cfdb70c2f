// boss4.bmp: stage 4's set pieces. The second manned combat robot is built
// from pictures the game lays over each other at the parts' offsets: the
// head, backpack and hips (body), the torso with the hatch over its core
// (six pictures, shut to open and glowing), two thighs with their feet
// (planted, or flying on their jets), the long arm cannon, the shoulder gun
// with its folding mount, and the two background guns on the robot's far
// side, painted in haze when they stand far off (the game draws them at half
// size until they swing into reach). Each is painted in the robot's own
// coordinates (x to the rear, y down, facing left) shifted by its part's
// offset, so the pieces meet where the game puts them; the guns are painted
// round their own pivots, as the game turns them.
//
// Then the shore's machines: the ground convoy far off on the plain (drawn
// smaller by the game, painted in haze too), the carrier boat, the gun car
// with its pivot, car and gun, the lift's shaft head and cage, the watch
// tower and its top, the water splashes and the ground blasts.
//
// Everything wears the volcano's gunmetal with hot orange trim; the glows
// stay dull orange, far below the white cores of the bullets.
#include <algorithm>
#include <cmath>

#include "bosses/stage4_boss.h"
#include "enemy_kit.h"
#include "sheet.h"

namespace {

namespace s4 = stage4_setpiece_frames;

constexpr const char* sheet_name = "boss4.bmp";

constexpr Livery robot{hex(0x6c6a76), hex(0x35323d), hex(0xc2561a), hex(0x7a2e1e), hex(0xe07a28)};
constexpr Livery shore{hex(0x7a7680), hex(0x3c3944), hex(0xb8561c), hex(0x6a2a22), hex(0xe08830)};
constexpr Rgb haze = hex(0x5e6676);  // the air of the plain between the craft and what stands far off
constexpr Rgb glow_dark = hex(0x4a1608), glow_hot = hex(0xd86a1c);
constexpr Rgb soot = hex(0x201c1e);

// The same livery seen through the haze of distance.
Livery far_off(const Livery& l, double t) {
  return {mix(l.armour, haze, t), mix(l.frame, haze, t), mix(l.trim, haze, t), mix(l.glass, haze, t),
          mix(l.light, haze, t)};
}

struct Offset {
  double x, y;
};
// The body and the torso share the robot's centre; every other part is
// painted round its own pivot.
constexpr Offset at_body{0, 0};

// Paints with the origin on the picture's centre, shifted so that the
// painter draws in the coordinates of `origin` (the robot's, for its parts).
// Rows are shared by every stage's boss sheet, so cells are found by name.
void cell_at(cairo_t* cr, int entry, Offset origin, const std::function<void(cairo_t*)>& paint) {
  each_cell(cr, sheet_name, SpriteTable::Bosses, entry, entry, [&](cairo_t* c, double w, double h, int) {
    cairo_translate(c, w / 2 - origin.x, h / 2 - origin.y);
    paint(c);
  });
}
void centred_cell(cairo_t* cr, int entry, const std::function<void(cairo_t*)>& paint) { cell_at(cr, entry, {0, 0}, paint); }


// A dull glow: rings from dark to hot, no white in the middle.
void soft_glow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb dark, Rgb hot) {
  for (int i = 0; i < 5; ++i) {
    const double t = i / 4.0, k = 1.0 - 0.7 * t;
    ellipse(cr, cx, cy, rx * k, ry * k);
    set_colour(cr, mix(dark, hot, t));
    cairo_fill(cr);
  }
}

void vent(cairo_t* cr, double x, double y, double w, double h, int slots, const Livery& l, bool hot = false) {
  plate_box(cr, x, y, w, h, 1.5, l.frame, 1.0);
  for (int i = 0; i < slots; ++i) {
    cairo_rectangle(cr, x + 2 + i * (w - 4) / slots, y + 2, (w - 4) / slots - 1.5, h - 4);
    set_colour(cr, hot ? mix(glow_dark, glow_hot, 0.5) : hex(0x141216));
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------- body

// The body: the backpack with its two thrusters, the head with the pilot's
// canopy, the yoke over the shoulders and the hip skirt. The torso and the
// thighs cover its middle.
void robot_body(cairo_t* cr) {
  const Livery& l = robot;
  // Backpack, its thrusters down and back, their throats dull orange.
  plate(cr, {22, -56, 70, -62, 84, -40, 84, 36, 70, 48, 22, 44}, shade(l.armour, 0.85), 1.7);
  panel_seam(cr, 26, -10, 80, -14, l.armour);
  vent(cr, 34, -40, 40, 12, 5, l);
  for (double x : {42.0, 66.0}) {
    plate(cr, {x - 10, 40, x + 10, 40, x + 13, 62, x - 13, 62}, l.frame, 1.4);
    ellipse(cr, x, 61, 10, 3.5);
    set_colour(cr, glow_dark);
    cairo_fill(cr);
    soft_glow(cr, x, 61, 7, 2.4, glow_dark, glow_hot);
  }
  marking(cr, {30, 16, 78, 12, 78, 18, 30, 22}, l.trim, 0.8);
  // Exhaust stacks over the backpack.
  for (double x : {48.0, 62.0}) {
    plate_box(cr, x - 4, -82, 8, 26, 2, l.frame, 1.2);
    cairo_rectangle(cr, x - 3, -82, 6, 4);
    set_colour(cr, soot);
    cairo_fill(cr);
  }
  // Hip skirt below the waist.
  plate(cr, {-32, 66, 44, 66, 50, 92, 36, 100, -24, 100, -38, 90}, shade(l.armour, 0.92), 1.6);
  for (double x = -22; x <= 36; x += 14.5) panel_seam(cr, x, 70, x + 2, 98, l.armour);
  marking(cr, {-30, 88, 44, 88, 42, 93, -28, 93}, l.trim, 0.7);
  // The yoke over the shoulders.
  plate(cr, {-34, -44, 40, -48, 52, -34, 46, -22, -30, -22, -40, -32}, l.armour, 1.6);
  panel_seam(cr, -32, -33, 46, -36, l.armour);
  // The head: an armoured helmet, the pilot's canopy at its front.
  plate(cr, {-26, -60, -20, -84, 12, -92, 28, -80, 26, -46, -22, -44}, shade(l.armour, 1.08), 1.8);
  panel_seam(cr, 4, -88, 8, -48, l.armour);
  plate(cr, {-28, -74, -10, -78, -6, -58, -26, -56}, l.frame, 1.2);
  glass_eye(cr, -17, -67, 8, 6, l.glass);
  marking(cr, {-2, -86, 20, -80, 19, -76, -2, -81}, l.trim, 0.7);
  // The antenna and a running light.
  cairo_move_to(cr, 18, -88);
  cairo_line_to(cr, 30, -114);
  set_colour(cr, ink);
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
  lamp(cr, 30, -114, 2.2, l.light);
  lamp(cr, 24, -54, 1.6, l.light);
}

// ---------------------------------------------------------------- torso (core)

// The torso: a broad chest (its hit box reaches from 32 px above the core to
// the pelvis, 84 px below), a waist and the pelvis. The core's hatch sits in
// the chest's front, its muzzle 31 px ahead; level 0 shut to 4 open, and 5
// the open hatch glowing harder.
void torso(cairo_t* cr, int frame) {
  const Livery& l = robot;
  // Pelvis and waist.
  plate(cr, {-20, 58, 32, 58, 34, 84, 24, 90, -12, 90, -22, 82}, shade(l.armour, 0.9), 1.6);
  plate_box(cr, -14, 36, 40, 26, 4, l.frame, 1.4);
  for (double y : {42.0, 50.0}) panel_seam(cr, -12, y, 24, y, l.frame, 1.4);
  // The chest.
  plate(cr, {-26, -34, -8, -42, 30, -40, 36, -20, 34, 30, 22, 40, -16, 40, -24, 24}, l.armour, 1.9);
  panel_seam(cr, 6, -38, 8, 36, l.armour);
  panel_seam(cr, -22, 12, 32, 12, l.armour);
  vent(cr, 12, -28, 18, 30, 3, l);
  marking(cr, {-22, 18, 4, 18, 4, 24, -22, 24}, l.trim, 0.8);
  marking(cr, {12, 18, 32, 18, 31, 24, 12, 24}, l.trim, 0.8);
  // The hatch well and the core inside it.
  const double open = std::min(frame, 4) / 4.0;
  plate_box(cr, -30, -24, 24, 26, 3, hex(0x17131a), 1.2);
  if (open > 0) {
    const Rgb hot = frame == 5 ? glow_hot : mix(glow_dark, glow_hot, 0.7);
    soft_glow(cr, -18, -11, 9 * open + 2, 10 * open + 2, glow_dark, hot);
  }
  // Two leaves slide up and down off the well.
  const double leaf = 13 * (1 - open);
  if (leaf > 0.5) {
    plate_box(cr, -29, -23, 22, leaf, 1.5, shade(l.armour, 1.05), 1.0);
    plate_box(cr, -29, 1 - leaf, 22, leaf, 1.5, shade(l.armour, 0.95), 1.0);
  }
  plate_box(cr, -36, -15, 7, 8, 1.5, l.frame, 1.0);  // the muzzle lip
  lamp(cr, 28, -32, 1.6, l.light);
}

// ---------------------------------------------------------------- legs

// A thigh: an armoured drum round its hip joint (circle 24); the rear one
// sits deeper in shadow.
void thigh(cairo_t* cr, bool rear) {
  const Livery l = rear ? far_off(robot, 0.15) : robot;
  const Rgb base = rear ? shade(l.armour, 0.8) : l.armour;
  plate(cr, {-22, -14, -8, -26, 14, -24, 24, -8, 22, 16, 8, 26, -12, 24, -24, 8}, base, 1.7);
  plate_ellipse(cr, 0, 0, 10, 10, l.frame, 1.3);
  plate_ellipse(cr, 0, 0, 4, 4, shade(l.frame, 1.3), 1.0);
  marking(cr, {-20, 12, -6, 20, -8, 23, -21, 16}, l.trim, 0.7);
}

// A shin and foot under the thigh (35 px below it); frames 1-4 burn the
// jets under the sole, flickering.
void foot(cairo_t* cr, bool rear, int frame) {
  const Livery l = rear ? far_off(robot, 0.15) : robot;
  const Rgb base = rear ? shade(l.armour, 0.8) : l.armour;
  if (frame > 0) {
    static constexpr double flames[4] = {12, 16, 10, 14};
    for (double x : {-12.0, 8.0}) jet(cr, x, 14, pi / 2, flames[frame - 1], 4.5);
  }
  plate(cr, {-10, -30, 8, -30, 10, -2, -12, -2}, shade(base, 0.9), 1.5);  // the shin
  plate(cr, {-26, 0, -14, -6, 14, -6, 20, 2, 18, 14, -26, 14}, base, 1.6);  // the foot, toes forward
  panel_seam(cr, -10, -4, -10, 12, base);
  marking(cr, {-24, 8, -14, 8, -14, 12, -24, 12}, l.trim, 0.6);
}

// ---------------------------------------------------------------- arm cannon

// The arm cannon round its shoulder joint, the game turns it: an armoured
// forearm and a long two-stage barrel (its circles 59 and 83 px ahead) to
// the muzzle 97 px ahead. Deployed, its cooling vents glow.
void arm_cannon(cairo_t* cr, int frame) {
  const Livery& l = robot;
  plate_ellipse(cr, 0, 0, 14, 14, l.frame, 1.5);
  plate(cr, {-72, -10, -30, -14, 6, -10, 10, 6, 4, 18, -72, 20}, l.armour, 1.8);
  panel_seam(cr, -40, -12, -40, 18, l.armour);
  vent(cr, -66, -8, 22, 8, 4, l, frame == 1);
  barrel(cr, 70, 99, 5, 7, l.frame);
  plate_box(cr, -92, -4, 14, 18, 2, shade(l.frame, 1.15), 1.2);  // muzzle brake
  marking(cr, {-30, 10, -4, 10, -4, 15, -30, 15}, l.trim, 0.8);
  plate_ellipse(cr, 0, 0, 7, 7, shade(l.armour, 1.1), 1.2);
  if (frame == 1) lamp(cr, -50, 12, 1.8, l.light);
}

// ---------------------------------------------------------------- shoulder gun

// The shoulder gun round its pivot: a squat breech (circles 35 and 70 px
// ahead, 14 px below) and its barrel to the muzzle 88 px ahead. Stowed, it
// lies folded along the robot's flank, barrel run in, hardly showing.
void shoulder_gun(cairo_t* cr, int frame) {
  const Livery& l = robot;
  if (frame == 0) {
    barrel(cr, 20, 56, 13, 4, shade(l.frame, 0.9));
    plate(cr, {-30, 6, -4, 4, 8, 8, 8, 22, -28, 22}, shade(l.armour, 0.85), 1.5);
    panel_seam(cr, -16, 6, -16, 22, l.armour);
    return;
  }
  barrel(cr, 40, 90, 13, 6, l.frame);
  plate(cr, {-54, 0, -20, -6, 12, -2, 14, 28, -50, 30, -58, 18}, l.armour, 1.8);
  panel_seam(cr, -30, -4, -30, 28, l.armour);
  vent(cr, -50, 16, 18, 9, 3, l, true);
  plate_ellipse(cr, 0, 12, 10, 10, l.frame, 1.3);
  marking(cr, {-16, 2, 8, 2, 8, 7, -16, 7}, l.trim, 0.8);
}

// The gun's mount on the shoulder: a turntable that spins out, its shutters
// parting over a dull glow (shut 0 to open 4).
void shoulder_mount(cairo_t* c, double w, double h, int step) {
  const Livery& l = robot;
  cairo_translate(c, w / 2, h / 2);
  const double open = step / 4.0;
  plate_ellipse(c, 0, 0, 13, 11, shade(l.frame, 0.95), 1.4);
  if (step > 0) soft_glow(c, 0, 0, 3 + open * 5, 2 + open * 4, glow_dark, mix(glow_dark, glow_hot, 0.6));
  for (double side : {-1.0, 1.0}) {
    const double x0 = side * (1 + open * 7), x1 = side * 12;
    plate(c, {std::min(x0, x1), -8, std::max(x0, x1), -8, std::max(x0, x1), 8, std::min(x0, x1), 8},
          shade(l.armour, 0.9), 1.1);
  }
  lamp(c, 0, -9, 1.3, l.light);
}

// ---------------------------------------------------------------- background guns

// The back gun: a missile pod on a boom (circles 31 and 53 px ahead), its
// tubes opening 65 px ahead. Frame 0 stands far off in the haze.
void back_gun(cairo_t* cr, int frame) {
  const Livery l = frame == 0 ? far_off(robot, 0.55) : robot;
  plate_box(cr, -6, -4, 20, 8, 2, l.frame, 1.1);  // the boom
  plate(cr, {-64, -14, -26, -16, -16, -10, -16, 8, -26, 12, -64, 12}, l.armour, frame == 0 ? 1.0 : 1.6);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, -63, -8 + i * 7, 2.6, 0, 2 * pi);
    set_colour(cr, frame == 0 ? shade(l.frame, 0.8) : soot);
    cairo_fill(cr);
  }
  panel_seam(cr, -42, -14, -42, 10, l.armour);
  marking(cr, {-36, -12, -22, -12, -22, -8, -36, -8}, l.trim, 0.6);
  plate_ellipse(cr, 0, 0, 7, 7, shade(l.frame, 1.1), 1.1);
}

// The far shoulder's gun: a mine mortar (circles 23 and 45 px ahead), its
// muzzle 60 px ahead, 5 px across.
void far_gun(cairo_t* cr, int frame) {
  const Livery l = frame == 0 ? far_off(robot, 0.55) : robot;
  barrel(cr, 30, 61, 5, 6, l.frame);
  plate(cr, {-54, -12, -14, -14, 4, -8, 6, 10, -14, 14, -54, 10}, l.armour, frame == 0 ? 1.0 : 1.6);
  panel_seam(cr, -34, -12, -34, 12, l.armour);
  marking(cr, {-50, -8, -38, -8, -38, -4, -50, -4}, l.trim, 0.6);
  plate_ellipse(cr, 0, 0, 8, 8, shade(l.frame, 1.1), 1.1);
  if (frame == 1) lamp(cr, -20, 8, 1.5, l.light);
}

// ---------------------------------------------------------------- convoy

// Three tracked vehicles driving right along the plain, far off in the haze
// (the game draws them at 80 %): a launcher, a tanker and a command car.
void convoy(cairo_t* cr) {
  const Livery l = far_off(shore, 0.4);
  const double xs[3] = {-74, 0, 72};
  for (int i = 0; i < 3; ++i) {
    const double x = xs[i];
    plate_box(cr, x - 32, 18, 64, 14, 6, shade(l.frame, 0.9), 1.0);
    for (double w = x - 24; w <= x + 24; w += 12) plate_ellipse(cr, w, 25, 4.5, 4.5, l.frame, 0.8);
    if (i == 0) {  // the launcher: a rocket rack tilted up
      plate(cr, {x - 30, 18, x - 26, 4, x + 28, 4, x + 30, 18}, l.armour, 1.1);
      plate(cr, {x - 22, 4, x + 14, -18, x + 22, -12, x - 14, 6}, shade(l.armour, 1.08), 1.0);
    } else if (i == 1) {  // the tanker
      plate(cr, {x - 30, 18, x - 30, 6, x + 18, 6, x + 30, 18}, l.armour, 1.1);
      plate_ellipse(cr, x - 6, -2, 22, 10, shade(l.armour, 1.05), 1.0);
    } else {  // the command car, cab forward (right)
      plate(cr, {x - 30, 18, x - 30, -4, x + 10, -4, x + 20, -16, x + 30, -14, x + 32, 18}, l.armour, 1.1);
      glass_eye(cr, x + 22, -8, 5, 3, l.glass);
      cairo_move_to(cr, x - 20, -4);
      cairo_line_to(cr, x - 24, -26);
      set_colour(cr, l.frame);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
    marking(cr, {x - 20, 12, x + 10, 12, x + 10, 15, x - 20, 15}, l.trim, 0.5);
  }
}

// ---------------------------------------------------------------- carrier

// The carrier boat, sailing right: a long hull (its box 160 x 26 at the
// waterline) and the tall bridge astern (circle 48), rocket rails forward.
void carrier(cairo_t* cr) {
  const Livery& l = shore;
  plate(cr, {-86, 8, 72, 8, 87, 14, 76, 36, -80, 36}, l.armour, 1.8);  // the hull, bow to the right
  plate(cr, {-84, 28, 80, 28, 76, 36, -80, 36}, shade(l.frame, 0.9), 1.0);
  panel_seam(cr, -84, 18, 80, 18, l.armour);
  for (double x = -60; x < 70; x += 14) {
    cairo_arc(cr, x, 13, 1.6, 0, 2 * pi);
    set_colour(cr, soot);
    cairo_fill(cr);
  }
  // The bridge astern.
  plate(cr, {-74, 8, -72, -20, -56, -36, -8, -36, 6, -20, 12, 8}, shade(l.armour, 1.05), 1.8);
  plate_box(cr, -62, -30, 52, 12, 3, l.frame, 1.2);
  for (int i = 0; i < 4; ++i) glass_eye(cr, -54 + i * 12, -24, 3.5, 2.5, l.glass);
  vent(cr, -64, -10, 34, 10, 4, l);
  cairo_move_to(cr, -40, -36);
  cairo_line_to(cr, -40, -56);
  set_colour(cr, ink);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  lamp(cr, -40, -56, 2, l.light);
  // The missile hatches amidships and the rocket rails forward.
  plate_box(cr, -20, 0, 16, 9, 2, l.frame, 1.0);
  plate(cr, {40, 8, 46, -6, 66, -8, 64, 8}, l.frame, 1.2);
  for (double y : {-4.0, 1.0}) panel_seam(cr, 44, y, 64, y - 2, l.frame, 1.2);
  marking(cr, {20, 20, 60, 20, 60, 25, 20, 25}, l.trim, 0.8);
}

// ---------------------------------------------------------------- gun car

// The pivot the gun turns on, with the lift jets under it (two flickers).
void gun_car_pivot(cairo_t* c, double w, double h, int frame) {
  cairo_translate(c, w / 2, h / 2);
  jet(c, 0, 6, pi / 2, 8 + 3 * frame, 4);
  plate_ellipse(c, 0, 0, 8, 8, shore.frame, 1.3);
  plate_ellipse(c, 0, 0, 3.5, 3.5, shade(shore.frame, 1.4), 1.0);
}

// The car, facing left, round its own centre; the gun's pivot is 5 px
// behind and 9 px below it, and its hit circle (36) 9 px behind and 7 px
// above. The game turns the car with the gun.
void gun_car_body(cairo_t* cr) {
  const Livery& l = shore;
  plate(cr, {-30, -14, -18, -34, 30, -36, 44, -18, 46, 20, 30, 30, -20, 30, -34, 14}, l.armour, 1.9);
  panel_seam(cr, 8, -34, 10, 28, l.armour);
  plate_box(cr, -22, -28, 22, 12, 3, l.frame, 1.2);
  glass_eye(cr, -12, -22, 8, 3.5, l.glass);
  vent(cr, 18, -26, 22, 10, 3, l);
  for (double x : {-14.0, 30.0}) {  // the lift fans under it
    plate_ellipse(cr, x, 26, 12, 5, l.frame, 1.2);
    soft_glow(cr, x, 27, 7, 2.5, glow_dark, mix(glow_dark, glow_hot, 0.7));
  }
  marking(cr, {-28, 6, 40, 6, 40, 11, -28, 11}, l.trim, 0.8);
  lamp(cr, 40, -10, 1.8, l.light);
}

// The gun round its pivot, the muzzle 40 px ahead.
void gun_car_gun(cairo_t* c, double w, double h, int) {
  cairo_translate(c, w / 2, h / 2);
  barrel(c, 6, 41, 0, 4.5, shore.frame);
  plate_box(c, -16, -6, 24, 12, 3, shore.armour, 1.3);
  plate_ellipse(c, 0, 0, 6, 6, shade(shore.frame, 1.2), 1.1);
}

// ---------------------------------------------------------------- lift

// The shaft head on the ground: a gantry over the dark mouth of the shaft.
void lift_head(cairo_t* cr) {
  const Livery& l = shore;
  cairo_rectangle(cr, -28, 4, 56, 26);
  set_colour(cr, hex(0x100e10));
  cairo_fill(cr);
  for (double x : {-34.0, 26.0}) {
    plate_box(cr, x, -26, 8, 56, 2, l.frame, 1.3);
    for (double y = -20; y < 26; y += 10) panel_seam(cr, x + 1, y, x + 7, y + 8, l.frame, 1.2);
  }
  plate_box(cr, -36, -30, 72, 10, 3, l.armour, 1.5);
  marking(cr, {-30, -27, 30, -27, 30, -23, -30, -23}, l.trim, 0.7);
  lamp(cr, 0, -25, 2, l.light);
}

// The cage that sinks into the shaft.
void lift_cage(cairo_t* c, double w, double h, int) {
  const Livery& l = shore;
  cairo_translate(c, w / 2, h / 2);
  plate_box(c, -26, -4, 52, 10, 2, l.armour, 1.4);
  for (double x : {-22.0, -8.0, 6.0, 20.0}) panel_seam(c, x, -2, x, 4, l.armour, 1.2);
  for (double x : {-20.0, 18.0}) plate_box(c, x - 2, -24, 4, 20, 1, l.frame, 1.0);
  marking(c, {-24, 3, 24, 3, 24, 6, -24, 6}, l.trim, 0.6);
}

// ---------------------------------------------------------------- tower

// The watch tower standing on its foot at the node: a lattice column and
// the watch cabin round its hit circle (36 at 32 px ahead, 81 up). Broken,
// the cabin is burst open and charred.
void tower(cairo_t* cr, bool broken) {
  const Livery& l = shore;
  for (double x : {-46.0, -18.0}) plate_box(cr, x - 3, -60, 6, 62, 1.5, l.frame, 1.2);
  for (double y = -54; y < 0; y += 12) {
    panel_seam(cr, -46, y, -18, y + 12, l.frame, 1.5);
    panel_seam(cr, -18, y, -46, y + 12, l.frame, 1.5);
  }
  plate_box(cr, -56, -4, 48, 6, 2, l.armour, 1.2);
  if (!broken) {
    plate(cr, {-66, -60, -64, -108, -50, -118, -14, -118, 2, -108, 4, -60}, l.armour, 1.8);
    plate_box(cr, -62, -104, 62, 16, 3, l.frame, 1.2);
    for (int i = 0; i < 4; ++i) glass_eye(cr, -54 + i * 15, -96, 5, 3.5, l.glass);
    vent(cr, -58, -80, 56, 10, 6, l);
    marking(cr, {-62, -66, 0, -66, 0, -61, -62, -61}, l.trim, 0.8);
    return;
  }
  plate(cr, {-66, -60, -62, -94, -52, -84, -40, -104, -30, -88, -14, -100, 2, -82, 4, -60}, shade(l.armour, 0.6), 1.8);
  soft_glow(cr, -32, -80, 16, 12, glow_dark, mix(glow_dark, glow_hot, 0.6));
  for (double x : {-52.0, -20.0}) panel_seam(cr, x, -90, x + 6, -64, soot, 2.0);
}

// The tower's top: a radar mast and dish; broken, the dish is bent.
void tower_top(cairo_t* c, double w, double h, int frame) {
  const Livery& l = shore;
  cairo_translate(c, w / 2, h / 2);
  plate_box(c, -3, -6, 6, 34, 1.5, l.frame, 1.2);
  if (frame == 0) {
    plate(c, {-22, -20, 0, -12, 22, -20, 18, -8, -18, -8}, l.armour, 1.4);
  } else {
    plate(c, {-20, -14, 0, -12, 18, -24, 14, -8, -16, -4}, shade(l.armour, 0.6), 1.4);
  }
  lamp(c, 0, -22, 1.8, frame == 0 ? l.light : shade(l.light, 0.5));
}

// ---------------------------------------------------------------- splashes and blasts

// A splash of sea water from its foot (the bottom middle of the picture):
// it shoots up, spreads and falls back.
void splash(cairo_t* c, double w, double h, int step) {
  const double t = step / 5.0;
  const double top = h - 6 - std::sin(pi * (0.2 + 0.8 * t)) * (h - 10) * (1 - 0.3 * t);
  const Rgb water = hex(0x3e6a86), foam = hex(0x9ab8c8);
  Rng rng(static_cast<uint32_t>(step + 3));
  for (int i = 0; i < 5; ++i) {
    const double x = w / 2 + (i - 2) * (3 + 5 * t), y = top + std::abs(i - 2) * 4 + rng.uniform(0, 3);
    ellipse(c, x, (y + h) / 2, 2.5 + t * 1.5, (h - y) / 2);
    set_colour(c, mix(water, foam, 0.3 + 0.2 * (i % 2)));
    cairo_fill(c);
  }
  ellipse(c, w / 2, h - 3, 8 + 12 * t, 3);
  set_colour(c, foam);
  cairo_fill(c);
}

// Earth blown up out of the ground from its foot: a column of dirt and a
// dull fire in it, rising over the first half and falling back as dust.
void ground_blast(cairo_t* c, double w, double h, int frame) {
  const int base = frame / 2;
  const double t = base / 5.0;
  const double rise = std::sin(pi * std::min(1.0, 0.25 + 0.9 * t)) * (h - 8);
  const Rgb dirt = hex(0x5a4a3e), dust = hex(0x7c6a5a);
  Rng rng(static_cast<uint32_t>(frame * 7 + 1));
  for (int i = 0; i < 9; ++i) {
    const double x = w / 2 + rng.uniform(-10, 10) * (1 + t), y = h - 4 - rng.uniform(0.2, 1.0) * rise;
    const double r = 5 + 5 * t + rng.uniform(0, 3);
    ellipse(c, x, y, r, r * 0.9);
    flat_fill(c, mix(dirt, dust, t));
    outline(c, 0.8);
  }
  if (base < 3) soft_glow(c, w / 2, h - 8 - rise * 0.3, 8 - base * 2 + frame % 2, 6, glow_dark, mix(glow_dark, glow_hot, 0.8));
  for (int i = 0; i < 4; ++i) {  // clods thrown out
    const double x = w / 2 + rng.uniform(-26, 26), y = h - 4 - rng.uniform(0.3, 1.0) * rise;
    plate(c, {x, y, x + 4, y + 1, x + 2, y + 4}, dirt, 0.7);
  }
}

void paint_boss4(cairo_t* cr) {
  cell_at(cr, 1 * 16, at_body, robot_body);
  for (int f = 0; f < s4::hatch_steps; ++f) cell_at(cr, 2 * 16 + f, at_body, [f](cairo_t* c) { torso(c, f); });
  cell_at(cr, 3 * 16, {0, 0}, [](cairo_t* c) { thigh(c, false); });
  cell_at(cr, 4 * 16, {0, 0}, [](cairo_t* c) { thigh(c, true); });
  for (int f = 0; f < s4::leg_frames; ++f) {
    cell_at(cr, 3 * 16 + 8 + f, {0, 0}, [f](cairo_t* c) { foot(c, false, f); });
    cell_at(cr, 4 * 16 + 8 + f, {0, 0}, [f](cairo_t* c) { foot(c, true, f); });
  }
  for (int f = 0; f < 2; ++f) {
    centred_cell(cr, 5 * 16 + f, [f](cairo_t* c) { arm_cannon(c, f); });
    centred_cell(cr, 6 * 16 + f, [f](cairo_t* c) { shoulder_gun(c, f); });
    centred_cell(cr, 7 * 16 + f, [f](cairo_t* c) { back_gun(c, f); });
    centred_cell(cr, 8 * 16 + f, [f](cairo_t* c) { far_gun(c, f); });
  }
  each_cell(cr, sheet_name, SpriteTable::Bosses, 6 * 16 + 8, 6 * 16 + 12,
            [](cairo_t* c, double w, double h, int entry) { shoulder_mount(c, w, h, entry % 16 - 8); });
  centred_cell(cr, 10 * 16, convoy);
  each_cell(cr, sheet_name, SpriteTable::Bosses, 22 * 16, 22 * 16 + 15,
            [](cairo_t* c, double w, double h, int entry) { splash(c, w, h, entry % 16); });
  centred_cell(cr, 23 * 16, carrier);
  each_cell(cr, sheet_name, SpriteTable::Bosses, 24 * 16, 24 * 16 + 1,
            [](cairo_t* c, double w, double h, int entry) { gun_car_pivot(c, w, h, entry % 16); });
  centred_cell(cr, 24 * 16 + 8, gun_car_body);
  each_cell(cr, sheet_name, SpriteTable::Bosses, 24 * 16 + 9, 24 * 16 + 9,
            [](cairo_t* c, double w, double h, int entry) { gun_car_gun(c, w, h, entry); });
  each_cell(cr, sheet_name, SpriteTable::Bosses, 25 * 16, 25 * 16 + 15,
            [](cairo_t* c, double w, double h, int entry) { ground_blast(c, w, h, entry % 16); });
  centred_cell(cr, 26 * 16, lift_head);
  each_cell(cr, sheet_name, SpriteTable::Bosses, 26 * 16 + 8, 26 * 16 + 8,
            [](cairo_t* c, double w, double h, int entry) { lift_cage(c, w, h, entry); });
  centred_cell(cr, 27 * 16, [](cairo_t* c) { tower(c, false); });
  centred_cell(cr, 27 * 16 + 1, [](cairo_t* c) { tower(c, true); });
  each_cell(cr, sheet_name, SpriteTable::Bosses, 27 * 16 + 8, 27 * 16 + 9,
            [](cairo_t* c, double w, double h, int entry) { tower_top(c, w, h, entry % 16 - 8); });
}

}  // namespace

KORVANE_ART_SHEET("boss4.bmp", paint_boss4);
