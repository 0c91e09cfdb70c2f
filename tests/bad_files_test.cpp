// Bad files never hurt: pictures whose headers lie about their size, and
// FIFOs or devices where a replay, a record, a setting, a picture, a sound or
// a script should be. Each is refused at once, as a missing file would be.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "frontend/records.h"
#include "frontend/replay.h"
#include "platform/platform.h"
#include "play/player.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Writes v little-endian, low byte first, into b[at] to b[at + 3]; b must already reach at + 4.
// For example, 54 becomes the bytes 54, 0, 0, 0.
void put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A Windows bitmap header (54 bytes) claiming w x h at 'bits' per pixel,
// followed by data_bytes bytes of pixels.
Bytes bitmap(int32_t w, int32_t h, int bits, size_t data_bytes, uint32_t compression = 0) {
  // Every byte starts as 0x40, so the pixel data after the header is non-zero filler; the header
  // bytes are all overwritten below.
  Bytes b(54 + data_bytes, 0x40);
  b[0] = 'B';
  b[1] = 'M';
  // The file-size field is at offset 2, the reserved word at 6 and the pixel-data offset at 10
  // (54, so pixels start right after the header); 40 at offset 14 is the info header's own size.
  put32(b, 2, static_cast<uint32_t>(b.size()));
  put32(b, 6, 0);
  put32(b, 10, 54);
  put32(b, 14, 40);
  put32(b, 18, static_cast<uint32_t>(w));
  // A negative height goes in as its two's-complement bits, which is how a top-down bitmap is
  // stored.
  put32(b, 22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[27] = 0;
  b[28] = static_cast<uint8_t>(bits);
  b[29] = 0;
  put32(b, 30, compression);
  // Image size, resolution and palette counts are left at zero.
  for (size_t i = 34; i < 54; ++i) b[i] = 0;
  return b;
}

// Rows are padded to whole 4-byte words. For 4 wide at 24 bits: (96 + 31) / 32 * 4 = 12 bytes a
// row, times 4 rows gives 48. A negative height counts by its magnitude.
size_t rows_of(int32_t w, int bits, int32_t h) { return static_cast<size_t>((w * bits + 31) / 32 * 4) * (h < 0 ? -h : h); }

std::string folder() {
  // Created once per process and shared by every test here, so names inside it are reused across
  // tests.
  static const std::string f = scratch_folder("bad-files");
  return f;
}

// Removes whatever sits at the path first, then writes the bytes as a fresh regular file and
// returns its path.
std::string put(const std::string& name, const Bytes& bytes) {
  const std::string path = folder() + "/" + name;
  // A FIFO of the same name left by another test would block the write.
  fs::remove(path);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::string fifo(const std::string& name) {
  const std::string path = folder() + "/" + name;
  fs::remove(path);
  // A failed mkfifo is recorded as a test failure, but the path is still returned.
  EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
  return path;
}

bool still_a_fifo(const std::string& path) {
  struct stat st;
  // Uses lstat so a symlink is not followed: the path itself must still be a FIFO, which shows a
  // save did not replace it with a regular file.
  return lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

TEST(BadFiles, PicturesWhoseHeadersClaimTooMuchAreRefused) {
  struct Case {
    const char* what;
    Bytes file;
    bool loads;
  } cases[] = {
      {"a complete 4 x 4", bitmap(4, 4, 24, rows_of(4, 24, 4)), true},
      {"a complete 4 x 4 stored top-down", bitmap(4, -4, 24, rows_of(4, 24, 4)), true},
      {"8192 wide, the largest taken", bitmap(8192, 1, 24, rows_of(8192, 24, 1)), true},
      {"30000 x 30000 in 54 bytes", bitmap(30000, 30000, 24, 0), false},
      {"30000 x 30000 stored top-down in 54 bytes", bitmap(30000, -30000, 24, 0), false},
      {"8193 wide with all its data", bitmap(8193, 1, 24, rows_of(8193, 24, 1)), false},
      {"8193 high with all its data", bitmap(1, 8193, 8, rows_of(1, 8, 8193) + 1024), false},
      {"100 x 100 with one row of data", bitmap(100, 100, 24, rows_of(100, 24, 1)), false},
      {"the most negative height", bitmap(4, INT32_MIN, 24, 64), false},
      {"no width", bitmap(0, 4, 24, 64), false},
      {"run-length 8000 x 8000 in 100 bytes", bitmap(8000, 8000, 8, 1024 + 100, 1), false},
  };
  for (const Case& c : cases) {
    // Every case reuses the same name; put removes the previous file before writing.
    const int h = load_picture(put("picture.bmp", c.file));
    EXPECT_EQ(h > 0, c.loads) << c.what;
    delete_picture(h);
  }
}

TEST(BadFiles, FifosAndDevicesAreRefusedWithoutWaiting) {
  const std::string old_root = game_root();
  const std::string root = folder() + "/root";
  fs::create_directories(root + "/option");
  // The game root is moved to a scratch root so that option/rota.dat resolves to the FIFO made
  // below; it is restored at the end.
  set_game_root(root);
  const std::string zero_ogg = folder() + "/zero.ogg", zero_bmp = folder() + "/zero.bmp";
  fs::remove(zero_ogg);
  fs::remove(zero_bmp);
  fs::create_symlink("/dev/zero", zero_ogg);
  fs::create_symlink("/dev/zero", zero_bmp);
  const std::string replay = fifo("replay.rpy"), record = fifo("record.rpy"), picture = fifo("picture.bmp");
  const std::string track = fifo("track.ogg"), effect = fifo("effect.wav"), script = fifo("script.txt");
  fifo("root/option/rota.dat");
  // Leaves a FIFO at the temporary name that saving to part.rpy writes through first.
  fifo("part.rpy.part");

  // Opening a FIFO for reading with no writer blocks under POSIX, so a loader that waited would
  // hang; the time limit turns that into a failure.
  must_return_within(std::chrono::seconds(20), "reading a FIFO as a replay", [&] {
    // Seeding a different byte shows whether a refused load reset the buffer as it does for a
    // missing file.
    replay_buffer[40] = 7;
    EXPECT_FALSE(load_replay(replay));
    EXPECT_EQ(replay_buffer[40], 48) << "read as a missing file: the filler";
    EXPECT_FALSE(load_replay("/dev/zero"));
  });
  must_return_within(std::chrono::seconds(20), "recording into a FIFO", [&] {
    EXPECT_FALSE(save_replay_to(record));
    EXPECT_TRUE(still_a_fifo(record));
    EXPECT_FALSE(save_replay_to(folder() + "/part.rpy")) << "its temporary name is a FIFO";
  });
  must_return_within(std::chrono::seconds(20), "the rotation setting in a FIFO", [&] {
    // A refused load must leave the setting as it was, and the save must not replace the FIFO; the
    // setting is reset to 0 afterwards.
    rotation_option = 1;
    load_rotation();
    EXPECT_EQ(rotation_option, 1);
    save_rotation();
    EXPECT_TRUE(still_a_fifo(root + "/option/rota.dat"));
    rotation_option = 0;
  });
  must_return_within(std::chrono::seconds(20), "pictures from a FIFO or /dev/zero", [&] {
    EXPECT_LE(load_picture(picture), 0);
    EXPECT_LE(load_picture(zero_bmp), 0);
  });
  must_return_within(std::chrono::seconds(20), "sounds from a FIFO or /dev/zero", [&] {
    // Both load paths are checked, then the default Decoded mode is restored for later tests.
    for (SoundLoad mode : {SoundLoad::Decoded, SoundLoad::Streamed}) {
      set_sound_load_mode(mode);
      EXPECT_LE(load_sound(track), 0);
      EXPECT_LE(load_sound(effect), 0);
      EXPECT_LE(load_sound(zero_ogg), 0);
    }
    set_sound_load_mode(SoundLoad::Decoded);
  });
  must_return_within(std::chrono::seconds(20), "an input script from a FIFO", [&] {
    std::string error;
    EXPECT_FALSE(load_input_script(script, &error));
    // The error text must name the offending path.
    EXPECT_NE(error.find(script), std::string::npos);
  });
  set_game_root(old_root);
}

TEST(BadFiles, ASoundFileBeyondTheSizeCapIsRefused) {
  // A sparse file: 65 MiB long without taking the room.
  const std::string path = folder() + "/huge.ogg";
  const Bytes head = [] {
    std::ifstream in(game_path("data/warning.ogg"), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  put("huge.ogg", head);
  // 65u << 20 is 68157440 bytes; the file grows sparsely past the cap while its head is still a
  // real track.
  fs::resize_file(path, 65u << 20);
  set_sound_load_mode(SoundLoad::Streamed);
  EXPECT_LE(load_sound(path), 0);
  // Shrinking back to the track's true length shows the refusal came from the size alone.
  fs::resize_file(path, head.size());
  const int h = load_sound(path);
  EXPECT_GT(h, 0) << "the same track at its own size loads";
  delete_sound(h);
  set_sound_load_mode(SoundLoad::Decoded);
}

namespace {

void put16(Bytes& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// A 16-bit PCM WAV file with `frames` frames of sound whose sound chunk
// claims `claimed` bytes (its true size when 0).
Bytes wav(int channels, uint32_t rate, size_t frames, uint32_t claimed = 0) {
  // Each frame holds two bytes per channel; wav(1, 44100, 441) gives 882 bytes of sound in a
  // 926-byte file, so claiming 883 is one byte too many.
  const size_t sound = frames * channels * 2;
  Bytes b(44 + sound, 0);
  // The xxxx is a placeholder, overwritten next with the RIFF size, which counts everything after
  // its first 8 bytes.
  std::memcpy(&b[0], "RIFFxxxxWAVEfmt ", 16);
  put32(b, 4, static_cast<uint32_t>(b.size() - 8));
  put32(b, 16, 16);
  // Format 1 is PCM; the byte rate and block align follow from channels times 2 bytes.
  put16(b, 20, 1);
  put16(b, 22, static_cast<uint32_t>(channels));
  put32(b, 24, rate);
  put32(b, 28, rate * channels * 2);
  put16(b, 32, static_cast<uint32_t>(channels * 2));
  put16(b, 34, 16);
  std::memcpy(&b[36], "data", 4);
  put32(b, 40, claimed ? claimed : static_cast<uint32_t>(sound));
  // Only each sample's high byte is set, to i % 64, so the sound is not silent; the sound length
  // is even, so i + 1 stays in range.
  for (size_t i = 44; i < b.size(); i += 2) b[i + 1] = static_cast<uint8_t>(i % 64);
  return b;
}

}  // namespace

// Sound effects are mono or stereo at 8 to 192 kHz, and a chunk never claims
// more than its file holds: anything else is refused as a missing sound is,
// before the loader asks for memory for what it claims.
TEST(BadFiles, SoundEffectsOutsideTheFormatsWeMixAreRefused) {
  struct Case {
    const char* what;
    Bytes file;
    bool loads;
  } cases[] = {
      {"mono at 44.1 kHz", wav(1, 44100, 441), true},
      {"stereo at 8 kHz, the lowest rate taken", wav(2, 8000, 80), true},
      {"mono at 192 kHz, the highest rate taken", wav(1, 192000, 1920), true},
      {"mono at 7999 Hz", wav(1, 7999, 80), false},
      {"mono at 192001 Hz", wav(1, 192001, 1920), false},
      {"mono at 1 Hz", wav(1, 1, 4000), false},
      {"three channels", wav(3, 44100, 441), false},
      {"no channel", wav(0, 44100, 441), false},
      {"a sound chunk claiming 2 GB in a 44-byte file", wav(1, 44100, 0, 0x7FFFFFF0u), false},
      {"a sound chunk claiming one byte more than the file holds", wav(1, 44100, 441, 883), false},
  };
  // Every case is loaded in Decoded mode, whatever an earlier test left set.
  set_sound_load_mode(SoundLoad::Decoded);
  for (const Case& c : cases) {
    const int h = load_sound(put("format.wav", c.file));
    EXPECT_EQ(h > 0, c.loads) << c.what;
    delete_sound(h);
  }
}
