// Benchmarks of the game itself, headless:
//   simulation only, simulation and drawing, start-up loading, and one busy
//   frame of drawing. Each reports the cost per frame and frames per second.
#include <benchmark/benchmark.h>

#include "app/autopilot.h"
#include "app/main_loop.h"
#include "bosses/setpieces.h"
#include "core/audio.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "play/player.h"
#include "play/renderer.h"
#include "play/shots.h"
#include "busy_frame.h"
#include "whole_game.h"

namespace {

// start_headless_game keeps a static flag, so each benchmark can call this; only the first call
// starts the platform and loads the start-up pictures and sounds.
void init_once() { start_headless_game(); }

// A stage-select run of the stage, flown by the autopilot, never dying.
void start_flight(int stage) {
  current_stage = stage;
  difficulty = 1;
  play_kind = PlayKind::StageSelect;
  select_power = 8;
  select_shield = 3;
  // Invincibility and the autopilot let the flight run without input and without a death ending
  // it.
  invincible_craft = true;
  set_autopilot(true);
  run_start();
  stage_start();
}

// state.range(0) is the stage given by Arg. When frame_loop_pass returns false the same stage is
// started afresh, inside the timed loop, so iterations keep being frames of that stage.
void fly(benchmark::State& state, bool pixels) {
  init_once();
  start_flight(static_cast<int>(state.range(0)));
  set_drawing_enabled(pixels);
  for (auto _ : state) {
    if (!frame_loop_pass()) start_flight(static_cast<int>(state.range(0)));
  }
  // Drawing is turned back on so that benchmarks run after this one draw.
  set_drawing_enabled(true);
  // kIsRate divides the iteration count by elapsed seconds, so the counter reads as frames per
  // second.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Simulation(benchmark::State& state) { fly(state, false); }
void BM_SimulationAndDrawing(benchmark::State& state) { fly(state, true); }

void BM_Startup(benchmark::State& state) {
  init_once();
  for (auto _ : state) {
    // Everything is deleted first, so each iteration loads from nothing rather than finding
    // pictures and sounds already present.
    delete_all_pictures();
    delete_all_sounds();
    load_startup_pictures();
    load_sound_effects();
    load_stage_pictures(0);
    load_stage_pictures(1);
    load_music(1);
  }
  state.counters["per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BusyFrame(benchmark::State& state) {
  init_once();
  // The frame is built once, outside the timing; only drawing is measured.
  build_busy_frame();
  for (auto _ : state) {
    draw_play_screen();
    benchmark::DoNotOptimize(framebuffer());  // the finished picture
    // The framebuffer is cleared so that each draw starts from a blank picture.
    clear_framebuffer();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_Simulation)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulationAndDrawing)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
// Each reload takes milliseconds, so three iterations are fixed rather than left for the library
// to choose.
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond)->Iterations(3);
// Five repetitions, and only their aggregates (mean, median, spread) are reported.
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
