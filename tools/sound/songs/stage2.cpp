// Stage 2: over the burning city. E dorian at 144: a syncopated, funky
// bass under a restless theme; the bridge climbs through C and D before
// the B major turn pulls back home.
#include "forms.h"

Song song_stage2() {
  Song s = song_defaults();
  s.name = "stage2";
  s.bpm = 144;
  s.key = 64;  // E
  s.mode = Mode::Dorian;
  s.lead_octave = 1;
  s.bass_octave = -2;
  s.lead = {preset::saw_lead(), 0.9f, 0.0f, 0.2f, 0.15f};
  s.counter = {preset::brass(), 0.6f, -0.35f, 0.25f, 0.0f};
  s.bass = {preset::fm_bass(), 1.0f, 0.0f, 0.02f, 0.0f};
  s.arp = {preset::fm_pluck(), 0.45f, 0.35f, 0.25f, 0.25f};
  s.pad = {preset::warm_pad(), 0.55f, 0.0f, 0.35f, 0.0f};
  s.grooves = stage_grooves();
  s.grooves[1] = {"X..x..x...x..x..", "....X..g.g..X...", "xgxgxgxgxgxgxgxg", "..............x.", "", "", ""};
  s.grooves[3] = {"X..x..x.X.x..x..", "....X..g.g..X.g.", "xgxgxgxgxgxgxgxg", "......x.......x.", "", "", "....X.......X..."};

  Material m;
  m.intro_chords = "17 4 17 4";
  m.a_chords = "17 4 17 4 3 7 4 5M";
  m.a_melody =
      "r:2 5,:2 1:2 2:2 3:3 2:1 1:2 2:2 | 3:4 4:4 2:8 | r:2 5,:2 1:2 2:2 3:3 5:3 4:2 | 3:6 2:2 1:8 |"
      "5:4 6:2 5:2 3:4 5:4 | 4:4 3:2 2:2 1:4 2:4 | 3:3 4:3 5:2 6:4 5:4 | 5:6 4#:2 3:4 2:4";
  m.b_chords = "b6 7 1m 1m b6 7 4 5M";
  m.b_melody =
      "3:8 5:4 3:4 | 4:8 2:8 | 1:4 2:4 3:4 5:4 | 4:12 3:4 |"
      "3:8 5:4 1':4 | 7:8 5:4 4:4 | 3:4 4:4 5:4 6:4 | 4#:8 5:8";
  m.break_chords = "b6 7 b6 5M";
  m.bass_a = "R..R..R.o.R..5.R";
  m.bass_b = "R.R..R.RR.o..R.5";
  m.arp_a = "0.2.1.3.0.2.1.3.";
  m.arp_b = "0123210301232103";
  arrange_stage(s, m);
  return s;
}
