// Bitmaps and WAV files read, PNG files written, by hand (see file_formats.h).
#include "platform/file_formats.h"

#include <cmath>
#include <cstring>

#include "platform/mixer.h"

namespace {

// A colour channel under a bit-field mask, widened to 8 bits.
uint32_t channel(uint32_t value, uint32_t mask) {
  // A zero mask selects nothing, and returning here also keeps the search below from shifting past
  // bit 31 without finding a set bit.
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  int bits = 0;
  while (shift + bits < 32 && ((mask >> (shift + bits)) & 1)) ++bits;
  uint32_t v = (value & mask) >> shift;
  // Wider channels keep their top 8 bits, so a 10-bit value of 1023 gives 255.
  if (bits >= 8) return v >> (bits - 8);
  // Narrower channels are spread over 0..255 (5-bit 31 becomes 255), rounded down.
  return v * 255 / ((1u << bits) - 1);
}

}  // namespace

bool decode_bmp(const std::vector<uint8_t>& b, int* w_out, int* h_out, std::vector<uint32_t>* pixels) {
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t data_at = le32(&b[10]);
  const uint32_t header = le32(&b[14]);
  // The info header has to fit in the file, since its fields are read from byte 14 onwards.
  if (header < 12 || 14 + static_cast<size_t>(header) > b.size()) return false;
  int64_t w, h;
  uint32_t bits, compression = 0, colours = 0;
  // A 12-byte header is the old core form: its width and height are 16-bit, and it has no
  // compression or palette-count fields.
  if (header == 12) {
    w = static_cast<int16_t>(le16(&b[18]));
    h = static_cast<int16_t>(le16(&b[20]));
    bits = le16(&b[24]);
  } else {
    // Longer headers are read through their colour-count field at byte 46, so at least 40 bytes of
    // header must exist.
    if (b.size() < 14 + 40) return false;
    w = static_cast<int32_t>(le32(&b[18]));
    h = static_cast<int32_t>(le32(&b[22]));
    bits = le16(&b[28]);
    compression = le32(&b[30]);
    colours = le32(&b[46]);
  }
  // A negative height marks rows stored top first; most files store the bottom row first.
  const bool top_down = h < 0;
  if (h < 0) h = -h;
  // The 16384 cap keeps w * h and row_bytes * h far from overflowing.
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  // Masks: BI_BITFIELDS (3) gives them after a 40-byte header, or inside a
  // longer one; without them 16 bits is 5-5-5 and 32 bits is 8-8-8.
  uint32_t masks[3] = {0, 0, 0};
  if (compression == 3) {
    // The masks are read at byte 54 whatever the header length, right after the 40 standard header
    // bytes.
    if (b.size() < 14 + 40 + 12) return false;
    for (int i = 0; i < 3; ++i) masks[i] = le32(&b[54 + 4 * i]);
  } else if (compression != 0) {
    return false;
  } else if (bits == 16) {
    masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  } else if (bits == 32) {
    masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  std::vector<uint32_t> palette;
  if (bits <= 8) {
    // Core-header palettes hold 3 bytes an entry (B, G, R), later ones 4.
    const size_t entry = header == 12 ? 3 : 4;
    size_t count = colours ? colours : (1u << bits);
    if (count > 256) count = 256;
    const size_t at = 14 + header;
    if (at + count * entry > b.size()) return false;
    for (size_t i = 0; i < count; ++i) {
      const uint8_t* e = &b[at + i * entry];
      palette.push_back((static_cast<uint32_t>(e[2]) << 16) | (e[1] << 8) | e[0]);
    }
    // Padding to 256 entries lets any 8-bit index read the palette without a bounds check;
    // unlisted colours come out black.
    palette.resize(256, 0);
  }
  // Rows are padded to whole 4-byte words: 3 pixels at 24 bits take 9 bytes, stored as 12.
  const size_t row_bytes = (static_cast<size_t>(w) * bits + 31) / 32 * 4;
  if (data_at > b.size() || row_bytes * h > b.size() - data_at) return false;
  pixels->assign(static_cast<size_t>(w * h), 0);
  for (int64_t y = 0; y < h; ++y) {
    const uint8_t* row = &b[data_at + row_bytes * (top_down ? y : h - 1 - y)];
    uint32_t* out = pixels->data() + y * w;
    for (int64_t x = 0; x < w; ++x) {
      switch (bits) {
        // Pixels are packed from the high bit down, so pixel 0 is bit 7 of the first byte; 4-bit
        // pixels put the even pixel in the high nibble.
        case 1: out[x] = palette[(row[x / 8] >> (7 - x % 8)) & 1]; break;
        case 4: out[x] = palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 15]; break;
        case 8: out[x] = palette[row[x]]; break;
        case 24: out[x] = (static_cast<uint32_t>(row[x * 3 + 2]) << 16) | (row[x * 3 + 1] << 8) | row[x * 3]; break;
        default: {
          const uint32_t v = bits == 16 ? le16(&row[x * 2]) : le32(&row[x * 4]);
          out[x] = (channel(v, masks[0]) << 16) | (channel(v, masks[1]) << 8) | channel(v, masks[2]);
        }
      }
    }
  }
  *w_out = static_cast<int>(w);
  *h_out = static_cast<int>(h);
  return true;
}

