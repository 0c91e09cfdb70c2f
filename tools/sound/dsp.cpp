// The stereo buffer's mixing helpers (see dsp.h).
#include "dsp.h"

namespace dsp {

void Stereo::add(const std::vector<float>& src, std::size_t count, std::size_t start, float gl,
                 float gr) {
  add(src, src, count, start, gl, gr);
}

void Stereo::add(const std::vector<float>& sl, const std::vector<float>& sr, std::size_t count,
                 std::size_t start, float gl, float gr) {
  const std::size_t n = size();
  if (n == 0) return;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t j = start + i;
    // A looping buffer wraps by modulo, so a source longer than the buffer folds round more than
    // once; a one-shot buffer drops what overhangs its end.
    if (j >= n) {
      if (!loop) break;
      j %= n;
    }
    l[j] += sl[i] * gl;
    r[j] += sr[i] * gr;
  }
}

}  // namespace dsp
