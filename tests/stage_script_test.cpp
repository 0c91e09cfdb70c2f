// The stage map step (timing, gates, the fallen boss, the end row) and the
// stage controllers (scroll schedules, rear placements, stage 7's backdrop).
#include <gtest/gtest.h>

#include <vector>

#include "app/main_loop.h"
#include "core/game_state.h"
#include "core/seams.h"
#include "core/stage_state.h"
#include "enemies/stage_map_rows.h"
#include "play/objects.h"
#include "play/renderer.h"
#include "play/scroll.h"
#include "play/player.h"
#include "test_support.h"

using namespace stage_rows;

namespace {

// Positions are fixed-point with 1024 units to a whole unit, so 120 * px stands for 120.
constexpr int32_t px = 1024;

// One call of the map-row seam, as log_row records it.
struct Logged {
  int32_t code;
  bool dropped;
};
// This log is shared by every MapStep test. SetUp clears it, and WhatEachCode clears it again
// before each case.
std::vector<Logged> logged;
// Only the code and the dropped flag are kept; the three middle arguments are ignored.
void log_row(int32_t code, int32_t, int32_t, int32_t, bool dropped) { logged.push_back({code, dropped}); }

// Kinds are listed from head to tail, so tests can check the order in which objects were made.
std::vector<int32_t> kinds(const ObjectList& list) {
  std::vector<int32_t> out;
  for (const GameObject* o = list.head; o; o = o->next) out.push_back(o->kind);
  return out;
}

int count_kind(const ObjectList& list, int32_t kind) {
  int n = 0;
  for (const GameObject* o = list.head; o; o = o->next) n += o->kind == kind;
  return n;
}

class MapStep : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every MapStep test starts on stage 1 with a fresh run.
    fresh_run(1);
    ASSERT_TRUE(stage_start());
    set_background_parameters();
    logged.clear();
    // The test logger replaces the seam here, and TearDown's install_seams puts the usual seams
    // back.
    seams.map_row_done = log_row;
  }
  void TearDown() override {
    install_seams();
    empty_list(enemy_list);
    empty_list(setpiece_list);
    empty_popups(popup_list);
    // Tests change boss_phase, so it is set back to 10, the phase at which WhatEachCode's ordinary
    // rows still fire.
    boss_phase = 10;
  }
  // The map step on the frame the clock stands at (8 * time - 640).
  void step_at_time(const StageMapRow* rows, int32_t time) {
    // For example, time 100 maps to clock 160, time 80 to clock 0, and time 10085 to clock 80040.
    spawn_scroll = 8 * time - 640;
    run_map_rows(rows);
  }
};

// A stage's worth of rows, the rest ending the map.
struct Fixture {
  StageMapRow rows[stage_map_length]{};
  // Rows are copied from index 0 in list order, and the rest of the table is left as it was
  // initialised.
  Fixture(std::initializer_list<StageMapRow> list) {
    int i = 0;
    for (const StageMapRow& r : list) rows[i++] = r;
  }
};

}  // namespace

TEST_F(MapStep, StageOnesFirstRowFiresOnFrame80) {
  while (stage_frame < 79) step_world();
  EXPECT_EQ(setpiece_list.head, nullptr);
  EXPECT_TRUE(logged.empty());
  // This is the step on which stage_frame reaches 80.
  step_world();
  ASSERT_EQ(stage_frame, 80);
  ASSERT_NE(setpiece_list.head, nullptr);
  const GameObject& carrier = *setpiece_list.head;
  EXPECT_EQ(carrier.kind, 30);
  EXPECT_EQ(carrier.y, -120 * px);
  // A row-made carrier has no parent.
  EXPECT_FALSE(carrier.parent);
  // The set-piece pass of the same frame has already started it: a carrier
  // begins far off to the left, whatever x its row gives.
  EXPECT_EQ(carrier.state, 2);
  // The row gave another x, but the carrier's start overrides it.
  EXPECT_EQ(carrier.x, -351 * px);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].code, 30);
  EXPECT_FALSE(logged[0].dropped);
}

