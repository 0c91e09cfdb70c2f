// The cost of every real frame of the game: the whole game flown headless
// twice, simulation alone and then simulation and drawing, with the mean, the
// worst frame and where it happens, per stage and overall; the densest frame;
// the wall-clock time of the run with pixels and the peak memory.
//   korvane_frame_times [stage cap]   (frames after which a stage without its boss is left)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../whole_game.h"

namespace {

struct Summary {
  double mean_us = 0;
  FrameCost worst{};
  int64_t frames = 0;
};

Summary summarise(const std::vector<FrameCost>& costs, int stage) {
  Summary s;
  int64_t total = 0;
  for (const FrameCost& c : costs) {
    if (stage && c.stage != stage) continue;
    total += c.ns;
    ++s.frames;
    if (c.ns > s.worst.ns) s.worst = c;
  }
  if (s.frames) s.mean_us = total / 1000.0 / s.frames;
  return s;
}

void report(const char* what, const std::vector<FrameCost>& costs, double seconds) {
  std::printf("%s: %zu frames in %.1f s\n", what, costs.size(), seconds);
  for (int stage = 0; stage <= 7; ++stage) {
    const Summary s = summarise(costs, stage);
    if (!s.frames) continue;
    std::printf("  %-7s %7lld frames  mean %7.1f us  worst %7.1f us (stage %d frame %d, %d objects)\n",
                stage ? (std::string("stage ") + char('0' + stage)).c_str() : "all", static_cast<long long>(s.frames),
                s.mean_us, s.worst.ns / 1000.0, s.worst.stage, s.worst.frame, s.worst.objects);
  }
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int cap = argc > 1 ? std::atoi(argv[1]) : 12000;
  start_headless_game();
  auto t0 = std::chrono::steady_clock::now();
  Flight flight;
  flight.stage_cap = cap;
  flight.pixels = false;
  const std::vector<FrameCost> sim = fly_whole_game(flight);
  report("simulation alone", sim, seconds_since(t0));
  t0 = std::chrono::steady_clock::now();
  flight.pixels = true;
  const std::vector<FrameCost> drawn = fly_whole_game(flight);
  report("simulation and drawing", drawn, seconds_since(t0));
  const auto densest = std::max_element(drawn.begin(), drawn.end(),
                                        [](const FrameCost& a, const FrameCost& b) { return a.objects < b.objects; });
  if (densest != drawn.end())
    std::printf("densest frame: stage %d frame %d, %d objects, %.1f us simulated and drawn\n", densest->stage,
                densest->frame, densest->objects, densest->ns / 1000.0);
  std::printf("peak RSS %.1f MiB\n", peak_rss_mib());
  return 0;
}
