// How a piece of music is written down. A Song is plain data: tempo, key and
// mode, the instruments of its parts, its drum grooves, and a list of
// sections, each a few bars long with its chords, melody, bass line,
// arpeggio and groove. The composer (composer.h) performs it.
//
// Time is counted in sixteenth notes ("steps"), 16 to a 4/4 bar.
//
// Melodies (lead, counter) are scale degrees of the song's key and mode:
//   "5:4 6:2 5:2 | 3'#:8 r:8"
//   1..7 degree, then '#'/'b' for a sharp or flat, "'" an octave up, "," an
//   octave down; ":N" the length in steps (kept for the next notes until
//   changed); "r" a rest; "-" ties more length onto the previous note; a
//   leading '>' accents the note. '|' marks a bar line and must fall on one.
// Chords: "1 6 4 5" one per bar, or with lengths "1:8 5:8". A degree takes
//   its triad from the mode; suffixes: '7' adds the seventh, 'M'/'m' force a
//   major/minor third, 's' suspends the fourth, '2' suspends the second, 'o'
//   diminished, '9' adds the ninth; a leading 'b' or '#' shifts the root a
//   semitone (such chords are major unless marked 'm').
// Bass patterns, one character per step, repeating: 'R' root, 'r' soft root,
//   '5' fifth, '3' third, '7' seventh, 'o' octave above, 'd' octave below,
//   '-' holds the previous note, '.' rests.
// Arpeggio patterns: '0'..'9' climb the chord's notes from its root, '-'
//   holds, '.' rests. Pad patterns: 'x' strikes the chord, '-' holds, '.'
//   rests; an empty pattern holds each chord for its whole length.
// Drum strings: '.' nothing, 'x' a hit, 'X' an accent, 'g' a ghost note;
//   the tom string uses 'h', 'm', 'l', 'f' from high to floor tom.
#pragma once

#include <string>
#include <vector>

#include "presets.h"

enum class Mode { Major, Minor, Dorian, Phrygian, HarmonicMinor, Mixolydian, Lydian };

struct Groove {
  std::string kick, snare, hat, open_hat, crash, tom, clap;
};

// One instrument line and where it sits in the mix.
struct Part {
  Instrument ins;
  float level = 1.0f;   // linear gain into the mix
  float pan = 0.0f;     // -1 left .. +1 right
  float reverb = 0.15f; // send to the reverb
  float echo = 0.0f;    // send to the tempo echo
  bool duck = false;    // pushed down by the kick drum (the "pumping" pad)
};

enum Fill { kNoFill = 0, kSnareRoll, kTomRun, kBigFill, kBreak };

struct Section {
  int bars = 4;
  std::string chords;
  std::string lead;
  std::string counter;
  int harmony = 0;       // without a counter line: the counter part doubles
                         // the lead this many scale steps away (-2 a third below)
  std::string bass;
  std::string arp;
  std::string pad;       // "" holds each chord; "-" leaves the pad out
  int groove = -1;       // index into Song::grooves; -1 no drums
  Fill fill = kNoFill;   // drum fill in the last bar
  bool crash = true;     // a cymbal crash on the first beat
  bool riser = false;    // a noise swell over the last two bars
  float energy = 1.0f;   // scales every velocity of the section
};

struct Song {
  std::string name;      // file name in data/, without ".ogg"
  double bpm = 120.0;
  int key = 60;          // MIDI note of the tonic, 60..71
  Mode mode = Mode::Minor;
  bool loop = true;      // false: plays once and rings out for `tail` seconds
  double tail = 3.0;

  int lead_octave = 0, counter_octave = 0, bass_octave = -2, arp_octave = 0, pad_octave = 0;

  Part lead, counter, bass, arp, pad;
  Part kick, snare, hat, open_hat, crash, tom, clap, riser;

  std::vector<Groove> grooves;
  std::vector<Section> sections;

  double reverb_size = 0.6, reverb_damp = 0.5;
  float reverb_level = 1.0f;
  int echo_steps = 3;          // echo time in sixteenth notes
  float echo_feedback = 0.35f;
  float duck_depth = 0.0f;     // 0..1, how far ducked parts dip on each kick
  float loudness_db = -17.0f;  // target RMS of the finished mix
};

// A song's parts with their everyday mix settings, for the scores to adjust.
Song song_defaults();
