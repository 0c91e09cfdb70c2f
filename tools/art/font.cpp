// font.bmp: 128 glyphs of 24 x 24, DejaVu Sans Bold with a dark outline so
// text reads over any picture. Glyph i is character i; the control codes,
// the space and DEL stay blank. Glyph 91 is what draw_text shows for
// [ \ ] ^ _ and the backquote: an underscore, the one of them that file
// names use.
//
// The tightest text of the game is the replay browser, whose lines are 16 px
// apart: every glyph, outline included, stays within the rows 4 to 19 of its
// cell, so no line covers the next. Capitals fill that band; a glyph that
// reaches further (a descender, brackets) is pressed into it, and one that
// lies wholly below it (the underscore) is raised to its foot.
#include <algorithm>
#include <string>

#include "draw.h"

namespace {

constexpr double band_top = 4, band_bottom = 20;  // the glyph's ink: rows 4..19
constexpr double outline_width = 2.6;
constexpr double font_width = 21.5;    // the nominal size across: the glyphs' widths
constexpr double widest_glyph = 18.5;  // wider glyphs are narrowed to this

// The glyph's outline path, as painted; `across` and `down` are the font's
// sizes in each direction, (x, baseline) where its origin goes.
void glyph_path(cairo_t* p, const std::string& text, double across, double down, double x, double baseline) {
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, across, down);
  cairo_set_font_matrix(p, &m);
  cairo_new_path(p);
  cairo_move_to(p, x, baseline);
  cairo_text_path(p, text.c_str());
}

// The rows the glyph's path covers with its outline.
void ink_rows(cairo_t* p, double* top, double* bottom) {
  double x1, y1, x2, y2;
  cairo_set_line_width(p, outline_width);
  cairo_set_line_join(p, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_extents(p, &x1, &y1, &x2, &y2);
  *top = y1;
  *bottom = y2;
}

void paint_font(cairo_t* cr) {
  for (int c = 33; c < 127; ++c) {
    std::string text(1, static_cast<char>(c == 91 ? '_' : c));
    in_cell(cr, SpriteTable::FontGlyphs, c, [&](cairo_t* p, double w, double h) {
      cairo_select_font_face(p, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      // The capitals' height at a size of 1, from the H.
      cairo_set_font_size(p, 1);
      cairo_text_extents_t cap;
      cairo_text_extents(p, "H", &cap);
      const double cap_height = -cap.y_bearing;
      double down = (band_bottom - band_top - outline_width) / cap_height;
      const double baseline = band_bottom - outline_width / 2;
      cairo_set_font_size(p, font_width);
      cairo_text_extents_t e;
      cairo_text_extents(p, text.c_str(), &e);
      const double across = font_width * (e.width > widest_glyph ? widest_glyph / e.width : 1.0);
      const double x = w / 2 - (e.width / 2 + e.x_bearing) * across / font_width;
      double top, bottom;
      glyph_path(p, text, across, down, x, baseline);
      ink_rows(p, &top, &bottom);
      const double room = band_bottom - band_top;
      if (bottom - top > room) {
        // Pressed to the band's height, about the baseline.
        down *= (room - outline_width) / (bottom - top - outline_width);
        glyph_path(p, text, across, down, x, baseline);
        ink_rows(p, &top, &bottom);
      }
      const double shift = top < band_top ? band_top - top : bottom > band_bottom ? band_bottom - bottom : 0;
      glyph_path(p, text, across, down, x, baseline + shift);
      set_colour(p, ink);
      cairo_set_line_width(p, outline_width);
      cairo_set_line_join(p, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(p);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, band_top, 0, band_bottom);
      cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
      cairo_pattern_add_color_stop_rgb(g, 0.55, 0.9, 0.94, 1);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.74, 0.95);
      cairo_set_source(p, g);
      cairo_fill(p);
      cairo_pattern_destroy(g);
      (void)h;
    });
  }
}

}  // namespace

KORVANE_ART_SHEET("font.bmp", paint_font);
