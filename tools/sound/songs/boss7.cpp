// Boss 7: the final boss. D harmonic minor at 184, everything at once: a
// choir, brass, a driving FM bass, pumping strings, and the Phrygian E flat
// against the A major chord.
#include "forms.h"

Song song_boss7() {
  Song s = song_defaults();
  s.name = "boss7";
  s.bpm = 184;
  s.key = 62;  // D
  s.mode = Mode::HarmonicMinor;
  s.lead_octave = 0;
  s.bass_octave = -2;
  s.lead = {preset::brass(), 1.0f, 0.0f, 0.25f, 0.1f};
  s.counter = {preset::saw_lead(), 0.55f, -0.35f, 0.25f, 0.1f};
  s.bass = {preset::fm_bass(), 1.0f, 0.0f, 0.02f, 0.0f, true};
  s.arp = {preset::pluck(), 0.45f, 0.35f, 0.25f, 0.2f};
  s.pad = {preset::choir(), 0.6f, 0.0f, 0.4f, 0.0f, true};
  s.kick = {preset::kick(50.0f, 0.28f), 1.0f, 0.0f, 0.05f, 0.0f};
  s.duck_depth = 0.4f;
  s.reverb_size = 0.75;
  s.grooves = boss_grooves();
  // Matches boss4's groove 1 except the last two steps of its second string; it drives the theme
  // and the bridge.
  s.grooves[1] = {"X.x.X.x.X.x.X.x.", "....X.......X.gg", "xxxxxxxxxxxxxxxx", "..x...x...x...x.", "", "", "....X.......X..."};
  // Identical to boss6's groove 2. With both overrides, only the riff's groove 0 and the
  // breakdown's groove 3 still come unchanged from boss_grooves.
  s.grooves[2] = {"X.XXX.XXX.XXX.XX", "....X.......X...", "x.x.x.x.x.x.x.x.", "..x...x...x...x.", "X...............................", "", "....X.......X..."};
  s.loudness_db = -16.0f;

  Material m;
  m.intro_chords = "1 b2 1 5";
  m.a_chords = "1 6 b2 5 1 6 4 5";
  // Eight bars for the 8-bar theme, each summing to 16 steps, e.g. 4+4+2+2+2+2 in the first.
  m.a_melody =
      "1':4 5:4 6:2 5:2 4:2 3:2 | 4:4 6:4 1':8 | 2b':4 1':4 6:4 4:4 | 7:8 5:8 |"
      "1':4 5:4 6:2 5:2 4:2 3:2 | 4:4 6:4 1':4 3':4 | 1':4 6:4 4:4 6:4 | 7:4 2':4 5':8";
  m.b_chords = "6 4 1 5 6 4 7o 5";
  // The first half's bars are two 8-step notes each, except the third at 4+4+8.
  m.b_melody =
      "3':8 1':8 | 6:8 4:8 | 5:4 3:4 1:8 | 7:8 5:8 |"
      "1':8 3':8 | 4':8 6:8 | 7:4 2':4 4':4 2':4 | 7:8 5:8";
  m.c_chords = "4 5 1 1 4 5 6 5";
  m.c_melody =
      "4:4 6:4 1':8 | 7:8 2':8 | 1':4 3':4 5':8 | 5':4 4':4 3':8 |"
      "4:4 6:4 1':4 4':4 | 5':4 2':4 7:8 | 3':8 1':4 6:4 | 7:8 5:8";
  m.break_chords = "b2 b2 5 5";
  m.bass_a = "R.RoR.RoR.RoR.5o";
  m.bass_b = "RRoRRRoRRRoRRRoR";
  m.arp_a = "0123012301230123";
  m.arp_b = "0123432101234321";
  m.stabs = "x..x..x...x..x..";
  // Fills s.sections from m, giving the song the 48 bars of the boss form.
  arrange_boss(s, m);
  return s;
}
