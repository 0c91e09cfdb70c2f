// boss6.bmp: stage 6's set pieces. The third robot is the tunnel's biggest
// machine, built from pictures the game lays over each other at the parts'
// offsets: the frame with its legs, far arm and backpack thrusters (body),
// the torso with the pilot's canopy, the reactor spine of its waist and the
// pelvis block (the core, the one target that ends the fight), the shoulder
// and hip armour, the launcher arm that swings up to fire sparks (whole, and
// wrecked once it has been shot off) and the head cannon with its turning
// barrel. Every picture is painted in the robot's own coordinates (x to the
// rear, y down, facing left) and shifted by its part's offset, so the pieces
// meet where the game puts them.
//
// Then the twin mid-bosses, long gun ships that hug the tunnel's top and
// bottom: a spine along the edge, a round hull, a swinging gun and a hatch
// (the lower twin is the upper one mirrored); the reinforcement call's
// relay beacon; and stage 5's scenery crawler in the tunnel's colours.
//
// Everything wears the tunnel's worn bronze with green and teal markings,
// like the stage's own machines; the reactor and the lamps glow a dull
// amber-green, far below the white cores of the bullets.
#include <cmath>

#include "bosses/stage6_boss.h"
#include "enemy_kit.h"
#include "sheet.h"

