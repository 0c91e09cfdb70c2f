// A small toolkit for writing the sound effects: each effect is a mono
// buffer that a recipe fills by layering swept tones, filtered noise bursts
// and FM blips, then shapes with saturation, filters and echoes.
#pragma once

#include <vector>

#include "dsp.h"
#include "rng.h"

namespace kit {

using Buffer = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// Attack (linear) and exponential decay with time constant `decay`; the
// tone or burst fades out linearly over its last `release` seconds, so it
// always ends at exactly zero.
struct Shape {
  double attack = 0.002;
  double decay = 1e9;     // seconds per e-fold; huge = flat
  double release = 0.01;
};

Buffer make(double seconds);

// Adds a tone from `start` (s) lasting `length` (s), its frequency gliding
// from f0 to f1 (exponentially, or linearly when `linear`), with optional
// vibrato (depth in semitones, rate in Hz).
void tone(Buffer& b, double start, double length, double f0, double f1, Wave wave, float amp,
          Shape shape, double vibrato = 0.0, double vibrato_rate = 0.0, bool linear = false);

// Adds two-operator FM: carrier at f (gliding to f1), modulator at
// f x ratio, index falling from index0 to index1 over the length.
void fm(Buffer& b, double start, double length, double f0, double f1, double ratio, double index0,
        double index1, float amp, Shape shape);

enum class Filter { Low, Band, High };

// Adds white noise through a resonant filter whose cutoff glides from c0 to
// c1 (exponentially).
void noise(Buffer& b, Rng& rng, double start, double length, Filter filter, double c0, double c1,
           double q, float amp, Shape shape);

// Adds `count` short random pings (glass, droplets, sparks) between `start`
// and `start + spread`, each a sine between f_lo and f_hi decaying over
// `ping` seconds; with `fall` the pitch of each ping drops by that ratio.
void pings(Buffer& b, Rng& rng, double start, double spread, int count, double f_lo, double f_hi,
           double ping, float amp, double fall = 1.0);

// In-place processors.
void saturate(Buffer& b, float drive);
void lowpass(Buffer& b, double cutoff, double q = 0.7);
void highpass(Buffer& b, double cutoff, double q = 0.7);
void echo(Buffer& b, double delay, float feedback, int repeats);
void bitcrush(Buffer& b, int hold);  // sample-and-hold grit, for retro zaps

}  // namespace kit
