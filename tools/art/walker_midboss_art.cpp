// The walker mid-boss: a tall machine on two long legs with a broad armoured
// shoulder block and one long cannon on a pivot in its middle. The legs are
// its own frames (cruising with short foot jets, charging swept back with
// long ones); the shoulder block and the cannon are its two parts. It is
// sized to its box (16 x 40 px, 12 px below the pivot) and its cannon's
// muzzle sits where its fire leaves, 44 px ahead of the pivot.
#include "walker_midboss_art.h"

#include <cmath>

#include "enemies/stage56_frames.h"

namespace {

namespace w = stage56_frames::walker;

// One leg from the hip at (dx, 6): thigh, knee, shin and a clawed foot.
void leg(cairo_t* cr, const Livery& l, bool charging, int flicker, double dx, double dim) {
  const Rgb armour = shade(l.armour, dim), frame = shade(l.frame, dim), trim = shade(l.trim, dim);
  const double hx = dx, hy = 6;
  const double kx = dx + (charging ? 8 : -9), ky = charging ? 27 : 29;
  const double ax = dx + (charging ? 20 : -2), ay = charging ? 40 : 49;
  if (dim >= 1.0) {
    const double len = (charging ? 18 : 8) + 3 * flicker;
    jet(cr, ax + (charging ? 8 : 0), ay + 4, charging ? 0.3 : pi / 2 + 0.25, len, 3.5);
  }
  limb(cr, kx, ky, ax, ay, 9, 6, armour);
  limb(cr, hx, hy, kx, ky, 12, 9, armour);
  limb(cr, hx + 1, hy + 3, kx + 1, ky - 3, 4, 3, trim);
  plate_ellipse(cr, kx, ky, 4.5, 4.5, frame, 1.1);
  cairo_save(cr);
  cairo_translate(cr, ax, ay);
  cairo_rotate(cr, charging ? -0.8 : 0);
  plate(cr, {-11, 3, -7, -3, 7, -3, 8, 3, 3, 3, 1, 1, -3, 1, -5, 3}, frame, 1.1);
  cairo_restore(cr);
  plate_ellipse(cr, hx, hy, 5.5, 5.5, frame, 1.1);
}

void legs(cairo_t* cr, int frame, const Livery& l) {
  const bool charging = frame >= w::legs_charging;
  leg(cr, l, charging, frame % 2, 7, 0.6);  // the far leg, in shadow
  leg(cr, l, charging, frame % 2, -3, 1.0);
  // The hip block the legs hang from.
  plate_box(cr, -9, 2, 20, 9, 3, l.frame, 1.1);
}

// The shoulder block: a wide armoured wedge round the pivot, a sensor
// visor ahead and a pack behind.
void hull(cairo_t* cr, const Livery& l) {
  plate_box(cr, 8, -26, 12, 26, 3, l.frame);
  plate(cr, {-17, -12, -10, -27, 10, -28, 17, -18, 17, 4, 10, 10, -10, 10, -18, 0}, l.armour);
  marking(cr, {-16, -8, -10, -22, -5, -22, -11, -6}, l.trim);
  marking(cr, {2, -26, 9, -26, 9, 8, 4, 8}, l.trim);
  plate_box(cr, -21, -18, 9, 9, 2.5, l.frame, 1.1);
  glass_eye(cr, -17, -13.5, 3.5, 2.8, l.glass);
  plate_ellipse(cr, 0, 0, 8, 8, shade(l.frame, 1.1), 1.2);  // the cannon's ring
  lamp(cr, 13, -22, 1.5, l.light);
}

// The cannon: one long barrel with a cooling sleeve, its muzzle 44 px out.
void cannon(cairo_t* cr, const Livery& l) {
  barrel(cr, -4, w::muzzle_ahead, 0, 3.2, l.frame);
  plate_box(cr, -30, -4.5, 14, 9, 2, shade(l.armour, 0.9), 1.1);
  plate_ellipse(cr, 0, 0, 7, 7, l.armour, 1.2);
  marking(cr, {-5, -2, 2, -5, 4, -3, -3, 0}, l.trim, 0.8);
}

}  // namespace

void paint_walker_midboss_row(cairo_t* cr, const char* sheet, const Livery& l) {
  each_cell(cr, sheet, SpriteTable::Enemies, 25 * 16, 25 * 16 + 15, [&](cairo_t* c, double cw, double ch, int e) {
    cairo_translate(c, cw / 2, ch / 2);
    const int frame = e % 16;
    if (frame < 8)
      legs(c, frame, l);
    else if (frame == 8 + w::hull_frame)
      hull(c, l);
    else if (frame == 8 + w::gun_frame)
      cannon(c, l);
  });
}
