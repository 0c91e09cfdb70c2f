/*
 * Turns a Song into audio in two passes. First each section, in order, is read into timed note
 * Events, and every kick's step is recorded. Then run() renders each distinct note once, spreads
 * the copies over dry, ducked, reverb and echo buses, pumps the ducked bus on the kicks, and adds
 * the effects. Last it removes rumble, fades a one-shot song and masters the mix. All events must
 * exist before rendering, because the buffer length comes from the summed section lengths.
 */
#include "composer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "notation.h"
#include "rng.h"
#include "space.h"

using namespace dsp;

namespace {

// One note to play: which part, when (in steps from the song's start), for
// how many steps the key is held, at what pitch and strength.
struct Event {
  // Points at a Part of song_ or at stab_, so an Event is only valid while this Performer and its
  // Song live.
  const Part* part;
  double step;
  // Fractional holds shorten notes: bass holds 0.85 of its steps, arpeggios 0.7, and melody notes
  // end a quarter step early.
  double hold_steps;
  double pitch;
  float velocity;
};

// Takes out DC and sub-sonic rumble (a 20 Hz high-pass) that the FM voices
// and the saturation leave behind. A looping mix is first run over its last
// seconds, so the filter enters sample 0 as it would after the loop's end.
void remove_rumble(Stereo& mix) {
  // A one-pole high-pass at 20 Hz per channel, each keeping its own state across the whole buffer.
  OnePole l, r;
  l.set(20.0);
  r.set(20.0);
  const std::size_t n = mix.size();
  if (mix.loop) {
    // This warm-up pass only primes the filter state and throws away its output. A mix shorter
    // than two seconds is run over entirely.
    for (std::size_t i = n - std::min(n, seconds_to_samples(2.0)); i < n; ++i) {
      l.high(mix.l[i]);
      r.high(mix.r[i]);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    mix.l[i] = l.high(mix.l[i]);
    mix.r[i] = r.high(mix.r[i]);
  }
}

class Performer {
 public:
  // A step is a sixteenth note. At 120 bpm it is 44100 * 60 / 120 / 4 = 5512.5 samples. The rng is
  // seeded from the song's name, so a song renders the same every time.
  explicit Performer(const Song& song)
      : song_(song), rng_(seed_from_name(song.name)), step_samples_(kRate * 60.0 / song.bpm / 4.0) {
    // Chords struck in a rhythm are played short and punchy.
    stab_ = song.pad;
    // The stab keeps the pad's sound but caps its attack at 10 ms and its release at 0.2 s.
    stab_.ins.amp.attack = std::min(stab_.ins.amp.attack, 0.01);
    stab_.ins.amp.release = std::min(stab_.ins.amp.release, 0.2);
  }

  dsp::Stereo run();

 private:
  void section(const Section& sec, int start);
  void chords_and_pad(const Section& sec, int start, const Progression& prog);
  void bass(const Section& sec, int start, const Progression& prog);
  void arp(const Section& sec, int start, const Progression& prog);
  void melody(const std::string& text, int start, int steps, const Part& part, int octave,
              int shift, float level, float energy);
  void drums(const Section& sec, int start);
  // A drum hit lasts one step; unpitched parts get the default pitch 60.
  void hit(const Part& part, int step, float velocity, double pitch = 60.0) {
    events_.push_back({&part, static_cast<double>(step), 1.0, pitch, velocity});
  }
  const Chord& chord_at(const Progression& prog, int local, int* chord_start = nullptr) const;
  // Draws from rng_ in call order, so adding, removing or reordering any humanised event changes
  // every later velocity.
  float humanise(float v, float amount) { return v * static_cast<float>(1.0 + amount * rng_.bipolar()); }

  const Song& song_;
  Rng rng_;
  double step_samples_;
  std::vector<Event> events_;
  // Every kick, from grooves and from fills, in song steps; run() uses them for ducking.
  std::vector<double> kick_steps_;
  Part stab_;
};

const Chord& Performer::chord_at(const Progression& prog, int local, int* chord_start) const {
  // The progression repeats over a longer section. Example: with prog.steps 32 and chords at 0 and
  // 16, each 16 long, local 40 gives pos 8, the first chord, and *chord_start = 32.
  int pos = local % prog.steps;
  for (const Chord& c : prog.chords) {
    if (pos < c.step + c.length) {
      if (chord_start) *chord_start = local - (pos - c.step);
      return c;
    }
  }
  // Reached only if pos lies past every chord's end; the last chord is used then.
  return prog.chords.back();
}

void Performer::chords_and_pad(const Section& sec, int start, const Progression& prog) {
  // "-" means no pad at all. An empty string means a sustained pad. Any other string is a rhythm
  // of stabs.
  if (sec.pad == "-") return;
  const int steps = sec.bars * 16;
  // Every tone is folded into the 12-semitone window [centre - 6, centre + 6), so the voicing
  // stays close. Example: key 9 and pad_octave 5 give centre 72; a tone of 13 rises to 73.
  const int centre = song_.key + 12 * song_.pad_octave + 3;
  auto strike = [&](const Part& part, const Chord& c, int at, int hold) {
    for (int tone : c.tones) {
      int p = song_.key + c.root + tone;
      while (p < centre - 6) p += 12;
      while (p >= centre + 6) p -= 12;
      events_.push_back({&part, static_cast<double>(start + at), static_cast<double>(hold),
                         static_cast<double>(p), 0.8f * sec.energy});
    }
  };
  if (sec.pad.empty()) {
    // One strike per chord, held until the chord or the section ends, whichever comes first.
    for (int local = 0; local < steps;) {
      int cstart = 0;
      const Chord& c = chord_at(prog, local, &cstart);
      int end = std::min(steps, cstart + c.length);
      strike(song_.pad, c, local, end - local);
      local = end;
    }
    return;
  }
  const int n = static_cast<int>(sec.pad.size());
  for (int local = 0; local < steps; ++local) {
    // Only 'x' strikes; each '-' after it lengthens the hold, and any other mark rests. The
    // pattern wraps by modulo.
    if (sec.pad[local % n] != 'x') continue;
    int hold = 1;
    while (local + hold < steps && sec.pad[(local + hold) % n] == '-') ++hold;
    strike(stab_, chord_at(prog, local), local, hold);
  }
}

void Performer::bass(const Section& sec, int start, const Progression& prog) {
  if (sec.bass.empty()) return;
  const int steps = sec.bars * 16;
  const int n = static_cast<int>(sec.bass.size());
  const int base = song_.key + 12 * song_.bass_octave;
  for (int local = 0; local < steps; ++local) {
    char ch = sec.bass[local % n];
    if (ch == '-' || ch == '.') continue;
    const Chord& c = chord_at(prog, local);
    int root = base + c.root;
    // Chord roots above a fifth drop an octave, so the bass root stays within base - 4 .. base +
    // 7.
    if (c.root > 7) root -= 12;
    // If the chord has too few tones, the defaults are a major third (4), a fifth (7) and, for
    // '7', a minor seventh (10).
    auto tone = [&](std::size_t i, int fallback) {
      return i < c.tones.size() ? c.tones[i] : fallback;
    };
    int p;
    switch (ch) {
      case 'R': case 'r': p = root; break;
      case '3': p = root + tone(1, 4); break;
      case '5': p = root + tone(2, 7); break;
      case '7': p = root + (c.tones.size() > 3 ? c.tones[3] : 10); break;
      case 'o': p = root + 12; break;
      case 'd': p = root - 12; break;
      default: throw std::runtime_error(song_.name + ": unknown bass mark in " + sec.bass);
    }
    int hold = 1;
    while (local + hold < steps && sec.bass[(local + hold) % n] == '-') ++hold;
    // 'r' is a soft note; notes on each beat (every 4 steps) are louder than those between.
    float v = ch == 'r' ? 0.55f : (local % 4 == 0 ? 0.95f : 0.8f);
    events_.push_back({&song_.bass, static_cast<double>(start + local), hold * 0.85,
                       static_cast<double>(p), humanise(v * sec.energy, 0.05f)});
  }
}

void Performer::arp(const Section& sec, int start, const Progression& prog) {
  if (sec.arp.empty()) return;
  const int steps = sec.bars * 16;
  const int n = static_cast<int>(sec.arp.size());
  const int base = song_.key + 12 * song_.arp_octave;
  for (int local = 0; local < steps; ++local) {
    char ch = sec.arp[local % n];
    // Digits pick chord tones; '-' and '.' play nothing; any other mark throws.
    if (ch < '0' || ch > '9') {
      if (ch != '-' && ch != '.')
        throw std::runtime_error(song_.name + ": unknown arpeggio mark in " + sec.arp);
      continue;
    }
    const Chord& c = chord_at(prog, local);
    int root = base + c.root;
    if (c.root > 7) root -= 12;
    const int idx = ch - '0';
    const int count = static_cast<int>(c.tones.size());
    // Indexes past the chord's size climb octaves. With a triad, '4' plays tones[1] + 12.
    int p = root + c.tones[idx % count] + 12 * (idx / count);
    int hold = 1;
    while (local + hold < steps && sec.arp[(local + hold) % n] == '-') ++hold;
    float v = local % 4 == 0 ? 0.9f : 0.72f;
    events_.push_back({&song_.arp, static_cast<double>(start + local), hold * 0.7,
                       static_cast<double>(p), humanise(v * sec.energy, 0.08f)});
  }
}

void Performer::melody(const std::string& text, int start, int steps, const Part& part, int octave,
                       int shift, float level, float energy) {
  if (text.empty()) return;
  const Melody m = parse_melody(text);
  // Also keeps offset += m.steps from looping forever.
  if (m.steps == 0) return;
  // The melody repeats every m.steps across the section; notes past the section's end are dropped
  // and cut short at it.
  for (int offset = 0; offset < steps; offset += m.steps) {
    for (const MelodyNote& note : m.notes) {
      int at = offset + note.step;
      if (at >= steps) break;
      // A doubling line leaves out the lead's chromatic notes: a diatonic
      // step away from them would clash with the chord they colour.
      if (shift != 0 && note.accidental != 0) continue;
      int len = std::min(note.length, steps - at);
      // A one-step note is held 0.7 steps; a longer one is released a quarter step early, so 4
      // steps give 3.75.
      double hold = len <= 1 ? 0.7 : len - 0.25;
      // shift is added to the scale degree before it becomes semitones, so a doubling line stays
      // in the song's mode.
      int p = song_.key + 12 * octave + scale_semitones(song_.mode, note.degree + shift) +
              note.accidental;
      float v = (note.accent ? 1.0f : 0.85f) * level * energy;
      events_.push_back({&part, static_cast<double>(start + at), hold, static_cast<double>(p),
                         humanise(v, 0.03f)});
    }
  }
}

void Performer::drums(const Section& sec, int start) {
  const int steps = sec.bars * 16;
  // The section's crash lands on its first step; the groove's own crash skips that step to avoid a
  // doubled hit.
  if (sec.crash) hit(song_.crash, start, 0.95f * sec.energy);
  if (sec.riser) {
    // The riser covers the last two bars, or the whole section if it is shorter, and ends at the
    // section's end.
    int len = std::min(steps, 32);
    events_.push_back({&song_.riser, static_cast<double>(start + steps - len), static_cast<double>(len),
                       60.0, 1.0f});
  }
  // No groove also means no fill, since fills are played inside the groove loop.
  if (sec.groove < 0) return;
  if (sec.groove >= static_cast<int>(song_.grooves.size()))
    throw std::runtime_error(song_.name + ": no such groove");
  const Groove& g = song_.grooves[sec.groove];
  auto vel = [](char c) {
    switch (c) {
      case 'X': return 1.0f;
      case 'x': return 0.8f;
      case 'g': return 0.42f;
      default: return 0.0f;
    }
  };
  auto play = [&](const std::string& s, const Part& part, int local) {
    if (s.empty()) return;
    float v = vel(s[local % s.size()]);
    if (v > 0.0f) {
      hit(part, start + local, humanise(v * sec.energy, 0.06f));
      if (&part == &song_.kick) kick_steps_.push_back(start + local);
    }
  };
  for (int local = 0; local < steps; ++local) {
    const bool last_bar = local >= steps - 16;
    const int in_bar = local % 16;
    // A fill replaces the groove on the second half of the section's last bar; k runs 0..7 over
    // those steps.
    if (last_bar && sec.fill != kNoFill && in_bar >= 8) {
      const float e = sec.energy;
      const int k = in_bar - 8;
      auto kick = [&](float v) {
        hit(song_.kick, start + local, v * e);
        kick_steps_.push_back(start + local);
      };
      // Indexed by k; the tom run uses it from k 2 and the big fill from k 4.
      static constexpr double kFillTom[8] = {57, 57, 57, 55, 52, 50, 47, 43};
      switch (sec.fill) {
        case kSnareRoll:
          // A crescendo from 0.45 at k 0 to 0.975 at k 7.
          hit(song_.snare, start + local, (0.45f + 0.075f * k) * e);
          if (k == 0 || k == 4) kick(0.9f);
          break;
        case kTomRun:
          if (k < 2) hit(song_.snare, start + local, (k == 0 ? 0.95f : 0.6f) * e);
          else hit(song_.tom, start + local, 0.85f * e, kFillTom[k]);
          if (k == 0 || k == 4 || k == 6) kick(0.85f);
          break;
        case kBigFill:
          if (k < 4) hit(song_.snare, start + local, (0.6f + 0.1f * k) * e);
          else hit(song_.tom, start + local, 0.9f * e, kFillTom[k]);
          if (k % 2 == 0) kick(0.85f);
          break;
        case kBreak:
          if (k == 7) hit(song_.snare, start + local, 0.7f * e);
          break;
        default:
          break;
      }
      continue;
    }
    play(g.kick, song_.kick, local);
    play(g.snare, song_.snare, local);
    play(g.hat, song_.hat, local);
    play(g.open_hat, song_.open_hat, local);
    play(g.clap, song_.clap, local);
    if (!g.crash.empty() && vel(g.crash[local % g.crash.size()]) > 0.0f && !(sec.crash && local == 0))
      hit(song_.crash, start + local, 0.8f * sec.energy);
    if (!g.tom.empty()) {
      char c = g.tom[local % g.tom.size()];
      // Letters other than h, m, l and f rest.
      double p = c == 'h' ? 57 : c == 'm' ? 52 : c == 'l' ? 47 : c == 'f' ? 43 : 0;
      if (p > 0) hit(song_.tom, start + local, 0.8f * sec.energy, p);
    }
  }
}

void Performer::section(const Section& sec, int start) {
  const int steps = sec.bars * 16;
  const Progression prog = parse_chords(sec.chords, song_.mode);
  // A zero-step progression would make chord_at's modulo divide by zero.
  if (prog.steps == 0) throw std::runtime_error(song_.name + ": a section without chords");
  chords_and_pad(sec, start, prog);
  bass(sec, start, prog);
  arp(sec, start, prog);
  melody(sec.lead, start, steps, song_.lead, song_.lead_octave, 0, 1.0f, sec.energy);
  // A written counter line wins; otherwise a nonzero harmony doubles the lead that many scale
  // degrees away at 0.9 level.
  if (!sec.counter.empty())
    melody(sec.counter, start, steps, song_.counter, song_.counter_octave, 0, 1.0f, sec.energy);
  else if (sec.harmony != 0)
    melody(sec.lead, start, steps, song_.counter, song_.lead_octave, sec.harmony, 0.9f, sec.energy);
  drums(sec, start);
}

dsp::Stereo Performer::run() {
  int total_steps = 0;
  for (const Section& sec : song_.sections) {
    // Sections follow one another; each starts where the previous one's bars end.
    section(sec, total_steps);
    total_steps += sec.bars * 16;
  }
  const double body = total_steps * step_samples_;
  const std::size_t n = static_cast<std::size_t>(std::llround(body)) +
                        (song_.loop ? 0 : seconds_to_samples(song_.tail));
  Stereo dry(n, song_.loop), ducked(n, song_.loop), to_reverb(n, song_.loop), to_echo(n, song_.loop);

  // Notes repeat a great deal (every kick, every arpeggio turn), so each
  // distinct note (part, pitch, held length, strength rounded to 1/16) is
  // synthesised once and then only scaled to its exact strength.
  struct Key {
    const Part* part;
    long pitch, hold, velocity;
    bool operator<(const Key& o) const {
      return std::tie(part, pitch, hold, velocity) < std::tie(o.part, o.pitch, o.hold, o.velocity);
    }
  };
  struct Rendered {
    std::vector<float> l, r;
    std::size_t count = 0;
  };
  std::map<Key, Rendered> cache;
  for (const Event& e : events_) {
    const Part& part = *e.part;
    // Strength is rounded to sixteenths, at least 1, so the scale below never divides by zero.
    // Example: 0.7 gives 11, rendered at 0.6875 and scaled by about 1.018.
    const long vq = std::max(1L, std::lround(e.velocity * 16.0f));
    const Key key{&part, std::lround(e.pitch * 100.0), std::lround(e.hold_steps * 100.0), vq};
    auto [it, fresh] = cache.try_emplace(key);
    Rendered& note = it->second;
    if (fresh) {
      const double hold = e.hold_steps * step_samples_ / kRate;
      // The seed depends only on the song and the key, so every repeat of a note is the same
      // rendered sound.
      const auto seed = static_cast<std::uint32_t>(
          seed_from_name(song_.name) ^ (key.pitch * 7919) ^ (key.hold * 104729) ^ (vq * 31));
      note.count = render_note(part.ins, e.pitch, hold, vq / 16.0f, seed, note.l, note.r);
    }
    const float scale = e.velocity / (vq / 16.0f);
    const std::size_t at = static_cast<std::size_t>(std::llround(e.step * step_samples_));
    float gl, gr;
    pan_gains(part.pan, gl, gr);
    gl *= part.level * scale;
    gr *= part.level * scale;
    (part.duck ? ducked : dry).add(note.l, note.r, note.count, at, gl, gr);
    if (part.reverb > 0.0f) to_reverb.add(note.l, note.r, note.count, at, gl * part.reverb, gr * part.reverb);
    if (part.echo > 0.0f) to_echo.add(note.l, note.r, note.count, at, gl * part.echo, gr * part.echo);
  }
  // Frees the rendered notes before the effects run.
  cache.clear();

  // The pumping pad: each kick pulls the ducked parts down, and they swell
  // back over a sixteenth or so. Kicks of the loop's end carry over its start.
  if (song_.duck_depth > 0.0f) {
    std::vector<double> kicks;
    for (double s : kick_steps_) kicks.push_back(s * step_samples_);
    std::sort(kicks.begin(), kicks.end());
    // For a loop, the last kick is placed one buffer length earlier, so the start is ducked as the
    // end would carry over. With no kicks, -1e12 makes the dip vanish.
    double last = kicks.empty() ? -1e12 : (song_.loop ? kicks.back() - n : -1e12);
    std::size_t next = 0;
    const double release = 0.16 * kRate, attack = 0.004 * kRate;
    for (std::size_t i = 0; i < n; ++i) {
      while (next < kicks.size() && kicks[next] <= static_cast<double>(i)) last = kicks[next++];
      double dt = i - last;
      // The dip rises linearly over 4 ms, then decays with a 0.16 s time constant. With depth 0.5
      // the gain is 0.5 at 4 ms and about 0.82 after another 0.16 s.
      double dip = dt < attack ? dt / attack : std::exp(-(dt - attack) / release);
      float g = static_cast<float>(1.0 - song_.duck_depth * dip);
      dry.l[i] += ducked.l[i] * g;
      dry.r[i] += ducked.r[i] * g;
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      dry.l[i] += ducked.l[i];
      dry.r[i] += ducked.r[i];
    }
  }
  // Frees the ducked bus; it is no longer needed.
  ducked = Stereo();

  Reverb(song_.reverb_size, song_.reverb_damp, 0.025).process(to_reverb, dry, song_.reverb_level);
  // The echo time comes from echo_steps: two steps at 120 bpm is 0.25 s.
  Echo(song_.echo_steps * step_samples_ / kRate, song_.echo_feedback, 3500.0).process(to_echo, dry, 1.0f);

  // Runs after the effects, so their output is filtered too, and before the fade and mastering.
  remove_rumble(dry);
  if (!song_.loop) {
    // Let the very last samples fade to silence.
    std::size_t fade = std::min(n, seconds_to_samples(0.25));
    // A linear fade over the last quarter second, reaching 0 at the final sample.
    for (std::size_t i = 0; i < fade; ++i) {
      float g = static_cast<float>(i) / fade;
      dry.l[n - 1 - i] *= g;
      dry.r[n - 1 - i] *= g;
    }
  }
  master(dry, song_.loudness_db, -2.0f);
  return dry;
}

}  // namespace

void master(dsp::Stereo& mix, float loudness_db, float ceiling_db) {
  const std::size_t n = mix.size();
  if (n == 0) return;
  double sum = 0.0, peak = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += mix.l[i] * mix.l[i] + mix.r[i] * mix.r[i];
    peak = std::max({peak, static_cast<double>(std::fabs(mix.l[i])), static_cast<double>(std::fabs(mix.r[i]))});
  }
  const double rms = std::sqrt(sum / (2.0 * n));
  // A silent mix would make the gain infinite, so it is left alone.
  if (rms <= 0.0) return;
  const double ceiling = db_to_gain(ceiling_db);
  // Reach the loudness, but never push peaks more than 5 dB into the knee.
  double gain = db_to_gain(loudness_db) / rms;
  // Example: -14 dB loudness with rms 0.05 asks for gain 3.99. A peak of 0.6 under a -2 dB ceiling
  // allows 1.413 / 0.6, about 2.35, so 2.35 is used.
  gain = std::min(gain, ceiling * db_to_gain(5.0) / peak);
  for (std::size_t i = 0; i < n; ++i) {
    mix.l[i] = soft_limit(static_cast<float>(mix.l[i] * gain), ceiling);
    mix.r[i] = soft_limit(static_cast<float>(mix.r[i] * gain), ceiling);
  }
}

dsp::Stereo perform(const Song& song) { return Performer(song).run(); }
