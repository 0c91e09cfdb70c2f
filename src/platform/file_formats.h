// Inside the platform layer: the picture and sound file formats read and
// written without any library, for the browser build (the desktop reads
// them with SDL and writes PNGs with libpng; tests hold both to the same
// results).
#pragma once

#include <cstdint>
#include <vector>

// Little-endian 16- and 32-bit words, as every format here stores them.
inline uint32_t le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
inline uint32_t le32(const uint8_t* p) { return le16(p) | (le16(p + 2) << 16); }

// An uncompressed Windows bitmap (1, 4, 8, 24 or 32 bits a pixel, bottom-up
// or top-down; 16 and 32 bits with or without bit-field masks) into
// 0x00RRGGBB pixels, row-major from the top. False for anything else.
bool decode_bmp(const std::vector<uint8_t>& file, int* w, int* h, std::vector<uint32_t>* pixels);

// A PCM WAV file (8 or 16 bits, mono or stereo, any rate) into interleaved
// stereo 16-bit samples at 44.1 kHz. False for anything else.
bool decode_wav(const std::vector<uint8_t>& file, std::vector<int16_t>* stereo);

// w x h pixels (0x00RRGGBB) as a PNG file: 8-bit RGB, its picture data in
// stored (uncompressed) deflate blocks.
std::vector<uint8_t> encode_png(const uint32_t* pixels, int w, int h);
