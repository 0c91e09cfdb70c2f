// Stage 1's scenery sheet: cloud banks in four sizes, the crane and the
// radio mast standing out of the cloud deck, the load and the panel they
// shed, and the debris of the fight above, trailing smoke.
#include <algorithm>
#include <cmath>

#include "draw.h"
#include "enemies/stage1_scenery.h"
#include "scenery/scenery_art.h"
#include "sheet.h"

namespace bg {
namespace {

constexpr const char* sheet = "stage1data.bmp";

// The clouds keep below the white of the deck behind them, so the enemy
// fire stays the brightest thing over them.
const CloudTones cloud_tones{hex(0xe6ecf5), hex(0xc8d3e3), hex(0x95a5bf), hex(0x7486a3)};
// The sky's haze over far structures.
const Rgb sky_haze = hex(0x8fb2d8);

// A bank spanning most of its picture, its underside a little below the
// piece's position.
void paint_bank(cairo_t* cr, double w, double h, double ay, uint32_t seed, int puffs) {
  const double bottom = std::min(h - 3, ay + (h - ay) * 0.75);
  std::vector<Puff> bank = bank_puffs(seed, w * 0.08, w * 0.92, bottom, bottom - 6, puffs);
  // Kept inside the picture.
  for (Puff& p : bank) p.r = std::min({p.r, p.x - 2, w - 2 - p.x, p.y - 2});
  paint_cloud(cr, bank, bottom, cloud_tones);
}

// The cloud the masts' feet stand in.
void paint_foot_cloud(cairo_t* cr, double cx, double top, double w, double bottom, uint32_t seed) {
  paint_cloud(cr, bank_puffs(seed, cx - w / 2, cx + w / 2, bottom, bottom - top, 7), bottom, cloud_tones);
}

// ---------------------------------------------------------------- the crane

void paint_crane(cairo_t* cr, double w, double h, double ax, double ay) {
  const Rgb yellow = mix(hex(0xd9a22c), sky_haze, 0.22), dark = mix(hex(0x3a3020), sky_haze, 0.3);
  const double mast_x = ax - 14, jib_y = ay - 2;
  // Ties from the apex to both jib ends.
  set(cr, dark);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 8, jib_y);
  cairo_line_to(cr, mast_x, 4);
  cairo_line_to(cr, w - 6, jib_y);
  cairo_stroke(cr);
  // The mast down into the cloud, then the apex.
  fill_path(cr, {mast_x - 11, jib_y + 6, mast_x + 11, jib_y + 6, mast_x + 11, h - 40, mast_x - 11, h - 40},
            mix(yellow, dark, 0.55));
  truss(cr, mast_x, jib_y + 6, mast_x, h - 40, 20, yellow, 1.6);
  truss(cr, mast_x, 4, mast_x, jib_y, 10, yellow, 1.3);
  // Jib and counter-jib.
  fill_path(cr, {4, jib_y - 5, w - 4, jib_y - 3, w - 4, jib_y + 5, 4, jib_y + 6}, mix(yellow, dark, 0.6));
  truss(cr, 4, jib_y, w - 4, jib_y + 1, 10, yellow, 1.4);
  // Counterweight blocks and the cab.
  bevel_box(cr, 12, jib_y + 5, 30, 16, mix(hex(0x8a8478), sky_haze, 0.2), 2);
  bevel_box(cr, mast_x + 10, jib_y + 5, 16, 14, yellow, 2);
  set(cr, hex(0x2c3c56));
  cairo_rectangle(cr, mast_x + 17, jib_y + 8, 7, 6);
  cairo_fill(cr);
  // The trolley, its cable snapped where the load broke away.
  bevel_box(cr, ax + 16, jib_y + 4, 12, 5, dark, 1);
  set(cr, dark);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, ax + 21, jib_y + 9);
  cairo_line_to(cr, ax + 22, jib_y + 19);
  cairo_line_to(cr, ax + 25, jib_y + 22);
  cairo_stroke(cr);
  // Warning lamps, small: the fire stays brighter.
  for (auto [x, y] : {std::pair{w - 6.0, jib_y - 5.0}, std::pair{mast_x, 3.0}}) ring_glow(cr, x, y, 3.2, hex(0xff9a7a), hex(0x9a2a24), 3);
  paint_foot_cloud(cr, mast_x, h - 70, 150, h - 4, 51);
}

