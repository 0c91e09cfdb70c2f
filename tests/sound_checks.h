// Reading the 16-bit WAV files the game and its generator write, and the
// checks the game's mixed sound must pass. Shared by the unit tests and the
// korvane_sound_check tool the program tests run on --audio-out captures.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct Pcm {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> samples;  // interleaved
  size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// A plain RIFF WAVE file of 16-bit PCM; false for anything else.
inline bool read_wav(const std::string& path, Pcm* out) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24; };
  auto u16 = [&](size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); };
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return false;
  bool have_format = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = u32(at + 4);
    const size_t body = at + 8;
    if (body + size > b.size()) return false;
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
      if (u16(body) != 1 || u16(body + 14) != 16) return false;
      out->channels = u16(body + 2);
      out->rate = static_cast<int>(u32(body + 4));
      have_format = out->channels > 0;
    } else if (std::memcmp(b.data() + at, "data", 4) == 0 && have_format) {
      out->samples.resize(size / 2);
      for (size_t i = 0; i < out->samples.size(); ++i) out->samples[i] = static_cast<int16_t>(u16(body + 2 * i));
      return true;
    }
    at = body + size + (size & 1);
  }
  return false;
}

// The largest sample magnitude (32768 for -32768).
inline int peak_of(const std::vector<int16_t>& samples) {
  int most = 0;
  for (int16_t s : samples) most = std::max(most, std::abs(static_cast<int>(s)));
  return most;
}

// Where a wave loud enough to need limiting was cut flat instead: at least
// min_run neighbouring samples of one channel holding the same value at or
// above level (-1.5 dBFS, where the game's limiter starts to act). A wave
// passing its crest at these levels holds one value for two samples at most
// in all the game's play (only the deepest bass could hold it longer); a
// hard clamp holds the clamp value for as long as the wave stays above it.
struct FlatTop {
  size_t frame = 0;
  int channel = 0;
  int length = 0;
  int value = 0;
};

inline std::vector<FlatTop> flat_tops(const std::vector<int16_t>& samples, int channels, int level = 27571,
                                      int min_run = 3) {
  std::vector<FlatTop> found;
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  for (int c = 0; c < channels; ++c) {
    size_t start = 0;
    for (size_t i = 1; i <= frames; ++i) {
      if (i < frames && samples[i * channels + c] == samples[start * channels + c]) continue;
      const int value = samples[start * channels + c];
      const int length = static_cast<int>(i - start);
      if (length >= min_run && std::abs(value) >= level) found.push_back({start, c, length, value});
      start = i;
    }
  }
  return found;
}
