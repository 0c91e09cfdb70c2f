// The screens' sheets: titleback.bmp (footer, loading splash), titlelogo.bmp
// (the logo and the replay prompt), the two title layers, the weapon
// selection (select.bmp, select_2.bmp and the weapon plates), the aiming
// senses (rota.bmp) and the emblem pieces (emb.bmp).
#include <cmath>
#include <string>

#include "core/pictures.h"
#include "art.h"
#include "cast_art.h"
#include "setpieces_shared_art.h"

namespace {

// Shared frame colour: every panel's border and the top and bottom bars of tetlebg2.bmp use it.
constexpr Rgb steel = hex(0x6a7890);
constexpr Rgb night = hex(0x0c1428);
constexpr Rgb white = hex(0xffffff);
constexpr Rgb sky = hex(0x9cc8ff);
constexpr Rgb amber = hex(0xffb030);

// Fixes the sprite table to SpriteTable::Screen, so each screen picture below is picked by its
// screen_pic entry alone; the painter gets that cell's width and height.
void screen_cell(cairo_t* cr, int entry, const std::function<void(cairo_t*, double, double)>& paint) {
  in_cell(cr, SpriteTable::Screen, entry, paint);
}

// The path is kept through all three steps, so one rounded rectangle gets the fill, a 2 px steel
// border and a thin 0.8 outline on top.
void panel(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double r = 6) {
  rounded_rect(cr, x, y, w, h, r);
  set_colour(cr, fill);
  cairo_fill_preserve(cr);
  set_colour(cr, steel);
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  outline(cr, 0.8);
}

// The swoosh polygon is the path that metal_shape shades in red, over a box max_w wide and size
// tall from cy down. The word is then laid on top, capped at max_w. Its outline is 12% of the
// size: at the title's size 78 that is about 9.4 px.
void logo(cairo_t* cr, double cx, double cy, double size, double max_w) {
  // A swept wing behind the word.
  const double swoosh[] = {cx - max_w / 2, cy + size * 0.55, cx + max_w / 2, cy + size * 0.2,
                           cx + max_w / 2 - 10, cy + size * 0.4, cx - max_w / 2 + 20, cy + size * 0.7};
  polygon(cr, swoosh, 4);
  metal_shape(cr, hex(0xd83a34), cx - max_w / 2, cy, max_w, size, 2);
  outlined_text(cr, "KORVANE", cx, cy, size, hex(0xf4f8ff), hex(0x4a78c8), max_w, size * 0.12);
}

}  // namespace

// Paints the same logo as the title sheet, for callers outside this file.
void paint_logo_word(cairo_t* cr, double cx, double cy, double size, double max_w) { logo(cr, cx, cy, size, max_w); }

