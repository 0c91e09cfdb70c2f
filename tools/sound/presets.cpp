// The preset library: the instruments the scores choose from.
#include "presets.h"

namespace preset {

Instrument square_lead() {
  Instrument i;
  // The default Instrument mixes in saw at 1, so presets that want another wave zero it first, as
  // here.
  i.saw = 0.0f;
  i.pulse = 1.0f;
  i.width = 0.5f;
  i.pwm = 0.12f;
  i.unison = 2;
  i.detune = 8.0f;
  i.cutoff = 2600.0f;
  i.key_track = 0.8f;
  i.env_octaves = 1.5f;
  i.filter_env = {0.002, 0.15, 0.3, 0.2};
  i.amp = {0.006, 0.4, 0.75, 0.09};
  i.vibrato = 0.18f;
  i.vibrato_delay = 0.22f;
  i.gain = 0.55f;
  return i;
}

Instrument saw_lead() {
  Instrument i;
  // Keeps the default saw-only mix, spreading three oscillators over 14 cents in total and 40% of
  // the stereo width.
  i.unison = 3;
  i.detune = 14.0f;
  i.spread = 0.4f;
  i.cutoff = 3000.0f;
  i.key_track = 0.8f;
  i.resonance = 1.1f;
  i.env_octaves = 1.8f;
  i.filter_env = {0.002, 0.2, 0.35, 0.2};
  i.amp = {0.008, 0.5, 0.8, 0.12};
  i.vibrato = 0.2f;
  i.scoop = 0.6f;
  i.gain = 0.75f;
  return i;
}

Instrument brass() {
  Instrument i;
  i.unison = 3;
  i.detune = 10.0f;
  i.spread = 0.5f;
  i.cutoff = 1100.0f;
  i.key_track = 0.7f;
  i.env_octaves = 2.0f;
  i.filter_env = {0.05, 0.35, 0.45, 0.2};
  i.amp = {0.03, 0.4, 0.85, 0.14};
  i.vibrato = 0.12f;
  i.vibrato_delay = 0.35f;
  i.scoop = 0.8f;
  i.scoop_time = 0.04f;
  i.gain = 0.75f;
  return i;
}

Instrument strings_pad() {
  Instrument i;
  i.unison = 5;
  i.detune = 22.0f;
  i.spread = 0.9f;
  i.cutoff = 2600.0f;
  i.key_track = 0.4f;
  i.resonance = 0.6f;
  i.amp = {0.35, 1.0, 0.85, 0.5};
  i.vibrato = 0.06f;
  i.vibrato_rate = 4.8f;
  i.gain = 0.32f;
  return i;
}

Instrument warm_pad() {
  // Starts from strings_pad, so it keeps five oscillators, 22 cents of detune, 0.9 spread, key
  // tracking 0.4, resonance 0.6 and the slow vibrato; only the wave, filter, envelope and level
  // change.
  Instrument i = strings_pad();
  i.saw = 0.0f;
  i.pulse = 1.0f;
  i.width = 0.35f;
  i.pwm = 0.15f;
  i.pwm_rate = 0.4f;
  i.cutoff = 1100.0f;
  i.amp = {0.5, 1.0, 0.9, 0.8};
  i.gain = 0.34f;
  return i;
}

Instrument glass_pad() {
  Instrument i;
  i.voice = Voice::Fm;
  // The modulator runs at three times the pitch. The index falls from 1.4 toward 0.5 with a 0.8 s
  // time constant, so the brightness fades slowly.
  i.fm_ratio = 3.0f;
  i.fm_index = 1.4f;
  i.fm_index_sustain = 0.5f;
  i.fm_decay = 0.8f;
  i.amp = {0.25, 1.2, 0.7, 0.6};
  i.vibrato = 0.05f;
  i.gain = 0.3f;
  return i;
}

Instrument pluck() {
  Instrument i;
  i.saw = 0.0f;
  i.pulse = 1.0f;
  i.width = 0.3f;
  i.unison = 2;
  i.detune = 10.0f;
  i.spread = 0.6f;
  i.cutoff = 900.0f;
  i.key_track = 0.7f;
  i.resonance = 1.3f;
  i.env_octaves = 3.0f;
  i.filter_env = {0.001, 0.09, 0.0, 0.1};
  i.amp = {0.002, 0.22, 0.0, 0.1};
  i.gain = 0.45f;
  return i;
}

Instrument fm_pluck() {
  Instrument i;
  i.voice = Voice::Fm;
  i.fm_ratio = 2.0f;
  i.fm_index = 3.0f;
  i.fm_index_sustain = 0.2f;
  // A fast 0.08 s fall of the index from 3 to 0.2 gives a bright attack that dulls almost at once.
  i.fm_decay = 0.08f;
  i.amp = {0.001, 0.25, 0.0, 0.1};
  i.gain = 0.42f;
  return i;
}

Instrument bell() {
  Instrument i;
  i.voice = Voice::Fm;
  // A non-integer ratio of 3.5 puts the sidebands off the harmonic series, giving an inharmonic,
  // bell-like tone.
  i.fm_ratio = 3.5f;
  i.fm_index = 3.5f;
  i.fm_index_sustain = 0.4f;
  i.fm_decay = 0.35f;
  i.amp = {0.001, 0.6, 0.0, 0.3};
  i.gain = 0.35f;
  return i;
}

Instrument electric_piano() {
  Instrument i;
  i.voice = Voice::Fm;
  i.fm_ratio = 1.0f;
  i.fm_index = 2.2f;
  i.fm_index_sustain = 0.3f;
  i.fm_decay = 0.25f;
  i.amp = {0.002, 1.2, 0.2, 0.3};
  i.vibrato = 0.04f;
  i.gain = 0.4f;
  return i;
}

Instrument organ() {
  Instrument i;
  i.saw = 0.0f;
  i.pulse = 0.0f;
  // Triangle plus a little sub-octave; saw and pulse are both zeroed, so only these two sound.
  i.tri = 1.0f;
  i.sub = 0.35f;
  i.unison = 2;
  i.detune = 6.0f;
  i.spread = 0.5f;
  i.cutoff = 3000.0f;
  i.amp = {0.01, 0.3, 1.0, 0.12};
  i.vibrato = 0.1f;
  i.vibrato_rate = 6.2f;
  // Vibrato starts at once instead of after the default 0.25 s delay.
  i.vibrato_delay = 0.0f;
  i.gain = 0.6f;
  return i;
}

Instrument choir() {
  // Also built on strings_pad; the triangle replaces the saw and a touch of noise is mixed in.
  Instrument i = strings_pad();
  i.saw = 0.0f;
  i.tri = 1.0f;
  i.noise = 0.04f;
  i.cutoff = 1500.0f;
  i.resonance = 2.0f;
  i.amp = {0.45, 1.0, 0.9, 0.7};
  i.gain = 0.42f;
  return i;
}

Instrument synth_bass() {
  Instrument i;
  i.saw = 1.0f;
  i.sub = 0.3f;
  i.unison = 2;
  i.detune = 6.0f;
  i.cutoff = 260.0f;
  i.key_track = 0.6f;
  i.resonance = 1.4f;
  i.env_octaves = 2.6f;
  i.filter_env = {0.001, 0.12, 0.15, 0.1};
  i.amp = {0.002, 0.3, 0.85, 0.04};
  i.drive = 0.6f;
  i.gain = 0.6f;
  return i;
}

Instrument fm_bass() {
  Instrument i;
  i.voice = Voice::Fm;
  i.fm_ratio = 1.0f;
  i.fm_index = 3.2f;
  i.fm_index_sustain = 0.8f;
  i.fm_decay = 0.1f;
  i.fm_feedback = 0.3f;
  i.amp = {0.002, 0.4, 0.7, 0.05};
  i.gain = 0.6f;
  return i;
}

Instrument sub_bass() {
  Instrument i;
  i.saw = 0.0f;
  i.tri = 1.0f;
  i.sub = 0.2f;
  i.cutoff = 500.0f;
  // Key tracking of 0 keeps the cutoff at 500 Hz for every note.
  i.key_track = 0.0f;
  i.amp = {0.004, 0.5, 0.9, 0.06};
  i.drive = 0.8f;
  i.gain = 0.8f;
  return i;
}

Instrument acid_bass() {
  Instrument i;
  i.saw = 1.0f;
  i.cutoff = 300.0f;
  i.key_track = 0.5f;
  // Resonance 4 is the highest Q in the library, and it pairs here with a 3.2-octave filter
  // envelope and full drive.
  i.resonance = 4.0f;
  i.env_octaves = 3.2f;
  i.filter_env = {0.001, 0.1, 0.0, 0.08};
  i.amp = {0.002, 0.25, 0.7, 0.04};
  i.drive = 1.0f;
  i.gain = 0.5f;
  return i;
}

Instrument kick(float tone, float decay) {
  Instrument i;
  i.voice = Voice::Kick;
  i.tone = tone;
  i.decay = decay;
  i.snap = 0.6f;
  i.gain = 0.7f;
  return i;
}

Instrument snare(float tone, float decay) {
  Instrument i;
  i.voice = Voice::Snare;
  i.tone = tone;
  i.decay = decay;
  i.snap = 0.65f;
  i.gain = 0.7f;
  return i;
}

Instrument clap() {
  Instrument i;
  i.voice = Voice::Clap;
  i.decay = 0.09f;
  i.gain = 0.55f;
  return i;
}

Instrument hat(float decay) {
  Instrument i;
  i.voice = Voice::Hat;
  i.tone = 7500.0f;
  i.decay = decay;
  i.snap = 0.45f;
  i.gain = 0.32f;
  return i;
}

Instrument open_hat() {
  // Keeps the closed hat's 7500 Hz tone and snap, with a longer 0.22 s decay and a little less
  // level.
  Instrument i = hat(0.22f);
  i.gain = 0.26f;
  return i;
}

Instrument crash() {
  Instrument i;
  i.voice = Voice::Cymbal;
  i.tone = 4800.0f;
  i.decay = 0.55f;
  i.snap = 0.55f;
  i.gain = 0.36f;
  return i;
}

Instrument tom() {
  Instrument i;
  i.voice = Voice::Tom;
  i.decay = 0.18f;
  i.gain = 0.7f;
  return i;
}

Instrument riser() {
  Instrument i;
  i.voice = Voice::Riser;
  // The riser's length comes from the note's hold time, so only its base tone and level are set.
  i.tone = 300.0f;
  i.gain = 0.2f;
  return i;
}

Instrument boom() {
  // A deeper, longer kick (38 Hz, 0.9 s) with more snap and full gain.
  Instrument i = kick(38.0f, 0.9f);
  i.snap = 0.9f;
  i.gain = 1.0f;
  return i;
}

}  // namespace preset
