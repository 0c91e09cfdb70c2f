// A replay file, as a player shares it: read for playback, then played from a
// fresh stage 1 for a bounded number of frames, since every byte of it is
// input to the whole simulation.
#include <cstdio>

#include "app/driver.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "core/game_state.h"
#include "frontend/replay.h"
#include "fuzz_support.h"
#include "platform/platform.h"

namespace {

// Play frames per input: past stage 1's opening (its first 150 frames take
// no input) and well into its first waves.
constexpr int64_t frames_played = 600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_game();
  fuzz_reset_game();
  const std::string path = fuzz_write("replay/normal/fuzz.rpy", data, size);
  // The replay browser's path: a readable regular file is always taken,
  // whatever it holds.
  if (!load_replay(path)) __builtin_trap();
  CommandLine c;
  c.headless = true;
  c.run = DirectRun::Replay;
  c.replay_file = path;
  c.frames = frames_played;
  command_line = c;
  // run_direct prints its summary line; the fuzzer's output stays readable.
  static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
  (void)quiet;
  // The pictures a replay leads to are not what it reads: drawing is left
  // out (each frame's drawing calls return at once), which plays it many
  // times faster.
  set_drawing_enabled(false);
  run_direct();
  set_drawing_enabled(true);
  // A playback never stops before its frame limit but for the end of the run.
  if (play_frames != frames_played && run_end == RunEnd::None) {
    std::fprintf(stderr, "a replay stopped after %lld of %lld frames without an end\n",
                 static_cast<long long>(play_frames), static_cast<long long>(frames_played));
    __builtin_trap();
  }
  return 0;
}
