// The browser build reads bitmaps and WAV files and writes PNGs without SDL
// or libpng (platform/file_formats.h). Held here to what those libraries
// make of the same files, for every picture and sound the game ships and
// for the bitmap layouts a player's own files may use.
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/file_formats.h"
#include "platform/mixer.h"
#include "platform/platform.h"

namespace {

// Reads a whole file, capped at 64 << 20 bytes (64 MiB).
std::vector<uint8_t> bytes_of(const std::string& path) {
  std::vector<uint8_t> out;
  read_regular_file(path, 64u << 20, &out);
  return out;
}

// SDL's reading of a bitmap, as 0x00RRGGBB pixels.
bool sdl_bmp(const std::vector<uint8_t>& file, int* w, int* h, std::vector<uint32_t>* px) {
  // The 1 makes SDL close the memory stream. Converting to ARGB8888 puts every bitmap depth into
  // one 32-bit layout. Masking with 0xFFFFFF drops alpha, giving the 0x00RRGGBB form that
  // decode_bmp returns.
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  if (!loaded) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return false;
  *w = s->w;
  *h = s->h;
  px->resize(static_cast<size_t>(s->w) * s->h);
  // Each row starts at pitch bytes, which SDL may pad past w * 4, so rows are found through pitch
  // and not by width.
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      (*px)[static_cast<size_t>(y) * s->w + x] =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFFu;
  SDL_FreeSurface(s);
  return true;
}

// Both readers must agree on width, height and every pixel. An ASSERT returns only from this
// helper, so a caller's loop goes on to the next file.
void expect_same_as_sdl(const std::vector<uint8_t>& file, const std::string& what) {
  int w = 0, h = 0, sw = 0, sh = 0;
  std::vector<uint32_t> ours, sdls;
  ASSERT_TRUE(sdl_bmp(file, &sw, &sh, &sdls)) << what;
  ASSERT_TRUE(decode_bmp(file, &w, &h, &ours)) << what;
  EXPECT_EQ(w, sw) << what;
  EXPECT_EQ(h, sh) << what;
  EXPECT_TRUE(ours == sdls) << what;
}

// BMP stores fields little-endian: put16(b, 0x1234) appends 0x34 and then 0x12.
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// A 5 x 3 bitmap of the given depth, rows stored bottom-up unless top_down;
// bit-field masks written after the header when given. Pixel values come
// from a simple pattern, palette entries likewise.
std::vector<uint8_t> small_bmp(int bits, bool top_down, const uint32_t* masks) {
  const int w = 5, h = 3;
  // Rows are padded to whole 32-bit words. At 24 bits five pixels are 120 bits, and (120 + 31) /
  // 32 * 4 gives 12 bytes; at 1 bit the row is 4 bytes.
  const int row = (w * bits + 31) / 32 * 4;
  const int colours = bits <= 8 ? (1 << bits) : 0;
  const int extra = masks ? 12 : 0;
  // Pixel data follows the 14-byte file header, the 40-byte info header, 12 bytes of masks when
  // given and 4 bytes per palette entry. For 8 bits with no masks that is 14 + 40 + 256 * 4 =
  // 1078.
  const int data_at = 14 + 40 + extra + colours * 4;
  std::vector<uint8_t> b = {'B', 'M'};
  put32(b, data_at + row * h);
  put32(b, 0);
  put32(b, data_at);
  put32(b, 40);
  put32(b, w);
  // A negative height marks rows stored top-down; the cast keeps its two's-complement bits.
  put32(b, static_cast<uint32_t>(top_down ? -h : h));
  put16(b, 1);
  put16(b, bits);
  // Compression 3 means bit-field masks follow the header; 0 means plain uncompressed pixels.
  put32(b, masks ? 3 : 0);
  put32(b, row * h);
  put32(b, 2835);
  put32(b, 2835);
  put32(b, 0);
  put32(b, 0);
  for (int i = 0; i < extra / 4; ++i) put32(b, masks[i]);
  // Each entry is written low byte first, so its bytes come out as blue, green, red, then the
  // fourth byte.
  for (int i = 0; i < colours; ++i) put32(b, (i * 37u) << 16 | (255 - i) << 8 | (i * 91u & 0xFF));
  for (int y = 0; y < h; ++y) {
    std::vector<uint8_t> r(row, 0);
    for (int x = 0; x < w; ++x) {
      // A multiplicative hash of the position. Each depth takes bits from a different shift, so
      // neighbouring pixels differ.
      const uint32_t v = (x * 7919u + y * 104729u) * 2654435761u;
      switch (bits) {
        // The leftmost pixel of a 1-bit byte sits in its high bit, and of a 4-bit byte in its high
        // nibble.
        case 1: r[x / 8] |= ((v >> 7) & 1) << (7 - x % 8); break;
        case 4: r[x / 2] |= ((v >> 9) & 15) << (x % 2 ? 0 : 4); break;
        case 8: r[x] = static_cast<uint8_t>(v >> 11); break;
        case 16: r[x * 2] = v & 0xFF, r[x * 2 + 1] = (v >> 8) & 0xFF; break;
        case 24: r[x * 3] = v & 0xFF, r[x * 3 + 1] = (v >> 8) & 0xFF, r[x * 3 + 2] = (v >> 16) & 0xFF; break;
        case 32: std::memcpy(&r[x * 4], &v, 4); break;
      }
    }
    b.insert(b.end(), r.begin(), r.end());
  }
  return b;
}

// Every .bmp under data, more than 20 of them, must decode the way SDL decodes it.
TEST(FileFormats, EveryPictureOfTheGameReadsAsSdlReadsIt) {
  const std::vector<std::string> names = list_files(game_path("data"), "*.bmp");
  ASSERT_GT(names.size(), 20u);
  for (const std::string& name : names) expect_same_as_sdl(bytes_of(game_path("data/" + name)), name);
}

TEST(FileFormats, BitmapLayoutsReadAsSdlReadsThem) {
  // (5-6-5 bitmaps are left out: SDL's 5-6-5 blitter spreads six bits to
  // 254 at most, the browser build's reader to 255.)
  const uint32_t rgb555[3] = {0x7C00, 0x03E0, 0x001F};
  // Red in the low byte and blue in the high byte: the reverse of plain 32-bit order. A reader
  // that skipped the masks would swap red and blue.
  const uint32_t bgr32[3] = {0x000000FF, 0x0000FF00, 0x00FF0000};
  struct Case {
    const char* what;
    int bits;
    bool top_down;
    const uint32_t* masks;
  } cases[] = {
      {"1-bit palette", 1, false, nullptr}, {"4-bit palette", 4, false, nullptr},
      {"8-bit palette", 8, false, nullptr}, {"8-bit top-down", 8, true, nullptr},
      {"16-bit 5-5-5", 16, false, nullptr}, {"16-bit 5-5-5 masks", 16, false, rgb555},
      {"24-bit", 24, false, nullptr},       {"24-bit top-down", 24, true, nullptr},
      {"32-bit", 32, false, nullptr},       {"32-bit masks, blue high", 32, false, bgr32},
  };
  for (const Case& c : cases) expect_same_as_sdl(small_bmp(c.bits, c.top_down, c.masks), c.what);
}

TEST(FileFormats, NotABitmapIsRefused) {
  std::vector<uint8_t> cut = small_bmp(24, false, nullptr);
  cut.resize(cut.size() - 10);  // the last row short
  std::vector<uint8_t> rle = small_bmp(8, false, nullptr);
  // Byte 30 is the compression field (the 14-byte file header plus 16), and 1 there means 8-bit
  // run-length coding.
  rle[30] = 1;  // run-length coded: not read
  std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
  int w, h;
  std::vector<uint32_t> px;
  // Each must fail: short pixel data, an unread compression, and five bytes that cannot hold a
  // header.
  for (const std::vector<uint8_t>* file : {&cut, &rle, &text}) EXPECT_FALSE(decode_bmp(*file, &w, &h, &px));
}

// The desktop's reading of a WAV file: SDL's loader and converter.
std::vector<int16_t> sdl_wav(const std::vector<uint8_t>& file) {
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  std::vector<int16_t> out;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &spec, &buf, &len))
    return out;
  // Converts to signed 16-bit stereo at the mixer rate, the form decode_wav's output is compared
  // in.
  SDL_AudioStream* st = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, mix_rate);
  SDL_AudioStreamPut(st, buf, static_cast<int>(len));
  // Flushing releases the samples the converter holds back, before the available count is read.
  SDL_AudioStreamFlush(st);
  out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(st)) / 2);
  const int got = SDL_AudioStreamGet(st, out.data(), static_cast<int>(out.size() * 2));
  // Bytes become samples, rounded down to an even count so that only whole left-right pairs
  // remain. A negative return counts as none.
  out.resize(static_cast<size_t>(std::max(got, 0)) / 2 & ~size_t{1});
  SDL_FreeAudioStream(st);
  SDL_FreeWAV(buf);
  return out;
}

