// Boss 4: F minor at 176. Aggressive and fast: a punchy FM bass, a square
// lead with hammered repeated notes, and a pumping pad behind.
#include "forms.h"

Song song_boss4() {
  Song s = song_defaults();
  s.name = "boss4";
  s.bpm = 176;
  s.key = 65;  // F
  s.mode = Mode::Minor;
  s.bass_octave = -2;
  s.lead = {preset::square_lead(), 1.0f, 0.0f, 0.2f, 0.18f};
  s.counter = {preset::brass(), 0.55f, -0.35f, 0.25f, 0.0f};
  s.bass = {preset::fm_bass(), 1.0f, 0.0f, 0.02f, 0.0f, true};
  s.arp = {preset::pluck(), 0.45f, 0.35f, 0.25f, 0.25f};
  s.pad = {preset::warm_pad(), 0.6f, 0.0f, 0.3f, 0.0f, true};
  s.duck_depth = 0.45f;
  s.grooves = boss_grooves();
  // Replaces the main groove only. The theme and bridge statements change, while the riff, the
  // doubled theme, the second theme and the breakdown keep their boss grooves.
  s.grooves[1] = {"X.x.X.x.X.x.X.x.", "....X.......X...", "xxxxxxxxxxxxxxxx", "..x...x...x...x.", "", "", "....X.......X..."};
  s.loudness_db = -16.0f;

  Material m;
  m.intro_chords = "1 6 7 1";
  m.a_chords = "1 6 7 1 1 6 4 5M";
  // The first bar splits as 3+3+2+4+4 = 16 steps, the same total every bar in these strings keeps.
  m.a_melody =
      "5:3 5:3 6:2 5:4 3:4 | 4:4 3:4 1:8 | 2:4 5,:4 7,:2 2:2 4:4 | 3:12 r:4 |"
      "5:3 5:3 6:2 5:4 1':4 | 1':4 7:4 6:4 4:4 | 4:4 6:4 1':4 2':4 | 5:4 6#:4 2':8";
  m.b_chords = "6 7 1 1 6 7 5M 5M";
  m.b_melody =
      "3:4 6:4 1':8 | 7:4 2':4 4':8 | 1':8 5:8 | 3:4 4:4 5:8 |"
      "3:4 6:4 1':8 | 2':4 4':4 5':8 | 5:4 6#:4 2':8 | 2':4 6#:4 5:8";
  m.c_chords = "4 5M 1 6 4 5M 6 7";
  m.c_melody =
      "1':8 6:4 4:4 | 5:8 6#:4 2':4 | 3':8 1':8 | 1':4 7:4 6:8 |"
      "1':8 6:4 4:4 | 5:8 2':8 | 3':4 1':4 6:8 | 7:8 2':8";
  // Four chords for the 4-bar breakdown, which plays a fixed bass from arrange_boss instead of
  // bass_a or bass_b.
  m.break_chords = "6 7 4 5M";
  m.bass_a = "RRoRRRoRRRoRRRoR";
  m.bass_b = "R.R.R.R.o.o.R.5.";
  m.arp_a = "0123401234012340";
  m.arp_b = "0241024102410241";
  // Becomes the pad pattern of the riff and of every theme statement; the bridge, breakdown and
  // second theme set none.
  m.stabs = "x.x...x.x.x...x.";
  arrange_boss(s, m);
  return s;
}
