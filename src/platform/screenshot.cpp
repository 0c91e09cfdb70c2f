// Framebuffer to PNG (libpng), for the headless driver and for reviewing.
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/platform.h"

bool save_screenshot(const std::string& path) {
  std::vector<png_byte> row(screen_w * 3);
  FILE* f = open_regular_file_for_writing(path);
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, screen_w, screen_h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const uint32_t* px = framebuffer();
  for (int y = 0; y < screen_h; ++y) {
    for (int x = 0; x < screen_w; ++x) {
      uint32_t c = px[y * screen_w + x];
      row[x * 3] = static_cast<png_byte>(c >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(c >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}
