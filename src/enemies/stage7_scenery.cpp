// Stage 7's scenery. At progress 3380 the light of the tunnel's mouth comes
// in from the right and drifts across until the flash at 3840. Then, while
// the progress runs through 3900..4299 (red) and 4441..5066 (blue), the
// fortress streams past: beacons every 15 frames, struts every 20 and towers
// every 25, each at its own depth and on its own cycle of heights.
#include "enemies/stage7_scenery.h"

#include "core/game_state.h"
#include "play/scroll.h"

namespace {

constexpr int8_t cycle_of_four[] = {0, 2, 1, 3};
constexpr int8_t cycle_of_five[] = {0, 2, 4, 1, 3};
constexpr int8_t cycle_of_six[] = {0, 2, 4, 1, 3, 5};

constexpr int32_t mouth_light_progress = 3380, flash_progress = 3840;
constexpr LaidOut mouth_light[] = {{1, 305, -224}};

// One record's stream: every `every` frames, the next of `sprites` pictures
// from the red or the blue set at (400, c * y_step + y_base) px.
struct Stream {
  int16_t every;
  int16_t red_first, blue_first, sprites;
  std::span<const int8_t> cycle;
  int16_t y_step, y_base;
};
constexpr Stream streams[] = {
    {15, 10, 19, 3, cycle_of_four, 120, -200},  // beacons
    {20, 7, 16, 3, cycle_of_five, 105, -210},   // struts
    {25, 4, 13, 2, cycle_of_six, 70, -220},     // towers
};

void schedule(StageController& record) {
  const int32_t p = scroll_progress;
  SceneryCounters& s = record.scenery;
  if (record.layer_index < 0 || record.layer_index > 2) return;
  // Progress can hold on 3380 for more than a frame; the light comes once.
  if (record.layer_index == 0) lay_out_once(record, mouth_light, p == mouth_light_progress);
  const Stream& stream = streams[record.layer_index];
  const bool red = p > 3900 && p <= 4299, blue = p >= 4441 && p <= 5066;
  if (stage_frame % stream.every != 0 || !(red || blue)) return;
  const int32_t sprite = (red ? stream.red_first : stream.blue_first) + s.turn[0];
  s.turn[0] = (s.turn[0] + 1) % stream.sprites;
  const int32_t c = next_in_cycle(s.cycle[0], stream.cycle);
  place_piece(record, sprite, 400, c * stream.y_step + stream.y_base);
}

void moved(StageController&, SceneryNode& piece) {
  // The light is gone with the flash.
  if (piece.sprite == 1 && scroll_progress >= flash_progress) piece.x = -px(1000);
}

}  // namespace

const StageScenery stage7_scenery{stage7_motions, 21, schedule, nullptr, moved};
