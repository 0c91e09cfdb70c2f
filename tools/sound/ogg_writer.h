// Encodes the music as Ogg Vorbis (44.1 kHz stereo) with libvorbisenc.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// `quality` is libvorbisenc's VBR quality (-0.1 .. 1.0). The stream serial
// number is given so that the same music always gives the same file.
bool write_ogg(const std::string& path, const std::vector<float>& left,
               const std::vector<float>& right, float quality, std::uint32_t serial,
               const std::string& title);
