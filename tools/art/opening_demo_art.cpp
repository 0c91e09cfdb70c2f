// The opening demo's sheets: the dawn sky (demo_bg3.bmp), the far range
// (demo_bg2.bmp), the base's hills with the causeway, the runway and the
// hangar with its launch gantry (demo_bg.bmp), and the cast (demo_chr.bmp):
// the robot fighter walking, running and flying, the enemy walkers of the
// marching column, the lift-off grit, the enemy jets, gliders and warship
// and the small logo. The machines are the game's own, painted by their
// sheets' painters (cast_art.h).
//
// The landscape layers tile every 640 px; the demo places them: the far
// range at screen y 150, the hills at 230 (the causeway's deck 88 px down
// the picture, where the walker column's feet stand), the runway at 400
// (feet stand 12 px down it) and the hangar's floor at the foot of its
// picture.
#include <cmath>

#include "backgrounds/bg_paint.h"
#include "cast_art.h"
#include "core/pictures.h"
#include "draw.h"

namespace {

// ---------------------------------------------------------------- the sky

// Dawn: the sun comes up behind the far range (whose ridges stand from
// about y 200 down on the screen).
constexpr double sun_x = 470, sun_y = 236;

void paint_sky(cairo_t* cr) {
  bg::vertical_gradient(cr, 0, 0, 640, 480,
                        {{0.0, bg::hex(0x0a0c2a)},
                         {0.18, bg::hex(0x262060)},
                         {0.3, bg::hex(0x6a3c7c)},
                         {0.38, bg::hex(0xc0607a)},
                         {0.45, bg::hex(0xf09a66)},
                         {0.52, bg::hex(0xffc88a)},
                         {1.0, bg::hex(0xffd8a0)}});
  bg::Rng rng(301);
  bg::stars(cr, rng, 0, 0, 640, 110, 80, 0.9);
  // The rising sun and its glow.
  bg::glow(cr, sun_x, sun_y, 190, bg::hex(0xffb070), 0.6);
  bg::glow(cr, sun_x, sun_y, 80, bg::hex(0xffe0b0), 0.9);
  cairo_arc(cr, sun_x, sun_y, 32, 0, 2 * bg::pi);
  bg::set(cr, bg::hex(0xfff2d8));
  cairo_fill(cr);
  // A pale moon still up, and long cloud veils lit from below.
  cairo_arc(cr, 118, 62, 22, 0, 2 * bg::pi);
  bg::set(cr, bg::hex(0xc8c4e8));
  cairo_fill(cr);
  cairo_arc(cr, 128, 56, 20, 0, 2 * bg::pi);
  bg::set(cr, bg::hex(0x1e1a50));
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {
    const double y = rng.uniform(100, 200), x = rng.uniform(0, 640);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rng.uniform(6, 10), 1);
    bg::glow(cr, 0, 0, rng.uniform(7, 11), bg::mix(bg::hex(0xd0708a), bg::hex(0xffc090), (y - 100) / 100),
             rng.uniform(0.35, 0.55));
    cairo_restore(cr);
  }
}

// ---------------------------------------------------------------- the far range

// A ridge line of sharp peaks that repeats every 640 px: the lowest of the
// slopes of peaks placed round the loop, roughened a little.
struct Ridge {
  double px[12], py[12], slope[12];
  bg::Periodic rough;
  Ridge(uint32_t seed, double top, double low) : rough(seed, 640, 24, 0.8) {
    bg::Rng rng(seed);
    for (int i = 0; i < 12; ++i) {
      px[i] = (i + rng.uniform(0.1, 0.9)) * 640 / 12;
      py[i] = rng.uniform(top, low);
      slope[i] = rng.uniform(0.45, 1.0);
    }
  }
  double operator()(double x) const {
    double y = 1e9;
    for (int i = 0; i < 12; ++i) {
      double d = std::fabs(x - px[i]);
      d = std::fmin(d, 640 - d);
      y = std::fmin(y, py[i] + slope[i] * d);
    }
    return y + 3 * rough(x);
  }
};

