/*
 * Flies the game headless and times it frame by frame. start_headless_game brings up the platform
 * once and swaps seams.live_input for timed_live_input, which adds the time spent in the saved
 * input function to pilot_ns. fly_whole_game sets up a normal run and loops over stages and
 * frames: before each frame_loop_pass it zeroes pilot_ns, and afterwards it records a FrameCost of
 * the pass's time less pilot_ns, together with objects_in_play. A stage is left when the pass
 * returns false or the frame cap is passed, and the flight stops early when after_frame returns
 * true or endless_frames is reached.
 */
#include "whole_game.h"

#include <sys/resource.h>

#include <chrono>

#include "app/autopilot.h"
#include "app/main_loop.h"
#include "core/audio.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/seams.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/shots.h"

namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds spent inside the wrapped input call during the current pass; zeroed before each pass
// and subtracted from it.
int64_t pilot_ns = 0;
// The input seam as it was before start_headless_game replaced it; timed_live_input calls through
// it.
int (*untimed_live_input)() = nullptr;

// Only installed after untimed_live_input has been saved, so the call through it always has a
// function to reach.
int timed_live_input() {
  const auto t0 = Clock::now();
  const int in = untimed_live_input();
  pilot_ns += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count();
  return in;
}

// Walks the list by next pointers; an empty list (null head) counts 0.
int32_t count(const ObjectList& list) {
  int32_t n = 0;
  for (const GameObject* o = list.head; o; o = o->next) ++n;
  return n;
}

}  // namespace

int32_t objects_in_play() {
  int32_t n = count(setpiece_list) + count(rear_setpiece_list) + count(enemy_list) + count(enemy_bullet_list) +
              count(effect_list) + count(item_list) + count(smoke_list);
  for (const SceneryLayer& layer : scenery_layers)
    for (const SceneryNode* s = layer.head; s; s = s->next) ++n;
  // Shots live in fixed slot arrays rather than a list, so a slot counts when its state is
  // nonzero.
  for (int s = 0; s < shot_slots; ++s) n += shots.shot_state[s] != 0;
  return n;
}

void start_headless_game() {
  // Guards against a second wrapping: a second pass would save timed_live_input as the untimed
  // function, and the wrapper would then call itself without end.
  static bool done = false;
  if (done) return;
  done = true;
  PlatformOptions o;
  o.headless = true;
  platform_init(o);
  startup_tables();
  load_startup_pictures();
  load_sound_effects();
  untimed_live_input = seams.live_input;
  seams.live_input = timed_live_input;
}

std::vector<FrameCost> fly_whole_game(const Flight& flight) {
  start_headless_game();
  std::vector<FrameCost> costs;
  // With endless_frames above 0 no cost is kept (see the push_back below), so only a token reserve
  // is made; otherwise room for 120000 frames.
  costs.reserve(flight.endless_frames > 0 ? 1024 : 120000);
  current_stage = 1;
  difficulty = 1;
  play_kind = PlayKind::Normal;
  loadout[0] = 0;
  loadout[1] = 0;
  loadout[2] = 0;
  invincible_craft = true;
  set_autopilot(true);
  set_drawing_enabled(flight.pixels);
  run_start();
  int64_t played = 0;
  bool stopped = false;
  for (;;) {
    // A stage number of 0 or below means the run is over, for example after stage 7 is left by the
    // cap. In endless mode play restarts at stage 1 without run_start, so the run and its
    // recording carry on.
    if (current_stage <= 0) {
      if (flight.endless_frames <= 0 || played >= flight.endless_frames) break;
      current_stage = 1;  // round again, the run (and its recording) going on
    }
    if (!stage_start()) break;
    for (;;) {
      pilot_ns = 0;
      const auto t0 = Clock::now();
      const bool more = frame_loop_pass();
      const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count();
      // stage_frame is read after the pass. Example: a pass of 900000 ns that spent 150000 ns in
      // the pilot records 750000 ns.
      const FrameCost cost{current_stage, stage_frame, ns - pilot_ns, objects_in_play()};
      if (flight.endless_frames <= 0) costs.push_back(cost);
      ++played;
      // played is already 1 on the first frame. A true result skips stage_end, so the game stays
      // in the state of that frame.
      if (flight.after_frame && flight.after_frame(cost, played)) {
        stopped = true;
        break;
      }
      if (!more) break;
      // With the default cap of 12000, a stage is left after frame 12000 if boss_phase is 10, and
      // after frame 24000 in any case; leaving stage 7 sets 0 and ends the run.
      if ((stage_frame > flight.stage_cap && boss_phase == 10) || stage_frame > 2 * flight.stage_cap) {
        // No boss in this stage yet, or one the pilot cannot finish: on to the next.
        current_stage = current_stage < 7 ? current_stage + 1 : 0;
        break;
      }
      if (flight.endless_frames > 0 && played >= flight.endless_frames) {
        stopped = true;
        break;
      }
    }
    if (stopped) break;
    // Reached only when a stage ends by its own pass or by the cap, never after a stop.
    stage_end();
  }
  // Restores drawing, manual control and a mortal craft for whatever runs next in the process.
  set_drawing_enabled(true);
  set_autopilot(false);
  invincible_craft = false;
  return costs;
}

double peak_rss_mib() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // On Linux ru_maxrss is counted in kibibytes, so dividing by 1024 gives MiB.
  return u.ru_maxrss / 1024.0;
}
