/*
 * Implements the reverb and echo: each process call feeds every input sample to tick, which
 * advances the object's delay lines, and adds the scaled output into out. run_over drives both, so
 * the state built by the discarded pass over the loop's end is what tick starts from at sample 0.
 * Nothing resets the delay lines, so a second process call carries on from where the first one
 * stopped.
 */
#include "space.h"

#include <algorithm>

namespace {

constexpr std::array<int, 8> kCombLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassLengths{556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr double kWarmupSeconds = 12.0;

// Runs `tick` over the loop's last seconds (output discarded) when the buffer
// loops, then over the whole buffer.
template <class Tick>
void run_over(const dsp::Stereo& in, Tick tick) {
  const std::size_t n = in.size();
  if (in.loop) {
    // A loop shorter than 12 s is warmed over its whole length, and n - warm is then 0.
    std::size_t warm = std::min(n, dsp::seconds_to_samples(kWarmupSeconds));
    for (std::size_t i = n - warm; i < n; ++i) tick(i, false);
  }
  for (std::size_t i = 0; i < n; ++i) tick(i, true);
}

}  // namespace

Reverb::Reverb(double size, double damp, double predelay_seconds)
    : pre_(std::max<std::size_t>(1, dsp::seconds_to_samples(predelay_seconds)), 0.0f),
      feedback_(static_cast<float>(0.7 + 0.28 * size)),
      damp_(static_cast<float>(damp * 0.4)) {
  for (int i = 0; i < 8; ++i) {
    comb_l_[i].buf.assign(kCombLengths[i], 0.0f);
    comb_r_[i].buf.assign(kCombLengths[i] + kStereoSpread, 0.0f);
  }
  for (int i = 0; i < 4; ++i) {
    ap_l_[i].buf.assign(kAllPassLengths[i], 0.0f);
    ap_r_[i].buf.assign(kAllPassLengths[i] + kStereoSpread, 0.0f);
  }
}

void Reverb::tick(float in, float& out_l, float& out_r) {
  // Read before write: the value leaving is the one stored pre_.size() ticks ago.
  float x = pre_[pre_pos_];
  pre_[pre_pos_] = in;
  if (++pre_pos_ == pre_.size()) pre_pos_ = 0;

  auto comb = [&](Comb& c) {
    float y = c.buf[c.pos];
    // store follows the comb output with weight 1 - damp_; with damp_ 0 it equals y and the
    // feedback is undamped.
    c.store = y * (1.0f - damp_) + c.store * damp_;
    c.buf[c.pos] = x + c.store * feedback_;
    if (++c.pos == c.buf.size()) c.pos = 0;
    return y;
  };
  auto allpass = [](AllPass& a, float v) {
    float b = a.buf[a.pos];
    a.buf[a.pos] = v + b * 0.5f;
    if (++a.pos == a.buf.size()) a.pos = 0;
    // The all-pass feeds back half its delayed value and outputs the delayed value minus the
    // input.
    return b - v;
  };
  float l = 0.0f, r = 0.0f;
  for (int i = 0; i < 8; ++i) {
    l += comb(comb_l_[i]);
    r += comb(comb_r_[i]);
  }
  for (int i = 0; i < 4; ++i) {
    l = allpass(ap_l_[i], l);
    r = allpass(ap_r_[i], r);
  }
  out_l = l;
  out_r = r;
}

void Reverb::process(const dsp::Stereo& in, dsp::Stereo& out, float wet) {
  // The sum of eight combs is large, so the mono sum of both input channels is scaled down before
  // it enters.
  const float input_gain = 0.015f;
  run_over(in, [&](std::size_t i, bool keep) {
    float l, r;
    tick((in.l[i] + in.r[i]) * input_gain, l, r);
    if (keep) {
      out.l[i] += l * wet;
      out.r[i] += r * wet;
    }
  });
}

Echo::Echo(double delay_seconds, double feedback, double damp_hz)
    : line_l_(std::max<std::size_t>(1, dsp::seconds_to_samples(delay_seconds)), 0.0f),
      line_r_(line_l_.size(), 0.0f),
      feedback_(static_cast<float>(feedback)) {
  damp_l_.set(damp_hz);
  damp_r_.set(damp_hz);
}

void Echo::tick(float in_l, float in_r, float& out_l, float& out_r) {
  // Ping-pong: the input enters on the left, each repeat crosses over.
  float dl = line_l_[pos_];
  float dr = line_r_[pos_];
  // Each repeat passes through the opposite channel's damper before it is written back, scaled by
  // feedback_.
  line_l_[pos_] = (in_l + in_r) * 0.5f + damp_r_.low(dr) * feedback_;
  line_r_[pos_] = damp_l_.low(dl) * feedback_;
  if (++pos_ == line_l_.size()) pos_ = 0;
  out_l = dl;
  out_r = dr;
}

void Echo::process(const dsp::Stereo& in, dsp::Stereo& out, float wet) {
  run_over(in, [&](std::size_t i, bool keep) {
    float l, r;
    tick(in.l[i], in.r[i], l, r);
    if (keep) {
      out.l[i] += l * wet;
      out.r[i] += r * wet;
    }
  });
}