namespace {

namespace s6 = stage6_setpiece_frames;

constexpr Livery robot{hex(0x8c7a5a), hex(0x463c2c), hex(0x3e8a52), hex(0x28584e), hex(0xc8a840)};
constexpr Livery twin{hex(0x847c66), hex(0x423c30), hex(0x2e8a86), hex(0x28584e), hex(0xc8a840)};
constexpr Rgb far_side = hex(0x5e5240);  // the robot's far limbs, in shadow
constexpr Rgb well = hex(0x14120c);
constexpr Rgb reactor_dark = hex(0x2a4a1c), reactor_hot = hex(0x8aa040);

struct Offset {
  double x, y;
};
// Part offsets from the body (px), as the robot places its parts.
constexpr Offset at_core{0, 0}, at_cannon{0, -10}, at_shoulder{62, -25}, at_hip{58, 77};

// Runs paint with the origin on the part's position (the picture's centre),
// shifted so that it draws in the robot's coordinates. Rows are shared by
// every stage's boss sheet, so cells are found by this sheet's name.
void robot_cell(cairo_t* cr, int entry, Offset part, void (*paint)(cairo_t*, int), int frame = 0) {
  each_cell(cr, "boss6.bmp", SpriteTable::Bosses, entry, entry, [&](cairo_t* c, double w, double h, int) {
    cairo_translate(c, w / 2 - part.x, h / 2 - part.y);
    paint(c, frame);
  });
}

void rivets(cairo_t* cr, double x0, double y0, double x1, double y1, int n, Rgb base) {
  for (int i = 0; i < n; ++i) {
    const double t = n > 1 ? i / double(n - 1) : 0.5;
    cairo_arc(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 1.3, 0, 2 * pi);
    set_colour(cr, shade(base, 1.25));
    cairo_fill(cr);
  }
}

void vent(cairo_t* cr, double x, double y, double w, double h, int slots, Rgb base) {
  plate_box(cr, x, y, w, h, 1.5, base, 1.0);
  for (int i = 0; i < slots; ++i) {
    cairo_rectangle(cr, x + 2 + i * (w - 4) / slots, y + 2, (w - 4) / slots - 1.5, h - 4);
    set_colour(cr, well);
    cairo_fill(cr);
  }
}

// Worn bronze: scuffs of bare, lighter metal and dark pits along a plate.
void wear(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Rgb base) {
  Rng rng(seed);
  for (int i = 0; i < 7; ++i) {
    const double px = x + rng.uniform(0, w), py = y + rng.uniform(0, h);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + rng.uniform(3, 9), py + rng.uniform(-2, 2));
    set_colour(cr, shade(base, i % 2 ? 1.18 : 0.62));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
}

// A reactor grille: slots glowing a dull green, never white.
void reactor(cairo_t* cr, double x, double y, double w, double h, int slots, bool upright) {
  plate_box(cr, x, y, w, h, 3, robot.frame, 1.3);
  for (int i = 0; i < slots; ++i) {
    const double t = (i % 3) / 2.0;
    if (upright)
      cairo_rectangle(cr, x + 3, y + 3 + i * (h - 6) / slots, w - 6, (h - 6) / slots - 2);
    else
      cairo_rectangle(cr, x + 3 + i * (w - 6) / slots, y + 3, (w - 6) / slots - 2, h - 6);
    set_colour(cr, mix(reactor_dark, reactor_hot, t));
    cairo_fill(cr);
  }
}

// A nozzle pointing right with a short dull flame.
void thruster(cairo_t* cr, double x, double y, double r) {
  jet(cr, x + r * 0.8, y, 0.25, r * 1.4, r * 0.55);
  plate(cr, {x - r, y - r * 0.7, x + r * 0.8, y - r, x + r * 0.8, y + r, x - r, y + r * 0.7}, robot.frame, 1.3);
  cairo_arc(cr, x + r * 0.8, y, r * 0.75, -pi / 2, pi / 2);
  set_colour(cr, well);
  cairo_fill(cr);
}

// ---------------------------------------------------------------- frame (body)

// What shows round the torso: the backpack with its thrusters above and
// behind, the far arm and far leg in shadow, the near shin and foot below
// the hip armour, and the neck ring the head cannon turns on.
void frame(cairo_t* cr, int) {
  // The backpack and its thrusters.
  plate(cr, {20, -104, 120, -118, 160, -84, 166, -20, 140, 22, 36, 26}, robot.frame, 1.8);
  plate(cr, {34, -96, 116, -106, 148, -80, 152, -26, 132, 12, 44, 14}, shade(robot.armour, 0.86), 1.3);
  wear(cr, 50, -96, 90, 100, 61, robot.armour);
  vent(cr, 70, -70, 44, 14, 5, robot.frame);
  vent(cr, 70, -44, 44, 14, 5, robot.frame);
  for (double y : {-78.0, -30.0}) thruster(cr, 152, y, 17);
  lamp(cr, 128, -100, 2.2, robot.light);
  // The far arm, hanging behind the torso, its fist clenched.
  limb(cr, 26, -24, 12, 50, 30, 24, far_side);
  plate_ellipse(cr, 12, 50, 13, 13, shade(far_side, 0.85), 1.4);
  limb(cr, 12, 50, -30, 76, 24, 20, far_side);
  plate(cr, {-52, 66, -30, 62, -22, 74, -26, 92, -50, 94, -58, 80}, shade(far_side, 0.9), 1.5);
  for (int i = 0; i < 3; ++i) panel_seam(cr, -56, 72 + i * 7, -46, 72 + i * 7, far_side);
  // The far leg, folded back, a thruster in its heel.
  limb(cr, 30, 64, 104, 114, 34, 26, far_side);
  plate_ellipse(cr, 104, 114, 15, 15, shade(far_side, 0.85), 1.4);
  limb(cr, 104, 114, 80, 152, 26, 20, far_side);
  plate(cr, {46, 146, 96, 142, 108, 156, 100, 166, 42, 166}, shade(far_side, 0.9), 1.4);
  // The near shin and foot under the hip armour.
  limb(cr, 92, 116, 132, 130, 32, 28, robot.frame);
  plate_ellipse(cr, 132, 130, 16, 16, shade(robot.frame, 1.2), 1.4);
  limb(cr, 132, 130, 110, 152, 28, 22, robot.armour);
  plate(cr, {72, 148, 128, 140, 146, 156, 138, 167, 68, 167}, robot.armour, 1.6);
  marking(cr, {88, 153, 124, 148, 126, 154, 90, 159}, robot.trim, 0.8);
  thruster(cr, 146, 150, 8);
  // The neck ring over the torso's top.
  plate_box(cr, -30, -60, 60, 16, 5, robot.frame, 1.4);
  rivets(cr, -24, -52, 24, -52, 6, robot.frame);
}

// ---------------------------------------------------------------- torso (core)

// The torso: a heavy block leaning forward, the pilot's canopy in its
// chest (the chest box, 32 x 50 at -23, -15), the reactor spine down its
// waist (20 x 62 at +1, +21) and the pelvis block behind and below (80 x 40
// at +53, +64) with its own grille: every box the craft can hit shows a
// panel of the reactor or the cockpit.
void torso(cairo_t* cr, int) {
  // The pelvis block.
  plate(cr, {10, 44, 86, 40, 96, 52, 96, 80, 86, 88, 14, 88, 8, 70}, shade(robot.armour, 0.92), 1.7);
  reactor(cr, 22, 52, 64, 26, 6, false);
  rivets(cr, 16, 84, 90, 84, 7, robot.armour);
  // The torso block.
  plate(cr, {-46, -40, -22, -64, 38, -66, 74, -44, 78, 22, 52, 42, 10, 54, -12, 54, -44, 18}, robot.armour, 2.0);
  wear(cr, -30, -60, 100, 100, 17, robot.armour);
  panel_seam(cr, 14, -62, 18, 50, robot.armour);
  panel_seam(cr, 40, -20, 76, -20, robot.armour);
  vent(cr, 30, -6, 40, 14, 5, robot.frame);
  marking(cr, {36, -56, 66, -40, 64, -34, 34, -50}, robot.trim, 0.9);
  // The chest plate and the pilot's canopy: the robot is manned.
  plate(cr, {-42, -42, -12, -46, -4, -30, -6, 12, -36, 12, -44, -6}, shade(robot.armour, 1.08), 1.6);
  glass_eye(cr, -30, -24, 8, 13, robot.glass);
  marking(cr, {-40, 2, -10, 2, -10, 8, -40, 8}, robot.trim, 0.8);
  lamp(cr, -38, -36, 1.8, robot.light);
  // The reactor spine down the waist.
  reactor(cr, -9, -8, 20, 60, 6, true);
  lamp(cr, 1, 54, 2, robot.light);
}

// ---------------------------------------------------------------- armour

// The shoulder: a great curved pauldron over the backpack's front, ridged,
// with the stage's green stripe.
void shoulder(cairo_t* cr, int) {
  cairo_translate(cr, at_shoulder.x, at_shoulder.y);
  plate(cr, {-48, 10, -40, -30, -10, -50, 30, -50, 50, -26, 52, 16, 36, 40, -30, 40}, robot.armour, 2.0);
  plate(cr, {-38, 6, -32, -24, -8, -40, 26, -40, 40, -22, 42, 12, 30, 30, -24, 30}, shade(robot.armour, 1.06), 1.2);
  wear(cr, -30, -36, 64, 60, 29, robot.armour);
  marking(cr, {-30, -10, 36, -28, 38, -20, -28, -2}, robot.trim, 0.9);
  for (double y : {10.0, 22.0}) panel_seam(cr, -34, y, 38, y - 6, robot.armour);
  rivets(cr, -36, 34, 30, 34, 6, robot.armour);
}

// The hip: the thigh plate over the near leg, kept below the pelvis block.
void hip(cairo_t* cr, int) {
  cairo_translate(cr, at_hip.x, at_hip.y);
  plate(cr, {-26, -4, 22, -10, 48, 8, 50, 40, 30, 50, -12, 44, -30, 22}, robot.armour, 2.0);
  plate(cr, {-18, 2, 20, -2, 40, 12, 42, 34, 26, 42, -8, 36, -22, 20}, shade(robot.armour, 0.9), 1.2);
  wear(cr, -16, 0, 50, 36, 43, robot.armour);
  marking(cr, {-14, 26, 30, 30, 30, 36, -14, 32}, robot.trim, 0.8);
  plate_ellipse(cr, 6, 10, 7, 7, robot.frame, 1.2);
}

// ---------------------------------------------------------------- launcher arm

// The launcher arm, facing left at rest on the picture (the game turns it):
// a shoulder strut from the pivot to the elbow drum (the circle of 23 at
// -34, +24), the tube tapering past its magazine (15 at -78) to the muzzle
// collar (10 at -114) and the bell the sparks leave from at -141.
void launcher(cairo_t* cr, int frame) {
  const bool wrecked = frame == s6::launcher_wreck;
  limb(cr, 4, -2, -34, 24, 22, 26, robot.frame);
  if (!wrecked) {
    plate(cr, {-40, 10, -128, 16, -128, 32, -40, 38}, robot.armour, 1.8);
    wear(cr, -120, 14, 80, 18, 71, robot.armour);
    plate_ellipse(cr, -78, 24, 15, 15, robot.frame, 1.5);
    plate_ellipse(cr, -78, 24, 9, 9, shade(robot.armour, 0.9), 1.1);
    marking(cr, {-82, 12, -74, 12, -74, 36, -82, 36}, robot.trim, 0.8);
    plate_ellipse(cr, -114, 24, 10, 10, robot.frame, 1.4);
    plate(cr, {-122, 14, -146, 8, -146, 40, -122, 34}, shade(robot.frame, 1.2), 1.5);
    cairo_rectangle(cr, -146, 16, 4, 16);
    set_colour(cr, well);
    cairo_fill(cr);
    lamp(cr, -100, 18, 1.6, robot.light);
  } else {
    // Torn off past the magazine: a charred stump with a jagged end.
    plate(cr, {-40, 10, -70, 12, -78, 6, -84, 16, -80, 24, -88, 30, -76, 36, -40, 38}, shade(robot.armour, 0.6), 1.6);
    for (int i = 0; i < 4; ++i) panel_seam(cr, -46 - i * 8, 14, -50 - i * 8, 34, hex(0x2a2418));
    cairo_arc(cr, -80, 24, 5, 0, 2 * pi);
    set_colour(cr, hex(0x3a2410));
    cairo_fill(cr);
  }
  plate_ellipse(cr, -34, 24, 23, 23, robot.frame, 1.8);
  plate_ellipse(cr, -34, 24, 15, 15, wrecked ? shade(robot.armour, 0.6) : robot.armour, 1.2);
  marking(cr, {-44, 20, -24, 20, -24, 28, -44, 28}, robot.trim, 0.8);
}

// ---------------------------------------------------------------- head cannon

// The head: a domed turret (radius 24) on the neck ring, two sensor eyes
// forward; its barrel is a sub-sprite that turns on the pivot 6 px behind
// and 4 px below the dome's centre.
void head(cairo_t* cr, int) {
  cairo_translate(cr, at_cannon.x, at_cannon.y);
  plate_ellipse(cr, 0, 0, 24, 23, robot.frame, 1.8);
  plate_ellipse(cr, 1, -2, 19, 17, robot.armour, 1.3);
  wear(cr, -14, -14, 26, 20, 5, robot.armour);
  glass_eye(cr, -12, -8, 5, 3.5, robot.glass);
  glass_eye(cr, -4, -12, 4, 3, robot.glass);
  marking(cr, {-2, 12, 16, 10, 16, 15, -2, 17}, robot.trim, 0.8);
  plate_ellipse(cr, s6::barrel_dx, s6::barrel_dy, 8, 8, shade(robot.frame, 0.9), 1.2);
}

void head_barrel(cairo_t* c, double w, double h, int) {
  cairo_translate(c, w / 2, h / 2);
  barrel(c, 2, 40, 0, 4.5, robot.frame);
  plate_box(c, -4, -7, 14, 14, 4, robot.armour, 1.3);
  marking(c, {-30, -4.5, -26, -4.5, -26, 4.5, -30, 4.5}, robot.trim, 0.6);
}

// ---------------------------------------------------------------- the twins

// The upper twin, painted in its own coordinates (the lower twin is drawn
// mirrored): the spine along the tunnel's edge (370 x 34 at +12, -63), the
// deck below it (240 x 30 at +81, -35) and the engine block at its tail.
void twin_spine(cairo_t* cr) {
  plate(cr, {-176, -64, -150, -80, 196, -80, 202, -70, 202, -46, -150, -46}, twin.frame, 1.8);
  plate(cr, {-164, -64, -146, -76, 190, -76, 194, -66, 194, -50, -146, -50}, twin.armour, 1.3);
  wear(cr, -140, -76, 320, 26, 83, twin.armour);
  for (double x = -120; x < 190; x += 40) panel_seam(cr, x, -76, x, -50, twin.armour);
  marking(cr, {-150, -60, -40, -60, -40, -56, -150, -56}, twin.trim, 0.8);
  for (int i = 0; i < 6; ++i) lamp(cr, -130 + i * 50, -66, 1.5, i % 2 ? twin.light : shade(twin.trim, 0.8));
  // The deck between the spine and the hull.
  plate(cr, {-40, -50, 200, -50, 202, -22, -36, -20}, shade(twin.armour, 0.9), 1.5);
  vent(cr, 150, -44, 44, 16, 5, twin.frame);
  // The prow.
  plate(cr, {-178, -64, -160, -84, -140, -84, -140, -44, -160, -44}, shade(twin.frame, 1.15), 1.5);
  thruster(cr, 196, -34, 10);
}

// The round hull (radius 75 at +68, -5): an armoured drum with a window band
// and the hatch well on its inner side.
void twin_hull(cairo_t* cr) {
  plate_ellipse(cr, 68, -5, 75, 75, twin.frame, 2.0);
  plate_ellipse(cr, 68, -5, 66, 66, twin.armour, 1.4);
  wear(cr, 20, -60, 100, 110, 97, twin.armour);
  plate_ellipse(cr, 68, -5, 40, 40, shade(twin.armour, 0.88), 1.2);
  for (int i = 0; i < 8; ++i) {
    const double a = i * pi / 4 + pi / 8;
    cairo_arc(cr, 68 + 53 * std::cos(a), -5 + 53 * std::sin(a), 2, 0, 2 * pi);
    set_colour(cr, shade(twin.armour, 1.25));
    cairo_fill(cr);
  }
  marking(cr, {30, -20, 106, -20, 106, -14, 30, -14}, twin.trim, 0.9);
  for (int i = 0; i < 4; ++i) glass_eye(cr, 44 + i * 16, 10, 4, 3, twin.glass);
  plate_box(cr, s6::twin_hatch_dx - 18, s6::twin_hatch_dy - 14, 36, 28, 4, twin.frame, 1.4);
  lamp(cr, 68, -5, 3, twin.light);
}

// The gun, facing left on its picture (the game turns it): breech on the
// pivot, a heavy barrel to the muzzle 76 px ahead.
void twin_gun(cairo_t* c, double w, double h) {
  cairo_translate(c, w / 2, h / 2);
  barrel(c, 4, s6::twin_gun_length, 0, 6, twin.frame);
  plate_box(c, -24, -9, 14, 18, 3, twin.armour, 1.2);
  plate_box(c, -8, -12, 30, 24, 6, twin.armour, 1.5);
  marking(c, {-4, -8, 14, -8, 14, -4, -4, -4}, twin.trim, 0.7);
}

// The hatch: two leaves over a dark well, parting as it opens (frames 2 to 5).
void twin_hatch(cairo_t* c, double w, double h, int step) {
  const double open = step / 3.0;
  cairo_rectangle(c, 1, 1, w - 2, h - 2);
  set_colour(c, well);
  cairo_fill(c);
  if (step > 0) {
    cairo_arc(c, w / 2, h / 2, 3 + 4 * open, 0, 2 * pi);
    set_colour(c, mix(reactor_dark, reactor_hot, open * 0.8));
    cairo_fill(c);
  }
  const double lid = (w / 2 - 1) * (1 - open * 0.8);
  plate_box(c, 1, 1, lid, h - 2, 1.5, twin.armour, 1.0);
  plate_box(c, w - 1 - lid, 1, lid, h - 2, 1.5, twin.armour, 1.0);
}

void twin_cells(cairo_t* cr, int row, double mirror) {
  const auto centred = [&](int entry, const std::function<void(cairo_t*, double, double)>& paint) {
    each_cell(cr, "boss6.bmp", SpriteTable::Bosses, entry, entry, [&](cairo_t* c, double w, double h, int) {
      cairo_translate(c, w / 2, h / 2);
      cairo_scale(c, 1, mirror);
      paint(c, w, h);
    });
  };
  centred(row * 16, [](cairo_t* c, double, double) { twin_spine(c); });
  centred(row * 16 + 8 + s6::twin_hull, [](cairo_t* c, double, double) { twin_hull(c); });
  centred(row * 16 + 8 + s6::twin_gun, [](cairo_t* c, double w, double h) {
    cairo_translate(c, -w / 2, -h / 2);
    twin_gun(c, w, h);
  });
  each_cell(cr, "boss6.bmp", SpriteTable::Bosses, row * 16 + 8 + s6::twin_hatch_shut,
            row * 16 + 8 + s6::twin_hatch_open, [&](cairo_t* c, double w, double h, int entry) {
              cairo_translate(c, w / 2, h / 2);
              cairo_scale(c, 1, mirror);
              cairo_translate(c, -w / 2, -h / 2);
              twin_hatch(c, w, h, entry % 16 - 8 - s6::twin_hatch_shut);
            });
}

// ---------------------------------------------------------------- the call

// The reinforcement call: a relay beacon with a dish and a blinking lamp.
void beacon(cairo_t* c, double w, double h, int) {
  cairo_translate(c, w / 2, h / 2);
  plate_box(c, -6, -2, 12, 22, 3, twin.frame, 1.2);
  plate(c, {-18, -6, -10, -18, 10, -18, 18, -6, 0, 2}, twin.armour, 1.3);
  marking(c, {-10, -10, 10, -10, 8, -6, -8, -6}, twin.trim, 0.7);
  lamp(c, 0, -20, 2.2, twin.light);
}

// ---------------------------------------------------------------- the crawler

// Stage 5's scenery crawler in the tunnel (kind 23 of stage 6 runs the same
// handler): a small tug on a track heading right along the tunnel behind the
// fight, one picture per gear, the faster ones longer. Dimmed, as it is
// further away than the fight.
void crawler(cairo_t* c, double w, double h, int gear) {
  cairo_translate(c, w / 2, h / 2);
  const Livery l{shade(twin.armour, 0.72), shade(twin.frame, 0.8), shade(twin.trim, 0.8), twin.glass,
                 shade(twin.light, 0.8)};
  const double len = 26 + 4 * gear;
  plate_box(c, -len, 6, 2 * len, 10, 5, shade(l.frame, 0.8), 1.2);
  for (double x = -len + 6; x < len - 3; x += 8) plate_ellipse(c, x, 11, 3, 3, l.frame, 0.8);
  plate(c, {-len + 4, 6, -len + 10, -9, len - 14, -12, len, -2, len, 6}, l.armour, 1.3);
  glass_eye(c, len - 10, -4, 4, 3, l.glass);
  for (int i = 0; i <= gear; ++i) lamp(c, -len + 12 + i * 8.0, -4, 1.3, l.light);
}

void paint_boss6(cairo_t* cr) {
  robot_cell(cr, 1 * 16, Offset{0, 0}, frame);
  robot_cell(cr, 2 * 16, at_core, torso);
  robot_cell(cr, 3 * 16, at_cannon, head);
  each_cell(cr, "boss6.bmp", SpriteTable::Bosses, 3 * 16 + 8, 3 * 16 + 8,
            [](cairo_t* c, double w, double h, int entry) { head_barrel(c, w, h, entry); });
  for (int f = 0; f < 2; ++f) robot_cell(cr, 4 * 16 + f, Offset{0, 0}, launcher, f);
  robot_cell(cr, 5 * 16, at_shoulder, shoulder);
  robot_cell(cr, 6 * 16, at_hip, hip);
  twin_cells(cr, 15, 1);
  twin_cells(cr, 16, -1);
  each_cell(cr, "boss6.bmp", SpriteTable::Bosses, 17 * 16, 17 * 16,
            [](cairo_t* c, double w, double h, int entry) { beacon(c, w, h, entry); });
  each_cell(cr, "boss6.bmp", SpriteTable::Bosses, 23 * 16, 23 * 16 + 2,
            [](cairo_t* c, double w, double h, int entry) { crawler(c, w, h, entry % 16); });
}

}  // namespace

KORVANE_ART_SHEET("boss6.bmp", paint_boss6);
