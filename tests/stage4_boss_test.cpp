// Stage 4's robot and the shore's set pieces: the core's hatch that stays
// shut while the arm cannon stands guard, the arm cannon that comes back
// once, with full hit points, when the last phase begins (but not when it
// was lost in that phase), the shoulder gun that unfolds only once, in the
// last phase, the phase that leaps from 1 to 3 under one heavy blow, and the
// gun cars that never come more than two at a time.
#include <gtest/gtest.h>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/setpieces.h"
#include "bosses/stage4_boss.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/stage_script.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/scroll.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

class Stage4Boss : public ::testing::Test {
 protected:
  void SetUp() override {
    quiet_enemy_stage(4, 1);
    clear_lists();
    midboss_count = 0;
    scroll_speed = 1024;
    fill_primary_world();
  }
  void TearDown() override {
    clear_lists();
    difficulty = 1;
  }
  static void clear_lists() { empty_boss_scene(); }
  // The robot as its map row makes it; its first update builds its parts.
  static GameObject* robot() {
    GameObject* body = place_object(setpiece_list, 1, 400 * px, 134 * px, 512);
    run(1);
    return body;
  }
  // Frames of play for these lists, the craft held invulnerable and the
  // boss's clock held so that nothing ends the fight under the test.
  static void run(int frames) {
    for (int f = 0; f < frames; ++f) {
      invuln_timer = 100;
      update_setpieces(primary_world, false);
      update_enemies();
      update_enemy_bullets();
      boss_timer = 5000;
      ++stage_frame;
    }
  }
  static GameObject* part_of_kind(int32_t kind, const ObjectList& list = setpiece_list) {
    for (GameObject* o = list.head; o; o = o->next)
      if (o->kind == kind) return o;
    return nullptr;
  }
  static int count_of_kind(int32_t kind, const ObjectList& list) {
    int n = 0;
    for (const GameObject* o = list.head; o; o = o->next) n += o->kind == kind;
    return n;
  }
  static int32_t phase(const GameObject& body) { return body.work_i[robot4_phase_word]; }
  // With its hit points spent as well, so that a redeployment is seen to
  // give them back.
  static void shoot_down_spent(GameObject& part) {
    part.hp = -1;
    shoot_down(part);
  }
  // Runs until the robot has entered and the arm cannon stands in reach.
  static void until_the_cannon_stands(const GameObject& body, const GameObject& arm) {
    for (int f = 0; f < 400 && !(phase(body) >= 1 && arm.scale == 100); ++f) run(1);
    ASSERT_EQ(phase(body), 1);
    ASSERT_EQ(arm.scale, 100);
  }
  // A robot of its own for each case, entered, its arm cannon in reach.
  struct Robot {
    GameObject *body, *core, *arm;
  };
  static Robot fresh_robot_in_phase_one() {
    clear_lists();
    boss_phase = 10;
    Robot r{robot(), part_of_kind(2), part_of_kind(5)};
    until_the_cannon_stands(*r.body, *r.arm);
    return r;
  }
  // Drops the core's hit points into a phase's band and lets it notice.
  static void weaken_core(GameObject& core, int32_t hp) {
    core.hp = hp;
    run(1);
  }
};

// ---------------------------------------------------------------- the hatch

