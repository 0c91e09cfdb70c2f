// boss1.bmp: stage 1's set pieces. The heavy manned combat robot is built
// from eight pictures that the game lays over each other at the parts'
// offsets: the frame with its legs and thrusters, the two hover skirts, the
// flamethrower arm and its nozzle flame, the shoulder gun, the core (cockpit,
// spine and reactor), the hip armour and the missile pod with its hatches and
// rear lamp. Every picture is painted round its node's position (x to the
// rear, y down, the robot facing left), and the parts' offsets from the body
// put the pieces together as the game draws them. Then the mid-boss hull
// with its turrets and beacons, and the falling craft with the projectile
// that brings it down.
//
// Drawing order in the game: frame, skirts, arm (flame over it), gun, core,
// hip armour, pod. The core is the only target that ends the fight, so
// nothing drawn over it hides its glowing heart; the arm is the other
// breakable part and wears hazard paint, open pipes and a fuel tank.
#include <cmath>

#include "enemy_kit.h"
#include "sheet.h"

namespace {

// The robot's livery: darker, heavier steel than the line machines, crimson
// markings and amber hazard paint; its reactor glows a deep orange that
// stays well below the white cores of the bullets.
constexpr Livery robot{hex(0x6c7282), hex(0x383c4a), hex(0x9a2a26), hex(0x2a6676), hex(0xe09038)};
constexpr Rgb hazard = hex(0xb88a28);
constexpr Rgb reactor = hex(0xd0501e);
constexpr Rgb reactor_hot = hex(0xe8883a);
// The mid-boss wears the line machines' colours with a navy hull.
constexpr Livery hull_livery{hex(0x68768a), hex(0x363d4c), hex(0xa8432f), hex(0x2a6676), hex(0xf0a040)};

// The flame sub-sprite sits this far from the arm, whose nozzle (where the
// flame bullets leave) is at arm_muzzle.
struct Offset {
  double x, y;
};
constexpr Offset flame_on_arm{-51, -3}, arm_muzzle{-108, -4};

// Runs paint with the origin on the node's position, the picture's centre.
void centred_cell(cairo_t* cr, int entry, void (*paint)(cairo_t*, int), int frame = 0) {
  in_cell(cr, SpriteTable::Bosses, entry, [&](cairo_t* c, double w, double h) {
    cairo_translate(c, w / 2, h / 2);
    paint(c, frame);
  });
}

void seam(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb base, double width = 1.0) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  set_colour(cr, shade(base, 0.45));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void rivets(cairo_t* cr, std::initializer_list<double> xy) {
  const double* v = xy.begin();
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    cairo_arc(cr, v[i], v[i + 1], 1.3, 0, 2 * pi);
    set_colour(cr, shade(robot.armour, 1.15));
    cairo_fill_preserve(cr);
    set_colour(cr, ink);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
}

// Diagonal hazard stripes over the box, clipped to it.
void hazard_stripes(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  rounded_rect(cr, x, y, w, h, 1.5);
  cairo_clip_preserve(cr);
  set_colour(cr, hazard);
  cairo_fill(cr);
  for (double s = x - h; s < x + w; s += 7) {
    cairo_move_to(cr, s, y + h);
    cairo_line_to(cr, s + h, y);
    cairo_line_to(cr, s + h + 3.2, y);
    cairo_line_to(cr, s + 3.2, y + h);
    cairo_close_path(cr);
  }
  set_colour(cr, hex(0x24222a));
  cairo_fill(cr);
  cairo_restore(cr);
  rounded_rect(cr, x, y, w, h, 1.5);
  outline(cr, 1.0);
}

// A vent: dark slots in a frame.
void vent(cairo_t* cr, double x, double y, double w, double h, int slots) {
  plate_box(cr, x, y, w, h, 1.5, robot.frame, 1.0);
  for (int i = 0; i < slots; ++i) {
    const double sx = x + 2 + i * (w - 4) / slots;
    cairo_rectangle(cr, sx, y + 2, (w - 4) / slots - 1.5, h - 4);
    set_colour(cr, hex(0x15161e));
    cairo_fill(cr);
  }
}

// A pipe along a polyline.
void pipe(cairo_t* cr, std::initializer_list<double> xy, double width, Rgb c) {
  const double* v = xy.begin();
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, v[0], v[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, v[i], v[i + 1]);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_colour(cr, pass == 0 ? ink : c);
    cairo_set_line_width(cr, pass == 0 ? width + 2 : width);
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// ---------------------------------------------------------------- the robot's frame

// A leg hanging from the hip, knee forward, a heavy foot with a downward jet.
void robot_leg(cairo_t* cr, double hx, double hy, double dim) {
  const Rgb armour = shade(robot.armour, dim), frame = shade(robot.frame, dim), trim = shade(robot.trim, dim);
  const double kx = hx - 42, ky = hy + 52, ax = hx - 14, ay = hy + 100;
  jet(cr, ax - 2, ay + 22, pi / 2 + 0.15, 22, 8);
  // Thigh and shin as tapered plates.
  plate(cr, {hx - 14, hy - 8, hx + 16, hy + 6, kx + 14, ky + 6, kx - 12, ky - 4}, armour);
  plate(cr, {hx - 6, hy + 2, hx + 6, hy + 8, kx + 6, ky + 2, kx - 2, ky - 2}, trim, 1.0);
  plate(cr, {kx - 10, ky - 4, kx + 14, ky + 2, ax + 14, ay + 4, ax - 12, ay}, shade(armour, 0.9));
  vent(cr, kx - 2, ky + 14, 18, 9, 4);
  plate_ellipse(cr, kx, ky, 13, 13, frame);
  plate_ellipse(cr, kx - 2, ky - 1, 7, 7, armour, 1.0);
  // The foot: a wedge pointing forward, thruster bell below.
  plate(cr, {ax - 30, ay + 16, ax - 20, ay + 2, ax + 18, ay + 2, ax + 24, ay + 14, ax + 14, ay + 22, ax - 26, ay + 22},
        frame);
  plate(cr, {ax - 26, ay + 14, ax - 18, ay + 5, ax + 10, ay + 5, ax + 12, ay + 14}, armour, 1.0);
  marking(cr, {ax - 22, ay + 13, ax - 16, ay + 7, ax - 8, ay + 7, ax - 14, ay + 13}, trim, 0.8);
  plate_box(cr, ax - 8, ay + 20, 14, 7, 2, frame, 1.0);
  plate_ellipse(cr, hx, hy, 15, 15, frame);
  rivets(cr, {hx - 6, hy - 6, hx + 6, hy - 6, hx, hy + 7});
}

void robot_frame(cairo_t* cr, int) {
  const Livery& l = robot;
  // The far leg, in shadow behind the near one.
  robot_leg(cr, 62, 58, 0.62);
  // Main rear thrusters: two bells pointing back and down.
  for (double y : {-62.0, 22.0}) {
    jet(cr, 182, y + 18, 0.35, 20, 10);
    plate(cr, {150, y, 176, y + 4, 186, y + 10, 186, y + 28, 176, y + 34, 150, y + 38}, l.frame);
    plate_ellipse(cr, 184, y + 19, 4, 10, shade(l.frame, 0.6), 1.0);
    marking(cr, {156, y + 6, 172, y + 8, 172, y + 12, 156, y + 10}, l.trim, 0.8);
  }
  // The backpack: a tall block behind the spine.
  plate(cr, {96, -104, 140, -112, 160, -96, 162, 70, 140, 86, 100, 80, 90, -60}, l.armour);
  plate(cr, {140, -100, 158, -92, 160, 64, 142, 78}, shade(l.armour, 0.78), 1.1);
  vent(cr, 132, -60, 20, 40, 3);
  vent(cr, 132, 10, 20, 30, 3);
  marking(cr, {100, -100, 136, -106, 138, -98, 102, -92}, l.trim);
  rivets(cr, {146, -84, 152, -40, 152, 0, 150, 50});
  // The torso beneath the parts: a dark frame, its breast plates forward.
  plate(cr, {-40, -70, 30, -96, 104, -96, 112, 60, 70, 78, -10, 66, -44, 20}, l.frame);
  plate(cr, {-44, -64, -8, -80, -2, -34, -44, -22}, shade(l.armour, 0.86), 1.3);
  plate(cr, {-46, -16, -2, -28, 4, 20, -40, 18}, shade(l.armour, 0.8), 1.3);
  plate(cr, {-8, -82, 28, -94, 34, -60, -2, -40}, shade(l.armour, 0.92), 1.2);
  marking(cr, {-42, -58, -14, -70, -12, -64, -40, -52}, l.trim);
  vent(cr, -38, -10, 26, 10, 5);
  hazard_stripes(cr, -38, 6, 30, 6);
  rivets(cr, {-40, -30, -8, -40, -42, 12, -6, 14, 24, -86});
  seam(cr, -30, 40, 100, 40, l.frame, 1.2);
  // The neck.
  plate_box(cr, -14, -104, 34, 16, 4, l.frame, 1.2);
  // The head: a low armoured crest with a visor, between gun and pod.
  plate(cr, {-34, -112, -16, -136, 18, -138, 34, -118, 30, -96, -24, -94}, l.armour);
  plate(cr, {-32, -112, -14, -122, 6, -120, 2, -108, -28, -104}, hex(0x1a2028), 1.0);
  glass_eye(cr, -16, -113, 10, 4, l.glass);
  marking(cr, {10, -134, 26, -124, 22, -118, 8, -126}, l.trim, 0.8);
  pipe(cr, {20, -136, 28, -150, 30, -158}, 2.2, l.frame);
  lamp(cr, 30, -159, 2.2, l.light);
  // The near leg and the hip joints.
  robot_leg(cr, 22, 56, 1.0);
}

// ---------------------------------------------------------------- the hover skirts

// A layered skirt plate with a hover jet beneath, sized to its circle 48.
void hover_skirt(cairo_t* cr, bool upper) {
  const Livery& l = robot;
  jet(cr, 10, 34, pi / 2 + 0.5, 14, 8);
  plate(cr, {-40, -26, 2, -44, 40, -30, 46, 4, 34, 34, 0, 44, -34, 30, -46, 0}, shade(l.armour, upper ? 1.0 : 0.92));
  plate(cr, {-30, -18, 2, -32, 32, -20, 36, 4, 26, 24, 0, 32, -26, 22, -34, 0}, shade(l.armour, 0.8), 1.1);
  // Overlapping louvres.
  for (int i = 0; i < 4; ++i) {
    const double y = -16 + i * 11;
    plate(cr, {-26 + i * 2.0, y, 28 - i * 2.0, y - 2, 30 - i * 2.0, y + 6, -24 + i * 2.0, y + 8}, l.armour, 1.0);
  }
  marking(cr, {-40, -4, -30, -16, -26, -12, -36, 0}, l.trim, 0.9);
  vent(cr, -10, 26, 22, 8, 4);
  rivets(cr, {-34, 8, 38, -6, 0, -38, 24, 28});
  lamp(cr, 38, 10, 2.0, upper ? l.light : shade(l.light, 0.8));

}
void upper_skirt(cairo_t* cr, int) { hover_skirt(cr, true); }
void lower_skirt(cairo_t* cr, int) { hover_skirt(cr, false); }

// ---------------------------------------------------------------- flamethrower arm

// The arm: shoulder joint behind the core, the fuel tank, the feed pipes and
// the long flame barrel ending in its nozzle at 108 px ahead. Its hazard
// paint and open pipework mark it as the part that can be shot away.
void flame_arm(cairo_t* cr, int) {
  const Livery& l = robot;
  // Upper arm and elbow behind everything.
  plate(cr, {60, -13, 104, -12, 104, 7, 60, 8}, l.frame, 1.2);
  plate_ellipse(cr, 62, -3, 11, 11, l.frame);
  // The forearm under the hip armour, carrying the casing chute.
  plate_box(cr, 4, -13, 62, 20, 5, shade(l.frame, 1.15), 1.2);
  plate_box(cr, 38, 3, 14, 6, 1.5, l.frame, 1.0);
  cairo_rectangle(cr, 41, 5, 8, 2.5);
  set_colour(cr, hex(0x101014));
  cairo_fill(cr);
  // The barrel: a long tube with cooling rings, then the nozzle.
  plate_box(cr, -100, -9, 64, 12, 4, shade(l.frame, 1.1), 1.2);
  seam(cr, -96, -6, -40, -6, shade(l.frame, 1.6), 0.8);
  for (double x = -88; x < -40; x += 11) plate_box(cr, x, -11, 5, 16, 1.5, l.armour, 1.0);
  plate(cr, {-112, -12, -100, -11, -98, 5, -112, 6}, shade(l.frame, 0.8), 1.2);
  plate_box(cr, -108, -8, 4, 8, 1, hex(0x141218), 0.8);
  // The fuel tank in front of the hip, banded with hazard paint: the part
  // the craft can shoot away.
  plate_box(cr, -40, -15, 46, 24, 10, l.trim);
  hazard_stripes(cr, -32, -14, 10, 22);
  hazard_stripes(cr, -8, -14, 8, 22);
  plate_box(cr, -20, -11, 10, 8, 2, shade(l.trim, 0.7), 0.9);
  glass_eye(cr, -15, -7, 3, 2.5, l.glass);
  // Feed pipes along the tank and the forearm, open to the air.
  pipe(cr, {40, -11, 10, -16, -20, -17, -38, -13}, 2.2, hex(0x8a6a3a));
  pipe(cr, {40, 4, 10, 8, -24, 9, -40, 5}, 1.8, shade(l.frame, 1.3));
  rivets(cr, {-60, -2, 20, -6, 60, -3});

}

// The nozzle flame, four flickering tongues (frames 0-3) from the muzzle.
void nozzle_flame(cairo_t* cr, int frame) {
  static constexpr double lengths[4] = {26, 38, 32, 44};
  static constexpr double widths[4] = {6, 8, 7, 9};
  const double mx = arm_muzzle.x - flame_on_arm.x, my = arm_muzzle.y - flame_on_arm.y;
  const double len = lengths[frame], hw = widths[frame];
  Rng rng(static_cast<uint32_t>(600 + frame));
  // Heat along the barrel: the cooling rings glowing dull red.
  for (double x = -88; x < -40; x += 11) {
    const double glow = 0.35 + 0.15 * ((frame + static_cast<int>(x)) % 3);
    cairo_rectangle(cr, x + 1 - flame_on_arm.x, -10 - flame_on_arm.y, 3, 14);
    set_colour(cr, mix(hex(0x5a1a10), reactor, glow));
    cairo_fill(cr);
  }
  // Layered tongues: dark smoke edge, red, orange, amber core.
  struct Layer {
    double scale;
    Rgb c;
  } layers[] = {{1.0, hex(0x3a1208)}, {0.86, hex(0xb0361a)}, {0.66, hex(0xd86a22)}, {0.42, hex(0xe8a040)}};
  for (const Layer& ly : layers) {
    const double l2 = len * ly.scale, w2 = hw * (0.45 + 0.55 * ly.scale);
    const double wob = rng.uniform(-2, 2);
    cairo_move_to(cr, mx + 2, my - w2 * 0.6);
    cairo_curve_to(cr, mx - l2 * 0.3, my - w2 * 1.3 + wob, mx - l2 * 0.75, my - w2 * 0.7, mx - l2, my + wob);
    cairo_curve_to(cr, mx - l2 * 0.75, my + w2 * 0.8, mx - l2 * 0.3, my + w2 * 1.2 - wob, mx + 2, my + w2 * 0.6);
    cairo_close_path(cr);
    set_colour(cr, ly.c);
    cairo_fill(cr);
  }
  // Licks breaking away ahead of the tongue.
  for (int i = 0; i < 3; ++i) {
    const double cx = mx - len - 4 - i * 7 - rng.uniform(0, 4), cy = my + rng.uniform(-5, 5);
    ellipse(cr, cx, cy, 3.5 - i, 2.4 - i * 0.5);
    set_colour(cr, i == 0 ? hex(0xc04c1c) : hex(0x6a2410));
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------- shoulder gun

// A heavy twin cannon in a sloped mantlet that fills its circle, the
// ammunition drum behind, its muzzles 46 px ahead.
void shoulder_gun(cairo_t* cr, int) {
  const Livery& l = robot;
  // Ammunition drum behind the mantlet.
  plate_ellipse(cr, 28, 8, 20, 20, l.frame);
  plate_ellipse(cr, 28, 8, 12, 12, l.armour, 1.0);
  for (int i = 0; i < 8; ++i) {
    const double a = i * pi / 4;
    cairo_arc(cr, 28 + 16 * std::cos(a), 8 + 16 * std::sin(a), 2, 0, 2 * pi);
    set_colour(cr, shade(hazard, 0.8));
    cairo_fill(cr);
  }
  // The barrels, with a cooling jacket and a brace near the muzzles.
  for (double y : {-8.0, 2.0}) barrel(cr, -10, 46, y, 4.2, shade(l.frame, 1.1));
  plate_box(cr, -30, -14, 16, 22, 3, l.frame, 1.1);
  for (double x : {-27.0, -22.0, -17.0}) seam(cr, x, -12, x, 6, l.frame, 1.0);
  plate_box(cr, -40, -13, 6, 20, 2, l.armour, 1.0);
  // The mantlet: a sloped armoured box over the breech.
  plate(cr, {-16, -28, 14, -40, 38, -30, 42, 0, 30, 22, -8, 24, -20, 10}, l.armour, 1.6);
  plate(cr, {-14, -25, 10, -35, 16, -14, -12, -4}, shade(l.armour, 1.12), 1.0);
  plate(cr, {-12, 12, 24, 8, 28, 18, -6, 20}, shade(l.armour, 0.8), 1.0);
  marking(cr, {16, -34, 34, -26, 32, -19, 14, -27}, l.trim, 0.9);
  vent(cr, 6, -6, 24, 10, 5);
  glass_eye(cr, -6, -27, 5, 3, l.glass);
  lamp(cr, 36, -10, 1.8, l.light);
  rivets(cr, {-16, 6, 34, -8, 24, 16, 0, -32});

}

// ---------------------------------------------------------------- core

// The core: the cockpit sphere with the reactor eye, the spine behind it and
// the reactor bulb below, over the three hit shapes. Open vents and the
// glowing eye say where to shoot.
void robot_core(cairo_t* cr, int) {
  const Livery& l = robot;
  // The reactor bulb (circle 34 at (38, 80)).
  plate_ellipse(cr, 38, 80, 33, 33, l.frame);
  plate_ellipse(cr, 38, 80, 26, 26, l.armour, 1.2);
  for (int i = 0; i < 8; ++i) {
    const double a = i * pi / 4 + 0.2;
    cairo_move_to(cr, 38 + 12 * std::cos(a), 80 + 12 * std::sin(a));
    cairo_line_to(cr, 38 + 24 * std::cos(a), 80 + 24 * std::sin(a));
    set_colour(cr, mix(hex(0x3a1008), reactor, 0.6));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
  }
  glow_disc(cr, 38, 80, 11, reactor, ink);
  ellipse(cr, 38, 80, 4, 4);
  set_colour(cr, reactor_hot);
  cairo_fill(cr);
  // The spine (10 x 60 at (33, -7)): segmented armour up the back.
  plate_box(cr, 23, -67, 20, 120, 5, l.frame);
  for (int i = 0; i < 7; ++i) plate_box(cr, 24, -64 + i * 17, 18, 13, 3, shade(l.armour, 0.95), 1.0);
  // The sphere (circle 52 at (-2, 4)).
  plate_ellipse(cr, -2, 4, 51, 51, l.armour, 1.8);
  plate_ellipse(cr, -4, 2, 44, 44, shade(l.armour, 0.86), 1.2);
  // Armour bands across the sphere.
  cairo_save(cr);
  ellipse(cr, -2, 4, 50, 50);
  cairo_clip(cr);
  plate(cr, {-60, 28, 60, 18, 60, 30, -60, 42}, l.frame, 1.2);
  marking(cr, {-54, -30, -20, -44, -16, -38, -50, -24}, l.trim);
  vent(cr, 8, 34, 30, 10, 5);
  cairo_restore(cr);
  // The cockpit canopy forward, the pilot's slit.
  plate(cr, {-50, -10, -36, -30, -18, -28, -22, -6, -40, 4}, hex(0x1c2230), 1.2);
  glass_eye(cr, -34, -14, 10, 8, l.glass);
  // The reactor eye: rings round a deep orange heart.
  plate_ellipse(cr, 2, 6, 22, 22, l.frame, 1.4);
  glow_disc(cr, 2, 6, 17, reactor, ink);
  ellipse(cr, 2, 6, 8, 8);
  set_colour(cr, reactor_hot);
  cairo_fill(cr);
  ellipse(cr, 0, 4, 3.5, 3.5);
  set_colour(cr, hex(0xecb060));
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    const double a = i * pi / 2 + pi / 4;
    plate_box(cr, 2 + 20 * std::cos(a) - 3, 6 + 20 * std::sin(a) - 3, 6, 6, 1.5, l.armour, 0.9);
  }
  // The lower gun port L (13, 26).
  plate_box(cr, 6, 21, 14, 10, 3, l.frame, 1.1);
  ellipse(cr, 13, 26, 3, 3);
  set_colour(cr, hex(0x120c0c));
  cairo_fill(cr);
  rivets(cr, {-40, 26, -24, 42, 30, -20, -10, -40});

}

// ---------------------------------------------------------------- hip armour

// A heavy shield plate over the hip, bulging down and forward so that the
// core's eye stays in sight above it.
void hip_armour(cairo_t* cr, int) {
  const Livery& l = robot;
  plate(cr, {-44, -12, -30, -30, 4, -30, 22, -18, 30, 14, 16, 40, -14, 46, -40, 28}, l.armour, 1.8);
  plate(cr, {-36, -8, -26, -22, 0, -22, 14, -12, 20, 12, 10, 32, -12, 38, -32, 24}, shade(l.armour, 0.88), 1.1);
  marking(cr, {-36, 10, -8, 0, -4, 6, -32, 18}, l.trim);
  hazard_stripes(cr, -20, 26, 26, 6);
  plate_ellipse(cr, -6, -4, 9, 9, l.frame, 1.2);
  plate_ellipse(cr, -6, -4, 4, 4, l.armour, 1.0);
  rivets(cr, {-36, -6, -22, -24, 10, -20, 18, 18, -10, 38, -34, 22});

}

// ---------------------------------------------------------------- missile pod

// The launcher on the core's shoulder: a box with three hatch wells, the
// mast carrying the upper port U (13, -57), and the boom to the rear lamp.
void missile_pod(cairo_t* cr, int) {
  const Livery& l = robot;
  // The boom to the lamp housing.
  plate(cr, {8, -20, 60, -18, 74, -14, 74, -6, 60, -4, 8, -8}, l.frame, 1.2);
  plate_box(cr, 62, -19, 16, 16, 4, l.armour, 1.1);
  marking(cr, {20, -17, 50, -16, 50, -12, 20, -13}, l.trim, 0.8);
  // The mast with the upper port.
  plate(cr, {6, -24, 8, -58, 12, -64, 20, -62, 22, -24}, l.armour, 1.3);
  plate_box(cr, 7, -63, 13, 10, 3, l.frame, 1.1);
  ellipse(cr, 13, -57, 3, 3);
  set_colour(cr, hex(0x120c0c));
  cairo_fill(cr);
  // The launcher box and its three wells.
  plate(cr, {-30, -26, 10, -28, 14, -20, 12, -8, -28, -8, -32, -16}, l.armour, 1.4);
  plate(cr, {-28, -12, 12, -12, 12, -8, -28, -8}, shade(l.armour, 0.7), 1.0);
  for (double hx : {-19.0, -9.0, 1.0}) {
    rounded_rect(cr, hx - 4.5, -23, 9, 8, 1.2);
    flat_fill(cr, hex(0x17141a));
    outline(cr, 0.8);
  }
  hazard_stripes(cr, -29, -11, 40, 3.5);

}

// A hatch over its well, closed (0) to open (3): the lid swings up and
// shows the missile's nose in the well.
void pod_hatch(cairo_t* cr, int step) {
  if (step > 0) {
    ellipse(cr, 0, 0, 3, 2.5);
    set_colour(cr, hex(0x8a3a2a));
    cairo_fill(cr);
  }
  const double lift = step * 2.2, tilt = step * 0.38;
  cairo_save(cr);
  cairo_translate(cr, 4.5, -lift * 0.4);
  cairo_rotate(cr, tilt);
  plate_box(cr, -9, -3.5 - lift * 0.3, 9, 7 - step * 1.2, 1.2, shade(robot.armour, 1.05), 0.9);
  cairo_restore(cr);
}

// The rear lamp, a turning beacon: its bright side comes round in four steps.
void pod_lamp(cairo_t* cr, int step) {
  plate_ellipse(cr, 0, 0, 6.5, 6.5, robot.frame, 1.1);
  ellipse(cr, 0, 0, 4.5, 4.5);
  set_colour(cr, hex(0x6a2a10));
  cairo_fill(cr);
  const double a = step * pi / 2 - pi / 2;
  cairo_move_to(cr, 0, 0);
  cairo_arc(cr, 0, 0, 4.5, a - 0.7, a + 0.7);
  cairo_close_path(cr);
  set_colour(cr, robot.light);
  cairo_fill(cr);
  ellipse(cr, 0, 0, 1.6, 1.6);
  set_colour(cr, shade(robot.light, 0.85));
  cairo_fill(cr);
}

// ---------------------------------------------------------------- mid-boss

// The mid-boss hull: a long gunboat, the burst cannon in its nose at 179 px
// ahead, a pylon at 54 px carrying the two turrets, the fan emitter on its
// back and the engine block behind. Sized to its three rectangles.
void midboss_hull(cairo_t* cr, int) {
  const Livery& l = hull_livery;
  // The pylon (8 x 75 at (54, -5)).
  plate(cr, {44, -80, 64, -80, 66, 70, 42, 70}, l.frame, 1.4);
  for (double y = -70; y < 66; y += 14) seam(cr, 45, y, 63, y, l.frame, 1.0);
  plate(cr, {40, -46, 68, -46, 70, -30, 38, -30}, l.armour, 1.1);
  plate(cr, {40, 20, 68, 20, 70, 36, 38, 36}, l.armour, 1.1);
  // The upper deck (120 x 14 at (46, -14)) and the keel (120 x 8 at (-59, 7)),
  // each built of armour sections so the light falls on every one.
  plate(cr, {-74, -22, -60, -28, 150, -28, 166, -20, 166, 0, -74, 0}, shade(l.armour, 0.8), 1.5);
  const double deck[] = {-74, -20, 30, 90, 166};
  for (int i = 0; i < 4; ++i) {
    const double x0 = deck[i] + 1, x1 = deck[i + 1] - 1;
    plate(cr, {x0 + (i == 0 ? 12 : 0), -27, x1 - (i == 3 ? 14 : 0), -27, x1, -20, x1, -2, x0, -2, x0, -20},
          shade(l.armour, 1.0 + 0.04 * (i % 2)), 1.1);
    rivets(cr, {x0 + 4, -6, x1 - 4, -6});
  }
  plate(cr, {-179, 6, -160, -2, 58, -2, 62, 8, 58, 15, -170, 15}, shade(l.armour, 0.7), 1.5);
  const double keel[] = {-160, -110, -60, -10, 58};
  for (int i = 0; i < 4; ++i)
    plate(cr, {keel[i] + 1, -1, keel[i + 1] - 1, -1, keel[i + 1] - 1, 14, keel[i] + 1, 14}, shade(l.armour, 0.9),
          1.0);
  // The nose gun along the keel.
  barrel(cr, 146, 179, 8, 4, l.frame);
  plate_box(cr, -152, 1, 30, 13, 4, l.frame, 1.2);
  // The deck's fittings: the fan emitter at (1, -32), the bridge, vents.
  plate_box(cr, -10, -38, 22, 12, 4, l.frame, 1.2);
  ellipse(cr, 1, -32, 4, 3);
  set_colour(cr, hex(0x120c0c));
  cairo_fill(cr);
  plate(cr, {-60, -26, -40, -36, -20, -36, -24, -26}, l.frame, 1.1);
  glass_eye(cr, -40, -30, 8, 3, l.glass);
  marking(cr, {80, -26, 140, -26, 136, -20, 84, -20}, l.trim);
  marking(cr, {-140, 12, -30, 12, -30, 14, -140, 14}, l.trim, 0.7);
  vent(cr, 90, -16, 40, 10, 6);
  vent(cr, -100, 3, 30, 7, 5);
  // The casing chute under the hull at (-23, 19).
  plate_box(cr, -30, 12, 14, 8, 2, l.frame, 1.0);
  // Engine block at the rear.
  plate(cr, {120, -28, 160, -34, 172, -26, 172, -14, 160, -8, 120, -10}, l.frame, 1.2);
  lamp(cr, -170, 7, 1.8, l.light);
  lamp(cr, 150, -4, 1.6, l.light);
}

// The hull's three cycling pictures, frames 0 (resting), 1 (changing), 2
// (working): the engine's exhaust and the two beacons at the pylon's ends.
void hull_engine(cairo_t* cr, int frame) {
  if (frame > 0) jet(cr, 8, 0, 0, frame == 1 ? 14 : 22, frame == 1 ? 5 : 8);
  plate(cr, {-12, -8, 6, -10, 10, -6, 10, 6, 6, 10, -12, 8}, hull_livery.frame, 1.2);
  plate_ellipse(cr, 9, 0, 3, 8, shade(hull_livery.frame, 0.6), 1.0);
}
void hull_beacon(cairo_t* cr, int frame, double dir) {
  // A fin reaching away from the hull with a lamp at its tip.
  plate(cr, {-6, dir * 18, 6, dir * 18, 3, -dir * 12, -3, -dir * 12}, hull_livery.armour, 1.2);
  plate_box(cr, -9, dir * 14 - 4, 18, 8, 2, hull_livery.frame, 1.1);
  const Rgb lit[3] = {hex(0x5a2a18), hex(0xb06028), hull_livery.light};
  lamp(cr, 0, -dir * 14, frame == 2 ? 4.5 : 3.5, lit[frame]);
}
void mast_beacon(cairo_t* cr, int frame) { hull_beacon(cr, frame, 1); }
void keel_beacon(cairo_t* cr, int frame) { hull_beacon(cr, frame, -1); }

// A turret: a dome on its ring with a hatch that slides back (frames 0-3)
// to bare the triple gun, its muzzle 32 px ahead.
void midboss_turret(cairo_t* cr, int step, double dir) {
  const Livery& l = hull_livery;
  plate_box(cr, -8, dir * 12 - 4, 28, 8, 2, l.frame, 1.1);  // the ring on the pylon
  for (int i = -1; i <= 1; ++i) barrel(cr, -6, 32, i * 3.5 * dir - 1, 1.6, l.frame);
  plate_ellipse(cr, 2, 0, 17, 15, l.armour, 1.5);
  plate_ellipse(cr, 2, 0, 11, 10, shade(l.armour, 0.85), 1.1);
  // The hatch slides back over the dome as it opens.
  const double open = step * 4.5;
  cairo_save(cr);
  ellipse(cr, 2, 0, 16, 14);
  cairo_clip(cr);
  plate_box(cr, -14 + open, -9, 16, 18, 5, l.trim, 1.1);
  cairo_restore(cr);
  if (step > 0) glass_eye(cr, -8 + open * 0.3, 0, 3, 3, l.glass);
  lamp(cr, 14, dir * -6, 1.6, l.light);
}
void upper_turret(cairo_t* cr, int step) { midboss_turret(cr, step, -1); }
void lower_turret(cairo_t* cr, int step) { midboss_turret(cr, step, 1); }

// ---------------------------------------------------------------- falling craft

// The falling craft: a small transport, nose to the left (the game turns it
// along its heading), circle 14.
void falling_craft(cairo_t* cr, int) {
  const Livery& l = hull_livery;
  jet(cr, 18, 0, 0, 10, 4);
  plate(cr, {-2, -4, 10, -16, 16, -16, 12, -4}, shade(l.armour, 0.85), 1.1);
  plate(cr, {-2, 4, 10, 16, 16, 16, 12, 4}, shade(l.armour, 0.85), 1.1);
  plate(cr, {-26, 0, -16, -7, 14, -7, 20, -3, 20, 3, 14, 7, -16, 7}, l.armour, 1.3);
  glass_eye(cr, -14, -2, 6, 2.5, l.glass);
  marking(cr, {0, -6, 10, -6, 10, 6, 0, 6}, l.trim, 0.8);
}
// The projectile that downs it: a dart trailing a short flame.
void craft_projectile(cairo_t* cr, int) {
  jet(cr, 8, 0, 0, 14, 3.5);
  plate(cr, {-14, 0, -8, -3, 8, -3, 10, -5, 10, 5, 8, 3, -8, 3}, hull_livery.frame, 1.1);
  marking(cr, {-6, -2, -2, -2, -2, 2, -6, 2}, robot.trim, 0.6);
}

void paint_boss1(cairo_t* cr) {
  centred_cell(cr, 1 * 16, robot_frame);
  centred_cell(cr, 2 * 16, robot_core);
  centred_cell(cr, 3 * 16, hip_armour);
  centred_cell(cr, 4 * 16, upper_skirt);
  centred_cell(cr, 5 * 16, lower_skirt);
  centred_cell(cr, 6 * 16, flame_arm);
  for (int f = 0; f < 4; ++f) centred_cell(cr, 6 * 16 + 8 + f, nozzle_flame, f);
  centred_cell(cr, 7 * 16, shoulder_gun);
  centred_cell(cr, 8 * 16, missile_pod);
  for (int f = 0; f < 4; ++f) {
    centred_cell(cr, 8 * 16 + 8 + f, pod_hatch, f);
    centred_cell(cr, 8 * 16 + 12 + f, pod_lamp, f);
    centred_cell(cr, 16 * 16 + f, upper_turret, f);
    centred_cell(cr, 17 * 16 + f, lower_turret, f);
  }
  centred_cell(cr, 15 * 16, midboss_hull);
  for (int f = 0; f < 3; ++f) {
    centred_cell(cr, 15 * 16 + 8 + f, hull_engine, f);
    centred_cell(cr, 16 * 16 + 8 + f, mast_beacon, f);
    centred_cell(cr, 17 * 16 + 8 + f, keel_beacon, f);
  }
  centred_cell(cr, 18 * 16, falling_craft);
  centred_cell(cr, 18 * 16 + 8, craft_projectile);
}

}  // namespace

KORVANE_ART_SHEET("boss1.bmp", paint_boss1);