// ---------------------------------------------------------------- the mast

void paint_mast(cairo_t* cr, double w, double h, double ax, double ay) {
  const double haze = 0.5;  // farther than the crane
  const Rgb red = mix(hex(0xc8463a), sky_haze, haze), white = mix(hex(0xe2e6ea), sky_haze, haze);
  const Rgb steel = mix(hex(0x4a5260), sky_haze, haze);
  const double foot = h - 50;
  auto half_width = [&](double y) { return 3 + 19 * std::max(0.0, (y - 6) / (foot - 6)); };
  // Guy wires running down into the cloud.
  set(cr, steel);
  cairo_set_line_width(cr, 0.9);
  for (double y : {ay + 20, ay + 110}) {
    cairo_move_to(cr, ax, y);
    cairo_line_to(cr, 14, h - 30);
    cairo_move_to(cr, ax, y);
    cairo_line_to(cr, w - 14, h - 30);
  }
  cairo_stroke(cr);
  // The tower in aviation bands, tapering to the top.
  for (double y = 6; y < foot; y += 4) {
    const double band = std::fmod(y - 6, 48) < 24 ? 0 : 1;
    set(cr, band ? white : red);
    const double hw = half_width(y);
    cairo_rectangle(cr, ax - hw, y, 2 * hw, 4.5);
    cairo_fill(cr);
  }
  // Bracing over the bands, and the lit left chord.
  set(cr, steel);
  cairo_set_line_width(cr, 1.1);
  for (double y = 10; y < foot; y += 14) {
    cairo_move_to(cr, ax - half_width(y), y);
    cairo_line_to(cr, ax + half_width(y + 14), y + 14);
    cairo_move_to(cr, ax + half_width(y), y);
    cairo_line_to(cr, ax - half_width(y + 14), y + 14);
  }
  cairo_stroke(cr);
  // The spike and its beacon.
  fill_path(cr, {ax - 1.5, 0, ax + 1.5, 0, ax + 2.5, 8, ax - 2.5, 8}, steel);
  ring_glow(cr, ax, 2, 3, hex(0xff9a7a), hex(0x9a2a24), 3);
  // The platform with its arms, dishes and panels.
  bevel_box(cr, ax - 52, ay - 2, 104, 6, steel, 1.5);
  for (double x : {ax - 46, ax + 30}) bevel_box(cr, x, ay + 4, 16, 18, mix(hex(0x9aa4b0), sky_haze, haze), 1.5);
  set(cr, white);
  cairo_save(cr);
  cairo_translate(cr, ax - 62, ay + 10);
  cairo_scale(cr, 0.45, 1);
  cairo_arc(cr, 0, 0, 13, pi / 2, 3 * pi / 2);
  cairo_restore(cr);
  cairo_fill(cr);
  paint_foot_cloud(cr, ax, h - 78, 170, h - 4, 61);
}

// ---------------------------------------------------------------- wreckage

