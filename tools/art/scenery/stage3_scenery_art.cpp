// Stage 3's scenery sheet: the desert base at noon. On the horizon, hazy
// hangars, a mesa, the control tower and the radar station, with their
// machines (a turning radar dish, a pumpjack, a beacon; four frames each).
// Nearer, the base's concrete buildings, sunlit from the upper left, with a
// recessed socket wherever a breakable block of their grid sits. In front,
// the barrier along the road.
#include <cmath>

#include "draw.h"
#include "enemies/stage3_scenery.h"
#include "scenery/scenery_art.h"
#include "sheet.h"

namespace bg {
namespace {

constexpr const char* sheet = "stage3data.bmp";

const Rgb sky_haze = hex(0xeee3c4);
const Rgb concrete = hex(0xb9ab86), concrete_lit = hex(0xd6caa6), concrete_dark = hex(0x7c6f55);
const Rgb olive = hex(0x6f6b48), sand = hex(0xd9b47a), recess = hex(0x2e2820), recess_rim = hex(0x9a8c6c);

// ---------------------------------------------------------------- horizon

constexpr double horizon_haze = 0.38;
Rgb far(Rgb c) { return mix(c, sky_haze, horizon_haze); }

void quonset(cairo_t* cr, double x0, double x1, double base, double height) {
  cairo_save(cr);
  cairo_translate(cr, (x0 + x1) / 2, base);
  cairo_scale(cr, (x1 - x0) / 2, height);
  cairo_arc(cr, 0, 0, 1, pi, 2 * pi);
  cairo_restore(cr);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  const Rgb a = far(hex(0xc4c0b0)), b = far(hex(0x7a766a));
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  set(cr, far(hex(0x8a8678)));
  cairo_set_line_width(cr, 1);
  for (double t = 0.15; t < 1; t += 0.14) {
    cairo_move_to(cr, x0 + (x1 - x0) * t, base);
    cairo_line_to(cr, x0 + (x1 - x0) * t, base - height * std::sin(t * pi) + 1);
  }
  cairo_stroke(cr);
  fill_path(cr, {x0 + (x1 - x0) * 0.38, base, x0 + (x1 - x0) * 0.62, base, x0 + (x1 - x0) * 0.6, base - height * 0.55,
                 x0 + (x1 - x0) * 0.4, base - height * 0.55},
            far(hex(0x3a362c)));
}

void paint_horizon_piece(cairo_t* cr, double h, int sprite) {
  const double base = h;
  switch (sprite) {
    case 1:  // two hangars
      quonset(cr, 6, 96, base, 30);
      quonset(cr, 92, 142, base, 18);
      break;
    case 2: {  // a butte, like the far mesas but nearer
      fill_path(cr, {4, base, 28, 16, 44, 12, 104, 14, 118, 22, 146, base}, far(hex(0xb0643c)));
      fill_path(cr, {28, 16, 44, 12, 104, 14, 118, 22, 112, 24, 36, 22}, far(hex(0xd08a5a)));
      set(cr, far(hex(0x8a4a2c)));
      for (double y : {30.0, 40.0, 50.0}) {
        cairo_rectangle(cr, 18 - (y - 30) * 0.4, y, 112 + (y - 30) * 0.8, 2);
      }
      cairo_fill(cr);
      fill_path(cr, {104, 14, 118, 22, 146, base, 120, base}, far(hex(0x8a4a2c)));
      break;
    }
    case 3:  // a low hangar and the control tower
      bevel_box(cr, 6, base - 22, 88, 22, far(hex(0xb8b098)), 2);
      set(cr, far(hex(0x4a4436)));
      for (double x = 14; x < 86; x += 18) cairo_rectangle(cr, x, base - 14, 12, 14);
      cairo_fill(cr);
      bevel_box(cr, 104, 18, 12, base - 18, far(hex(0xc4bca4)), 2);
      fill_path(cr, {96, 18, 124, 18, 120, 6, 100, 6}, far(hex(0x5a7084)));
      bevel_box(cr, 98, 2, 24, 5, far(hex(0x9a927a)), 1);
      break;
    default:  // the radar station: a block and its dome
      bevel_box(cr, 10, base - 20, 110, 20, far(hex(0xb0a88e)), 2);
      set(cr, far(hex(0xe8e4d8)));
      cairo_arc(cr, 66, base - 20, 22, pi, 2 * pi);
      cairo_fill(cr);
      set(cr, far(hex(0xa8a498)));
      cairo_arc(cr, 74, base - 20, 14, 1.2 * pi, 2 * pi);
      cairo_line_to(cr, 88, base - 20);
      cairo_fill(cr);
      bevel_box(cr, 124, base - 34, 6, 34, far(hex(0x8a846e)), 1);
      break;
  }
}

// A machine of the base on the horizon, one frame of four.
void paint_machine(cairo_t* cr, double w, double h, int kind, int frame) {
  const double base = h - 1, cx = w / 2;
  // Smaller than the hangars they stand before.
  cairo_translate(cr, cx, base);
  cairo_scale(cr, 0.72, 0.72);
  cairo_translate(cr, -cx, -base);
  const Rgb steel = far(hex(0x6a6a64)), light = far(hex(0xd0ccc0)), dark = far(hex(0x3a3a36));
  if (kind == 0) {
    // Radar dish turning on its pylon: seen face on, turning, edge on, back.
    truss(cr, cx, base, cx, 28, 8, steel, 1.3);
    const double turn = std::cos(frame * pi / 4);
    cairo_save(cr);
    cairo_translate(cr, cx, 20);
    cairo_scale(cr, std::max(0.12, std::abs(turn)), 1);
    cairo_arc(cr, 0, 0, 18, 0, 2 * pi);
    cairo_restore(cr);
    set(cr, frame == 3 ? steel : light);
    cairo_fill(cr);
    set(cr, dark);
    cairo_move_to(cr, cx, 20);
    cairo_line_to(cr, cx + 10 * turn, 20);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  } else if (kind == 1) {
    // Pumpjack: the beam rocks on its post.
    const double rock = std::sin(frame * pi / 2) * 0.28;
    fill_path(cr, {cx - 26, base, cx + 26, base, cx + 26, base - 4, cx - 26, base - 4}, dark);
    fill_path(cr, {cx - 4, base - 4, cx + 4, base - 4, cx + 1, 22, cx - 1, 22}, steel);
    fill_path(cr, {cx - 12, base - 4, cx - 9, base - 4, cx - 1, 22, cx - 3, 22}, steel);
    cairo_save(cr);
    cairo_translate(cr, cx, 22);
    cairo_rotate(cr, rock);
    bevel_box(cr, -24, -3, 44, 6, far(hex(0x8a6a3a)), 1.5);
    fill_path(cr, {20, -6, 28, -2, 28, 10, 20, 6}, far(hex(0x8a6a3a)));
    cairo_restore(cr);
    set(cr, dark);
    cairo_arc(cr, cx - 22, base - 10, 5, 0, 2 * pi);
    cairo_fill(cr);
  } else {
    // Beacon mast, its light turning: left, facing, right, away.
    truss(cr, cx, base, cx, 10, 6, steel, 1.2);
    bevel_box(cr, cx - 5, 4, 10, 7, dark, 1);
    const double facing[] = {0.45, 1.0, 0.45, 0.15};
    ring_glow(cr, cx + (frame == 0 ? -2 : frame == 2 ? 2 : 0), 7, 2 + 2.5 * facing[frame],
              mix(far(hex(0xf08a5a)), hex(0xffb090), facing[frame] * 0.5), far(hex(0x8a3024)), 3);
  }
}

// ---------------------------------------------------------------- the base

// A concrete wall from (x0, y0) to (x1, y1), its foot on the sand at y1.
void wall(cairo_t* cr, double x0, double y0, double x1, double y1) {
  vertical_gradient(cr, x0, y0, x1 - x0, y1 - y0, {{0, concrete_lit}, {0.25, concrete}, {1, mix(concrete, concrete_dark, 0.5)}});
  set(cr, concrete_lit);
  cairo_rectangle(cr, x0, y0, 2, y1 - y0);
  cairo_fill(cr);
  set(cr, concrete_dark);
  cairo_rectangle(cr, x1 - 3, y0, 3, y1 - y0);
  cairo_fill(cr);
  // Panel seams.
  set(cr, mix(concrete, concrete_dark, 0.6), 1.0);
  for (double y = y0 + 24; y < y1 - 4; y += 24) cairo_rectangle(cr, x0 + 2, y, x1 - x0 - 5, 1);
  cairo_fill(cr);
  // Sand drifted against the foot.
  fill_path(cr, {x0 - 4, y1, x0 + 10, y1 - 5, x1 - 10, y1 - 3, x1 + 3, y1}, mix(sand, concrete_dark, 0.25));
}

void parapet(cairo_t* cr, double x0, double x1, double y) {
  bevel_box(cr, x0 - 2, y - 6, x1 - x0 + 4, 7, concrete_dark, 1.5);
}

// The socket a breakable block sits in: a recess of w x h centred on the
// grid point, its top and left in shadow, bolts at two corners.
void socket(cairo_t* cr, double cx, double cy, double w, double h) {
  bevel_box(cr, cx - w / 2 - 1, cy - h / 2 - 1, w + 2, h + 2, recess_rim, 1);
  set(cr, recess);
  cairo_rectangle(cr, cx - w / 2 + 1, cy - h / 2 + 1, w - 2, h - 2);
  cairo_fill(cr);
  set(cr, mix(recess, concrete_dark, 0.5));
  cairo_rectangle(cr, cx - w / 2 + 3, cy + h / 2 - 4, w - 5, 2);
  cairo_fill(cr);
  set(cr, recess_rim);
  for (double dx : {-w / 2 + 3, w / 2 - 3}) {
    cairo_arc(cr, cx + dx, cy - h / 2 + 3, 1, 0, 2 * pi);
    cairo_fill(cr);
  }
}

void sockets_of(cairo_t* cr, int sprite, double oy) {
  for (const BlockGrid& g : stage3_block_grids) {
    if (g.sprite != sprite) continue;
    const double w = g.di - 4, h = g.dj > 0 ? std::min(g.dj - 3.0, 26.0) : 18.0;
    for (int i = 0; i < g.columns; ++i)
      for (int j = 0; j < g.rows; ++j) socket(cr, g.a + i * g.di, g.b + j * g.dj - oy, w, h);
  }
}

// A radio mast from the roof at y0 up to y1.
void antenna(cairo_t* cr, double x, double y0, double y1) {
  set(cr, hex(0x4a463a));
  cairo_rectangle(cr, x - 1, y1, 2, y0 - y1);
  cairo_fill(cr);
  cairo_rectangle(cr, x - 6, y1 + 4, 12, 1.5);
  cairo_rectangle(cr, x - 4, y1 + 9, 8, 1.5);
  cairo_fill(cr);
}

void sandbags(cairo_t* cr, double x0, double x1, double y, double size) {
  for (int row = 0; row < 2; ++row)
    for (double x = x0 + row * size * 0.5; x + size <= x1; x += size) {
      rounded_rect(cr, x, y - (row + 1) * size * 0.55, size - 1, size * 0.55, size * 0.25);
      set(cr, row ? hex(0xc8b283) : hex(0xa8925e));
      cairo_fill_preserve(cr);
      set(cr, hex(0x6a5a3a));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
}

// Each building as its picture shows it: oy is how far below the piece's
// position the picture begins (the single storeys are cut to themselves).
void paint_building(cairo_t* cr, double w, double, int sprite, double oy) {
  switch (sprite) {
    case 11:  // block tower
      wall(cr, 26, 22, 132, 172);
      parapet(cr, 26, 132, 22);
      antenna(cr, 44, 16, 0);
      break;
    case 17:  // the tower's top storey, overlapping its roof
      wall(cr, 26, 26, 132, 110);
      parapet(cr, 26, 132, 26);
      antenna(cr, 112, 20, 2);
      bevel_box(cr, 50, 12, 24, 9, concrete_dark, 1.5);
      break;
    case 12:  // bunker, the ground storey
    case 18:  // a storey stacked on it
      wall(cr, 18, 68 - oy, 112, (sprite == 12 ? 106 : 104) - oy);
      parapet(cr, 18, 112, 68 - oy);
      break;
    case 13:  // guard house with its searchlight
      wall(cr, 28, 22, 100, 106);
      parapet(cr, 28, 100, 22);
      bevel_box(cr, 58, 8, 14, 9, hex(0x4a463a), 1.5);
      set(cr, hex(0xe8dcb0));
      cairo_rectangle(cr, 70, 10, 3, 5);
      cairo_fill(cr);
      break;
    case 14:  // barracks, sandbagged roof
      wall(cr, 16, 14, 192, 106);
      parapet(cr, 16, 192, 14);
      sandbags(cr, 24, 110, 8, 10);
      antenna(cr, 170, 8, 0);
      break;
    case 15:  // armoured hangar under its vault
      wall(cr, 70, 26, 286, 160);
      fill_path(cr, {62, 28, 90, 8, 266, 8, 292, 28}, olive);
      fill_path(cr, {62, 28, 90, 8, 120, 8, 96, 28}, mix(olive, concrete_lit, 0.35));
      wall(cr, 8, 60, 70, 160);
      bevel_box(cr, 16, 96, 44, 64, hex(0x5a5440), 2);
      break;
    default:  // 16, command block with its dome
      wall(cr, 16, 12, 272, 143);
      parapet(cr, 16, 272, 12);
      set(cr, hex(0xe2dccc));
      cairo_arc(cr, 236, 6, 13, pi, 2 * pi);
      cairo_fill(cr);
      antenna(cr, 40, 6, 0);
      antenna(cr, 180, 6, 0);
      break;
  }
  sockets_of(cr, sprite, oy);
  (void)w;
}

// ---------------------------------------------------------------- barrier

void paint_barrier(cairo_t* cr, double w, double h, int sprite) {
  const double foot = h - 2;
  // Posts and wire run along every segment.
  auto posts = [&](double top) {
    set(cr, hex(0x4a4232));
    for (double x = 8; x < w; x += 40) cairo_rectangle(cr, x, top, 2, foot - top);
    cairo_fill(cr);
    set(cr, hex(0x6a665a));
    cairo_set_line_width(cr, 0.8);
    for (double y : {top + 1, top + 5}) {
      cairo_move_to(cr, 0, y);
      for (double x = 0; x <= w; x += 6) cairo_line_to(cr, x, y + ((static_cast<int>(x) / 6) % 2 ? 1.5 : -1.5));
    }
    cairo_stroke(cr);
  };
  switch (sprite) {
    case 21:  // sandbags under wire
      posts(2);
      sandbags(cr, -6, w + 6, foot, 13);
      break;
    case 22:  // concrete barriers with hazard stripes
      for (double x = 0; x < w; x += 30.5) {
        fill_path(cr, {x + 1, foot, x + 29.5, foot, x + 25, foot - 16, x + 5.5, foot - 16}, concrete);
        fill_path(cr, {x + 1, foot, x + 5.5, foot - 16, x + 8, foot - 16, x + 4, foot}, concrete_lit);
        set(cr, hex(0xb89a3a));
        cairo_rectangle(cr, x + 8, foot - 10, 14, 3);
        cairo_fill(cr);
      }
      break;
    case 23:  // chain-link fence
      posts(4);
      set(cr, hex(0x7a766a));
      cairo_set_line_width(cr, 0.7);
      for (double x = -20; x < w; x += 5) {
        cairo_move_to(cr, x, foot);
        cairo_line_to(cr, x + 18, 8);
        cairo_move_to(cr, x + 18, foot);
        cairo_line_to(cr, x, 8);
      }
      cairo_stroke(cr);
      set(cr, mix(sand, concrete_dark, 0.3));
      cairo_rectangle(cr, 0, foot - 3, w, 3);
      cairo_fill(cr);
      break;
    default:  // sandbags with a warning sign
      posts(2);
      sandbags(cr, -6, w + 6, foot, 13);
      bevel_box(cr, 70, 2, 2, 16, hex(0x4a4232), 0.5);
      bevel_box(cr, 62, 2, 18, 11, hex(0xc8a83a), 1.5);
      fill_path(cr, {71, 4, 76, 11, 66, 11}, hex(0x2a2418));
      break;
  }
}

void stage3data(cairo_t* cr) {
  each_scenery(cr, sheet, stage3_motions, 1, 41, [](cairo_t* c, double w, double h, int s, double, double ay) {
    if (s <= 4)
      paint_horizon_piece(c, h, s);
    else if (s >= 30)
      paint_machine(c, w, h, (s - 30) / 4, (s - 30) % 4);
    else if (s >= 21)
      paint_barrier(c, w, h, s);
    else
      paint_building(c, w, h, s, -ay);
  });
}

KORVANE_ART_SHEET("stage3data.bmp", stage3data);

}  // namespace
}  // namespace bg
