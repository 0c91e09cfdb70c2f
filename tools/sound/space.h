// The music's sense of space: a stereo reverb (parallel damped combs into
// all-pass diffusers) and a ping-pong echo synchronised to the tempo.
//
// Both run over a whole buffer. For a looping buffer they first run over the
// buffer's last seconds and throw that output away, so that at sample 0 they
// already carry the reverberation and echoes of the loop's end: the tail of
// the last bar then sounds over the first one, and the loop has no seam.
#pragma once

#include <array>
#include <vector>

#include "dsp.h"

class Reverb {
 public:
  // `size` 0..1 (decay length), `damp` 0..1 (darkness of the tail).
  Reverb(double size, double damp, double predelay_seconds);
  // Adds the reverberation of `in` to `out` (same length and looping).
  void process(const dsp::Stereo& in, dsp::Stereo& out, float wet);

 private:
  struct Comb {
    std::vector<float> buf;
    std::size_t pos = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> buf;
    std::size_t pos = 0;
  };
  void tick(float in, float& out_l, float& out_r);

  std::array<Comb, 8> comb_l_, comb_r_;
  std::array<AllPass, 4> ap_l_, ap_r_;
  std::vector<float> pre_;
  std::size_t pre_pos_ = 0;
  float feedback_, damp_;
};

class Echo {
 public:
  Echo(double delay_seconds, double feedback, double damp_hz);
  // Adds the echoes of `in` to `out` (same length and looping).
  void process(const dsp::Stereo& in, dsp::Stereo& out, float wet);

 private:
  void tick(float in_l, float in_r, float& out_l, float& out_r);

  std::vector<float> line_l_, line_r_;
  std::size_t pos_ = 0;
  float feedback_;
  dsp::OnePole damp_l_, damp_r_;
};
