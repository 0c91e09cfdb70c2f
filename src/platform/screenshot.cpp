// Framebuffer to PNG (libpng): for the headless driver, for reviewing, and
// the player's screenshot key, whose pictures are written by a thread of
// their own so the frame that takes one keeps its pace.
#ifndef __EMSCRIPTEN__
#include <png.h>
#endif

#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/screenshot_writer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/file_formats.h"

// In a page, the PNG is written by hand and the screenshot key hands the
// picture to the browser as a download.
bool save_png(const std::string& path, const uint32_t* px) {
  const std::vector<uint8_t> png = encode_png(px, screen_w, screen_h);
  FILE* f = open_regular_file_for_writing(path);
  if (!f) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

EM_JS(void, web_download, (const char* name, const uint8_t* bytes, int size), {
  Module.web.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});

void take_player_screenshot() {
  const std::vector<uint8_t> png = encode_png(framebuffer(), screen_w, screen_h);
  const std::string name = screenshot_file_name(static_cast<int64_t>(std::time(nullptr)), 0);
  web_download(name.c_str(), png.data(), static_cast<int>(png.size()));
}

void finish_player_screenshots() {}
#else
bool save_png(const std::string& path, const uint32_t* px) {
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
#endif

bool save_screenshot(const std::string& path) { return save_png(path, framebuffer()); }

std::string screenshot_file_name(int64_t seconds, int index) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  char name[64];
  std::strftime(name, sizeof name, "korvane-%Y-%m-%d_%H-%M-%S", &local);
  std::string s = name;
  if (index > 0) s += "-" + std::to_string(index + 1);
  return s + ".png";
}

#ifndef __EMSCRIPTEN__
namespace {

std::mutex writer_lock;
std::thread writer;

}  // namespace

void take_player_screenshot() {
  // The copy is made now, on the frame; the encoding and the disk wait for
  // nobody's frame.
  std::vector<uint32_t> pixels(framebuffer(), framebuffer() + screen_w * screen_h);
  const std::string folder = save_path("screenshots");
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  std::string path;
  for (int i = 0; i < 100; ++i) {
    path = folder + "/" + screenshot_file_name(now, i);
    if (!file_or_folder_exists(path)) break;
  }
  std::lock_guard<std::mutex> guard(writer_lock);
  // One picture at a time: a second press before the first is written waits
  // for it here (a rare, short wait).
  if (writer.joinable()) writer.join();
  writer = std::thread([folder, path, pixels = std::move(pixels)] {
    if (make_folders(folder)) save_png(path, pixels.data());
  });
}

void finish_player_screenshots() {
  std::lock_guard<std::mutex> guard(writer_lock);
  if (writer.joinable()) writer.join();
}
#endif
