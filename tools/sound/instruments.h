// The synthesised instruments of the music: a subtractive "analog" voice
// (band-limited saw, pulse, triangle, sub-octave and noise through a resonant
// filter, with unison detune, vibrato and pitch scoops), a two-operator FM
// voice for bells, keys, plucks and basses, and the drum voices.
#pragma once

#include <cstdint>
#include <vector>

#include "dsp.h"

enum class Voice { Analog, Fm, Kick, Snare, Clap, Hat, Cymbal, Tom, Riser };

struct Instrument {
  Voice voice = Voice::Analog;
  float gain = 1.0f;

  // Analog voice: oscillator mix.
  float saw = 1.0f, pulse = 0.0f, tri = 0.0f, sub = 0.0f, noise = 0.0f;
  float width = 0.5f;        // pulse width
  float pwm = 0.0f;          // pulse-width modulation depth
  float pwm_rate = 0.7f;     // Hz
  int unison = 1;            // oscillators per note
  float detune = 0.0f;       // total unison spread in cents
  float spread = 0.0f;       // stereo spread of the unison voices, 0..1
  // Analog voice: filter.
  float cutoff = 4000.0f;    // Hz, at middle C
  float key_track = 0.5f;    // 1 = cutoff follows the pitch fully
  float resonance = 0.7f;    // filter Q
  float env_octaves = 0.0f;  // filter envelope depth
  dsp::Adsr filter_env{0.002, 0.25, 0.0, 0.2};
  float drive = 0.0f;        // saturation before the amplifier, 0 = clean

  // Both melodic voices.
  dsp::Adsr amp{0.005, 0.3, 0.8, 0.15};
  float vibrato = 0.0f;       // semitones
  float vibrato_rate = 5.5f;  // Hz
  float vibrato_delay = 0.25f;
  float scoop = 0.0f;         // semitones below the note that each note slides up from
  float scoop_time = 0.03f;   // s

  // FM voice: modulator ratio, index falling from `fm_index` to
  // `fm_index_sustain` with time constant `fm_decay`.
  float fm_ratio = 1.0f, carrier_ratio = 1.0f;
  float fm_index = 2.0f, fm_index_sustain = 0.5f, fm_decay = 0.3f, fm_feedback = 0.0f;

  // Drums: base tone (Hz), decay (s), and the noise / tone balance.
  float tone = 0.0f, decay = 0.2f, snap = 0.5f;
};

// Renders one note into `out_l`/`out_r` (resized as needed) and returns its
// length in samples. `hold` is how long the key is held in seconds; drums
// ignore it (the riser uses it as its length). `seed` varies oscillator
// phases and noise from note to note.
std::size_t render_note(const Instrument& ins, double midi_pitch, double hold, float velocity,
                        std::uint32_t seed, std::vector<float>& out_l, std::vector<float>& out_r);
