// The scenes of the disabled preview tests: enemies placed over a stage's
// background while the craft weaves up and down on the left, screenshots
// every 30 frames, and everything still standing blown up at frame 300.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct Arrival {
  int frame;
  int32_t kind, x_px, y_px, param;
};

// Places an enemy as the stage map does.
void arrive(const Arrival& a);

// Runs 331 frames of the scene in the open stage and writes
// dir/s<stage>_<level name>_<frame>.png; `start` is placed first.
void run_preview_scene(int stage, int level, std::span<const Arrival> start, std::span<const Arrival> arrivals,
                       const std::string& dir);
