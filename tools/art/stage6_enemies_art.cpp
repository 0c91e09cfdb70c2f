// teki6.bmp, rows 20-31: stage 6's enemies in the tunnel city. They wear
// worn bronze plating with green (line machines) or teal (heavies) markings
// and dull yellow running lights, like the tunnel's own machinery, dark
// enough that the lit bullets stay the brightest things in the tunnel. The
// copies of the common heavies and gunships are the common machines in
// these colours; the walker mid-boss is stage 5's machine in them; the wall,
// pinwheel, shard, bar, turner, spark and disc riser are the stage's own.
#include <cmath>

#include "common_enemy_art.h"
#include "enemies/stage56_frames.h"
#include "enemy_kit.h"
#include "stage_enemy_art.h"
#include "walker_midboss_art.h"

namespace {

namespace sf = stage56_frames;

constexpr Livery tunnel_line{hex(0x8e8672), hex(0x474132), hex(0x4a8a4e), hex(0x28584e), hex(0xc8a840)};
constexpr Livery tunnel_heavy{hex(0x8a8474), hex(0x443f33), hex(0x2e8a86), hex(0x28584e), hex(0xc8a840)};

// The wall: a round armoured core with a great eye, between two long arms
// that carry the four guns at their front.
void wall(cairo_t* cr, int frame) {
  const Livery& l = tunnel_heavy;
  namespace g = sf::wall;
  for (int side : {-1, 1}) {
    const double y = side * g::arm_across;
    plate_box(cr, g::arm_along - g::arm_half_w + 4, y - g::arm_half_h, 2 * g::arm_half_w - 6, 2 * g::arm_half_h, 3,
              l.armour);
    marking(cr, {g::arm_along + 10.0, y - 4, g::arm_along + 40.0, y - 4, g::arm_along + 40.0, y + 4,
                 g::arm_along + 10.0, y + 4},
            l.trim);
    for (int i = 0; i < 3; ++i) {
      const double vx = g::arm_along + 14 + i * 10;
      lamp(cr, vx, y, 1.4, (i + frame) % 2 ? l.light : shade(l.trim, 0.8));
    }
  }
  // The four gun snouts, their muzzles where the salvo leaves.
  for (int dy : g::gun_across) {
    const double y = dy;
    plate_box(cr, -g::gun_ahead, y - 3.5, 16, 7, 2, l.frame, 1.1);
  }
  plate_ellipse(cr, g::core_along, 0, g::core_radius - 1, g::core_radius - 1, l.armour);
  plate_ellipse(cr, g::core_along, 0, g::core_radius - 9, g::core_radius - 9, l.frame, 1.2);
  glass_eye(cr, g::core_along - 6, 0, 14, 16, l.glass);
  for (int i = 0; i < 8; ++i) {
    const double a = i * pi / 4;
    plate_ellipse(cr, g::core_along + (g::core_radius - 5) * std::cos(a), (g::core_radius - 5) * std::sin(a), 2.2, 2.2,
                  shade(l.frame, 1.2), 0.9);
  }
}

// The pinwheel: four hooked blades round a hub, a gun at each blade root.
void pinwheel(cairo_t* cr, int frame) {
  const Livery& l = tunnel_line;
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * pi / 2 + pi / 4);
    plate(cr, {10, -6, 26, -10, 30, -3, 22, 2, 12, 5}, l.armour, 1.2);
    marking(cr, {15, -6, 24, -8, 26, -4, 17, -3}, l.trim, 0.8);
    cairo_restore(cr);
  }
  for (int sx : {-1, 1})
    for (int sy : {-1, 1})
      plate_ellipse(cr, sx * sf::pinwheel::gun_along * 0.7, sy * sf::pinwheel::gun_across * 0.7, 3.2, 3.2, l.frame,
                    1.0);
  plate_ellipse(cr, 0, 0, 15, 15, l.frame);
  plate_ellipse(cr, 0, 0, 10, 10, shade(l.armour, 0.95), 1.1);
  glass_eye(cr, 0, 0, 5, 5, l.glass);
  lamp(cr, frame == 0 ? -8 : 8, 0, 1.4, l.light);
}

// The shard: a splinter of dark metal with a keen edge, thrown point first.
void shard(cairo_t* cr, int frame) {
  const Livery& l = tunnel_heavy;
  plate(cr, {-22, 0, -8, -9, 12, -11, 21, -3, 19, 5, 6, 11, -10, 8}, shade(l.armour, 0.9), 1.2);
  marking(cr, {-18, 0, -6, -5, 10, -6, 4, 0, 10, 5, -6, 5}, frame == 0 ? l.trim : shade(l.trim, 1.2), 0.8);
}

