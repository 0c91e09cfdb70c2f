/*
 * Builds the whole file in memory: a 44-byte header, then little-endian 16-bit samples,
 * interleaved when there are two channels. The bytes are then written with a single fwrite.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

void put_u32(std::vector<unsigned char>& b, std::uint32_t v) {
  // Lowest byte first, as RIFF requires.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put_u16(std::vector<unsigned char>& b, std::uint16_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
void put_tag(std::vector<unsigned char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

std::int16_t to_pcm16(float x) {
  // The sample is clamped first, then scaled by 32767, so -1 maps to -32767, not -32768.
  double v = std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0;
  return static_cast<std::int16_t>(std::lround(v));
}

}  // namespace

bool write_wav(const std::string& path, const std::vector<float>& left,
               const std::vector<float>& right, int channels) {
  const std::uint32_t rate = 44100;
  // The frame count comes from left alone, and for two channels right is read at the same indices.
  const std::uint32_t frames = static_cast<std::uint32_t>(left.size());
  const std::uint32_t data_bytes = frames * channels * 2;
  std::vector<unsigned char> b;
  b.reserve(44 + data_bytes);
  put_tag(b, "RIFF");
  // The RIFF size counts everything after its own 8 bytes. For 1 s of stereo, data is 44100 * 2 *
  // 2 = 176400 bytes, so the size is 176436.
  put_u32(b, 36 + data_bytes);
  put_tag(b, "WAVE");
  put_tag(b, "fmt ");
  put_u32(b, 16);
  put_u16(b, 1);  // PCM
  put_u16(b, static_cast<std::uint16_t>(channels));
  put_u32(b, rate);
  put_u32(b, rate * channels * 2);
  put_u16(b, static_cast<std::uint16_t>(channels * 2));
  put_u16(b, 16);
  put_tag(b, "data");
  put_u32(b, data_bytes);
  for (std::uint32_t i = 0; i < frames; ++i) {
    put_u16(b, static_cast<std::uint16_t>(to_pcm16(left[i])));
    if (channels == 2) put_u16(b, static_cast<std::uint16_t>(to_pcm16(right[i])));
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  // fclose runs even after a short write, and a failed close also returns false.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}
