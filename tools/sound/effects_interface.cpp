// Menu blips, the hit tick, item pickups and the rewards: clean, tuned tones
// that read clearly over the music.
#include "effect_recipes.h"

using namespace kit;

namespace recipe {

// A shot landing on an enemy: a tiny metallic tick.
Buffer hit(Rng& rng) {
  Buffer b = make(0.05);
  noise(b, rng, 0.0, 0.045, Filter::Band, 3500, 3000, 1.5, 1.0f, {0.0005, 0.008, 0.01});
  tone(b, 0.0, 0.035, 1500, 1100, Wave::Square, 0.3f, {0.0005, 0.01, 0.01});
  return b;
}

// The menu cursor moving: one short blip.
Buffer cursor(Rng&) {
  Buffer b = make(0.06);
  tone(b, 0.0, 0.055, 1320, 1320, Wave::Square, 0.45f, {0.001, 0.03, 0.015});
  tone(b, 0.0, 0.03, 2640, 2640, Wave::Square, 0.15f, {0.001, 0.01, 0.01});
  lowpass(b, 8000);
  return b;
}

// A menu choice confirmed: two rising blips, a fifth apart.
Buffer decide(Rng&) {
  Buffer b = make(0.22);
  tone(b, 0.0, 0.07, 1046.5, 1046.5, Wave::Square, 0.4f, {0.001, 0.05, 0.01});
  tone(b, 0.06, 0.15, 1568.0, 1568.0, Wave::Square, 0.4f, {0.001, 0.06, 0.04});
  tone(b, 0.06, 0.15, 3136.0, 3136.0, Wave::Sine, 0.15f, {0.001, 0.05, 0.04});
  lowpass(b, 8000);
  return b;
}

// A bonus for an item collected at full power: a two-note bell chime.
Buffer item_bonus(Rng& rng) {
  Buffer b = make(0.4);
  fm(b, 0.0, 0.3, 1318.5, 1318.5, 3.0, 2.0, 0.3, 0.6f, {0.001, 0.1, 0.06});
  fm(b, 0.07, 0.32, 1975.5, 1975.5, 3.0, 2.0, 0.3, 0.6f, {0.001, 0.1, 0.08});
  pings(b, rng, 0.07, 0.2, 6, 5000, 9000, 0.02, 0.15f);
  return b;
}

// Power raised: a quick major arpeggio that climbs an octave.
Buffer power_up(Rng&) {
  Buffer b = make(0.42);
  const double notes[] = {523.25, 659.25, 784.0, 1046.5};
  for (int i = 0; i < 4; ++i) {
    double len = i == 3 ? 0.25 : 0.08;
    tone(b, 0.05 * i, len, notes[i], notes[i], Wave::Square, 0.35f, {0.001, i == 3 ? 0.1 : 0.05, 0.03});
    tone(b, 0.05 * i, len, notes[i] * 2, notes[i] * 2, Wave::Triangle, 0.25f, {0.001, 0.06, 0.03});
  }
  lowpass(b, 6000);
  return b;
}

// The shield at its maximum: a climbing A major arpeggio that opens into a
// held, shimmering chord.
Buffer maxim(Rng& rng) {
  Buffer b = make(0.95);
  const double notes[] = {880.0, 1108.7, 1318.5, 1760.0};
  for (int i = 0; i < 4; ++i)
    tone(b, 0.045 * i, 0.1, notes[i], notes[i], Wave::Square, 0.3f, {0.001, 0.06, 0.03});
  for (double f : {880.0, 1108.7, 1318.5})
    tone(b, 0.2, 0.75, f, f, Wave::Saw, 0.2f, {0.01, 0.3, 0.25}, 0.15, 6.0);
  pings(b, rng, 0.2, 0.5, 14, 4000, 9000, 0.04, 0.15f);
  lowpass(b, 7000);
  return b;
}

// An extra life: a short, bright fanfare.
Buffer extend(Rng&) {
  Buffer b = make(1.5);
  const double run[] = {784.0, 1046.5, 1318.5};
  for (int i = 0; i < 3; ++i) {
    tone(b, 0.09 * i, 0.085, run[i], run[i], Wave::Square, 0.35f, {0.002, 0.08, 0.015});
    tone(b, 0.09 * i, 0.085, run[i] / 2, run[i] / 2, Wave::Saw, 0.15f, {0.002, 0.08, 0.015});
  }
  // The held chord: C major with the top voice singing.
  tone(b, 0.27, 0.9, 1568.0, 1568.0, Wave::Square, 0.35f, {0.004, 0.5, 0.3}, 0.2, 6.0);
  for (double f : {523.25, 659.25, 784.0, 1046.5})
    tone(b, 0.27, 0.9, f, f, Wave::Saw, 0.12f, {0.006, 0.5, 0.3});
  lowpass(b, 7000);
  echo(b, 0.12, 0.3f, 3);
  return b;
}

}  // namespace recipe
