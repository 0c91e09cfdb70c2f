// The mid-game demo's actors, row = the actor's kind. demochr.bmp: the
// launch (cradle, the craft rising on its flame, smoke and dust, the
// mechanic who watches it go) and the climb (the craft at full thrust and its
// exhaust). demochr2.bmp: the enemy fleet (flagship, carrier and cruiser,
// each turned over because the scene turns them round to fly right), the
// escorts (the game's diver and swooper), the warp flares, the fortress and
// two kinds of tumbling wreckage.
#include <cmath>

#include "art.h"
#include "common_enemy_art.h"
#include "enemy_kit.h"

namespace {

// The fleet wears the space livery of the stage 5 machines.
constexpr Livery fleet{hex(0x8e98ae), hex(0x3c4562), hex(0x4068c0), hex(0x2a5e80), hex(0x58a8c8)};
constexpr Livery fortress_livery{hex(0x7c8498), hex(0x343a52), hex(0x7a4cb8), hex(0x2a5e80), hex(0x58a8c8)};

void cell(cairo_t* cr, int kind, int frame, const std::function<void(cairo_t*, double, double)>& paint) {
  in_cell(cr, SpriteTable::MidDemo, kind * 16 + frame, paint);
}

// ---------------------------------------------------------------- launch

// Kind 1: the cradle behind the craft on its pad, 74 x 100; the craft's
// centre is at (37, 34).
void cradle(cairo_t* c) {
  const Rgb steel = hex(0x5a6078), dark = hex(0x343848);
  for (double x : {2.0, 64.0}) {
    rounded_rect(c, x, 4, 8, 96, 2);
    metal_shape(c, steel, x, 4, 8, 96, 1.2);
  }
  // Clamp arms reaching in toward the craft, open.
  for (double y : {18.0, 52.0}) {
    const double left[] = {10, y, 22, y + 4, 22, y + 9, 10, y + 7};
    const double right[] = {64, y, 52, y + 4, 52, y + 9, 64, y + 7};
    polygon(c, left, 4);
    metal_shape(c, dark, 10, y, 12, 9, 1.0);
    polygon(c, right, 4);
    metal_shape(c, dark, 52, y, 12, 9, 1.0);
  }
  rounded_rect(c, 0, 84, 74, 12, 2);
  metal_shape(c, dark, 0, 84, 74, 12, 1.2);
  for (double x : {6.0, 68.0}) glow_disc(c, x, 4, 2.6, hex(0xff5040));
}

// Kind 2: the craft standing on its flame, facing up, 104 x 150 with the
// craft's centre at the middle. Frame 0 idles; 1..4 flicker at full thrust.
void rising_craft(cairo_t* c, double w, double h, int frame) {
  cairo_translate(c, w / 2, h / 2);
  if (frame > 0) {
    const double len = 38 + 8 * (frame % 2) + 4 * (frame / 3);
    glow_ellipse(c, 0, 30 + len / 2, 9, len / 2 + 4, hex(0x40a8ff), hex(0x183060));
    glow_ellipse(c, 0, 30 + len * 0.3, 5, len * 0.3, hex(0xa0e0ff), hex(0x204880));
  } else {
    glow_ellipse(c, 0, 34, 5, 6, hex(0x40a8ff), hex(0x183060));
  }
  cairo_rotate(c, -pi / 2);
  cairo_scale(c, 0.62, 0.62);
  paint_craft(c, 0, 0.15, frame > 0 ? 1.6 : 0.6);
}

// A soft cloud of overlapping puffs, thinning as `age` goes from 0 to 1:
// the puffs part and shrink, so the later frames look airier.
void puff_cloud(cairo_t* c, double w, double h, double age, Rgb lit, Rgb shadow, uint32_t seed) {
  Rng r(seed);
  const int puffs = 9;
  const double spread = 0.22 + 0.2 * age;
  for (int pass = 0; pass < 2; ++pass) {
    Rng rp = r;
    for (int i = 0; i < puffs; ++i) {
      const double a = rp.uniform(0, 2 * pi), d = rp.uniform(0, 1);
      const double x = w / 2 + std::cos(a) * d * w * spread;
      const double y = h / 2 + std::sin(a) * d * h * spread;
      const double rad = std::min(w, h) * (0.24 - 0.08 * age) * rp.uniform(0.75, 1.1);
      if (age > 0.5 && rp.uniform(0, 1) < (age - 0.5)) continue;
      if (pass == 0) {
        set_colour(c, shadow);
        ellipse(c, x + 1.5, y + 2, rad, rad * 0.9);
      } else {
        set_colour(c, lit);
        ellipse(c, x - rad * 0.2, y - rad * 0.25, rad * 0.72, rad * 0.65);
      }
      cairo_fill(c);
    }
  }
}

// Kind 5: the mechanic in the foreground, 80 x 160, seen from behind and to
// the side; only the head and shoulders reach onto the screen. Frames 0..3
// walk left; 4 stops, 5 turns to look up, 6 shades the eyes, 7 waves.
void mechanic(cairo_t* c, int frame) {
  const Rgb suit = hex(0xc87a2a), suit_dark = hex(0x7a4418), skin = hex(0xd8a080), helmet = hex(0xe8e0c8);
  const bool walking = frame < 4;
  const double bob = walking ? (frame % 2 ? 2 : 0) : 0;
  cairo_translate(c, 40, bob);
  const double swing = walking ? (frame == 1 ? 0.35 : frame == 3 ? -0.35 : 0) : 0;
  // The far arm behind the body.
  cairo_save(c);
  cairo_translate(c, 10, 38);
  cairo_rotate(c, -swing);
  rounded_rect(c, -5, 0, 10, 44, 4);
  metal_shape(c, suit_dark, -5, 0, 10, 44, 1.4);
  cairo_restore(c);
  // Body and legs (the legs stay below the screen's edge).
  rounded_rect(c, -18, 30, 36, 70, 8);
  metal_shape(c, suit, -18, 30, 36, 70, 1.6);
  for (double x : {-14.0, 2.0}) {
    rounded_rect(c, x, 96, 12, 62, 4);
    metal_shape(c, suit_dark, x, 96, 12, 62, 1.4);
  }
  // A reflective band across the back.
  cairo_rectangle(c, -17, 58, 34, 5);
  flat_fill(c, hex(0xe8e060));
  outline(c, 0.8);
  // Head: turned away while walking, tipped back to look up later.
  const double tip = frame >= 5 ? -0.25 : 0;
  cairo_save(c);
  cairo_translate(c, 0, 22);
  cairo_rotate(c, tip);
  ellipse(c, 0, -4, 11, 12);
  metal_shape(c, frame >= 5 ? skin : helmet, -11, -16, 22, 24, 1.4);
  ellipse(c, 0, -9, 12, 8);
  metal_shape(c, helmet, -12, -17, 24, 16, 1.4);
  cairo_restore(c);
  // The near arm: swinging, at rest, shading the eyes, then waving.
  cairo_save(c);
  cairo_translate(c, -12, 38);
  double arm = swing;
  if (frame == 6) arm = 2.4;
  if (frame == 7) arm = 2.9;
  cairo_rotate(c, arm);
  rounded_rect(c, -5, 0, 10, 44, 4);
  metal_shape(c, suit, -5, 0, 10, 44, 1.4);
  ellipse(c, 0, 46, 5, 5);
  metal_shape(c, hex(0x404040), -5, 41, 10, 10, 1.2);
  cairo_restore(c);
}

// Kind 6: the craft climbing at full thrust up and to the right (the
// heading the scene gives it), 140 x 120; frames flicker the flames.
void climbing_craft(cairo_t* c, double w, double h, int frame) {
  cairo_translate(c, w / 2, h / 2);
  cairo_rotate(c, -112 * 2 * pi / 1024);
  // A vapour trail streaming from the backpack.
  glow_ellipse(c, -58 - 4 * (frame % 2), -6, 22 + 3 * frame, 4, hex(0x40a8ff), hex(0x183060));
  cairo_scale(c, 0.78, 0.78);
  paint_craft(c, 0.3, 0.4, 1.5 + 0.2 * (frame % 2));
}

// ---------------------------------------------------------------- fleet

// The ships are painted facing right and turned over: the scene draws them
// turned by half a turn more (they fly right with a heading of 0).
void turned_over(cairo_t* c, double w, double h) {
  cairo_translate(c, w / 2, h / 2);
  cairo_rotate(c, pi);
}

void engine_bank(cairo_t* c, double x, const double* ys, int n, double r) {
  for (int i = 0; i < n; ++i) {
    glow_ellipse(c, x - r * 1.4, ys[i], r * 1.6, r * 0.8, hex(0x60c0ff), hex(0x183060));
    plate_box(c, x - 2, ys[i] - r, 10, 2 * r, 2, fleet.frame, 1.1);
  }
}

// The flagship: a long prow, a stepped bridge tower and a spine of guns.
void flagship(cairo_t* c) {
  const double ys[] = {-8, 8};
  engine_bank(c, -108, ys, 2, 7);
  plate(c, {-104, -18, -60, -26, 60, -20, 120, -4, 124, 2, 60, 16, -60, 22, -104, 18}, fleet.armour);
  plate(c, {-90, 10, 60, 8, 110, 2, 60, 16, -60, 22}, shade(fleet.armour, 0.7), 1.1);
  plate(c, {-40, -24, -30, -44, 4, -46, 14, -22}, fleet.frame);
  plate(c, {-30, -44, -24, -56, -4, -56, 4, -46}, fleet.armour, 1.2);
  glass_eye(c, -8, -50, 8, 2.6, fleet.glass);
  marking(c, {30, -12, 90, -6, 90, -2, 30, -6}, fleet.trim);
  for (double x : {-70.0, 24.0, 54.0}) {
    plate_box(c, x + 12, -27.6, 16, 3.2, 1, fleet.frame, 1.0);
    plate_box(c, x, -30, 14, 8, 3, fleet.frame, 1.1);
  }
  for (double x : {-80.0, -50.0, -20.0, 10.0, 40.0, 70.0}) lamp(c, x, 4, 1.5, fleet.light);
}

// The carrier: a broad flat hull with a glowing hangar mouth at its bow
// where its interceptors come out.
void carrier(cairo_t* c) {
  const double ys[] = {-14, 0, 14};
  engine_bank(c, -104, ys, 3, 6);
  plate(c, {-100, -26, 80, -26, 112, -10, 112, 14, 80, 28, -100, 28}, fleet.armour);
  plate(c, {-96, -26, 70, -26, 80, -36, -70, -36}, fleet.frame, 1.2);
  rounded_rect(c, 74, -10, 32, 22, 4);
  flat_fill(c, hex(0x1a2a40));
  outline(c, 1.2);
  glow_ellipse(c, 92, 1, 10, 7, hex(0x50a0d0), hex(0x1a2a40));
  marking(c, {-80, 6, 60, 6, 60, 12, -80, 12}, fleet.trim);
  for (double x : {-80.0, -40.0, 0.0, 40.0}) lamp(c, x, -31, 1.5, fleet.light);
  plate(c, {-20, -36, -10, -48, 14, -48, 20, -36}, fleet.armour, 1.2);
  glass_eye(c, 4, -42, 7, 2.4, fleet.glass);
}

// The cruiser: a heavy, round-shouldered gunship with twin turrets.
void cruiser(cairo_t* c) {
  const double ys[] = {-10, 10};
  engine_bank(c, -96, ys, 2, 8);
  plate(c, {-92, -22, -40, -34, 60, -28, 104, -6, 104, 6, 60, 28, -40, 34, -92, 22}, fortress_livery.armour);
  plate_ellipse(c, -20, 0, 30, 18, fortress_livery.frame, 1.2);
  glass_eye(c, -20, 0, 12, 6, fortress_livery.glass);
  marking(c, {20, -20, 80, -8, 80, -4, 20, -14}, fortress_livery.trim);
  marking(c, {20, 20, 80, 8, 80, 4, 20, 14}, fortress_livery.trim);
  for (double y : {-34.0, 28.0}) {
    plate_box(c, 26, y + 2, 22, 4, 1.2, fortress_livery.frame, 1.0);
    plate_box(c, 10, y, 20, 8, 3, fortress_livery.frame, 1.1);
  }
  for (double x : {-70.0, -50.0, 40.0}) lamp(c, x, 0, 1.6, fortress_livery.light);
}

// Kind 10: one half of the warp flare round an arriving ship, 64 x 56:
// streaks of light brightest at the seam by the ship (the right edge for the
// rear half, the left edge for the front half).
void warp_flare(cairo_t* c, double w, double h, int half) {
  if (half == 1) {
    cairo_translate(c, w, 0);
    cairo_scale(c, -1, 1);
  }
  Rng r(8401 + half);
  for (int i = 0; i < 14; ++i) {
    const double y = r.uniform(4, h - 4), len = r.uniform(20, w);
    const double t = 1 - std::fabs(y - h / 2) / (h / 2);
    set_colour(c, mix(hex(0x2050a0), hex(0xc0f0ff), t));
    cairo_rectangle(c, w - len, y - 1, len, 2 + 2 * t);
    cairo_fill(c);
  }
  glow_ellipse(c, w - 6, h / 2, 8, h / 2 - 3, hex(0x80e0ff), hex(0x2050a0));
}

// ---------------------------------------------------------------- fortress

// Kind 11: the fortress in space, 420 x 300, facing left: an armoured
// ziggurat of decks round a violet core, gun towers and antenna spires,
// docking arms reaching forward.
void fortress(cairo_t* c) {
  const Livery& l = fortress_livery;
  cairo_translate(c, 210, 150);
  // Docking arms reaching forward, top and bottom.
  for (int side : {-1, 1}) {
    plate(c, {-40, side * 60.0, -190, side * 100.0, -204, side * 90.0, -196, side * 78.0, -60, side * 40.0},
          l.frame);
    plate_box(c, -206, side * 95.0 - 9, 22, 18, 4, l.armour, 1.2);
    lamp(c, -200, side * 95.0, 2, l.light);
  }
  // Battlements: blocky towers along the outer decks, tallest amidships.
  for (int side : {-1, 1})
    for (int i = 0; i < 6; ++i) {
      const double x = -70 + 42 * i, tall = 14 + 10 * (i == 2 || i == 3);
      const double base = side * (118.0 - std::fabs(x - 60) * 0.12);
      plate_box(c, x - 11, side < 0 ? base - tall : base, 22, tall + 6, 2, shade(l.armour, 0.9), 1.4);
      for (double wx : {-5.0, 3.0}) lamp(c, x + wx, base + side * tall * 0.5, 1.2, l.light);
    }
  // The main mass: stepped decks.
  plate(c, {-120, -60, -80, -110, 60, -130, 180, -90, 200, 0, 180, 90, 60, 130, -80, 110, -120, 60}, l.armour,
        1.8);
  plate(c, {-100, -40, -60, -80, 60, -96, 150, -64, 166, 0, 150, 64, 60, 96, -60, 80, -100, 40},
        shade(l.armour, 0.82), 1.4);
  plate(c, {-80, -20, -40, -56, 50, -66, 120, -40, 130, 0, 120, 40, 50, 66, -40, 56, -80, 20},
        shade(l.armour, 1.08), 1.4);
  // Deck seams and markings.
  for (int side : {-1, 1}) {
    marking(c, {-60, side * 70.0, 40, side * 84.0, 40, side * 90.0, -60, side * 76.0}, l.trim);
    for (double x : {-40.0, 0.0, 40.0, 80.0, 120.0}) lamp(c, x, side * (100.0 - x * 0.2), 1.8, l.light);
  }
  // The core: a great violet eye facing forward.
  plate_ellipse(c, -40, 0, 46, 40, l.frame, 1.6);
  glow_ellipse(c, -40, 0, 32, 28, hex(0x9050d0), hex(0x201030));
  glass_eye(c, -40, 0, 12, 10, hex(0x301848));
  // Gun towers on the upper and lower decks and antenna spires on top.
  for (int side : {-1, 1}) {
    for (double x : {-20.0, 60.0, 120.0}) {
      const double y = side * (104.0 - x * 0.15);
      plate_box(c, x - 30, y - 2.2, 24, 4.4, 1.2, l.frame, 1.0);
      plate_box(c, x - 10, y - 7, 20, 14, 3, l.frame, 1.2);
    }
    cairo_set_line_width(c, 2.4);
    set_colour(c, l.frame);
    cairo_move_to(c, 100, side * 112.0);
    cairo_line_to(c, 100, side * 146.0);
    cairo_move_to(c, 140, side * 100.0);
    cairo_line_to(c, 140, side * 128.0);
    cairo_stroke(c);
    lamp(c, 100, side * 146.0, 2.2, hex(0xff5040));
    lamp(c, 140, side * 128.0, 2, hex(0xff5040));
  }
  // Engine glow at its back.
  for (double y : {-40.0, 0.0, 40.0}) glow_ellipse(c, 206, y, 8, 14, hex(0x9060ff), hex(0x201030));
}

// ---------------------------------------------------------------- wreckage

// Kinds 12 and 13: wreckage tumbling end over end, 96 x 96, eight frames of
// one turn: the piece is seen at a different tilt and flattening on each.
void tumbling(cairo_t* c, double w, double h, int frame, void (*piece)(cairo_t*)) {
  const double a = frame * 2 * pi / 8;
  cairo_translate(c, w / 2, h / 2);
  cairo_rotate(c, a * 0.5);
  cairo_scale(c, 1, 0.35 + 0.65 * std::fabs(std::cos(a)));
  piece(c);
}

// A torn hull section of a fleet ship: plating with a jagged break, a lit
// window row and embers where it broke.
void hull_piece(cairo_t* c) {
  plate(c, {-38, -14, 10, -20, 16, -10, 24, -16, 30, -4, 22, 2, 34, 10, 14, 18, -30, 16, -40, 4}, fleet.armour);
  plate(c, {-30, 6, 12, 8, 20, 14, -26, 14}, shade(fleet.armour, 0.65), 1.0);
  marking(c, {-30, -8, 4, -12, 4, -8, -30, -4}, fleet.trim);
  for (double x : {-24.0, -14.0, -4.0}) lamp(c, x, 0, 1.4, hex(0x90a8c0));
  for (double y : {-8.0, 4.0}) glow_disc(c, 28, y, 3, hex(0xd06020), hex(0x301008));
}

// A torn wing with its engine pod, scorched at the root.
void wing_piece(cairo_t* c) {
  plate(c, {-36, -4, 20, -26, 34, -22, 10, 4, -4, 10, -30, 8}, fleet.armour);
  marking(c, {4, -16, 24, -24, 28, -22, 8, -12}, fleet.trim);
  plate_box(c, -20, 4, 30, 12, 5, fleet.frame, 1.2);
  plate(c, {-36, -4, -30, 8, -38, 10, -42, 2}, hex(0x2a2420), 1.0);
  glow_disc(c, -38, 4, 3, hex(0xd06020), hex(0x301008));
}

void paint_demochr(cairo_t* cr) {
  cell(cr, 1, 0, [](cairo_t* c, double, double) { cradle(c); });
  for (int f = 0; f < 5; ++f) cell(cr, 2, f, [f](cairo_t* c, double w, double h) { rising_craft(c, w, h, f); });
  for (int f = 0; f < 13; ++f)
    cell(cr, 3, f, [f](cairo_t* c, double w, double h) {
      puff_cloud(c, w, h, f / 12.0, hex(0xf0f0f4), hex(0x9a9aa8), 8501 + f);
    });
  for (int f = 0; f < 6; ++f)
    cell(cr, 4, f, [f](cairo_t* c, double w, double h) {
      puff_cloud(c, w, h, f / 5.0, hex(0xc8a878), hex(0x7a6040), 8601 + f);
    });
  for (int f = 0; f < 8; ++f) cell(cr, 5, f, [f](cairo_t* c, double, double) { mechanic(c, f); });
  for (int f = 0; f < 4; ++f) cell(cr, 6, f, [f](cairo_t* c, double w, double h) { climbing_craft(c, w, h, f); });
  for (int f = 0; f < 13; ++f)
    cell(cr, 7, f, [f](cairo_t* c, double w, double h) {
      puff_cloud(c, w, h, f / 12.0, hex(0xe8f0ff), hex(0xa0b0c8), 8701 + f);
    });
}

void paint_demochr2(cairo_t* cr) {
  void (*const ships[3])(cairo_t*) = {flagship, carrier, cruiser};
  for (int f = 0; f < 3; ++f)
    cell(cr, 8, f, [&ships, f](cairo_t* c, double w, double h) {
      turned_over(c, w, h);
      ships[f](c);
    });
  cell(cr, 9, 0, [](cairo_t* c, double w, double h) {
    cairo_translate(c, w / 2, h / 2);
    paint_diver(c, 1);
  });
  cell(cr, 14, 0, [](cairo_t* c, double w, double h) {
    cairo_translate(c, w / 2, h / 2);
    paint_swooper(c, 1);
  });
  for (int f = 0; f < 2; ++f) cell(cr, 10, f, [f](cairo_t* c, double w, double h) { warp_flare(c, w, h, f); });
  cell(cr, 11, 0, [](cairo_t* c, double, double) { fortress(c); });
  for (int f = 0; f < 8; ++f) {
    cell(cr, 12, f, [f](cairo_t* c, double w, double h) { tumbling(c, w, h, f, hull_piece); });
    cell(cr, 13, f, [f](cairo_t* c, double w, double h) { tumbling(c, w, h, f, wing_piece); });
  }
}

}  // namespace

KORVANE_ART_SHEET("demochr.bmp", paint_demochr);
KORVANE_ART_SHEET("demochr2.bmp", paint_demochr2);
