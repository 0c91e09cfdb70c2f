// font.bmp: 128 glyphs of 24 x 24, DejaVu Sans Bold with a dark outline so
// text reads over any picture. Glyph i is character i; the control codes,
// the space and DEL stay blank. Glyph 91 is what draw_text shows for
// [ \ ] ^ _ and the backquote: an underscore, the one of them that file
// names use.
#include <string>

#include "draw.h"

namespace {

void paint_font(cairo_t* cr) {
  for (int c = 33; c < 127; ++c) {
    std::string text(1, static_cast<char>(c == 91 ? '_' : c));
    in_cell(cr, SpriteTable::FontGlyphs, c, [&](cairo_t* p, double w, double h) {
      cairo_select_font_face(p, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(p, 21.5);
      cairo_font_extents_t fe;
      cairo_font_extents(p, &fe);
      cairo_text_extents_t e;
      cairo_text_extents(p, text.c_str(), &e);
      double scale = e.width > 18.5 ? 18.5 / e.width : 1.0;
      cairo_save(p);
      cairo_translate(p, w / 2, 0);
      cairo_scale(p, scale, 1);
      // One baseline for every glyph, so text sits on a line.
      cairo_move_to(p, -e.width / 2 - e.x_bearing, 19.5);
      cairo_text_path(p, text.c_str());
      cairo_restore(p);
      set_colour(p, ink);
      cairo_set_line_width(p, 3.2);
      cairo_set_line_join(p, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(p);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, 3, 0, 20);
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
