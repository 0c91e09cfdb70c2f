// Inside the platform layer: the WAV file a sound capture is written to.
#pragma once

#include <cstdint>
#include <string>

// Opens the file (a regular file only) and writes a header for 16-bit
// stereo at 44.1 kHz; false when it cannot be written.
bool open_sound_capture(const std::string& path);
// Appends frames stereo frames (interleaved).
void write_sound_capture(const int16_t* samples, int frames);
// Fills in the header's lengths and closes the file; false when any of it
// could not be written (true when none is open).
bool close_sound_capture();