namespace {

// Both cells are painted first, then the shared set pieces onto the same titleback.bmp.
void paint_titleback(cairo_t* cr) {
  screen_cell(cr, screen_pic::title_footer, [](cairo_t* p, double w, double h) {
    outlined_text(p, "(C) 2026 KORVANE DEVELOPMENT TEAM", w / 2, h / 2, 12, white, sky, w - 8, 2.4);
  });
  screen_cell(cr, screen_pic::splash, [](cairo_t* p, double w, double h) {
    panel(p, 1, 1, w - 2, h - 2, night, 8);
    // The word and LOADING sit at fixed x positions, 130 and 320, whatever the cell's width; each
    // is capped at its own width so they stay apart.
    outlined_text(p, "KORVANE", 130, h / 2, 36, hex(0xf4f8ff), hex(0x4a78c8), 220, 4);
    outlined_text(p, "LOADING", 320, h / 2, 20, amber, hex(0xff6020), 140, 3);
  });
  paint_shared_setpieces(cr, "titleback.bmp");
}

void paint_titlelogo(cairo_t* cr) {
  screen_cell(cr, screen_pic::title_logo, [](cairo_t* p, double w, double h) {
    // The logo sits 8 px above the cell's middle, leaving the bottom 14 px for the subtitle's
    // baseline line.
    logo(p, w / 2, h / 2 - 8, 78, w - 16);
    outlined_text(p, "ARMOURED FIGHTER SQUADRON", w / 2, h - 14, 14, amber, hex(0xff7020), w - 40, 2.4);
  });
  screen_cell(cr, screen_pic::replay_prompt, [](cairo_t* p, double w, double h) {
    panel(p, 1, 1, w - 2, h - 2, hex(0x101a34), 8);
    outlined_text(p, "SAVE THE REPLAY?", w / 2, 19, 18, white, sky, w - 20, 3);
    // The rows sit where the game draws its cursor: y 39..63 and 59..83.
    outlined_text_left(p, "YES", 50, 58, 17, hex(0xd0ffd0), 2.6);
    outlined_text_left(p, "NO", 50, 78, 17, hex(0xffd0d0), 2.6);
  });
}

// Seeding Rng makes each call with the same seed scatter the same stars. Each star's colour is a
// random mix between a blue grey and white.
void stars(cairo_t* cr, double w, double h, int n, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    double x = rng.uniform(0, w), y = rng.uniform(0, h), r = rng.uniform(0.5, 1.6);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    set_colour(cr, mix(hex(0x8090c0), white, rng.uniform(0, 1)));
    cairo_fill(cr);
  }
}

// Painted straight onto the whole 640x480 sheet rather than into cells. The vertical gradient runs
// from near black at the top to a violet at the bottom.
void paint_tetlebg(cairo_t* cr) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 480);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.01, 0.02, 0.08);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.05, 0.07, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.1, 0.28);
  cairo_rectangle(cr, 0, 0, 640, 480);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Nebula clouds.
  Rng rng(5);
  // Fourteen soft clouds alternate purple and blue. Each is a radial fade from 0.55 alpha at its
  // centre to nothing at its radius, so the circle's edge never shows.
  for (int i = 0; i < 14; ++i) {
    double x = rng.uniform(0, 640), y = rng.uniform(40, 300), r = rng.uniform(40, 110);
    cairo_pattern_t* n = cairo_pattern_create_radial(x, y, 0, x, y, r);
    Rgb c = i % 2 ? hex(0x402060) : hex(0x203a70);
    cairo_pattern_add_color_stop_rgba(n, 0, c.r, c.g, c.b, 0.55);
    cairo_pattern_add_color_stop_rgba(n, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, n);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    cairo_fill(cr);
    cairo_pattern_destroy(n);
  }
  // Stars go on after the nebula so they show through it.
  stars(cr, 640, 480, 260, 7);
  // A planet rising at the bottom right, lit from the upper left.
  cairo_arc(cr, 560, 620, 300, 0, 2 * pi);
  // The gradient's inner circle sits at (430, 380), up and left of the planet's centre (560, 620),
  // so the bright side faces the upper left. With radius 300 the visible disc begins at y 320.
  cairo_pattern_t* pl = cairo_pattern_create_radial(430, 380, 20, 560, 620, 300);
  cairo_pattern_add_color_stop_rgb(pl, 0, 0.55, 0.7, 0.95);
  cairo_pattern_add_color_stop_rgb(pl, 0.5, 0.18, 0.3, 0.6);
  cairo_pattern_add_color_stop_rgb(pl, 1, 0.04, 0.06, 0.16);
  cairo_set_source(cr, pl);
  cairo_fill(cr);
  cairo_pattern_destroy(pl);
  // A 1 px larger arc from 1.05π to 1.6π traces only the upper-left rim, where Cairo's angles run
  // clockwise from the right because y grows downward.
  cairo_arc(cr, 560, 620, 301, pi * 1.05, pi * 1.6);
  set_colour(cr, hex(0xa0d0ff));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// Both bars are 18 px tall, at y 0 and 462, so together they cover the sheet's full 480 px height.
