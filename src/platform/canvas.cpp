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
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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

// How a command draws: blend mode and level, and the band of screen rows it
// may touch (each drawing thread owns one band).
struct Brush {
  BlendMode mode;
  uint32_t level;
  int y0, y1;
};

// Runs f with the writer type of a blend mode.
template <typename F>
void with_blend(BlendMode mode, F&& f) {
  switch (mode) {
    case BlendMode::None: f(PutNone{}); break;
    case BlendMode::Alpha: f(PutAlpha{}); break;
    case BlendMode::Add: f(PutAdd{}); break;
  }
}

// Rounds to the nearest whole number without a library call.
inline int64_t round_fix(double x) { return static_cast<int64_t>(x < 0 ? x - 0.5 : x + 0.5); }

// Narrows [*first, *last) to the steps i where 0 <= start + i * step < limit.
// A floating-point guess (inv = 1 / step) is settled on exactly in integers.
void inside_span(int64_t start, int64_t step, double inv, int64_t limit, int* first, int* last) {
  if (step == 0) {
    if (start < 0 || start >= limit) *last = *first;
    return;
  }
  auto inside = [&](int64_t i) {
    const int64_t t = start + i * step;
    return t >= 0 && t < limit;
  };
  // Whole-number bounds of the guess, kept within the row (no library calls).
  const double lo_row = *first, hi_row = *last;
  auto whole_floor = [&](double x) {
    x = std::clamp(x, lo_row - 1, hi_row + 1);
    const int64_t i = static_cast<int64_t>(x);
    return x < static_cast<double>(i) ? i - 1 : i;
  };
  auto whole_ceil = [&](double x) {
    x = std::clamp(x, lo_row - 1, hi_row + 1);
    const int64_t i = static_cast<int64_t>(x);
    return x > static_cast<double>(i) ? i + 1 : i;
  };
  const double a = -static_cast<double>(start) * inv, b = static_cast<double>(limit - start) * inv;
  int64_t lo = step > 0 ? whole_ceil(a) : whole_floor(b) + 1;
  int64_t hi = step > 0 ? whole_ceil(b) : whole_floor(a) + 1;
  lo = std::clamp<int64_t>(lo, *first, *last);
  hi = std::clamp<int64_t>(hi, *first, *last);
  while (lo > *first && inside(lo - 1)) --lo;
  while (lo < hi && !inside(lo)) ++lo;
  while (hi > lo && !inside(hi - 1)) --hi;
  while (hi < *last && hi >= lo && inside(hi)) ++hi;
  *first = static_cast<int>(lo);
  *last = static_cast<int>(std::max(hi, lo));
}