TEST_F(Stage4Boss, TheHatchStaysShutWhileTheArmCannonStandsGuard) {
  GameObject* body = robot();
  GameObject* core = part_of_kind(2);
  GameObject* arm = part_of_kind(5);
  ASSERT_NE(core, nullptr);
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(part_alive(*body, robot4_arm_slot), 1) << "the cannon's slot starts at 1";

  // The slot reads 1 from the start and while the cannon is deployed.
  int core_bars = 0;
  for (int f = 0; f < 1500; ++f) {
    run(1);
    ASSERT_EQ(part_alive(*body, robot4_arm_slot), 1) << "frame " << f;
    ASSERT_EQ(core->frame, 0) << "frame " << f;
    core_bars += count_of_kind(34, enemy_bullet_list);
    empty_list(enemy_bullet_list);
  }
  EXPECT_EQ(core_bars, 0);

  // Without the cannon the hatch opens and the core fires.
  shoot_down_spent(*arm);
  for (int f = 0; f < 1200 && core_bars == 0; ++f) {
    run(1);
    core_bars += count_of_kind(34, enemy_bullet_list);
    empty_list(enemy_bullet_list);
  }
  EXPECT_EQ(part_alive(*body, robot4_arm_slot), 0);
  EXPECT_GT(core_bars, 0) << "the opened core fires";
  EXPECT_GE(core->frame, 4);

  // The cannon comes back in the last phase: the hatch shuts again.
  weaken_core(*core, core->work_d / 3 - 1);
  ASSERT_EQ(phase(*body), 3);
  for (int f = 0; f < 60 && part_alive(*body, robot4_arm_slot) != 1; ++f) run(1);
  ASSERT_EQ(part_alive(*body, robot4_arm_slot), 1);
  run(24);
  for (int f = 0; f < 600; ++f) {
    run(1);
    ASSERT_EQ(core->frame, 0) << "frame " << f;
    ASSERT_EQ(count_of_kind(34, enemy_bullet_list), 0) << "frame " << f;
    empty_list(enemy_bullet_list);
  }
}

// ---------------------------------------------------------------- the arm cannon and the shoulder gun

