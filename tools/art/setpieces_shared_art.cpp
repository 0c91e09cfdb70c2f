// Item carriers A and B fly in from the left and face right; the carrier from
// the right faces left. Each has four engine frames at three distances: far
// (hazy and dark, drawn scaled down), nearly there, and full size. The
// gunship's far frames show the whole craft; at full size its hull and gun
// are separate sub-sprites over a frame of engine flames. The heavy gunship
// adds side armour and a turret sized to its hit circle; the raider is a
// tall tracked tower with a bobbing turret. All of them wear a muted olive
// livery so that the bullets they fire stay the brightest thing in view.
#include "setpieces_shared_art.h"

#include <cmath>

#include "enemy_kit.h"

namespace {

constexpr Livery setpiece_livery{hex(0x7a8270), hex(0x3e4540), hex(0xc07a2a), hex(0x285c6c), hex(0xe09848)};

// How a set piece looks at each distance band of its frames.
double distance_shade(int frame) { return frame < 4 ? 0.62 : frame < 8 ? 0.82 : 1.0; }

Livery shaded(const Livery& l, double f) {
  return {shade(l.armour, f), shade(l.frame, f), shade(l.trim, f), shade(l.glass, f), shade(l.light, f)};
}

// ---------------------------------------------------------------- item carriers

// A long flat transport, nose to the left, its cargo pod slung below; the
// pod's marking tells which item it brings (amber: the large power item).
void carrier(cairo_t* cr, int frame, bool faces_right, Rgb cargo) {
  const Livery l = shaded(setpiece_livery, distance_shade(frame));
  const int flicker = frame % 4;
  cairo_save(cr);
  // Stretched to its hit box, 96 px long.
  cairo_scale(cr, faces_right ? -1.18 : 1.18, 1.15);
  for (double y : {-4.0, 4.0}) jet(cr, 36, y, 0, 3 + 1.2 * flicker, 2.6);
  plate(cr, {22, -6, 34, -15, 38, -15, 34, -4}, l.frame, 1.1);  // upper tail fin
  plate(cr, {22, 6, 34, 13, 38, 13, 34, 4}, l.frame, 1.1);
  plate(cr, {-40, 1, -30, -6, -6, -9, 30, -8, 36, -3, 36, 3, 30, 8, -6, 9, -30, 7}, l.armour);
  plate_box(cr, -17, 5, 34, 10, 3, shade(l.frame, 1.1), 1.2);  // the cargo pod
  marking(cr, {-12, 8, 12, 8, 12, 12, -12, 12}, shade(cargo, distance_shade(frame)), 0.8);
  marking(cr, {-2, -7, 24, -7, 24, -4, -2, -4}, l.trim, 0.8);
  glass_eye(cr, -27, -1.5, 6, 2.5, l.glass);
  lamp(cr, 28, -6, 1.3, flicker % 2 == 0 ? l.light : shade(l.trim, 0.8));
  cairo_restore(cr);
}

// ---------------------------------------------------------------- gunships

constexpr double mount_x = -2, mount_y = -12;  // the gun's pivot on the hull

// Engines under the foot of the hull (the frames beneath the hull sub-sprite).
void gunship_jets(cairo_t* cr, int frame, bool heavy) {
  const double len = 10 + 4 * (frame % 2);
  if (heavy) {
    for (double x : {-7.0, 7.0}) jet(cr, x, 36, pi / 2, len, 4);
  } else {
    jet(cr, 0, 36, pi / 2, len, 4.5);
  }
}

// An upright armoured hull 32 px wide and 80 tall: a domed crown carrying
// the gun ring, a slit sensor, armour bands and the engine skirt.
void gunship_hull(cairo_t* cr, const Livery& l, bool heavy) {
  plate(cr, {8, -26, 16, -20, 16, 20, 9, 26}, l.frame, 1.2);  // the back spine
  plate(cr, {-10, -38, 6, -39, 13, -30, 14, 28, 8, 36, -9, 36, -15, 28, -15, -28}, l.armour);
  plate(cr, {-15, -4, -6, -7, -6, 14, -15, 17}, shade(l.armour, 0.82), 1.1);
  for (double y : {2.0, 20.0}) marking(cr, {-14, y, 13, y - 2, 13, y + 2, -14, y + 4}, l.trim, 0.8);
  glass_eye(cr, -10, -24, 3.5, 5, l.glass);
  plate_box(cr, -9, 30, 18, 8, 3, l.frame, 1.2);  // the engine skirt
  if (heavy) {
    for (int side : {-1, 1}) {
      const double s = side;
      plate(cr, {s * 13, -20, s * 18, -16, s * 18, 24, s * 13, 28}, shade(l.armour, 1.06), 1.2);
      marking(cr, {s * 14, -8, s * 17, -7, s * 17, 6, s * 14, 5}, l.trim, 0.7);
    }
  }
  lamp(cr, 9, -30, 1.4, l.light);
  plate_ellipse(cr, mount_x, mount_y, 10, 5, l.frame, 1.2);
}

// A long single barrel on a round breech, pivot at the origin.
void gunship_gun(cairo_t* cr, const Livery& l) {
  barrel(cr, -4, 45, 0, 2.8, l.frame);
  plate_ellipse(cr, 1, 0, 10, 7, l.armour);
  marking(cr, {-5, -3, 4, -6, 7, -3, -3, 1}, l.trim, 0.8);
}

// The heavy turret: a round housing of the hit circle's size with a fan
// nozzle over a lance barrel.
void heavy_turret(cairo_t* cr, const Livery& l) {
  barrel(cr, -8, 44, 3, 3.0, l.frame);
  barrel(cr, -8, 34, -5, 2.2, l.frame);
  plate_ellipse(cr, 0, 0, 17, 17, l.armour);
  plate_ellipse(cr, 2, 0, 10, 10, shade(l.armour, 0.85), 1.1);
  marking(cr, {-9, -12, 2, -16, 6, -13, -6, -9}, l.trim, 0.8);
  lamp(cr, 8, 8, 1.4, l.light);
}

void gunship_cell(cairo_t* cr, int frame, bool heavy) {
  if (frame < 4) {  // far and near: the whole craft in one picture
    const Livery l = shaded(setpiece_livery, distance_shade(frame));
    gunship_jets(cr, frame, heavy);
    gunship_hull(cr, l, heavy);
    cairo_save(cr);
    cairo_translate(cr, mount_x, mount_y);
    if (heavy)
      heavy_turret(cr, l);
    else
      gunship_gun(cr, l);
    cairo_restore(cr);
  } else if (frame < 8) {
    gunship_jets(cr, frame, heavy);
  } else if (frame == 8) {
    gunship_hull(cr, setpiece_livery, heavy);
  } else if (heavy) {
    heavy_turret(cr, setpiece_livery);
  } else {
    gunship_gun(cr, setpiece_livery);
  }
}

// ---------------------------------------------------------------- the raider

// A tall armoured tower on two tracks (its hit box, 32 x 94, stands at
// (11, 5)); the track links move one step per frame.
void raider(cairo_t* cr, int frame) {
  const Livery& l = setpiece_livery;
  const double cx = 11;
  plate_box(cr, cx - 22, 36, 44, 12, 6, l.frame, 1.3);
  for (int i = 0; i < 6; ++i) {
    const double x = cx - 19 + i * 7.5 + (frame % 4) * 1.9;
    plate_box(cr, x - 1.5, 37, 3, 10, 1, shade(l.frame, 1.25), 0.8);
  }
  for (double x : {-13.0, 0.0, 13.0}) plate_ellipse(cr, cx + x, 42, 3.5, 3.5, shade(l.armour, 0.9), 1.0);
  plate(cr, {cx - 14, -40, cx + 10, -42, cx + 16, -34, cx + 16, 34, cx - 16, 34, cx - 16, -32}, l.armour);
  plate(cr, {cx - 16, -10, cx - 8, -12, cx - 8, 30, cx - 16, 30}, shade(l.armour, 0.82), 1.1);
  for (double y : {-2.0, 18.0}) marking(cr, {cx - 15, y, cx + 15, y - 2, cx + 15, y + 2, cx - 15, y + 4}, l.trim, 0.8);
  glass_eye(cr, cx - 10, 6, 3, 4, l.glass);
  lamp(cr, cx + 11, -36, 1.4, l.light);
  plate_ellipse(cr, cx, -18, 12, 5, l.frame, 1.2);  // the turret ring
}

void raider_turret(cairo_t* cr) {
  const Livery& l = setpiece_livery;
  barrel(cr, -6, 32, 0, 2.6, l.frame);
  plate_box(cr, -9, -8, 20, 16, 5, l.armour, 1.3);
  marking(cr, {-6, -6, 6, -6, 6, -3, -6, -3}, l.trim, 0.8);
}

}  // namespace

void paint_shared_setpieces(cairo_t* cr, const char* sheet) {
  each_cell(cr, sheet, SpriteTable::Bosses, 30 * 16, 36 * 16 - 1, [](cairo_t* c, double w, double h, int entry) {
    const int kind = entry / 16, frame = entry % 16;
    cairo_translate(c, w / 2, h / 2);
    switch (kind) {
      case 30: carrier(c, frame, true, hex(0xb8862c)); break;
      case 31: carrier(c, frame, true, hex(0x5f8c3a)); break;
      case 34: carrier(c, frame, false, hex(0x5f8c3a)); break;
      case 32: gunship_cell(c, frame, false); break;
      case 33: gunship_cell(c, frame, true); break;
      default:
        if (frame < 8)
          raider(c, frame);
        else
          raider_turret(c);
        break;
    }
  });
}
