// A soak: at least 226000 frames of play in one process, drawn, the autopilot
// flying an invincible craft through the stages round and round in one normal
// run, and on until the recording has run well past the end of the replay
// buffer (215963 frame bytes), so that the buffer-end rule is exercised.
// Frames of the START screens and the stage-clear freezes take no byte, so how
// many frames that needs depends on how the run goes. Resident memory is
// sampled as it goes; it must stay flat once every stage has been loaded once.
//   korvane_soak [frames] [sample every]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "../whole_game.h"
#include "frontend/replay.h"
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
  // How far past the buffer's end the recording goes before the soak stops,
  // and the most frames it may take to get there.
  const int32_t past_the_end = 2000;
  const int64_t most_frames = 2 * frames;
  start_headless_game();
  double settled = 0, highest = 0;
  bool all_stages_seen = false;
  int64_t played_in_all = 0;
  auto sample = [&](const FrameCost& c, int64_t played) {
    const double rss = rss_mib();
    std::printf("frame %7lld  stage %d  replay position %6d  rss %6.1f MiB\n", static_cast<long long>(played), c.stage,
                input_index, rss);
    std::fflush(stdout);
    if (all_stages_seen && settled == 0) settled = rss;
    if (settled > 0 && rss > highest) highest = rss;
  };
  Flight flight;
  flight.endless_frames = most_frames;
  flight.after_frame = [&](const FrameCost& c, int64_t played) {
    played_in_all = played;
    if (c.stage == 7) all_stages_seen = true;
    const bool done = played >= frames && input_index >= replay_size + past_the_end;
    if (played % every == 0 || done) sample(c, played);
    return done;
  };
  fly_whole_game(flight);
  const bool past_end = input_index >= replay_size + past_the_end;
  std::printf("%lld frames played; the recording %s the replay buffer's end (position %d of %d)\n",
              static_cast<long long>(played_in_all), past_end ? "ran past" : "did NOT reach", input_index, replay_size);
  const double end = rss_mib();
  std::printf("rss after the first round %.1f MiB, highest since %.1f MiB, at the end %.1f MiB; peak %.1f MiB\n", settled,
              highest, end, peak_rss_mib());
  // Flat: no more than a few MiB above what the first round settled at.
  const bool flat = settled == 0 || highest - settled < 8.0;
  std::printf("%s\n", flat ? "memory flat" : "memory GROWS");
  return flat && past_end ? 0 : 1;
}
