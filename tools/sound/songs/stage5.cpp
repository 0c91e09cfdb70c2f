// Stage 5: out in the dark beyond the clouds. D minor at 126: glassy pads,
// bell arpeggios and a slow theme that floats over a deep sub bass, with the
// drums creeping in.
#include "forms.h"

Song song_stage5() {
  Song s = song_defaults();
  s.name = "stage5";
  s.bpm = 126;
  s.key = 62;  // D
  s.mode = Mode::Minor;
  s.lead_octave = 0;
  s.bass_octave = -2;
  Instrument lead = preset::saw_lead();
  lead.cutoff = 1500.0f;
  lead.vibrato = 0.25f;
  lead.amp = {0.03, 0.6, 0.85, 0.3};
  s.lead = {lead, 0.9f, 0.0f, 0.35f, 0.3f};
  s.counter = {preset::bell(), 0.6f, 0.4f, 0.35f, 0.3f};
  s.bass = {preset::sub_bass(), 0.9f, 0.0f, 0.02f, 0.0f};
  s.arp = {preset::bell(), 0.45f, -0.35f, 0.4f, 0.35f};
  s.pad = {preset::glass_pad(), 0.8f, 0.0f, 0.5f, 0.0f};
  s.reverb_size = 0.85;
  s.reverb_level = 1.3f;
  s.echo_steps = 6;
  s.echo_feedback = 0.45f;
  s.grooves = stage_grooves();
  s.grooves[0] = {"X...............", "", "....x.......x...", "", "", "", ""};
  s.grooves[1] = {"X.........X.....", "........X.......", "x.xgx.xgx.xgx.xg", "", "", "", ""};
  s.grooves[3] = {"X.....X...X.....", "....X.......X...", "x.xgx.xgx.xgx.xg", "......x.......x.", "", "", ""};

  Material m;
  m.intro_chords = "1 7 6 7";
  m.a_chords = "1 7 6 7 1 7 6 5M";
  m.a_melody =
      "5:8 4:4 3:4 | 2:8 3:4 5:4 | 4:12 3:2 2:2 | 2:16 |"
      "5:8 1':4 7:4 | 7:8 6:4 5:4 | 6:8 4:4 6:4 | 5:4 4#:4 5:8";
  m.b_chords = "4 5 1 1 4 5 6 5M";
  m.b_melody =
      "1':8 7:4 6:4 | 7:8 5:8 | 5:4 3:4 1:8 | r:4 1:4 3:4 5:4 |"
      "6:8 5:4 4:4 | 5:8 2':8 | 1':4 7:4 6:4 3:4 | 4#:8 r:8";
  m.break_chords = "6 7 1 1";
  m.bass_a = "R-------R---o---";
  m.bass_b = "R-----R-R-------";
  m.arp_a = "0.1.2.3.4.3.2.1.";
  m.arp_b = "02410241";
  arrange_stage(s, m);
  return s;
}
