// Stage 6's third robot and its twin mid-bosses: the body that brakes to a
// stop while the head cannon fires and chases again between attacks; the
// core's modes, mode 3 only once the launcher is gone and mode 4 only when
// the core is also below a quarter; the jump to the boss section that waits
// for both twins, after which the reinforcement call removes itself; and
// where the call sends its bars.
#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/setpieces.h"
#include "bosses/stage6_boss.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "play/objects.h"
#include "play/player.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

class Stage6 : public ::testing::Test {
 protected:
  void SetUp() override {
    quiet_enemy_stage(6, 1);
    current_stage = 6;
    clear_lists();
    reset_boss_state();
    boss_phase = 10;
    spawn_scroll = 0;
    fill_primary_world();
  }
  void TearDown() override {
    clear_lists();
    difficulty = 1;
  }
  static void clear_lists() { empty_boss_scene(); }
  static GameObject* place(int32_t kind, int32_t x_px, int32_t y_px) {
    GameObject* o = new_object();
    o->kind = kind;
    o->state = 1;
    o->x = x_px * px;
    o->y = y_px * px;
    o->angle = 512;
    append_object(setpiece_list, o);
    return o;
  }
  // Frames of play for the set pieces, with the gates counting down as the
  // player update counts them. The craft is held invulnerable.
  static void run(int frames) {
    for (int f = 0; f < frames; ++f) {
      invuln_timer = 100;
      update_setpieces(primary_world, false);
      for (int32_t& g : spawn_gate) g = std::max(g - 1, 0);
      empty_list(enemy_bullet_list);
      boss_timer = 5000;
    }
  }
  static GameObject* of_kind(int32_t kind, const ObjectList& list = setpiece_list) {
    for (GameObject* o = list.head; o; o = o->next)
      if (o->kind == kind && o->state != 0) return o;
    return nullptr;
  }
  static int count_of(int32_t kind, const ObjectList& list) {
    int n = 0;
    for (const GameObject* o = list.head; o; o = o->next) n += o->kind == kind;
    return n;
  }
};

// ---------------------------------------------------------------- the robot's modes

