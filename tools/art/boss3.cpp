// boss3.bmp: stage 3's set pieces. The land ship is built from five pictures
// the game lays over each other at the parts' offsets: the chassis with its
// tracks and stacks (body), the hull with its bridge tower (the core, the one
// target that ends the fight), the main turret with its long laser barrel,
// the triple hatch gun and the sweeping gun, each gun with its hatches as
// sub-sprites. Every picture is painted in the ship's own coordinates (x to
// the rear, y down, the ship facing left) and shifted by its part's offset,
// so the pieces meet where the game puts them. The launch bay under the hull
// is an enemy of teki3.bmp. Then the breakable wall blocks and their debris,
// the ground tank, the transporter and the missile.
//
// The ship wears the desert's sand and olive with rust-red trim; its lights
// are dim amber, far below the white cores of the bullets.
#include <cmath>

#include "bosses/stage3_boss.h"
#include "enemy_kit.h"
#include "sheet.h"

namespace {

namespace s3 = stage3_setpiece_frames;

constexpr Livery ship{hex(0x7e7352), hex(0x3e3a2c), hex(0x943828), hex(0x2a6676), hex(0xd08a34)};
constexpr Livery tank_livery{hex(0x6e7650), hex(0x383d2a), hex(0xa8432a), hex(0x2a6676), hex(0xe09a40)};
constexpr Rgb track_dark = hex(0x24221c);
constexpr Rgb hazard = hex(0xa88a30);

struct Offset {
  double x, y;
};
constexpr Offset at_core{0, 0}, at_turret{-66, -59}, at_triple{-86, 50}, at_sweeper{-40, 50};

// Runs paint with the origin on the part's position (the picture's centre),
// shifted so that it draws in the ship's coordinates. Rows are shared by
// every stage's boss sheet, so cells are found by this sheet's name.
void ship_cell(cairo_t* cr, int entry, Offset part, void (*paint)(cairo_t*, int), int frame = 0) {
  each_cell(cr, "boss3.bmp", SpriteTable::Bosses, entry, entry, [&](cairo_t* c, double w, double h, int) {
    cairo_translate(c, w / 2 - part.x, h / 2 - part.y);
    paint(c, frame);
  });
}
void centred_cell(cairo_t* cr, int entry, void (*paint)(cairo_t*, int), int frame = 0) {
  ship_cell(cr, entry, Offset{0, 0}, paint, frame);
}

void vent(cairo_t* cr, double x, double y, double w, double h, int slots) {
  plate_box(cr, x, y, w, h, 1.5, ship.frame, 1.0);
  for (int i = 0; i < slots; ++i) {
    cairo_rectangle(cr, x + 2 + i * (w - 4) / slots, y + 2, (w - 4) / slots - 1.5, h - 4);
    set_colour(cr, hex(0x15140f));
    cairo_fill(cr);
  }
}

void hazard_band(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip_preserve(cr);
  set_colour(cr, hazard);
  cairo_fill(cr);
  for (double s = x - h; s < x + w; s += 8) {
    cairo_move_to(cr, s, y + h);
    cairo_line_to(cr, s + h, y);
    cairo_line_to(cr, s + h + 3.5, y);
    cairo_line_to(cr, s + 3.5, y + h);
    cairo_close_path(cr);
  }
  set_colour(cr, hex(0x201e18));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_rectangle(cr, x, y, w, h);
  outline(cr, 1.0);
}

// ---------------------------------------------------------------- chassis (body)

// The chassis: two track units under the hull, the engine deck behind it
// with two smoke stacks, and the ram at the bow. Mostly covered by the hull;
// what shows is below, behind and in front of it.
void chassis(cairo_t* cr, int) {
  // Tracks along the bottom, reaching below the playfield.
  for (double x0 : {-150.0, 10.0}) {
    plate_box(cr, x0, 128, 140, 40, 16, track_dark, 1.6);
    for (double x = x0 + 10; x < x0 + 135; x += 10) {
      cairo_rectangle(cr, x, 130, 5, 4);
      cairo_rectangle(cr, x, 162, 5, 4);
    }
    set_colour(cr, hex(0x4a463a));
    cairo_fill(cr);
    for (double x = x0 + 18; x < x0 + 130; x += 26) plate_ellipse(cr, x, 148, 11, 11, ship.frame, 1.2);
  }
  // The engine deck behind the hull and its stacks.
  plate(cr, {120, 20, 158, 34, 160, 130, 120, 130}, shade(ship.armour, 0.8), 1.4);
  for (double x : {128.0, 144.0}) {
    plate_box(cr, x - 5, -60, 11, 84, 2, ship.frame, 1.2);
    cairo_rectangle(cr, x - 4, -60, 9, 5);
    set_colour(cr, hex(0x12110c));
    cairo_fill(cr);
    hazard_band(cr, x - 5, -40, 11, 6);
  }
  vent(cr, 126, 60, 30, 14, 4);
  vent(cr, 126, 84, 30, 14, 4);
  // The ram at the bow, low and wedge shaped.
  plate(cr, {-160, 120, -140, 70, -126, 70, -126, 140, -156, 140}, shade(ship.frame, 1.1), 1.5);
  panel_seam(cr, -152, 110, -132, 80, ship.frame);
}

// ---------------------------------------------------------------- hull (core)

// The hull: a long armoured deck (its lower box, 266 x 104 at +95), the
// central casemate (126 x 98 at the centre, nudged 4 px back) and the bridge
// tower (14 x 270 at +22) rising through it. The reactor grille on the deck
// and the bridge's slit windows mark it as the ship's heart.
void hull(cairo_t* cr, int) {
  // The deck.
  plate(cr, {-133, 60, -120, 43, 120, 43, 133, 60, 133, 147, -133, 147}, ship.armour, 1.8);
  for (double x = -110; x <= 110; x += 44) panel_seam(cr, x, 46, x, 144, ship.armour);
  panel_seam(cr, -130, 100, 130, 100, ship.armour);
  hazard_band(cr, -128, 136, 256, 8);
  marking(cr, {-120, 60, -60, 60, -60, 68, -120, 68}, ship.trim, 0.8);
  marking(cr, {60, 60, 120, 60, 120, 68, 60, 68}, ship.trim, 0.8);
  // The muzzles of the core's salvos along the deck, open to the sky.
  for (double x : {22.0, 60.0, 98.0}) {
    plate_box(cr, x - 9, 70, 18, 14, 3, ship.frame, 1.2);
    cairo_rectangle(cr, x - 5, 72, 10, 6);
    set_colour(cr, hex(0x100e0a));
    cairo_fill(cr);
  }
  // The reactor grille: the glow of the ship's heart, kept dim.
  plate_box(cr, -40, 104, 120, 26, 4, ship.frame, 1.3);
  for (int i = 0; i < 7; ++i) {
    cairo_rectangle(cr, -35 + i * 16.5, 108, 11, 18);
    set_colour(cr, mix(hex(0x6a2810), hex(0xb05020), (i % 3) / 2.0));
    cairo_fill(cr);
  }
  // The casemate.
  plate(cr, {-59, -30, -40, -49, 50, -49, 67, -30, 67, 49, -59, 49}, shade(ship.armour, 1.06), 1.7);
  panel_seam(cr, -55, 0, 63, 0, ship.armour);
  vent(cr, -50, 12, 40, 14, 5);
  vent(cr, 34, 12, 28, 14, 3);
  // The bridge tower through it, with its slit windows and mast.
  plate_box(cr, 15, -135, 14, 200, 3, shade(ship.frame, 1.2), 1.4);
  plate_box(cr, 6, -112, 32, 26, 4, ship.armour, 1.4);
  for (int i = 0; i < 3; ++i) glass_eye(cr, 12 + i * 10, -100, 3, 2, ship.glass);
  plate_box(cr, 9, -60, 26, 18, 3, ship.armour, 1.3);
  glass_eye(cr, 22, -51, 9, 2.5, ship.glass);
  lamp(cr, 22, -132, 2.2, ship.light);
  lamp(cr, 22, -20, 1.8, ship.light);
  marking(cr, {-20, -40, 0, -40, 0, -32, -20, -32}, ship.trim, 0.8);
}

// ---------------------------------------------------------------- main turret

// The main turret, facing left (the game turns it): a domed mantlet of
// radius 35 flanked by two armoured sponsons (radius 17, 24 px ahead and
// 50 px to each side) and a long laser barrel reaching 72 px ahead.
void main_turret(cairo_t* cr, int) {
  cairo_translate(cr, at_turret.x, at_turret.y);
  for (double side : {-1.0, 1.0}) {
    plate(cr, {-14, side * 34, 10, side * 30, 10, side * 40, -14, side * 44}, ship.frame, 1.2);
    plate_ellipse(cr, -24, side * 50, 17, 17, ship.armour, 1.5);
    plate_ellipse(cr, -24, side * 50, 9, 9, shade(ship.armour, 0.8), 1.0);
    lamp(cr, -30, side * 50, 2, ship.light);
  }
  barrel(cr, 20, 62, 0, 6, ship.frame);
  plate_box(cr, -72, -8, 12, 16, 3, shade(ship.frame, 1.2), 1.3);  // the emitter
  cairo_arc(cr, -68, 0, 4, 0, 2 * pi);
  set_colour(cr, hex(0x5a2a50));
  cairo_fill(cr);
  plate_ellipse(cr, 0, 0, 35, 33, ship.armour, 1.8);
  plate_ellipse(cr, 4, 0, 24, 22, shade(ship.armour, 0.88), 1.2);
  hazard_band(cr, 22, -14, 8, 28);
  glass_eye(cr, -16, -12, 5, 3, ship.glass);
  marking(cr, {-6, 12, 12, 12, 12, 18, -6, 18}, ship.trim, 0.8);
}

// ---------------------------------------------------------------- triple hatch gun

// A squat gun house (radius 48) with three hatch wells along its top, where
// the hatches (sub-sprites) open.
void gun_house(cairo_t* cr, bool three) {
  plate(cr, {-46, 10, -40, -26, -20, -40, 20, -40, 40, -26, 46, 10, 40, 40, -40, 40}, shade(ship.armour, 0.92), 1.7);
  panel_seam(cr, -44, 14, 44, 14, ship.armour);
  vent(cr, -30, 22, 60, 12, 6);
  if (three) {
    for (int i = -1; i <= 1; ++i) plate_box(cr, i * s3::triple_hatch_dx - 9, -11, 18, 22, 3, ship.frame, 1.2);
  } else {
    plate_box(cr, -14, s3::sweep_hatch_dy - 9, 28, 18, 3, ship.frame, 1.2);
    barrel(cr, 10, 46, s3::sweep_hatch_dy, 3, ship.frame);
  }
  marking(cr, {-38, -20, -26, -32, -22, -32, -34, -20}, ship.trim, 0.8);
}
void triple_gun(cairo_t* cr, int) {
  cairo_translate(cr, at_triple.x, at_triple.y);
  gun_house(cr, true);
}
void sweeping_gun(cairo_t* cr, int) {
  cairo_translate(cr, at_sweeper.x, at_sweeper.y);
  gun_house(cr, false);
}

// A hatch over its well: plates that slide apart to bare the muzzle.
void hatch(cairo_t* c, double w, double h, int step) {
  const double open = step / 3.0;
  cairo_rectangle(c, 1, 1, w - 2, h - 2);
  set_colour(c, hex(0x0e0d0a));
  cairo_fill(c);
  if (step > 0) {
    cairo_arc(c, w / 2, h / 2, std::min(w, h) * 0.22 * open + 1, 0, 2 * pi);
    set_colour(c, hex(0x6a3018));
    cairo_fill(c);
  }
  const double lid = (w / 2 - 1) * (1 - open * 0.8);
  plate_box(c, 1, 1, lid, h - 2, 1.5, ship.armour, 1.0);
  plate_box(c, w - 1 - lid, 1, lid, h - 2, 1.5, ship.armour, 1.0);
}

// ---------------------------------------------------------------- walls and debris

// The blocks in the base's walls, one face per building: concrete, bunker
// steel, barracks brick, hangar plate, command block panel, tower cap. Each
// shows cracks so it reads as breakable.
void wall_block(cairo_t* c, double w, double h, int face) {
  static constexpr uint32_t faces[s3::wall_frames] = {0x6e6656, 0x5a5e5a, 0x7a5a46, 0x646a5c, 0x5e5a66, 0x6a6050};
  const Rgb base = hex(faces[face]);
  plate_box(c, 1, 1, w - 2, h - 2, 2, base, 1.4);
  if (face == 2) {  // brick courses
    for (int r = 0; r < 4; ++r) panel_seam(c, 3, 9.0 + r * 8, w - 3, 9.0 + r * 8, base);
  } else {
    panel_seam(c, 3, h / 2, w - 3, h / 2, base);
  }
  Rng rng(static_cast<uint32_t>(face + 31));
  // Cracks from a corner.
  cairo_move_to(c, 4, 6);
  for (int i = 0; i < 4; ++i) cairo_line_to(c, 6 + i * 7 + rng.uniform(-2, 2), 8 + i * 6 + rng.uniform(-3, 3));
  set_colour(c, shade(base, 0.4));
  cairo_set_line_width(c, 1.2);
  cairo_stroke(c);
  for (double x : {6.0, w - 7}) {
    cairo_arc(c, x, h - 7, 1.4, 0, 2 * pi);
    set_colour(c, shade(base, 1.2));
    cairo_fill(c);
  }
}

void debris(cairo_t* c, double w, double h, int step) {
  cairo_translate(c, w / 2, h / 2);
  cairo_rotate(c, step * pi / 3);
  Rng rng(static_cast<uint32_t>(step + 7));
  plate(c, {-10, -6, 2, -11, 11, -2, 6, 9, -7, 8}, hex(0x6a6252), 1.3);
  for (int i = 0; i < 3; ++i) {
    const double x = rng.uniform(-13, 11), y = rng.uniform(-13, 11);
    plate(c, {x, y, x + 4, y + 1, x + 2, y + 4}, hex(0x57503f), 0.9);
  }
}

// ---------------------------------------------------------------- tank, transporter, missile

void tank_hull(cairo_t* c, double w, double h, int) {
  cairo_translate(c, w / 2, h / 2);
  plate_box(c, -46, 2, 92, 9, 4, track_dark, 1.3);
  for (double x = -38; x <= 38; x += 12.6) plate_ellipse(c, x, 6.5, 3.5, 3.5, tank_livery.frame, 0.9);
  plate(c, {-44, 2, -36, -9, 36, -9, 44, 2}, tank_livery.armour, 1.4);
  marking(c, {-20, -6, -8, -6, -8, -2, -20, -2}, tank_livery.trim, 0.7);
}
// The turret faces left (the game turns it), its barrel 20 px to the muzzle.
void tank_turret(cairo_t* c, double w, double h, int) {
  cairo_translate(c, w / 2, h / 2);
  barrel(c, -4, 20, 0, 1.8, tank_livery.frame);
  plate_ellipse(c, 2, 0, 10, 6.5, shade(tank_livery.armour, 1.05), 1.2);
  lamp(c, 6, -2, 1.3, tank_livery.light);
}

void transporter(cairo_t* c, double w, double h, int step) {
  cairo_translate(c, w / 2, h / 2);
  plate(c, {-46, 6, -46, -6, -30, -12, 40, -12, 46, -4, 46, 6}, tank_livery.armour, 1.4);
  plate_box(c, -40, -11, 22, 10, 2, tank_livery.frame, 1.0);  // the rocket rack at its tail
  glass_eye(c, 38, -6, 4, 2.5, tank_livery.glass);               // cab at the front (it drives right)
  for (double x : {-32.0, -8.0, 16.0, 36.0}) {
    plate_ellipse(c, x, 8, 5.5, 5.5, track_dark, 1.1);
    const double a = step * pi / 8 + x;
    panel_seam(c, x - 4 * std::cos(a), 8 - 4 * std::sin(a), x + 4 * std::cos(a), 8 + 4 * std::sin(a), tank_livery.armour);
  }
  marking(c, {0, -9, 20, -9, 20, -5, 0, -5}, tank_livery.trim, 0.7);
}

// The missile, nose left: three hit circles along its body; the bursting
// variant carries a red warhead and red bands.
void missile(cairo_t* c, double w, double h, int frame) {
  cairo_translate(c, w / 2, h / 2);
  const bool bursting = frame >= s3::missile_steps;
  const int flicker = frame % s3::missile_steps;
  jet(c, 11, 0, 0, 3 + flicker, 2.6);
  plate(c, {-14, 0, -10, -3.6, 12, -3.6, 12, 3.6, -10, 3.6}, bursting ? hex(0x9a3a2a) : ship.armour, 1.0);
  plate(c, {8, -3.6, 13, -5.8, 13, 5.8, 8, 3.6}, ship.frame, 0.8);
  if (bursting) marking(c, {-2, -3.2, 1, -3.2, 1, 3.2, -2, 3.2}, hazard, 0.5);
}

void paint_boss3(cairo_t* cr) {
  centred_cell(cr, 1 * 16, chassis);
  ship_cell(cr, 2 * 16, at_core, hull);
  ship_cell(cr, 3 * 16, at_turret, main_turret);
  ship_cell(cr, 4 * 16, at_triple, triple_gun);
  ship_cell(cr, 5 * 16, at_sweeper, sweeping_gun);
  for (int row : {4, 5})
    each_cell(cr, "boss3.bmp", SpriteTable::Bosses, row * 16 + 8, row * 16 + 11,
              [](cairo_t* c, double w, double h, int entry) { hatch(c, w, h, entry % 16 - 8); });
  each_cell(cr, "boss3.bmp", SpriteTable::Bosses, 21 * 16, 21 * 16 + 15,
            [](cairo_t* c, double w, double h, int entry) { wall_block(c, w, h, entry % 16); });
  each_cell(cr, "boss3.bmp", SpriteTable::Bosses, 22 * 16, 22 * 16 + 15,
            [](cairo_t* c, double w, double h, int entry) { debris(c, w, h, entry % 16); });
  each_cell(cr, "boss3.bmp", SpriteTable::Bosses, 23 * 16, 23 * 16,
            [](cairo_t* c, double w, double h, int entry) { tank_hull(c, w, h, entry); });
  each_cell(cr, "boss3.bmp", SpriteTable::Bosses, 23 * 16 + 8, 23 * 16 + 8,
            [](cairo_t* c, double w, double h, int entry) { tank_turret(c, w, h, entry); });
  each_cell(cr, "boss3.bmp", SpriteTable::Bosses, 24 * 16, 24 * 16 + 15,
            [](cairo_t* c, double w, double h, int entry) { transporter(c, w, h, entry % 16); });
  each_cell(cr, "boss3.bmp", SpriteTable::Bosses, 25 * 16, 25 * 16 + 15,
            [](cairo_t* c, double w, double h, int entry) { missile(c, w, h, entry % 16); });
}

}  // namespace

KORVANE_ART_SHEET("boss3.bmp", paint_boss3);
