// Signal-processing building blocks shared by the instruments, the sound
// effects and the mixing stages: band-limited oscillators, a state-variable
// filter, envelopes, a soft clipper and the stereo buffer everything is
// rendered into. All of it runs at the game's 44.1 kHz output rate.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace dsp {

constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

inline double midi_to_hz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }
inline double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }
inline double gain_to_db(double g) { return g > 0 ? 20.0 * std::log10(g) : -200.0; }
inline std::size_t seconds_to_samples(double s) { return static_cast<std::size_t>(s * kRate + 0.5); }

// sin(2 pi x) for any x, from a polynomial: much cheaper than std::sin and
// accurate to about 1e-6, far below what 16-bit output can show.
inline double sin_cycles(double x) {
  // Wrap to -0.5 .. 0.5 (a cast is far cheaper than std::floor here).
  double y = x + 0.5;
  double whole = static_cast<double>(static_cast<long long>(y));
  if (whole > y) whole -= 1.0;
  x -= whole;
  if (x > 0.25) x = 0.5 - x;
  else if (x < -0.25) x = -0.5 - x;
  const double t = x * kTwoPi;  // -pi/2 .. pi/2
  const double t2 = t * t;
  return t * (1.0 + t2 * (-1.0 / 6 + t2 * (1.0 / 120 + t2 * (-1.0 / 5040 + t2 * (1.0 / 362880)))));
}

// Polynomial correction that removes most of the aliasing of a hard edge.
inline double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// One oscillator phase; each call produces one sample and advances by `dt`
// (frequency / sample rate), so the pitch may change on every sample.
class Osc {
 public:
  explicit Osc(double phase = 0.0) : phase_(phase) {}
  double phase() const { return phase_; }

  float saw(double dt) {
    double v = 2.0 * phase_ - 1.0 - poly_blep(phase_, dt);
    advance(dt);
    return static_cast<float>(v);
  }
  float pulse(double dt, double width) {
    // Centred: a pulse of any width has no DC offset.
    double v = (phase_ < width ? 1.0 : -1.0) - (2.0 * width - 1.0);
    v += poly_blep(phase_, dt);
    double t2 = phase_ + 1.0 - width;
    if (t2 >= 1.0) t2 -= 1.0;
    v -= poly_blep(t2, dt);
    advance(dt);
    return static_cast<float>(v);
  }
  float triangle(double dt) {
    double v = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
    advance(dt);
    return static_cast<float>(v);
  }
  float sine(double dt) {
    double v = sin_cycles(phase_);
    advance(dt);
    return static_cast<float>(v);
  }
  // Sine with a phase offset in cycles (for FM).
  float sine_pm(double dt, double offset) {
    double v = sin_cycles(phase_ + offset);
    advance(dt);
    return static_cast<float>(v);
  }

 private:
  void advance(double dt) {
    phase_ += dt;
    if (phase_ >= 1.0 || phase_ < 0.0) phase_ -= std::floor(phase_);
  }
  double phase_;
};

// Topology-preserving state-variable filter (trapezoidal integration): stays
// stable and well behaved while its cutoff is swept.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  void set(double cutoff_hz, double q) {
    double fc = std::fmin(std::fmax(cutoff_hz, 10.0), kRate * 0.45);
    g_ = std::tan(kPi * fc / kRate);
    k_ = 1.0 / std::fmax(q, 0.05);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
  }
  Out process(float in) {
    double v3 = in - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(in - k_ * v1 - v2)};
  }
  float low(float in) { return process(in).low; }
  float band(float in) { return process(in).band; }
  float high(float in) { return process(in).high; }

 private:
  double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

// An exponential decay with time constant `tau` seconds, one sample at a
// time: next() returns 1, then falls by e every `tau` seconds.
class Decay {
 public:
  explicit Decay(double tau) : coef_(std::exp(-1.0 / std::fmax(tau * kRate, 1e-3))) {}
  float next() {
    float v = static_cast<float>(level_);
    level_ *= coef_;
    return v;
  }