// The map follows the scroll, not the frame count. Five frames at speed 0 place nothing, and the
// row fires on the first moving frame after, at frame 85.
TEST_F(MapStep, AStandingScrollHoldsTheMap) {
  while (stage_frame < 79) step_world();
  scroll_speed = 0;
  for (int i = 0; i < 5; ++i) step_world();
  EXPECT_EQ(setpiece_list.head, nullptr);
  scroll_speed = 512;
  step_world();
  EXPECT_NE(setpiece_list.head, nullptr);
  EXPECT_EQ(stage_frame, 85);
}

// The three rows at time 100 fire in one step, and the row at 101 waits. Enemies and set pieces go
// to separate lists, but the seam sees all three in table order.
TEST_F(MapStep, RowsOfOneTimeFireTogetherInTableOrder) {
  Fixture f{at(100, enemy(7), 390, 200, 544), at(100, piece(30), 380, 0, 512), at(100, enemy(20), 380, 60, 578),
            at(101, enemy(5), 380, 0, 512)};
  step_at_time(f.rows, 99);
  EXPECT_EQ(map_cursor, 0);
  step_at_time(f.rows, 100);
  // The cursor stops on the row due at time 101.
  EXPECT_EQ(map_cursor, 3);
  EXPECT_EQ(kinds(enemy_list), (std::vector<int32_t>{7, 20}));
  EXPECT_EQ(kinds(setpiece_list), (std::vector<int32_t>{30}));
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_EQ(logged[0].code, enemy(7));
  EXPECT_EQ(logged[1].code, piece(30));
  EXPECT_EQ(logged[2].code, enemy(20));
  // The last enemy made comes from the third row, whose param 578 becomes its angle.
  EXPECT_EQ(enemy_list.tail->angle, 578);
  // The same clock again finds nothing more: each row fires once.
  step_at_time(f.rows, 100);
  EXPECT_EQ(list_length(enemy_list), 2);
}

// Each case puts one row at time 100 after loading the gates and the boss phase, then counts what
// lands in each list. For example, raw code 999 makes enemy kind 899, warning makes a popup
// labelled 25, and 100, 6000 and negative codes make nothing.
TEST_F(MapStep, WhatEachCodeMakes) {
  struct Case {
    int32_t code;
    int32_t gate[5];
    int32_t phase;
    int enemies, setpieces, popups;
    int32_t kind;  // of what was made
  } cases[] = {
      {piece(1), {}, 10, 0, 1, 0, 1},
      {piece(99), {}, 9, 0, 1, 0, 99},
      {100, {}, 10, 0, 0, 0, 0},
      {enemy(1), {}, 10, 1, 0, 0, 1},
      {999, {}, 10, 1, 0, 0, 899},
      {gated(1, enemy(7)), {0, 5, 5, 5, 5}, 10, 1, 0, 0, 7},   // only its own gate counts
      {gated(1, enemy(7)), {3, 0, 0, 0, 0}, 10, 0, 0, 0, 0},
      {gated(5, piece(35)), {0, 0, 0, 0, 0}, 10, 0, 1, 0, 35},
      {gated(5, piece(35)), {0, 0, 0, 0, 1}, 10, 0, 0, 0, 0},
      {gated(3, 0), {}, 10, 0, 0, 0, 0},
      {gated(3, 100), {}, 10, 0, 0, 0, 0},
      {6000, {}, 10, 0, 0, 0, 0},
      {99999, {}, 10, 0, 0, 0, 0},
      {warning, {}, 10, 0, 0, 1, 25},
      {200000, {}, 10, 0, 0, 0, 0},
      {-5, {}, 10, 0, 0, 0, 0},
      // Once the boss has fallen only the blast trail (enemy 9) still comes.
      {enemy(7), {}, 0, 0, 0, 0, 0},
      {piece(30), {}, 0, 0, 0, 0, 0},
      {enemy(9), {}, 0, 1, 0, 0, 9},
      {enemy(9), {}, -1, 1, 0, 0, 9},
      {gated(2, enemy(9)), {}, 0, 1, 0, 0, 9},
      {gated(2, enemy(7)), {}, -1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " boss_phase " + std::to_string(c.phase));
    empty_list(enemy_list);
    empty_list(setpiece_list);
    empty_popups(popup_list);
    logged.clear();
    map_cursor = 0;
    // All five bands are set per case, so a gate left over from an earlier case cannot drop the
    // row.
    for (int g = 0; g < 5; ++g) spawn_gate[g] = c.gate[g];
    boss_phase = c.phase;
    // Each row uses x 100, y -50 and param 480, which the made object must carry as 100 * px, -50
    // * px and angle 480.
    Fixture f{at(100, c.code, 100, -50, 480)};
    step_at_time(f.rows, 100);
    // The cursor moves on even when nothing is made, so a code that makes nothing never stalls the
    // map.
    EXPECT_EQ(map_cursor, 1);  // consumed whatever it made
    EXPECT_EQ(list_length(enemy_list), c.enemies);
    EXPECT_EQ(list_length(setpiece_list), c.setpieces);
    int popups = 0;
    // Every popup is counted, and each must carry the case's label.
    for (PopupLabel* p = popup_list.head; p; p = p->next, ++popups) EXPECT_EQ(p->label, c.kind);
    EXPECT_EQ(popups, c.popups);
    // Only one thing is made per case, so whichever list is non-empty holds it.
    const GameObject* made = enemy_list.head ? enemy_list.head : setpiece_list.head;
    if (made) {
      EXPECT_EQ(made->kind, c.kind);
      EXPECT_EQ(made->x, 100 * px);
      EXPECT_EQ(made->y, -50 * px);
      EXPECT_EQ(made->angle, 480);
    }
    ASSERT_EQ(logged.size(), 1u);
    // The seam reports a drop exactly when nothing was made in any list.
    EXPECT_EQ(logged[0].dropped, c.enemies + c.setpieces + c.popups == 0);
  }
}

