/*
 * Holds backdrop sheets under a luminance ceiling just before they are written. is_backdrop_sheet
 * picks the files that get this step from their sheet info and the sprite runs.
 * cap_backdrop_luminance then flattens each pixel's alpha to on or off and scales any too-bright
 * pixel down, leaving alone the rectangles that effect_rects_on finds for effect tables on the
 * same sheet. A shared table turns sRGB bytes into linear light, and byte_of_linear turns linear
 * light back into bytes.
 */
#include "backdrop_cap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/sprite_catalogue.h"

namespace {

// sRGB byte to linear light, and back (rounded down, so a capped pixel never
// creeps back over the cap).
const std::array<double, 256>& linear_of_byte() {
  // The table is filled once, on the first call, as a function-local static, and every later call
  // reuses it.
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table;
}

uint32_t byte_of_linear(double l) {
  const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
  // Taking the floor rather than rounding keeps a scaled pixel's luminance at or below the cap
  // after it is turned back into bytes.
  return static_cast<uint32_t>(std::clamp(std::floor(c * 255.0), 0.0, 255.0));
}

double luminance(uint32_t r, uint32_t g, uint32_t b) {
  const auto& lin = linear_of_byte();
  // These are the sRGB/Rec. 709 luminance weights, applied to linear values rather than to the raw
  // bytes.
  return 0.2126 * lin[r] + 0.7152 * lin[g] + 0.0722 * lin[b];
}

std::vector<SpriteRect> effect_rects_on(const std::string& file) {
  std::vector<SpriteRect> rects;
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    // The mid-game demo shows stage 7's backdrop bands as they are: capped.
    if (run.table == SpriteTable::Scenery || run.table == SpriteTable::MidDemo || file != run.sheet) continue;
    // Collects every rectangle of each run on this sheet that is neither scenery nor the mid-game
    // demo.
    for (int i = 0; i < run.count; ++i) rects.push_back(run_rect(run, i));
  }
  return rects;
}

bool inside(const std::vector<SpriteRect>& rects, int x, int y) {
  for (const SpriteRect& rc : rects)
    if (x >= rc.x && x < rc.x + rc.w && y >= rc.y && y < rc.y + rc.h) return true;
  return false;
}

}  // namespace

bool is_backdrop_sheet(const std::string& file) {
  const SheetInfo* info = find_sheet_info(file.c_str());
  if (info && info->painter == Painter::Backgrounds) return true;
  for (int r = 0; r < sprite_run_count; ++r)
    if (sprite_runs[r].table == SpriteTable::Scenery && file == sprite_runs[r].sheet) return true;
  return false;
}

void cap_backdrop_luminance(cairo_surface_t* surface, const std::string& file) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const std::vector<SpriteRect> effects = effect_rects_on(file);
  const auto& lin = linear_of_byte();
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      if (a < 128) {
        // A pixel under half opacity becomes fully clear and is not capped.
        row[x] = 0;
        continue;
      }
      // Cairo keeps colour premultiplied; the writer divides it out the same way.
      uint32_t r = ((p >> 16) & 0xFF) * 255 / a, g = ((p >> 8) & 0xFF) * 255 / a, b = (p & 0xFF) * 255 / a;
      // The colour is un-premultiplied first: a stored 64 at alpha 128 gives 64*255/128 = 127.
      const double l = luminance(r, g, b);
      if (l > backdrop_luminance_cap && !inside(effects, x, y)) {
        // All three linear channels are scaled by the same factor, so the hue stays the same. For
        // example, l = 0.5 gives k = 0.5, which lands the luminance on 0.25.
        const double k = backdrop_luminance_cap / l;
        r = byte_of_linear(lin[r] * k);
        g = byte_of_linear(lin[g] * k);
        b = byte_of_linear(lin[b] * k);
      }
      // The pixel is written fully opaque, so the straight colour and the premultiplied colour are
      // the same value.
      row[x] = 0xFF000000u | r << 16 | g << 8 | b;
    }
  }
  // This tells cairo that the pixel data was changed outside its drawing calls.
  cairo_surface_mark_dirty(surface);
}
