// Stage 4: a fast run through the canyons. F sharp minor at 156: trance
// arpeggios over a pumping pad, a soaring square-wave theme on i-VI-III-VII,
// and a bridge that turns to C sharp major.
#include "forms.h"

Song song_stage4() {
  Song s = song_defaults();
  s.name = "stage4";
  s.bpm = 156;
  s.key = 66;  // F sharp
  s.mode = Mode::Minor;
  s.lead_octave = 0;
  s.bass_octave = -2;
  s.lead = {preset::square_lead(), 1.0f, 0.0f, 0.2f, 0.2f};
  s.counter = {preset::saw_lead(), 0.5f, -0.4f, 0.25f, 0.15f};
  s.bass = {preset::synth_bass(), 0.95f, 0.0f, 0.02f, 0.0f, true};
  s.arp = {preset::pluck(), 0.55f, 0.3f, 0.25f, 0.3f};
  s.pad = {preset::strings_pad(), 0.7f, 0.0f, 0.35f, 0.0f, true};
  s.duck_depth = 0.55f;
  s.echo_steps = 3;
  s.grooves = stage_grooves();
  s.grooves[1] = {"X...X...X...X...", "....X.......X...", "..x...x...x...x.", "", "", "", "....X.......X..."};
  s.grooves[3] = {"X...X...X...X...", "....X.......X..g", "xxXxxxXxxxXxxxXx", "..x...x...x...x.", "", "", "....X.......X..."};

  Material m;
  m.intro_chords = "1 6 3 7";
  m.a_chords = "1 6 3 7 1 6 3 7";
  m.a_melody =
      "5:4 6:2 5:2 3:4 1:4 | 3:6 4:2 5:4 6:4 | 5:4 3:4 5:4 1':4 | 7:12 5:4 |"
      "5:4 6:2 5:2 3:4 1:4 | 3:6 4:2 5:4 6:4 | 1':4 7:4 5:4 3:4 | 2:8 7,:8";
  m.b_chords = "4 6 7 1 4 6 5M 5M";
  m.b_melody =
      "4:4 5:4 6:8 | 6:4 5:4 3:8 | 7,:4 1:4 2:4 5:4 | 1:16 |"
      "4:4 5:4 6:8 | 6:4 5:4 3:8 | 7#:8 5:8 | 2:8 7,#:8";
  m.break_chords = "6 7 4 5M";
  m.bass_a = "R.oRR.oRR.oRR.oR";
  m.bass_b = "R.R.R.R.R.R.R.R.";
  m.arp_a = "0123401234012340";
  m.arp_b = "0241024102410241";
  arrange_stage(s, m);
  return s;
}
