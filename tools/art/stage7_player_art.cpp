// jiki_taiki.bmp: the light the craft carries through the end of stage 7,
// and the lock-on marker it puts on the final machine's core.
//
// Both are drawn additively, so black adds nothing: each cell is painted
// solid black and the light is laid over it with soft edges (a transparent
// cell would cut the soft edges off at the writer's alpha threshold).
//
// The glow is centred 20 px behind the craft's centre, so in its 152 x 120
// cell the craft's neutral picture (123 x 101, centred on the craft) sits at
// (34, 9): the aura hugs that silhouette, and the spare room behind it holds
// the wake of the back-pack thrusters.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "art.h"
#include "core/pictures.h"
#include "draw.h"
#include "sheet.h"

namespace {

constexpr int glow_w = 152, glow_h = 120;
constexpr int craft_w = 123, craft_h = 101;
constexpr int craft_in_glow_x = 34, craft_in_glow_y = 9;

using Field = std::vector<float>;

// The craft's coverage (0..1) placed where it sits in a glow cell.
Field craft_silhouette() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, craft_w, craft_h);
  cairo_t* c = cairo_create(s);
  paint_craft_neutral(c);
  cairo_destroy(c);
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  Field f(glow_w * glow_h, 0.0f);
  for (int y = 0; y < craft_h; ++y)
    for (int x = 0; x < craft_w; ++x) {
      const int gx = x + craft_in_glow_x, gy = y + craft_in_glow_y;
      if (gx >= glow_w || gy >= glow_h) continue;
      uint32_t p;
      std::memcpy(&p, data + y * stride + 4 * x, 4);
      f[gy * glow_w + gx] = static_cast<float>(p >> 24) / 255.0f;
    }
  cairo_surface_destroy(s);
  return f;
}

// A box blur along both axes; three passes come close to a Gaussian.
Field blurred(Field f, int radius, int passes) {
  Field t(f.size());
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < glow_h; ++y)
      for (int x = 0; x < glow_w; ++x) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += f[y * glow_w + std::clamp(x + k, 0, glow_w - 1)];
        t[y * glow_w + x] = sum / (2 * radius + 1);
      }
    for (int y = 0; y < glow_h; ++y)
      for (int x = 0; x < glow_w; ++x) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += t[std::clamp(y + k, 0, glow_h - 1) * glow_w + x];
        f[y * glow_w + x] = sum / (2 * radius + 1);
      }
  }
  return f;
}

// Light from 0 to 1: deep blue, then cyan, then white at the hottest.
Rgb light_colour(double v) {
  v = std::clamp(v, 0.0, 1.0);
  if (v < 0.5) return mix(hex(0x000000), hex(0x1f6cff), v / 0.5);
  if (v < 0.8) return mix(hex(0x1f6cff), hex(0x5ff0ff), (v - 0.5) / 0.3);
  return mix(hex(0x5ff0ff), hex(0xf4ffff), (v - 0.8) / 0.2);
}

// Frame f of four: the aura breathes out and in, and the wake's ripples run
// backwards a quarter of their spacing per frame, so the loop is seamless.
void paint_glow(cairo_t* cr, const Field& body, int frame) {
  const double breath = 0.5 - 0.5 * std::cos(frame * pi / 2);  // 0, .5, 1, .5
  const Field halo = blurred(body, 3 + frame % 2, 3);
  const Field wide = blurred(body, 7, 3);
  // The rim: inside the silhouette, where its blurred self thins out.
  const Field soft = blurred(body, 2, 1);

  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, glow_w, glow_h);
  unsigned char* data = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  // Thruster nozzles of the back pack, in glow-cell pixels.
  const double nozzle_x = craft_in_glow_x + 62 - 46, nozzle_y[2] = {craft_in_glow_y + 51 - 23.0,
                                                                   craft_in_glow_y + 51 - 12.0};
  for (int y = 0; y < glow_h; ++y)
    for (int x = 0; x < glow_w; ++x) {
      const int i = y * glow_w + x;
      const double rim = body[i] * std::max(0.0, 1.0 - soft[i]) * 2.5;
      // Over the craft itself only a faint sheen and the bright rim, so the
      // armour stays readable; the aura lies outside the silhouette.
      const double outside = 1.0 - body[i];
      double v = 0.16 * body[i] + rim + outside * ((0.5 + 0.2 * breath) * halo[i] + (0.3 + 0.3 * breath) * wide[i]);
      // The wake: two streams from the nozzles, thinning and fading with distance.
      if (x < nozzle_x)
        for (double ny : nozzle_y) {
          const double d = nozzle_x - x;
          const double spread = 3.0 + d * 0.09;
          const double across = (y - ny) / spread;
          const double ripple = 0.85 + 0.15 * std::cos((d + frame * 3.0) * 2 * pi / 12.0);
          v += 0.9 * std::exp(-across * across) * std::exp(-d / 34.0) * ripple;
        }
      const Rgb c = light_colour(v);
      const uint32_t p = 0xff000000u | static_cast<uint32_t>(c.r * 255 + 0.5) << 16 |
                         static_cast<uint32_t>(c.g * 255 + 0.5) << 8 | static_cast<uint32_t>(c.b * 255 + 0.5);
      std::memcpy(data + y * stride + 4 * x, &p, 4);
    }
  cairo_surface_mark_dirty(img);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(img);
}

