/*
 * Turns a Cairo ARGB32 image surface into an uncompressed 24-bit BMP, built whole in memory and
 * then written to `path`. put16 and put32 append little-endian fields; write_bmp uses them for the
 * 54-byte header, then appends rows from the bottom up.
 */
#include <cstdint>
#include <cstdio>
#include <vector>

#include "sheet.h"

namespace {

void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

}  // namespace

bool write_bmp(cairo_surface_t* surface, const std::string& path) {
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Each BMP row is padded to a multiple of 4 bytes; for w = 5, 15 bytes round up to 16.
  const int row_bytes = (w * 3 + 3) & ~3;
  std::vector<uint8_t> b;
  b.reserve(54 + static_cast<size_t>(row_bytes) * h);
  b.push_back('B');
  b.push_back('M');
  put32(b, 54 + row_bytes * h);
  put32(b, 0);
  put32(b, 54);
  put32(b, 40);
  put32(b, static_cast<uint32_t>(w));
  put32(b, static_cast<uint32_t>(h));  // bottom-up rows
  put16(b, 1);
  put16(b, 24);
  put32(b, 0);
  put32(b, static_cast<uint32_t>(row_bytes * h));
  // 2835 pixels per metre, about 72 dpi, horizontally and vertically.
  put32(b, 2835);
  put32(b, 2835);
  put32(b, 0);
  put32(b, 0);
  for (int y = h - 1; y >= 0; --y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      uint8_t r = 255, g = 0, bl = 255;  // transparent
      // Pixels under half opacity become the key colour (255, 0, 255); the others are
      // un-premultiplied, so a stored 64 at alpha 128 gives 127.
      if (a >= 128) {
        // Cairo stores premultiplied colour.
        r = static_cast<uint8_t>(((p >> 16) & 0xFF) * 255 / a);
        g = static_cast<uint8_t>(((p >> 8) & 0xFF) * 255 / a);
        bl = static_cast<uint8_t>((p & 0xFF) * 255 / a);
        // A painted pixel may never be read back as the transparent colour.
        if (r == 255 && g == 0 && bl == 255) g = 1;
      }
      // BMP stores each pixel as blue, green, red.
      b.push_back(bl);
      b.push_back(g);
      b.push_back(r);
    }
    for (int pad = w * 3; pad < row_bytes; ++pad) b.push_back(0);
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  // Fails if fclose fails, even when every byte was written.
  return std::fclose(f) == 0 && ok;
}
