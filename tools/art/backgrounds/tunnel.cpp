#include "backgrounds/tunnel.h"

#include <cmath>

namespace bg {

namespace {

// Depth of a row in a ceiling or floor band: 0 at the viewer, 1 at the wall.
double depth_of(double y) {
  if (y < band_top[2]) return y / band_top[2];
  if (y >= band_top[3]) return (band_top[5] - y) / (band_top[5] - band_top[3]);
  return 1.0;
}

// Seams of the plating, closer together toward the wall.
void plate_seams(cairo_t* cr, const TunnelStyle& s, double y0, double y1, bool ceiling) {
  const double span = y1 - y0;
  for (int i = 1; i < 7; ++i) {
    double t = 1 - std::pow(1 - i / 7.0, 1.6);
    double y = ceiling ? y0 + span * t : y1 - span * t;
    set(cr, scale(s.plate, 0.45));
    cairo_rectangle(cr, 0, y, 640, 1.5);
    cairo_fill(cr);
    set(cr, scale(s.plate, 1.3), 0.5);
    cairo_rectangle(cr, 0, y + (ceiling ? 1.5 : -1.0), 640, 1);
    cairo_fill(cr);
  }
}

// Lights stay under the backdrops' ceiling of 0.25 like everything else;
// they read as lit by their saturated colour, a paler hot line and the dark
// plating round them.
Rgb hot_line(Rgb light) { return at_luminance(mix(light, hex(0xffffff), 0.35), 0.25); }

void lamp_row(cairo_t* cr, const TunnelStyle& s, double y, double h) {
  for (double x = 24; x < 640; x += 80) {  // clear of the ribs
    glow(cr, x + 20, y + h / 2, 26, at_luminance(s.light, 0.2), 0.4);
    set(cr, at_luminance(s.light, 0.05));
    cairo_rectangle(cr, x - 1, y - 1, 42, h + 2);
    cairo_fill(cr);
    set(cr, at_luminance(s.light, 0.2));
    cairo_rectangle(cr, x, y, 40, h);
    cairo_fill(cr);
    set(cr, hot_line(s.light));
    cairo_rectangle(cr, x + 2, y + h * 0.25, 36, h * 0.5);
    cairo_fill(cr);
  }
}

}  // namespace

void paint_edge_rib(cairo_t* cr, double x) {
  // Same in every tunnel: a dark steel ring, its left face lit.
  for (int b = 0; b < 5; ++b) {
    const double y0 = band_top[b], y1 = band_top[b + 1];
    const double w = b == 2 ? 6 : 14;
    set(cr, hex(0x1c2024));
    cairo_rectangle(cr, x - w, y0, 2 * w, y1 - y0);
    cairo_fill(cr);
    set(cr, hex(0x5a6068));
    cairo_rectangle(cr, x - w, y0, w * 0.5, y1 - y0);
    cairo_fill(cr);
    set(cr, hex(0x8a9098));
    cairo_rectangle(cr, x - w, y0, 1.5, y1 - y0);
    cairo_fill(cr);
  }
}

void paint_tunnel(cairo_t* cr, const TunnelStyle& s) {
  // Plating, darker toward the wall.
  for (int b : {0, 1, 3, 4}) {
    const double y0 = band_top[b], y1 = band_top[b + 1];
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    for (double t = 0; t <= 1.0; t += 0.25) {
      double d = depth_of(y0 + t * (y1 - y0) - (t == 1.0 ? 0.01 : 0));
      Rgb c = mix(s.plate, scale(s.plate, 0.25), d);
      cairo_pattern_add_color_stop_rgb(g, t, c.r, c.g, c.b);
    }
    cairo_rectangle(cr, 0, y0, 640, y1 - y0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  plate_seams(cr, s, band_top[0], band_top[2], true);
  plate_seams(cr, s, band_top[3], band_top[5], false);
  // Floor grating on the near floor.
  set(cr, scale(s.plate, 0.5), 0.6);
  for (double x = 0; x < 640; x += 8) {
    cairo_rectangle(cr, x, band_top[4] + 40, 2, 98);
  }
  cairo_fill(cr);
  // Lamps along the tunnel.
  lamp_row(cr, s, 64, 6);
  lamp_row(cr, s, 176, 3);
  lamp_row(cr, s, 270, 3);
  lamp_row(cr, s, 378, 6);
  // The far wall: dark, with a long lit slot.
  vertical_gradient(cr, 0, band_top[2], 640, band_top[3] - band_top[2],
                    {{0, scale(s.plate, 0.2)}, {0.5, scale(s.plate, 0.3)}, {1, scale(s.plate, 0.2)}});
  set(cr, at_luminance(s.wall_glow, 0.1));
  cairo_rectangle(cr, 0, 215, 640, 16);
  cairo_fill(cr);
  set(cr, at_luminance(s.wall_glow, 0.19));
  cairo_rectangle(cr, 0, 218, 640, 10);
  cairo_fill(cr);
  set(cr, hot_line(s.wall_glow));
  cairo_rectangle(cr, 0, 221, 640, 4);
  cairo_fill(cr);
  // Open bays between the ribs: space shows through.
  if (s.windows) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (double x = 0; x < 640; x += 160) {
      cairo_rectangle(cr, x + 34, 14, 92, 104);
      cairo_rectangle(cr, x + 34, band_top[4] + 20, 92, 104);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    // Frames round the bays, lit on the upper left.
    for (double x = 0; x < 640; x += 160)
      for (double y : {14.0, band_top[4] + 20}) {
        cairo_set_line_width(cr, 4);
        set(cr, scale(s.rib, 0.6));
        cairo_rectangle(cr, x + 32, y - 2, 96, 108);
        cairo_stroke(cr);
        set(cr, scale(s.rib, 1.3));
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, x + 30, y + 108);
        cairo_line_to(cr, x + 30, y - 4);
        cairo_line_to(cr, x + 130, y - 4);
        cairo_stroke(cr);
      }
  }
  // Inner ribs at 160, 320, 480 in the style's colour.
  for (double x = 160; x < 640; x += 160)
    for (int b = 0; b < 5; ++b) {
      const double y0 = band_top[b], y1 = band_top[b + 1], w = b == 2 ? 3 : 8;
      set(cr, s.rib);
      cairo_rectangle(cr, x - w, y0, 2 * w, y1 - y0);
      cairo_fill(cr);
      set(cr, scale(s.rib, 1.4));
      cairo_rectangle(cr, x - w, y0, 2, y1 - y0);
      cairo_fill(cr);
      set(cr, scale(s.rib, 0.5));
      cairo_rectangle(cr, x + w - 2, y0, 2, y1 - y0);
      cairo_fill(cr);
    }
  wrapped(cr, 640, [&] { paint_edge_rib(cr, 0); });
}

void paint_conduit(cairo_t* cr, double y, const TunnelStyle& s, int lit) {
  // Three pipes, shaded as cylinders lit from above.
  const double pipe_y[3] = {y + 6, y + 24, y + 42};
  const double pipe_h[3] = {16, 16, 14};
  for (int i = 0; i < 3; ++i) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, pipe_y[i], 0, pipe_y[i] + pipe_h[i]);
    Rgb c = i == 1 ? s.rib : s.plate;
    Rgb hi = scale(c, 1.6), lo = scale(c, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, lo.r, lo.g, lo.b);
    cairo_pattern_add_color_stop_rgb(g, 0.3, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, pipe_y[i], 160, pipe_h[i]);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Clamps every 40 px, one of them across the strip's edge.
  wrapped(cr, 160, [&] {
    for (double x = 0; x < 160; x += 40) bevel_box(cr, x - 4, y + 2, 8, 58, scale(s.rib, 0.8), 1.5);
  });
  // Status boxes with lamps that change with the frame.
  for (int k = 0; k < 2; ++k) {
    const double x = 12 + k * 80;
    bevel_box(cr, x, y + 18, 24, 24, hex(0x2a2e34), 2);
    const bool on = (k + lit) % 2 == 0;
    Rgb c = k == 0 ? tone(0x40ff70, 0.2) : tone(0xff5030, 0.18);
    if (on) glow(cr, x + 12, y + 30, 14, c, 0.6);
    lamp(cr, x + 12, y + 30, 4, on ? c : scale(c, 0.3));
  }
}

void paint_floor_machine(cairo_t* cr, const TunnelStyle& s, int lit) {
  // A walkway rail above the conduit, posts every 40 px, and a hatch box.
  set(cr, scale(s.rib, 0.7));
  cairo_rectangle(cr, 0, 30, 160, 4);
  cairo_rectangle(cr, 0, 50, 160, 3);
  cairo_fill(cr);
  set(cr, scale(s.rib, 1.3));
  cairo_rectangle(cr, 0, 30, 160, 1.5);
  cairo_fill(cr);
  wrapped(cr, 160, [&] {
    for (double x = 20; x < 160; x += 40) bevel_box(cr, x - 2, 28, 5, 40, scale(s.rib, 0.9), 1);
  });
  bevel_box(cr, 92, 12, 40, 54, scale(s.plate, 0.8), 3);
  set(cr, hex(0x101418));
  cairo_rectangle(cr, 100, 22, 24, 10);
  cairo_fill(cr);
  Rgb screen = (lit % 2) ? tone(0x60e8ff, 0.24) : tone(0x3a90b0, 0.11);
  set(cr, screen);
  cairo_rectangle(cr, 101, 23, 22, 8);
  cairo_fill(cr);
  paint_conduit(cr, 66, s, lit);
  // Base plating under the conduit.
  vertical_gradient(cr, 0, 128, 160, 32, {{0, scale(s.plate, 0.6)}, {1, scale(s.plate, 0.2)}});
  wrapped(cr, 160, [&] {
    for (double x = 0; x < 160; x += 40) {
      set(cr, scale(s.plate, 0.3));
      cairo_rectangle(cr, x, 128, 1.5, 32);
      cairo_fill(cr);
    }
  });
}

}  // namespace bg