// Each shipped .wav, more than 10 of them, must match SDL in length and in every sample.
TEST(FileFormats, EverySoundEffectDecodesAsSdlDecodesIt) {
  const std::vector<std::string> names = list_files(game_path("data"), "*.wav");
  ASSERT_GT(names.size(), 10u);
  for (const std::string& name : names) {
    const std::vector<uint8_t> file = bytes_of(game_path("data/" + name));
    std::vector<int16_t> ours;
    ASSERT_TRUE(decode_wav(file, &ours)) << name;
    const std::vector<int16_t> sdls = sdl_wav(file);
    ASSERT_FALSE(sdls.empty()) << name;
    EXPECT_TRUE(ours == sdls) << name << ": " << ours.size() << " samples, SDL " << sdls.size();
  }
}

// encode_png's output is read back through libpng's simplified API as 8-bit RGB.
TEST(FileFormats, PngReadsBackThroughLibpng) {
  // Wider than one stored deflate block per row group, with every channel busy.
  const int w = 640, h = 480;
  std::vector<uint32_t> px(w * h);
  // A multiplicative hash keeps all 24 colour bits busy across the picture.
  for (int i = 0; i < w * h; ++i) px[i] = (static_cast<uint32_t>(i) * 2654435761u) & 0xFFFFFFu;
  const std::vector<uint8_t> png = encode_png(px.data(), w, h);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  ASSERT_EQ(image.width, static_cast<uint32_t>(w));
  ASSERT_EQ(image.height, static_cast<uint32_t>(h));
  size_t wrong = 0;
  for (int i = 0; i < w * h; ++i)
    if (((rgb[i * 3] << 16) | (rgb[i * 3 + 1] << 8) | rgb[i * 3 + 2]) != static_cast<int>(px[i])) ++wrong;
  EXPECT_EQ(wrong, 0u);
}

}  // namespace
