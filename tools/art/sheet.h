// The picture generator's registry: every bitmap of data/ is one Sheet,
// painted by its own function onto a transparent Cairo surface. The writer
// turns the result into a 24-bit Windows bitmap: pixels with alpha >= 128
// keep their colour (un-premultiplied), the rest become magenta (255, 0, 255),
// the game's transparent colour. Paint edges against a dark outline so the
// threshold leaves no pale fringe.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

struct SheetSpec {
  std::string file;  // name in data/, e.g. "jiki.bmp"
  int w = 0;
  int h = 0;
  std::function<void(cairo_t*)> paint;  // the surface starts fully transparent
};

// Adds a sheet; returns true so it can initialise a static.
bool register_sheet(SheetSpec spec);
const std::vector<SheetSpec>& registered_sheets();

// Writes an ARGB32 Cairo surface as a 24-bit BMP with magenta transparency.
bool write_bmp(cairo_surface_t* surface, const std::string& path);

#define KORVANE_PASTE2(a, b) a##b
#define KORVANE_PASTE(a, b) KORVANE_PASTE2(a, b)
// KORVANE_SHEET("file.bmp", w, h, paint_function);
#define KORVANE_SHEET(file, w, h, fn) \
  static const bool KORVANE_PASTE(sheet_registered_, __LINE__) = register_sheet(SheetSpec{file, w, h, fn})
