// Paints every registered sheet into the folder given on the command line.
//   korvane_paint DATA_DIR [NAME...]   (names limit the run to those sheets)
//   korvane_paint --icons FOLDER       the desktop icon in its sizes instead
// On the way out, every backdrop sheet (background strips and scenery) is
// held under the luminance cap of backdrop_cap.h, whoever painted it.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "art.h"
#include "backdrop_cap.h"
#include "sheet.h"

namespace {

std::vector<SheetSpec>& sheets() {
  static std::vector<SheetSpec> all;
  return all;
}

bool paint_one(const SheetSpec& s, const std::string& folder) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.w, s.h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  s.paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  if (is_backdrop_sheet(s.file)) cap_backdrop_luminance(surface, s.file);
  bool ok = write_bmp(surface, folder + "/" + s.file);
  cairo_surface_destroy(surface);
  if (!ok) std::fprintf(stderr, "korvane_paint: cannot write %s\n", s.file.c_str());
  return ok;
}

}  // namespace

bool register_sheet(SheetSpec spec) {
  sheets().push_back(std::move(spec));
  return true;
}

const std::vector<SheetSpec>& registered_sheets() { return sheets(); }

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: korvane_paint DATA_DIR [NAME...]\n");
    return 2;
  }
  if (!std::strcmp(argv[1], "--icons")) return argc == 3 && paint_icons(argv[2]) ? 0 : 1;
  const std::string folder = argv[1];
  std::vector<const SheetSpec*> todo;
  for (const SheetSpec& s : sheets()) {
    bool wanted = argc == 2;
    for (int i = 2; i < argc; ++i) wanted = wanted || s.file == argv[i];
    if (wanted) todo.push_back(&s);
  }
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < todo.size();)
        if (!paint_one(*todo[i], folder)) failed = true;
    });
  for (std::thread& t : pool) t.join();
  return failed ? 1 : 0;
}