void paint_tetlebg2(cairo_t* cr) {
  // Frame bars top and bottom with rivets, and light streaks at the sides.
  for (double y : {0.0, 462.0}) {
    cairo_rectangle(cr, 0, y, 640, 18);
    metal_shape(cr, steel, 0, y, 640, 18, 2);
    // Rivets fall every 40 px from x 12, so sixteen per bar.
    for (double x = 12; x < 640; x += 40) {
      cairo_arc(cr, x, y + 9, 2.5, 0, 2 * pi);
      metal_shape(cr, hex(0xa0aab8), x - 3, y + 6, 6, 6, 1);
    }
  }
  // The left streaks start at x 20, 46 and 72 and lean right on their way down. The mix runs 0,
  // 0.5, 1, so the outermost streak is darkest.
  for (int i = 0; i < 3; ++i) {
    double x = 20 + i * 26;
    const double streak[] = {x, 18, x + 10, 18, x + 70, 462, x + 58, 462};
    polygon(cr, streak, 4);
    flat_fill(cr, mix(hex(0x1a2a50), hex(0x3a5a9a), i / 2.0));
    outline(cr, 1.2);
  }
  // These mirror the left streaks from x 600, 574 and 548, leaning left.
  for (int i = 0; i < 3; ++i) {
    double x = 600 - i * 26;
    const double streak[] = {x, 18, x + 10, 18, x - 50, 462, x - 62, 462};
    polygon(cr, streak, 4);
    flat_fill(cr, mix(hex(0x1a2a50), hex(0x3a5a9a), i / 2.0));
    outline(cr, 1.2);
  }
}

// These tables are indexed [row][weapon]: main, sub and charge rows, four weapons each. The select
// sheet and the weapon plates both read them, so their names always agree.
const char* const row_names[3] = {"MAIN WEAPON", "SUB WEAPON", "CHARGE WEAPON"};
const char* const weapon_names[3][4] = {
    {"PULSE RIFLE", "BURST LASER", "SCATTER GUN", "WAVE FAN"},
    {"MICRO MISSILE", "GRAVITY BOMB", "CLUSTER SHELL", "SEEKER"},
    {"WAVE BEAM", "HUNTER ORBS", "NOVA BOMB", "BUSTER CANNON"},
};
const char* const weapon_lines[3][4] = {
    {"Fast plasma bolts straight along your aim.", "Bursts of eight laser segments; a kill lets them fly on.",
     "Rapid needles thrown in a loose spread.", "Seven crescent waves fanned wide in front."},
    {"Four missiles drop back, then streak forward.", "Bombs fall in an arc and blast on contact.",
     "A shell that bursts into a ring of fragments.", "Homing shots that seek targets ahead."},
    {"A tall wave that rides with the craft and pierces.", "Piercing orbs that hunt the nearest target.",
     "One slow plasma bomb with a huge blast.", "A short, massive beam right ahead of the craft."},
};
// Used only for the charge row, one note per weapon in order.
const char* const gauge_notes[4] = {"CHARGE TIME: LONG", "CHARGE TIME: SHORT", "CHARGE TIME: QUICK", "CHARGE TIME: FASTEST"};
const Rgb row_colours[3] = {hex(0x4a90ff), hex(0xffa030), hex(0x50e070)};

// Painted on the whole sheet. Rows sit at y 16, 121 and 226, each panel 82 tall. The plates start
// at x 13, 167, 321 and 475; at 152 wide the last ends at 627, inside the 630-wide panel.
void paint_select(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 640, 480);
  set_colour(cr, hex(0x0a1020));
  cairo_fill(cr);
  stars(cr, 640, 480, 90, 17);
  for (int r = 0; r < 3; ++r) {
    double y = 16 + 105 * r;
    panel(cr, 5, y, 630, 82, hex(0x141e38));
    outlined_text_left(cr, row_names[r], 18, y + 26, 18, row_colours[r], 3);
    for (int w = 0; w < 4; ++w) {
      double x = 13 + 154 * w;
      rounded_rect(cr, x + 3, y + 38, 146, 35, 4);
      metal_shape(cr, shade(row_colours[r], 0.45), x, y + 35, 152, 41, 1.6);
      // x + 76 is the plate's middle, and 138 keeps long names inside the 152 px plate.
      outlined_text(cr, weapon_names[r][w], x + 76, y + 55.5, 14, white, sky, 138, 2.6);
    }
  }
  // A labelled dark slot for the gauge, then an empty panel filling the lower part of the screen.
  outlined_text_left(cr, "GAUGE", 222, 246, 12, hex(0xd0d8e8), 2.2);
  rounded_rect(cr, 282, 235, 91, 13, 2);
  flat_fill(cr, hex(0x050810));
  outline(cr, 1.5);
  panel(cr, 5, 327, 630, 142, hex(0x0e1630));
}

