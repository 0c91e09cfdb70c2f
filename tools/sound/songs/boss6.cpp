// Boss 6: B flat minor at 180, dark and relentless: a pedal riff that keeps
// hammering the tonic, the Phrygian C flat, strings pumping with the kick.
#include "forms.h"

Song song_boss6() {
  Song s = song_defaults();
  s.name = "boss6";
  s.bpm = 180;
  s.key = 70;  // B flat
  s.mode = Mode::Minor;
  s.bass_octave = -2;
  s.pad_octave = -1;
  s.arp_octave = -1;
  s.lead = {preset::saw_lead(), 0.95f, 0.0f, 0.2f, 0.15f};
  s.counter = {preset::brass(), 0.55f, 0.35f, 0.25f, 0.0f};
  s.bass = {preset::synth_bass(), 1.0f, 0.0f, 0.02f, 0.0f, true};
  s.arp = {preset::pluck(), 0.45f, -0.35f, 0.25f, 0.2f};
  s.pad = {preset::strings_pad(), 0.65f, 0.0f, 0.3f, 0.0f, true};
  s.duck_depth = 0.5f;
  s.grooves = boss_grooves();
  // Same as boss groove 2 apart from its first string, so only the doubled theme, the second theme
  // and the return change. The 32-character fifth string is kept as boss_grooves gives it.
  s.grooves[2] = {"X.XXX.XXX.XXX.XX", "....X.......X...", "x.x.x.x.x.x.x.x.", "..x...x...x...x.", "X...............................", "", "....X.......X..."};
  s.loudness_db = -16.0f;

  Material m;
  m.intro_chords = "1 1 b2 b2";
  m.a_chords = "1 1 6 6 1 1 b2 5M";
  // Each bar adds to 16 steps; the first is eight 2-step notes, every other one a 1.
  m.a_melody =
      "1:2 1:2 1':2 1:2 7:2 1:2 6:2 1:2 | 5:2 1:2 4:2 1:2 3:4 2:4 | 1:2 1:2 1':2 1:2 7:2 1:2 6:2 1:2 | 6:4 5:4 3:8 |"
      "1:2 1:2 1':2 1:2 7:2 1:2 6:2 1:2 | 5:2 1:2 4:2 1:2 3:4 5:4 | 2b:4 4:4 6:4 4:4 | 2:4 7,#:4 5,:8";
  m.b_chords = "6 7 1 1 6 7 5M 5M";
  m.b_melody =
      "3:4 6:4 1':8 | 7:8 2':8 | 1':4 5:4 3:8 | 4:4 3:4 1:8 |"
      "3:4 6:4 1':4 3':4 | 4':8 2':8 | 2':8 7#:8 | 5:16";
  m.c_chords = "4 5M 1 6 4 5M 6 7";
  m.c_melody =
      "4:4 6:4 1':8 | 7#:8 2':8 | 1':4 5:4 3:8 | 3:4 6:4 1':8 |"
      "1':8 6:4 4:4 | 5:4 7#:4 2':8 | 1':8 6:8 | 7:8 2':8";
  m.break_chords = "6 7 b2 5M";
  m.bass_a = "RRRoRRRoRRRoRRRo";
  // Used by the bridge and the second theme; bass_a drives the riff and every theme statement.
  m.bass_b = "R.R.R.R.R.R.o.5.";
  m.arp_a = "0121012101210121";
  m.arp_b = "0241024102410241";
  // Pad rhythm shared by the riff and all three theme statements.
  m.stabs = "x..x..x.x..x..x.";
  arrange_boss(s, m);
  return s;
}
