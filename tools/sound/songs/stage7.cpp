// Stage 7: the final stage. D minor at 138, written to play once: a war-drum
// intro under a choir, the heroic brass theme, a bridge that rises through
// the relative major, a climax, and an ending that lands on D major.
#include "songs.h"

// Steps are sixteenths, 16 to a bar: each Section's bass and arp patterns have 16 characters, and
// each bar of a melody below adds up to 16 (1:4 5:4 4:2 3:2 2:2 3:2 is 4+4+2+2+2+2).
Song song_stage7() {
  Song s = song_defaults();
  s.name = "stage7";
  s.bpm = 138;
  s.key = 62;  // D
  s.mode = Mode::Minor;
  // With looping off the sections play once in the order of s.sections.
  s.loop = false;
  s.tail = 5.0;
  s.lead_octave = 0;
  s.bass_octave = -2;
  s.lead = {preset::brass(), 1.0f, 0.0f, 0.3f, 0.1f};
  s.counter = {preset::strings_pad(), 0.75f, -0.3f, 0.35f, 0.0f};
  s.counter.ins.amp = {0.05, 0.8, 0.85, 0.3};
  s.bass = {preset::synth_bass(), 0.95f, 0.0f, 0.02f, 0.0f};
  s.arp = {preset::pluck(), 0.45f, 0.35f, 0.3f, 0.25f};
  s.pad = {preset::choir(), 0.6f, 0.0f, 0.45f, 0.0f};
  s.kick = {preset::kick(46.0f, 0.34f), 1.0f, 0.0f, 0.08f, 0.0f};
  s.reverb_size = 0.8;
  // Each groove holds seven pattern strings, and a Section picks one by its index in this list (0
  // to 3).
  s.grooves = {
      // 0: war drums
      {"X.......X.......", "", "", "", "", "....l...l.m.h...", ""},
      // 1: march
      {"X.....x.X.......", "....X.......X...", "x.x.x.x.x.x.x.x.", "", "", "f.......f.......", ""},
      // 2: drive
      {"X.x...x.X.x...x.", "....X.......X..g", "xxxxxxxxxxxxxxxx", "..............x.", "", "", "....X.......X..."},
      // 3: climax
      {"X.x.X.x.X.x.X.x.", "....X.......X...", "x.x.x.x.x.x.x.x.", "..x...x...x...x.", "X...............................", "", "....X.......X..."},
  };

  // Eight bars, one per chord of a section with bars = 8; r:4 is a rest that closes the last bar.
  const std::string theme =
      "1:4 5:4 4:2 3:2 2:2 3:2 | 4:8 3:4 1:4 | 3:4 5:4 1':4 7:2 6:2 | 7:8 4:4 2:4 |"
      "1:4 5:4 4:2 3:2 2:2 3:2 | 4:8 6:4 1':4 | 6:4 5:4 4:4 6:4 | 5:12 r:4";
  const std::string bridge =
      "3':8 2':4 1':4 | 7:8 2':4 7:4 | 6:4 1':4 2':4 4':4 | 3':12 r:4 |"
      "3':8 4':4 5':4 | 4':8 2':4 7:4 | 4':4 3':4 2':4 1':4 | 1'#:8 2':4 5:4";
  const std::string climax =
      "6:4 1':4 3':4 4':4 | 5':8 4':4 3':4 | 3':4 2':4 1':8 | 1':12 r:4 |"
      "6:4 1':4 3':4 4':4 | 5':8 6':4 7':4 | 5':16 | 5':8 r:8";

  Section intro;
  intro.bars = 4;
  intro.chords = "1 6 3 7";
  intro.bass = "R---------------";
  intro.groove = 0;
  intro.fill = kTomRun;
  intro.energy = 0.9f;

  Section a;
  a.bars = 8;
  a.chords = "1 6 3 7 1 6 4 5M";
  a.lead = theme;
  a.bass = "R.....R.R.....5.";
  a.arp = "0.2.1.2.0.2.1.2.";
  a.groove = 1;
  a.fill = kSnareRoll;

  // The copy inherits bars, chords and the theme from a; only the fields set below differ.
  Section a2 = a;
  a2.harmony = -2;
  a2.bass = "R.RR.RR.R.RR.R5.";
  a2.arp = "0123012301230123";
  a2.groove = 2;
  a2.fill = kTomRun;

  Section b;
  b.bars = 8;
  b.chords = "3 7 4 1 3 7 6 5M";
  b.lead = bridge;
  b.bass = "R.RR.RR.R.RR.R5.";
  b.arp = "0123432101234321";
  b.groove = 2;
  b.fill = kBigFill;
  b.riser = true;

  Section c;
  c.bars = 8;
  c.chords = "6 7 1 1 6 7 5M 5M";
  c.lead = climax;
  c.harmony = -2;
  c.bass = "R.oRR.oRR.oRR.oR";
  c.arp = "0123401234012340";
  c.groove = 3;
  c.fill = kBigFill;

  Section ending;
  ending.bars = 4;
  // 64 steps fill the section's 4 bars of 16, so a single chord lasts the whole ending; the lead's
  // 8 + 8 + 48 also makes 64.
  ending.chords = "1M:64";
  ending.lead = "3#:8 5:8 | 1':48";
  ending.counter = "1:8 3#:8 | 5:48";
  ending.bass = "R---------------";
  // -1 lies outside the four groove indices above.
  ending.groove = -1;

  s.sections = {intro, a, a2, b, c, ending};
  return s;
}