void paint_far_range(cairo_t* cr) {
  const Ridge back(311, 20, 80), front(312, 60, 120);
  // The farther ridges, paler in the dawn haze, their sunward faces lit.
  bg::set(cr, bg::hex(0x8a5088));
  bg::fill_under(cr, 0, 640, 220, back);
  bg::set(cr, bg::hex(0xd08a8a), 0.9);
  for (double x = 0; x < 640; x += 1) {
    const double y = back(x), lit = back(x + 1) - y;  // rising toward the sun
    if (lit >= 0) continue;
    cairo_rectangle(cr, x, y, 1, std::fmin(14, -lit * 14));
  }
  cairo_fill(cr);
  bg::set(cr, bg::hex(0x4a3470));
  bg::fill_under(cr, 0, 640, 220, front);
  // Snow on the near ridges' peaks.
  bg::set(cr, bg::hex(0xc8a0c0), 0.85);
  for (double x = 0; x < 640; x += 1) {
    const double y = front(x);
    if (y > 84) continue;
    cairo_rectangle(cr, x, y, 1, (84 - y) * 0.4 + 1);
  }
  cairo_fill(cr);
  // A band of mist at the foot of the range.
  bg::vertical_gradient(cr, 0, 150, 640, 70, {{0.0, bg::hex(0x4a3470)}, {1.0, bg::hex(0x36305e)}});
  // The lights of far outposts.
  bg::Rng rng(313);
  for (int i = 0; i < 10; ++i) bg::lamp(cr, rng.uniform(0, 640), rng.uniform(160, 200), 1.4, bg::hex(0xffc070));
}

// ---------------------------------------------------------------- demo_bg.bmp

constexpr double deck_y = 88;  // the causeway's deck in the hills' picture

void paint_hills(cairo_t* cr) {
  bg::in_cell(cr, 0, 0, 640, 200, [&] {
    const bg::Periodic rise(321, 640, 10, 0.65), low(322, 640, 12, 0.6);
    // Hills behind the causeway, with the base's masts and dishes on them.
    bg::set(cr, bg::hex(0x2c3a5a));
    bg::fill_under(cr, 0, 640, 200, [&](double x) { return 60 + 22 * rise(x); });
    bg::Rng rng(323);
    bg::wrapped(cr, 640, [&] {
      bg::Rng r = rng;
      for (int i = 0; i < 5; ++i) {
        const double x = 40 + i * 128 + r.uniform(-20, 20);
        const double base = 60 + 22 * rise(x);
        // A lattice mast with a red lamp on top.
        cairo_move_to(cr, x - 5, base + 4);
        cairo_line_to(cr, x, base - 46);
        cairo_line_to(cr, x + 5, base + 4);
        bg::set(cr, bg::hex(0x1a2238));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        bg::lamp(cr, x, base - 47, 2, bg::hex(0xff4030));
        // A dish beside it, turned to the sky.
        const double dx = x + 34;
        cairo_save(cr);
        cairo_translate(cr, dx, 60 + 22 * rise(dx) - 10);
        cairo_rotate(cr, -0.6);
        bg::set(cr, bg::hex(0x4a5a7a));
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, 0, 12, 0, bg::pi);
        cairo_fill(cr);
        cairo_restore(cr);
      }
    });
    // The causeway: a deck on arches, running the whole way.
    cairo_rectangle(cr, 0, deck_y, 640, 7);
    bg::set(cr, bg::hex(0x5a6480));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, deck_y - 2, 640, 2);
    bg::set(cr, bg::hex(0xb08a90));
    cairo_fill(cr);
    for (double x = 0; x < 640; x += 64) {
      cairo_move_to(cr, x, deck_y + 7);
      cairo_line_to(cr, x + 64, deck_y + 7);
      cairo_line_to(cr, x + 64, 200);
      cairo_line_to(cr, x + 56, 200);
      cairo_arc_negative(cr, x + 32, deck_y + 44, 24, 0, bg::pi);
      cairo_line_to(cr, x + 8, 200);
      cairo_line_to(cr, x, 200);
      cairo_close_path(cr);
      bg::set(cr, bg::hex(0x3a4462));
      cairo_fill(cr);
      for (double lx : {x + 10.0, x + 42.0}) bg::lamp(cr, lx, deck_y + 3, 1.3, bg::hex(0x80e0ff));
    }
    // Low hills in front, down to the runway.
    bg::set(cr, bg::hex(0x1c2a3c));
    bg::fill_under(cr, 0, 640, 200, [&](double x) { return 142 + 14 * low(x); });
    bg::set(cr, bg::hex(0x16202e));
    bg::fill_under(cr, 0, 640, 200, [&](double x) { return 170 + 8 * low(x * 2 + 50); });
  });
}