// The screen rows [y0, y1) and columns [x0, x1) of a box, clipped.
struct Span {
  int x0, y0, x1, y1;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Span clip(const Brush& b, int x0, int y0, int x1, int y1) {
  return {std::max(x0, 0), std::max(y0, b.y0), std::min(x1, screen_w), std::min(y1, b.y1)};
}



// ---------------------------------------------------------------- rasterising

void raster_picture(const Brush& b, const PictureView& v, int x, int y) {
  Span s = clip(b, x, y, x + v.w, y + v.h);
  if (s.empty()) return;
  for (int py = s.y0; py < s.y1; ++py) {
    uint32_t* dst = pixels + py * screen_w + s.x0;
    const uint32_t* src = v.origin + static_cast<size_t>(py - y) * v.stride + (s.x0 - x);
    switch (b.mode) {
      case BlendMode::None: copy_solid(dst, src, s.x1 - s.x0); break;
      case BlendMode::Add: add_solid(dst, src, s.x1 - s.x0, b.level); break;
      case BlendMode::Alpha: alpha_solid(dst, src, s.x1 - s.x0, b.level); break;
    }
  }
}

void raster_rotated(const Brush& b, const PictureView& v, int x, int y, double scale, double angle) {
  // The picture's exact centre sits on (x, y); odd sizes put it mid-pixel.
  const double pivot_x = x + ((v.w & 1) ? 0.5 : 0.0);
  const double pivot_y = y + ((v.h & 1) ? 0.5 : 0.0);
  const double c = std::cos(angle), s = std::sin(angle);
  const double hw = v.w * 0.5 * scale, hh = v.h * 0.5 * scale;
  // Screen-space bounding box of the turned picture.
  const double ex = std::fabs(c) * hw + std::fabs(s) * hh;
  const double ey = std::fabs(s) * hw + std::fabs(c) * hh;
  Span box = clip(b, static_cast<int>(std::floor(pivot_x - ex)), static_cast<int>(std::floor(pivot_y - ey)),
                  static_cast<int>(std::ceil(pivot_x + ex)) + 1, static_cast<int>(std::ceil(pivot_y + ey)) + 1);
  if (box.empty()) return;
  // Screen to source: rotate back by -angle, divide by scale.
  const double inv = 1.0 / scale;
  const double du_dx = c * inv, dv_dx = -s * inv;
  const double du_dy = s * inv, dv_dy = c * inv;
  constexpr double fix = 65536.0;
  const int64_t w_fix = static_cast<int64_t>(v.w) << 16, h_fix = static_cast<int64_t>(v.h) << 16;
  const int64_t step_u = round_fix(du_dx * fix), step_v = round_fix(dv_dx * fix);
  const double inv_u = step_u ? 1.0 / static_cast<double>(step_u) : 0.0;
  const double inv_v = step_v ? 1.0 / static_cast<double>(step_v) : 0.0;
  const int level = static_cast<int>(b.level);
  with_blend(b.mode, [&](auto put) {
    using Put = decltype(put);
    for (int py = box.y0; py < box.y1; ++py) {
      const double ry = py + 0.5 - pivot_y;
      const double rx = box.x0 + 0.5 - pivot_x;
      int64_t u = round_fix((rx * du_dx + ry * du_dy + v.w * 0.5) * fix);
      int64_t w = round_fix((rx * dv_dx + ry * dv_dy + v.h * 0.5) * fix);
      // Only the pixels whose sample falls inside the picture.
      int first = 0, last = box.x1 - box.x0;
      inside_span(u, step_u, inv_u, w_fix, &first, &last);
      inside_span(w, step_v, inv_v, h_fix, &first, &last);
      u += step_u * first;
      w += step_v * first;
      uint32_t* dst = pixels + py * screen_w + box.x0 + first;
      for (int i = first; i < last; ++i, ++dst, u += step_u, w += step_v)
        Put::put(dst, v.origin[static_cast<size_t>(w >> 16) * v.stride + (u >> 16)], level);
    }
  });
}

void raster_quad(const Brush& b, const PictureView& v, const int q[8]) {
  // Corners: top-left, top-right, bottom-right, bottom-left.
  const double ax = q[0], ay = q[1], bx = q[2], by = q[3], cx = q[4], cy = q[5], dx = q[6], dy = q[7];
  Span box = clip(b, std::min({q[0], q[2], q[4], q[6]}), std::min({q[1], q[3], q[5], q[7]}),
                  std::max({q[0], q[2], q[4], q[6]}) + 1, std::max({q[1], q[3], q[5], q[7]}) + 1);
  if (box.empty()) return;
  const int level = static_cast<int>(b.level);
  const bool level_edges = (q[1] == q[3]) && (q[5] == q[7]) && (q[7] != q[1]);
  with_blend(b.mode, [&](auto put) {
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
        if (first >= last) continue;
        // Source column in 16.16 fixed point, stepped along the row; the last
        // covered pixel can round onto the right edge itself, so clamp.
        int64_t sx = static_cast<int64_t>((first + 0.5 - left) * per_px * 65536.0);
        const int64_t step = static_cast<int64_t>(per_px * 65536.0);
        const int64_t max_sx = static_cast<int64_t>(v.w - 1) << 16;
        for (int px = first; px < last; ++px, sx += step)
          Put::put(row + px, src[std::clamp<int64_t>(sx, 0, max_sx) >> 16], level);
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

void raster_box(const Brush& b, int x1, int y1, int x2, int y2, uint32_t colour) {
  Span s = clip(b, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  if (s.empty()) return;
  if (b.mode == BlendMode::None) {
    for (int py = s.y0; py < s.y1; ++py)
      std::fill(pixels + py * screen_w + s.x0, pixels + py * screen_w + s.x1, colour & 0x00FFFFFFu);
    return;
  }
  const uint32_t src = colour | solid_alpha;
  const int level = static_cast<int>(b.level);
  with_blend(b.mode, [&](auto put) {
    using Put = decltype(put);
    for (int py = s.y0; py < s.y1; ++py) {
      uint32_t* dst = pixels + py * screen_w + s.x0;
      for (int px = s.x0; px < s.x1; ++px) Put::put(dst++, src, level);
    }
  });
}

void raster_circle(const Brush& b, int x, int y, int r, uint32_t colour) {
  const uint32_t src = colour | solid_alpha;
  const int64_t r2 = static_cast<int64_t>(r) * r;
  const int y0 = std::max(y - r, b.y0), y1 = std::min(y + r + 1, b.y1);
  const int level = static_cast<int>(b.level);
  with_blend(b.mode, [&](auto put) {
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

// ---------------------------------------------------------------- the command queue
//
// Drawing calls are queued and rasterised when the picture is needed, by two
// threads at once: each takes half of the screen's rows and runs every
// command clipped to its half, so every pixel sees the same draws in the same
// order as with one thread. A picture the queue still needs stays alive even
// if its handle is deleted meanwhile. A frame cleared before anyone looked at
// it is simply dropped.

enum class Op : uint8_t { Picture, Rotated, Quad, Box, Circle };

struct Command {
  Op op;
  BlendMode mode;
  uint32_t level;
  PictureView view;
  std::shared_ptr<const Sheet> keep;
  int a[8];      // x, y / box corners / quad corners / circle x, y, r
  double scale;
  double angle;
  uint32_t colour;
};

std::vector<Command> queue;
#ifdef __EMSCRIPTEN__
// A page has one thread unless it is served cross-origin isolated.
const bool two_threads = false;
#else
const bool two_threads = std::thread::hardware_concurrency() >= 2;
#endif

void run(const Command& c, int y0, int y1) {
  const Brush b{c.mode, c.level, y0, y1};
  switch (c.op) {
    case Op::Picture: raster_picture(b, c.view, c.a[0], c.a[1]); break;
    case Op::Rotated: raster_rotated(b, c.view, c.a[0], c.a[1], c.scale, c.angle); break;
    case Op::Quad: raster_quad(b, c.view, c.a); break;
    case Op::Box: raster_box(b, c.a[0], c.a[1], c.a[2], c.a[3], c.colour); break;
    case Op::Circle: raster_circle(b, c.a[0], c.a[1], c.a[2], c.colour); break;
  }
}

void run_queue(int y0, int y1) {
  for (const Command& c : queue) run(c, y0, y1);
}

// The second drawing thread, waiting for a band to draw.
class BandWorker {
 public:
  ~BandWorker() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void start(int y0, int y1) {
    if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
    std::lock_guard<std::mutex> lock(mutex_);
    y0_ = y0;
    y1_ = y1;
    busy_ = true;
    wake_.notify_all();
  }
  void wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return !busy_; });
  }
  double last_seconds() const { return seconds_; }

 private:
  void loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return busy_ || stop_; });
      if (stop_) return;
      lock.unlock();
      const auto start = std::chrono::steady_clock::now();
      run_queue(y0_, y1_);
      seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      lock.lock();
      busy_ = false;
      done_.notify_all();
    }
  }
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  bool busy_ = false, stop_ = false;
  int y0_ = 0, y1_ = 0;
  double seconds_ = 0;  // how long the last band took
};

BandWorker worker;

// Where the two bands meet. It follows the work: after each frame the band
// that took longer gives up a few rows (this touches only how fast a frame
// is drawn, never what it shows).
int split_row = screen_h / 2;

void flush() {
  if (queue.empty()) return;
  if (two_threads && queue.size() > 1) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    worker.start(split_row, screen_h);
    run_queue(0, split_row);
    const auto top_done = clock::now();
    worker.wait();
    const double top = std::chrono::duration<double>(top_done - start).count();
    const double bottom = worker.last_seconds();
    if (top > bottom * 1.1)
      split_row = std::max(split_row - 8, screen_h / 4);
    else if (bottom > top * 1.1)
      split_row = std::min(split_row + 8, screen_h * 3 / 4);
  } else {
    run_queue(0, screen_h);
  }
  queue.clear();
}

