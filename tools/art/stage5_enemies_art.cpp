// teki5.bmp, rows 20-26: stage 5's enemies out in space. They wear pale
// blue-white hull plating with cobalt (line machines) or violet (heavies)
// markings and cold cyan running lights, so that they stand out as
// machines against the dark starfield while the hot bullets stay the
// brightest things on it. The copies of the common heavies and gunships
// are the common machines in these colours; the space gunship, the walker
// mid-boss and the blade riser are the stage's own.
#include <cmath>

#include "common_enemy_art.h"
#include "enemies/stage56_frames.h"
#include "enemy_kit.h"
#include "stage_enemy_art.h"
#include "walker_midboss_art.h"

namespace {

namespace sf = stage56_frames;

constexpr Livery space_line{hex(0x8e98ae), hex(0x3c4562), hex(0x4068c0), hex(0x2a5e80), hex(0x58a8c8)};
constexpr Livery space_heavy{hex(0x8a92a6), hex(0x3a405a), hex(0x7a4cb8), hex(0x2a5e80), hex(0x58a8c8)};

// The space gunship: a long armoured spine ending in a gun-studded prow,
// riding on a round reactor pod at its back with two engines.
void space_gunship(cairo_t* cr, int frame) {
  const Livery& l = space_line;
  namespace g = sf::space_gunship;
  const double pod = g::pod_along, r = g::pod_radius - 1;
  for (int side : {-1, 1}) jet(cr, pod + r - 4, side * 14.0, 0, 8 + 4 * (frame % 2), 5);
  // Fins above and below the pod.
  for (int side : {-1, 1})
    plate(cr, {pod - 18, side * 24.0, pod + 6, side * (r + 8), pod + 22, side * (r + 8), pod + 18, side * 20.0},
          l.frame, 1.2);
  plate_ellipse(cr, pod, 0, r, r - 2, l.armour);
  plate_ellipse(cr, pod, 0, r - 9, r - 11, shade(l.frame, 1.1), 1.2);
  plate_ellipse(cr, pod, 0, r - 16, r - 18, l.glass, 1.1);
  for (int i = 0; i < 6; ++i) {
    const double a = i * pi / 3 + pi / 6;
    lamp(cr, pod + (r - 5) * std::cos(a), (r - 7) * std::sin(a), 1.6, i % 2 == frame % 2 ? l.light : l.trim);
  }
  // The spine and its prow.
  const double w = g::hull_half_w, h = g::hull_half_h;
  plate(cr, {-w, 0, -w + 14, -h, pod - 20, -h - 2, pod - 12, 0, pod - 20, h + 2, -w + 14, h}, l.armour);
  plate(cr, {-w + 18, -h + 3, pod - 26, -h + 2, pod - 26, -h + 6, -w + 20, -h + 7}, shade(l.armour, 1.1), 1.0);
  marking(cr, {-w + 6, 0, -w + 16, -6, -w + 30, -6, -w + 24, 0, -w + 30, 6, -w + 16, 6}, l.trim);
  for (double x : {-30.0, -14.0, 2.0}) plate_box(cr, x, h - 3, 9, 6, 2, l.frame, 1.0);
  glass_eye(cr, -w + 36, -3, 7, 3, l.glass);
  for (double x : {-w + 44, -w + 64, -w + 84}) lamp(cr, x, -h + 4, 1.4, l.light);
}

// The blade riser: a flat double-edged blade with a sensor in its middle,
// climbing out of the depths edge-on.
void blade_riser(cairo_t* cr, int frame) {
  const Livery& l = space_heavy;
  plate(cr, {-35, 0, -24, -6, 24, -6, 35, 0, 24, 6, -24, 6}, l.armour, 1.2);
  marking(cr, {-31, 0, -22, -3, -10, -3, -10, 3, -22, 3}, l.trim, 0.8);
  marking(cr, {31, 0, 22, -3, 10, -3, 10, 3, 22, 3}, l.trim, 0.8);
  plate_ellipse(cr, 0, 0, 8, 5.5, l.frame, 1.1);
  glass_eye(cr, 0, 0, 4.5, 3, l.glass);
  lamp(cr, frame == 0 ? -16 : 16, 0, 1.4, l.light);
}

void paint_stage5_enemies(cairo_t* cr) {
  const char* sheet = "teki5.bmp";
  paint_heavy_walker_row(cr, sheet, 21, space_line);
  paint_heavy_gunner_row(cr, sheet, 22, space_heavy);
  paint_light_gunship_row(cr, sheet, 23, space_line);
  paint_heavy_gunship_row(cr, sheet, 24, space_heavy);
  paint_walker_midboss_row(cr, sheet, space_heavy);
  paint_enemy_row(cr, sheet, 20, space_gunship);
  paint_enemy_row(cr, sheet, 26, blade_riser);
}

[[maybe_unused]] const bool registered = register_stage_enemies(5, paint_stage5_enemies);

}  // namespace
