// Boss 5: A harmonic minor at 164. Dramatic and baroque: a running organ
// theme over a choir, harpsichord-like plucks, and the diminished chord
// before every return.
#include "forms.h"

Song song_boss5() {
  Song s = song_defaults();
  s.name = "boss5";
  s.bpm = 164;
  s.key = 69;  // A
  s.mode = Mode::HarmonicMinor;
  s.bass_octave = -2;
  s.pad_octave = -1;
  s.arp_octave = -1;
  s.lead = {preset::organ(), 0.9f, 0.0f, 0.3f, 0.12f};
  s.counter = {preset::saw_lead(), 0.5f, 0.35f, 0.25f, 0.1f};
  s.bass = {preset::synth_bass(), 1.0f, 0.0f, 0.02f, 0.0f};
  s.arp = {preset::fm_pluck(), 0.5f, -0.35f, 0.3f, 0.2f};
  s.pad = {preset::choir(), 0.55f, 0.0f, 0.4f, 0.0f};
  s.reverb_size = 0.7;
  // No groove is replaced here, so each section plays the boss_grooves entry that arrange_boss
  // assigns it.
  s.grooves = boss_grooves();
  s.loudness_db = -16.0f;

  Material m;
  m.intro_chords = "1 6 4 5";
  m.a_chords = "1 4 5 1 6 4 2o 5";
  // Each bar sums to 16 steps; the first has six 2-step notes and one 4-step note, 6×2+4.
  m.a_melody =
      "5:2 1':2 7:2 1':2 5:2 3:2 1:4 | 4:2 6:2 5:2 6:2 4:4 6:4 | 7,:2 3:2 2:2 3:2 7,:2 2:2 5,:4 | 1:8 5,:8 |"
      "6:2 1':2 7:2 1':2 6:2 3:2 1:4 | 4:2 6:2 5:2 6:2 2':4 1':4 | 2:4 4:4 6:4 4:4 | 7,:8 5,:4 2:4";
  m.b_chords = "6 4 1 5 6 4 5 5";
  m.b_melody =
      "1':8 6:4 3:4 | 4:8 6:8 | 5:4 3:4 1:4 3:4 | 2:12 r:4 |"
      "1':8 3':8 | 4':8 2':4 1':4 | 7:4 1':4 2':4 7:4 | 5:8 7,:8";
  // Heard only in the second-theme section c, which follows the breakdown.
  m.c_chords = "4 1 6 5 4 1 2o 5";
  m.c_melody =
      "1':8 6:4 4:4 | 5:4 1':4 3':8 | 3':8 1':4 6:4 | 7:8 2':8 |"
      "4':4 3':4 1':8 | 3':8 1':8 | 2':4 4':4 6':4 4':4 | 7:8 5:8";
  m.break_chords = "6 4 2o 5";
  m.bass_a = "R.o.R.o.R.o.R.o.";
  m.bass_b = "R.RRR.RRR.RRR.5o";
  m.arp_a = "0121012101210121";
  // Plays under the bridge and breakdown. arp_a serves the theme statements and the second theme,
  // and the riff has no arp.
  m.arp_b = "0123432101234321";
  // Pad rhythm for the riff and the three theme statements.
  m.stabs = "x-..x-..x-..x...";
  arrange_boss(s, m);
  return s;
}