void submit(Command&& c) {
  if (two_threads)
    queue.push_back(std::move(c));
  else
    run(c, 0, screen_h);
}

Command with_brush(Op op) {
  Command c{};
  c.op = op;
  c.mode = blend_mode;
  c.level = static_cast<uint32_t>(blend_level);
  return c;
}

}  // namespace

uint32_t make_colour(int r, int g, int b) {
  return (static_cast<uint32_t>(r & 0xFF) << 16) | (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}

uint32_t* framebuffer() {
  flush();
  return pixels;
}

void clear_framebuffer() {
  queue.clear();
  std::memset(pixels, 0, sizeof pixels);
}

void set_drawing_enabled(bool on) { drawing_on = on; }
bool drawing_enabled() { return drawing_on; }

void set_blend(BlendMode mode, int level) {
  blend_mode = mode;
  blend_level = std::clamp(level, 0, 255);
}

void draw_picture(int x, int y, int handle) {
  if (!drawing_on) return;
  Command c = with_brush(Op::Picture);
  if (!find_picture(handle, &c.view, &c.keep)) return;
  c.a[0] = x;
  c.a[1] = y;
  submit(std::move(c));
}

void draw_picture_rotated(int x, int y, double scale, double angle, int handle) {
  if (!drawing_on || !(scale > 0.0)) return;
  Command c = with_brush(Op::Rotated);
  if (!find_picture(handle, &c.view, &c.keep)) return;
  if (scale == 1.0 && angle == 0.0) {
    c.op = Op::Picture;
    c.a[0] = x - c.view.w / 2;
    c.a[1] = y - c.view.h / 2;
  } else {
    c.a[0] = x;
    c.a[1] = y;
    c.scale = scale;
    c.angle = angle;
  }
  submit(std::move(c));
}

void draw_picture_quad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle) {
  if (!drawing_on) return;
  Command c = with_brush(Op::Quad);
  if (!find_picture(handle, &c.view, &c.keep)) return;
  const int q[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
  std::copy(q, q + 8, c.a);
  submit(std::move(c));
}

void draw_box(int x1, int y1, int x2, int y2, uint32_t colour) {
  if (!drawing_on) return;
  Command c = with_brush(Op::Box);
  c.a[0] = x1;
  c.a[1] = y1;
  c.a[2] = x2;
  c.a[3] = y2;
  c.colour = colour;
  submit(std::move(c));
}

void draw_circle(int x, int y, int r, uint32_t colour) {
  if (!drawing_on || r < 0) return;
  Command c = with_brush(Op::Circle);
  c.a[0] = x;
  c.a[1] = y;
  c.a[2] = r;
  c.colour = colour;
  submit(std::move(c));
}
