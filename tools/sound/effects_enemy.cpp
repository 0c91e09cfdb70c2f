// Enemy fire: the common bullets stay small so that a screen full of them
// is not tiring; lasers, beams, guns, fire and water have their own colour.
#include "effect_recipes.h"

using namespace kit;

namespace recipe {

// The everyday enemy bullet: a short "pew".
Buffer tekitama(Rng&) {
  Buffer b = make(0.1);
  tone(b, 0.0, 0.09, 1300, 450, Wave::Square, 0.45f, {0.001, 0.04, 0.02});
  tone(b, 0.0, 0.09, 1300, 450, Wave::Sine, 0.5f, {0.001, 0.04, 0.02});
  return b;
}

// Big bullets, charging orbs and missiles: a fat "bwow".
Buffer tekitama2(Rng&) {
  Buffer b = make(0.26);
  fm(b, 0.0, 0.24, 500, 140, 0.5, 4.0, 1.0, 0.7f, {0.002, 0.09, 0.05});
  tone(b, 0.0, 0.22, 250, 90, Wave::Square, 0.3f, {0.002, 0.08, 0.05});
  lowpass(b, 2500);
  return b;
}

// Fast straight shots and rotating bursts: a buzzy retro zap.
Buffer tekitama3(Rng&) {
  Buffer b = make(0.15);
  tone(b, 0.0, 0.14, 950, 320, Wave::Square, 0.5f, {0.001, 0.06, 0.03}, 1.5, 30.0);
  bitcrush(b, 3);
  lowpass(b, 7000);
  return b;
}

// The boss's sweeping laser, requested every frame it burns: a steady hum
// with a whine, soft at both ends so the repeats join into one sound.
Buffer boss_laser(Rng& rng) {
  Buffer b = make(0.2);
  const Shape flat{0.015, 1e9, 0.05};
  tone(b, 0.0, 0.2, 98, 98, Wave::Saw, 0.45f, flat);
  tone(b, 0.0, 0.2, 148, 148, Wave::Saw, 0.3f, flat);
  tone(b, 0.0, 0.2, 1960, 1960, Wave::Sine, 0.15f, flat, 0.3, 12.0);
  noise(b, rng, 0.0, 0.2, Filter::Band, 2500, 2500, 4.0, 0.35f, flat);
  lowpass(b, 5000);
  return b;
}

// An energy orb fired from a beam emitter: a falling, beating "vreeew".
Buffer new_beam(Rng&) {
  Buffer b = make(0.45);
  fm(b, 0.0, 0.44, 1400, 300, 1.01, 3.0, 1.0, 0.6f, {0.003, 0.18, 0.08});
  tone(b, 0.0, 0.44, 700, 150, Wave::Square, 0.2f, {0.003, 0.15, 0.08}, 0.5, 20.0);
  lowpass(b, 6000);
  return b;
}

// An enemy laser: a bright "pyoo" that rings.
Buffer new_laser(Rng&) {
  Buffer b = make(0.38);
  tone(b, 0.0, 0.3, 2400, 900, Wave::Saw, 0.45f, {0.001, 0.12, 0.05});
  tone(b, 0.0, 0.3, 4800, 1800, Wave::Sine, 0.25f, {0.001, 0.1, 0.05});
  echo(b, 0.045, 0.4f, 2);
  lowpass(b, 8000);
  return b;
}

// The great laser of a big set piece: a heavy, low "bzhoom".
Buffer new_laser2(Rng& rng) {
  Buffer b = make(0.5);
  fm(b, 0.0, 0.48, 600, 200, 2.0, 6.0, 2.0, 0.6f, {0.004, 0.2, 0.1});
  tone(b, 0.0, 0.48, 300, 100, Wave::Saw, 0.4f, {0.004, 0.2, 0.1});
  noise(b, rng, 0.0, 0.3, Filter::Band, 1200, 600, 1.5, 0.4f, {0.002, 0.1, 0.08});
  lowpass(b, 5000);
  saturate(b, 1.5f);
  return b;
}

// An enemy gun: one dry report.
Buffer new_gun(Rng& rng) {
  Buffer b = make(0.12);
  noise(b, rng, 0.0, 0.1, Filter::Low, 5000, 1500, 0.8, 1.0f, {0.0005, 0.02, 0.03});
  tone(b, 0.0, 0.09, 180, 85, Wave::Sine, 0.8f, {0.0005, 0.03, 0.03});
  saturate(b, 2.0f);
  return b;
}

// A pulsing orb: a throbbing "wub".
Buffer new_gun2(Rng&) {
  Buffer b = make(0.36);
  tone(b, 0.0, 0.35, 160, 120, Wave::Sine, 0.8f, {0.004, 0.14, 0.06}, 3.0, 14.0);
  tone(b, 0.0, 0.35, 80, 60, Wave::Square, 0.3f, {0.004, 0.14, 0.06}, 3.0, 14.0);
  lowpass(b, 1800);
  saturate(b, 1.5f);
  return b;
}

// A flamethrower: a roaring rush of fire with crackles.
Buffer new_fire(Rng& rng) {
  Buffer b = make(0.62);
  noise(b, rng, 0.0, 0.6, Filter::Low, 2500, 600, 0.7, 1.0f, {0.04, 0.22, 0.12});
  noise(b, rng, 0.0, 0.6, Filter::Band, 300, 250, 0.5, 0.8f, {0.04, 0.25, 0.12});
  pings(b, rng, 0.03, 0.5, 24, 2000, 6000, 0.004, 0.3f);
  saturate(b, 1.4f);
  return b;
}

// A splash of water: the slap of the surface, its wash, and droplets that
// bloop upward in pitch.
Buffer new_mizu(Rng& rng) {
  Buffer b = make(0.8);
  noise(b, rng, 0.0, 0.5, Filter::High, 1500, 1500, 0.7, 0.7f, {0.003, 0.13, 0.1});
  noise(b, rng, 0.0, 0.75, Filter::Band, 900, 300, 0.9, 0.8f, {0.004, 0.2, 0.2});
  pings(b, rng, 0.04, 0.65, 16, 600, 1800, 0.03, 0.45f, 1.7);
  return b;
}

}  // namespace recipe