// Band 1 is closed at time 100, so that row is skipped and the cursor passes it. Opening the gate
// afterwards cannot bring the row back, and the next gated row fires normally at 102.
TEST_F(MapStep, AGatedRowIsDroppedNotDelayed) {
  Fixture f{at(100, gated(1, enemy(7)), 390, -200, 480), at(102, gated(1, enemy(7)), 390, -220, 480)};
  spawn_gate[0] = 20;
  step_at_time(f.rows, 100);
  EXPECT_EQ(map_cursor, 1);
  spawn_gate[0] = 0;  // the band clears before the next row is due
  // Clock steps at times 100 and 101 make nothing.
  for (int32_t time = 100; time < 102; ++time) step_at_time(f.rows, time);
  EXPECT_EQ(enemy_list.head, nullptr);  // the dropped row does not come back
  step_at_time(f.rows, 102);
  ASSERT_EQ(list_length(enemy_list), 1);
  EXPECT_EQ(enemy_list.head->y, -220 * px);
}

TEST_F(MapStep, NothingFiresAfterTheEndRow) {
  // A row after the end, even one that would be due, is never reached.
  Fixture f{at(100, enemy(7), 390, 0, 512), end_of_map, at(100, enemy(20), 380, 0, 512),
            at(101, enemy(20), 380, 0, 512)};
  // The end row's time is set to 100, so it is itself due on the first step.
  f.rows[1].time = 100;
  step_at_time(f.rows, 100);
  step_at_time(f.rows, 101);
  EXPECT_EQ(kinds(enemy_list), (std::vector<int32_t>{7}));
  // The cursor stays on the end row and never passes it.
  EXPECT_EQ(map_cursor, 1);
}

// Every row uses code 100, which WhatEachCode shows makes nothing, and every row is due at once.
// The cursor stops at the table's length instead of reading past it, and each row is logged once.
TEST_F(MapStep, AFullTableStopsAtItsLastRow) {
  Fixture f{};
  for (StageMapRow& r : f.rows) r = at(100, 100, 0, 0, 0);  // 300 rows, no end row
  step_at_time(f.rows, 100);
  EXPECT_EQ(map_cursor, stage_map_length);
  step_at_time(f.rows, 100);
  EXPECT_EQ(map_cursor, stage_map_length);
  EXPECT_EQ(logged.size(), static_cast<size_t>(stage_map_length));
}

