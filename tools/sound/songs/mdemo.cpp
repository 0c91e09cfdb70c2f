// The mid-game demo: a tense interlude in C minor at 100. A heartbeat under
// glassy pads and bells, a lone voice, then the brass answers and the piece
// closes unresolved on the tonic, with more to come.
#include "songs.h"

Song song_mdemo() {
  Song s = song_defaults();
  s.name = "mdemo";
  s.bpm = 100;
  s.key = 60;  // C
  s.mode = Mode::Minor;
  s.loop = false;
  s.tail = 4.0;
  s.lead_octave = 1;
  s.bass_octave = -2;
  // A local copy of the saw lead preset, edited before it goes into s.lead.
  Instrument voice = preset::saw_lead();
  voice.cutoff = 1400.0f;
  voice.amp = {0.04, 0.7, 0.8, 0.3};
  voice.vibrato = 0.2f;
  s.lead = {voice, 0.9f, 0.0f, 0.35f, 0.3f};
  s.counter = {preset::brass(), 0.8f, 0.0f, 0.3f, 0.1f};
  s.arp = {preset::bell(), 0.45f, 0.35f, 0.4f, 0.35f};
  s.pad = {preset::glass_pad(), 0.8f, 0.0f, 0.5f, 0.0f};
  s.bass = {preset::sub_bass(), 0.85f, 0.0f, 0.02f, 0.0f};
  s.kick = {preset::kick(44.0f, 0.3f), 1.0f, 0.0f, 0.1f, 0.0f};
  s.reverb_size = 0.85;
  s.reverb_level = 1.2f;
  s.echo_steps = 6;
  s.echo_feedback = 0.45f;
  s.loudness_db = -18.0f;
  // Three grooves, for the groove numbers 0, 1 and 2 that the first three sections choose; close
  // sets none.
  s.grooves = {
      {"X..x............", "", "", "", "", "", ""},
      {"X..x............", "", "..x...x...x...x.", "", "", "", ""},
      {"X.....x.X.......", "....X.......X...", "x.x.x.x.x.x.x.x.", "", "", "f.......f.......", ""},
  };

  Section heartbeat;
  heartbeat.bars = 4;
  heartbeat.chords = "1 6 1 6";
  heartbeat.arp = "0...2...1...3...";
  heartbeat.bass = "R---------------";
  heartbeat.groove = 0;
  heartbeat.crash = false;
  heartbeat.energy = 0.8f;

  Section voice_enters;
  voice_enters.bars = 4;
  voice_enters.chords = "4 5 6 5M";
  // Four bars for the 4-bar section, each summing to 16 steps, e.g. 4+4+8 in the first.
  voice_enters.lead = "4:4 3:4 1:8 | 2:8 7,:8 | 1:4 3:4 6:8 | 7,#:8 2:8";
  voice_enters.arp = "0.1.2.1.0.1.2.1.";
  voice_enters.bass = "R-------R-------";
  voice_enters.groove = 1;
  voice_enters.crash = false;
  // The only section here that sets riser.
  voice_enters.riser = true;

  Section answer;
  answer.bars = 4;
  answer.chords = "6 7 1 1";
  // This section sets no lead, so the line moves to the counter voice.
  answer.counter = "3:8 6:8 | 7:8 2':8 | 1':4 7:4 5:8 | 5:8 3:8";
  answer.arp = "0123012301230123";
  answer.bass = "R.....R.R.....5.";
  answer.groove = 2;
  answer.fill = kTomRun;

  Section close;
  close.bars = 2;
  // One chord over the whole 2-bar close: 32 steps, matching the lead's two 16-step notes.
  close.chords = "1:32";
  close.lead = "5:16 | 1:16";
  close.bass = "R---------------";

  // 4+4+4+2 = 14 bars in all.
  s.sections = {heartbeat, voice_enters, answer, close};
  return s;
}
