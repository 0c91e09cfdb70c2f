// Inside the platform layer: the limiter every mixer output ends with.
//
// The voices are summed in floating point, where a pile of explosions over
// the music can go far past what 16 bits can hold. The limiter looks 2 ms
// ahead: it sees each peak coming and lowers its gain smoothly over the
// 2 ms before it, so the peak arrives under the ceiling without its wave
// being bent; afterwards the gain comes back over about 80 ms. How much a
// peak is lowered follows a soft knee: nothing below the knee (the music
// alone never reaches it), gently more above it, and never past the
// ceiling. Everything comes out limiter_delay frames late, limited or not.
#pragma once

#include <cstdint>
#include <vector>

// The look-ahead, in stereo frames (2 ms at 44.1 kHz), and the delay it gives.
constexpr int limiter_window = 89;
constexpr int limiter_delay = limiter_window - 1;
// Where the knee starts (-1.5 dBFS) and the ceiling no sample passes
// (-0.3 dBFS), in 16-bit sample units.
constexpr float limiter_knee = 27571.6f;
constexpr float limiter_ceiling = 31656.5f;

// The peak a sample of level a (0 and up) is brought down to: a itself up
// to the knee, then rising ever more slowly towards the ceiling.
float limited_level(float a);

class Limiter {
 public:
  Limiter();
  // Takes frames stereo frames of the summed voices (interleaved, 32768 is
  // full scale) and gives the frames limiter_delay earlier, limited, as
  // 16-bit samples.
  void process(const float* in, int16_t* out, int frames);
  // The lowest gain applied since the start (1 when it never acted).
  float lowest_gain() const { return lowest_gain_; }

 private:
  std::vector<float> delayed_;  // the last limiter_window input frames, stereo
  std::vector<float> needed_;   // the gain each of them needs
  std::vector<float> held_;     // the gain envelope before its smoothing
  int pos_ = 0;
  int since_needed_ = limiter_window;  // frames since a gain below 1 was needed
  int held_below_ = 0;                 // entries of held_ below 1
  double held_sum_ = limiter_window;
  double envelope_ = 1.0;
  float lowest_gain_ = 1.0f;
};
