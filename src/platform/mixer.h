// Inside the platform layer: the sound mixer shared by both back ends.
#pragma once

#include <cstdint>

constexpr int mix_rate = 44100;

// Mixes every sounding voice into frames stereo frames (interleaved int16).
// Called by the SDL audio callback with the device locked.
void mix_audio(int16_t* out, int frames);
// Headless: moves every sounding voice on by ms milliseconds, silently.
void advance_silently(int ms);

// Back-end hooks that guard the mixer's state against the audio thread.
void set_audio_lock(void (*lock)(), void (*unlock)());
// Whether something calls mix_audio (an audio device; tests): only then do
// streamed voices open a decoder when they start. Off by default.
void set_mixing(bool on);
