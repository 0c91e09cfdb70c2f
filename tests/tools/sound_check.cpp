// Checks a sound capture of the game (--audio-out): it holds sound (a run
// has its music), every sample stays under full scale and no loud wave is
// cut flat. Prints its measurements;
// exit status 0 when it passes, 1 when it does not, 2 when the file cannot
// be read.
//   korvane_sound_check FILE.wav
#include <cmath>
#include <cstdio>

#include "../sound_checks.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvane_sound_check FILE.wav\n");
    return 2;
  }
  Pcm pcm;
  if (!read_wav(argv[1], &pcm) || pcm.channels != 2 || pcm.rate != 44100) {
    std::fprintf(stderr, "korvane_sound_check: %s is not a 16-bit stereo WAV at 44.1 kHz\n", argv[1]);
    return 2;
  }
  const int peak = peak_of(pcm.samples);
  const std::vector<FlatTop> flats = flat_tops(pcm.samples, 2);
  double sum = 0.0;
  for (int16_t s : pcm.samples) sum += static_cast<double>(s) * s;
  const double rms = pcm.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(pcm.samples.size()));
  std::printf("%s: %.1f s, peak %d (%.2f dBFS), RMS %.2f dBFS, %zu flat-topped runs\n", argv[1],
              static_cast<double>(pcm.frames()) / pcm.rate, peak, 20.0 * std::log10(std::max(peak, 1) / 32768.0),
              20.0 * std::log10(std::max(rms, 1e-9) / 32768.0), flats.size());
  bool ok = true;
  if (rms < 32768.0 / 100.0) {
    std::printf("FAIL: nearly silent (under -40 dBFS)\n");
    ok = false;
  }
  if (peak >= 32767) {
    std::printf("FAIL: samples reach full scale\n");
    ok = false;
  }
  for (size_t i = 0; i < flats.size() && i < 10; ++i)
    std::printf("FAIL: flat top at %.4f s, channel %d: %d samples of %d\n",
                static_cast<double>(flats[i].frame) / pcm.rate, flats[i].channel, flats[i].length, flats[i].value);
  if (!flats.empty()) ok = false;
  return ok ? 0 : 1;
}
