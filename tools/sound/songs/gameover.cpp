// Game over: a short, sad farewell in A minor at 76. An electric piano
// ripples under a soft, singing line that falls to rest on the tonic.
#include "songs.h"

Song song_gameover() {
  Song s = song_defaults();
  s.name = "gameover";
  s.bpm = 76;
  s.key = 69;  // A
  s.mode = Mode::Minor;
  s.loop = false;
  s.tail = 3.5;
  s.lead_octave = 0;
  s.bass_octave = -2;
  s.arp_octave = -1;
  Instrument voice = preset::saw_lead();
  voice.cutoff = 1300.0f;
  voice.env_octaves = 0.8f;
  voice.amp = {0.06, 0.8, 0.8, 0.4};
  voice.vibrato = 0.22f;
  s.lead = {voice, 0.9f, 0.0f, 0.4f, 0.25f};
  s.counter = {preset::bell(), 0.5f, 0.3f, 0.4f, 0.3f};
  s.arp = {preset::electric_piano(), 0.6f, -0.2f, 0.35f, 0.0f};
  s.pad = {preset::strings_pad(), 0.6f, 0.0f, 0.45f, 0.0f};
  s.bass = {preset::sub_bass(), 0.8f, 0.0f, 0.05f, 0.0f};
  s.reverb_size = 0.85;
  s.reverb_level = 1.3f;
  s.loudness_db = -19.0f;

  Section farewell;
  farewell.bars = 3;
  farewell.chords = "1 6 4:8 5M:8";
  farewell.lead = "5:6 4:2 3:4 1:4 | 3:6 2:2 1:4 6,:4 | 1:4 6,:4 7,#:8";
  farewell.arp = "0.1.2.1.3.1.2.1.";
  farewell.bass = "R---------------";
  farewell.crash = false;

  Section rest;
  rest.bars = 1;
  rest.chords = "1";
  rest.lead = "1:16";
  rest.counter = "r:4 5':12";
  rest.arp = "0.1.2.3.4-------";
  rest.bass = "R---------------";
  rest.crash = false;

  s.sections = {farewell, rest};
  return s;
}