TEST_F(Stage4Boss, TheArmCannonComesBackInTheLastPhaseOnlyIfLostBeforeIt) {
  struct Case {
    const char* when;
    int32_t lost_in_phase;
    bool comes_back;
  } cases[] = {{"lost in phase 1", 1, true}, {"lost in phase 2", 2, true}, {"lost in phase 3", 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    const Robot r = fresh_robot_in_phase_one();
    GameObject *body = r.body, *core = r.core, *arm = r.arm;
    if (c.lost_in_phase >= 2) weaken_core(*core, core->work_d * 2 / 3 - 1);
    if (c.lost_in_phase == 3) weaken_core(*core, core->work_d / 3 - 1);
    ASSERT_EQ(phase(*body), c.lost_in_phase);

    shoot_down_spent(*arm);
    run(4);
    ASSERT_EQ(arm->state, 2) << "back at rest, not gone";
    EXPECT_EQ(arm->scale, 98);
    EXPECT_EQ(arm->angle, 512);
    EXPECT_EQ(part_alive(*body, robot4_arm_slot), 0);
    run(200);
    EXPECT_EQ(arm->scale, 98) << "at rest until the last phase";

    if (c.lost_in_phase < 3) weaken_core(*core, core->work_d / 3 - 1);
    ASSERT_EQ(phase(*body), 3);
    run(120);
    if (c.comes_back) {
      EXPECT_EQ(arm->scale, 100);
      EXPECT_EQ(arm->hp, 8000) << "with full hit points";
      EXPECT_EQ(part_alive(*body, robot4_arm_slot), 1);
      // Shot away again in the last phase, it stays at rest for good.
      shoot_down_spent(*arm);
      run(600);
    }
    EXPECT_EQ(arm->state, 2);
    EXPECT_EQ(arm->scale, 98);
    EXPECT_EQ(part_alive(*body, robot4_arm_slot), 0);
  }
}

TEST_F(Stage4Boss, TheShoulderGunUnfoldsOnlyInTheLastPhaseAndOnlyOnce) {
  GameObject* body = robot();
  GameObject* core = part_of_kind(2);
  GameObject* gun = part_of_kind(6);
  ASSERT_NE(gun, nullptr);
  for (int f = 0; f < 1000; ++f) {
    run(1);
    ASSERT_EQ(gun->scale, 98) << "phase " << phase(*body);
  }
  weaken_core(*core, core->work_d * 2 / 3 - 1);
  ASSERT_EQ(phase(*body), 2);
  run(300);
  EXPECT_EQ(gun->scale, 98) << "not in phase 2";

  weaken_core(*core, core->work_d / 3 - 1);
  int frames = 0;
  while (gun->scale != 100 && frames < 200) {
    run(1);
    ++frames;
  }
  EXPECT_EQ(gun->scale, 100);
  EXPECT_NEAR(frames, 63, 2) << "the mount spins once round before the gun comes into reach";
  EXPECT_EQ(gun->part_frame[0], 0);
  EXPECT_EQ(gun->part_dx[0], -34 * px) << "slid out to its deployed place";
  EXPECT_EQ(gun->part_dy[0], 15 * px);

  shoot_down_spent(*gun);
  run(4);  // the part blast, then back to rest
  for (int f = 0; f < 2000; ++f) {
    run(1);
    ASSERT_NE(gun->scale, 100) << "never twice";
  }
  EXPECT_EQ(gun->state, 2);
  EXPECT_EQ(part_alive(*body, robot4_shoulder_slot), 0);
}

// The two guns on the far side stand small and out of reach until their
// phase: the far shoulder's with the first, the back gun's with the second;
// shot away, they drop back and come again once in the last phase.
TEST_F(Stage4Boss, TheBackgroundGunsComeIntoReachWithTheirPhases) {
  const Robot r = fresh_robot_in_phase_one();
  GameObject* back = part_of_kind(7);
  GameObject* far = part_of_kind(8);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(far, nullptr);
  run(60);
  EXPECT_EQ(far->scale, 100);
  EXPECT_EQ(far->angle, 640) << "turned through 0 to face down and left";
  EXPECT_EQ(back->scale, 50) << "still far off";
  EXPECT_EQ(back->angle, 256);

  weaken_core(*r.core, r.core->work_d * 2 / 3 - 1);
  run(60);
  EXPECT_EQ(back->scale, 100);
  EXPECT_EQ(back->angle, 512);
  EXPECT_EQ(far->angle, 512) << "on round to face left after the first phase";

  for (GameObject* gun : {back, far}) shoot_down_spent(*gun);
  run(4);
  for (GameObject* gun : {back, far}) {
    EXPECT_EQ(gun->state, 2);
    EXPECT_EQ(gun->scale, 50) << "back in the distance";
  }
  EXPECT_EQ(part_alive(*r.body, robot4_back_gun_slot), 0);
  EXPECT_EQ(part_alive(*r.body, robot4_far_gun_slot), 0);

  weaken_core(*r.core, r.core->work_d / 3 - 1);
  run(60);
  for (GameObject* gun : {back, far}) {
    EXPECT_EQ(gun->scale, 100);
    EXPECT_EQ(gun->hp, 8000);
  }
  EXPECT_EQ(part_alive(*r.body, robot4_back_gun_slot), 1);
  EXPECT_EQ(part_alive(*r.body, robot4_far_gun_slot), 1);
}

// ---------------------------------------------------------------- the phases

TEST_F(Stage4Boss, TheCoreRaisesThePhaseByItsHitPoints) {
  struct Case {
    int32_t hp;
    int32_t phase;
  } cases[] = {
      {16000, 1},  // two thirds of 24000 exactly: not below
      {15999, 2},
      {8000, 2},  // a third exactly
      {7999, 3},  // two thirds lost in one blow: from 1 straight to 3
      {-1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    const Robot r = fresh_robot_in_phase_one();
    GameObject *body = r.body, *core = r.core;
    // Within one update of the core.
    core->hp = c.hp;
    step_robot4_core(primary_world, *core);
    EXPECT_EQ(phase(*body), c.phase);
  }
}

// Untouched, the core holds out 1600 frames in phase 1; as its counter
// passes 1600 the phase turns to 2 and the rear gun (kind 7) starts to come
// forward. (Whether the frame is counted before or after the core's work,
// phase 1 holds through the frame that counts 1600 and phase 2 has come by
// the frame that counts 1602.)
TEST_F(Stage4Boss, TheCoreRaisesThePhaseOnceItHasHeldOut1600Frames) {
  const Robot r = fresh_robot_in_phase_one();
  GameObject* rear_gun = part_of_kind(7);
  ASSERT_NE(rear_gun, nullptr);
  while (r.core->counter < 1600) run(1);
  ASSERT_EQ(r.core->counter, 1600);
  ASSERT_EQ(r.core->hp, 24000) << "nothing has struck it";
  EXPECT_EQ(phase(*r.body), 1);
  EXPECT_EQ(rear_gun->scale, 50) << "the rear gun still rests out of reach";
  run(2);
  EXPECT_EQ(r.core->counter, 1602);
  EXPECT_EQ(phase(*r.body), 2);
  run(10);
  EXPECT_GT(rear_gun->scale, 50) << "the rear gun comes forward with phase 2";
}

TEST_F(Stage4Boss, TheRobotWalksUntilItTakesOffAndThenFlies) {
  GameObject* body = robot();
  GameObject* arm = part_of_kind(5);
  until_the_cannon_stands(*body, *arm);
  player.y = -150 * px;
  const int32_t y = body->y;
  run(300);
  EXPECT_EQ(body->y, y) << "walking the shore while the cannon stands in phase 1";
  EXPECT_EQ(body->work_i[robot4_flying_word], 0);
  shoot_down_spent(*arm);
  run(300);
  EXPECT_EQ(body->work_i[robot4_flying_word], 1);
  EXPECT_LT(body->y, y - 50 * px) << "up after the craft";
}

// ---------------------------------------------------------------- the gun cars

TEST_F(Stage4Boss, AGunCarPlacedWhileTwoAreCountedRemovesItself) {
  struct Case {
    int16_t counted;
    bool stays;
  } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counted);
    clear_lists();
    midboss_count = c.counted;
    place_object(setpiece_list, 24, 160 * px, 280 * px, 768);
    update_setpieces(primary_world, false);
    // A refused car is removed in the same walk: it is not read again.
    const GameObject* car = part_of_kind(24);
    ASSERT_EQ(car != nullptr, c.stays);
    if (car) {
      EXPECT_EQ(car->state, 2);
    }
    EXPECT_EQ(count_of_kind(25, rear_setpiece_list), c.stays ? 2 : 0) << "its ground blasts";
    update_setpieces(primary_world, false);
    EXPECT_EQ(count_of_kind(24, setpiece_list), c.stays ? 1 : 0);
    EXPECT_EQ(midboss_count, c.stays ? 1 : 0);
  }
}

