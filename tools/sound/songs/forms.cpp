/*
 * Lays a Material out as seven sections in either the stage or the boss order, and supplies a
 * four-groove drum set for each order. Both arrangers build fresh Section values from the Material
 * strings. They derive later statements by copying an earlier section and changing a few fields,
 * then replace song.sections as a whole. Their groove numbers 0 to 3 index the song's grooves,
 * which stage_grooves or boss_grooves can fill.
 */
#include "forms.h"

void arrange_stage(Song& song, const Material& m) {
  Section intro;
  intro.bars = 4;
  intro.chords = m.intro_chords;
  intro.bass = m.bass_b;
  intro.arp = m.arp_a;
  intro.groove = 0;
  intro.fill = kSnareRoll;
  intro.energy = 0.85f;

  Section a;
  a.bars = 8;
  a.chords = m.a_chords;
  a.lead = m.a_melody;
  a.bass = m.bass_a;
  a.arp = m.arp_a;
  a.groove = 1;
  a.fill = kTomRun;

  // Copying a keeps its bars, chords, lead and bass; only harmony, arp and fill differ.
  Section a2 = a;
  a2.harmony = m.theme_harmony;
  a2.arp = m.arp_b;
  a2.fill = kSnareRoll;

  Section b;
  b.bars = 8;
  b.chords = m.b_chords;
  b.lead = m.b_melody;
  b.bass = m.bass_b;
  b.arp = m.arp_b;
  b.groove = 1;
  b.fill = kBigFill;

  Section breakdown;
  breakdown.bars = 4;
  breakdown.chords = m.break_chords;
  breakdown.arp = m.arp_b;
  // The breakdown ignores the Material bass figures in favour of this fixed pattern.
  breakdown.bass = "R-------R-------";
  breakdown.groove = 2;
  breakdown.riser = true;
  breakdown.energy = 0.8f;

  Section b2 = b;
  b2.harmony = m.theme_harmony;
  b2.groove = 3;
  b2.fill = kTomRun;

  // a3 copies a, not a2, so its harmony is the fixed 2 rather than theme_harmony.
  Section a3 = a;
  a3.harmony = 2;
  a3.groove = 3;
  a3.arp = m.arp_b;
  a3.fill = kBigFill;

  // Seven sections: 4+8+8+8+4+8+8 = 48 bars.
  song.sections = {intro, a, a2, b, breakdown, b2, a3};
}

void arrange_boss(Song& song, const Material& m) {
  Section riff;
  riff.bars = 4;
  riff.chords = m.intro_chords;
  riff.bass = m.bass_a;
  riff.pad = m.stabs;
  riff.groove = 0;
  riff.fill = kSnareRoll;

  Section a;
  a.bars = 8;
  a.chords = m.a_chords;
  a.lead = m.a_melody;
  a.bass = m.bass_a;
  a.arp = m.arp_a;
  a.pad = m.stabs;
  a.groove = 1;
  a.fill = kTomRun;

  Section b;
  b.bars = 8;
  b.chords = m.b_chords;
  b.lead = m.b_melody;
  b.bass = m.bass_b;
  b.arp = m.arp_b;
  b.groove = 1;
  b.fill = kBigFill;

  Section a2 = a;
  a2.harmony = m.theme_harmony;
  a2.groove = 2;
  a2.fill = kSnareRoll;

  Section breakdown;
  breakdown.bars = 4;
  breakdown.chords = m.break_chords;
  breakdown.arp = m.arp_b;
  breakdown.bass = "R-------R-------";
  breakdown.groove = 3;
  breakdown.riser = true;
  breakdown.fill = kBreak;

  Section c;
  c.bars = 8;
  c.chords = m.c_chords;
  c.lead = m.c_melody;
  c.bass = m.bass_b;
  c.arp = m.arp_a;
  c.groove = 2;
  c.fill = kTomRun;

  // Copied from a2, so the return keeps theme_harmony, the stabs and groove 2, and differs only in
  // its fill.
  Section a3 = a2;
  a3.fill = kBigFill;

  song.sections = {riff, a, b, a2, breakdown, c, a3};
}

std::vector<Groove> stage_grooves() {
  return {
      {"X.......x.......", "........X.......", "..x...x...x...x.", "", "", "", ""},
      {"X.....x.X.x.....", "....X.......X..g", "x.x.x.x.x.x.x.x.", "..............x.", "", "", ""},
      {"", "", "x.x.x.x.x.x.x.x.", "", "", "", ""},
      {"X...X...X...X...", "....X.......X...", "x.xxx.x.x.xxx.x.", "..x...x...x...x.", "", "", ""},
  };
}

std::vector<Groove> boss_grooves() {
  return {
      {"X..X..X.X..X..X.", "....X.......X...", "x.x.x.x.x.x.x.x.", "", "", "", ""},
      {"X.x...x.X.x...x.", "....X.......X.gg", "xxxxxxxxxxxxxxxx", "..............x.", "", "", "....X.......X..."},
      {"XxX.XxX.XxX.XxX.", "....X.......X...", "x.x.x.x.x.x.x.x.", "..x...x...x...x.", "X...............................", "", "....X.......X..."},
      {"X...............X.........X.....", "........X...............X.......", "x.x.x.x.x.x.x.x.", "", "", "", ""},
  };
}