TEST_F(MapStep, TheJumpLeadsIntoStageOnesSecondHalf) {
  // The approach spent: the clock jumps as the mid-boss falls.
  int first_second = 0;
  while (stage1_map[first_second].time < 10000) ++first_second;
  map_cursor = first_second;
  // The clock starts at 80000, the value it jumps to when the mid-boss falls.
  spawn_scroll = 80000;
  // Two moving frames per clock step.
  while (spawn_scroll < 80039) {
    spawn_clock_step();
    run_stage_map();
  }
  // Nothing comes due before clock 80040.
  EXPECT_EQ(enemy_list.head, nullptr);
  spawn_clock_step();
  run_stage_map();
  spawn_clock_step();
  run_stage_map();
  // 80040 is 8 * 10085 - 640, the clock at which stage 1's first second-half row comes due.
  EXPECT_EQ(spawn_scroll, 80040);
  EXPECT_EQ(kinds(enemy_list), (std::vector<int32_t>{26}));  // the first missile past the mid-boss
}

// ---------------------------------------------------------------- controllers

namespace {

// Controller tests drive scroll_progress and stage_frame by hand rather than through the world
// step.
class Controllers : public ::testing::Test {
 protected:
  void start(int stage) {
    fresh_run(stage);
    ASSERT_TRUE(stage_start());
    stage_frame = 2;  // past the counters' reset
    // Placements made while the stage starts are cleared, so counts see only what the controllers
    // add.
    empty_list(rear_setpiece_list);
  }
  void TearDown() override {
    empty_list(rear_setpiece_list);
    boss_phase = 10;
  }
  // One frame of the stage's controllers at this progress.
  void frame_at(int32_t progress) {
    scroll_progress = progress;
    ++stage_frame;
    // Every controller of the current stage runs once, in table order.
    for (int i = 0; i < stage_controller_count; ++i) run_stage_controller(stage_controllers[i]);
  }
};

}  // namespace

// A placement due at a progress value must appear once, even though the progress holds on that
// value for several frames and then passes it.
TEST_F(Controllers, OneOffPlacementsHappenOncePerStage) {
  struct Case {
    int stage;
    int32_t progress;
    int32_t kind, x, y, angle;
  } cases[] = {
      {4, 1200, 21, 320, 0, 0},   // the shore's anchor
      {7, 630, 23, -380, 75, 2},  // the drifter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    start(c.stage);
    frame_at(c.progress - 1);
    EXPECT_EQ(count_kind(rear_setpiece_list, c.kind), 0);
    // The progress rests on the value for a few frames at these speeds.
    for (int i = 0; i < 3; ++i) frame_at(c.progress);
    frame_at(c.progress + 1);
    // After four frames at or past the value, the count is still one, so repeats are guarded
    // against.
    ASSERT_EQ(count_kind(rear_setpiece_list, c.kind), 1);
    const GameObject* o = rear_setpiece_list.head;
    while (o->kind != c.kind) o = o->next;
    EXPECT_EQ(o->x, c.x * px);
    EXPECT_EQ(o->y, c.y * px);
    EXPECT_EQ(o->angle, c.angle);
    EXPECT_EQ(o->state, 1);
    // A new stage starts with the placement still to come.
    empty_list(rear_setpiece_list);
    stage_frame = 0;
    frame_at(c.progress);
    EXPECT_EQ(count_kind(rear_setpiece_list, c.kind), 1);
  }
}

// In real play the progress rests on 1200 for at least two frames. The anchor must still be placed
// only once.
TEST_F(Controllers, TheStageFourAnchorComesOnceInAPlayedStage) {
  start(4);
  set_background_parameters();
  stage_frame = 0;
  // The stage's enemies fire: the craft must live through to 1200.
  invincible_craft = true;
  int frames_on_1200 = 0;
  while (scroll_progress <= 1201) {
    step_world();
    frames_on_1200 += scroll_progress == 1200;
  }
  invincible_craft = false;
  EXPECT_GE(frames_on_1200, 2);
  EXPECT_EQ(count_kind(rear_setpiece_list, 21), 1);
}

// With boss_phase at 0, the controller places nothing even at the anchor's progress.
TEST_F(Controllers, NoRearPlacementsAfterTheBossHasFallen) {
  start(4);
  boss_phase = 0;
  frame_at(1200);
  EXPECT_EQ(rear_setpiece_list.head, nullptr);
}

