// The whole game flown headless for measuring: a normal run from stage 1 on
// normal, the autopilot at the controls and the craft invincible, every play
// frame timed. The pilot's own thinking is timed apart and left out of the
// frame's cost: it is a player, not the game.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct FrameCost {
  int32_t stage;
  int32_t frame;    // stage_frame after the pass
  int64_t ns;       // the frame loop's pass, the pilot left out
  int32_t objects;  // things in play: see objects_in_play
};

// Nodes in every list, scenery pieces and shots in use.
int32_t objects_in_play();

// Starts the headless platform and loads what the program loads at start-up
// (once per process).
void start_headless_game();

struct Flight {
  bool pixels = true;
  // A stage still waiting for its boss after this many frames is left as if
  // cleared (and any stage after twice as many), so that a game still being
  // built can be measured whole.
  int32_t stage_cap = 12000;
  // Above 0: the run does not end after stage 7 (or a game over) but goes on
  // from stage 1, input and all, until this many frames have been played.
  int64_t endless_frames = 0;
  // Called after every frame with its cost and the frames played so far;
  // true stops the flight there, the game left in the state of that frame.
  std::function<bool(const FrameCost&, int64_t)> after_frame;
};

std::vector<FrameCost> fly_whole_game(const Flight& flight);

// Peak resident memory of this process so far, in MiB.
double peak_rss_mib();