// The bar: a long armoured beam with end caps and rivets.
void bar(cairo_t* cr, int frame) {
  const Livery& l = tunnel_line;
  plate_box(cr, -40, -7, 80, 14, 3, l.armour);
  for (int side : {-1, 1}) plate_box(cr, side > 0 ? 30 : -42, -9, 12, 18, 3, l.frame, 1.2);
  marking(cr, {-24, -3, 24, -3, 24, 3, -24, 3}, l.trim, 0.8);
  for (int i = 0; i < 5; ++i) lamp(cr, -20 + i * 10, 0, 1.2, (i + frame) % 2 ? l.light : shade(l.frame, 1.3));
}

// The turner: a round hover pod with a gun snout in its nose, its muzzle
// where the shots leave, and fins behind.
void turner(cairo_t* cr, int frame) {
  const Livery& l = tunnel_line;
  jet(cr, 22, 0, 0, 5 + 3 * frame, 4);
  for (int side : {-1, 1}) plate(cr, {6, side * 14.0, 22, side * 24.0, 26, side * 20.0, 18, side * 8.0}, l.frame, 1.1);
  plate_ellipse(cr, 2, 0, 21, 21, l.armour);
  plate_ellipse(cr, 5, 0, 13, 13, shade(l.armour, 0.85), 1.1);
  marking(cr, {-16, -6, -8, -16, -4, -14, -12, -4}, l.trim);
  glass_eye(cr, -3, -8, 5, 4, l.glass);
  lamp(cr, 14, -12, 1.4, l.light);
  plate_box(cr, -17, -5, 10, 10, 2.5, l.frame, 1.1);
  barrel(cr, 12, sf::turner::muzzle_ahead, 0, 2.8, l.frame);
}

// The spark: a small four-pointed caltrop of dark metal with warm tips,
// turning as it flies.
void spark(cairo_t* cr, int frame) {
  const Livery& l = tunnel_heavy;
  cairo_rotate(cr, frame * pi / 8);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * pi / 2);
    plate(cr, {3, -4, 13, 0, 3, 4}, l.armour, 1.0);
    cairo_restore(cr);
  }
  plate_ellipse(cr, 0, 0, 6, 6, l.frame, 1.1);
  lamp(cr, 0, 0, 2.4, l.light);
}

// The disc riser: a spinning disc with a gun pod on either side, firing
// across its spin.
void disc_riser(cairo_t* cr, int frame) {
  const Livery& l = tunnel_heavy;
  const double c = sf::disc_riser::gun_across;
  for (int side : {-1, 1}) {
    plate_box(cr, -5, side * c - 4, 10, 8, 2.5, l.frame, 1.1);
    plate_box(cr, -2.5, side * (c + 4) - 2.5, 5, 5, 1.5, shade(l.frame, 0.8), 1.0);
  }
  plate_ellipse(cr, 0, 0, 17, 17, l.armour);
  for (int i = 0; i < 6; ++i) {
    const double a = i * pi / 3 + frame * pi / 6;
    cairo_move_to(cr, 6 * std::cos(a), 6 * std::sin(a));
    cairo_line_to(cr, 15 * std::cos(a), 15 * std::sin(a));
  }
  set_colour(cr, shade(l.armour, 0.5));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  plate_ellipse(cr, 0, 0, 6, 6, l.frame, 1.1);
  marking(cr, {-12, -2, -6, -2, -6, 2, -12, 2}, l.trim, 0.8);
  lamp(cr, 0, 0, 2, l.light);
}

void paint_stage6_enemies(cairo_t* cr) {
  const char* sheet = "teki6.bmp";
  paint_heavy_walker_row(cr, sheet, 21, tunnel_line);
  paint_heavy_gunner_row(cr, sheet, 22, tunnel_heavy);
  paint_light_gunship_row(cr, sheet, 23, tunnel_line);
  paint_heavy_gunship_row(cr, sheet, 24, tunnel_heavy);
  paint_walker_midboss_row(cr, sheet, tunnel_heavy);
  const struct {
    int kind;
    void (*paint)(cairo_t*, int);
  } own[] = {{20, wall}, {26, pinwheel}, {27, shard}, {28, bar}, {29, turner}, {30, spark}, {31, disc_riser}};
  for (const auto& k : own) paint_enemy_row(cr, sheet, k.kind, k.paint);
}

[[maybe_unused]] const bool registered = register_stage_enemies(6, paint_stage6_enemies);

}  // namespace
