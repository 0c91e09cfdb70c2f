// A sound effect of data/ that a modder replaced: the input is read as the
// game reads its effects (a WAV, decoded when loaded), then played once to
// its end through the mixer.
#include <algorithm>
#include <vector>

#include "fuzz_support.h"
#include "platform/mixer.h"
#include "platform/platform.h"

namespace {

// The mixer is asked for this much at a time, as an audio device would.
constexpr int block_frames = 1024;
// Played for at most this long (the game's effects last a few seconds).
constexpr int64_t longest_played = 10LL * mix_rate;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_platform();
  const std::string path = fuzz_write("sounds/effect.wav", data, size);
  set_sound_load_mode(SoundLoad::Decoded);
  const int handle = load_sound(path);
  if (handle <= 0) return 0;
  const int64_t length = static_cast<int64_t>(sound_length_ms(handle)) * mix_rate / 1000;
  set_sound_volume(handle, 9000);
  set_mixing(true);
  play_sound(handle, false, -0.5f);
  std::vector<int16_t> out(block_frames * 2);
  const int64_t to_play = std::min(length, longest_played) + 2 * block_frames;
  for (int64_t done = 0; done < to_play; done += block_frames) mix_audio(out.data(), block_frames);
  // A sound played once ends with its last sample.
  if (length <= longest_played && sound_playing(handle)) __builtin_trap();
  delete_sound(handle);
  set_mixing(false);
  return 0;
}
