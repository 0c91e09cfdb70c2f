// Damaged music files: the mixer steps over a damaged stretch, ends a cut-off
// track at its cut, and never spins on a track that gives nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/mixer.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string put(const std::string& name, const Bytes& bytes) {
  static const std::string folder = scratch_folder("music-files");
  const std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

// The Ogg page checksum: CRC-32, polynomial 0x04C11DB7, no reflection.
uint32_t ogg_crc(const uint8_t* p, size_t n) {
  uint32_t crc = 0;
  for (size_t i = 0; i < n; ++i) {
    crc ^= static_cast<uint32_t>(p[i]) << 24;
    for (int b = 0; b < 8; ++b) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

// Every audio packet becomes one the decoder must refuse (its first bit set
// marks a header), on pages whose checksums are made right again: the file
// opens, claims its full length, and decodes to nothing.
Bytes without_any_audio(Bytes b) {
  size_t pos = 0;
  while (pos + 27 <= b.size()) {
    const int segments = b[pos + 26];
    const size_t body = pos + 27 + segments;
    size_t size = 0;
    for (int i = 0; i < segments; ++i) size += b[pos + 27 + i];
    const uint32_t sequence = b[pos + 18] | b[pos + 19] << 8 | b[pos + 20] << 16 | static_cast<uint32_t>(b[pos + 21]) << 24;
    if (sequence >= 2) {  // pages 0 and 1 hold the three headers
      size_t at = body;
      bool packet_starts = !(b[pos + 5] & 1);  // a continued packet does not
      for (int i = 0; i < segments; ++i) {
        const int lace = b[pos + 27 + i];
        if (packet_starts && lace > 0) b[at] |= 1;
        packet_starts = lace < 255;
        at += lace;
      }
      for (int i = 22; i < 26; ++i) b[pos + i] = 0;
      const uint32_t crc = ogg_crc(b.data() + pos, body + size - pos);
      for (int i = 0; i < 4; ++i) b[pos + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
    }
    pos = body + size;
  }
  return b;
}

// Mixes as an audio device would, 1024 frames a call, until the handle falls
// silent or the limit passes; returns the frames mixed.
int64_t frames_until_silent(int handle, int64_t limit) {
  std::vector<int16_t> out(1024 * 2);
  int64_t frames = 0;
  while (sound_playing(handle) && frames < limit) {
    mix_audio(out.data(), 1024);
    frames += 1024;
  }
  return frames;
}

class MusicFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    track_ = file_bytes(game_path("data/warning.ogg"));
    ASSERT_GT(track_.size(), 40000u);
    set_mixing(true);
    set_sound_load_mode(SoundLoad::Streamed);
    clean_frames_ = played_frames(put("clean.ogg", track_), false);
    ASSERT_GT(clean_frames_, 44100);
  }
  void TearDown() override {
    set_mixing(false);
    set_sound_load_mode(SoundLoad::Decoded);
  }

  // Frames a streamed one-shot play of the file lasts.
  int64_t played_frames(const std::string& path, bool loop) {
    const int h = load_sound(path);
    EXPECT_GT(h, 0) << path;
    play_sound(h, loop);
    const int64_t frames = frames_until_silent(h, 4 * 246960);
    delete_sound(h);
    return frames;
  }

  Bytes track_;
  int64_t clean_frames_ = 0;
};

}  // namespace

TEST_F(MusicFiles, ADamagedStretchIsSteppedOver) {
  // A page in the middle garbled: its checksum fails and the decoder reports
  // a hole there.
  Bytes damaged = track_;
  for (size_t i = damaged.size() / 2; i < damaged.size() / 2 + damaged.size() / 100; ++i) damaged[i] ^= 0x5A;
  const std::string path = put("damaged.ogg", damaged);
  EXPECT_GT(played_frames(path, false), clean_frames_ * 9 / 10) << "streamed: plays on after the damage";
  set_sound_load_mode(SoundLoad::Decoded);
  const int decoded = load_sound(path);
  const int clean = load_sound(put("clean.ogg", track_));
  EXPECT_GT(sound_length_ms(decoded), sound_length_ms(clean) * 9 / 10) << "decoded at load: all of it";
  delete_sound(decoded);
  delete_sound(clean);
}

