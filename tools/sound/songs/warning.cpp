// The warning before every boss: five seconds of alarm. A tritone siren
// call over diminished stabs and a snare roll, then the hit. It plays once
// and the boss track follows.
#include "songs.h"

Song song_warning() {
  Song s = song_defaults();
  s.name = "warning";
  s.bpm = 150;
  s.key = 69;  // A
  s.mode = Mode::Minor;
  s.loop = false;
  s.tail = 0.8;
  s.lead_octave = 0;
  s.counter_octave = -1;
  Instrument siren = preset::square_lead();
  siren.vibrato = 0.35f;
  siren.vibrato_rate = 9.0f;
  siren.vibrato_delay = 0.0f;
  siren.scoop = 2.0f;
  siren.scoop_time = 0.05f;
  s.lead = {siren, 1.0f, 0.0f, 0.25f, 0.0f};
  s.counter = {preset::brass(), 0.8f, 0.0f, 0.25f, 0.0f};
  s.pad = {preset::brass(), 0.7f, 0.0f, 0.3f, 0.0f};
  s.bass = {preset::synth_bass(), 1.0f, 0.0f, 0.05f, 0.0f};
  s.kick = {preset::boom(), 1.0f, 0.0f, 0.2f, 0.0f};
  s.riser = {preset::riser(), 1.2f, 0.0f, 0.3f, 0.0f};
  s.grooves = {{"X.......X.......", "....x.......x...", "", "", "", "", ""}};
  s.loudness_db = -15.0f;

  Section alarm;
  alarm.bars = 2;
  alarm.chords = "1o 1o";
  alarm.lead = "1':4 4#:4 1':4 4#:4 | 1':4 4#:4 1':4 4#:4";
  alarm.counter = "1':4 4#:4 1':4 4#:4 | 1':4 4#:4 1':4 4#:4";
  alarm.pad = "x.x.x...x.x.x...";
  alarm.bass = "R.R.R...R.R.R...";
  alarm.groove = 0;
  alarm.fill = kSnareRoll;
  alarm.riser = true;

  Section hit;
  hit.bars = 1;
  hit.chords = "1";
  hit.lead = "1':8 r:8";
  hit.counter = "1:8 r:8";
  hit.pad = "x-------........";
  hit.bass = "R-------........";
  hit.groove = 0;
  hit.fill = kBreak;

  s.sections = {alarm, hit};
  return s;
}
