// The effect table of the game, and the levelling of each effect.
//
// The game plays effect i at its table volume v, which takes (10000 - v) /
// 100 dB off. Each effect here states how loud it should finally sound in
// the game (the RMS of its loudest 50 ms), grouped by role: big explosions
// loudest, then small bursts and rewards, menus, and the constantly
// repeating shots and the hit tick softest. The file is scaled so that file
// level plus table attenuation meets that loudness; where that would push
// the peaks past -1 dBFS a soft limiter takes up to 6 dB off them, and any
// remaining shortfall is accepted (the effect is then as loud as it can be).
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

  // RMS of the loudest 50 ms, and the peak.
  const std::size_t window = std::min(n, dsp::seconds_to_samples(0.05));
  double sum = 0.0, loudest = 0.0, peak = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += static_cast<double>(b[i]) * b[i];
    if (i >= window) sum -= static_cast<double>(b[i - window]) * b[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, sum);
    peak = std::max(peak, static_cast<double>(std::fabs(b[i])));
  }
  const double rms = std::sqrt(std::max(loudest, 0.0) / window);
  if (rms <= 0.0 || peak <= 0.0) return b;
  const double table_db = (effect.volume - 10000) / 100.0;
  double gain = dsp::db_to_gain(effect.loudness_db - table_db) / rms;
  const double ceiling = dsp::db_to_gain(kPeakCeiling);
  gain = std::min(gain, ceiling * dsp::db_to_gain(6.0) / peak);
  for (float& s : b) s = dsp::soft_limit(static_cast<float>(s * gain), ceiling);
  return b;
}
