// boss5.bmp: stage 5's set pieces. The space bunker is built from pictures
// the game lays over each other at the parts' offsets: the fortress face
// with its two long wing rails reaching left along the top and bottom edges
// (body), the core in its socket, the main gun before it (a missile battery
// on easy and normal, a bar cannon on hard and insane), the wing guns that
// slide out of the rails, the twin turrets in their slots, the clamp
// hatches and the armour plates with their lamps. Every picture is painted
// round its part's position (x to the rear, y down, the face to the left),
// and the body's picture places its sockets and rails at the parts'
// offsets, so the pieces meet where the game puts them. Then the bunker gunboat with its engine flare, the walker drop
// ship and the scenery crawler, both of which pass far behind the playfield
// and are painted hazy, sunk into the dark of space.
//
// The fortress wears the stage's pale blue-white plating with cobalt trim
// and cold cyan lights, heavier and darker than the line machines; the core
// glows a deep violet. Nothing on it comes near the white cores of the
// bullets.
#include <cmath>

#include "bosses/stage5_boss.h"
#include "enemy_kit.h"
#include "sheet.h"

namespace {

namespace s5 = stage5_setpiece_frames;

constexpr Livery fort{hex(0x8a94aa), hex(0x343c56), hex(0x3a60b8), hex(0x24506e), hex(0x50a0c0)};
constexpr Livery boat{hex(0x929cb2), hex(0x3c4562), hex(0x4068c0), hex(0x2a5e80), hex(0x58a8c8)};
constexpr Rgb socket_dark = hex(0x151a28);
constexpr Rgb core_glow = hex(0x7048c0);
constexpr Rgb scorch = hex(0x2a2624);
constexpr Rgb space_haze = hex(0x141c30);  // the colour far things sink into

// Pictures are centred on their node's position. Rows are shared by every
// stage's boss sheet, so cells are found by this sheet's name.
// Every picture of a row, painted by frame (sub-sprites count from 0).
void row_cells(cairo_t* cr, int first, int last, void (*paint)(cairo_t*, int)) {
  each_cell(cr, "boss5.bmp", SpriteTable::Bosses, first, last, [&](cairo_t* c, double w, double h, int entry) {
    cairo_translate(c, w / 2, h / 2);
    paint(c, entry % 16 >= 8 ? entry % 16 - 8 : entry % 16);
  });
}

void rivets(cairo_t* cr, double x0, double x1, double y, double step) {
  for (double x = x0; x <= x1; x += step) {
    cairo_arc(cr, x, y, 1.2, 0, 2 * pi);
    set_colour(cr, shade(fort.frame, 0.8));
    cairo_fill(cr);
  }
}

void dark_socket(cairo_t* cr, double x, double y, double w, double h, double r) {
  plate_box(cr, x, y, w, h, r, socket_dark, 1.4);
}

// ---------------------------------------------------------------- body

// One wing rail along an edge (side -1 the top, +1 the bottom): a girder
// from the fortress to far left, with three bays the wing guns come out of.
void wing_rail(cairo_t* cr, int side) {
  const double inner = side * 198.0, outer = side * 256.0;
  plate(cr, {-446, outer, -446, inner + side * 10, -420, inner, -90, inner, -40, inner - side * 30, -40, outer},
        shade(fort.armour, 0.85), 1.6);
  // The truss along its inner face.
  for (double x = -430; x < -100; x += 24) panel_seam(cr, x, inner + side * 4, x + 12, inner + side * 18, fort.armour);
  marking(cr, {-440, inner + side * 24, -60, inner + side * 24, -60, inner + side * 28, -440, inner + side * 28},
          fort.trim, 0.8);
  // The bays: the guns ride out of them toward the playfield.
  for (double x : {-138.0, -271.0, -404.0}) {
    dark_socket(cr, x - 58, side < 0 ? inner - 4 : inner - 16, 116, 20, 3);
    for (double dx : {-40.0, 40.0}) lamp(cr, x + dx, inner + side * 36, 1.6, fort.light);
  }
}

// The fortress face: a heavy eight-sided block with the core's socket in
// its middle, the main gun's mount before it, the turret slots and the plate
// seats at the back, and two wing rails reaching left along the edges.
void fortress(cairo_t* cr, int) {
  for (int side : {-1, 1}) wing_rail(cr, side);
  // Struts from the block out to the rails.
  for (int side : {-1, 1}) {
    limb(cr, -40, side * 150.0, -100, side * 205.0, 30, 22, fort.frame);
    limb(cr, 120, side * 190.0, 60, side * 226.0, 26, 20, fort.frame);
  }
  // The block.
  plate(cr, {-160, -140, -70, -208, 190, -208, 250, -150, 250, 150, 190, 208, -70, 208, -160, 140}, fort.armour, 2.0);
  plate(cr, {-140, -128, -62, -186, 178, -186, 230, -140, 230, 140, 178, 186, -62, 186, -140, 128},
        shade(fort.armour, 0.92), 1.2);
  // Panel seams across the block, and the cobalt ring round the core.
  for (double x : {-20.0, 90.0, 200.0}) {
    panel_seam(cr, x, -186, x, -90, fort.armour);
    panel_seam(cr, x, 90, x, 186, fort.armour);
  }
  for (double y : {-150.0, 150.0}) panel_seam(cr, -40, y, 220, y, fort.armour);
  plate_box(cr, -80, -84, 156, 168, 12, fort.trim, 1.4);
  // Cobalt chevrons along the face.
  for (int side : {-1, 1})
    marking(cr, {-150, side * 134.0, -66, side * 196.0, -44, side * 196.0, -126, side * 134.0}, fort.trim, 0.9);
  // The main gun's mount: a deep ring round the gun.
  plate_ellipse(cr, -96, 0, 78, 86, fort.frame, 1.6);
  plate_ellipse(cr, -96, 0, 66, 74, socket_dark, 1.2);
  // The core's socket.
  dark_socket(cr, -72, -76, 140, 152, 10);
  for (int side : {-1, 1}) rivets(cr, -60, 56, side * 82.0, 8);
  // The turret slots: rails the turrets slide along, and the plate seats.
  for (int side : {-1, 1}) {
    dark_socket(cr, 70, side * 98.0 - 24, 176, 48, 6);
    panel_seam(cr, 76, side * 98.0, 240, side * 98.0, fort.frame);
    plate_ellipse(cr, 128, side * 176.0, 30, 28, fort.frame, 1.2);
  }
  // Vents and lights at the back.
  for (double y : {-40.0, -20.0, 0.0, 20.0, 40.0}) {
    plate_box(cr, 120, y - 7, 90, 14, 2, fort.frame, 1.0);
    cairo_rectangle(cr, 124, y - 3, 82, 6);
    set_colour(cr, socket_dark);
    cairo_fill(cr);
  }
  for (double y : {-170.0, 170.0}) lamp(cr, 30, y, 2.0, fort.light);
  for (double y : {-120.0, 120.0}) lamp(cr, 236, y, 2.0, fort.light);
  glass_eye(cr, 60, -150, 18, 6, fort.glass);
  glass_eye(cr, 60, 150, 18, 6, fort.glass);
}

// ---------------------------------------------------------------- core

// The core: a reactor in its housing (80 x 120 round its centre, 11 px
// back) with two volley ports before it, above and below.
void core(cairo_t* cr, int frame) {
  const bool burnt = frame == 1;
  const Rgb housing = burnt ? shade(fort.frame, 0.7) : fort.frame;
  plate_box(cr, -29, -60, 80, 120, 8, housing, 1.6);
  for (int side : {-1, 1}) {
    plate_box(cr, -62, side * 50.0 - 13, 62, 26, 4, burnt ? scorch : fort.armour, 1.3);
    cairo_rectangle(cr, -64, side * 50.0 - 6, 10, 12);
    set_colour(cr, socket_dark);
    cairo_fill(cr);
  }
  plate_ellipse(cr, 11, 0, 32, 48, burnt ? scorch : shade(fort.armour, 0.9), 1.4);
  if (burnt) {
    plate_ellipse(cr, 11, 0, 20, 32, socket_dark, 1.0);
    panel_seam(cr, -4, -30, 18, 8, fort.frame);
    panel_seam(cr, 20, -10, 30, 34, fort.frame);
    return;
  }
  // The reactor: a violet glow in rings, its brightest part far from white.
  glow_ellipse(cr, 11, 0, 22, 36, core_glow);
  plate_ellipse(cr, 11, 0, 10, 18, shade(core_glow, 1.3), 0.8);
  for (int i = 0; i < 6; ++i) lamp(cr, 11 + 27 * std::cos(i * pi / 3), 40 * std::sin(i * pi / 3), 1.8, fort.light);
}

// ---------------------------------------------------------------- main guns

// The ports above and below every main gun that fire the seeding bolts
// (x -49, y +-50).
void bolt_ports(cairo_t* cr) {
  for (int side : {-1, 1}) {
    plate_box(cr, -44, side * 50.0 - 14, 74, 28, 5, fort.armour, 1.4);
    barrel(cr, -30, 22, side * 50.0, 6, fort.frame);
    marking(cr, {-10, side * 50.0 - 10, 20, side * 50.0 - 10, 20, side * 50.0 - 6, -10, side * 50.0 - 6}, fort.trim, 0.7);
  }
}

// Easy and normal: a missile battery, its block 78 x 64 (28 px back) with
// two launch tubes that open at x -15, y +-19.
void missile_gun(cairo_t* cr, int) {
  bolt_ports(cr);
  plate_box(cr, -11, -32, 78, 64, 6, fort.armour, 1.6);
  plate(cr, {-22, -30, -11, -32, -11, 32, -22, 30}, fort.frame, 1.3);
  for (int side : {-1, 1}) {
    plate_ellipse(cr, -15, side * 19.0, 9, 9, fort.frame, 1.2);
    plate_ellipse(cr, -15, side * 19.0, 5.5, 5.5, socket_dark, 0.8);
  }
  marking(cr, {10, -26, 60, -26, 60, -20, 10, -20}, fort.trim, 0.8);
  marking(cr, {10, 20, 60, 20, 60, 26, 10, 26}, fort.trim, 0.8);
  for (double y : {-8.0, 8.0}) plate_box(cr, 20, y - 5, 38, 10, 2, fort.frame, 1.0);
  lamp(cr, 50, 0, 2.0, fort.light);
}

// Hard and insane: a bar cannon, its block 80 x 64 (30 px forward) round a
// wide square barrel whose mouth is at x -73.
void bar_gun(cairo_t* cr, int) {
  bolt_ports(cr);
  plate_box(cr, -66, -32, 78, 64, 6, fort.armour, 1.6);
  plate_box(cr, -78, -20, 40, 40, 3, fort.frame, 1.6);
  cairo_rectangle(cr, -78, -13, 7, 26);
  set_colour(cr, socket_dark);
  cairo_fill(cr);
  for (double y : {-26.0, 22.0}) marking(cr, {-36, y, 4, y, 4, y + 4, -36, y + 4}, fort.trim, 0.8);
  plate_box(cr, -30, -12, 36, 24, 3, shade(fort.frame, 1.2), 1.0);
  lamp(cr, 0, 0, 2.0, fort.light);
}

// ---------------------------------------------------------------- wing gun

// A launcher pod 132 x 102: folded (frame 2) its shutters are shut; out
// (frame 0) its two bays stand open toward both edges; burnt out (frame 1)
// a scorched shell.
void wing_gun(cairo_t* cr, int frame) {
  const bool wreck = frame == 1, folded = frame == 2;
  plate(cr, {-66, -36, -50, -51, 50, -51, 66, -36, 66, 36, 50, 51, -50, 51, -66, 36},
        wreck ? scorch : fort.armour, 1.8);
  if (wreck) {
    plate_ellipse(cr, -10, 4, 30, 22, socket_dark, 1.0);
    panel_seam(cr, -50, -30, 20, 10, fort.frame);
    panel_seam(cr, 10, -40, 40, 30, fort.frame);
    panel_seam(cr, -40, 30, 0, 0, fort.frame);
    return;
  }
  for (int side : {-1, 1}) {
    if (folded) {
      plate_box(cr, -40, side * 26.0 - 10, 80, 20, 3, fort.frame, 1.2);
      for (double x = -34; x < 40; x += 10) panel_seam(cr, x, side * 26.0 - 8, x, side * 26.0 + 8, fort.armour);
    } else {
      dark_socket(cr, -40, side * 26.0 - 12, 80, 24, 3);
      for (double x : {-20.0, 0.0, 20.0}) lamp(cr, x, side * 26.0, 1.6, fort.light);
    }
  }
  plate_box(cr, -56, -9, 112, 18, 3, fort.frame, 1.2);
  marking(cr, {-60, -4, -44, -4, -44, 4, -60, 4}, fort.trim, 0.8);
  marking(cr, {44, -4, 60, -4, 60, 4, 44, 4}, fort.trim, 0.8);
}

// ---------------------------------------------------------------- plates, lamps and hatches

void armour_plate(cairo_t* cr, int frame) {
  const double r = 26;
  const double k = r * 0.42;
  plate(cr, {-r, -k, -k, -r, k, -r, r, -k, r, k, k, r, -k, r, -r, k}, shade(fort.armour, 0.95), 1.6);
  plate(cr, {-r + 6, -k + 2, -k + 2, -r + 6, k - 2, -r + 6, r - 6, -k + 2, r - 6, k - 2, k - 2, r - 6, -k + 2,
             r - 6, -r + 6, k - 2},
        shade(fort.armour, 1.05), 1.0);
  const double stripe = frame == 0 ? -1 : 1;  // the upper and lower plates lean their stripes apart
  marking(cr, {-14, stripe * 4, 14, stripe * -10, 14, stripe * -4, -14, stripe * 10}, fort.trim, 0.8);
  for (int i = 0; i < 8; ++i) lamp(cr, 20 * std::cos(i * pi / 4 + pi / 8), 20 * std::sin(i * pi / 4 + pi / 8), 1.1, fort.frame);
}

void plate_lamp(cairo_t* cr, int frame) {
  plate_ellipse(cr, 0, 0, 6, 6, fort.frame, 1.0);
  lamp(cr, 0, 0, 3.6, frame == 1 ? fort.light : shade(fort.light, 0.4));
}

// A clamp: a hub and a bar with claws, swung 45 degrees open when it comes
// in and shut (level) as the fortress closes up.
void hatch(cairo_t* cr, int) {
  for (int side : {-1, 1}) {
    plate(cr, {side * 8.0, -5, side * 26.0, -7, side * 30.0, -2, side * 30.0, 2, side * 26.0, 7, side * 8.0, 5},
          fort.armour, 1.3);
    marking(cr, {side * 18.0, -3, side * 24.0, -3, side * 24.0, 3, side * 18.0, 3}, fort.trim, 0.6);
  }
  plate_ellipse(cr, 0, 0, 11, 11, fort.frame, 1.4);
  plate_ellipse(cr, 0, 0, 5, 5, shade(fort.armour, 0.8), 1.0);
}

// ---------------------------------------------------------------- turrets

// A twin turret, 140 x 36 round its centre, its gun at x -77; folded (frame
// 1) the gun is drawn in and the shutter is shut. The lower twin is the
// upper one upside down.
void turret(cairo_t* cr, int frame, int side) {
  const bool folded = frame == 1;
  plate(cr, {-56, side * -18.0, 60, side * -18.0, 70, side * -8.0, 70, side * 18.0, -60, side * 18.0, -70, side * 8.0},
        fort.armour, 1.6);
  if (folded) {
    plate_box(cr, -60, -5, 30, 10, 2, fort.frame, 1.2);
  } else {
    barrel(cr, -40, 38, 0, 4.5, fort.frame);
    lamp(cr, -30, side * -9.0, 1.6, fort.light);
  }
  plate_box(cr, -32, -11, 64, 22, 4, fort.frame, 1.2);
  glass_eye(cr, -12, 0, 8, 4, fort.glass);
  marking(cr, {10, side * 12.0, 58, side * 12.0, 58, side * 15.0, 10, side * 15.0}, fort.trim, 0.7);
  for (double x : {20.0, 32.0, 44.0}) panel_seam(cr, x, -8, x, 8, fort.armour);
}
void upper_turret(cairo_t* cr, int frame) { turret(cr, frame, -1); }
void lower_turret(cairo_t* cr, int frame) { turret(cr, frame, 1); }

// ---------------------------------------------------------------- gunboat

// The bunker gunboat: a hull 140 x 64 (18 px forward), a tall mast 24 x 164
// through it (25 px back) and the long laser keel 226 x 8 below (69 px down)
// whose emitter fires 163 px ahead. The engine block rides on it as a
// sub-sprite.
void gunboat(cairo_t* cr, int) {
  const Livery& l = boat;
  // The keel and the struts down to it.
  for (double x : {-80.0, 0.0, 60.0}) limb(cr, x, 20, x - 8, 66, 8, 6, l.frame);
  plate_box(cr, -124, 64, 226, 10, 3, l.frame, 1.4);
  plate(cr, {-128, 66, -118, 62, -112, 62, -112, 76, -118, 76, -128, 72}, shade(l.frame, 1.2), 1.0);
  for (double x = -100; x < 96; x += 16) lamp(cr, x, 69, 1.1, shade(l.light, 0.6));
  // The mast.
  plate(cr, {13, -82, 37, -78, 37, 78, 13, 82}, l.frame, 1.5);
  for (double y : {-70.0, -50.0, 50.0, 70.0}) panel_seam(cr, 15, y, 35, y, l.armour);
  lamp(cr, 25, -76, 1.8, l.light);
  lamp(cr, 25, 76, 1.8, l.light);
  // The hull, its prow to the left.
  plate(cr, {-88, 0, -70, -26, -40, -32, 50, -32, 52, 32, -40, 32, -70, 26}, l.armour, 1.8);
  plate(cr, {-60, -20, 40, -22, 40, -14, -56, -12}, shade(l.armour, 1.08), 1.0);
  marking(cr, {-80, 0, -66, -10, -40, -10, -52, 0, -40, 10, -66, 10}, l.trim);
  glass_eye(cr, -34, -18, 12, 5, l.glass);
  for (double x : {-20.0, 0.0, 20.0}) plate_box(cr, x - 6, 18, 12, 10, 2, l.frame, 1.0);
  for (double x : {-10.0, 10.0, 30.0}) lamp(cr, x, -26, 1.3, l.light);
}

// The engine block at its stern: dark nozzles, or the flare that lights
// them as it leaves (frames 1 to 5 swelling and dying).
void gunboat_engine(cairo_t* cr, int frame) {
  const Livery& l = boat;
  static constexpr double flare[s5::gunboat_flare_steps] = {0, 6, 12, 16, 12, 6};
  for (int side : {-1, 1}) {
    if (flare[frame] > 0) jet(cr, 16, side * 16.0, 0, flare[frame], 6);
    plate_box(cr, 4, side * 16.0 - 8, 14, 16, 3, socket_dark, 1.2);
  }
  plate_box(cr, -20, -28, 28, 56, 6, l.frame, 1.5);
  marking(cr, {-16, -4, 4, -4, 4, 4, -16, 4}, l.trim, 0.7);
}

// ---------------------------------------------------------------- far pieces

// The far pieces are painted in colours sunk toward the dark of space.
Livery hazed(const Livery& l, double haze) {
  return {mix(l.armour, space_haze, haze), mix(l.frame, space_haze, haze), mix(l.trim, space_haze, haze),
          mix(l.glass, space_haze, haze), mix(l.light, space_haze, haze)};
}

// The walker drop ship, painted nose left (the game turns it to fly right):
// two hulls above and below a cradle where the walker rides, joined by a
// bridge at the bow and an engine beam at the stern. Far away (frame 0) it
// is sunk deep into the haze; coming forward (frame 1) its lights show.
void drop_ship(cairo_t* cr, int frame) {
  const Livery l = hazed(fort, frame == 0 ? 0.5 : 0.2);
  plate_box(cr, 30, -40, 34, 80, 6, l.frame, 1.4);  // the engine beam
  for (int side : {-1, 1}) {
    jet(cr, 64, side * 30.0, 0, frame == 0 ? 4 : 7, 4);
    plate(cr, {-66, side * 30.0, -50, side * 42.0, 60, side * 42.0, 66, side * 34.0, 66, side * 20.0, -44, side * 18.0},
          l.armour, 1.4);
    marking(cr, {-40, side * 30.0, 40, side * 32.0, 40, side * 36.0, -40, side * 34.0}, l.trim, 0.7);
    if (frame == 1) lamp(cr, -54, side * 32.0, 1.6, l.light);
  }
  plate(cr, {-56, -20, -34, -24, -34, 24, -56, 20}, l.frame, 1.2);  // the bridge at the bow
  glass_eye(cr, -46, 0, 6, 10, l.glass);
  // The cradle, empty between the hulls but for its clamps.
  dark_socket(cr, -28, -16, 56, 32, 4);
  for (int side : {-1, 1}) plate_box(cr, -6, side * 13.0 - 3, 12, 6, 2, l.frame, 0.8);
}

// The scenery crawler, heading right along the station far behind: a small
// tug on a track, in three gears (the faster ones longer and trimmed).
void crawler(cairo_t* cr, int gear) {
  const Livery l = hazed(boat, 0.5);
  const double len = 26 + 4 * gear;
  plate_box(cr, -len, 6, 2 * len, 10, 5, shade(l.frame, 0.8), 1.2);
  for (double x = -len + 6; x < len - 3; x += 8) plate_ellipse(cr, x, 11, 3, 3, l.frame, 0.8);
  plate(cr, {-len + 4, 6, -len + 8, -10, len - 12, -12, len, -2, len, 6}, l.armour, 1.3);
  glass_eye(cr, len - 10, -4, 4, 3, l.glass);
  for (int i = 0; i <= gear; ++i) marking(cr, {-len + 10 + i * 8.0, -8, -len + 14 + i * 8.0, -8, -len + 12 + i * 8.0, 2, -len + 8 + i * 8.0, 2}, l.trim, 0.6);
  lamp(cr, -len + 6, -6, 1.3, l.light);
}

void paint_boss5(cairo_t* cr) {
  row_cells(cr, 1 * 16, 1 * 16, fortress);
  row_cells(cr, 2 * 16, 2 * 16 + 1, core);
  row_cells(cr, 3 * 16, 3 * 16, missile_gun);
  row_cells(cr, 9 * 16, 9 * 16, bar_gun);
  row_cells(cr, 4 * 16, 4 * 16 + 2, wing_gun);
  row_cells(cr, 5 * 16, 5 * 16, [](cairo_t* c, int) { armour_plate(c, 0); });
  row_cells(cr, 6 * 16, 6 * 16, [](cairo_t* c, int) { armour_plate(c, 1); });
  row_cells(cr, 5 * 16 + 8, 5 * 16 + 9, plate_lamp);
  row_cells(cr, 7 * 16, 7 * 16 + 1, upper_turret);
  row_cells(cr, 8 * 16, 8 * 16 + 1, lower_turret);
  row_cells(cr, 10 * 16, 10 * 16, hatch);
  row_cells(cr, 21 * 16, 21 * 16, gunboat);
  row_cells(cr, 21 * 16 + 8, 21 * 16 + 13, gunboat_engine);
  row_cells(cr, 22 * 16, 22 * 16 + 1, drop_ship);
  row_cells(cr, 23 * 16, 23 * 16 + 2, crawler);
}

}  // namespace

KORVANE_ART_SHEET("boss5.bmp", paint_boss5);
