// The game's icon for the desktop's menus: the robot fighter banking
// forward out of a night sky, its thrusters lit, a shot running ahead of it.
// Painted at each size from the same shapes (never scaled from a bitmap), so
// the small sizes stay sharp.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "art.h"
#include "draw.h"

namespace {

constexpr Rgb sky_top = hex(0x081030);
constexpr Rgb sky_low = hex(0x1c3f86);
constexpr Rgb horizon = hex(0xff8a3a);
constexpr Rgb streak = hex(0x9fd0ff);

// Drawn on a 256-unit square, whatever the pixel size.
void paint_icon(cairo_t* cr, int size) {
  cairo_scale(cr, size / 256.0, size / 256.0);

  // The tile: a rounded square with a thin margin, as desktop icons have.
  rounded_rect(cr, 10, 10, 236, 236, 44);
  set_linear_gradient(cr, 0, 10, 0, 246, {{0.0, sky_top}, {0.72, sky_low}, {1.0, horizon}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);

  // Speed streaks; the finest ones would only blur the smallest sizes.
  Rng rng(7);
  const int streaks = size >= 64 ? 14 : 6;
  for (int i = 0; i < streaks; ++i) {
    const double y = rng.uniform(30, 226);
    const double x = rng.uniform(-20, 200);
    const double len = rng.uniform(40, 110);
    set_colour(cr, streak, rng.uniform(0.25, 0.6));
    cairo_set_line_width(cr, size >= 64 ? 2.5 : 5.0);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len, y);
    cairo_stroke(cr);
  }

  // The shot it has just fired.
  glow_ellipse(cr, 212, 150, 24, 9, hex(0x50f0ff));

  // The fighter, large enough to read at 48 px.
  cairo_save(cr);
  cairo_translate(cr, 122, 126);
  cairo_scale(cr, 1.62, 1.62);
  paint_craft(cr, 0.06, 0.12, 1.5);
  cairo_restore(cr);

  cairo_restore(cr);
  // A dark rim with a light edge inside it keeps the tile apart from any panel.
  rounded_rect(cr, 10, 10, 236, 236, 44);
  set_colour(cr, ink);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  rounded_rect(cr, 14.5, 14.5, 227, 227, 40);
  set_colour(cr, hex(0x6f9cff), 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace

bool paint_icons(const std::string& folder) {
  bool ok = true;
  for (int size : icon_sizes) {
    const std::string sized = folder + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    paint_icon(cr, size);
    cairo_destroy(cr);
    const std::string path = sized + "/korvane.png";
    std::error_code ec;
    std::filesystem::create_directories(sized, ec);
    if (ec || cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "korvane_paint: cannot write %s\n", path.c_str());
      ok = false;
    }
    cairo_surface_destroy(surface);
  }
  return ok;
}
