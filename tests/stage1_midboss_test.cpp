// Stage 1's gun hull: its nose fan narrows and slows before each volley and
// is never fired point-blank or at a craft just come back, its gun bursts
// every 240 frames whatever it is doing, and only while it chases does it
// slide sideways at half pace.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/setpieces.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "play/game_math.h"
#include "play/objects.h"
#include "play/player.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

enum HullPhase : int32_t { entering = 0, settling = 1, chasing = 2, leaving = 3 };

class GunHull : public ::testing::Test {
 protected:
  void SetUp() override {
    quiet_enemy_stage(1, 1);
    empty_boss_scene();
    reset_boss_state();
    boss_phase = 10;
    boss_timer = 5000;
    player.x = -250 * px;
    player.y = 60 * px;
  }
  void TearDown() override { empty_boss_scene(); }

  // The hull as its map row makes it, stepped once: it has built its
  // turrets (kept quiet here) and stands in state 2, not yet live.
  static GameObject* hull_at(int32_t x_px, int32_t y_px, int32_t heading = 512) {
    GameObject* hull = new_object();
    hull->kind = 15;
    hull->state = 1;
    hull->x = x_px * px;
    hull->y = y_px * px;
    hull->angle = heading;
    append_object(setpiece_list, hull);
    step();
    for (GameObject* o = hull->next; o; o = o->next) o->delay = 100000;
    return hull;
  }
  static void step() {
    invuln_timer = 100;
    update_setpieces(primary_world, false);
  }
  static std::vector<const GameObject*> bullets_of(int32_t kind) {
    std::vector<const GameObject*> found;
    for (const GameObject* b = enemy_bullet_list.head; b; b = b->next)
      if (b->kind == kind) found.push_back(b);
    return found;
  }
};

TEST_F(GunHull, TheNoseFanNarrowsAndSlowsBeforeEachVolley) {
  GameObject* hull = hull_at(100, 0);
  hull->work_i[0] = chasing;
  hull->work_c = 2 * 60 + 160;  // both turrets stand: a fan every 280 frames
  hull->counter = fire_interval_d(2 * 5 + 10) * 7;  // a volley frame without a burst
  ASSERT_NE(hull->counter % 240, 0);
  step();
  const auto fan = bullets_of(13);
  ASSERT_EQ(fan.size(), 9u) << "normal: three angles at three speeds";
  const int32_t a = aim_angle(player.x, player.y, hull->x + 1 * px, hull->y - 32 * px);
  const int32_t v = 3600 - 45;
  const struct {
    int32_t angle, base;
  } expected[9] = {
      {a + 189, v * 10 / 16}, {a + 189, v * 11 / 16}, {a + 189, v * 12 / 16},
      {a, v * 10 / 16},       {a, v * 11 / 16},       {a, v * 12 / 16},
      {a - 189, v * 10 / 16}, {a - 189, v * 11 / 16}, {a - 189, v * 12 / 16},
  };
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(fan[i]->angle, wrap_angle(expected[i].angle)) << i;
    EXPECT_EQ(fan[i]->work_i[3], expected[i].base) << i;
  }
}

// The fan is fired with the near guard on; the gun burst is not.
TEST_F(GunHull, TheNoseFanSparesACraftJustComeBackButTheBurstDoesNot) {
  for (const int32_t guard : {0, 1}) {
    SetUp();
    GameObject* hull = hull_at(100, 0);
    hull->work_i[0] = chasing;
    hull->work_c = 280;
    hull->counter = fire_interval_d(20) * 7;  // a fan and its first volley
    respawn_guard = guard;
    step();
    EXPECT_EQ(bullets_of(13).size(), guard ? 0u : 9u) << "guard " << guard;
    empty_list(enemy_bullet_list);
    hull->counter = 480;  // a burst
    step();
    EXPECT_EQ(bullets_of(30).size(), 1u) << "guard " << guard;
    respawn_guard = 0;
    TearDown();
  }
}

TEST_F(GunHull, TheGunBurstsEvery240FramesAsItEntersChasesAndLeaves) {
  struct Case {
    const char* what;
    int32_t phase, counter;
    size_t shells;
  } cases[] = {
      {"entering: its first live frame, counter 0", entering, 0, 1},
      {"chasing", chasing, 480, 1},
      {"leaving", leaving, 2640, 1},
      {"between bursts", chasing, 481, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    GameObject* hull = hull_at(c.phase == entering ? 500 : 100, 0);
    hull->work_i[0] = c.phase;
    hull->counter = c.counter;
    hull->work_c = 1;
    step();
    EXPECT_EQ(bullets_of(30).size(), c.shells) << c.what;
    EXPECT_EQ(list_length(enemy_list), static_cast<int>(c.shells)) << c.what << ": a casing per shot";
    TearDown();
  }
}

TEST_F(GunHull, OnlyAChasingHullSlidesSidewaysAtHalfPace) {
  struct Case {
    const char* what;
    int32_t phase, x_px;
    bool halved;
  } cases[] = {
      {"entering", entering, 500, false},
      {"chasing", chasing, 100, true},
      {"leaving", leaving, 100, false},
  };
  for (const Case& c : cases) {
    SetUp();
    GameObject* hull = hull_at(c.x_px, 0);
    hull->work_i[0] = c.phase;
    hull->counter = 7;  // no burst, no braking step
    hull->work_c = 1;
    step();
    const int32_t full = hull->speed * table_cos_expected(hull->work_e);
    ASSERT_NE(full, 0) << c.what;
    EXPECT_EQ(hull->vx, c.halved ? full / 2 : full) << c.what;
    EXPECT_EQ(hull->vy, hull->speed * table_sin_expected(hull->work_e)) << c.what;
    TearDown();
  }
}

}  // namespace