bool decode_wav(const std::vector<uint8_t>& b, std::vector<int16_t>* stereo) {
  if (b.size() < 12 || std::memcmp(&b[0], "RIFF", 4) != 0 || std::memcmp(&b[8], "WAVE", 4) != 0) return false;
  uint32_t channels = 0, rate = 0, bits = 0;
  const uint8_t* data = nullptr;
  size_t data_bytes = 0;
  size_t at = 12;
  // The chunks are walked in order, and the walk stops at "data", so a "fmt " chunk after it is
  // never seen and the file is refused.
  while (at + 8 <= b.size()) {
    const uint32_t size = le32(&b[at + 4]);
    const uint8_t* body = &b[at + 8];
    const size_t left = b.size() - at - 8;
    if (!std::memcmp(&b[at], "fmt ", 4)) {
      if (size < 16 || left < 16) return false;
      if (le16(body) != 1) return false;  // PCM only
      channels = le16(body + 2);
      rate = le32(body + 4);
      bits = le16(body + 14);
    } else if (!std::memcmp(&b[at], "data", 4)) {
      data = body;
      // A data chunk claiming more than the file holds is cut to the bytes actually present.
      data_bytes = size < left ? size : left;
      break;
    }
    // Chunks with an odd size are followed by one pad byte.
    at += 8 + static_cast<size_t>(size) + (size & 1);
  }
  if (!data || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < 1000 || rate > 192000)
    return false;
  const size_t bytes_per_frame = channels * bits / 8;
  // A trailing partial frame is dropped.
  const size_t frames = data_bytes / bytes_per_frame;
  // Samples pass through the desktop's float form on the way, as SDL's
  // converter takes them: s / 32768 and back times 32767, to the nearest.
  auto sample = [&](size_t frame, uint32_t ch) -> int16_t {
    const uint8_t* p = data + frame * bytes_per_frame + ch * (bits / 8);
    // 8-bit samples are unsigned around 128. As an example, 16-bit 32767 gives 0.99997, times
    // 32767 is 32766.0003, rounding to 32766, and -32768 becomes -32767.
    const float f = bits == 8 ? static_cast<float>(static_cast<int>(p[0]) - 128) / 128.0f
                              : static_cast<float>(static_cast<int16_t>(le16(p))) / 32768.0f;
    return static_cast<int16_t>(std::nearbyint(f * 32767.0f));
  };
  stereo->clear();
  if (rate == static_cast<uint32_t>(mix_rate)) {
    stereo->resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
      (*stereo)[2 * i] = sample(i, 0);
      (*stereo)[2 * i + 1] = sample(i, channels - 1);
    }
    return true;
  }
  // Another rate: straight lines between the file's samples.
  const size_t out_frames = static_cast<size_t>(static_cast<uint64_t>(frames) * mix_rate / rate);
  stereo->resize(out_frames * 2);
  for (size_t i = 0; i < out_frames; ++i) {
    // Output frame 3 at half the mix rate maps to source position 1.5, giving i0 = 1, i1 = 2 and f
    // = 0.5.
    const double at_source = static_cast<double>(i) * rate / mix_rate;
    const size_t i0 = static_cast<size_t>(at_source);
    // The last source frame has no successor, so it is blended with itself.
    const size_t i1 = i0 + 1 < frames ? i0 + 1 : i0;
    const double f = at_source - static_cast<double>(i0);
    for (uint32_t c = 0; c < 2; ++c) {
      const uint32_t ch = c < channels ? c : 0;
      (*stereo)[2 * i + c] = static_cast<int16_t>(sample(i0, ch) * (1.0 - f) + sample(i1, ch) * f);
    }
  }
  return true;
}

namespace {

uint32_t crc_table[256];

uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
  // The table is filled on first use. Entry 0 is always zero, so a nonzero entry 1 shows it has
  // been built. The constant is the reflected CRC-32 polynomial that PNG uses.
  if (!crc_table[1]) {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      crc_table[i] = c;
    }
  }
  // The register is inverted before and after the loop, so a running CRC can be passed back in
  // through crc.
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = crc_table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// PNG stores its lengths and CRCs big-endian.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
  put32(out, static_cast<uint32_t>(body.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  // The CRC covers the chunk type and body but not the length field.
  put32(out, crc32(&out[start], out.size() - start));
}

}  // namespace

std::vector<uint8_t> encode_png(const uint32_t* px, int w, int h) {
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(h) * (1 + w * 3));
  for (int y = 0; y < h; ++y) {
    // Every scanline starts with its filter type byte, so each row takes 1 + 3w bytes.
    raw.push_back(0);  // no filter
    for (int x = 0; x < w; ++x) {
      const uint32_t c = px[static_cast<size_t>(y) * w + x];
      raw.push_back(static_cast<uint8_t>(c >> 16));
      raw.push_back(static_cast<uint8_t>(c >> 8));
      raw.push_back(static_cast<uint8_t>(c));
    }
  }
  // This is the zlib header for deflate with a 32K window; 0x7801 is divisible by 31, as zlib
  // requires.
  std::vector<uint8_t> z = {0x78, 0x01};
  // The Adler-32 checksum of the uncompressed bytes goes after the deflate data.
  uint32_t a = 1, bsum = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    bsum = (bsum + a) % 65521;
  }
  // A stored block holds at most 65535 bytes. The at == 0 clause writes one empty final block when
  // there are no rows, and the loop then stops at the break.
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
    // The first byte sets BFINAL on the last block, with block type 00 (stored).
    z.push_back(at + n >= raw.size() ? 1 : 0);
    // LEN and then its ones' complement NLEN follow, both little-endian as deflate requires.
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    if (raw.empty()) break;
  }
  put32(z, (bsum << 16) | a);
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  put32(ihdr, static_cast<uint32_t>(w));
  put32(ihdr, static_cast<uint32_t>(h));
  // The IHDR fields are bit depth 8, colour type 2 (RGB), then compression, filter and interlace,
  // all 0.
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  return out;
}