 private:
  double coef_;
  double level_ = 1.0;
};

// One-pole low-pass, used for damping and smoothing.
class OnePole {
 public:
  void set(double cutoff_hz) { a_ = 1.0 - std::exp(-kTwoPi * cutoff_hz / kRate); }
  float low(float in) {
    z_ += a_ * (in - z_);
    return static_cast<float>(z_);
  }
  float high(float in) { return in - low(in); }

 private:
  double a_ = 1.0, z_ = 0.0;
};

// Attack (linear), decay and release (exponential, given as time constants in
// seconds) around a sustain level. The note is held for `hold` seconds.
struct Adsr {
  double attack = 0.005;
  double decay = 0.2;
  double sustain = 1.0;
  double release = 0.1;
};

class EnvGen {
 public:
  EnvGen(const Adsr& a, double hold_seconds)
      : attack_step_(1.0 / std::fmax(a.attack * kRate, 1.0)),
        decay_coef_(std::exp(-1.0 / std::fmax(a.decay * kRate, 1.0))),
        release_coef_(std::exp(-1.0 / std::fmax(a.release * kRate, 1.0))),
        sustain_(a.sustain),
        hold_(static_cast<long>(hold_seconds * kRate)) {}

  // Samples a note needs until it has faded below -50 dB (in a mix, well
  // under everything else); a note without sustain may die out while held.
  static std::size_t length(const Adsr& a, double hold_seconds) {
    double seconds = hold_seconds + a.release * 5.8;
    if (a.sustain <= 0.0) seconds = std::fmin(seconds, a.attack + a.decay * 5.8);
    return static_cast<std::size_t>((seconds + 0.002) * kRate) + 1;
  }

  float next() {
    if (t_ < hold_) {
      if (attacking_) {
        level_ += attack_step_;
        if (level_ >= 1.0) {
          level_ = 1.0;
          attacking_ = false;
        }
      } else {
        level_ = sustain_ + (level_ - sustain_) * decay_coef_;
      }
    } else {
      level_ *= release_coef_;
    }
    ++t_;
    return static_cast<float>(level_);
  }
  bool released() const { return t_ >= hold_; }

 private:
  double attack_step_, decay_coef_, release_coef_, sustain_;
  long hold_;
  long t_ = 0;
  double level_ = 0.0;
  bool attacking_ = true;
};

// Smooth saturation with unity slope at 0, reaching +-1 at +-3.
inline float soft_clip(float x) {
  if (x > 3.0f) return 1.0f;
  if (x < -3.0f) return -1.0f;
  float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// A limiter's transfer curve: linear up to 60 % of `ceiling`, then bending
// smoothly so that no output ever exceeds the ceiling.
inline float soft_limit(float x, double ceiling) {
  const double knee = ceiling * 0.6;
  double a = std::fabs(x);
  if (a > knee) a = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
  return static_cast<float>(x < 0 ? -a : a);
}

// A stereo sample buffer. A looping buffer wraps writes past its end around
// to its start, so the tails of the last notes ring on into the first bar.
struct Stereo {
  std::vector<float> l, r;
  bool loop = false;

  Stereo() = default;
  Stereo(std::size_t n, bool looping) : l(n, 0.0f), r(n, 0.0f), loop(looping) {}
  std::size_t size() const { return l.size(); }

  // Adds mono `src` at `start` with the given channel gains.
  void add(const std::vector<float>& src, std::size_t count, std::size_t start, float gl, float gr);
  // Adds a stereo pair at `start` with the given channel gains.
  void add(const std::vector<float>& sl, const std::vector<float>& sr, std::size_t count,
           std::size_t start, float gl, float gr);
};

// Constant-power pan: -1 hard left, +1 hard right.
inline void pan_gains(float pan, float& gl, float& gr) {
  double a = (pan + 1.0) * 0.25 * kPi;
  gl = static_cast<float>(std::cos(a) * std::sqrt(2.0));
  gr = static_cast<float>(std::sin(a) * std::sqrt(2.0));
}

}  // namespace dsp
