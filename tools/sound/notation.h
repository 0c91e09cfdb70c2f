// Reads the text notation of score.h. Malformed notation throws
// std::runtime_error naming the problem, so a typo in a score stops the build.
#pragma once

#include <string>
#include <vector>

#include "score.h"

struct MelodyNote {
  int step = 0;       // start, in steps from the start of the line
  int length = 0;     // in steps
  int degree = 0;     // diatonic index: 0 = tonic, 7 = tonic an octave up
  int accidental = 0; // semitones
  bool accent = false;
};

struct Melody {
  std::vector<MelodyNote> notes;
  int steps = 0;      // total length including rests
};

struct Chord {
  int step = 0;
  int length = 0;
  int root = 0;              // semitones above the key's tonic, 0..11
  std::vector<int> tones;    // semitones above the root, ascending, first 0
};

struct Progression {
  std::vector<Chord> chords;
  int steps = 0;
};

// Semitones above the tonic of a diatonic index in `mode` (any integer).
int scale_semitones(Mode mode, int degree);

Melody parse_melody(const std::string& text);
Progression parse_chords(const std::string& text, Mode mode);
