// A music track of data/ that a modder replaced: the input is read as the
// game reads its music (an Ogg Vorbis file kept compressed and decoded while
// it plays), played on a loop to its end and on through the loop's start;
// then decoded whole at load, the other way the mixer takes Ogg Vorbis.
#include <algorithm>
#include <vector>

#include "fuzz_support.h"
#include "platform/mixer.h"
#include "platform/platform.h"

namespace {

constexpr int block_frames = 1024;
// Played for at most this long before the loop, and this long past it.
constexpr int64_t longest_played = 20LL * mix_rate;
constexpr int64_t past_loop = mix_rate / 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_platform();
  const std::string path = fuzz_write("music/track.ogg", data, size);

  set_sound_load_mode(SoundLoad::Streamed);
  int handle = load_sound(path);
  if (handle > 0) {
    const int64_t length = static_cast<int64_t>(sound_length_ms(handle)) * mix_rate / 1000;
    set_mixing(true);
    play_sound(handle, true);
    std::vector<int16_t> out(block_frames * 2);
    const int64_t to_play = std::min(length, longest_played) + past_loop;
    for (int64_t done = 0; done < to_play; done += block_frames) mix_audio(out.data(), block_frames);
    stop_sound(handle);
    // The cut-off track fades out.
    mix_audio(out.data(), block_frames);
    delete_sound(handle);
    set_mixing(false);
  }

  set_sound_load_mode(SoundLoad::Decoded);
  handle = load_sound(path);
  if (handle > 0) delete_sound(handle);
  return 0;
}
