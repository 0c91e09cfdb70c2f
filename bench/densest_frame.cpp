// The densest real frame of the game, drawn: the whole game is flown once
// without pixels to find the frame with the most things in play, flown again
// up to that frame, and its picture is then drawn over and over.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "platform/platform.h"
#include "play/renderer.h"
#include "whole_game.h"

namespace {

void BM_DensestRealFrame(benchmark::State& state) {
  static FrameCost densest{};
  if (densest.stage == 0) {
    Flight find;
    find.pixels = false;
    const std::vector<FrameCost> costs = fly_whole_game(find);
    densest = *std::max_element(costs.begin(), costs.end(),
                                [](const FrameCost& a, const FrameCost& b) { return a.objects < b.objects; });
  }
  Flight to_it;
  to_it.pixels = false;
  to_it.after_frame = [](const FrameCost& c, int64_t) { return c.stage == densest.stage && c.frame == densest.frame; };
  fly_whole_game(to_it);
  for (auto _ : state) {
    draw_play_screen();
    benchmark::DoNotOptimize(framebuffer());
    clear_framebuffer();
  }
  state.SetLabel("stage " + std::to_string(densest.stage) + " frame " + std::to_string(densest.frame) + ", " +
                 std::to_string(densest.objects) + " objects");
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_DensestRealFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
