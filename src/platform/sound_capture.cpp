// The sound capture file: a plain WAV (RIFF, 16-bit PCM, stereo, 44.1 kHz),
// written as the frames come and given its lengths when it is closed.
#include "platform/sound_capture.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/mixer.h"
#include "platform/platform.h"

namespace {

FILE* capture_file = nullptr;
uint64_t data_bytes = 0;
bool capture_failed = false;

void put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

// The 44-byte header; lengths past what a RIFF file can state are capped
// (over six hours of sound).
void fill_header(uint8_t* h, uint64_t bytes) {
  const uint32_t data = static_cast<uint32_t>(std::min<uint64_t>(bytes, 0xFFFFFFFFull - 36));
  std::copy_n("RIFF", 4, h);
  put32(h + 4, 36 + data);
  std::copy_n("WAVEfmt ", 8, h + 8);
  put32(h + 16, 16);
  put16(h + 20, 1);  // PCM
  put16(h + 22, 2);
  put32(h + 24, mix_rate);
  put32(h + 28, mix_rate * 4);
  put16(h + 32, 4);
  put16(h + 34, 16);
  std::copy_n("data", 4, h + 36);
  put32(h + 40, data);
}

}  // namespace

bool open_sound_capture(const std::string& path) {
  close_sound_capture();
  capture_file = open_regular_file_for_writing(path);
  if (!capture_file) return false;
  uint8_t header[44];
  fill_header(header, 0);
  data_bytes = 0;
  capture_failed = std::fwrite(header, 1, sizeof header, capture_file) != sizeof header;
  return !capture_failed;
}

void write_sound_capture(const int16_t* samples, int frames) {
  if (!capture_file || capture_failed) return;
  // Little-endian whatever the machine.
  static std::vector<uint8_t> bytes;
  bytes.resize(static_cast<size_t>(frames) * 4);
  for (int i = 0; i < frames * 2; ++i) put16(&bytes[static_cast<size_t>(i) * 2], static_cast<uint16_t>(samples[i]));
  if (std::fwrite(bytes.data(), 1, bytes.size(), capture_file) != bytes.size()) capture_failed = true;
  data_bytes += bytes.size();
}

bool close_sound_capture() {
  if (!capture_file) return true;
  uint8_t header[44];
  fill_header(header, data_bytes);
  bool ok = !capture_failed && std::fseek(capture_file, 0, SEEK_SET) == 0 &&
            std::fwrite(header, 1, sizeof header, capture_file) == sizeof header;
  ok = std::fclose(capture_file) == 0 && ok;
  capture_file = nullptr;
  return ok;
}
