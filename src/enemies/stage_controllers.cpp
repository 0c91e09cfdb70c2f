// The stage controllers: after every list has moved, each stage shapes its
// own scroll speed, places the set pieces that ride the background (the rear
// list) and, in stage 7, fades its backdrop. Stages with several records run
// the stage-wide work from the record of layer index 0 only, so that it
// happens once per frame.
#include <algorithm>
#include <cstring>

#include "core/game_state.h"
#include "core/stage_state.h"
#include "core/stage_stats.h"
#include "enemies/stage_script.h"
#include "enemies/units.h"
#include "play/renderer.h"
#include "play/scroll.h"

namespace {

// What each record's counters hold, stage by stage. The scenery layers'
// schedules keep theirs from slot 4 up.
enum CounterSlot {
  crawler_cycle = 0,      // stages 5 and 6: place in the crawlers' y cycle
  spinner_threshold = 0,  // stage 7: scroll_progress of the next spinner
  spinner_y = 1,          // stage 7: the next spinner's y, + 112 px
  faller_threshold = 2,   // stage 7: scroll_progress of the next faller step
  faller_step = 3,        // stage 7: step 0..7 of the fallers' cycle
};

void raise_speed(int32_t step, int32_t top) { scroll_speed = std::min(scroll_speed + step, top); }
void lower_speed(int32_t step, int32_t bottom) { scroll_speed = std::max(scroll_speed - step, bottom); }

// A set piece in the rear list, only while the boss still stands.
void place_rear(ObjectList* rear_list, int32_t kind, int32_t x, int32_t y, int32_t angle) {
  if (boss_phase <= 0 || rear_list == nullptr) return;
  place_object(*rear_list, kind, x, y, angle);
  ++current_stats().setpieces_created;
}

// The scenery of the record's layer: its placements and the step of every
// piece. The scenery pieces come later; this is where they will move.
void run_scenery(StageController&) {}

// ---------------------------------------------------------------- stage 3
// Slow over the first stretch, faster toward the boss, then easing off
// once the warning has shown.
void stage3(StageController& c) {
  if (c.layer_index != 0) return;
  if (scroll_progress < 800)
    lower_speed(16, 1024);  // at 1024 from the first frame: the floor lifts the start speed
  else if (!warning_shown)
    raise_speed(16, 4096);
  else
    lower_speed(16, 2048);
}

// ---------------------------------------------------------------- stage 4
// The shore: until progress 1200 the water reaches the right edge; then an
// anchor placed at the edge scrolls away with the land and carries the
// shore line (stage_value) with it. Shots splash only over the water.
void stage4(StageController& c) {
  if (scroll_progress < 2800)
    scroll_speed = 1024;
  else
    raise_speed(16, 2048);
  if (scroll_progress < 1200) stage_value = px(320);
  // Progress holds on 1200 for a couple of frames at this speed.
  if (scroll_progress == 1200 && !c.placed_once) {
    place_rear(c.rear_list, 21, px(320), 0, 0);
    c.placed_once = 1;
  }
  splash_limit = stage_value;
}

// ---------------------------------------------------------------- stage 5
constexpr int32_t stage5_crawler_y[12] = {-112, 61, 90, 112, -90, -80, -112, 90, 120, -112, -30, -45};

// The stage slows down to a crawl for the boss; crawlers drive along the
// background early on and once more before the boss.
void stage5(StageController& c) {
  if (stage_frame <= 1) scroll_speed = 1024;
  if (scroll_progress > 580) lower_speed(1, 128);
  const bool crawling = scroll_progress < 240 || (scroll_progress >= 481 && scroll_progress <= 539);
  if (crawling && stage_frame % 60 == 0) {
    int32_t& i = c.counters[crawler_cycle];
    place_rear(c.rear_list, 23, px(-380), px(stage5_crawler_y[i]), i % 3);
    i = (i + 1) % 12;
  }
}

// ---------------------------------------------------------------- stage 6
constexpr int32_t stage6_crawler_y[12] = {-112, 41, 70, 92, -90, -80, -112, 90, 120, -112, -30, -45};

// Fast from the start, faster still toward the boss; after the warning the
// scroll brakes and runs backward.
void stage6(StageController& c) {
  if (scroll_steps < 2000)
    scroll_speed = 4096;
  else if (!warning_shown)
    raise_speed(16, 8192);
  else
    lower_speed(32, -8192);
  if (scroll_steps < 560 && stage_frame % 40 == 0) {
    int32_t& i = c.counters[crawler_cycle];
    place_rear(c.rear_list, 23, px(-380), px(stage6_crawler_y[i]), i % 2);
    i = (i + 1) % 12;
  }
}

// ---------------------------------------------------------------- stage 7
void stage7_scroll() {
  const int32_t p = scroll_progress;
  if (p < 1000)
    scroll_speed = 2048;
  else if (p < 3300)
    raise_speed(2, 8192);
  else if (p < 5090)
    scroll_speed = 1024;
  else
    lower_speed(1, 128);
}

void stage7_rear(StageController& c) {
  const int32_t p = scroll_progress;
  // Spinners from the right, high and middle in turn.
  if (p >= 401 && p <= 2599 && p >= c.counters[spinner_threshold]) {
    int32_t& y = c.counters[spinner_y];
    place_rear(c.rear_list, 22, px(380), px(y - 112), 512);
    c.counters[spinner_threshold] = p + 360;
    y += 111;
    if (y - 112 > 50) y = 0;
  }
  // One drifter from the left; progress holds on 630 for more than a frame.
  if (p == 630 && !c.placed_once) {
    place_rear(c.rear_list, 23, px(-380), px(75), 2);
    c.placed_once = 1;
  }
  // Fallers in threes from the top, then a pause of five steps.
  if (p >= 4441 && p <= 5066 && p >= c.counters[faller_threshold]) {
    int32_t& step = c.counters[faller_step];
    if (step <= 2) place_rear(c.rear_list, 26, px(step * 100 - 50), px(-280), 256);
    step = (step + 1) % 8;
    c.counters[faller_threshold] = p + 15;
  }
}

// The red flash as the craft breaks through, a dark red sky turning blue,
// the glow round the craft, and the final fade to the overlays while the
// boss is pushed away.
void stage7_backdrop() {
  const int32_t p = scroll_progress;
  if (p < 3300) {
    backdrop_red = backdrop_green = backdrop_blue = 0;
    fade_level = 0;
  }
  if (p >= 3701 && p <= 3840) flash_level = std::min(flash_level + 1, 255);
  if (p >= 3841 && p <= 4400) {
    flash_level = std::max(flash_level - 1, 0);
    backdrop_red = 28;
    backdrop_green = 5;
    backdrop_blue = 5;
  }
  if (p > 4400) {
    backdrop_red = std::max(backdrop_red - 1, 5);
    backdrop_green = 5;
    backdrop_blue = std::min(backdrop_blue + 1, 28);
  }
  if (p >= 3601 && p <= 4299) glow_level = std::min(glow_level + 1, 125);
  if (p >= 4300) glow_level = std::max(glow_level - 1, 0);
  if (p > 5067) {
    if (stage_frame % 4 == 0) fade_level = std::min(fade_level + 1, 196);
    glow_offset += 4;
  }
}

void stage7(StageController& c) {
  if (c.layer_index != 0) return;
  stage7_scroll();
  stage7_rear(c);
  stage7_backdrop();
}

// ---------------------------------------------------------------- stage 3's walls
struct WallGrid {
  int32_t columns, rows;
  int32_t left_px, column_step_px;  // a, di
  int32_t top_px, row_step_px;      // b, dj
  int32_t angle;                    // picks the wall's picture
};
// By building sprite 11..18.
constexpr WallGrid wall_grids[8] = {
    {3, 6, 49, 30, 46, 21, 11},  // 11
    {2, 1, 50, 30, 85, 0, 12},   // 12
    {2, 3, 50, 28, 45, 21, 13},  // 13
    {5, 4, 41, 30, 32, 19, 14},  // 14
    {6, 4, 95, 33, 42, 32, 15},  // 15
    {12, 4, 36, 20, 33, 30, 16}, // 16
    {3, 3, 49, 30, 46, 21, 11},  // 17: a shorter 11
    {2, 1, 50, 30, 85, 0, 12},   // 18: as 12
};

}  // namespace

void place_wall_grid(const SceneryNode& piece, ObjectList& rear_list) {
  // Buildings that first appear late in the stage come bare.
  if (piece.sprite < 11 || piece.sprite > 18 || scroll_progress >= 1100 || boss_phase <= 0) return;
  const WallGrid& g = wall_grids[piece.sprite - 11];
  for (int32_t i = 0; i < g.columns; ++i)
    for (int32_t j = 0; j < g.rows; ++j)
      place_rear(&rear_list, 21, piece.x + px(g.left_px + i * g.column_step_px), piece.y + px(g.top_px + j * g.row_step_px),
                 g.angle);
}

void run_stage_controller(StageController& c) {
  if (stage_frame <= 1) {
    std::memset(c.counters, 0, sizeof c.counters);
    c.placed_once = 0;
  }
  switch (current_stage) {
    case 3: stage3(c); break;
    case 4: stage4(c); break;
    case 5: stage5(c); break;
    case 6: stage6(c); break;
    case 7: stage7(c); break;
    default: break;  // stages 1 and 2 leave the scroll to the background
  }
  run_scenery(c);
}
