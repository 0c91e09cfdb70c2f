// Everyday instruments and mix settings for a song's parts; each score
// starts from these and changes what makes it its own.
#include "score.h"

Song song_defaults() {
  Song s;
  s.lead = {preset::square_lead(), 1.0f, 0.0f, 0.2f, 0.18f};
  s.counter = {preset::saw_lead(), 0.55f, -0.35f, 0.25f, 0.1f};
  s.bass = {preset::synth_bass(), 1.0f, 0.0f, 0.02f, 0.0f};
  s.arp = {preset::pluck(), 0.6f, 0.3f, 0.25f, 0.25f};
  s.pad = {preset::strings_pad(), 0.7f, 0.0f, 0.35f, 0.0f};
  s.kick = {preset::kick(), 1.0f, 0.0f, 0.03f, 0.0f};
  s.snare = {preset::snare(), 0.9f, 0.05f, 0.18f, 0.0f};
  s.hat = {preset::hat(), 0.8f, 0.25f, 0.05f, 0.0f};
  s.open_hat = {preset::open_hat(), 0.8f, 0.25f, 0.08f, 0.0f};
  s.crash = {preset::crash(), 0.8f, -0.3f, 0.2f, 0.0f};
  s.tom = {preset::tom(), 0.9f, 0.1f, 0.2f, 0.0f};
  s.clap = {preset::clap(), 0.8f, -0.05f, 0.25f, 0.0f};
  s.riser = {preset::riser(), 0.8f, 0.0f, 0.3f, 0.0f};
  return s;
}
