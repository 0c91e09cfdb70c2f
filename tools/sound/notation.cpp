/*
 * Turns the score notation into step-timed melody notes and chords. tokens splits the text on
 * whitespace, with each '|' as its own token. parse_melody and parse_chords walk those tokens,
 * keeping a running step count and a length that carries over until a ":N" changes it; read_length
 * consumes that suffix and insists the token ends there. Any malformed token goes to fail, which
 * throws std::runtime_error quoting the token and the whole text. scale_semitones maps a diatonic
 * index of either sign onto scale_of's seven-step tables, adding whole octaves.
 */
#include "notation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace {

// Each table gives the semitones above the tonic for degrees 0..6; an enum value outside the
// switch falls back to major.
const std::array<int, 7>& scale_of(Mode mode) {
  static constexpr std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
  static constexpr std::array<int, 7> minor{0, 2, 3, 5, 7, 8, 10};
  static constexpr std::array<int, 7> dorian{0, 2, 3, 5, 7, 9, 10};
  static constexpr std::array<int, 7> phrygian{0, 1, 3, 5, 7, 8, 10};
  static constexpr std::array<int, 7> harmonic{0, 2, 3, 5, 7, 8, 11};
  static constexpr std::array<int, 7> mixolydian{0, 2, 4, 5, 7, 9, 10};
  static constexpr std::array<int, 7> lydian{0, 2, 4, 6, 7, 9, 11};
  switch (mode) {
    case Mode::Major: return major;
    case Mode::Minor: return minor;
    case Mode::Dorian: return dorian;
    case Mode::Phrygian: return phrygian;
    case Mode::HarmonicMinor: return harmonic;
    case Mode::Mixolydian: return mixolydian;
    case Mode::Lydian: return lydian;
  }
  return major;
}

std::vector<std::string> tokens(const std::string& text) {
  std::string spaced;
  for (char c : text) {
    // Padding '|' with spaces makes "1 6|4" split into "1", "6", "|", "4".
    if (c == '|') spaced += " | ";
    else spaced += c;
  }
  std::istringstream in(spaced);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

[[noreturn]] void fail(const std::string& what, const std::string& token, const std::string& text) {
  throw std::runtime_error(what + " at \"" + token + "\" in \"" + text + "\"");
}

// Reads ":N" at `i` if present, updating `length`.
void read_length(const std::string& t, std::size_t& i, int& length, const std::string& text) {
  if (i < t.size() && t[i] == ':') {
    ++i;
    std::size_t start = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    if (start == i) fail("missing length", t, text);
    length = std::stoi(t.substr(start, i - start));
    if (length <= 0) fail("length must be positive", t, text);
  }
  // Anything left after the optional length, as in "5:4x" or "rx", is rejected.
  if (i != t.size()) fail("unexpected character", t, text);
}

}  // namespace

int scale_semitones(Mode mode, int degree) {
  const auto& s = scale_of(mode);
  // Floor division lets negative indices reach lower octaves. Degree -1 gives octave -1 and d = 6,
  // which in minor is 10 - 12 = -2. Degree 9 gives octave 1 and d = 2.
  int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int d = degree - octave * 7;
  return s[d] + 12 * octave;
}

Melody parse_melody(const std::string& text) {
  Melody m;
  // A quarter note (4 steps) until a ":N" changes it; the length then carries on across notes,
  // rests and ties.
  int length = 4;
  bool last_was_note = false;
  for (const std::string& t : tokens(text)) {
    if (t == "|") {
      // A bar line is allowed only where the steps so far are a multiple of 16.
      if (m.steps % 16 != 0) fail("bar line off the bar", t, text);
      continue;
    }
    std::size_t i = 0;
    bool accent = false;
    if (t[i] == '>') {
      accent = true;
      ++i;
    }
    if (i >= t.size()) fail("empty note", t, text);
    char head = t[i++];
    if (head == 'r') {
      read_length(t, i, length, text);
      m.steps += length;
      last_was_note = false;
    } else if (head == '-') {
      read_length(t, i, length, text);
      // A tie after a rest or at the very start only adds silence. After a note it stretches that
      // note, and repeated ties keep stretching it.
      if (last_was_note) m.notes.back().length += length;
      m.steps += length;
    } else if (head >= '1' && head <= '7') {
      MelodyNote n;
      n.degree = head - '1';
      n.accent = accent;
      // Marks come before the length: "3'#:8" is degree 2 + 7 = 9, one sharp, 8 steps.
      while (i < t.size() && t[i] != ':') {
        char c = t[i++];
        if (c == '#') n.accidental += 1;
        else if (c == 'b') n.accidental -= 1;
        else if (c == '\'') n.degree += 7;
        else if (c == ',') n.degree -= 7;
        else fail("unknown note mark", t, text);
      }
      read_length(t, i, length, text);
      n.step = m.steps;
      n.length = length;
      m.notes.push_back(n);
      m.steps += length;
      last_was_note = true;
    } else {
      fail("unknown note", t, text);
    }
  }
  return m;
}

Progression parse_chords(const std::string& text, Mode mode) {
  Progression p;
  int length = 16;
  for (const std::string& t : tokens(text)) {
    if (t == "|") {
      if (p.steps % 16 != 0) fail("bar line off the bar", t, text);
      continue;
    }
    std::size_t i = 0;
    int shift = 0;
    if (t[i] == 'b' || t[i] == '#') shift = t[i++] == 'b' ? -1 : 1;
    if (i >= t.size() || t[i] < '1' || t[i] > '7') fail("chord needs a degree 1..7", t, text);
    const int d = t[i++] - '1';
    Chord c;
    const int root = scale_semitones(mode, d);
    // Unshifted chords stack thirds from the mode: minor degree 5 (d = 4) has root 7, third 10 - 7
    // = 3, fifth 14 - 7 = 7 and seventh 17 - 7 = 10. Shifted roots take a fixed major triad with a
    // seventh of 10.
    int third = shift ? 4 : scale_semitones(mode, d + 2) - root;
    int fifth = shift ? 7 : scale_semitones(mode, d + 4) - root;
    int seventh_interval = shift ? 10 : scale_semitones(mode, d + 6) - root;
    bool seventh = false, ninth = false;
    while (i < t.size() && t[i] != ':') {
      char q = t[i++];
      switch (q) {
        case '7': seventh = true; break;
        case '9': ninth = true; break;
        case 'M': third = 4; break;
        case 'm': third = 3; break;
        case 's': third = 5; break;
        case '2': third = 2; break;
        case 'o': third = 3; fifth = 6; break;
        default: fail("unknown chord mark", t, text);
      }
    }
    read_length(t, i, length, text);
    // Wraps the shifted root into 0..11, so "b1" gives -1, stored as 11.
    c.root = ((root + shift) % 12 + 12) % 12;
    c.tones = {0, third, fifth};
    if (seventh) c.tones.push_back(seventh_interval);
    if (ninth) c.tones.push_back(14);
    std::sort(c.tones.begin(), c.tones.end());
    c.step = p.steps;
    c.length = length;
    p.chords.push_back(c);
    p.steps += length;
  }
  return p;
}
