// Boss 3: C sharp Phrygian at 160, the fortress guardian. Heavy and
// mechanical: pounding toms in the riff, a choir behind a brass theme, the
// D major chord a semitone above the tonic grinding against it.
#include "forms.h"

Song song_boss3() {
  Song s = song_defaults();
  s.name = "boss3";
  s.bpm = 160;
  s.key = 61;  // C sharp
  s.mode = Mode::Phrygian;
  s.lead_octave = 1;
  s.bass_octave = -2;
  s.lead = {preset::brass(), 1.0f, 0.0f, 0.25f, 0.1f};
  s.counter = {preset::saw_lead(), 0.5f, -0.35f, 0.25f, 0.1f};
  s.bass = {preset::fm_bass(), 1.0f, 0.0f, 0.02f, 0.0f};
  s.arp = {preset::pluck(), 0.45f, 0.35f, 0.3f, 0.2f};
  s.pad = {preset::choir(), 0.55f, 0.0f, 0.4f, 0.0f};
  s.kick = {preset::kick(46.0f, 0.32f), 1.0f, 0.0f, 0.05f, 0.0f};
  s.reverb_size = 0.75;
  s.grooves = boss_grooves();
  s.grooves[0] = {"X...X...X...X...", "", "x.x.x.x.x.x.x.x.", "", "", "..h.m...l.f.f.f.", ""};
  s.grooves[3] = {"X.......X.......", "....X.......X...", "x.x.x.x.x.x.x.x.", "", "", "..............ll", ""};
  s.loudness_db = -16.0f;

  Material m;
  m.intro_chords = "1 2 1 2";
  m.a_chords = "1 1 2 2 1 1 7 2";
  m.a_melody =
      "1:4 1:2 2:2 1:4 5,:4 | 1:2 3:2 4:4 3:8 | 2:4 2:2 3:2 2:4 6,:4 | 4:8 2:8 |"
      "5:4 4:2 3:2 1:4 3:4 | 5:8 6:4 5:4 | 4:4 2:4 7,:4 2:4 | 2:8 1:8";
  m.b_chords = "6 7 1 1 6 7 2 2";
  m.b_melody =
      "3:4 1:4 6,:8 | 4:4 2:4 7,:8 | 1:4 3:4 5:8 | 5:4 4:4 3:8 |"
      "3:4 1:4 6,:8 | 4:4 2:4 7,:8 | 2:4 4:4 6:8 | 6:4 5:4 4:4 2:4";
  m.c_chords = "3 2 1 1 3 2 7 1";
  m.c_melody =
      "5:8 3:8 | 4:8 2:8 | 1:4 3:4 5:4 1':4 | 7:8 5:8 |"
      "5:8 3:8 | 4:8 6:8 | 4:4 2:4 7,:4 2:4 | 1:16";
  m.break_chords = "6 7 6 2";
  m.bass_a = "R..R..R.R..R..R.";
  m.bass_b = "R.RoR.RoR.RoR.Ro";
  m.arp_a = "0.1.2.1.0.1.2.1.";
  m.arp_b = "0123012301230123";
  m.stabs = "x-----..x-..x-..";
  arrange_boss(s, m);
  return s;
}
