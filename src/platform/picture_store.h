// Inside the platform layer: the pixels behind picture handles.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// A loaded sheet. Pixels are 0xAARRGGBB with alpha 0xFF where the picture is
// solid and 0 where it is transparent (magenta in the file).
struct Sheet {
  int w = 0;
  int h = 0;
  std::vector<uint32_t> px;
};

// What a handle stands for: a rectangle of a sheet.
struct PictureView {
  const uint32_t* origin = nullptr;  // top-left pixel of the rectangle
  int stride = 0;                    // pixels per sheet row
  int w = 0;
  int h = 0;
};

// Looks up a live handle; false for 0, negatives, deleted or stale handles.
// keep, when given, receives the sheet so its pixels outlive the handle.
bool find_picture(int handle, PictureView* view, std::shared_ptr<const Sheet>* keep = nullptr);

// Registers a new sheet and returns its handle.
int add_sheet(std::shared_ptr<const Sheet> sheet);

constexpr uint32_t solid_alpha = 0xFF000000u;
