// The player's weapons: each main, sub and charge weapon has its own voice,
// so the player hears which one is firing. The main weapons repeat every few
// frames and stay short and light; the charge weapons are big.
#include "effect_recipes.h"

using namespace kit;

namespace recipe {

// Main 1, the vulcan: a bright, dry tick-pew, four times a second or more.
Buffer main_vulcan(Rng& rng) {
  Buffer b = make(0.08);
  tone(b, 0.0, 0.07, 2300, 900, Wave::Square, 0.45f, {0.0008, 0.02, 0.015});
  noise(b, rng, 0.0, 0.035, Filter::High, 4000, 4000, 0.7, 0.6f, {0.0005, 0.008, 0.01});
  tone(b, 0.0, 0.05, 320, 120, Wave::Sine, 0.45f, {0.0008, 0.015, 0.01});
  return b;
}

// Main 2, the spread: a soft, gritty "pft" for a wide hail of pellets.
Buffer main_spread(Rng& rng) {
  Buffer b = make(0.07);
  noise(b, rng, 0.0, 0.06, Filter::Band, 1900, 800, 1.5, 1.0f, {0.0008, 0.016, 0.015});
  tone(b, 0.0, 0.06, 1050, 560, Wave::Triangle, 0.45f, {0.0008, 0.02, 0.015});
  bitcrush(b, 2);
  return b;
}

// Main 3, the fan: seven shots at once, a wide chorused swish.
Buffer main_fan(Rng& rng) {
  Buffer b = make(0.16);
  const double spread[] = {1.0, 1.021, 0.979};
  for (double s : spread)
    tone(b, 0.0, 0.15, 1500 * s, 600 * s, Wave::Saw, 0.3f, {0.001, 0.05, 0.03});
  noise(b, rng, 0.0, 0.1, Filter::Band, 2600, 800, 1.0, 0.6f, {0.001, 0.035, 0.03});
  lowpass(b, 6000);
  return b;
}

// Main 4, the laser: a sharp descending "tsiu" for each segment.
Buffer main_laser(Rng&) {
  Buffer b = make(0.17);
  tone(b, 0.0, 0.16, 2700, 1300, Wave::Pulse25, 0.55f, {0.001, 0.06, 0.04});
  tone(b, 0.0, 0.16, 5400, 2600, Wave::Sine, 0.25f, {0.001, 0.05, 0.04});
  fm(b, 0.0, 0.1, 1350, 900, 2.0, 2.0, 0.2, 0.2f, {0.001, 0.03, 0.03});
  lowpass(b, 9000);
  return b;
}

// Sub 1, missiles: a rising rocket "fwoosh" over a small launch thump.
Buffer sub_missile(Rng& rng) {
  Buffer b = make(0.3);
  noise(b, rng, 0.0, 0.28, Filter::Band, 500, 3000, 2.0, 1.2f, {0.012, 0.12, 0.08});
  tone(b, 0.0, 0.09, 180, 90, Wave::Sine, 0.7f, {0.001, 0.03, 0.03});
  return b;
}

// Sub 2, bombs: a hollow "thunk" as a bomb is dropped.
Buffer sub_bomb(Rng& rng) {
  Buffer b = make(0.22);
  tone(b, 0.0, 0.16, 700, 330, Wave::Square, 0.5f, {0.001, 0.05, 0.04});
  tone(b, 0.0, 0.12, 200, 100, Wave::Sine, 0.6f, {0.001, 0.04, 0.03});
  noise(b, rng, 0.0, 0.012, Filter::High, 3000, 3000, 0.7, 0.5f, {0.0005, 0.004, 0.004});
  lowpass(b, 3000);
  return b;
}

// Sub 3, homing shots: a chirping "tweep" that climbs with a fast trill.
Buffer sub_homing(Rng&) {
  Buffer b = make(0.14);
  tone(b, 0.0, 0.12, 900, 1900, Wave::Sine, 0.7f, {0.002, 0.06, 0.03}, 1.0, 38.0);
  tone(b, 0.0, 0.12, 1800, 3800, Wave::Triangle, 0.2f, {0.002, 0.05, 0.03}, 1.0, 38.0);
  return b;
}

// Sub 4, the shell: a small cannon "thoomp" with a crack.
Buffer sub_shell(Rng& rng) {
  Buffer b = make(0.36);
  tone(b, 0.0, 0.34, 165, 52, Wave::Sine, 1.0f, {0.001, 0.08, 0.06});
  noise(b, rng, 0.0, 0.2, Filter::Low, 4500, 500, 0.8, 0.75f, {0.0005, 0.05, 0.05});
  saturate(b, 2.0f);
  return b;
}

// Charge 1, the beam: a dense buzz repeated while the beam pours out.
Buffer charge_beam(Rng& rng) {
  Buffer b = make(0.13);
  tone(b, 0.0, 0.13, 220, 210, Wave::Saw, 0.45f, {0.004, 0.09, 0.04});
  tone(b, 0.0, 0.13, 331, 316, Wave::Saw, 0.35f, {0.004, 0.09, 0.04});
  fm(b, 0.0, 0.13, 880, 840, 1.5, 3.0, 1.0, 0.25f, {0.004, 0.07, 0.04});
  noise(b, rng, 0.0, 0.13, Filter::Band, 3000, 2500, 2.0, 0.25f, {0.004, 0.08, 0.04});
  lowpass(b, 3500);
  return b;
}

// Charge 2, the wave: a wobbling FM zap.
Buffer charge_wave(Rng&) {
  Buffer b = make(0.32);
  tone(b, 0.0, 0.3, 640, 380, Wave::Square, 0.35f, {0.002, 0.12, 0.06}, 2.0, 24.0);
  fm(b, 0.0, 0.3, 700, 350, 1.5, 5.0, 1.0, 0.55f, {0.002, 0.12, 0.06});
  lowpass(b, 5000);
  return b;
}

// Charge 3, the plasma ball: a heavy "vwoom" rising as it is flung forward.
Buffer charge_plasma(Rng& rng) {
  Buffer b = make(0.62);
  tone(b, 0.0, 0.6, 90, 320, Wave::Saw, 0.6f, {0.01, 0.3, 0.15});
  fm(b, 0.0, 0.6, 180, 640, 0.5, 4.0, 1.5, 0.45f, {0.01, 0.3, 0.15});
  noise(b, rng, 0.0, 0.6, Filter::Band, 300, 3000, 1.5, 0.6f, {0.02, 0.3, 0.15});
  lowpass(b, 4000);
  saturate(b, 1.5f);
  return b;
}

// Charge 4, the mega shot: a short rising charge, then a huge blast.
Buffer charge_mega(Rng& rng) {
  Buffer b = make(1.1);
  noise(b, rng, 0.0, 0.16, Filter::Band, 500, 5000, 2.0, 0.7f, {0.1, 1e9, 0.01});
  tone(b, 0.15, 0.9, 110, 40, Wave::Saw, 0.6f, {0.002, 0.3, 0.25});
  tone(b, 0.15, 0.9, 220, 80, Wave::Square, 0.35f, {0.002, 0.25, 0.25});
  noise(b, rng, 0.15, 0.9, Filter::Low, 6000, 300, 0.8, 0.9f, {0.001, 0.3, 0.3});
  tone(b, 0.15, 0.9, 72, 30, Wave::Sine, 1.0f, {0.001, 0.4, 0.3});
  saturate(b, 2.5f);
  return b;
}

// The charge gauge is full: a quick climbing bell chime with a sparkle.
Buffer charge_full(Rng& rng) {
  Buffer b = make(0.65);
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
  for (int i = 0; i < 4; ++i)
    fm(b, 0.05 * i, 0.5, notes[i], notes[i], 3.5, 2.0, 0.2, 0.5f, {0.001, 0.15, 0.1});
  pings(b, rng, 0.15, 0.3, 10, 4000, 8000, 0.03, 0.2f);
  return b;
}

}  // namespace recipe
