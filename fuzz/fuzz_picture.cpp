// A picture of data/ that a modder replaced: the input takes the place of one
// sheet (its first byte chooses which), the picture reader loads it, and the
// catalogue cuts the sheet's pictures from it as the game does when the
// sheet's group (start-up, a stage, a screen) is loaded. Every handle is
// given back afterwards.
#include <string>

#include "core/pictures.h"
#include "core/sprite_catalogue.h"
#include "fuzz_support.h"
#include "platform/platform.h"

namespace {

// The group that loads a sheet, by looking through every group's list.
bool group_of(const char* file, LoadGroup* group) {
  for (int g = static_cast<int>(LoadGroup::Startup); g <= static_cast<int>(LoadGroup::MidDemo); ++g) {
    const LoadGroup candidate = static_cast<LoadGroup>(g);
    for (const char* const* f = group_sheets(candidate); *f; ++f)
      if (std::string(*f) == file) {
        *group = candidate;
        return true;
      }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_platform();
  if (size < 1) return 0;
  const SheetInfo& sheet = sheet_infos[data[0] % sheet_info_count];
  fuzz_remove("pictures");
  const std::string path = fuzz_write(std::string("pictures/") + sheet.file, data + 1, size - 1);
  set_picture_folder(fuzz_folder() + "pictures");
  const int before = picture_count();

  // The reader alone.
  const int handle = load_picture(path);
  if (handle > 0) {
    int w = 0, h = 0;
    if (!picture_size(handle, &w, &h) || w < 1 || h < 1 || w > 8192 || h > 8192) __builtin_trap();
    // Its corners cut and drawn: the pixels are all there.
    const int corner = cut_picture(handle, w - 1, h - 1, 1, 1);
    if (corner <= 0) __builtin_trap();
    draw_picture(0, 0, corner);
    draw_picture(0, 0, handle);
    draw_picture_rotated(320, 240, 0.5, 1.0, handle);
    framebuffer();  // rasterised now, reading the pixels
    clear_framebuffer();
    delete_picture(corner);
    delete_picture(handle);
  }

  // The catalogue: the sheet's group loaded (its other sheets are missing).
  LoadGroup group = LoadGroup::Startup;
  if (group_of(sheet.file, &group)) {
    if (group == LoadGroup::Startup) {
      load_startup_pictures();
    } else if (group >= LoadGroup::Stage1 && group <= LoadGroup::Stage7) {
      load_stage_pictures(static_cast<int>(group) - static_cast<int>(LoadGroup::Stage1) + 1);
      load_stage_pictures(0);
    } else {
      open_screen_pictures(group);
      close_screen_pictures(group);
    }
  }
  // The start-up sheets live for the whole program; here they go with the rest.
  delete_all_pictures();
  if (picture_count() != 0 || before != 0) __builtin_trap();
  return 0;
}
