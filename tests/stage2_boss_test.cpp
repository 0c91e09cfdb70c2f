// Stage 2's cast: the gunship seed that stays empty below hard, the walker's
// core that breaks its shell below a third and cannot be hurt while it opens,
// the drone's beams that set a span of the city burning until it drifts off
// and parks, and the laser sweep's single white flash.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/setpieces.h"
#include "bosses/stage2_boss.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/stage_script.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "play/scroll.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

class Stage2Cast : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_run(2);
    current_stage = 2;
    difficulty = 1;
    clear_lists();
    boss_phase = 9;
    boss_timer = 5000;
    dyn_rank = 0;
    respawn_guard = 0;
    invuln_timer = death_timer = 0;
    stage_value = 1;
    white_fade = 0;
    mark_left = mark_right = mark_parked;
    // The craft parked low on the left, out of every pattern's way.
    player.x = -250 * px;
    player.y = 150 * px;
    fill_primary_world();
  }
  void TearDown() override {
    clear_lists();
    difficulty = 1;
    white_fade = 0;
    mark_left = mark_right = mark_parked;
  }
  static void clear_lists() { empty_boss_scene(); }
  static GameObject* place(int32_t kind, int32_t x_px, int32_t y_px, int32_t angle) {
    return place_object(setpiece_list, kind, x_px * px, y_px * px, angle);
  }
  static int count_kind(int32_t kind) {
    int n = 0;
    for (const GameObject* o = setpiece_list.head; o; o = o->next) n += o->kind == kind && o->state != 0;
    return n;
  }
  static GameObject* find_kind(int32_t kind) {
    for (GameObject* o = setpiece_list.head; o; o = o->next)
      if (o->kind == kind) return o;
    return nullptr;
  }
  static void frame() { update_setpieces(primary_world, false); }
};

// ---------------------------------------------------------------- the gunship seed

TEST_F(Stage2Cast, GunshipSeedMakesAGunshipOnlyOnTheHardLevels) {
  const struct {
    int32_t level;
    int gunships;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    clear_lists();
    difficulty = c.level;
    place(23, 300, -170, 512);
    frame();
    EXPECT_EQ(count_kind(23), 0) << "the seed is gone after its first update";
    EXPECT_EQ(count_kind(32), c.gunships);
    if (c.gunships == 1) {
      const GameObject* g = find_kind(32);
      EXPECT_EQ(g->x, 300 * px);
      EXPECT_EQ(g->y, -170 * px);
    }
    frame();
    EXPECT_EQ(list_length(setpiece_list), c.gunships) << "nothing else comes of it";
  }
}

// ---------------------------------------------------------------- the walker's core

class Stage2Walker : public Stage2Cast {
 protected:
  void SetUp() override {
    Stage2Cast::SetUp();
    body = place(1, 80, -360, 512);
    frame();  // the body builds its parts; they start on their first update
    frame();
    core = find_kind(2);
    arm = find_kind(5);
    ASSERT_NE(core, nullptr);
    ASSERT_NE(arm, nullptr);
    // Let the walker arrive and its mode cycle start.
    for (int i = 0; i < 200; ++i) frame();
  }
  GameObject* body = nullptr;
  GameObject* core = nullptr;
  GameObject* arm = nullptr;
  static bool shootable(const GameObject& o) { return o.state == 2 && o.scale > 98 && o.state_timer != 0; }
};

TEST_F(Stage2Walker, ShellHoldsAtAThirdAndBreaksBelowIt) {
  ASSERT_EQ(core->work_d, 24000);
  core->hp = 8000;  // exactly a third
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(walker_hold(*body), 0);
  EXPECT_TRUE(shootable(*core));
  for (int kind : {6, 7, 8}) EXPECT_EQ(find_kind(kind)->state, 2) << kind;

  core->hp = 7999;
  frame();
  EXPECT_EQ(walker_hold(*body), 1);
  EXPECT_EQ(walker_mode(*body), 1);
  EXPECT_FALSE(shootable(*core));
  // The three weapons break off in the same walk.
  for (int kind : {6, 7, 8}) {
    const GameObject* w = find_kind(kind);
    ASSERT_NE(w, nullptr) << kind;
    EXPECT_GE(w->state, 3) << kind;
  }
}