void paint_select_2(cairo_t* cr) {
  // i % 2 picks the right edge and i / 2 the bottom one. sx and sy turn each corner's arms inward:
  // 14 px vertical, 22 px horizontal, 2 px in from the edge.
  screen_cell(cr, screen_pic::weapon_marker, [](cairo_t* p, double w, double h) {
    for (int i = 0; i < 4; ++i) {
      double x = i % 2 ? w - 2 : 2, y = i / 2 ? h - 2 : 2, sx = i % 2 ? -1 : 1, sy = i / 2 ? -1 : 1;
      cairo_move_to(p, x, y + sy * 14);
      cairo_line_to(p, x, y);
      cairo_line_to(p, x + sx * 22, y);
    }
    // Stroked twice, dark at 5 px and then yellow at 2.5 px, so a dark edge of 1.25 px shows on
    // each side of the yellow. The rotation light and the emblem cursor repeat this.
    set_colour(p, ink);
    cairo_set_line_width(p, 5);
    cairo_stroke_preserve(p);
    set_colour(p, hex(0xffe040));
    cairo_set_line_width(p, 2.5);
    cairo_stroke(p);
  });
  screen_cell(cr, screen_pic::weapon_row_light, [](cairo_t* p, double w, double h) {
    // The darker inner rectangle sits 4 px in, so only a 4 px blue frame stays visible.
    rounded_rect(p, 0, 0, w, h, 6);
    set_colour(p, hex(0x2a5ab0));
    cairo_fill(p);
    rounded_rect(p, 4, 4, w - 8, h - 8, 5);
    set_colour(p, hex(0x16305e));
    cairo_fill(p);
  });
}

void paint_weapon_plates(cairo_t* cr, int group) {
  for (int w = 0; w < 4; ++w) {
    // Each group's four plates take consecutive entries from its base entry, one per weapon.
    int entry = (group == 0 ? screen_pic::weapon_main : group == 1 ? screen_pic::weapon_sub : screen_pic::weapon_charge) + w;
    screen_cell(cr, entry, [&](cairo_t* p, double pw, double ph) {
      panel(p, 1, 1, pw - 2, ph - 2, hex(0x121c3a), 8);
      outlined_text_left(p, row_names[group], 20, 26, 14, row_colours[group], 2.4);
      outlined_text_left(p, weapon_names[group][w], 20, 66, 32, white, 4);
      outlined_text_left(p, weapon_lines[group][w], 20, 100, 17, sky, 3);
      if (group == 2) outlined_text_left(p, gauge_notes[w], 20, 122, 13, amber, 2.4);
      // The shot pattern, in miniature.
      double cx = 520, cy = 62;
      glow_disc(p, cx - 40, cy, 9, hex(0xdfe6f0), ink);
      // Only WAVE FAN (main row, weapon 3) draws seven shots; every other plate draws three.
      int shots = group == 0 && w == 3 ? 7 : 3;
      for (int i = 0; i < shots; ++i) {
        // Seven shots fan at 0.32 rad steps, from -0.96 to 0.96, all 25 px out. Three shots line
        // up at 25, 47 and 69 px, spread at ±0.25 rad only for weapon 2. For example, weapon 2
        // with i = 2 lands near (567, 79).
        double a = shots == 7 ? (i - 3) * 0.32 : (i - 1) * (w == 2 ? 0.25 : 0.0);
        double d = 25 + i * (shots == 7 ? 0 : 22);
        glow_ellipse(p, cx - 20 + d * std::cos(a), cy + d * std::sin(a) + (shots == 3 && w != 2 ? 0 : 0), 7, 3.5,
                     row_colours[group]);
      }
    });
  }
}

