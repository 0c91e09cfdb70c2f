// The effect table of the game, and the levelling of each effect.
//
// The game plays effect i at its table volume v, which takes (10000 - v) /
// 100 dB off. Each effect here states how loud it should finally sound in
// the game (the RMS of its loudest 50 ms), grouped by role: big explosions
// loudest, then small bursts and rewards, menus, and the constantly
// repeating shots and the hit tick softest. The file is scaled so that file
// level plus table attenuation meets that loudness; where that would push
// the peaks past -1 dBFS a soft limiter takes up to 6 dB off them. An
// effect still short by more than 1 dB is made denser (fuller waves, then a
// steadier envelope) under the same peaks until it meets its loudness or
// can go no further.
#include "sound_effects.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"
#include "effect_recipes.h"

namespace {

// In-game loudness by role (dBFS, RMS of the loudest 50 ms).
constexpr float kHuge = -17.0f;       // big explosions, charge bursts
constexpr float kBurst = -20.0f;      // small explosions, bursts, glass, splash
constexpr float kReward = -21.0f;     // pickups, fanfares, gauge full
constexpr float kMenu = -22.0f;       // cursor, confirm
constexpr float kHeavyShot = -23.0f;  // lasers, beams, big enemy shots, sub and charge weapons
constexpr float kShot = -25.0f;       // rapid-fire player and enemy shots
constexpr float kTick = -28.0f;       // the hit tick

constexpr float kPeakCeiling = -1.0f;

}  // namespace

const std::vector<EffectEntry>& effect_catalogue() {
  static const std::vector<EffectEntry> all{
      {"hit.wav", 8700, kTick, recipe::hit},
      {"bak1.wav", 8600, kHuge, recipe::bak1},
      {"tekitama.wav", 8300, kShot, recipe::tekitama},
      {"tekitama2.wav", 8500, kHeavyShot, recipe::tekitama2},
      {"bak2.wav", 8550, kBurst, recipe::bak2},
      {"bak3.wav", 8600, kHuge, recipe::bak3},
      {"cursol.wav", 8300, kMenu, recipe::cursor},
      {"jikishot_m1.wav", 8700, kShot, recipe::main_vulcan},
      {"jikishot_c3_2.wav", 8200, kHuge, recipe::charge_burst},
      {"charge.wav", 8500, kReward, recipe::charge_full},
      {"boss_laser.wav", 8500, kHeavyShot, recipe::boss_laser},
      {"item_bonus.wav", 8500, kReward, recipe::item_bonus},
      {"tekitama3.wav", 8400, kShot, recipe::tekitama3},
      {"decide.wav", 8300, kMenu, recipe::decide},
      {"maxim.wav", 8500, kReward, recipe::maxim},
      {"baku4.wav", 8600, kHuge, recipe::baku4},
      {"baku5.wav", 8600, kHuge, recipe::baku5},
      {"jikishot_s1.wav", 8000, kHeavyShot, recipe::sub_missile},
      {"jikishot_c3.wav", 8000, kHeavyShot, recipe::charge_plasma},
      {"jikishot_s2.wav", 8000, kHeavyShot, recipe::sub_bomb},
      {"jikishot_m2.wav", 8000, kShot, recipe::main_spread},
      {"jikishot_m3.wav", 8700, kShot, recipe::main_fan},
      {"jikishot_c2.wav", 8700, kHeavyShot, recipe::charge_wave},
      {"jikishot_s3.wav", 8000, kShot, recipe::sub_homing},
      {"jikishot_c1.wav", 8000, kHeavyShot, recipe::charge_beam},
      {"jikishot_s2_2.wav", 8000, kBurst, recipe::shell_burst},
      {"power_up.wav", 8000, kReward, recipe::power_up},
      {"extend.wav", 8000, kReward, recipe::extend},
      {"jikishot_m4.wav", 8800, kShot, recipe::main_laser},
      {"jikishot_s4.wav", 8700, kHeavyShot, recipe::sub_shell},
      {"jikishot_c4.wav", 8700, kHuge, recipe::charge_mega},
      {"wincrash.wav", 8700, kBurst, recipe::wincrash},
      {"new_beam.wav", 8700, kHeavyShot, recipe::new_beam},
      {"new_laser.wav", 8700, kHeavyShot, recipe::new_laser},
      {"new_laser2.wav", 8700, kHeavyShot, recipe::new_laser2},
      {"new_gun.wav", 9700, kShot, recipe::new_gun},
      {"new_gun2.wav", 8700, kHeavyShot, recipe::new_gun2},
      {"new_fire.wav", 8700, kHeavyShot, recipe::new_fire},
      {"new_mizu.wav", 8700, kBurst, recipe::new_mizu},
  };
  return all;
}

namespace {

// The RMS of the loudest 50 ms and the peak of a buffer.
struct Level {
  double loudest_rms = 0.0;
  double peak = 0.0;
};

Level measure(const std::vector<float>& b) {
  const std::size_t n = b.size();
  const std::size_t window = std::min(n, dsp::seconds_to_samples(0.05));
  double sum = 0.0, loudest = 0.0, peak = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += static_cast<double>(b[i]) * b[i];
    if (i >= window) sum -= static_cast<double>(b[i - window]) * b[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, sum);
    peak = std::max(peak, static_cast<double>(std::fabs(b[i])));
  }
  return {window ? std::sqrt(std::max(loudest, 0.0) / window) : 0.0, peak};
}

