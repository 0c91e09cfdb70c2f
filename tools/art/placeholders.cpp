// Sheets whose art is still to come (the stage casts, the demo scenes) are
// written at their full size with one outlined, numbered cell per picture,
// so that every load and every cut succeeds and the cells are easy to find.
#include "placeholders.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "draw.h"
#include "sheet.h"

namespace {

Rgb tint_of(SpriteTable t) {
  switch (t) {
    case SpriteTable::Enemies: return hex(0xff9040);
    case SpriteTable::Bullets: return hex(0xff5060);
    case SpriteTable::Bosses: return hex(0x60b0ff);
    case SpriteTable::Scenery: return hex(0x70e070);
    case SpriteTable::Blasts: return hex(0xffd040);
    default: return hex(0xc080ff);
  }
}

// A sheet without runs (the demo pictures): a grid of 160 x 160 cells.
void paint_free_grid(cairo_t* cr, int w, int h) {
  int index = 0;
  for (int y = 0; y < h; y += 160)
    for (int x = 0; x < w; x += 160) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      placeholder_cell(cr, std::min(160, w - x), std::min(160, h - y), index++, hex(0x8090a0));
      cairo_restore(cr);
    }
}

bool register_placeholder_sheets() {
  for (int i = 0; i < sheet_info_count; ++i) {
    const SheetInfo& info = sheet_infos[i];
    if (info.painter != Painter::Placeholder) continue;
    const char* file = info.file;
    int w = info.w, h = info.h;
    register_sheet(SheetSpec{file, w, h, [file, w, h](cairo_t* cr) {
                               bool any = false;
                               for (int r = 0; r < sprite_run_count; ++r) any = any || std::string_view(sprite_runs[r].sheet) == file;
                               if (any)
                                 paint_placeholder_runs(cr, file);
                               else
                                 paint_free_grid(cr, w, h);
                             }});
  }
  return true;
}

[[maybe_unused]] const bool registered = register_placeholder_sheets();

}  // namespace

void paint_placeholder_runs(cairo_t* cr, const char* sheet) {
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (run.content != Content::Placeholder || std::string_view(run.sheet) != sheet) continue;
    for (int i = 0; i < run.count; ++i) {
      int entry = run_entry(run, i);
      in_rect(cr, run_rect(run, i), [&](cairo_t* c, double w, double h) {
        // Rows of 16 show "row.frame"; flat lists their entry.
        placeholder_cell(c, w, h, entry, tint_of(run.table));
      });
    }
  }
}
