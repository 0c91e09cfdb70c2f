// Explosions, from the small pop of a light enemy to the ground-shaking
// blasts of bosses and big set pieces, and the other bursts of the game.
#include "effect_recipes.h"

using namespace kit;

namespace recipe {

// The player's craft blown apart (also the shield absorbing a hit): a
// crack, a burst of fire, and a falling "power-down" tone under it.
Buffer bak1(Rng& rng) {
  Buffer b = make(1.5);
  noise(b, rng, 0.0, 0.07, Filter::High, 2000, 2000, 0.7, 0.9f, {0.0005, 0.02, 0.01});
  noise(b, rng, 0.0, 1.5, Filter::Low, 4500, 180, 0.9, 1.0f, {0.002, 0.32, 0.3});
  tone(b, 0.0, 0.9, 110, 34, Wave::Sine, 1.0f, {0.002, 0.25, 0.2});
  tone(b, 0.03, 1.0, 880, 90, Wave::Square, 0.16f, {0.01, 0.4, 0.3});
  saturate(b, 2.0f);
  echo(b, 0.11, 0.3f, 3);
  return b;
}

// A small explosion: a light enemy or a shard of a bigger one.
Buffer bak2(Rng& rng) {
  Buffer b = make(0.55);
  noise(b, rng, 0.0, 0.55, Filter::Low, 3200, 280, 0.8, 1.0f, {0.001, 0.11, 0.08});
  tone(b, 0.0, 0.22, 150, 48, Wave::Sine, 0.9f, {0.001, 0.06, 0.05});
  noise(b, rng, 0.0, 0.03, Filter::High, 3000, 3000, 0.7, 0.5f, {0.0005, 0.008, 0.01});
  saturate(b, 1.6f);
  return b;
}

// A heavy boom: the title screen's entrance, and bigger enemies' deaths.
Buffer bak3(Rng& rng) {
  Buffer b = make(1.7);
  tone(b, 0.0, 1.2, 85, 30, Wave::Sine, 1.2f, {0.001, 0.45, 0.3});
  noise(b, rng, 0.0, 1.6, Filter::Low, 1600, 100, 0.8, 1.0f, {0.002, 0.4, 0.4});
  noise(b, rng, 0.0, 0.08, Filter::Band, 2500, 1200, 0.8, 0.7f, {0.0005, 0.025, 0.02});
  noise(b, rng, 0.05, 1.6, Filter::Low, 160, 90, 0.7, 0.8f, {0.1, 0.7, 0.4});
  saturate(b, 2.5f);
  return b;
}

// The huge ground blast: three thuds in quick succession over a long rumble,
// with debris crackling as it falls.
Buffer baku4(Rng& rng) {
  Buffer b = make(2.5);
  const double at[] = {0.0, 0.07, 0.27};
  const float amp[] = {1.0f, 0.7f, 0.8f};
  for (int i = 0; i < 3; ++i) {
    noise(b, rng, at[i], 1.2, Filter::Low, 5000, 150, 0.8, amp[i], {0.001, 0.3, 0.3});
    tone(b, at[i], 1.0, 72, 27, Wave::Sine, amp[i] * 1.1f, {0.001, 0.5, 0.3});
  }
  noise(b, rng, 0.1, 2.4, Filter::Low, 220, 80, 0.7, 1.0f, {0.2, 0.9, 0.6});
  pings(b, rng, 0.15, 1.6, 36, 1400, 5000, 0.008, 0.18f, 0.8);
  saturate(b, 3.0f);
  return b;
}

// The huge explosion of a boss part or a large enemy: a sharp crack, then a
// roaring fireball with a growl inside.
Buffer baku5(Rng& rng) {
  Buffer b = make(2.0);
  noise(b, rng, 0.0, 0.06, Filter::High, 3000, 3000, 0.7, 1.0f, {0.0005, 0.015, 0.02});
  noise(b, rng, 0.0, 1.9, Filter::Band, 1300, 180, 0.6, 1.3f, {0.004, 0.45, 0.4});
  tone(b, 0.0, 1.3, 96, 31, Wave::Sine, 1.2f, {0.001, 0.42, 0.3});
  fm(b, 0.0, 1.0, 62, 30, 1.41, 6.0, 1.0, 0.45f, {0.003, 0.35, 0.3});
  pings(b, rng, 0.1, 1.3, 40, 1500, 6000, 0.006, 0.16f, 0.8);
  saturate(b, 2.5f);
  return b;
}

// The bomb and the shell bursting: a quick pop and a punchy little boom.
Buffer shell_burst(Rng& rng) {
  Buffer b = make(0.6);
  tone(b, 0.0, 0.06, 420, 120, Wave::Sine, 0.8f, {0.0005, 0.02, 0.02});
  noise(b, rng, 0.0, 0.6, Filter::Low, 6000, 400, 0.8, 0.9f, {0.001, 0.12, 0.1});
  tone(b, 0.0, 0.35, 125, 45, Wave::Sine, 1.0f, {0.001, 0.12, 0.1});
  saturate(b, 2.0f);
  return b;
}

// The charge shot bursting: an FM blast with a shower of sparkles.
Buffer charge_burst(Rng& rng) {
  Buffer b = make(1.3);
  fm(b, 0.0, 1.0, 220, 40, 2.5, 8.0, 0.5, 0.9f, {0.001, 0.32, 0.3});
  noise(b, rng, 0.0, 1.2, Filter::Band, 3200, 280, 0.7, 1.0f, {0.001, 0.3, 0.3});
  tone(b, 0.0, 1.1, 64, 30, Wave::Sine, 1.0f, {0.002, 0.5, 0.3});
  pings(b, rng, 0.02, 0.9, 24, 3000, 8000, 0.05, 0.25f);
  saturate(b, 2.0f);
  return b;
}

// A window or glass wall shattering: the impact, a spray of glass pings and
// the sizzle of falling shards.
Buffer wincrash(Rng& rng) {
  Buffer b = make(1.1);
  noise(b, rng, 0.0, 0.12, Filter::High, 3000, 3000, 0.7, 1.0f, {0.0005, 0.05, 0.04});
  tone(b, 0.0, 0.2, 150, 70, Wave::Sine, 0.6f, {0.001, 0.05, 0.05});
  pings(b, rng, 0.0, 0.8, 70, 2500, 9500, 0.03, 0.35f);
  noise(b, rng, 0.02, 1.0, Filter::High, 6000, 6000, 0.7, 0.35f, {0.005, 0.25, 0.2});
  saturate(b, 1.3f);
  return b;
}

}  // namespace recipe
