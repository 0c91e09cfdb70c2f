/*
 * Defines the catalogue as a static empty vector, and makes rendering any effect return an empty
 * buffer.
 */
#include "sound_effects.h"
const std::vector<EffectSpec>& effect_catalogue() { static std::vector<EffectSpec> v; return v; }
std::vector<float> render_effect(const EffectSpec&) { return {}; }