void paint_weapon_main(cairo_t* cr) { paint_weapon_plates(cr, 0); }
void paint_weapon_sub(cairo_t* cr) { paint_weapon_plates(cr, 1); }
void paint_weapon_charge(cairo_t* cr) { paint_weapon_plates(cr, 2); }

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c) {
  // The shaft stops 8 px short of the tip so the head covers its end. The head's sides are 12 px
  // long at ±0.45 rad from the shaft's direction.
  double a = std::atan2(y1 - y0, x1 - x0);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1 - 8 * std::cos(a), y1 - 8 * std::sin(a));
  set_colour(cr, ink);
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  set_colour(cr, c);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  const double head[] = {x1, y1, x1 - 12 * std::cos(a - 0.45), y1 - 12 * std::sin(a - 0.45),
                         x1 - 12 * std::cos(a + 0.45), y1 - 12 * std::sin(a + 0.45)};
  polygon(cr, head, 3);
  flat_fill(cr, c);
  outline(cr, 1.5);
}

void paint_rota(cairo_t* cr) {
  screen_cell(cr, screen_pic::rotation_panel, [](cairo_t* p, double, double h) {
    for (int s = 0; s < 2; ++s) {
      // Two 150 px panels, at x 3 and 194: NORMAL first, then REVERSE.
      double x = 3 + 191 * s;
      panel(p, x, 1, 150, h - 2, hex(0x121c3a), 8);
      outlined_text(p, s ? "REVERSE" : "NORMAL", x + 75, 26, 20, white, sky, 136, 3);
      for (int m = 0; m < 2; ++m) {  // moving up, moving down
        double cy = 110 + m * 140, cx = x + 50;
        // In NORMAL, moving up aims up. REVERSE flips it: s = 1, m = 0 gives true != true, which
        // is false, so it aims down.
        bool aim_up = (m == 0) != (s == 1);
        // The grey arrow shows the movement, pointing up in the first row (y 110) and down in the
        // second (y 250). The amber arrow shows the aim, rising or falling 26 px over 56.
        arrow(p, cx - 26, cy + (m ? -22 : 22), cx - 26, cy + (m ? 22 : -22), hex(0xa0a8b8));
        glow_disc(p, cx, cy, 11, hex(0xdfe6f0), ink);
        arrow(p, cx + 8, cy, cx + 64, cy + (aim_up ? -26 : 26), amber);
        outlined_text(p, m ? "MOVE DOWN" : "MOVE UP", x + 75, cy + 44, 12, hex(0xd0d8e8), hex(0xa0b0c8), 130, 2.2);
        outlined_text(p, aim_up ? "AIM UP" : "AIM DOWN", x + 75, cy + 60, 12, amber, hex(0xff7020), 130, 2.2);
      }
    }
  });
  screen_cell(cr, screen_pic::rotation_light, [](cairo_t* p, double w, double h) {
    rounded_rect(p, 2, 2, w - 4, h - 4, 8);
    set_colour(p, ink);
    cairo_set_line_width(p, 5);
    cairo_stroke_preserve(p);
    set_colour(p, hex(0xffe040));
    cairo_set_line_width(p, 2.5);
    cairo_stroke(p);
  });
}

// Indexed by level, 0 to 3. paint_emb picks every medal's metal and level label from these.
const char* const level_names[4] = {"EASY", "NORMAL", "HARD", "INSANE"};
// Bronze, silver, gold, platinum.
const Rgb level_colours[4] = {hex(0xc8803c), hex(0xc4ccd8), hex(0xf4c430), hex(0xa8f0ff)};

