// A music track of data/ that a modder replaced: the input is read as the
// game reads its music (an Ogg Vorbis file kept compressed and decoded while
// it plays), played on a loop to its end and on through the loop's start;
// then decoded whole at load, the other way the mixer takes Ogg Vorbis.
#include <algorithm>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "platform/mixer.h"
#include "platform/platform.h"

namespace {

constexpr int block_frames = 1024;
// Played for at most this long before the loop, and this long past it.
constexpr int64_t longest_played = 20LL * mix_rate;
constexpr int64_t past_loop = mix_rate / 2;

// The Ogg page checksum: CRC-32, polynomial 0x04C11DB7, no reflection,
// over the page with its checksum field zeroed.
uint32_t page_crc(const uint8_t* p, size_t n) {
  uint32_t crc = 0;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t byte = (i >= 22 && i < 26) ? 0 : p[i];
    crc ^= static_cast<uint32_t>(byte) << 24;
    for (int b = 0; b < 8; ++b) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

// Makes every whole page's checksum right again, so a mutated file reaches
// the decoder instead of being dropped page by page by the Ogg layer.
void fix_page_checksums(uint8_t* data, size_t size) {
  size_t at = 0;
  while (at + 27 <= size) {
    if (std::memcmp(data + at, "OggS", 4) != 0) {
      ++at;
      continue;
    }
    const int segments = data[at + 26];
    size_t page = 27 + static_cast<size_t>(segments);
    if (at + page > size) return;
    for (int s = 0; s < segments; ++s) page += data[at + 27 + s];
    if (at + page > size) return;
    const uint32_t crc = page_crc(data + at, page);
    for (int i = 0; i < 4; ++i) data[at + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
    at += page;
  }
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

// libFuzzer's own mutations, with the pages' checksums mended afterwards.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned int) {
  size = LLVMFuzzerMutate(data, size, max_size);
  fix_page_checksums(data, size);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_platform();
  const std::string path = fuzz_write("music/track.ogg", data, size);

  set_sound_load_mode(SoundLoad::Streamed);
  int handle = load_sound(path);
  if (handle > 0) {
    const int64_t length = static_cast<int64_t>(sound_length_ms(handle)) * mix_rate / 1000;
    set_mixing(true);
    play_sound(handle, true);
    std::vector<int16_t> out(block_frames * 2);
    const int64_t to_play = std::min(length, longest_played) + past_loop;
    for (int64_t done = 0; done < to_play; done += block_frames) mix_audio(out.data(), block_frames);
    stop_sound(handle);
    // The cut-off track fades out.
    mix_audio(out.data(), block_frames);
    delete_sound(handle);
    set_mixing(false);
  }

  set_sound_load_mode(SoundLoad::Decoded);
  handle = load_sound(path);
  if (handle > 0) delete_sound(handle);
  return 0;
}
