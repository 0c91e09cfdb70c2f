// Inside the platform layer: the sound mixer shared by every back end.
//
// The mixer has two outputs, each with voices of its own for every sound:
//   - the device output, pulled by an audio device (the SDL audio callback,
//     or any other back end that asks for samples) through mix_audio;
//   - the frame output, stepped once per game frame by end_sound_frame:
//     silently in a headless run (so that "is it sounding" answers as a
//     device would), or mixed for real while a sound capture is written.
// Each output sums its voices and passes the sum through its own limiter.
#pragma once

#include <cstdint>

constexpr int mix_rate = 44100;

// A game frame lasts 17 ms: 749.7 stereo frames at mix_rate. Frame n (from
// 0) gets the whole frames the carried fraction adds up to.
int samples_in_frame(int64_t frame);

// Mixes every sounding voice of the device output into frames stereo
// frames (interleaved int16). The SDL back end calls it from its audio
// callback with the device locked.
void mix_audio(int16_t* out, int frames);
// The end of a game frame: the frame output moves on by samples_in_frame.
void end_sound_frame();

// Back-end hooks that guard the mixer's state against the audio thread.
void set_audio_lock(void (*lock)(), void (*unlock)());
// Whether something calls mix_audio (an audio device; tests): only then do
// the device output's voices play and streamed voices open a decoder when
// they start. Off by default.
void set_mixing(bool on);
