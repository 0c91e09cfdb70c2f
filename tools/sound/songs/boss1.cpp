// Boss 1: E minor at 168. The first big fight: a galloping riff, a
// square-wave theme with a leading-tone snap, brass stabs on the off-beats.
#include "forms.h"

Song song_boss1() {
  Song s = song_defaults();
  s.name = "boss1";
  s.bpm = 168;
  s.key = 64;  // E
  s.mode = Mode::Minor;
  s.bass_octave = -2;
  s.lead = {preset::square_lead(), 1.0f, 0.0f, 0.2f, 0.15f};
  s.counter = {preset::saw_lead(), 0.55f, -0.35f, 0.25f, 0.1f};
  s.bass = {preset::synth_bass(), 1.0f, 0.0f, 0.02f, 0.0f};
  s.arp = {preset::pluck(), 0.45f, 0.35f, 0.25f, 0.2f};
  s.pad = {preset::brass(), 0.55f, 0.0f, 0.3f, 0.0f};
  // None of the four boss grooves is replaced. arrange_boss plays groove 0 under the riff, 1 under
  // the theme and bridge, 2 under the doubled theme and second theme, and 3 under the breakdown.
  s.grooves = boss_grooves();
  s.loudness_db = -16.0f;

  Material m;
  m.intro_chords = "1 1 6 7";
  m.a_chords = "1 1 6 7 1 1 6 5M";
  // Eight |-separated bars for the 8-bar theme. The lengths after the colons add to 16 in each
  // bar, e.g. 2+2+2+2+4+4 in the first.
  m.a_melody =
      "1':2 1':2 7:2 1':2 5:4 3:4 | 4:2 5:2 6:4 5:8 | 3:2 3:2 2:2 3:2 5:4 1':4 | 7:8 2':8 |"
      "1':2 1':2 7:2 1':2 5:4 3:4 | 4:2 5:2 6:4 5:4 3':4 | 2':4 1':4 7:4 6:4 | 7#:8 5:8";
  m.b_chords = "6 7 1 1 6 7 1 5M";
  m.b_melody =
      "5:4 6:4 5:2 3:2 1:4 | 7,:4 2:4 4:8 | 3:4 5:4 1':8 | 7:4 5:4 6:8 |"
      "5:4 6:4 5:2 3:2 1:4 | 7,:4 2:4 4:8 | 3:4 5:4 1':4 3':4 | 2':8 7#:8";
  m.c_chords = "4 5M 1 6 4 5M 6 7";
  m.c_melody =
      "1':8 6:4 4:4 | 7#:8 5:4 2:4 | 3:8 5:4 1':4 | 3':8 1':8 |"
      "1':8 6:4 4:4 | 7#:8 2':4 7#:4 | 6:4 1':4 3':8 | 7:4 2':4 4':8";
  m.break_chords = "6 7 6 5M";
  m.bass_a = "R.R.oR.RR.R.oR.5";
  m.bass_b = "R.RRR.RRR.RRR.RR";
  m.arp_a = "0121012101210121";
  m.arp_b = "0123012301230123";
  m.stabs = "x..x..x...x..x..";
  // Runs last because it copies these strings into the sections, so changes to m after this call
  // would not reach the song.
  arrange_boss(s, m);
  return s;
}
