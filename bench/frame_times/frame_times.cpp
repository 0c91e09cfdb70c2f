// The cost of every real frame of the game: the whole game flown headless,
// simulation alone and then simulation and drawing, with the mean, the worst
// frame and where it happens, per stage and overall; the densest frame; the
// wall-clock time of the run with pixels and the peak memory.
//
// One flight's worst frame is mostly the machine's doing: a frame during
// which the system ran something else, or woke the drawing thread late. The
// flight is the same frame for frame every time, so it is flown with pixels
// several times and each frame keeps its least cost: what the game itself
// needs for that frame. Both worsts are reported.
//   korvane_frame_times [flights with pixels, default 3]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../whole_game.h"

namespace {

// The START screen covers a stage's first 150 frames; after it, the stage is
// in play.
constexpr int32_t start_screen_frames = 150;

struct Summary {
  double mean_us = 0;
  FrameCost worst{};
  FrameCost worst_in_play{};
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
    if (c.frame > start_screen_frames && c.ns > s.worst_in_play.ns) s.worst_in_play = c;
  }
  if (s.frames) s.mean_us = total / 1000.0 / s.frames;
  return s;
}

void report(const char* what, const std::vector<FrameCost>& costs, double seconds) {
  if (seconds > 0)
    std::printf("%s: %zu frames in %.1f s\n", what, costs.size(), seconds);
  else
    std::printf("%s: %zu frames\n", what, costs.size());
  for (int stage = 0; stage <= 7; ++stage) {
    const Summary s = summarise(costs, stage);
    if (!s.frames) continue;
    std::printf("  %-7s %7lld frames  mean %7.1f us  worst %7.1f us (stage %d frame %d, %d objects)"
                "  in play %7.1f us (frame %d, %d objects)\n",
                stage ? (std::string("stage ") + char('0' + stage)).c_str() : "all", static_cast<long long>(s.frames),
                s.mean_us, s.worst.ns / 1000.0, s.worst.stage, s.worst.frame, s.worst.objects,
                s.worst_in_play.ns / 1000.0, s.worst_in_play.frame, s.worst_in_play.objects);
  }
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Frames of one flight that took longer than a limit.
int64_t frames_over(const std::vector<FrameCost>& costs, int64_t ns) {
  int64_t n = 0;
  for (const FrameCost& c : costs) n += c.ns > ns;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  const int flights = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  constexpr int64_t frame_budget_ns = 2000000;
  start_headless_game();
  auto t0 = std::chrono::steady_clock::now();
  Flight flight;
  flight.pixels = false;
  const std::vector<FrameCost> sim = fly_whole_game(flight);
  report("simulation alone", sim, seconds_since(t0));
  flight.pixels = true;
  std::vector<FrameCost> least;
  for (int f = 0; f < flights; ++f) {
    t0 = std::chrono::steady_clock::now();
    const std::vector<FrameCost> drawn = fly_whole_game(flight);
    const double seconds = seconds_since(t0);
    if (f == 0) {
      report("simulation and drawing, one flight", drawn, seconds);
      std::printf("  frames over 2 ms: %lld of %zu\n", static_cast<long long>(frames_over(drawn, frame_budget_ns)),
                  drawn.size());
      const auto densest = std::max_element(
          drawn.begin(), drawn.end(), [](const FrameCost& a, const FrameCost& b) { return a.objects < b.objects; });
      if (densest != drawn.end())
        std::printf("densest frame: stage %d frame %d, %d objects, %.1f us simulated and drawn\n", densest->stage,
                    densest->frame, densest->objects, densest->ns / 1000.0);
      least = drawn;
      continue;
    }
    std::printf("flight %d with pixels: %.1f s\n", f + 1, seconds);
    if (drawn.size() != least.size()) {
      std::printf("  this flight played %zu frames, not %zu: the game is not deterministic here\n", drawn.size(),
                  least.size());
      return 1;
    }
    for (size_t i = 0; i < drawn.size(); ++i) least[i].ns = std::min(least[i].ns, drawn[i].ns);
  }
  if (flights > 1) {
    char what[96];
    std::snprintf(what, sizeof what, "simulation and drawing, each frame's least of %d flights", flights);
    report(what, least, 0);
    std::printf("  frames over 2 ms: %lld of %zu\n", static_cast<long long>(frames_over(least, frame_budget_ns)),
                least.size());
  }
  std::printf("peak RSS %.1f MiB\n", peak_rss_mib());
  return 0;
}