// A medal on its ribbon: bronze, silver, gold and platinum by level, the
// ribbon's colours by kind, and the kind's sign struck in relief.
const Rgb ribbon_colours[4] = {hex(0xd02830), hex(0x2850d0), hex(0xe0a010), hex(0x8030c0)};

void paint_emblem_icon(cairo_t* cr, double w, double h, int kind, int level) {
  const Rgb metal = level_colours[level];
  const Rgb band = ribbon_colours[kind];
  // The medal sits at the cell's bottom: cy = h − 13 with r = 12.2 leaves 0.8 px below it.
  const double cx = w / 2, cy = h - 13, r = 12.2;
  // Two straps of ribbon meeting behind the medal, a pale stripe down each.
  for (int side = 0; side < 2; ++side) {
    const double sx = side ? 1 : -1;
    // Each strap runs from the top edge to just above the medal's centre, crossing to the other
    // side on the way: from x ±13.5..±4 at the top to ∓3..±6 at the bottom. The medal then covers
    // the crossing.
    const double strap[] = {cx + sx * 13.5, 0.5, cx + sx * 4, 0.5, cx - sx * 3, cy - 4, cx + sx * 6, cy - 4};
    polygon(cr, strap, 4);
    flat_fill(cr, band);
    outline(cr, 1);
    cairo_move_to(cr, cx + sx * 8.8, 1.5);
    cairo_line_to(cr, cx + sx * 1.5, cy - 6);
    set_colour(cr, shade(band, 1.7));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  // The medal: a rim, a face lit from the upper left, an inner ring.
  cairo_arc(cr, cx, cy, r, 0, 2 * pi);
  // The rim is the whole disc in a darker metal; the face drawn next is 2.4 px smaller, so a ring
  // of rim shows around it.
  metal_shape(cr, shade(metal, 0.8), cx - r, cy - r, 2 * r, 2 * r, 1.3);
  cairo_arc(cr, cx, cy, r - 2.4, 0, 2 * pi);
  // The gradient's small inner circle sits up and left of the centre. It goes white there, through
  // the metal at 0.35, to a deep shade at the rim.
  cairo_pattern_t* face = cairo_pattern_create_radial(cx - 4, cy - 5, 1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(face, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(face, 0.35, metal.r, metal.g, metal.b);
  const Rgb deep = shade(metal, 0.55);
  cairo_pattern_add_color_stop_rgb(face, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  set_colour(cr, shade(metal, 0.45));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The sign: a star for the clear, crossed blades for every weapon, a
  // crown for the score, a shield for the clear without damage.
  switch (kind) {
    case 0: star_shape(cr, cx, cy, 7.5, 3.2, 5, -pi / 2); break;
    case 1:
      for (int sgn : {-1, 1}) {
        const double blade[] = {cx - 6 * sgn, cy + 6, cx - 4.6 * sgn, cy + 7.2, cx + 6 * sgn, cy - 5.5,
                                cx + 6.4 * sgn, cy - 6.8, cx + 5 * sgn, cy - 6.4};
        polygon(cr, blade, 5);
      }
      break;
    case 2: {
      const double crown[] = {cx - 7, cy + 5, cx - 7.5, cy - 4, cx - 3.5, cy - 0.5, cx, cy - 6.5,
                              cx + 3.5, cy - 0.5, cx + 7.5, cy - 4, cx + 7, cy + 5};
      polygon(cr, crown, 7);
      break;
    }
    default: {
      const double shield[] = {cx - 6.5, cy - 6.5, cx + 6.5, cy - 6.5, cx + 6.5, cy + 0.5, cx, cy + 7.5, cx - 6.5, cy + 0.5};
      polygon(cr, shield, 5);
      break;
    }
  }
  flat_fill(cr, shade(metal, 1.5));
  outline(cr, 0.9);
  // A glint on the rim.
  cairo_arc(cr, cx, cy, r - 1.2, pi * 1.05, pi * 1.45);
  set_colour(cr, white, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void paint_emb(cairo_t* cr) {
  using namespace screen_pic;
  // Entries are level-major: emblem_icon + 4·level + kind. For example, the gold (d = 2) crown (k
  // = 2) lands at emblem_icon + 10. Copy-capture gives each cell its own d and k.
  for (int d = 0; d < 4; ++d)
    for (int k = 0; k < 4; ++k)
      screen_cell(cr, emblem_icon + 4 * d + k, [=](cairo_t* p, double w, double h) { paint_emblem_icon(p, w, h, k, d); });
  // Indexed by kind, in the same order as the ribbon colours and the signs.
  static const char* const titles[4] = {"GAME CLEAR", "ARSENAL MASTER", "HIGH SCORER", "UNTOUCHABLE"};
  // The game lays the level note ("ON NORMAL") over the start of the
  // second line, and for the score emblem the level's score over the start
  // of the first: the texts leave those places free. The clear's emblem has
  // one line, the second, and the game lifts it to close the gap.
  struct Description {
    const char* first;
    double first_x;  // where the first line starts
    const char* second;
  };
  static const Description texts[4] = {{"", 4, "ALL STAGES CLEARED"},
                                       {"CLEAR WITH ALL 12 WEAPONS", 4, "IN ANY RUNS"},
                                       {"PTS OR MORE", 102, "AT A CLEAR"},
                                       {"CLEAR TAKING AT MOST 5 HITS", 4, ""}};
  // One score per level, shown in the score-note cells.
  static const char* const scores[4] = {"5500000", "7000000", "8500000", "10000000"};
  // Each set of labels in one size, that of its longest, so that NORMAL
  // reads as large as EASY (the page lists them together).
  const double level_size = common_text_size(cr, {level_names[0], level_names[1], level_names[2], level_names[3]}, 16,
                                             66 - 4, 2.6);
  const double title_size = common_text_size(cr, {titles[0], titles[1], titles[2], titles[3]}, 17, 177 - 6, 2.8);
  static const char* const notes[4] = {"ON EASY", "ON NORMAL", "ON HARD", "ON INSANE"};
  const double note_size = common_text_size(cr, {notes[0], notes[1], notes[2], notes[3]}, 11, 58 - 4, 2);
  const double score_size = common_text_size(cr, {scores[0], scores[1], scores[2], scores[3]}, 12, 88 - 4, 2.2);
  for (int i = 0; i < 4; ++i) {
    screen_cell(cr, emblem_level + i, [=](cairo_t* p, double w, double h) {
      outlined_text(p, level_names[i], w / 2, h / 2, level_size, white, level_colours[i], w - 4, 2.6);
    });
    screen_cell(cr, emblem_title + i, [=](cairo_t* p, double w, double h) {
      outlined_text(p, titles[i], w / 2, h / 2, title_size, white, amber, w - 6, 2.8);
    });
    // The cell's size is ignored; lines end at a fixed right edge of 186. An empty string skips
    // its line. For the score emblem the first line is centred at 144 and capped at 84 px,
    // starting after the 102 px gap.
    screen_cell(cr, emblem_text + i, [i](cairo_t* p, double, double) {
      const Description& d = texts[i];
      constexpr double right = 186;
      if (d.first[0]) outlined_text(p, d.first, (d.first_x + right) / 2, 9, 11.5, white, sky, right - d.first_x, 2.2);
      // The second line always starts at x 62, centred at 124 and capped at 124 px.
      if (d.second[0]) outlined_text(p, d.second, (62 + right) / 2, 27.5, 11.5, white, sky, right - 62, 2.2);
    });
    screen_cell(cr, emblem_level_note + i, [=](cairo_t* p, double w, double h) {
      outlined_text(p, notes[i], w / 2, h / 2, note_size, level_colours[i], shade(level_colours[i], 0.7), w - 4, 2);
    });
    screen_cell(cr, emblem_score_note + i, [=](cairo_t* p, double w, double h) {
      outlined_text(p, scores[i], w / 2, h / 2, score_size, hex(0xffe080), amber, w - 4, 2.2);
    });
  }
  // Two headers, chosen by whether one emblem or several were earned.
  screen_cell(cr, emblem_header_one, [](cairo_t* p, double w, double h) {
    outlined_text(p, "NEW EMBLEM!", w / 2, h / 2, 19, white, amber, w - 6, 3);
  });
  screen_cell(cr, emblem_header_many, [](cairo_t* p, double w, double h) {
    outlined_text(p, "NEW EMBLEMS!", w / 2, h / 2, 19, white, amber, w - 6, 3);
  });
  screen_cell(cr, emblem_plate, [](cairo_t* p, double w, double h) {
    // A case lined with dark velvet in a gold frame, the medal in its middle.
    rounded_rect(p, 1, 1, w - 2, h - 2, 7);
    // The gold frame covers the whole cell; the velvet fills a rectangle 4 px further in, so the
    // frame shows as a 4 px border.
    metal_shape(p, hex(0xd8a830), 1, 1, w - 2, h - 2, 1.4);
    rounded_rect(p, 5, 5, w - 10, h - 10, 5);
    cairo_pattern_t* velvet = cairo_pattern_create_radial(w / 2, h / 2, 2, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgb(velvet, 0, 0.36, 0.08, 0.16);
    cairo_pattern_add_color_stop_rgb(velvet, 1, 0.12, 0.02, 0.06);
    cairo_set_source(p, velvet);
    cairo_fill_preserve(p);
    cairo_pattern_destroy(velvet);
    outline(p, 1.2);
  });
  screen_cell(cr, emblem_page_header, [](cairo_t* p, double w, double h) {
    outlined_text(p, "EMBLEMS", w / 2, h / 2, 20, white, sky, w - 6, 3);
  });
  screen_cell(cr, emblem_grid, [](cairo_t* p, double w, double h) {
    panel(p, 1, 1, w - 2, h - 2, hex(0x101830), 8);
    // The column numbers 1 to 4 sit at x 35, 80, 125 and 170, along the panel's top. The fill and
    // outline are both sky, so they read as plain blue.
    for (int k = 0; k < 4; ++k) outlined_text(p, std::to_string(k + 1).c_str(), 35 + 45 * k, 6, 9, sky, sky, 20, 1.6);
  });
  screen_cell(cr, emblem_empty_cell, [](cairo_t* p, double w, double h) {
    // A slot painted flat, with no medal in it.
    rounded_rect(p, 2, 2, w - 4, h - 4, 5);
    flat_fill(p, hex(0x1c2644));
    outline(p, 1.5);
  });
  screen_cell(cr, emblem_cursor, [](cairo_t* p, double w, double h) {
    rounded_rect(p, 2, 2, w - 4, h - 4, 6);
    set_colour(p, ink);
    cairo_set_line_width(p, 4.5);
    cairo_stroke_preserve(p);
    set_colour(p, hex(0xffe040));
    cairo_set_line_width(p, 2.2);
    cairo_stroke(p);
  });
}

}  // namespace

// Each sheet's file name is bound to the painter that fills it.
KORVANE_ART_SHEET("titleback.bmp", paint_titleback);
KORVANE_ART_SHEET("titlelogo.bmp", paint_titlelogo);
KORVANE_ART_SHEET("tetlebg.bmp", paint_tetlebg);
KORVANE_ART_SHEET("tetlebg2.bmp", paint_tetlebg2);
KORVANE_ART_SHEET("select.bmp", paint_select);
KORVANE_ART_SHEET("select_2.bmp", paint_select_2);
KORVANE_ART_SHEET("weapon_main.bmp", paint_weapon_main);
KORVANE_ART_SHEET("weapon_sub.bmp", paint_weapon_sub);
KORVANE_ART_SHEET("weapon_charge.bmp", paint_weapon_charge);
KORVANE_ART_SHEET("rota.bmp", paint_rota);
KORVANE_ART_SHEET("emb.bmp", paint_emb);
