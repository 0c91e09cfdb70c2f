// The look-ahead limiter: the gain each frame needs is held over the 2 ms
// window ahead of it and then averaged over the same window, so the gain
// has reached what a peak needs by the time the peak comes out, and never
// moves by more than 1/89 of the way in one frame. Plain arithmetic only
// (no library curves), so every machine makes the same samples.
#include "platform/limiter.h"

#include <algorithm>
#include <cmath>

namespace {

// The gain comes back with a time constant of 80 ms: 1 - e^(-1 / (0.08 s x 44100)).
// (Kept in double: in float the last steps towards 1 would round away.)
constexpr double release_step = 2.8341e-4;
// So close to 1 that the rest is inaudible (0.001 dB): from there on the
// sum passes through untouched again.
constexpr double back_to_one = 1.0 - 1e-4;

}  // namespace

float limited_level(float a) {
  if (a <= limiter_knee) return a;
  // Slope 1 at the knee, flattening towards the ceiling.
  const float room = limiter_ceiling - limiter_knee;
  const float u = (a - limiter_knee) / room;
  return limiter_knee + room * u / (1.0f + u);
}

Limiter::Limiter()
    : delayed_(limiter_window * 2, 0.0f), needed_(limiter_window, 1.0f), held_(limiter_window, 1.0f) {}

void Limiter::process(const float* in, int16_t* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    const float l = in[2 * i], r = in[2 * i + 1];
    // Both channels take the same gain, so a sound keeps its place.
    const float a = std::max(std::fabs(l), std::fabs(r));
    const float need = a > limiter_knee ? limited_level(a) / a : 1.0f;
    needed_[pos_] = need;
    if (need < 1.0f)
      since_needed_ = 0;
    else if (since_needed_ < limiter_window)
      ++since_needed_;
    float target = 1.0f;
    if (since_needed_ < limiter_window) target = *std::min_element(needed_.begin(), needed_.end());

    envelope_ += (1.0 - envelope_) * release_step;
    if (envelope_ > back_to_one) envelope_ = 1.0;
    envelope_ = std::min(envelope_, static_cast<double>(target));

    const float old = held_[pos_];
    if (old < 1.0f) --held_below_;
    held_[pos_] = static_cast<float>(envelope_);
    if (held_[pos_] < 1.0f) ++held_below_;
    held_sum_ += static_cast<double>(held_[pos_]) - old;
    float gain = 1.0f;
    if (held_below_ == 0)
      held_sum_ = limiter_window;  // exactly, whatever rounding gathered
    else
      gain = static_cast<float>(held_sum_ / limiter_window);
    lowest_gain_ = std::min(lowest_gain_, gain);

    delayed_[2 * pos_] = l;
    delayed_[2 * pos_ + 1] = r;
    pos_ = pos_ + 1 == limiter_window ? 0 : pos_ + 1;
    // The oldest frame of the window is the one whose peak the gain is now ready for.
    for (int c = 0; c < 2; ++c) {
      const long v = std::lrint(delayed_[2 * pos_ + c] * gain);
      out[2 * i + c] = static_cast<int16_t>(std::clamp(v, -32768L, 32767L));
    }
  }
}
