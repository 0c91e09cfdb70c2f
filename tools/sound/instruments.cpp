// Note rendering for every instrument voice, and the preset library.
#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "rng.h"

using namespace dsp;

namespace {

// Pitch, vibrato and filter cutoff are recomputed only at this interval and hold their values
// between updates.
constexpr int kControlStep = 16;  // samples between filter / pitch updates

// A short linear fade over the last samples, so that even a drum cut off by
// its buffer end never ends on a step.
void fade_tail(std::vector<float>& v, std::size_t n, std::size_t fade) {
  // The fade is clamped to n so short notes never index before the start; with fade 64 the last
  // sample is scaled by 0 and the 64th from the end by 63/64.
  fade = std::min(fade, n);
  for (std::size_t i = 0; i < fade; ++i) v[n - 1 - i] *= static_cast<float>(i) / fade;
}

std::size_t render_analog(const Instrument& ins, double pitch, double hold, float vel,
                          std::uint32_t seed, std::vector<float>& ol, std::vector<float>& orr) {
  // The note's length comes from the amplitude envelope and the held time, and both channels are
  // sized to it.
  const std::size_t n = EnvGen::length(ins.amp, hold);
  ol.assign(n, 0.0f);
  orr.assign(n, 0.0f);
  Rng rng(seed);
  // The noise is seeded from a value derived from seed, separate from rng.
  Noise noise(seed * 2654435761u + 1);

  // Unison is clamped to 1..7 to fit the fixed arrays below.
  const int u = std::clamp(ins.unison, 1, 7);
  std::array<Osc, 7> osc;
  std::array<double, 7> ratio{};
  std::array<float, 7> gain_l{}, gain_r{};
  for (int i = 0; i < u; ++i) {
    osc[i] = Osc(rng.uniform());
    // Voices spread evenly over -1..1: with three voices, -1, 0 and 1.
    double pos = u == 1 ? 0.0 : (static_cast<double>(i) / (u - 1)) * 2.0 - 1.0;  // -1..1
    // detune is the full width in cents, so with detune 20 the outer voices sit 10 cents either
    // side, a ratio of about 1.0058.
    ratio[i] = std::exp2(pos * ins.detune * 0.5 / 1200.0);
    float pan = static_cast<float>(pos * ins.spread);
    pan_gains(pan, gain_l[i], gain_r[i]);
    // Dividing by the square root of u keeps the summed level of uncorrelated voices near that of
    // one.
    gain_l[i] /= std::sqrt(static_cast<float>(u));
    gain_r[i] /= std::sqrt(static_cast<float>(u));
  }
  Osc sub_osc(rng.uniform());
  Osc pwm_lfo(rng.uniform());

  const double base_hz = midi_to_hz(pitch);
  // Cutoff tracks pitch relative to 261.63 Hz: key_track 1 doubles it per octave up, 0 leaves it
  // fixed.
  const double track = std::pow(base_hz / 261.63, ins.key_track);
  // Velocity 1 leaves brightness unchanged; velocity 0.5 scales the cutoff by about 0.81.
  const double vel_bright = std::exp2(0.6 * (vel - 1.0));
  EnvGen amp(ins.amp, hold), fenv(ins.filter_env, hold);
  Svf fl, fr;
  // A single filter path serves mono, which is used when there is no positive spread or only one
  // voice.
  const bool stereo = ins.spread > 0.0f && u > 1;

  std::array<double, 7> dt{};
  double sub_dt = 0.0;
  float fe = 0.0f;
  // Only one waveform plays, picked in the order saw, pulse, triangle by the first non-zero level.
  const int wave = ins.saw != 0.0f ? 0 : ins.pulse != 0.0f ? 1 : 2;
  const float wave_gain = wave == 0 ? ins.saw : wave == 1 ? ins.pulse : ins.tri;
  for (std::size_t t = 0; t < n; ++t) {
    if (t % kControlStep == 0) {
      double sec = t / kRate;
      double vib = 0.0;
      if (ins.vibrato > 0.0f) {
        // Vibrato fades in over 0.3 s starting at vibrato_delay.
        double ramp = std::clamp((sec - ins.vibrato_delay) / 0.3, 0.0, 1.0);
        vib = ins.vibrato * ramp * sin_cycles(ins.vibrato_rate * sec);
      }
      // The scoop starts scoop semitones flat and closes exponentially with time constant
      // scoop_time.
      double scoop = ins.scoop > 0.0f ? -ins.scoop * std::exp(-sec / ins.scoop_time) : 0.0;
      const double f = base_hz * std::exp2((vib + scoop) / 12.0);
      for (int i = 0; i < u; ++i) dt[i] = f * ratio[i] / kRate;
      sub_dt = f * 0.5 / kRate;
      // The filter envelope moves the cutoff by env_octaves times its level in octaves (3 at full
      // level gives 8 times); fe is the value from the sample before this update.
      double cutoff = ins.cutoff * track * vel_bright * std::exp2(ins.env_octaves * fe);
      fl.set(cutoff, ins.resonance);
      if (stereo) fr.set(cutoff, ins.resonance);
    }
    fe = fenv.next();
    double w = ins.width;
    // Pulse-width modulation stays within 0.05..0.95.
    if (ins.pwm > 0.0f) w = std::clamp(w + ins.pwm * pwm_lfo.sine(ins.pwm_rate / kRate), 0.05, 0.95);

    float sl = 0.0f, sr = 0.0f;
    for (int i = 0; i < u; ++i) {
      float s = wave == 0 ? osc[i].saw(dt[i]) : wave == 1 ? osc[i].pulse(dt[i], w) : osc[i].triangle(dt[i]);
      s *= wave_gain;
      sl += s * gain_l[i];
      sr += s * gain_r[i];
    }
    float common = 0.0f;
    if (ins.sub != 0.0f) common += ins.sub * sub_osc.pulse(sub_dt, 0.5);
    if (ins.noise != 0.0f) common += ins.noise * noise.next();
    if (!stereo) {
      // Mono folds the two panned sums together, scaled by about 0.707.
      float m = (sl + sr) * 0.5f * 1.4142f + common;
      sl = sr = m;
    } else {
      sl += common;
      sr += common;
    }
    float yl = fl.low(sl);
    float yr = stereo ? fr.low(sr) : yl;
    if (ins.drive > 0.0f) {
      // Drive pushes the signal harder into the clipper and then divides part of the gain back
      // out: drive 1 means 2 times in, divided by 1.3 out.
      yl = soft_clip(yl * (1.0f + ins.drive)) / (1.0f + 0.3f * ins.drive);
      yr = stereo ? soft_clip(yr * (1.0f + ins.drive)) / (1.0f + 0.3f * ins.drive) : yl;
    }
    const float a = amp.next() * vel * ins.gain;
    ol[t] = yl * a;
    orr[t] = yr * a;
  }
  fade_tail(ol, n, 64);
  fade_tail(orr, n, 64);
  return n;
}

std::size_t render_fm(const Instrument& ins, double pitch, double hold, float vel,
                      std::uint32_t seed, std::vector<float>& ol, std::vector<float>& orr) {
  const std::size_t n = EnvGen::length(ins.amp, hold);
  ol.assign(n, 0.0f);
  Rng rng(seed);
  Osc car(rng.uniform()), mod(rng.uniform());
  const double base_hz = midi_to_hz(pitch);
  EnvGen amp(ins.amp, hold);
  // The per-sample decay of the index toward its sustain value, with the time constant floored at
  // one sample.
  const double idx_decay = std::exp(-1.0 / std::fmax(ins.fm_decay * kRate, 1.0));
  // Velocity scales the index from 60 percent at velocity 0 to the full index at 1.
  double idx = ins.fm_index * (0.6 + 0.4 * vel);
  const double idx_sus = ins.fm_index_sustain;
  double last_mod = 0.0;
  double pitch_mul = 1.0;
  for (std::size_t t = 0; t < n; ++t) {
    if (t % kControlStep == 0) {
      double sec = t / kRate;
      double vib = 0.0;
      if (ins.vibrato > 0.0f) {
        double ramp = std::clamp((sec - ins.vibrato_delay) / 0.3, 0.0, 1.0);
        vib = ins.vibrato * ramp * std::sin(kTwoPi * ins.vibrato_rate * sec);
      }
      double scoop = ins.scoop > 0.0f ? -ins.scoop * std::exp(-sec / ins.scoop_time) : 0.0;
      pitch_mul = std::exp2((vib + scoop) / 12.0);
    }
    const double f = base_hz * pitch_mul;
    // The modulator's previous output, scaled by fm_feedback, offsets its own phase.
    double m = mod.sine_pm(f * ins.fm_ratio / kRate, ins.fm_feedback * last_mod / kTwoPi);
    last_mod = m;
    double c = car.sine_pm(f * ins.carrier_ratio / kRate, idx * m / kTwoPi);
    idx = idx_sus + (idx - idx_sus) * idx_decay;
    ol[t] = static_cast<float>(c) * amp.next() * vel * ins.gain;
  }
  fade_tail(ol, n, 64);
  // FM notes are mono; the right channel is a copy of the left.
  orr = ol;
  return n;
}

// The metallic source of hats and cymbals: six detuned square waves.
struct Metal {
  std::array<Osc, 6> osc;
  std::array<double, 6> dt{};
  explicit Metal(double scale) {
    static constexpr std::array<double, 6> hz{205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    for (int i = 0; i < 6; ++i) dt[i] = hz[i] * scale / kRate;
  }
  float next() {
    float s = 0.0f;
    for (int i = 0; i < 6; ++i) s += osc[i].pulse(dt[i], 0.5);
    return s / 6.0f;
  }
};

std::size_t render_drum(const Instrument& ins, double pitch, double hold, float vel,
                        std::uint32_t seed, std::vector<float>& ol, std::vector<float>& orr) {
  Noise noise(seed * 747796405u + 7);
  std::size_t n = 0;
  const float g = vel * ins.gain;
  switch (ins.voice) {
    case Voice::Kick: {
      // A sine dropping from three times its tone, a click, light saturation.
      n = seconds_to_samples(ins.decay * 5.5 + 0.01);
      ol.assign(n, 0.0f);
      Osc body;
      Svf click;
      click.set(3000.0, 0.7);
      Decay sweep(0.03), env(ins.decay), click_env(0.004);
      for (std::size_t t = 0; t < n; ++t) {
        // Pitch is ins.tone scaled by 1 plus 2.2 times the sweep envelope.
        double f = ins.tone * (1.0 + 2.2 * sweep.next());
        // A linear 0.8 ms ramp keeps the body from starting on a step.
        float attack = std::min(1.0f, static_cast<float>(t / (0.0008 * kRate)));
        float s = body.sine(f / kRate) * env.next() * attack;
        s += ins.snap * 0.5f * click.band(noise.next()) * click_env.next();
        ol[t] = soft_clip(s * 1.6f) * g;
      }
      break;
    }
    case Voice::Snare: {
      n = seconds_to_samples(ins.decay * 5.5 + 0.01);
      ol.assign(n, 0.0f);
      Osc a, b;
      Svf hp, bp;
      hp.set(1200.0, 0.7);
      bp.set(4500.0, 0.6);
      Decay tone_env(0.05), bend_env(0.01), noise_env(ins.decay);
      for (std::size_t t = 0; t < n; ++t) {
        float attack = std::min(1.0f, static_cast<float>(t / (0.0006 * kRate)));
        double bend = 1.0 + 0.4 * bend_env.next();
        float tone = 0.6f * a.sine(ins.tone * bend / kRate) + 0.4f * b.sine(ins.tone * 1.68 * bend / kRate);
        float nz = noise.next();
        float hiss = hp.high(nz) * 0.6f + bp.band(nz) * 0.8f;
        // snap crossfades the two parts: 0 keeps only the tone, 1 only the hiss.
        float s = (tone * tone_env.next() * (1.0f - ins.snap) + hiss * noise_env.next() * ins.snap * 1.4f) * attack;
        ol[t] = soft_clip(s * 1.3f) * g;
      }
      break;
    }
    case Voice::Clap: {
      n = seconds_to_samples(ins.decay * 5.5 + 0.04);
      ol.assign(n, 0.0f);
      Svf bp;
      bp.set(1300.0, 1.2);
      for (std::size_t t = 0; t < n; ++t) {
        double sec = t / kRate;
        // Three quick slaps, then the room.
        double env = 0.0;
        // Slaps start at 0, 11 and 22 ms, each cut after 40 ms with a 6 ms decay and a 0.5 ms
        // rise; where they overlap the larger one wins.
        for (int k = 0; k < 3; ++k) {
          double s0 = sec - 0.011 * k;
          if (s0 >= 0 && s0 < 0.04) env = std::max(env, std::exp(-s0 / 0.006) * std::min(1.0, s0 / 0.0005));
        }
        // The room tail enters at 33 ms and decays with ins.decay.
        double s3 = sec - 0.033;
        if (s3 >= 0) env = std::max(env, std::exp(-s3 / ins.decay) * std::min(1.0, s3 / 0.0005));
        ol[t] = bp.band(noise.next()) * static_cast<float>(env) * 2.2f * g;
      }
      break;
    }
    case Voice::Hat:
    case Voice::Cymbal: {
      n = seconds_to_samples(ins.decay * 5.5 + 0.005);
      ol.assign(n, 0.0f);
      // Cymbals scale the six frequencies by 1.37.
      Metal metal(ins.voice == Voice::Cymbal ? 1.37 : 1.0);
      Svf hp1, hp2;
      // Two identical high-passes in series give a steeper slope.
      hp1.set(ins.tone, 0.7);
      hp2.set(ins.tone, 0.7);
      Decay env(ins.decay);
      for (std::size_t t = 0; t < n; ++t) {
        float attack = std::min(1.0f, static_cast<float>(t / (0.0005 * kRate)));
        float s = metal.next() * (1.0f - ins.snap) + noise.next() * ins.snap;
        ol[t] = hp2.high(hp1.high(s)) * env.next() * attack * g;
      }
      break;
    }
    case Voice::Tom: {
      n = seconds_to_samples(ins.decay * 5.5 + 0.01);
      ol.assign(n, 0.0f);
      Osc body;
      Svf bp;
      // The hit noise is band-passed at four times the note frequency.
      bp.set(midi_to_hz(pitch) * 4.0, 0.8);
      const double f0 = midi_to_hz(pitch);
      Decay sweep(0.05), env(ins.decay), hit_env(0.02);
      for (std::size_t t = 0; t < n; ++t) {
        double f = f0 * (1.0 + 0.6 * sweep.next());
        float attack = std::min(1.0f, static_cast<float>(t / (0.0008 * kRate)));
        float s = body.sine(f / kRate) * env.next() + 0.25f * bp.band(noise.next()) * hit_env.next();
        ol[t] = soft_clip(s * attack * 1.4f) * g;
      }
      break;
    }
    case Voice::Riser: {
      // Noise through a band-pass sweeping up over the held time, swelling in.
      n = seconds_to_samples(hold + 0.05);
      ol.assign(n, 0.0f);
      Svf bp;
      // The sweep time is floored at 50 ms; x rises from 0 to 1 over it and stays at 1.
      const double len = std::max(hold, 0.05);
      for (std::size_t t = 0; t < n; ++t) {
        double x = std::min(1.0, (t / kRate) / len);
        // The band centre glides exponentially from ins.tone up to 9000 Hz, and x squared swells
        // the level.
        if (t % kControlStep == 0) bp.set(ins.tone * std::pow(9000.0 / ins.tone, x), 2.0);
        float env = static_cast<float>(x * x);
        ol[t] = bp.band(noise.next()) * env * 1.6f * g;
      }
      break;
    }
    default:
      break;
  }
  fade_tail(ol, n, 32);
  orr = ol;
  return n;
}

}  // namespace

std::size_t render_note(const Instrument& ins, double midi_pitch, double hold, float velocity,
                        std::uint32_t seed, std::vector<float>& out_l, std::vector<float>& out_r) {
  // Analog and Fm have their own renderers; every other voice goes to render_drum, and each
  // returns the note length in samples.
  switch (ins.voice) {
    case Voice::Analog:
      return render_analog(ins, midi_pitch, hold, velocity, seed, out_l, out_r);
    case Voice::Fm:
      return render_fm(ins, midi_pitch, hold, velocity, seed, out_l, out_r);
    default:
      return render_drum(ins, midi_pitch, hold, velocity, seed, out_l, out_r);
  }
}