// The conductor gun's cycle runs by time once mode 1's three volleys are
// done: mode 2 for 400 frames, then mode 3 until 720 frames have passed
// since mode 2 began (no volley runs then), then mode 1 again.
TEST_F(Stage2Walker, ModesTwoAndThreeLastTheirFrames) {
  int frames = 0;
  while (walker_mode(*body) != 2 && frames < 3000) {
    frame();
    ++frames;
  }
  ASSERT_EQ(walker_mode(*body), 2) << "mode 1 never ended";
  int in_mode_2 = 0;
  while (walker_mode(*body) == 2 && in_mode_2 < 2000) {
    frame();
    ++in_mode_2;
  }
  EXPECT_EQ(walker_mode(*body), 3);
  EXPECT_EQ(in_mode_2, 401) << "mode 3 comes once 400 frames have passed";
  int in_mode_3 = 0;
  while (walker_mode(*body) == 3 && in_mode_3 < 2000) {
    frame();
    ++in_mode_3;
  }
  EXPECT_EQ(walker_mode(*body), 1);
  EXPECT_EQ(in_mode_2 + in_mode_3, 721) << "mode 1 comes back once 720 frames have passed since mode 2 began";
}

TEST_F(Stage2Walker, CoreAndArmCannotBeHitUntilTheOpeningEnds) {
  core->hp = 7000;
  int frames = 0;
  while (walker_hold(*body) < 2 && frames < 400) {
    frame();
    ++frames;
    if (walker_hold(*body) < 2) {
      EXPECT_FALSE(shootable(*core)) << "frame " << frames;
      EXPECT_FALSE(shootable(*arm)) << "frame " << frames;
    }
  }
  // A quarter turn down by 16 a frame, a pause, then six steps of four frames.
  EXPECT_EQ(frames, core_turn_frames + core_pause_frames + core_open_steps * core_open_step_frames);
  EXPECT_EQ(core->scale, 100);
  EXPECT_EQ(core->angle, 512);
  EXPECT_EQ(core->hit_w[0], 70);
  EXPECT_EQ(core->hit_w[1], 10);
  EXPECT_EQ(core->hit_h[1], 47);
  frame();
  EXPECT_EQ(walker_hold(*body), 3) << "the body settles the flag on its next update";
  EXPECT_TRUE(shootable(*core));
  EXPECT_TRUE(shootable(*arm));
  EXPECT_EQ(arm->multiplier, 8);
  // The shell breaks once: the opened core takes no second turn.
  core->hp = 100;
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(core->angle, 512);
  EXPECT_EQ(core->scale, 100);
}

// ---------------------------------------------------------------- the drone and the burning span

TEST_F(Stage2Cast, DroneBeamsMarkASpanThatDriftsLeftAndParks) {
  place(20, -340, -119, 0);
  std::vector<int32_t> lefts;
  int32_t first_left = mark_parked;
  for (int i = 0; i < 600 && list_length(setpiece_list) > 0; ++i) {
    frame();
    if (mark_left != mark_parked && first_left == mark_parked) first_left = mark_left;
    if (mark_left != mark_parked) lefts.push_back(mark_left);
  }
  ASSERT_NE(first_left, mark_parked) << "a steep beam fixed the left end";
  EXPECT_EQ(mark_left, first_left) << "only one beam of the sweep lands in the left window";
  EXPECT_GT(mark_right, mark_left) << "the later beams moved the right end past it";
  EXPECT_NE(mark_right, mark_parked);

  // The stage's skyline record carries the span left with the city and parks
  // each end once it is far off the left edge.
  StageController skyline{};
  skyline.layer = &scenery_layers[0];
  skyline.effects = &effect_list;
  skyline.layer_index = 0;
  scroll_speed = 1024;
  stage_frame = 7;
  const int32_t right_before = mark_right;
  run_stage_controller(skyline);
  EXPECT_EQ(mark_right, right_before - 2 * scroll_speed);
  for (int i = 0; i < 2000 && mark_right != mark_parked; ++i) {
    stage_frame = 7;
    run_stage_controller(skyline);
  }
  EXPECT_EQ(mark_left, mark_parked);
  EXPECT_EQ(mark_right, mark_parked);
  stage_frame = 7;
  run_stage_controller(skyline);
  EXPECT_EQ(mark_right, mark_parked) << "a parked span stays parked";
  empty_scenery(scenery_layers[0]);
}

