// Cuts small seed files for the fuzz targets from the build's generated data:
// a corner of some pictures, the start of some sound effects and the first
// second of some music tracks, each still a well-formed file of its kind.
//   korvane_fuzz_cuts DATA_FOLDER SEEDS_FOLDER
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/sprite_catalogue.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool write_file(const std::string& path, const Bytes& b) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(out);
}

uint32_t le16(const uint8_t* p) { return p[0] | p[1] << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }
void put16(uint8_t* p, uint32_t v) { p[0] = v & 0xFF; p[1] = v >> 8 & 0xFF; }
void put32(uint8_t* p, uint32_t v) { put16(p, v & 0xFFFF); put16(p + 2, v >> 16); }

// The bottom-left corner (the first rows of a bottom-up file) of an
// uncompressed Windows bitmap, at most w x h pixels.
bool cut_bitmap(const Bytes& b, int max_w, int max_h, Bytes* out) {
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || le32(&b[14]) < 40 || le32(&b[30]) != 0) return false;
  const uint32_t data_at = le32(&b[10]);
  const int32_t w = static_cast<int32_t>(le32(&b[18]));
  const int32_t h = static_cast<int32_t>(le32(&b[22]));
  const int bits = static_cast<int>(le16(&b[28]));
  if (w < 1 || h == 0 || data_at > b.size()) return false;
  const int nw = std::min(w, max_w), nh = std::min(h < 0 ? -h : h, max_h);
  const size_t row = (static_cast<size_t>(w) * bits + 31) / 32 * 4;
  const size_t new_row = (static_cast<size_t>(nw) * bits + 31) / 32 * 4;
  if (data_at + row * nh > b.size()) return false;
  out->assign(b.begin(), b.begin() + data_at);
  for (int y = 0; y < nh; ++y) {
    const uint8_t* from = &b[data_at + row * y];
    out->insert(out->end(), from, from + new_row);
  }
  put32(&(*out)[2], static_cast<uint32_t>(out->size()));
  put32(&(*out)[18], static_cast<uint32_t>(nw));
  put32(&(*out)[22], static_cast<uint32_t>(h < 0 ? -nh : nh));
  put32(&(*out)[34], static_cast<uint32_t>(new_row * nh));
  return true;
}

// The format chunk and the first bytes of the sound of a WAV file.
bool cut_wav(const Bytes& b, size_t max_sound, Bytes* out) {
  if (b.size() < 12 || std::memcmp(&b[0], "RIFF", 4) != 0 || std::memcmp(&b[8], "WAVE", 4) != 0) return false;
  Bytes fmt, sound;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t n = le32(&b[at + 4]);
    const size_t body = at + 8, end = std::min(b.size(), body + n);
    if (std::memcmp(&b[at], "fmt ", 4) == 0) fmt.assign(b.begin() + at, b.begin() + end);
    if (std::memcmp(&b[at], "data", 4) == 0) sound.assign(b.begin() + body, b.begin() + std::min(end, body + max_sound));
    at = body + n + (n & 1);
  }
  if (fmt.empty() || sound.empty()) return false;
  const uint32_t align = std::max<uint32_t>(1, le16(&fmt[8 + 12]));
  sound.resize(sound.size() / align * align);
  *out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  out->insert(out->end(), fmt.begin(), fmt.end());
  const uint8_t head[8] = {'d', 'a', 't', 'a', 0, 0, 0, 0};
  out->insert(out->end(), head, head + 8);
  put32(&(*out)[out->size() - 4], static_cast<uint32_t>(sound.size()));
  out->insert(out->end(), sound.begin(), sound.end());
  put32(&(*out)[4], static_cast<uint32_t>(out->size() - 8));
  return true;
}

// The first whole Ogg pages of a file: its headers, then pages of sound
// until `frames` frames are reached or the cut would pass max_bytes.
bool cut_ogg(const Bytes& b, int64_t frames, size_t max_bytes, Bytes* out) {
  out->clear();
  for (size_t at = 0; at + 27 <= b.size();) {
    if (std::memcmp(&b[at], "OggS", 4) != 0) return false;
    const int segments = b[at + 26];
    if (at + 27 + segments > b.size()) return false;
    size_t body = 0;
    for (int s = 0; s < segments; ++s) body += b[at + 27 + s];
    const size_t page = 27 + segments + body;
    if (at + page > b.size()) return false;
    int64_t granule = 0;
    std::memcpy(&granule, &b[at + 6], 8);
    if (!out->empty() && out->size() + page > max_bytes) break;
    out->insert(out->end(), b.begin() + at, b.begin() + at + page);
    at += page;
    if (granule >= frames) break;
  }
  return !out->empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: korvane_fuzz_cuts DATA_FOLDER SEEDS_FOLDER\n");
    return 2;
  }
  const std::string data = std::string(argv[1]) + "/", seeds = std::string(argv[2]) + "/";
  int made = 0;
  // Pictures: the fuzz input's first byte names the sheet it stands for.
  for (int i = 0; i < sheet_info_count; i += 9) {
    Bytes cut;
    if (!cut_bitmap(read_file(data + sheet_infos[i].file), 48, 6, &cut)) continue;
    cut.insert(cut.begin(), static_cast<uint8_t>(i));
    made += write_file(seeds + "picture/cut_" + sheet_infos[i].file, cut);
  }
  for (const char* name : {"hit.wav", "cursol.wav", "charge.wav", "new_beam.wav", "baku4.wav"}) {
    Bytes cut;
    if (cut_wav(read_file(data + name), 2048, &cut)) made += write_file(seeds + "sound/cut_" + name, cut);
  }
  for (const char* name : {"stage1.ogg", "warning.ogg", "boss3.ogg"}) {
    Bytes cut;
    if (cut_ogg(read_file(data + name), 44100, 16000, &cut)) made += write_file(seeds + "music/cut_" + name, cut);
  }
  if (made == 0) {
    std::fprintf(stderr, "korvane_fuzz_cuts: nothing to cut in %s\n", argv[1]);
    return 1;
  }
  std::printf("korvane_fuzz_cuts: %d seed files in %s\n", made, argv[2]);
  return 0;
}