TEST_F(MusicFiles, ATruncatedTrackEndsAtItsCutOrStartsAgain) {
  Bytes cut = track_;
  cut.resize(cut.size() / 2);
  const std::string path = put("cut.ogg", cut);
  const int64_t once = played_frames(path, false);
  EXPECT_GT(once, clean_frames_ / 3);
  EXPECT_LT(once, clean_frames_ * 2 / 3);
  // Looping, it starts again at its cut and keeps sounding.
  const int h = load_sound(path);
  play_sound(h, true);
  EXPECT_GE(frames_until_silent(h, 3 * once), 3 * once);
  EXPECT_TRUE(sound_playing(h));
  delete_sound(h);
}

TEST_F(MusicFiles, ATrackThatGivesNothingStopsInsteadOfSpinning) {
  const std::string path = put("nothing.ogg", without_any_audio(track_));
  for (bool loop : {false, true}) {
    const int h = load_sound(path);
    ASSERT_GT(h, 0);
    ASSERT_GT(sound_length_ms(h), 1000) << "the file still claims its length";
    play_sound(h, loop);
    must_return_within(std::chrono::seconds(20), loop ? "mixing a looping empty track" : "mixing an empty track", [] {
      std::vector<int16_t> out(1024 * 2);
      mix_audio(out.data(), 1024);
    });
    EXPECT_FALSE(sound_playing(h)) << (loop ? "looping" : "once");
    delete_sound(h);
  }
}

namespace {

// Sets every page's checksum right (after a header was changed).
Bytes with_page_checksums(Bytes b) {
  size_t pos = 0;
  while (pos + 27 <= b.size()) {
    const int segments = b[pos + 26];
    size_t size = 27 + segments;
    for (int i = 0; i < segments; ++i) size += b[pos + 27 + i];
    for (int i = 22; i < 26; ++i) b[pos + i] = 0;
    const uint32_t crc = ogg_crc(b.data() + pos, size);
    for (int i = 0; i < 4; ++i) b[pos + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
    pos += size;
  }
  return b;
}

// The track with its identification header claiming another rate.
Bytes claiming_rate(Bytes b, uint32_t rate) {
  static const uint8_t id[7] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  const auto at = std::search(b.begin(), b.end(), id, id + 7) - b.begin();
  for (int i = 0; i < 4; ++i) b[at + 12 + i] = static_cast<uint8_t>(rate >> (8 * i));
  return with_page_checksums(b);
}

// The track with its last page's position (its claimed length) set.
Bytes claiming_length(Bytes b, int64_t frames) {
  size_t pos = 0, last = 0;
  while (pos + 27 <= b.size()) {
    last = pos;
    size_t size = 27 + b[pos + 26];
    for (int i = 0; i < b[pos + 26]; ++i) size += b[pos + 27 + i];
    pos += size;
  }
  for (int i = 0; i < 8; ++i) b[last + 6 + i] = static_cast<uint8_t>(static_cast<uint64_t>(frames) >> (8 * i));
  return with_page_checksums(b);
}

}  // namespace

// A track is one Ogg Vorbis stream, mono or stereo at 8 to 192 kHz, at most
// an hour long; anything else is refused as a missing track is, in either
// load mode, before the mixer converts it (a 1 Hz claim would be converted
// into gigabytes, a length of ages overflows).
TEST_F(MusicFiles, TracksOutsideTheFormatsWeMixAreRefused) {
  Bytes chained = track_;
  const Bytes second = file_bytes(game_path("data/stage1.ogg"));
  chained.insert(chained.end(), second.begin(), second.end());
  struct Case {
    const char* what;
    Bytes file;
    bool loads;
  } cases[] = {
      {"the track as it is", track_, true},
      {"claiming 8 kHz, the lowest rate taken", claiming_rate(track_, 8000), true},
      {"claiming 192 kHz, the highest rate taken", claiming_rate(track_, 192000), true},
      {"claiming 7999 Hz", claiming_rate(track_, 7999), false},
      {"claiming 1 Hz", claiming_rate(track_, 1), false},
      {"claiming 192001 Hz", claiming_rate(track_, 192001), false},
      {"claiming an hour at 44.1 kHz", claiming_length(track_, 3600LL * 44100), true},
      {"claiming an hour and a frame", claiming_length(track_, 3600LL * 44100 + 1), false},
      {"claiming 2^62 frames", claiming_length(track_, int64_t{1} << 62), false},
      {"two tracks chained", chained, false},
  };
  for (SoundLoad mode : {SoundLoad::Streamed, SoundLoad::Decoded}) {
    set_sound_load_mode(mode);
    for (const Case& c : cases) {
      const int h = load_sound(put("claims.ogg", c.file));
      EXPECT_EQ(h > 0, c.loads) << c.what << (mode == SoundLoad::Streamed ? ", streamed" : ", decoded");
      delete_sound(h);
    }
  }
}
