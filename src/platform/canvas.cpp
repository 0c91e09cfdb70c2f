// The software framebuffer and every drawing rule of the game.
//
// Pixels are 0x00RRGGBB. A source pixel is drawn only where its picture is
// solid (magenta was transparent). Blending, per channel, with level a:
//   none:     dst = src
//   alpha:    dst = (src * a + dst * (255 - a)) / 255
//   additive: dst = min(255, dst + src * a / 255)
// Rotated and four-corner draws sample the source at the centre of every
// covered screen pixel (nearest neighbour), so a draw at scale 1 and angle 0,
// or onto the picture's own rectangle, is pixel-identical to a plain draw.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/picture_store.h"
#include "platform/platform.h"

namespace {

uint32_t pixels[screen_w * screen_h];
BlendMode blend_mode = BlendMode::None;
int blend_level = 255;
bool drawing_on = true;

// x / 255, exact for every x up to 255 * 255.
inline uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

inline uint32_t blend_alpha(uint32_t src, uint32_t dst, uint32_t a) {
  const uint32_t ia = 255 - a;
  uint32_t r = div255(((src >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * ia);
  uint32_t g = div255(((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * ia);
  uint32_t b = div255((src & 0xFF) * a + (dst & 0xFF) * ia);
  return (r << 16) | (g << 8) | b;
}

inline uint32_t blend_add(uint32_t src, uint32_t dst, uint32_t a) {
  uint32_t r = ((dst >> 16) & 0xFF) + div255(((src >> 16) & 0xFF) * a);
  uint32_t g = ((dst >> 8) & 0xFF) + div255(((src >> 8) & 0xFF) * a);
  uint32_t b = (dst & 0xFF) + div255((src & 0xFF) * a);
  return (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
}

// Additive and alpha spans, branch-free like copy_solid so that they too are
// done several pixels at a time.
inline void add_solid(uint32_t* dst, const uint32_t* src, int n, uint32_t a) {
  for (int i = 0; i < n; ++i) {
    const uint32_t s = src[i], d = dst[i];
    const uint32_t m = 0u - (s >> 31);
    uint32_t r = ((d >> 16) & 0xFF) + div255(((s >> 16) & 0xFF) * a);
    uint32_t g = ((d >> 8) & 0xFF) + div255(((s >> 8) & 0xFF) * a);
    uint32_t b = (d & 0xFF) + div255((s & 0xFF) * a);
    r = r > 255 ? 255 : r;
    g = g > 255 ? 255 : g;
    b = b > 255 ? 255 : b;
    dst[i] = (((r << 16) | (g << 8) | b) & m) | (d & ~m);
  }
}

inline void alpha_solid(uint32_t* dst, const uint32_t* src, int n, uint32_t a) {
  const uint32_t ia = 255 - a;
  for (int i = 0; i < n; ++i) {
    const uint32_t s = src[i], d = dst[i];
    const uint32_t m = 0u - (s >> 31);
    const uint32_t r = div255(((s >> 16) & 0xFF) * a + ((d >> 16) & 0xFF) * ia);
    const uint32_t g = div255(((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * ia);
    const uint32_t b = div255((s & 0xFF) * a + (d & 0xFF) * ia);
    dst[i] = (((r << 16) | (g << 8) | b) & m) | (d & ~m);
  }
}

// A solid source pixel has its top bit set: copy it, keep dst elsewhere.
// Written without branches so the compiler can do several pixels at once.
inline void copy_solid(uint32_t* dst, const uint32_t* src, int n) {
  for (int i = 0; i < n; ++i) {
    const uint32_t s = src[i];
    const uint32_t m = 0u - (s >> 31);
    dst[i] = (s & m & 0x00FFFFFFu) | (dst[i] & ~m);
  }
}

// Writes one source pixel (with its solid flag in the top byte) to dst.
struct PutNone {
  static void put(uint32_t* dst, uint32_t src, int) {
    const uint32_t m = 0u - (src >> 31);  // no branch on the picture's outline
    *dst = (src & m & 0x00FFFFFFu) | (*dst & ~m);
  }
};
struct PutAlpha {
  static void put(uint32_t* dst, uint32_t src, int a) {
    if (src >> 24) *dst = blend_alpha(src, *dst, a);
  }
};
struct PutAdd {
  static void put(uint32_t* dst, uint32_t src, int a) {
    if (src >> 24) *dst = blend_add(src, *dst, a);
  }
};

// Runs f with the writer type of the current blend mode.
template <typename F>
void with_blend(F&& f) {
  switch (blend_mode) {
    case BlendMode::None: f(PutNone{}); break;
    case BlendMode::Alpha: f(PutAlpha{}); break;
    case BlendMode::Add: f(PutAdd{}); break;
  }
}

// Narrows [*first, *last) to the steps i where 0 <= start + i * step < limit.
void inside_span(int64_t start, int64_t step, int64_t limit, int* first, int* last) {
  if (step == 0) {
    if (start < 0 || start >= limit) *last = *first;
    return;
  }
  // Solve with a generous guess, then settle on the exact bounds.
  auto inside = [&](int64_t i) {
    const int64_t t = start + i * step;
    return t >= 0 && t < limit;
  };
  int64_t lo, hi;  // i in [lo, hi) keeps t inside
  if (step > 0) {
    lo = start >= 0 ? 0 : (-start + step - 1) / step;
    hi = (limit - start + step - 1) / step;
  } else {
    lo = start < limit ? 0 : (start - limit) / -step + 1;
    hi = start < 0 ? 0 : start / -step + 1;
  }
  while (lo > 0 && inside(lo - 1)) --lo;
  while (lo < hi && !inside(lo)) ++lo;
  while (hi > lo && !inside(hi - 1)) --hi;
  if (lo > *first) *first = static_cast<int>(std::min<int64_t>(lo, *last));
  if (hi < *last) *last = static_cast<int>(std::max<int64_t>(hi, *first));
}

// The screen rows [y0, y1) and columns [x0, x1) of a box, clipped.
struct Span {
  int x0, y0, x1, y1;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Span clip(int x0, int y0, int x1, int y1) {
  return {std::max(x0, 0), std::max(y0, 0), std::min(x1, screen_w), std::min(y1, screen_h)};
}

}  // namespace

uint32_t make_colour(int r, int g, int b) {
  return (static_cast<uint32_t>(r & 0xFF) << 16) | (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}

uint32_t* framebuffer() { return pixels; }

void clear_framebuffer() { std::memset(pixels, 0, sizeof pixels); }

void set_drawing_enabled(bool on) { drawing_on = on; }
bool drawing_enabled() { return drawing_on; }

void set_blend(BlendMode mode, int level) {
  blend_mode = mode;
  blend_level = std::clamp(level, 0, 255);
}

void draw_picture(int x, int y, int handle) {
  if (!drawing_on) return;
  PictureView v;
  if (!find_picture(handle, &v)) return;
  Span s = clip(x, y, x + v.w, y + v.h);
  if (s.empty()) return;
  const uint32_t level = static_cast<uint32_t>(blend_level);
  for (int py = s.y0; py < s.y1; ++py) {
    uint32_t* dst = pixels + py * screen_w + s.x0;
    const uint32_t* src = v.origin + static_cast<size_t>(py - y) * v.stride + (s.x0 - x);
    switch (blend_mode) {
      case BlendMode::None: copy_solid(dst, src, s.x1 - s.x0); break;
      case BlendMode::Add: add_solid(dst, src, s.x1 - s.x0, level); break;
      case BlendMode::Alpha: alpha_solid(dst, src, s.x1 - s.x0, level); break;
    }
  }
}

void draw_picture_rotated(int x, int y, double scale, double angle, int handle) {
  if (!drawing_on) return;
  PictureView v;
  if (!find_picture(handle, &v) || !(scale > 0.0)) return;
  if (scale == 1.0 && angle == 0.0) {
    draw_picture(x - v.w / 2, y - v.h / 2, handle);
    return;
  }
  // The picture's exact centre sits on (x, y); odd sizes put it mid-pixel.
  const double pivot_x = x + ((v.w & 1) ? 0.5 : 0.0);
  const double pivot_y = y + ((v.h & 1) ? 0.5 : 0.0);
  const double c = std::cos(angle), s = std::sin(angle);
  const double hw = v.w * 0.5 * scale, hh = v.h * 0.5 * scale;
  // Screen-space bounding box of the turned picture.
  const double ex = std::fabs(c) * hw + std::fabs(s) * hh;
  const double ey = std::fabs(s) * hw + std::fabs(c) * hh;
  Span box = clip(static_cast<int>(std::floor(pivot_x - ex)), static_cast<int>(std::floor(pivot_y - ey)),
                  static_cast<int>(std::ceil(pivot_x + ex)) + 1, static_cast<int>(std::ceil(pivot_y + ey)) + 1);
  if (box.empty()) return;
  // Screen to source: rotate back by -angle, divide by scale.
  const double inv = 1.0 / scale;
  const double du_dx = c * inv, dv_dx = -s * inv;
  const double du_dy = s * inv, dv_dy = c * inv;
  constexpr double fix = 65536.0;
  const int64_t w_fix = static_cast<int64_t>(v.w) << 16, h_fix = static_cast<int64_t>(v.h) << 16;
  const int64_t step_u = std::llround(du_dx * fix), step_v = std::llround(dv_dx * fix);
  int level = blend_level;
  with_blend([&](auto put) {
    using Put = decltype(put);
    for (int py = box.y0; py < box.y1; ++py) {
      const double ry = py + 0.5 - pivot_y;
      const double rx = box.x0 + 0.5 - pivot_x;
      int64_t u = std::llround((rx * du_dx + ry * du_dy + v.w * 0.5) * fix);
      int64_t w = std::llround((rx * dv_dx + ry * dv_dy + v.h * 0.5) * fix);
      // Only the pixels whose sample falls inside the picture.
      int first = 0, last = box.x1 - box.x0;
      inside_span(u, step_u, w_fix, &first, &last);
      inside_span(w, step_v, h_fix, &first, &last);
      u += step_u * first;
      w += step_v * first;
      uint32_t* dst = pixels + py * screen_w + box.x0 + first;
      for (int i = first; i < last; ++i, ++dst, u += step_u, w += step_v)
        Put::put(dst, v.origin[static_cast<size_t>(w >> 16) * v.stride + (u >> 16)], level);
    }
  });
}

void draw_picture_quad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle) {
  if (!drawing_on) return;
  PictureView v;
  if (!find_picture(handle, &v)) return;
  // Corners: p0 top-left, p1 top-right, p2 bottom-right, p3 bottom-left.
  const double ax = x1, ay = y1, bx = x2, by = y2, cx = x3, cy = y3, dx = x4, dy = y4;
  Span box = clip(std::min({x1, x2, x3, x4}), std::min({y1, y2, y3, y4}), std::max({x1, x2, x3, x4}) + 1,
                  std::max({y1, y2, y3, y4}) + 1);
  if (box.empty()) return;
  int level = blend_level;
  const bool level_edges = (y1 == y2) && (y3 == y4) && (y4 != y1);
  with_blend([&](auto put) {
    using Put = decltype(put);
    for (int py = box.y0; py < box.y1; ++py) {
      const double qy = py + 0.5;
      uint32_t* row = pixels + py * screen_w;
      if (level_edges) {
        // Top and bottom edges are level: each screen row is one source row.
        const double t = (qy - ay) / (dy - ay);
        if (t < 0.0 || t >= 1.0) continue;
        const double left = ax + (dx - ax) * t, right = bx + (cx - bx) * t;
        if (right <= left) continue;
        const int sy = std::min(static_cast<int>(t * v.h), v.h - 1);
        const uint32_t* src = v.origin + static_cast<size_t>(sy) * v.stride;
        const double per_px = v.w / (right - left);
        const int first = std::max(box.x0, static_cast<int>(std::ceil(left - 0.5)));
        const int last = std::min(box.x1, static_cast<int>(std::ceil(right - 0.5)));
        for (int px = first; px < last; ++px) {
          // The last covered pixel can round onto the right edge itself.
          const int sx = std::clamp(static_cast<int>((px + 0.5 - left) * per_px), 0, v.w - 1);
          Put::put(row + px, src[sx], level);
        }
        continue;
      }
      // General quadrilateral: invert the bilinear map for each pixel.
      for (int px = box.x0; px < box.x1; ++px) {
        const double qx = px + 0.5;
        const double ex = bx - ax, ey = by - ay;
        const double fx = dx - ax, fy = dy - ay;
        const double gx = ax - bx + cx - dx, gy = ay - by + cy - dy;
        const double hx = qx - ax, hy = qy - ay;
        const double k2 = gx * fy - gy * fx;  // cross(g, f)
        const double k1 = ex * fy - ey * fx + hx * gy - hy * gx;
        const double k0 = hx * ey - hy * ex;
        double t;
        if (std::fabs(k2) < 1e-9) {
          if (std::fabs(k1) < 1e-12) continue;
          t = -k0 / k1;
        } else {
          double disc = k1 * k1 - 4.0 * k0 * k2;
          if (disc < 0) continue;
          double root = std::sqrt(disc);
          t = (-k1 - root) / (2.0 * k2);
          if (t < 0.0 || t >= 1.0) t = (-k1 + root) / (2.0 * k2);
        }
        if (t < 0.0 || t >= 1.0) continue;
        const double denx = ex + gx * t, deny = ey + gy * t;
        double u = std::fabs(denx) > std::fabs(deny) ? (hx - fx * t) / denx : (hy - fy * t) / deny;
        if (u < 0.0 || u >= 1.0) continue;
        Put::put(row + px, v.origin[static_cast<size_t>(t * v.h) * v.stride + static_cast<int>(u * v.w)], level);
      }
    }
  });
}

void draw_box(int x1, int y1, int x2, int y2, uint32_t colour) {
  if (!drawing_on) return;
  Span s = clip(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  if (s.empty()) return;
  const uint32_t src = colour | solid_alpha;
  int level = blend_level;
  if (blend_mode == BlendMode::None) {
    for (int py = s.y0; py < s.y1; ++py) std::fill(pixels + py * screen_w + s.x0, pixels + py * screen_w + s.x1, colour & 0x00FFFFFFu);
    return;
  }
  with_blend([&](auto put) {
    using Put = decltype(put);
    for (int py = s.y0; py < s.y1; ++py) {
      uint32_t* dst = pixels + py * screen_w + s.x0;
      for (int px = s.x0; px < s.x1; ++px) Put::put(dst++, src, level);
    }
  });
}

void draw_circle(int x, int y, int r, uint32_t colour) {
  if (!drawing_on || r < 0) return;
  const uint32_t src = colour | solid_alpha;
  const int64_t r2 = static_cast<int64_t>(r) * r;
  const int y0 = std::max(y - r, 0), y1 = std::min(y + r + 1, screen_h);
  int level = blend_level;
  with_blend([&](auto put) {
    using Put = decltype(put);
    for (int py = y0; py < y1; ++py) {
      const int64_t dy = py - y;
      const int64_t rest = r2 - dy * dy;
      // Widest dx with dx * dx <= rest.
      int64_t half = static_cast<int64_t>(std::sqrt(static_cast<double>(rest)));
      while (half * half > rest) --half;
      while ((half + 1) * (half + 1) <= rest) ++half;
      const int x0 = static_cast<int>(std::max<int64_t>(x - half, 0));
      const int x1 = static_cast<int>(std::min<int64_t>(x + half + 1, screen_w));
      uint32_t* dst = pixels + py * screen_w;
      for (int px = x0; px < x1; ++px) Put::put(dst + px, src, level);
    }
  });
}
