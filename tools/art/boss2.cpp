// boss2.bmp: stage 2's set pieces. The alien walker is built from pictures
// that the game lays over each other at the parts' offsets: the low carapace
// that carries everything, the two legs (folded under the hull until the core
// opens, then a hip with a bobbing shin and foot), the armoured core whose
// shell parts in six steps over a glowing eye on a stalk, the long arm with
// its elbow pod and muzzle, and the three weapons of the armoured half on
// its back: the shell gun with three muzzles under a hatch, the missile
// battery and the conductor dome. Every picture is painted in the walker's
// own coordinates (x to the rear, y down, facing left) shifted by its part's
// offset, so that the pieces meet where the game puts them.
//
// Then the mid-boss hull with its deck, barrel, drone hatch and turret; the
// laser sweep's emitter and its beam segments; the beam drone with its
// turning emitter, its beams and the impacts they leave. bak4.bmp holds the
// tall explosions the laser sweep raises from the city.
//
// The walker wears violet steel with teal markings; its eye glows a deep
// magenta, well below the white cores of the bullets.
#include <cmath>

#include "boss2_art.h"
#include "enemy_kit.h"
#include "sheet.h"

namespace {

constexpr Livery alien{hex(0x6a6480), hex(0x322c44), hex(0x2f8a7a), hex(0x5a2050), hex(0xb070d0)};
constexpr Rgb eye_dark = hex(0x5a1040);
constexpr Rgb eye_hot = hex(0xc03a80);
constexpr Rgb sinew = hex(0x4a3a52);
constexpr Livery hull_livery{hex(0x5e6878), hex(0x30384a), hex(0x2f8a7a), hex(0x2a6676), hex(0xd08a40)};

struct Offset {
  double x, y;
};
// Part offsets from the body (px), as the walker places its parts.
constexpr Offset at_rear_leg{-22, 75}, at_front_leg{-48, 75}, at_arm{-3, -4}, at_shell_gun{-24, -91},
    at_battery{80, -73}, at_conductor{20, -17};

// Paints with the origin on the node's position (the picture's centre), in
// the cell of `entry` on `sheet` (every stage's sheet has its own rows).
void centred(cairo_t* cr, const char* sheet, SpriteTable table, int entry, void (*paint)(cairo_t*, int),
             int frame = 0) {
  each_cell(cr, sheet, table, entry, entry, [&](cairo_t* c, double w, double h, int) {
    cairo_translate(c, w / 2, h / 2);
    paint(c, frame);
  });
}
void boss_cell(cairo_t* cr, int entry, void (*paint)(cairo_t*, int), int frame = 0) {
  centred(cr, "boss2.bmp", SpriteTable::Bosses, entry, paint, frame);
}

// A soft glow without a white centre: rings from dark to the hot colour.
void soft_glow(cairo_t* cr, double cx, double cy, double r, Rgb dark, Rgb hot) {
  for (int i = 0; i < 6; ++i) {
    const double t = i / 5.0;
    cairo_arc(cr, cx, cy, r * (1.0 - 0.75 * t), 0, 2 * pi);
    set_colour(cr, mix(dark, hot, t));
    cairo_fill(cr);
  }
}

void rib(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_colour(cr, ink);
  cairo_set_line_width(cr, width + 2);
  cairo_stroke_preserve(cr);
  set_colour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A hatch of two leaves over a dark well, parted by `open` (0 shut to 1).
void hatch(cairo_t* cr, double cx, double cy, double w, double h, double open, Rgb base) {
  plate_box(cr, cx - w / 2, cy - h / 2, w, h, 2, hex(0x15121e), 1.0);
  const double gap = open * w / 2;
  plate_box(cr, cx - w / 2 - gap * 0.2, cy - h / 2, w / 2 - gap, h, 1.5, base, 1.0);
  plate_box(cr, cx + gap + gap * 0.2, cy - h / 2, w / 2 - gap, h, 1.5, base, 1.0);
}

// ---------------------------------------------------------------- the walker

// The carapace: a long low shell over a ribbed belly, the hip sockets under
// it, struts up to the weapons on its back and the engine cluster at the rear.
void carapace(cairo_t* cr, int) {
  // Struts to the weapons' sockets.
  rib(cr, -10, -30, at_shell_gun.x, at_shell_gun.y + 30, alien.frame, 9);
  rib(cr, 50, -30, at_battery.x, at_battery.y + 30, alien.frame, 9);
  // The rear engine cluster with two dull jets.
  jet(cr, 196, 0, 0, 12, 9);
  jet(cr, 192, 30, 0, 10, 7);
  plate(cr, {120, -44, 178, -40, 200, -10, 198, 40, 170, 58, 120, 54}, alien.frame);
  plate_box(cr, 160, -20, 30, 18, 3, shade(alien.armour, 0.8), 1.0);
  plate_box(cr, 160, 22, 26, 16, 3, shade(alien.armour, 0.8), 1.0);
  // Belly ribs under the shell, hip sockets below them.
  plate(cr, {-170, 20, -120, 56, 110, 60, 150, 30, 140, 10, -160, 8}, sinew);
  for (double x = -140; x < 130; x += 22) rib(cr, x, 18, x + 8, 52, shade(sinew, 1.3), 3);
  plate_ellipse(cr, at_rear_leg.x, at_rear_leg.y - 20, 30, 18, alien.frame);
  plate_ellipse(cr, at_front_leg.x - 30, at_front_leg.y - 22, 26, 16, alien.frame);
  // The shell: a long low dome, plated in bands, a teal seam along its crest.
  plate(cr, {-200, 6, -176, -38, -110, -70, -20, -86, 70, -82, 140, -56, 170, -20, 160, 22, -180, 26}, alien.armour);
  for (double x = -150; x < 150; x += 38) {
    cairo_move_to(cr, x, -60 - 20 * std::cos(x / 160.0));
    cairo_line_to(cr, x - 8, 22);
    set_colour(cr, shade(alien.armour, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  marking(cr, {-170, -20, -110, -58, -20, -74, 70, -70, 130, -48, 128, -42, 70, -64, -20, -68, -110, -52, -168, -14},
          alien.trim, 0.8);
  // The nose: a ridged prow, with sensor pits.
  plate(cr, {-206, 10, -196, -20, -170, -30, -150, 0, -160, 26, -196, 28}, shade(alien.armour, 0.85));
  for (int i = 0; i < 3; ++i) glass_eye(cr, -186 + i * 11, -6 + i * 3, 3.5, 2.5, alien.glass);
  // The socket the core sits in.
  plate_ellipse(cr, 14, -12, 84, 70, shade(alien.frame, 0.9));
  plate_ellipse(cr, 18, -12, 70, 58, hex(0x1a1424), 1.0);
}

// The core. Frame 0: the shell shut over it; frames 1 to 6 part the shell's
// two halves, show the eye and, from the third step, the stalk that hangs
// under it with its root knot (what can be hit once it is open).
void core(cairo_t* cr, int frame) {
  const double open = frame / 6.0;
  const double cx = 22, cy = -14;
  if (frame >= 3) {
    const double a = (frame - 2) / 4.0;
    rib(cr, cx - 10, cy + 40, -44, 110, mix(sinew, hex(0x7a3a6a), a), 18);
    rib(cr, -44, 100, -46, 160, mix(sinew, hex(0x7a3a6a), a), 18);
    plate_ellipse(cr, -63, 162, 13, 24, mix(sinew, hex(0x8a3a70), a));
    for (int i = 0; i < 4; ++i) rib(cr, -52, 100 + 16 * i, -36, 104 + 16 * i, shade(sinew, 0.7), 2);
  }
  // The eye in its socket.
  plate_ellipse(cr, cx, cy, 72, 72, hex(0x241a2c));
  soft_glow(cr, cx + 4 * open, cy + 20 * open, 50, eye_dark, mix(eye_dark, eye_hot, 0.3 + 0.7 * open));
  glass_eye(cr, cx + 4 * open - 10, cy + 20 * open - 10, 14, 9, hex(0x3a1030));
  // The two shell halves, sliding up and down and away from the eye.
  const double lift = 60 * open, drop = 50 * open;
  plate(cr, {cx - 72, cy - lift, cx - 60, cy - 46 - lift, cx - 10, cy - 74 - lift, cx + 50, cy - 62 - lift,
             cx + 76, cy - 20 - lift, cx + 74, cy - lift},
        alien.armour);
  marking(cr, {cx - 50, cy - 14 - lift, cx - 8, cy - 56 - lift, cx + 40, cy - 48 - lift, cx + 36, cy - 42 - lift,
               cx - 8, cy - 50 - lift, cx - 46, cy - 10 - lift},
          alien.trim, 0.8);
  plate(cr, {cx - 72, cy + 2 + drop, cx + 74, cy + 2 + drop, cx + 70, cy + 36 + drop, cx + 30, cy + 70 + drop,
             cx - 30, cy + 68 + drop, cx - 64, cy + 36 + drop},
        shade(alien.armour, 0.88));
  for (double x = cx - 48; x < cx + 60; x += 24) {
    cairo_move_to(cr, x, cy + 10 + drop);
    cairo_line_to(cr, x + 6, cy + 58 + drop);
    set_colour(cr, shade(alien.armour, 0.55));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  if (frame == 0) {
    // Shut, the seam glows faintly where the halves meet.
    cairo_move_to(cr, cx - 70, cy + 1);
    cairo_line_to(cr, cx + 72, cy + 1);
    set_colour(cr, mix(eye_dark, eye_hot, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// A leg folded under the hull (frame 0) and the hip it becomes (frame 1).
void leg(cairo_t* cr, int frame) {
  if (frame == 0) {
    plate(cr, {-40, -30, 20, -44, 44, -10, 30, 30, -20, 44, -46, 14}, alien.frame);
    plate(cr, {-30, -22, 14, -32, 32, -6, 22, 22, -16, 32, -36, 10}, alien.armour, 1.0);
    plate_ellipse(cr, 0, 0, 14, 14, shade(alien.frame, 1.2));
    marking(cr, {-26, 14, -6, 26, -8, 30, -30, 18}, alien.trim, 0.7);
    return;
  }
  plate(cr, {-30, -40, 30, -40, 40, 0, 24, 28, -24, 28, -40, 0}, alien.frame);
  plate_ellipse(cr, 0, -6, 26, 24, alien.armour);
  plate_ellipse(cr, 0, 20, 14, 12, shade(alien.frame, 1.2));
  marking(cr, {-16, -20, 16, -20, 12, -14, -12, -14}, alien.trim, 0.7);
}

// Under the hip: the shin (frame 8) and the clawed foot (frame 9).
void shin(cairo_t* cr, int) {
  rib(cr, 0, -30, -6, 28, alien.frame, 14);
  rib(cr, 0, -30, -6, 28, alien.armour, 8);
  plate_ellipse(cr, -6, 26, 9, 8, shade(alien.frame, 1.2));
}
void foot(cairo_t* cr, int) {
  plate(cr, {-30, 10, -22, -8, 16, -12, 28, 6, 24, 16, -26, 18}, alien.frame);
  plate(cr, {-24, 8, -16, -4, 12, -6, 20, 6}, alien.armour, 1.0);
  for (double x : {-30.0, -18.0}) rib(cr, x, 14, x - 6, 24, shade(alien.frame, 1.3), 4);
  plate_ellipse(cr, 0, -14, 9, 8, shade(alien.frame, 1.2));
}

// The long arm: a shoulder disc on the pivot, a heavy upper arm to the elbow
// pod, a long forearm to the muzzle 201 px ahead, hazard bands on it (it can
// be shot away once the core is open).
void long_arm(cairo_t* cr, int) {
  rib(cr, -4, 4, -87, 33, alien.frame, 26);
  rib(cr, -4, 4, -87, 33, alien.armour, 18);
  rib(cr, -90, 26, -196, 17, alien.frame, 18);
  rib(cr, -90, 26, -196, 17, shade(alien.armour, 1.05), 12);
  for (double x : {-126.0, -158.0}) {
    plate_ellipse(cr, x, 21, 11, 12, shade(alien.frame, 1.1));
    marking(cr, {x - 4, 12, x + 4, 12, x + 4, 30, x - 4, 30}, hex(0xb08a2a), 0.7);
  }
  plate_ellipse(cr, -87, 33, 24, 24, alien.frame);
  plate_ellipse(cr, -87, 33, 16, 16, alien.armour, 1.0);
  marking(cr, {-97, 26, -77, 26, -77, 40, -97, 40}, alien.trim, 0.7);
  // The muzzle: a flared bell.
  plate(cr, {-196, 9, -214, 4, -218, 17, -214, 30, -196, 25}, alien.frame);
  cairo_arc(cr, -214, 17, 5, 0, 2 * pi);
  set_colour(cr, hex(0x140e1c));
  cairo_fill(cr);
  plate_ellipse(cr, 0, 0, 20, 20, alien.frame);
  plate_ellipse(cr, 0, 0, 10, 10, shade(alien.armour, 1.1), 1.0);
}

// The shell gun: a squat turret, its three muzzles under a hatch at its
// lower left (frames 0 to 3: shut to open).
void shell_gun(cairo_t* cr, int frame) {
  plate(cr, {-44, 10, -36, -30, 0, -44, 38, -30, 46, 10, 30, 40, -30, 40}, alien.armour);
  marking(cr, {-30, -18, 0, -32, 30, -20, 28, -14, 0, -26, -28, -12}, alien.trim, 0.7);
  plate_box(cr, -16, 2, 36, 26, 3, hex(0x18121e), 1.0);
  const double dx[3] = {-4, 4, 12}, dy[3] = {19, 15, 10};
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, dx[i], dy[i], 4, 0, 2 * pi);
    set_colour(cr, shade(alien.frame, 1.3));
    cairo_fill_preserve(cr);
    outline(cr, 1.0);
  }
  hatch(cr, 2, 15, 40, 28, frame / 3.0, shade(alien.armour, 0.8));
}

// The missile battery: a box of launch wells behind a sliding hatch; the
// raiders leave from its front (-14, 3).
void battery(cairo_t* cr, int frame) {
  plate(cr, {-40, -26, 34, -34, 46, -6, 40, 32, -34, 36, -46, 6}, alien.armour);
  for (double y : {-16.0, 20.0}) marking(cr, {-36, y, 36, y - 4, 36, y, -36, y + 4}, alien.trim, 0.6);
  plate_box(cr, -30, -8, 34, 22, 3, hex(0x18121e), 1.0);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, -22 + 10 * i, 3, 3.5, 0, 2 * pi);
    set_colour(cr, shade(alien.frame, 1.2));
    cairo_fill(cr);
  }
  hatch(cr, -13, 3, 34, 22, frame / 3.0, shade(alien.armour, 0.8));
  lamp(cr, 30, -18, 3, alien.light);
}

// The conductor gun: a dome on a collar whose ring hatch opens over the
// emitter it fires its sweeping volleys from.
void conductor(cairo_t* cr, int frame) {
  plate_ellipse(cr, 0, 8, 46, 30, alien.frame);
  plate_ellipse(cr, 0, 0, 40, 38, alien.armour);
  for (int i = 0; i < 6; ++i) {
    const double a = i * pi / 3;
    rib(cr, 30 * std::cos(a), 28 * std::sin(a), 38 * std::cos(a), 36 * std::sin(a), alien.trim, 2);
  }
  const double r = 6 + 14 * frame / 3.0;
  plate_ellipse(cr, 0, 0, 22, 22, shade(alien.frame, 0.9), 1.0);
  soft_glow(cr, 0, 0, r, hex(0x200c20), mix(eye_dark, hex(0x9a60c0), frame / 3.0));
  for (int i = 0; i < 4; ++i) {
    const double a = i * pi / 2 + pi / 4;
    const double d = 8 + 10 * frame / 3.0;
    plate_ellipse(cr, d * std::cos(a), d * std::sin(a), 9, 9, shade(alien.armour, 0.8), 1.0);
  }
}

// ---------------------------------------------------------------- the mid-boss

// A blunt hull with a deck behind the bridge and a turret mount at its stern.
void hull(cairo_t* cr, int) {
  jet(cr, 118, 6, 0, 10, 8);
  plate(cr, {-80, 6, -66, -22, -20, -30, 70, -30, 100, -18, 112, 8, 90, 30, -50, 30}, hull_livery.armour);
  plate(cr, {-60, 10, 80, 10, 92, 24, -44, 26}, hull_livery.frame, 1.0);
  plate_ellipse(cr, 0, 0, 40, 36, shade(hull_livery.armour, 0.9));
  glass_eye(cr, -24, -8, 10, 6, hull_livery.glass);
  marking(cr, {-60, -8, 60, -22, 62, -16, -58, -2}, hull_livery.trim, 0.7);
  // Mounts for the turret and the barrel.
  plate_ellipse(cr, 90, -15, 16, 10, hull_livery.frame);
  plate_ellipse(cr, -46, 14, 10, 10, hull_livery.frame);
  for (double x : {-40.0, 20.0, 70.0}) lamp(cr, x, 22, 2.5, hull_livery.light);
}
// The deck: two frames of its running lights.
void deck(cairo_t* cr, int frame) {
  plate_box(cr, -28, -8, 56, 16, 4, hull_livery.frame);
  for (int i = 0; i < 4; ++i) lamp(cr, -18 + 12 * i, 0, 2.2, (i + frame) % 2 ? hull_livery.light : hex(0x4a3a2a));
}
void hull_barrel(cairo_t* cr, int) {
  barrel(cr, 0, 89, 0, 5, hull_livery.frame);
  plate_ellipse(cr, 0, 0, 10, 10, hull_livery.armour);
}
void drone_hatch(cairo_t* cr, int frame) {
  plate_box(cr, -24, -14, 48, 28, 5, hull_livery.armour);
  hatch(cr, 0, 0, 32, 16, frame / 3.0, shade(hull_livery.frame, 1.1));
}
void hull_turret(cairo_t* cr, int frame) {
  plate_ellipse(cr, 0, 4, 24, 14, hull_livery.frame);
  plate(cr, {-22, 2, -14, -16, 14, -18, 24, 2, 14, 14, -14, 14}, hull_livery.armour);
  hatch(cr, -10, 2, 18, 12, frame / 3.0, shade(hull_livery.armour, 0.8));
  marking(cr, {4, -12, 16, -12, 16, -8, 4, -8}, hull_livery.trim, 0.6);
}

// ---------------------------------------------------------------- the boss section

// The laser sweep's emitter: an orb whose lens points to the right, where
// the beam leaves; warming (frames 0, 1) and firing (2 to 5).
void sweep_emitter(cairo_t* cr, int frame) {
  plate_ellipse(cr, 0, 0, 24, 24, alien.frame);
  plate_ellipse(cr, -4, 0, 18, 18, alien.armour, 1.0);
  for (int i = 0; i < 3; ++i) rib(cr, -18 + 8 * i, -16, -18 + 8 * i, 16, shade(alien.armour, 0.6), 2);
  const double heat = frame < 2 ? 0.3 + 0.2 * frame : 0.6 + 0.1 * (frame - 2);
  plate(cr, {14, -12, 34, -8, 38, 0, 34, 8, 14, 12}, alien.frame);
  soft_glow(cr, 36, 0, 10 + 4 * heat, hex(0x401018), mix(hex(0x802030), hex(0xe04848), heat));
}
// A beam segment: a red streak with an orange heart.
void beam_segment(cairo_t* cr, int) {
  for (int i = 0; i < 3; ++i) {
    const double h = 10 - 3 * i;
    rounded_rect(cr, -54 + 4 * i, -h / 2, 108 - 8 * i, h, h / 2);
    set_colour(cr, i == 0 ? hex(0x801828) : i == 1 ? hex(0xd03a3a) : hex(0xe8884a));
    cairo_fill(cr);
  }
}
void drone_beam(cairo_t* cr, int) {
  for (int i = 0; i < 3; ++i) {
    const double h = 8 - 2.5 * i;
    rounded_rect(cr, -22 + 3 * i, -h / 2, 44 - 6 * i, h, h / 2);
    set_colour(cr, i == 0 ? hex(0x5a1a70) : i == 1 ? hex(0xa040c0) : hex(0xd088e0));
    cairo_fill(cr);
  }
}
// The beam drone: a flat saucer with the emitter hanging under its belly.
void beam_drone(cairo_t* cr, int) {
  jet(cr, -40, -4, pi, 10, 5);
  plate(cr, {-36, -4, -20, -16, 20, -18, 42, -6, 36, 8, -30, 8}, alien.armour);
  plate_ellipse(cr, 6, -14, 14, 8, alien.frame);
  glass_eye(cr, 8, -15, 7, 4, alien.glass);
  marking(cr, {-26, 0, 30, -2, 30, 2, -26, 4}, alien.trim, 0.6);
  plate_ellipse(cr, 6, 6, 12, 6, alien.frame);
}
// The emitter under the drone: warming (0, 1), then its lens turned from
// straight down (4) toward either side (1).
void drone_emitter(cairo_t* cr, int frame) {
  plate_ellipse(cr, 0, 0, 11, 11, alien.frame);
  const double glow = frame == 0 ? 0.2 : 0.3 + 0.15 * frame;
  soft_glow(cr, 0, 4, 7, hex(0x2a1030), mix(hex(0x5a2070), hex(0xc070d0), std::min(glow, 1.0)));
}
// Impacts: a purple flash that swells, burns orange and dies to smoke over
// twelve frames.
void impact(cairo_t* cr, int frame) {
  const double t = frame / 11.0;
  const double r = 8 + 22 * std::sin(t * pi * 0.5 + 0.2);
  const Rgb hot = mix(hex(0xc070d0), hex(0xd07030), std::min(t * 2, 1.0));
  const Rgb cool = mix(hot, hex(0x2a2228), t);
  soft_glow(cr, 0, 0, r, shade(cool, 0.5), cool);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * pi / 5 + t;
    cairo_arc(cr, r * 0.8 * std::cos(a), r * 0.8 * std::sin(a) - 6 * t, 4 + 5 * t, 0, 2 * pi);
    set_colour(cr, mix(shade(hot, 0.7), hex(0x2a2228), t));
    cairo_fill(cr);
  }
}

void paint_boss2(cairo_t* cr) {
  boss_cell(cr, 1 * 16, carapace);
  for (int f = 0; f < 7; ++f) boss_cell(cr, 2 * 16 + f, core, f);
  for (int kind : {3, 4}) {
    for (int f = 0; f < 2; ++f) boss_cell(cr, kind * 16 + f, leg, f);
    boss_cell(cr, kind * 16 + 8, shin);
    boss_cell(cr, kind * 16 + 9, foot);
  }
  boss_cell(cr, 5 * 16, long_arm);
  for (int f = 0; f < 4; ++f) {
    boss_cell(cr, 6 * 16 + f, shell_gun, f);
    boss_cell(cr, 7 * 16 + f, battery, f);
    boss_cell(cr, 8 * 16 + f, conductor, f);
    boss_cell(cr, 16 * 16 + f, drone_hatch, f);
    boss_cell(cr, 17 * 16 + f, hull_turret, f);
  }
  boss_cell(cr, 15 * 16, hull);
  for (int f = 0; f < 2; ++f) boss_cell(cr, 15 * 16 + 8 + f, deck, f);
  boss_cell(cr, 15 * 16 + 10, hull_barrel);
  for (int f = 0; f < 6; ++f) boss_cell(cr, 18 * 16 + f, sweep_emitter, f);
  boss_cell(cr, 19 * 16, beam_segment);
  boss_cell(cr, 20 * 16, beam_drone);
  for (int f = 0; f < 5; ++f) boss_cell(cr, 20 * 16 + 8 + f, drone_emitter, f);
  boss_cell(cr, 21 * 16, drone_beam);
  for (int f = 0; f < 12; ++f) boss_cell(cr, 22 * 16 + f, impact, f);
}

// ---------------------------------------------------------------- bak4.bmp

// The tall explosion the sweep raises from the city: a column of fire that
// climbs from the ground, billows at the top and sinks into smoke.
void tall_blast(cairo_t* cr, int frame) {
  const double t = frame / 11.0;
  const double top = 140 - 260 * std::min(t * 1.6, 1.0);
  const Rgb fire = mix(hex(0xd07a30), hex(0x3a2a2a), t);
  const Rgb heart = mix(hex(0xe0a040), hex(0x4a3230), std::min(t * 1.3, 1.0));
  for (int i = 0; i < 9; ++i) {
    const double y = 150 - (150 - top) * i / 8.0;
    const double r = 18 + 20 * (i / 8.0) + 30 * t * (i / 8.0);
    const double wobble = 10 * std::sin(i * 1.7 + frame * 0.6);
    cairo_arc(cr, wobble, y, std::min(r, 92.0), 0, 2 * pi);
    set_colour(cr, mix(fire, hex(0x2a2024), 0.25 * (i % 2)));
    cairo_fill(cr);
    cairo_arc(cr, wobble * 0.6, y, std::min(r * 0.55, 60.0), 0, 2 * pi);
    set_colour(cr, heart);
    cairo_fill(cr);
  }
}

void paint_bak4(cairo_t* cr) {
  for (int f = 0; f < 12; ++f) centred(cr, "bak4.bmp", SpriteTable::Blasts, 5 * 16 + f, tall_blast, f);
}

// Burning dust thrown up and drifting: a dull flash that turns to a brown
// cloud over four frames.
void ground_blast(cairo_t* cr, int frame) {
  const double t = frame / 3.0;
  for (int i = 0; i < 7; ++i) {
    const double a = i * 2 * pi / 7 + 0.4 * frame;
    const double d = 14 + 16 * t;
    const double r = 16 + 10 * t - 2 * (i % 3);
    cairo_arc(cr, d * std::cos(a), d * std::sin(a) * 0.8 + 6, r, 0, 2 * pi);
    set_colour(cr, mix(hex(0xb05a28), hex(0x3a3030), t * 0.8 + 0.1 * (i % 2)));
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, 4, 18 * (1 - 0.6 * t), 0, 2 * pi);
  set_colour(cr, mix(hex(0xd08a3a), hex(0x4a3a34), t));
  cairo_fill(cr);
}

}  // namespace

void paint_ground_blasts(cairo_t* cr) {
  for (int f = 0; f < 4; ++f) centred(cr, "stage2data2.bmp", SpriteTable::Blasts, 6 * 16 + f, ground_blast, f);
}

KORVANE_ART_SHEET("boss2.bmp", paint_boss2);
KORVANE_ART_SHEET("bak4.bmp", paint_bak4);