// The envelope of a sound: around each sample, the largest level within
// 4 ms either side, averaged over 4 ms (an average of maxima that all
// include a sample is never below it).
std::vector<float> envelope_of(const std::vector<float>& b) {
  const std::size_t n = b.size();
  const std::size_t reach = dsp::seconds_to_samples(0.004), half = reach / 2;
  std::vector<float> most(n, 0.0f), envelope(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t lo = i > reach ? i - reach : 0, hi = std::min(n, i + reach + 1);
    for (std::size_t j = lo; j < hi; ++j) most[i] = std::max(most[i], std::fabs(b[j]));
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t lo = i > half ? i - half : 0, hi = std::min(n, i + half + 1);
    double sum = 0.0;
    for (std::size_t j = lo; j < hi; ++j) sum += most[j];
    envelope[i] = static_cast<float>(sum / static_cast<double>(hi - lo));
  }
  return envelope;
}

// A denser sound with the same peaks: every sample is measured against its
// envelope, pushed towards it by a saturator (drive), and put back under
// it. The pitch stays as it was; the waves fill out towards squares, so the
// sound carries more energy under the same peaks. With hold below 1 the
// envelope is evened out too (its distance in dB to the loudest point
// scaled by hold), so a short sound stays near its peak for longer.
std::vector<float> densify(const std::vector<float>& b, const std::vector<float>& envelope, float drive,
                           float hold) {
  const float top = *std::max_element(envelope.begin(), envelope.end());
  const float norm = 1.0f / std::tanh(drive);
  std::vector<float> out(b.size(), 0.0f);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float e = envelope[i];
    if (e <= 0.0f) continue;
    const float held = hold < 1.0f ? top * std::pow(e / top, hold) : e;
    out[i] = held * norm * std::tanh(drive * b[i] / e);
  }
  return out;
}

}  // namespace

std::vector<float> render_effect(const EffectEntry& effect) {
  Rng rng(seed_from_name(effect.file));
  std::vector<float> b = effect.synth(rng);
  if (b.empty()) return b;

  // Every effect starts and ends at silence: 1 ms in, 8 ms out.
  const std::size_t n = b.size();
  const std::size_t fade_in = std::min(n, dsp::seconds_to_samples(0.001));
  const std::size_t fade_out = std::min(n, dsp::seconds_to_samples(0.008));
  for (std::size_t i = 0; i < fade_in; ++i) b[i] *= static_cast<float>(i) / fade_in;
  for (std::size_t i = 0; i < fade_out; ++i) b[n - 1 - i] *= static_cast<float>(i) / fade_out;

  const double table_db = (effect.volume - 10000) / 100.0;
  const double ceiling = dsp::db_to_gain(kPeakCeiling);
  // The file level the effect needs under its table volume, and what it
  // reaches when its peaks are scaled up to 6 dB past the ceiling and bent
  // back under it.
  const double wanted = dsp::db_to_gain(effect.loudness_db - table_db);
  // With settle, the gain is raised again by what the bending took off
  // (a few times, never past the 6 dB).
  auto levelled = [&](const std::vector<float>& x, std::vector<float>* out, bool settle) {
    const Level l = measure(x);
    if (l.loudest_rms <= 0.0 || l.peak <= 0.0) return 0.0;
    const double most = ceiling * dsp::db_to_gain(6.0) / l.peak;
    double gain = std::min(wanted / l.loudest_rms, most), reached = 0.0;
    for (int round = 0; round < (settle ? 4 : 1); ++round) {
      out->resize(x.size());
      for (std::size_t i = 0; i < x.size(); ++i)
        (*out)[i] = dsp::soft_limit(static_cast<float>(x[i] * gain), ceiling);
      reached = measure(*out).loudest_rms;
      if (reached <= 0.0 || gain >= most) break;
      gain = std::min(gain * wanted / reached, most);
    }
    return reached;
  };
  std::vector<float> out;
  if (levelled(b, &out, false) >= wanted * dsp::db_to_gain(-1.0)) return out;
  // More than 1 dB short: the table volume leaves too little room under the
  // peaks, so the sound is made denser, step by step (fuller waves first,
  // then a steadier envelope), until it is loud enough. Its level can never
  // pass the peak ceiling itself: an effect whose table volume takes off
  // more than the ceiling's distance from its loudness cannot get there,
  // and takes the gentlest step that comes within 0.25 dB of the loudest
  // any step reaches, keeping as much of its own shape as it can.
  const std::vector<float> envelope = envelope_of(b);
  struct Step {
    float hold, drive;
    double reached;
  };
  std::vector<Step> steps;
  for (float hold : {1.0f, 0.8f, 0.65f, 0.5f})
    for (float drive : {1.5f, 2.0f, 3.0f, 4.0f, 6.0f, 8.0f, 12.0f, 16.0f}) {
      steps.push_back({hold, drive, levelled(densify(b, envelope, drive, hold), &out, true)});
      if (steps.back().reached >= wanted * dsp::db_to_gain(-0.1)) return out;
    }
  double loudest = 0.0;
  for (const Step& step : steps) loudest = std::max(loudest, step.reached);
  for (const Step& step : steps)
    if (step.reached >= loudest * dsp::db_to_gain(-0.25)) {
      levelled(densify(b, envelope, step.drive, step.hold), &out, true);
      break;
    }
  return out;
}
