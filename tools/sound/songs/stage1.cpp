// Stage 1: the opening flight. D major, bright and driving: a square-wave
// theme that climbs over I-V-vi-IV, a bridge on the relative minor, a short
// breakdown that swells back into the theme.
#include "songs.h"

Song song_stage1() {
  Song s = song_defaults();
  s.name = "stage1";
  s.bpm = 150;
  s.key = 62;  // D
  s.mode = Mode::Major;
  s.bass_octave = -2;
  s.arp_octave = 0;
  s.counter = {preset::saw_lead(), 0.5f, -0.4f, 0.25f, 0.1f};
  s.pad = {preset::strings_pad(), 0.55f, 0.0f, 0.35f, 0.0f};
  // Only the level of the default arp track changes; its instrument stays as song_defaults set it.
  s.arp.level = 0.45f;

  // Indices match the sections below: the intro uses 0, the theme, its doubling, the bridge and c
  // use 1, the breakdown uses 2, and a3 uses 3.
  s.grooves = {
      // 0: intro, half-time
      {"X.......x.......", "........X.......", "..x...x...x...x.", "", "", "", ""},
      // 1: the drive
      {"X.....x.X.x.....", "....X.......X..g", "x.x.x.x.x.x.x.x.", "..............x.", "", "", ""},
      // 2: breakdown, hats only
      {"", "", "x.x.x.x.x.x.x.x.", "", "", "", ""},
      // 3: four on the floor for the last lap
      {"X...X...X...X...", "....X.......X...", "x.xxx.x.x.xxx.x.", "..x...x...x...x.", "", "", ""},
  };

  // Eight bars, each adding to 16 steps, e.g. 4+2+2+4+2+2 in the first.
  const std::string theme =
      "5:4 1':2 2':2 3':4 2':2 1':2 | 2':6 1':2 7:4 5:4 | 6:4 1':2 2':2 3':4 5':4 | 4':6 3':2 2':8 |"
      "5:4 1':2 2':2 3':4 2':2 1':2 | 2':6 1':2 7:4 5':4 | 6':4 5':4 4':4 3':4 | 2':4 3':2 2':2 1':4 7:4";
  const std::string bridge =
      "3':4 2':4 1':4 2':4 | 3':8 r:4 5:4 | 1':4 2':2 3':2 5':4 3':4 | 2':12 r:4 |"
      "3':4 2':4 1':4 6:4 | 1':8 6:4 5:4 | 5:4 6:4 7:4 1':4 | 2':8 7:4 5:4";
  // Serves twice: as a3's counter under the returning theme, then as the lead of the closing
  // section c.
  const std::string coda =
      "1':4 7:4 6:4 5:4 | 6:4 7:4 1':8 | 2':4 1':4 7:4 6:4 | 5:12 r:4 |"
      "4':4 3':4 2':4 1':4 | 2':8 3':8 | 4':4 3':4 2':4 7:4 | 2':8 r:8";
  const std::string a_chords = "1 5 6 4 1 5 4 5";
  // Shared by a, its copies a2 and a3, and c.
  const std::string drive_bass = "R.RRo.R.R.RRo.5.";

  Section intro;
  intro.bars = 4;
  intro.chords = "1 4 6 5";
  intro.bass = "R.......R.......";
  intro.arp = "0123012301230123";
  intro.groove = 0;
  intro.fill = kSnareRoll;
  intro.energy = 0.85f;

  Section a;
  a.bars = 8;
  a.chords = a_chords;
  a.lead = theme;
  a.bass = drive_bass;
  a.arp = "0.2.1.2.0.2.1.2.";
  a.groove = 1;
  a.fill = kTomRun;

  // Copies a, so chords, lead, bass and groove carry over; only harmony, arp and fill change.
  Section a2 = a;
  a2.harmony = -2;
  a2.arp = "0123012301230123";
  a2.fill = kSnareRoll;

  Section b;
  b.bars = 8;
  b.chords = "6 4 1 5 6 4 2 5";
  b.lead = bridge;
  b.bass = "R..R..R.R..R..5.";
  b.arp = "2.1.0.1.2.1.0.1.";
  b.groove = 1;
  b.fill = kBigFill;

  Section breakdown;
  breakdown.bars = 4;
  breakdown.chords = "4 5 3m 6";
  breakdown.arp = "0123432101234321";
  breakdown.bass = "R-------R-------";
  breakdown.groove = 2;
  breakdown.riser = true;
  breakdown.energy = 0.8f;

  // Copied from a, not a2. It sets harmony 0 itself and adds coda as the counter.
  Section a3 = a;
  a3.counter = coda;
  a3.groove = 3;
  a3.harmony = 0;
  a3.fill = kSnareRoll;

  Section c;
  c.bars = 8;
  c.chords = "4 5 6 1 4 5 2 5";
  c.lead = coda;
  c.harmony = -2;
  c.bass = drive_bass;
  c.arp = "0123012301230123";
  c.groove = 1;
  c.fill = kBigFill;

  // Unlike the order in arrange_stage, the theme returns before a closing c section and the bridge
  // is not repeated; 4+8+8+8+4+8+8 = 48 bars.
  s.sections = {intro, a, a2, b, breakdown, a3, c};
  return s;
}