// The mode for a moment of the core's cycle, with or without the launcher,
// round a quarter of the core's 24000 hit points.
TEST(Robot6Mode, ModeThreeNeedsTheLauncherGoneAndModeFourAQuarterToo) {
  struct Case {
    int32_t counter;
    bool launcher_gone;
    int32_t hp;
    int32_t mode;
  } cases[] = {
      {0, false, 24000, 0},     {180, false, 24000, 0},  {181, false, 24000, 1},  {779, true, 1000, 1},
      {780, false, 24000, 0},   {930, true, 1000, 0},    {931, false, 24000, 2},  {1879, false, 24000, 2},
      {931, false, 1000, 2},    // low, but the launcher stands: still mode 2
      {931, true, 24000, 3},    // the launcher is gone
      {1500, true, 6000, 3},    // exactly a quarter is not below it
      {1500, true, 5999, 4},    // below a quarter
      {1880 + 931, true, 5999, 4},  // the cycle repeats
      {1880 + 200, true, 5999, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    EXPECT_EQ(robot6_mode(c.counter, c.launcher_gone, c.hp, 24000), c.mode);
  }
}

// The same in the game: the core writes the mode into the body; shooting
// the launcher off turns its mode 2 into 3, and a core below a quarter then
// turns it into 4. The launcher stays as wreckage.
TEST_F(Stage6, TheLauncherAndTheCoresHitPointsDecideModesThreeAndFour) {
  GameObject* body = place(1, 500, 0);
  run(2);  // built, then live
  GameObject* core = of_kind(2);
  GameObject* launcher = of_kind(4);
  ASSERT_NE(core, nullptr);
  ASSERT_NE(launcher, nullptr);
  const auto mode_at = [&](int32_t counter) {
    core->counter = counter;
    run(1);
    return body->work_i[robot6_mode_word];
  };
  EXPECT_EQ(mode_at(1000), 2);
  core->hp = 1000;
  EXPECT_EQ(mode_at(1000), 2) << "a low core alone changes nothing while the launcher stands";
  core->hp = 24000;
  shoot_down(*launcher);
  run(3);
  EXPECT_EQ(part_alive(*body, robot6_launcher_slot), 0);
  EXPECT_EQ(launcher->state, 4) << "the wreck hangs on";
  EXPECT_EQ(launcher->scale, 98) << "and can no longer be hit";
  EXPECT_EQ(mode_at(1000), 3);
  core->hp = 6000;
  EXPECT_EQ(mode_at(1000), 3);
  core->hp = 5999;
  EXPECT_EQ(mode_at(1000), 4);
  EXPECT_EQ(mode_at(400), 1) << "mode 1 comes round whatever is lost";
  run(30);
  EXPECT_EQ(launcher->state, 4);
  EXPECT_EQ(body->state, 2);
}

// The robot's parts read their body only through the checked link: with the
// body gone mid-fight (the launcher already a wreck), every part follows it
// out of the list without touching it (run this under the sanitizer build).
TEST_F(Stage6, PartsOutliveAGoneBodySafely) {
  GameObject* body = place(1, 500, 0);
  run(400);
  shoot_down(*of_kind(4));
  run(5);
  ASSERT_EQ(count_of(4, setpiece_list), 1);
  body->state = 0;
  run(3);
  EXPECT_EQ(setpiece_list.head, nullptr) << "no part outlives its body";
}

// ---------------------------------------------------------------- braking for the cannon

class RobotBrakes : public Stage6 {
 protected:
  // The robot in its chase, far from its chase point so that it runs fast.
  GameObject* chasing_robot() {
    GameObject* body = place(1, 500, 0);
    run(200);
    EXPECT_EQ(body->work_i[0], 1) << "it has braked in and started to chase";
    // Far down and to the left: its chase point is far, so it runs fast.
    player.x = -760 * px;
    player.y = 224 * px;
    return body;
  }
  // Sets the core's and the cannon's counts (both parts went live on the
  // same frame, so they count alike).
  void set_counters(int32_t counter) {
    of_kind(2)->counter = counter;
    of_kind(3)->counter = counter;
  }
};

// The first count of the core's cycle, from `from` on, at which count %
// period == remainder: the frame an attack starts in the mode of that part
// of the cycle.
int32_t first_count(int32_t from, int32_t period, int32_t remainder) {
  int32_t t = from;
  while (t % period != remainder) ++t;
  return t;
}

// For each attack, the count it starts at in the mode it belongs to. While
// it runs the body's word is up and the robot slows one step every third
// frame (to a stop when the attack lasts long enough); afterwards it picks
// up speed again.
TEST_F(RobotBrakes, TheBodyBrakesWhileTheHeadCannonFiresAndChasesBetween) {
  struct Case {
    const char* attack;
    int32_t from, period, remainder;
    bool stops;  // long enough to brake all the way
  } cases[] = {
      {"A: aimed splitters (mode 1)", 181, fire_interval_d(320), 0, true},
      {"B: turning cross (mode 2)", 931, fire_interval_d(320), 0, true},
      {"C: charge-ball ring (mode 1)", 181, fire_interval_d(480), fire_interval_d(80), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack);
    clear_lists();
    reset_boss_state();
    boss_phase = 10;
    GameObject* body = chasing_robot();
    run(60);  // up to speed toward the far corner
    ASSERT_GT(body->speed, 10);
    const int32_t start = first_count(c.from, c.period, c.remainder);
    ASSERT_EQ(robot6_mode(start, false, 24000, 24000), c.from == 181 ? 1 : 2);
    set_counters(start);
    run(1);
    ASSERT_EQ(body->work_i[robot6_firing_word], 1) << "the attack has begun";
    const int32_t start_speed = body->speed;
    int firing_frames = 0;
    int32_t last_speed = start_speed;
    while (body->work_i[robot6_firing_word] == 1 && firing_frames < 400) {
      run(1);
      EXPECT_LE(body->speed, last_speed) << "never faster while it fires";
      last_speed = body->speed;
      ++firing_frames;
    }
    EXPECT_GE(firing_frames, 30);
    EXPECT_LT(firing_frames, 400) << "the attack ends";
    EXPECT_LE(last_speed, std::max(start_speed - firing_frames / 3 + 1, 0)) << "one step every third frame";
    if (c.stops) {
      EXPECT_EQ(last_speed, 0) << "braked to a stop";
      EXPECT_EQ(body->vx, 0);
      EXPECT_EQ(body->vy, 0);
    }
    run(30);
    EXPECT_GT(body->speed, last_speed) << "between attacks it chases again";
  }
}

// ---------------------------------------------------------------- the twins and the call

class Twins : public Stage6 {
 protected:
  // The map's rows: both twins and their call on the same frame.
  void place_twins() {
    upper = place(15, 540, -146);
    lower = place(16, 540, 146);
    call = place(17, 380, 0);
  }
  // Runs until the node has been removed from the list (at most `limit`).
  void run_until_gone(const GameObject* node, int limit = 400) {
    for (int f = 0; f < limit && in_list(node); ++f) run(1);
    ASSERT_FALSE(in_list(node));
  }
  static bool in_list(const GameObject* node) {
    for (const GameObject* o = setpiece_list.head; o; o = o->next)
      if (o == node) return true;
    return false;
  }
  GameObject* upper = nullptr;
  GameObject* lower = nullptr;
  GameObject* call = nullptr;
};

// Whichever twin falls first, the boss section waits for the other; once
// neither is left the map jumps, and the call goes on the walks after.
TEST_F(Twins, TheJumpWaitsForBothTwinsAndThenTheCallRemovesItself) {
  for (bool upper_first : {true, false}) {
    SCOPED_TRACE(upper_first ? "upper twin first" : "lower twin first");
    clear_lists();
    reset_boss_state();
    boss_phase = 10;
    spawn_scroll = 0;
    place_twins();
    run(300);
    EXPECT_EQ(midboss_count, 2);
    GameObject* first = upper_first ? upper : lower;
    GameObject* second = upper_first ? lower : upper;
    shoot_down(*first);
    run_until_gone(first);
    run(5);
    EXPECT_EQ(midboss_count, 1);
    EXPECT_EQ(midboss_done, 0);
    EXPECT_EQ(spawn_scroll, 0);
    ASSERT_TRUE(in_list(call)) << "the call stays while one twin is left";
    EXPECT_EQ(call->state, 2);
    shoot_down(*second);
    run(60);
    EXPECT_EQ(midboss_done, 0) << "still burning: still counted";
    run_until_gone(second);
    EXPECT_EQ(midboss_done, 0) << "counted on the walk that removed it";
    run(1);
    EXPECT_EQ(midboss_count, 0);
    EXPECT_EQ(midboss_done, 1);
    EXPECT_EQ(spawn_scroll, 80000);
    run(2);
    EXPECT_FALSE(in_list(call)) << "nobody is left to call";
  }
}

// A twin that is never shot leaves after its time and is culled; the jump
// then follows all the same.
TEST_F(Twins, TwinsThatLeaveOpenTheBossSectionToo) {
  place_twins();
  run(2400 + 200);
  for (int f = 0; f < 2000 && midboss_done == 0; ++f) run(1);
  EXPECT_EQ(midboss_done, 1);
  EXPECT_EQ(spawn_scroll, 80000);
  EXPECT_EQ(midboss_count, 0);
}

// Where the call sends its bars, and how often: at the craft's height, kept
// out of an edge a twin still holds, and twice as often once either edge is
// free.
TEST_F(Stage6, TheCallSendsBarsAtTheCraftsHeightClearOfTheHeldEdges) {
  struct Case {
    bool top_held, bottom_held;
    int32_t craft_y_px, bar_y_px;
    int32_t period;
  } cases[] = {
      {true, true, -200, -60, 160}, {true, true, 200, 60, 160},   {true, true, 30, 30, 160},
      {false, true, -200, -200, 80}, {false, true, 200, 60, 80},  {true, false, 200, 200, 80},
      {true, false, -230, -60, 80},  {false, false, -230, -224, 80}, {false, false, 230, 224, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.top_held << c.bottom_held << " at " << c.craft_y_px);
    clear_lists();
    GameObject* call = place(17, 380, 0);
    player.y = c.craft_y_px * px;
    const int32_t period = fire_interval_c(c.period);
    int bars = 0;
    int32_t first_y = 0;
    for (int f = 0; f < 2 * period; ++f) {
      spawn_gate[0] = c.top_held ? 8 : 0;
      spawn_gate[4] = c.bottom_held ? 8 : 0;
      update_setpieces(primary_world, false);
      for (GameObject* e = enemy_list.head; e; e = e->next) {
        if (bars == 0) first_y = e->y;
        ++bars;
      }
      empty_list(enemy_list);
    }
    EXPECT_EQ(call->state, 2);
    EXPECT_EQ(bars, 2) << "one bar every " << period << " frames";
    EXPECT_EQ(first_y, c.bar_y_px * px);
  }
}

}  // namespace
