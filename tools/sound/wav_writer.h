// Writes the sound effects as 16-bit PCM RIFF/WAVE files at 44.1 kHz.
#pragma once

#include <string>
#include <vector>

// `channels` is 1 (mono: `left` only) or 2 (interleaves `left` and `right`).
// Samples are clamped to [-1, 1]. Returns false when the file cannot be written.
bool write_wav(const std::string& path, const std::vector<float>& left,
               const std::vector<float>& right, int channels);
