// Stage 6: the approach to the enemy's heart. B harmonic minor at 160,
// urgent and dark: a hammering bass in sixteenths, a theme that circles on
// the leading tone, a bridge over the diminished chord.
#include "forms.h"

Song song_stage6() {
  Song s = song_defaults();
  s.name = "stage6";
  s.bpm = 160;
  s.key = 71;  // B
  s.mode = Mode::HarmonicMinor;
  s.lead_octave = 0;
  s.bass_octave = -2;
  s.pad_octave = -1;
  s.arp_octave = -1;
  s.lead = {preset::saw_lead(), 0.95f, 0.0f, 0.2f, 0.15f};
  s.counter = {preset::brass(), 0.55f, 0.35f, 0.25f, 0.0f};
  s.bass = {preset::synth_bass(), 1.0f, 0.0f, 0.02f, 0.0f};
  s.arp = {preset::fm_pluck(), 0.5f, -0.3f, 0.25f, 0.25f};
  s.pad = {preset::strings_pad(), 0.6f, 0.0f, 0.35f, 0.0f};
  s.grooves = stage_grooves();
  s.grooves[1] = {"X.x...x.X.x...x.", "....X.......X...", "x.x.x.x.x.x.x.x.", "..............x.", "", "", ""};
  s.grooves[3] = {"X.x.X.x.X.x.X.x.", "....X.......X.gg", "xxxxxxxxxxxxxxxx", "", "X...............................", "", ""};

  Material m;
  m.intro_chords = "1 6 4 5";
  m.a_chords = "1 1 6 6 4 4 5 5";
  m.a_melody =
      "1:2 1:2 5,:2 1:2 2:4 3:4 | 2:2 1:2 7,:4 1:8 | 3:2 3:2 2:2 3:2 4:4 5:4 | 6:8 5:8 |"
      "4:4 5:2 4:2 3:4 2:4 | 3:4 4:4 5:8 | 5:4 4:4 3:4 2:4 | 7,:8 5,:8";
  m.b_chords = "6 4 1 5 6 4 2o 5";
  m.b_melody =
      "3':8 2':4 1':4 | 1':8 6:4 4:4 | 5:4 4:2 3:2 2:4 1:4 | 7,:12 r:4 |"
      "3':8 2':4 1':4 | 1':8 6:4 4:4 | 2:4 4:4 6:4 4:4 | 5:8 7,:8";
  m.break_chords = "6 4 2o 5";
  m.bass_a = "R.RoR.RoR.RoR.5o";
  m.bass_b = "RRoRRRoRRRoRRRo5";
  m.arp_a = "0121012101210121";
  m.arp_b = "0123012301230123";
  arrange_stage(s, m);
  return s;
}