void glowing_stroke(cairo_t* cr, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width * 3);
  set_colour(cr, hex(0x5a1a08));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width * 1.6);
  set_colour(cr, hex(0xe0501c));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width * 0.6);
  set_colour(cr, hex(0xffc080));
  cairo_stroke(cr);
}

// The lock-on marker, centred in its 198 x 315 cell. Frame f of four: the
// corner brackets close in, the ring turns a sixteenth of a turn (it has four
// gaps, so four frames make a quarter turn and the loop closes) and the
// chevrons above and below march towards the core.
void paint_marker(cairo_t* cr, double w, double h, int frame) {
  cairo_rectangle(cr, 0, 0, w, h);
  set_colour(cr, hex(0x000000));
  cairo_fill(cr);
  const double cx = w / 2, cy = h / 2;

  // Corner brackets of the tall frame.
  const double inset = 12 + 3 * frame, arm = 26;
  const double left = inset, right = w - inset, top = inset, bottom = h - inset;
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      const double x = sx < 0 ? left : right, y = sy < 0 ? top : bottom;
      cairo_move_to(cr, x - sx * arm, y);
      cairo_line_to(cr, x, y);
      cairo_line_to(cr, x, y - sy * arm);
      glowing_stroke(cr, 2.0);
    }

  // The ring: four arcs with gaps, and an inward tick in each gap.
  const double turn = frame * pi / 8;
  for (int q = 0; q < 4; ++q) {
    const double a0 = turn + q * pi / 2 + 0.28, a1 = turn + (q + 1) * pi / 2 - 0.28;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 36, a0, a1);
    glowing_stroke(cr, 2.0);
    const double m = turn + q * pi / 2;
    cairo_move_to(cr, cx + 42 * std::cos(m), cy + 42 * std::sin(m));
    cairo_line_to(cr, cx + 28 * std::cos(m), cy + 28 * std::sin(m));
    glowing_stroke(cr, 1.4);
  }
  // A still inner diamond around the aim point.
  cairo_move_to(cr, cx, cy - 12);
  cairo_line_to(cr, cx + 12, cy);
  cairo_line_to(cr, cx, cy + 12);
  cairo_line_to(cr, cx - 12, cy);
  cairo_close_path(cr);
  glowing_stroke(cr, 1.2);

  // Chevrons on the long axis, pointing at the core and moving in.
  const double step = 22, phase = frame * step / 4;
  for (int dir : {-1, 1})
    for (double d = 56; d < cy - inset - 6; d += step) {
      const double along = d + step - phase;  // from the centre
      if (along < 52 || along > cy - inset - 4) continue;
      const double y = cy + dir * along;
      const double fade = 1.0 - (along - 52) / (cy - inset - 52);
      cairo_move_to(cr, cx - 10 * fade - 4, y + dir * 7);
      cairo_line_to(cr, cx, y);
      cairo_line_to(cr, cx + 10 * fade + 4, y + dir * 7);
      glowing_stroke(cr, 0.6 + 1.0 * fade);
    }
  // Range ticks on the short axis.
  for (int dir : {-1, 1})
    for (int k = 0; k < 3; ++k) {
      const double x = cx + dir * (50 + 12 * k);
      cairo_move_to(cr, x, cy - 5 + k);
      cairo_line_to(cr, x, cy + 5 - k);
      glowing_stroke(cr, 1.0);
    }
}

void paint_jiki_taiki(cairo_t* cr) {
  const Field body = craft_silhouette();
  for (int f = 0; f < 4; ++f) {
    in_cell(cr, SpriteTable::Stage7Player, f, [&](cairo_t* c, double, double) { paint_glow(c, body, f); });
    in_cell(cr, SpriteTable::Stage7Player, 4 + f, [&](cairo_t* c, double w, double h) { paint_marker(c, w, h, f); });
  }
}

}  // namespace

KORVANE_ART_SHEET("jiki_taiki.bmp", paint_jiki_taiki);
