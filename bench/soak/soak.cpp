// A soak: 226000 frames of play in one process, drawn, the autopilot flying an
// invincible craft through the stages round and round in one normal run, so
// that the recording runs past the end of the replay buffer (215963 frame
// bytes) and the buffer-end rule is exercised. Resident memory is sampled as
// it goes; it must stay flat once every stage has been loaded once.
//   korvane_soak [frames] [sample every]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "../whole_game.h"
#include "play/player.h"

namespace {

double rss_mib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  const int64_t frames = argc > 1 ? std::atoll(argv[1]) : 226000;
  const int64_t every = argc > 2 ? std::atoll(argv[2]) : 6000;
  start_headless_game();
  double settled = 0, highest = 0;
  bool all_stages_seen = false;
  Flight flight;
  flight.endless_frames = frames;
  flight.after_frame = [&](const FrameCost& c, int64_t played) {
    if (c.stage == 7) all_stages_seen = true;
    if (played % every == 0 || played == frames) {
      const double rss = rss_mib();
      std::printf("frame %7lld  stage %d  replay position %6d  rss %6.1f MiB\n", static_cast<long long>(played),
                  c.stage, input_index, rss);
      std::fflush(stdout);
      if (all_stages_seen && settled == 0) settled = rss;
      if (settled > 0 && rss > highest) highest = rss;
    }
    return false;
  };
  fly_whole_game(flight);
  const double end = rss_mib();
  std::printf("rss after the first round %.1f MiB, highest since %.1f MiB, at the end %.1f MiB; peak %.1f MiB\n", settled,
              highest, end, peak_rss_mib());
  // Flat: no more than a few MiB above what the first round settled at.
  const bool flat = settled == 0 || highest - settled < 8.0;
  std::printf("%s\n", flat ? "memory flat" : "memory GROWS");
  return flat ? 0 : 1;
}