// Before 1200 the controller writes the shore at 320 units into stage_value. Past 1200 it leaves
// stage_value alone, and splash_limit copies whatever stage_value then holds.
TEST_F(Controllers, StageFourHoldsTheShoreUntil1200AndSplashesFollowIt) {
  start(4);
  frame_at(600);
  EXPECT_EQ(stage_value, 320 * px);
  EXPECT_EQ(splash_limit, 320 * px);
  stage_value = 90 * px;  // the anchor carries the shore away
  frame_at(1300);
  EXPECT_EQ(stage_value, 90 * px);
  EXPECT_EQ(splash_limit, 90 * px);
}

// Each case sets the steps, the warning flag and the speed, runs one frame, and reads the new
// speed. Speeds ease toward a target, with jumps in some cases. At stage 3 progress 799, 2000
// drops 16 to 1984; at 800, 4090 stops at 4096. At stage 7 progress 3300, 8192 falls straight to
// 1024.
TEST_F(Controllers, ScrollSchedules) {
  struct Case {
    int stage;
    int32_t progress, steps;
    uint8_t warning;
    int32_t speed_before, speed_after;
  } cases[] = {
      {3, 0, 0, 0, 512, 1024},  // lifted to its floor at once
      {3, 799, 0, 0, 2000, 1984},
      {3, 800, 0, 0, 4090, 4096},
      {3, 900, 0, 1, 3000, 2984},
      {4, 2799, 0, 0, 2000, 1024},
      {4, 2800, 0, 0, 2040, 2048},
      {5, 581, 0, 0, 1024, 1023},
      {5, 580, 0, 0, 1024, 1024},
      {5, 900, 0, 0, 128, 128},
      {6, 0, 1999, 0, 512, 4096},
      {6, 0, 2000, 0, 8190, 8192},
      {6, 0, 2000, 1, 0, -32},  // runs backward after the warning
      {6, 0, 2000, 1, -8180, -8192},
      {7, 999, 0, 0, 512, 2048},
      {7, 1000, 0, 0, 8191, 8192},
      {7, 3300, 0, 0, 8192, 1024},
      {7, 5090, 0, 0, 1024, 1023},
      {7, 5100, 0, 0, 128, 128},
  };
  // start runs only when the stage changes, so consecutive cases of one stage share its state and
  // its rising stage_frame.
  int started = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " progress " + std::to_string(c.progress));
    if (c.stage != started) start(started = c.stage);
    scroll_steps = c.steps;
    warning_shown = c.warning;
    scroll_speed = c.speed_before;
    frame_at(c.progress);
    EXPECT_EQ(scroll_speed, c.speed_after);
  }
}

