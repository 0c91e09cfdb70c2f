/*
 * Renders sound effects into mono float buffers. The generators tone, fm and noise turn a start
 * and length in seconds into a sample range clipped by place, shape it with an Envelope and add it
 * into the buffer, so calls layer; pings is a batch of random tone calls. The processors rewrite
 * the whole buffer in place, so they affect only what was added before them.
 */
#include "effect_kit.h"

#include <algorithm>
#include <cmath>

using namespace dsp;

namespace kit {

namespace {

// The amplitude shape of a sound `n` samples long, one sample at a time.
class Envelope {
 public:
  // Both ramps are floored at one sample so they never divide by zero; coef is the per-sample
  // factor of a decay with time constant decay seconds, so the default 1e9 leaves it nearly 1.
  Envelope(const Shape& s, std::size_t n)
      : attack_(std::max<std::size_t>(1, seconds_to_samples(s.attack))),
        release_(std::max<std::size_t>(1, seconds_to_samples(s.release))),
        n_(n),
        coef_(std::exp(-1.0 / (std::max(s.decay, 1e-4) * kRate))) {}
  float next() {
    float a = t_ < attack_ ? static_cast<float>(t_) / attack_ : 1.0f;
    // Release ramps down over the last release_ samples: with n 1000 and release_ 100, t 950 gives
    // 0.5; in a short sound the overlapping attack and release ramps multiply.
    float r = t_ + release_ > n_ ? static_cast<float>(n_ - t_) / release_ : 1.0f;
    float v = a * r * static_cast<float>(level_);
    if (t_ >= attack_) level_ *= coef_;
    ++t_;
    return v;
  }

 private:
  std::size_t attack_, release_, n_;
  double coef_;
  std::size_t t_ = 0;
  double level_ = 1.0;
};

// The sample range [first, first + count) of a sound placed in `b`.
bool place(const Buffer& b, double start, double length, std::size_t& first, std::size_t& count) {
  first = seconds_to_samples(start);
  if (first >= b.size()) return false;
  // The count is cut to what fits, so writes never pass the end of the buffer.
  count = std::min(seconds_to_samples(length), b.size() - first);
  return count > 0;
}

float wave_sample(Osc& osc, Wave w, double dt) {
  switch (w) {
    case Wave::Sine: return osc.sine(dt);
    case Wave::Triangle: return osc.triangle(dt);
    case Wave::Saw: return osc.saw(dt);
    case Wave::Square: return osc.pulse(dt, 0.5);
    case Wave::Pulse25: return osc.pulse(dt, 0.25);
  }
  return 0.0f;
}

}  // namespace

Buffer make(double seconds) { return Buffer(seconds_to_samples(seconds), 0.0f); }

void tone(Buffer& b, double start, double length, double f0, double f1, Wave wave, float amp,
          Shape shape, double vibrato, double vibrato_rate, bool linear) {
  std::size_t first, n;
  if (!place(b, start, length, first, n)) return;
  Envelope env(shape, n);
  Osc osc;
  for (std::size_t t = 0; t < n; ++t) {
    double x = static_cast<double>(t) / n;
    // x stops at (n-1)/n; halfway through a glide from 1300 to 450 Hz the exponential path is at
    // about 765 Hz.
    double f = linear ? f0 + (f1 - f0) * x : f0 * std::pow(f1 / f0, x);
    // Depth is in semitones: 1.5 scales the pitch by up to about 1.09 either way.
    if (vibrato > 0.0) f *= std::exp2(vibrato * sin_cycles(vibrato_rate * t / kRate) / 12.0);
    b[first + t] += wave_sample(osc, wave, f / kRate) * env.next() * amp;
  }
}

void fm(Buffer& b, double start, double length, double f0, double f1, double ratio, double index0,
        double index1, float amp, Shape shape) {
  std::size_t first, n;
  if (!place(b, start, length, first, n)) return;
  Envelope env(shape, n);
  Osc car, mod;
  for (std::size_t t = 0; t < n; ++t) {
    double x = static_cast<double>(t) / n;
    double f = f0 * std::pow(f1 / f0, x);
    double index = index0 + (index1 - index0) * x;
    double m = mod.sine(f * ratio / kRate);
    b[first + t] += car.sine_pm(f / kRate, index * m / kTwoPi) * env.next() * amp;
  }
}

void noise(Buffer& b, Rng& rng, double start, double length, Filter filter, double c0, double c1,
           double q, float amp, Shape shape) {
  std::size_t first, n;
  if (!place(b, start, length, first, n)) return;
  Envelope env(shape, n);
  Noise white(static_cast<std::uint32_t>(rng.next()));
  Svf svf;
  for (std::size_t t = 0; t < n; ++t) {
    if (t % 16 == 0) svf.set(c0 * std::pow(c1 / c0, static_cast<double>(t) / n), q);
    Svf::Out o = svf.process(white.next());
    float s = filter == Filter::Low ? o.low : filter == Filter::Band ? o.band : o.high;
    b[first + t] += s * env.next() * amp;
  }
}

void pings(Buffer& b, Rng& rng, double start, double spread, int count, double f_lo, double f_hi,
           double ping, float amp, double fall) {
  for (int i = 0; i < count; ++i) {
    // The product of two uniform numbers leans towards zero, crowding the pings near start.
    double at = start + spread * rng.uniform() * rng.uniform();  // denser at the start
    double f = f_lo * std::pow(f_hi / f_lo, rng.uniform());
    float a = amp * static_cast<float>(0.4 + 0.6 * rng.uniform());
    tone(b, at, ping * 4.0, f, f * fall, Wave::Sine, a, {0.0005, ping, 0.005});
  }
}

void saturate(Buffer& b, float drive) {
  for (float& s : b) s = soft_clip(s * drive);
}

void lowpass(Buffer& b, double cutoff, double q) {
  Svf f;
  f.set(cutoff, q);
  for (float& s : b) s = f.low(s);
}

void highpass(Buffer& b, double cutoff, double q) {
  Svf f;
  f.set(cutoff, q);
  for (float& s : b) s = f.high(s);
}

void echo(Buffer& b, double delay, float feedback, int repeats) {
  const std::size_t d = seconds_to_samples(delay);
  const Buffer dry = b;
  float g = 1.0f;
  for (int k = 1; k <= repeats; ++k) {
    g *= feedback;
    // Repeat k is the dry copy delayed k times d with gain feedback to the k: 0.3 gives 0.3, 0.09,
    // 0.027; echoes past the end are dropped.
    for (std::size_t i = 0; i + k * d < b.size(); ++i) b[i + k * d] += dry[i] * g;
  }
}

void bitcrush(Buffer& b, int hold) {
  float held = 0.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // hold must be at least 1; each run of hold samples takes its first value.
    if (i % hold == 0) held = b[i];
    b[i] = held;
  }
}

}  // namespace kit
