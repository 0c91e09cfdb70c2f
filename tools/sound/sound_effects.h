// The game's 39 sound effects: each is a short synthesis recipe, levelled so
// that it sounds as loud in the game as its role asks once the game has
// applied its own playback volume (10000 = full, each unit below is 1/100 dB
// of attenuation).
#pragma once

#include <string>
#include <vector>

#include "rng.h"

struct EffectEntry {
  std::string file;    // name in data/
  int volume;          // the game's playback volume for this effect
  float loudness_db;   // intended loudness in the game: RMS of the loudest 50 ms, dBFS
  std::vector<float> (*synth)(Rng& rng);
};

// All 39 effects, in the game's table order.
const std::vector<EffectEntry>& effect_catalogue();

// Synthesises an effect and scales it to its loudness (never above -1 dBFS).
std::vector<float> render_effect(const EffectEntry& effect);