void paint_runway(cairo_t* cr) {
  bg::in_cell(cr, 0, 200, 640, 80, [&] {
    // The verge, then the runway from y 6 down.
    cairo_rectangle(cr, 0, 0, 640, 6);
    bg::set(cr, bg::hex(0x24303a));
    cairo_fill(cr);
    bg::vertical_gradient(cr, 0, 6, 640, 74, {{0.0, bg::hex(0x4a4c5c)}, {0.5, bg::hex(0x34363f)}, {1.0, bg::hex(0x22232a)}});
    bg::Rng rng(331);
    bg::speckle(cr, rng, 0, 8, 640, 72, 700, bg::hex(0x1a1a20), 0.5, 0.5, 1.4);
    // Edge lights and the dashed centre line, repeating every 80 px.
    for (double x = 0; x < 640; x += 80) {
      cairo_rectangle(cr, x + 10, 36, 44, 5);
      bg::set(cr, bg::hex(0xd8d4c8));
      cairo_fill(cr);
      bg::lamp(cr, x + 40, 8, 2.2, bg::hex(0xffd060));
      cairo_rectangle(cr, x, 66, 80, 3);
      bg::set(cr, bg::hex(0xa88a40));
      cairo_fill(cr);
    }
  });
}

// The hangar on the left with its door open on the lit bay, and the launch
// gantry beside it. The floor is the picture's foot (y 200).
void paint_launch_site(cairo_t* cr) {
  in_cell(cr, SpriteTable::Screen, screen_pic::demo_launch_site, [](cairo_t* c, double, double) {
    const Rgb wall = hex(0x5a6478), roof = hex(0x6e7890);
    // The hangar's shell: walls and a curved roof.
    cairo_move_to(c, 4, 200);
    cairo_line_to(c, 4, 62);
    cairo_curve_to(c, 40, 20, 200, 14, 236, 62);
    cairo_line_to(c, 236, 200);
    cairo_close_path(c);
    metal_shape(c, wall, 4, 14, 232, 186, 2);
    cairo_move_to(c, 4, 62);
    cairo_curve_to(c, 40, 20, 200, 14, 236, 62);
    cairo_line_to(c, 236, 72);
    cairo_curve_to(c, 200, 26, 40, 32, 4, 72);
    cairo_close_path(c);
    metal_shape(c, roof, 4, 14, 232, 58, 1.5);
    // The open door: a lit bay with a gantry crane inside.
    rounded_rect(c, 44, 80, 156, 120, 3);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 80, 0, 200);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.2, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.5, 0.42);
    cairo_set_source(c, g);
    cairo_fill_preserve(c);
    cairo_pattern_destroy(g);
    outline(c, 2);
    for (double x : {60.0, 100.0, 140.0, 180.0}) {
      cairo_rectangle(c, x - 1, 84, 2, 20);
      set_colour(c, hex(0x2a3040));
      cairo_fill(c);
      glow_disc(c, x, 106, 4, hex(0xfff0b0));
    }
    // Door leaves pushed aside, with warning chevrons.
    for (double x : {30.0, 200.0}) {
      cairo_rectangle(c, x, 80, 14, 120);
      metal_shape(c, hex(0x7a8498), x, 80, 14, 120, 1.4);
      for (double y = 90; y < 196; y += 16) {
        const double ch[] = {x + 1, y, x + 13, y + 6, x + 13, y + 11, x + 1, y + 5};
        polygon(c, ch, 4);
        flat_fill(c, hex(0xe8b020));
      }
    }
    outlined_text(c, "KV-01", 120, 58, 18, hex(0xf0f4ff), hex(0x90b8f0), 90, 3);
    // The launch gantry: a lattice tower with an arm over the runway.
    const double tx = 290;
    for (double x : {tx, tx + 34}) {
      cairo_rectangle(c, x, 20, 6, 180);
      metal_shape(c, hex(0x8a5a40), x, 20, 6, 180, 1.2);
    }
    for (double y = 30; y < 196; y += 22) {
      cairo_move_to(c, tx + 3, y);
      cairo_line_to(c, tx + 37, y + 22);
      cairo_move_to(c, tx + 37, y);
      cairo_line_to(c, tx + 3, y + 22);
    }
    set_colour(c, hex(0x6a4030));
    cairo_set_line_width(c, 2);
    cairo_stroke(c);
    cairo_rectangle(c, tx - 10, 14, 104, 8);
    metal_shape(c, hex(0x9a6a48), tx - 10, 14, 104, 8, 1.2);
    glow_disc(c, tx + 90, 28, 4, hex(0xff5040));
    glow_disc(c, tx + 20, 8, 4, hex(0x60ff90));
    // The apron under it all.
    cairo_rectangle(c, 0, 192, 400, 8);
    metal_shape(c, hex(0x5a5c68), 0, 192, 400, 8, 1);
  });
}

void paint_demo_bg(cairo_t* cr) {
  paint_hills(cr);
  paint_runway(cr);
  paint_launch_site(cr);
}

// ---------------------------------------------------------------- the cast

