// effect.bmp (HUD pieces, items, labels, sparks and smoke), geji.bmp (the
// HUD panel), geji2.bmp (its additive overlay) and WARNING.bmp.
#include <cmath>
#include <cstdio>

#include "core/pictures.h"
#include "art.h"

namespace {

constexpr Rgb panel_dark = hex(0x1a2030);
constexpr Rgb panel_metal = hex(0x5a6478);
constexpr Rgb gold = hex(0xffd040);

// Every label is centred in its cell at 0.78 of the cell's height and fitted within 1 px of its
// width.
void label(cairo_t* cr, double w, double h, const char* text, Rgb top, Rgb bottom) {
  outlined_text(cr, text, w / 2, h / 2, h * 0.78, top, bottom, w - 1, 2.6);
}

void paint_item(cairo_t* cr, double w, double h, int type) {
  double c = w / 2;
  // Type 2 is a hexagon with radius c - 1.5 around (c, h/2), starting at angle 0. Types 0 and 1
  // share the red P disc; type 1 has a thicker gold ring set 4 px in and a heavier outline on its
  // letter.
  if (type == 2) {  // shield: a blue hexagon with S
    for (int i = 0; i < 6; ++i) {
      double a = i * pi / 3;
      double x = c + (c - 1.5) * std::cos(a), y = h / 2 + (c - 1.5) * std::sin(a);
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    metal_shape(cr, hex(0x3070e0), 0, 0, w, h, 1.6);
    outlined_text(cr, "S", c, h / 2 + 0.5, h * 0.55, hex(0xffffff), hex(0xa0d8ff), 0, 2.6);
    return;
  }
  cairo_arc(cr, c, h / 2, c - 1, 0, 2 * pi);
  metal_shape(cr, hex(0xe03030), 0, 0, w, h, 1.4);
  cairo_arc(cr, c, h / 2, c - (type ? 4 : 3), 0, 2 * pi);
  set_colour(cr, gold);
  cairo_set_line_width(cr, type ? 2 : 1.2);
  cairo_stroke(cr);
  outlined_text(cr, "P", c, h / 2 + 0.5, h * 0.58, hex(0xffffff), hex(0xffe0a0), 0, type ? 2.6 : 2.0);
}

void paint_life_icon(cairo_t* cr) {
  // The craft's helmet in miniature.
  const double head[] = {2, 9, 7, 2, 15, 3, 15, 12, 6, 14};
  polygon(cr, head, 5);
  metal_shape(cr, hex(0xdfe6f0), 2, 2, 13, 12, 1.3);
  const double visor[] = {9, 6, 15, 7, 14, 10, 9, 10};
  polygon(cr, visor, 4);
  flat_fill(cr, hex(0xffe040));
  outline(cr, 1.0);
  const double crest[] = {6, 3, 1, 0.5, 3, 0.5, 8, 2};
  polygon(cr, crest, 4);
  flat_fill(cr, hex(0xd83a34));
  outline(cr, 0.8);
}

void paint_shield_icon(cairo_t* cr, double w, double h) {
  rounded_rect(cr, 0.8, 0.8, w - 1.6, h - 1.6, 3.5);
  metal_shape(cr, hex(0x40a0ff), 0, 0, w, h, 1.2);
}

void paint_boss_gauge(cairo_t* cr, double w, double h) {
  // The plate's coordinates and the two windows (63..169 and 72..160) are fixed, so the cell must
  // be at least that wide.
  const double plate[] = {8, 1, w - 1, 1, w - 1, h - 1, 30, h - 1, 8, h - 20};
  polygon(cr, plate, 5);
  metal_shape(cr, panel_metal, 0, 0, w, h, 1.6);
  rounded_rect(cr, 63, 3, 106, 14, 2);
  flat_fill(cr, hex(0x101018));
  outline(cr, 1.4);
  rounded_rect(cr, 72, 22, 88, 28, 3);
  flat_fill(cr, panel_dark);
  outline(cr, 1.4);
  outlined_text(cr, "BOSS", 36, 10, 11, hex(0xff8080), hex(0xc02020), 40, 2.2);
  outlined_text(cr, "TIME", 50, 35, 11, hex(0xffffff), hex(0xa0c0e0), 36, 2.2);
}

void paint_boss_gauge_glow(cairo_t* cr, double w, double) {
  cairo_move_to(cr, 12, 2);
  cairo_line_to(cr, w - 3, 2);
  set_colour(cr, hex(0x506080));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A dark red line along the top of the upper window, whose box runs from 63 to 169.
  cairo_move_to(cr, 65, 5);
  cairo_line_to(cr, 166, 5);
  set_colour(cr, hex(0x603030));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void paint_full_shield(cairo_t* cr, double w, double h, int frame) {
  rounded_rect(cr, 0.8, 0.8, w - 1.6, h - 1.6, 4);
  metal_shape(cr, hex(0x3a8cff), 0, 0, w, h, 1.3);
  // A light sweeping across the bar.
  double x = -20 + (w + 40) * frame / 20.0;
  // The save/restore drops the clip before the text, so only the sweep is confined to the bar's
  // inside.
  cairo_save(cr);
  rounded_rect(cr, 2, 2, w - 4, h - 4, 3);
  cairo_clip(cr);
  const double sweep[] = {x, 0, x + 10, 0, x + 4, h, x - 6, h};
  polygon(cr, sweep, 4);
  set_colour(cr, hex(0xd8f0ff));
  cairo_fill(cr);
  cairo_restore(cr);
  outlined_text(cr, "MAXIMUM", w / 2, h / 2, h * 0.8, hex(0xffffff), hex(0xffe080), w - 10, 2.2);
}

void paint_effect(cairo_t* cr) {
  using namespace hud_pic;
  // The hud_pic indices are the starts of consecutive runs: 3 items, 2 SHIELD MAX labels, 20
  // full-shield frames, 8 bonus values and 7 multipliers.
  for (int t = 0; t < 3; ++t)
    in_cell(cr, SpriteTable::Hud, item + t, [t](cairo_t* p, double w, double h) { paint_item(p, w, h, t); });
  in_cell(cr, SpriteTable::Hud, life_icon, [](cairo_t* p, double, double) { paint_life_icon(p); });
  in_cell(cr, SpriteTable::Hud, shield_icon, paint_shield_icon);
  in_cell(cr, SpriteTable::Hud, boss_gauge, paint_boss_gauge);
  in_cell(cr, SpriteTable::Hud, boss_gauge_glow, paint_boss_gauge_glow);
  in_cell(cr, SpriteTable::Hud, extend_label,
          [](cairo_t* p, double w, double h) { label(p, w, h, "1UP", hex(0xffffff), hex(0x60ff80)); });
  in_cell(cr, SpriteTable::Hud, bonus_label,
          [](cairo_t* p, double w, double h) { label(p, w, h, "BONUS", hex(0xffffff), gold); });
  in_cell(cr, SpriteTable::Hud, shield_max_label,
          [](cairo_t* p, double w, double h) { label(p, w, h, "SHIELD MAX", hex(0xffffff), hex(0x60b0ff)); });
  in_cell(cr, SpriteTable::Hud, shield_max_label + 1,
          [](cairo_t* p, double w, double h) { label(p, w, h, "SHIELD MAX", hex(0xfff0a0), hex(0xff9020)); });
  for (int f = 0; f < 20; ++f)
    in_cell(cr, SpriteTable::Hud, full_shield + f, [f](cairo_t* p, double w, double h) { paint_full_shield(p, w, h, f); });
  in_cell(cr, SpriteTable::Hud, power_up_label,
          [](cairo_t* p, double w, double h) { label(p, w, h, "POWER UP", hex(0xffffff), hex(0xff8040)); });
  in_cell(cr, SpriteTable::Hud, power_max_label,
          [](cairo_t* p, double w, double h) { label(p, w, h, "POWER MAX", hex(0xfff0a0), hex(0xff3020)); });
  in_cell(cr, SpriteTable::Hud, shield_1_label,
          [](cairo_t* p, double w, double h) { label(p, w, h, "SHIELD 1", hex(0xffffff), hex(0x60b0ff)); });
  in_cell(cr, SpriteTable::Hud, shield_2_label,
          [](cairo_t* p, double w, double h) { label(p, w, h, "SHIELD 2", hex(0xffffff), hex(0x3080ff)); });
  for (int d = 0; d < 4; ++d)
    for (int c = 0; c < 2; ++c) {
      // Each row is one bonus level, with the second column ten times the first; cell 2d + c keeps
      // the pairs side by side.
      static const int values[4][2] = {{750, 7500}, {1000, 10000}, {1250, 12500}, {1500, 15000}};
      char text[16];
      std::snprintf(text, sizeof text, "%d", values[d][c]);
      // The lambda keeps its own copy of the string, so it does not depend on the loop's buffer.
      std::string s = text;
      in_cell(cr, SpriteTable::Hud, item_bonus + 2 * d + c,
              [s](cairo_t* p, double w, double h) { label(p, w, h, s.c_str(), hex(0xffffff), gold); });
    }
  for (int m = 2; m <= 8; ++m) {
    char text[8];
    std::snprintf(text, sizeof text, "x%d", m);
    std::string s = text;
    // The colour goes from green at x2 to red at x8; x5 is halfway.
    Rgb bottom = mix(hex(0x60ff80), hex(0xff4020), (m - 2) / 6.0);
    in_cell(cr, SpriteTable::Hud, multiplier + m - 2, [s, bottom](cairo_t* p, double w, double h) {
      outlined_text(p, s.c_str(), w / 2, h / 2, h * 0.85, hex(0xffffff), bottom, w - 1, 3);
    });
  }
  paint_effect_blasts(cr);
}

// The HUD panel at (0, 410): the bar below the playfield (y 38..70 here)
// with tabs rising above it; the charge gauge's window (379..583, 42..62)
// stays open so the bar drawn before the panel shows through.
void paint_geji(cairo_t* cr) {
  // Eleven vertices: the bar from y 38 to 70 with two tabs rising to y 30 (24..160 and 234..364),
  // whose slanted ends are 8 px wide.
  const double body[] = {0, 38, 24, 30, 150, 30, 160, 38, 226, 38, 234, 30, 356, 30, 364, 38, 640, 38, 640, 70, 0, 70};
  polygon(cr, body, 11);
  metal_fill(cr, panel_metal, 0, 30, 640, 40);
  outline(cr, 2);
  // Window of the charge gauge: cut out.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 379, 42, 205, 21);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The frame sits on half-pixel coordinates around the cut, so its 3 px stroke overlaps the
  // window's edge by about half a pixel.
  cairo_rectangle(cr, 377.5, 40.5, 208, 24);
  set_colour(cr, ink);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Wells for the lives and the shield.
  rounded_rect(cr, 44, 42, 130, 24, 4);
  flat_fill(cr, panel_dark);
  outline(cr, 1.5);
  rounded_rect(cr, 234, 42, 114, 24, 4);
  flat_fill(cr, panel_dark);
  outline(cr, 1.5);
  outlined_text(cr, "LIFE", 22, 54, 11, hex(0xffffff), hex(0xa0c0e0), 38, 2.2);
  outlined_text(cr, "SHIELD", 206, 54, 11, hex(0xffffff), hex(0x80c0ff), 48, 2.2);
  outlined_text(cr, "CHARGE", 612, 54, 11, hex(0xffffff), hex(0x80ff80), 50, 2.2);
  outlined_text(cr, "PLAYER", 87, 34, 9, hex(0xffe080), hex(0xff9020), 100, 2);
  outlined_text(cr, "DEFENCE", 295, 34, 9, hex(0xffe080), hex(0xff9020), 100, 2);
}

// Added over the panel: the glints of the metal and the gauge glass.
void paint_geji2(cairo_t* cr) {
  cairo_set_line_width(cr, 1.5);
  set_colour(cr, hex(0x404858));
  // The glints run along the tops of the two tabs and of the bar to the right of them.
  cairo_move_to(cr, 26, 32);
  cairo_line_to(cr, 148, 32);
  cairo_move_to(cr, 236, 32);
  cairo_line_to(cr, 354, 32);
  cairo_move_to(cr, 366, 40);
  cairo_line_to(cr, 638, 40);
  cairo_stroke(cr);
  // A dark strip along the top of the gauge window.
  cairo_rectangle(cr, 380, 43, 203, 4);
  set_colour(cr, hex(0x283038));
  cairo_fill(cr);
}

void paint_warning(cairo_t* cr) {
  const Rgb text_tops[] = {hex(0xffffff), hex(0xfff0a0), hex(0xffe0e0)};
  const Rgb text_bottoms[] = {hex(0xff3020), hex(0xff8020), hex(0xc01010)};
  const Rgb stripe_lit[] = {hex(0xffc020), hex(0xffe060), hex(0xff8020)};
  for (int f = 0; f < 3; ++f) {
    // Three frames are stacked 91 px apart on the sheet, each 426 x 90.
    in_rect(cr, SpriteRect{"WARNING.bmp", 0, 91 * f, 426, 90}, [&](cairo_t* p, double w, double h) {
      for (double y : {2.0, h - 16}) {
        cairo_save(p);
        cairo_rectangle(p, 1, y, w - 2, 14);
        // The preserved rectangle is filled dark, and the clip keeps the stripes inside the 14 px
        // band. Restoring the state removes the clip before the band is outlined.
        cairo_clip_preserve(p);
        set_colour(p, hex(0x181410));
        cairo_fill(p);
        // Parallelograms on a 24 px pitch, each 12 px wide at top and bottom. They start 8 px
        // further right in each frame, so the stripes appear to crawl while their colour cycles.
        for (double x = -20 + f * 8; x < w; x += 24) {
          const double band[] = {x, y + 14, x + 12, y, x + 24, y, x + 12, y + 14};
          polygon(p, band, 4);
          set_colour(p, stripe_lit[f]);
          cairo_fill(p);
        }
        cairo_restore(p);
        cairo_rectangle(p, 1, y, w - 2, 14);
        outline(p, 2);
      }
      outlined_text(p, "WARNING", w / 2, h / 2, 50, text_tops[f], text_bottoms[f], w - 40, 5);
    });
  }
}

}  // namespace

KORVANE_ART_SHEET("effect.bmp", paint_effect);
KORVANE_ART_SHEET("geji.bmp", paint_geji);
KORVANE_ART_SHEET("geji2.bmp", paint_geji2);
KORVANE_ART_SHEET("WARNING.bmp", paint_warning);