// The crane's load: two steel beams still in their sling, tumbling.
void paint_load(cairo_t* cr, double ax, double ay) {
  const Rgb beam = hex(0x8a7a58), edge = hex(0x3a3022);
  cairo_save(cr);
  cairo_translate(cr, ax, ay);
  for (double turn : {-0.5, 0.35}) {
    cairo_save(cr);
    cairo_rotate(cr, turn);
    bevel_box(cr, -21, -4, 42, 8, beam, 2);
    set(cr, edge);
    cairo_rectangle(cr, -21, -1, 42, 2);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  set(cr, hex(0x2a2a2a));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, -6, -6);
  cairo_curve_to(cr, -2, -20, 8, -20, 10, -6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A panel torn off the mast, its strut bent.
void paint_panel(cairo_t* cr, double ax, double ay) {
  const Rgb panel = mix(hex(0x9aa4b0), sky_haze, 0.35), edge = mix(hex(0x3a4250), sky_haze, 0.35);
  cairo_save(cr);
  cairo_translate(cr, ax, ay);
  cairo_rotate(cr, 0.6);
  bevel_box(cr, -8, -10, 16, 18, panel, 1.5);
  set(cr, edge);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, 0, 8);
  cairo_line_to(cr, 3, 15);
  cairo_line_to(cr, -1, 21);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Debris of the fight above, falling down and forward: a scorched fragment
// with a flame at its tail and smoke trailing up-left. Nearer debris (9) is
// bigger and darker; far debris (12) small and hazed by the sky.
void paint_debris(cairo_t* cr, int sprite, double ax, double ay) {
  const double size = 1.0 - 0.2 * (sprite - 9);  // 1, 0.8, 0.6, 0.4
  const double haze = 0.12 + 0.2 * (sprite - 9);
  const Rgb smoke = mix(hex(0x5a5a62), sky_haze, haze), smoke_lit = mix(hex(0x8a8a94), sky_haze, haze);
  Rng r(900 + sprite);
  for (int i = 5; i >= 1; --i) {
    const double t = i / 5.0;
    const double x = ax - 24 * t * size - 2, y = ay - 26 * t * size - 2;
    const double rad = (3 + 6 * t) * size * r.uniform(0.85, 1.1);
    set(cr, smoke);
    cairo_arc(cr, x, y, rad, 0, 2 * pi);
    cairo_fill(cr);
    set(cr, smoke_lit);
    cairo_arc(cr, x - rad * 0.25, y - rad * 0.25, rad * 0.55, 0, 2 * pi);
    cairo_fill(cr);
  }
  ring_glow(cr, ax - 3 * size, ay - 3 * size, 6 * size, mix(hex(0xffc070), sky_haze, haze),
            mix(hex(0xb04420), sky_haze, haze), 3);
  cairo_save(cr);
  cairo_translate(cr, ax + 2 * size, ay + 2 * size);
  cairo_rotate(cr, 0.4 + sprite);
  cairo_scale(cr, size, size);
  fill_path(cr, {-11, -5, 2, -9, 12, -2, 8, 7, -4, 9, -9, 3}, mix(hex(0x2e2c30), sky_haze, haze));
  fill_path(cr, {-9, -4, 1, -7, 8, -2, -2, 1}, mix(hex(0x6a6670), sky_haze, haze));
  cairo_restore(cr);
}

void stage1data(cairo_t* cr) {
  each_scenery(cr, sheet, stage1_motions, 1, 22, [](cairo_t* c, double w, double h, int sprite, double ax, double ay) {
    switch (sprite) {
      case 1: paint_bank(c, w, h, ay, 101, 9); break;
      case 13: paint_bank(c, w, h, ay, 113, 8); break;
      case 2: case 15: case 21: case 22: paint_bank(c, w, h, ay, 100 + sprite, 7); break;
      case 3: case 16: paint_bank(c, w, h, ay, 100 + sprite, 6); break;
      case 4: case 14: case 17: case 18: case 19: case 20: paint_bank(c, w, h, ay, 100 + sprite, 4); break;
      case 5: paint_crane(c, w, h, ax, ay); break;
      case 6: paint_mast(c, w, h, ax, ay); break;
      case 7: paint_load(c, ax, ay); break;
      case 8: paint_panel(c, ax, ay); break;
      default: paint_debris(c, sprite, ax, ay); break;
    }
  });
}

KORVANE_ART_SHEET("stage1data.bmp", stage1data);

}  // namespace
}  // namespace bg