// ---------------------------------------------------------------- the mid-boss

// The hull holds the middle band's gate (gate 3) on every update, alive or
// burning, and no other.
TEST_F(Stage2Cast, TheMidbossHoldsGateThreeWhileItIsAbout) {
  boss_phase = 10;
  GameObject* hull = place(15, 100, 300, 928);
  for (int f = 0; f < 3; ++f) {
    for (int32_t& gate : spawn_gate) gate = 0;
    frame();
    EXPECT_EQ(spawn_gate[3 - 1], 20) << "frame " << f;
    EXPECT_EQ(spawn_gate[4 - 1], 0) << "frame " << f;
  }
  shoot_down(*hull);
  for (int32_t& gate : spawn_gate) gate = 0;
  frame();
  EXPECT_EQ(hull->state, 3);
  EXPECT_EQ(spawn_gate[3 - 1], 20) << "still while it burns";
}

// It falls apart in the mid-boss hull's boxes: one explosion pair along its
// length (x -170..169, y -30..29) and one round its bridge (x -14..65,
// y -90..89) every tenth frame.
TEST_F(Stage2Cast, TheMidbossBurnsInTheHullsBlastBoxes) {
  boss_phase = 10;
  GameObject* hull = place(15, 0, 0, 928);
  frame();
  shoot_down(*hull);
  struct Box {
    int32_t x_low, x_high, y_low, y_high;
  } boxes[2] = {{-170, 169, -30, 29}, {-14, 65, -90, 89}};
  int events = 0, far_along = 0;
  while (hull->state == 3) {
    empty_list(effect_list);
    frame();
    if (hull->state_timer % 10 != 1 || hull->state_timer > 80) continue;
    ++events;
    std::vector<const GameObject*> made;
    for (const GameObject* e = effect_list.head; e; e = e->next) made.push_back(e);
    ASSERT_EQ(made.size(), 8u) << "two pairs of an explosion and its debris";
    for (size_t i = 0; i < made.size(); ++i) {
      const Box& b = boxes[i / 4];
      const int32_t dx = (made[i]->x - hull->x) / px, dy = (made[i]->y - hull->y) / px;
      EXPECT_TRUE(dx >= b.x_low && dx <= b.x_high && dy >= b.y_low && dy <= b.y_high)
          << "frame " << hull->state_timer << " point " << i << " at " << dx << ", " << dy;
      if (i < 4 && (dx < -100 || dx > 99)) ++far_along;
    }
  }
  EXPECT_EQ(events, 8) << "frames 1, 11, ... 71";
  EXPECT_GT(far_along, 0) << "the length box reaches the hull's ends";
}

// ---------------------------------------------------------------- the laser sweep

TEST_F(Stage2Cast, LaserSweepFlashesWhiteOnceAsItCrossesTheCity) {
  GameObject* sweep = place(18, 0, -240, 0);
  frame();
  ASSERT_EQ(sweep->angle, 896);
  int flashes = 0, flash_frame = -1, frames = 0, segments = 0;
  while (find_kind(18) && frames < 400) {
    const int16_t before = white_fade;
    frame();
    ++frames;
    segments = std::max(segments, count_kind(19));
    if (white_fade == 255 && before != 255) {
      ++flashes;
      flash_frame = frames;
      EXPECT_LE(sweep->angle, 640);
      EXPECT_EQ(stage_value, 2);
    }
    // Nothing fades the flash here but this test: clear it so a second one
    // would show.
    white_fade = 0;
  }
  EXPECT_EQ(flashes, 1);
  EXPECT_GT(flash_frame, 40) << "not while it only warms up";
  EXPECT_GT(segments, 0) << "beam segments cut down through the city";
  EXPECT_EQ(find_kind(18), nullptr) << "removed once its angle reaches 512";
  EXPECT_EQ(stage_value, 2);
}

}  // namespace
