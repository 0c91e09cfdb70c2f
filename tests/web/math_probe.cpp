// Prints what the game computes with the C library's floating-point
// routines, so that two builds (the desktop's and the browser's, whose
// maths libraries differ) can be compared line for line:
//   - the sine table the game fills at start-up, entry by entry;
//   - the aiming angle for every offset of up to 1024 units each way (one
//     pixel), every whole-pixel offset across the playfield and beyond, and
//     a long run of offsets drawn from the whole coordinate range, each
//     group summed up as a hash of its results.
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "play/game_math.h"

namespace {

struct Hash {
  uint64_t h = 1469598103934665603ull;
  int64_t n = 0;
  void add(int32_t v) {
    h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
    ++n;
  }
};

void report(const char* name, const Hash& hash) {
  std::printf("%s %" PRId64 " %016" PRIx64 "\n", name, hash.n, hash.h);
}

}  // namespace

int main() {
  build_sin_table();
  for (int i = 0; i < 2048; ++i) std::printf("sin_table %d %d\n", i, sin_table[i]);

  Hash sub_pixel;
  for (int32_t dy = -1024; dy <= 1024; ++dy)
    for (int32_t dx = -1024; dx <= 1024; ++dx) sub_pixel.add(aim_angle(dx, dy, 0, 0));
  report("aim_sub_pixel", sub_pixel);

  // Whole pixels (1024 units each): offsets across twice the 640 x 480 screen.
  Hash whole_pixels;
  for (int32_t py = -960; py <= 960; ++py)
    for (int32_t px = -1280; px <= 1280; ++px) whole_pixels.add(aim_angle(px * 1024, py * 1024, 0, 0));
  report("aim_whole_pixels", whole_pixels);

  // Anywhere in the coordinate range the game uses (positions within a few
  // screens of the playfield), both points drawn by a fixed generator.
  Hash anywhere;
  uint64_t s = 0x9E3779B97F4A7C15ull;
  auto next = [&s] {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int32_t>((s >> 33) % 2000000) - 1000000;
  };
  for (int i = 0; i < 20000000; ++i) {
    const int32_t tx = next(), ty = next(), sx = next(), sy = next();
    anywhere.add(aim_angle(tx, ty, sx, sy));
  }
  report("aim_anywhere", anywhere);
  return 0;
}