// The progress is held at 100 while stage_frame climbs from start's value to four times each
// stage's interval. Exactly four crawlers appear, and their heights and angles follow the expected
// cycle.
TEST_F(Controllers, CrawlersCycleTheirHeights) {
  struct Case {
    int stage;
    int32_t every;
    int32_t y[4];
    int32_t angle[4];
  } cases[] = {
      {5, 60, {-112, 61, 90, 112}, {0, 1, 2, 0}},
      {6, 40, {-112, 41, 70, 92}, {0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    start(c.stage);
    scroll_steps = 0;
    while (stage_frame < 4 * c.every) frame_at(100);
    ASSERT_EQ(list_length(rear_setpiece_list), 4);
    int i = 0;
    for (const GameObject* o = rear_setpiece_list.head; o; o = o->next, ++i) {
      EXPECT_EQ(o->kind, 23);
      EXPECT_EQ(o->x, -380 * px);
      EXPECT_EQ(o->y, c.y[i] * px);
      EXPECT_EQ(o->angle, c.angle[i]);
    }
  }
}

TEST_F(Controllers, StageSevenSpinnersAndFallers) {
  start(7);
  // Progress moves one per frame from 300 to 1200.
  for (int32_t p = 300; p <= 1200; ++p) frame_at(p);
  // Spinners at 401, 761 and 1121, high, middle, high.
  std::vector<int32_t> ys;
  // Spinners are kind 22. They come 360 progress apart, at 401, 761 and 1121.
  for (const GameObject* o = rear_setpiece_list.head; o; o = o->next)
    if (o->kind == 22) ys.push_back(o->y / px);
  EXPECT_EQ(ys, (std::vector<int32_t>{-112, -1, -112}));
  empty_list(rear_setpiece_list);
  // Fallers are kind 26. Their x moves 100 per step within a cycle, and it returns to -50 when the
  // next cycle starts.
  for (int32_t p = 4441; p <= 4441 + 15 * 8; ++p) frame_at(p);
  // Steps 0, 1, 2 of a cycle of eight, each 15 progress apart; then again.
  std::vector<int32_t> xs;
  for (const GameObject* o = rear_setpiece_list.head; o; o = o->next)
    if (o->kind == 26) xs.push_back(o->x / px);
  EXPECT_EQ(xs, (std::vector<int32_t>{-50, 50, 150, -50}));
}

// The backdrop is followed from progress 3200 to 5300, keeping the peak flash and glow seen along
// the way.
TEST_F(Controllers, StageSevenBackdrop) {
  start(7);
  int32_t top_flash = 0, top_glow = 0;
  for (int32_t p = 3200; p <= 5300; ++p) {
    frame_at(p);
    top_flash = std::max(top_flash, flash_level);
    top_glow = std::max(top_glow, glow_level);
    // Midway, red stands at 28 and blue at 5. By the end the two have swapped.
    if (p == 4000) {
      EXPECT_EQ(backdrop_red, 28);
      EXPECT_EQ(backdrop_blue, 5);
    }
  }
  EXPECT_EQ(top_flash, 140);  // 3701 to 3840
  EXPECT_EQ(flash_level, 0);
  EXPECT_EQ(top_glow, 125);
  EXPECT_EQ(glow_level, 0);
  EXPECT_EQ(backdrop_red, 5);
  EXPECT_EQ(backdrop_green, 5);
  EXPECT_EQ(backdrop_blue, 28);
  // The glow offset grows 4 per progress past 5067, so 5300 gives 4 * 233 = 932.
  EXPECT_EQ(glow_offset, 4 * (5300 - 5067));
  EXPECT_GT(fade_level, 0);
  // The fade must have begun and stay at most 233 / 4 + 1 = 59.
  EXPECT_LE(fade_level, (5300 - 5067) / 4 + 1);
}

// Every building sits at 400, -52. Each case checks how many walls its sprite gets at that
// progress, and the offsets of the first and last wall.
TEST_F(Controllers, WallGridsRideOnEarlyBuildings) {
  start(3);
  struct Case {
    int32_t sprite, progress;
    int walls;
    int32_t first_dx, first_dy, last_dx, last_dy, angle;
  } cases[] = {
      {12, 0, 2, 50, 85, 80, 85, 12},
      {11, 1099, 18, 49, 46, 109, 151, 11},
      {17, 500, 9, 49, 46, 109, 88, 11},
      {16, 500, 48, 36, 33, 256, 123, 16},
      {16, 1100, 0, 0, 0, 0, 0, 0},  // too late in the stage
      {10, 500, 0, 0, 0, 0, 0, 0},   // not a building with walls
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("sprite " + std::to_string(c.sprite));
    empty_list(rear_setpiece_list);
    scroll_progress = c.progress;
    // Only x, y and sprite are set; every other field of the node stays zero-initialised.
    SceneryNode piece{};
    piece.x = 400 * px;
    piece.y = -52 * px;
    piece.sprite = c.sprite;
    place_wall_grid(piece, rear_setpiece_list);
    // Sprite 11 still gets walls at progress 1099, while sprite 16 gets none at 1100.
    ASSERT_EQ(list_length(rear_setpiece_list), c.walls);
    if (c.walls == 0) continue;
    const GameObject& first = *rear_setpiece_list.head;
    const GameObject& last = *rear_setpiece_list.tail;
    EXPECT_EQ(first.kind, 21);
    EXPECT_EQ(first.x, (400 + c.first_dx) * px);
    EXPECT_EQ(first.y, (-52 + c.first_dy) * px);
    EXPECT_EQ(last.x, (400 + c.last_dx) * px);
    EXPECT_EQ(last.y, (-52 + c.last_dy) * px);
    // The walls take the sprite's number as their angle, except sprite 17, whose walls take 11
    // just as sprite 11's do.
    EXPECT_EQ(first.angle, c.angle);
  }
}