// As the map places them, one every few frames: the third waits its turn.
TEST_F(Stage4Boss, NoMoreThanTwoGunCarsAreEverAbout) {
  for (int i = 0; i < 4; ++i) {
    place_object(setpiece_list, 24, (60 + 50 * i) * px, 280 * px, 768);
    run(5);
  }
  EXPECT_EQ(count_of_kind(24, setpiece_list), 2);
  EXPECT_EQ(midboss_count, 2);
}

// ---------------------------------------------------------------- the shore

TEST_F(Stage4Boss, TheScrollAnchorCarriesTheShoreLine) {
  GameObject* anchor = place_object(rear_setpiece_list, 21, 320 * px, 0, 0);
  PlayWorld rear = primary_world;
  rear.setpieces = rear.setpieces2 = &rear_setpiece_list;
  scroll_speed = 2048;
  for (int f = 0; f < 10; ++f) update_setpieces(rear, true);
  // Set up on the first update, live and moving from the second.
  EXPECT_EQ(anchor->x, 320 * px - 9 * 2048) << "with the scroll";
  EXPECT_EQ(stage_value, anchor->x);
  // Swept at the boss's end it stays where it is, still the shore line.
  boss_phase = 0;
  update_setpieces(rear, true);
  EXPECT_EQ(anchor->state, 3);
  update_setpieces(rear, true);
  EXPECT_EQ(anchor->state, 3);
  EXPECT_EQ(stage_value, anchor->x);
}

}  // namespace