void cast_cell(cairo_t* cr, int entry, const std::function<void(cairo_t*, double, double)>& paint) {
  in_cell(cr, SpriteTable::Screen, entry, paint);
}

// The fighter stands with its feet 4 px above the cell's foot.
struct FighterFrame {
  double lift;  // px the body rides up in the stride
  double tilt, near_leg, far_leg, thrust;
};

void fighter_cell(cairo_t* cr, int entry, const FighterFrame& f, double centre_y) {
  cast_cell(cr, entry, [&](cairo_t* c, double w, double) {
    cairo_translate(c, w / 2, centre_y - f.lift);
    paint_fighter(c, f.tilt, f.near_leg, f.far_leg, f.thrust);
  });
}

// A far walker of the column, in the haze of the dawn.
constexpr Livery haze_livery{hex(0x5c5470), hex(0x34304a), hex(0x8a3a40), hex(0x2a3a5a), hex(0xf09040)};

void paint_spark(cairo_t* c, int look) {
  switch (look) {
    case 0: glow_disc(c, 8, 8, 5, hex(0xffe070), hex(0x603010)); break;
    case 1: glow_disc(c, 8, 8, 4, hex(0xff8a30), hex(0x502010)); break;
    case 2:
      cairo_arc(c, 8, 8, 3, 0, 2 * pi);
      flat_fill(c, hex(0xb04020));
      outline(c, 1);
      break;
    default:
      cairo_arc(c, 8, 8, 2.6, 0, 2 * pi);
      flat_fill(c, hex(0x6a6058));
      outline(c, 1);
      break;
  }
}

void paint_demo_chr(cairo_t* cr) {
  using namespace screen_pic;
  // Walking: a stride, the legs passing, the other stride, passing.
  const FighterFrame walk[4] = {{0, -0.05, -0.45, -1.05, 0.25},
                                {2, -0.05, -0.75, -0.75, 0.25},
                                {0, -0.05, -1.05, -0.45, 0.25},
                                {2, -0.05, -0.75, -0.75, 0.25}};
  // Running: leaning into it, long strides, thrusters burning.
  const FighterFrame run[4] = {{0, 0.22, -0.05, -1.0, 0.8},
                               {4, 0.22, -0.55, -0.55, 0.9},
                               {0, 0.22, -1.0, -0.05, 0.8},
                               {4, 0.22, -0.55, -0.55, 0.9}};
  for (int i = 0; i < 4; ++i) {
    fighter_cell(cr, demo_walk + i, walk[i], 56);
    fighter_cell(cr, demo_run + i, run[i], 60);
  }
  for (int i = 0; i < 2; ++i) fighter_cell(cr, demo_fly + i, {0, 0.3, 0.4, 0.4, i ? 1.5 : 1.8}, 62);
  for (int i = 0; i < 4; ++i)
    cast_cell(cr, demo_marcher + i, [&](cairo_t* c, double w, double) {
      cairo_translate(c, w / 2, 22 - (i % 2));
      cairo_scale(c, 0.52, 0.52);
      paint_heavy_walker(c, i % 2, haze_livery);
    });
  for (int i = 0; i < 4; ++i) cast_cell(cr, demo_spark + i, [&](cairo_t* c, double, double) { paint_spark(c, i); });
  for (int i = 0; i < 2; ++i) {
    cast_cell(cr, demo_jet + i, [&](cairo_t* c, double w, double h) {
      cairo_translate(c, w / 2 - 2, h / 2);
      paint_stage1_jet(c, i);
    });
    cast_cell(cr, demo_glider + i, [&](cairo_t* c, double w, double h) {
      cairo_translate(c, w / 2 - 2, h / 2);
      paint_glider(c, i);
    });
    cast_cell(cr, demo_warship + i, [&](cairo_t* c, double w, double h) {
      cairo_translate(c, w / 2 - 4, h / 2);
      paint_stage1_warship(c, i);
    });
  }
  cast_cell(cr, small_logo, [](cairo_t* c, double w, double h) {
    paint_logo_word(c, w / 2, h / 2 - 6, 34, w - 8);
    outlined_text(c, "ARMOURED FIGHTER SQUADRON", w / 2, h - 8, 7, hex(0xffb030), hex(0xff7020), w - 16, 1.6);
  });
}

}  // namespace

KORVANE_ART_SHEET("demo_bg3.bmp", paint_sky);
KORVANE_ART_SHEET("demo_bg2.bmp", paint_far_range);
KORVANE_ART_SHEET("demo_bg.bmp", paint_demo_bg);
KORVANE_ART_SHEET("demo_chr.bmp", paint_demo_chr);
