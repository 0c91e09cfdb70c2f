// Stage 3: the fortress. C minor at 132, heavy and marching: half-time
// drums, a growling resonant bass, a brass theme that leans on the
// Phrygian D flat before the G major chord drives it home.
#include "forms.h"

Song song_stage3() {
  Song s = song_defaults();
  s.name = "stage3";
  s.bpm = 132;
  s.key = 60;  // C
  s.mode = Mode::Minor;
  s.lead_octave = 1;
  s.bass_octave = -2;
  s.lead = {preset::brass(), 1.0f, 0.0f, 0.25f, 0.1f};
  s.counter = {preset::square_lead(), 0.5f, 0.35f, 0.25f, 0.15f};
  s.bass = {preset::acid_bass(), 0.9f, 0.0f, 0.03f, 0.0f};
  s.arp = {preset::pluck(), 0.45f, -0.3f, 0.3f, 0.3f};
  s.pad = {preset::choir(), 0.5f, 0.0f, 0.4f, 0.0f};
  s.kick = {preset::kick(48.0f, 0.32f), 1.0f, 0.0f, 0.05f, 0.0f};
  s.reverb_size = 0.75;
  s.grooves = stage_grooves();
  s.grooves[0] = {"X.......X.......", "", "x...x...x...x...", "", "", "..............ml", ""};
  s.grooves[1] = {"X.....x...x.....", "........X.......", "x.x.x.x.x.x.x.x.", "", "", "", "............x..."};
  s.grooves[3] = {"X..x..X...X..x..", "....X.......X...", "xxxxxxxxxxxxxxxx", "", "", "", "....X.......X..."};

  Material m;
  m.intro_chords = "1 1 6 5M";
  m.a_chords = "1 1 6 6 4 4 b2 5M";
  m.a_melody =
      "1:6 5,:2 1:4 3:4 | 2:6 1:2 7,:4 5,:4 | 1:6 6,:2 1:4 3:4 | 4:8 3:4 1:4 |"
      "4:6 5:2 6:4 5:4 | 4:4 3:4 1:8 | 2b:6 1:2 2b:4 4:4 | 7,#:8 2:8";
  m.b_chords = "6 7 1 1 6 7 5M 5M";
  m.b_melody =
      "3:4 4:4 5:4 6:4 | 7:8 6:4 5:4 | 5:12 r:4 | r:4 3:4 4:4 5:4 |"
      "6:4 5:4 3:4 1:4 | 2:8 4:8 | 7,#:4 2:4 4:4 2:4 | 5:16";
  m.break_chords = "6 b2 6 5M";
  m.bass_a = "R..R..R.R..R.o..";
  m.bass_b = "R.R.R.R.R.R.o.R.";
  m.arp_a = "0.2.0.2.1.2.1.2.";
  m.arp_b = "0120312001203120";
  arrange_stage(s, m);
  return s;
}
