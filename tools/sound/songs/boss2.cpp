// Boss 2: G harmonic minor at 172. Menacing: the riff rocks between G minor
// and A flat, an acid bass squelches under a saw lead, and the D major
// chord keeps pulling the tension tight.
#include "forms.h"

Song song_boss2() {
  Song s = song_defaults();
  s.name = "boss2";
  s.bpm = 172;
  s.key = 67;  // G
  s.mode = Mode::HarmonicMinor;
  s.bass_octave = -2;
  s.pad_octave = -1;
  s.arp_octave = -1;
  s.lead = {preset::saw_lead(), 0.95f, 0.0f, 0.2f, 0.15f};
  s.counter = {preset::square_lead(), 0.5f, 0.35f, 0.25f, 0.1f};
  s.bass = {preset::acid_bass(), 0.95f, 0.0f, 0.03f, 0.0f};
  s.arp = {preset::fm_pluck(), 0.45f, -0.35f, 0.25f, 0.2f};
  s.pad = {preset::strings_pad(), 0.6f, 0.0f, 0.3f, 0.0f, true};
  s.duck_depth = 0.5f;
  s.grooves = boss_grooves();
  s.loudness_db = -16.0f;

  Material m;
  m.intro_chords = "1 b2 1 b2";
  m.a_chords = "1 1 b2 b2 1 1 6 5";
  m.a_melody =
      "5:2 5:2 6:2 5:2 3:4 1:4 | 2:3 3:3 4:2 5:8 | 6:2 6:2 5:2 6:2 1':4 6:4 | 4:8 3:8 |"
      "5:2 5:2 6:2 5:2 3:4 1:4 | 2:3 3:3 4:2 5:4 1':4 | 1':4 6:4 5:4 3:4 | 7:8 2:4 5,:4";
  m.b_chords = "4 5 1 1 4 5 6 5";
  m.b_melody =
      "1':4 6:4 4:4 3:4 | 5:8 7,:8 | 1:4 3:4 5:4 1':4 | 1':8 5:8 |"
      "1':4 6:4 4:4 6:4 | 5:4 7,:4 2:4 5:4 | 6:8 3:8 | 2:8 7,:8";
  m.c_chords = "6 4 1 5 6 4 2o 5";
  m.c_melody =
      "3':8 1':4 6:4 | 1':4 6:4 4:8 | 5:4 3:4 5:4 1':4 | 7:12 r:4 |"
      "3':8 1':4 6:4 | 4':4 3':4 1':8 | 2:4 4:4 6:4 4:4 | 5:8 7,:8";
  m.break_chords = "b2 b2 5 5";
  m.bass_a = "R.Ro.RR.R.Ro.R5.";
  m.bass_b = "RRoRRRoRRRoRRRoR";
  m.arp_a = "0.2.1.2.0.2.1.2.";
  m.arp_b = "0121312101213121";
  m.stabs = "x-..x-..x-..x-x.";
  arrange_boss(s, m);
  return s;
}
