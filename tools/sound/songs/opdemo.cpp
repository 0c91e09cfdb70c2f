// The opening demo: the game's title theme, in C major at 128. It opens at
// dawn with bells and strings, the war drums bring the fighter in, the theme
// sounds on brass and rises to a climax, and it ends on a plagal cadence.
#include "songs.h"

Song song_opdemo() {
  Song s = song_defaults();
  s.name = "opdemo";
  s.bpm = 128;
  s.key = 60;  // C
  s.mode = Mode::Major;
  s.loop = false;
  s.tail = 4.5;
  s.lead_octave = 1;
  s.bass_octave = -2;
  s.lead = {preset::brass(), 1.0f, 0.0f, 0.3f, 0.12f};
  s.counter = {preset::strings_pad(), 0.7f, -0.3f, 0.35f, 0.0f};
  s.counter.ins.amp = {0.05, 0.8, 0.85, 0.3};
  s.arp = {preset::bell(), 0.45f, 0.35f, 0.4f, 0.3f};
  s.pad = {preset::strings_pad(), 0.7f, 0.0f, 0.45f, 0.0f};
  s.bass = {preset::synth_bass(), 0.95f, 0.0f, 0.02f, 0.0f};
  s.kick = {preset::kick(46.0f, 0.34f), 1.0f, 0.0f, 0.08f, 0.0f};
  s.reverb_size = 0.8;
  s.grooves = {
      {"X.......X.......", "", "", "", "", "....l...l.m.h...", ""},
      {"X.....x.X.......", "....X.......X...", "x.x.x.x.x.x.x.x.", "", "", "", ""},
      {"X.....x.X.x.....", "....X.......X..g", "x.xxx.x.x.xxx.x.", "..............x.", "X...............................", "", ""},
  };

  Section dawn;
  dawn.bars = 4;
  dawn.chords = "6 4 1 5";
  dawn.arp = "0.1.2.3.4.3.2.1.";
  dawn.riser = true;
  dawn.crash = false;
  dawn.energy = 0.75f;

  Section rise = dawn;
  rise.riser = false;
  rise.crash = true;
  rise.energy = 0.9f;
  rise.bass = "R.......R...5...";
  rise.groove = 0;
  rise.fill = kSnareRoll;

  Section theme;
  theme.bars = 8;
  theme.chords = "1 5 6 4 1 5 4 5";
  theme.lead = "5,:4 1:4 2:4 3:4 | 2:8 7,:4 5,:4 | 6,:4 1:4 3:4 6:4 | 5:8 4:4 3:4 |"
               "5,:4 1:4 2:4 3:4 | 2:8 5:4 7:4 | 1':8 7:4 6:4 | 5:16";
  theme.bass = "R.....R.R.....5.";
  theme.arp = "0123012301230123";
  theme.groove = 1;
  theme.fill = kTomRun;

  Section climax;
  climax.bars = 8;
  climax.chords = "4 5 3 6 4 5 1 1";
  climax.lead = "6,:4 1:4 3:8 | 2:8 7,:8 | 3:4 2:4 7,:4 5,:4 | 6,:12 r:4 |"
                "6,:4 1:4 4:8 | 5:8 2:8 | 3:8 5:8 | 1':16";
  climax.harmony = -2;
  climax.bass = "R.RR.RR.R.RR.R5.";
  climax.arp = "0123432101234321";
  climax.groove = 2;
  climax.fill = kBigFill;

  Section ending;
  ending.bars = 2;
  ending.chords = "4 1";
  ending.lead = "4:8 3:8 | 1:16";
  ending.counter = "6:8 5:8 | 3:16";
  ending.bass = "R---------------";

  s.sections = {dawn, rise, theme, climax, ending};
  return s;
}
