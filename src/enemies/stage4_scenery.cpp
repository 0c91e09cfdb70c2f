// Stage 4's scenery. Once the stage is under way (progress past 1160) a lava
// rock comes in every 120 steps of progress, and past 1360 a vent every 500.
#include "enemies/stage4_scenery.h"

#include "play/scroll.h"

namespace {

// A row placed whenever the progress, past `after`, is a new multiple of `every`.
struct ProgressRow {
  int16_t after, every;
  int16_t first_sprite, sprites;
  int16_t x, y;
};
constexpr ProgressRow rows[] = {{1160, 120, 1, 4, 400, 123}, {1360, 500, 5, 1, 360, 97}};

void schedule(StageController& record) {
  const int32_t p = scroll_progress;
  SceneryCounters& s = record.scenery;
  for (int r = 0; r < 2; ++r) {
    const ProgressRow& row = rows[r];
    if (p <= row.after || p % row.every != 0 || p == s.used_progress[r]) continue;
    s.used_progress[r] = p;
    add_scenery(*record.layer, px(row.x), px(row.y), row.first_sprite + s.turn[r]);
    s.turn[r] = (s.turn[r] + 1) % row.sprites;
  }
}

}  // namespace

const StageScenery stage4_scenery{stage4_motions, 5, schedule, nullptr, nullptr};
