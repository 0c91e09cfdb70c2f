// Stage 1's boss, the heavy manned combat robot: the intervals that shorten
// once the flamethrower is gone, the gun's volley while the flamethrower
// burns, the robot's braking drift and its clamped chase, and the speed of
// the flame bullets on each difficulty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/setpieces.h"
#include "bosses/stage1_boss.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "play/objects.h"
#include "play/player.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

class Stage1Boss : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_run(1);
    difficulty = 1;
    clear_lists();
    boss_phase = 9;
    boss_timer = 5000;
    dyn_rank = 0;
    respawn_guard = 0;
    invuln_timer = death_timer = 0;
    // The craft parked far to the left, where nothing reaches it and no safe
    // bullet is refused for being too close.
    player.x = -250 * px;
    player.y = 0;
    fill_primary_world();
  }
  void TearDown() override {
    clear_lists();
    difficulty = 1;
  }
  static void clear_lists() { empty_boss_scene(); }

  // A robot body already live and chasing, standing still at (x, y) px, with
  // its core in its slot and the flamethrower's slot as given.
  static GameObject* body_at(int32_t x_px, int32_t y_px, bool flamethrower_alive) {
    GameObject* body = new_object();
    body->kind = 1;
    body->state = 2;
    body->state_timer = 1;
    body->x = x_px * px;
    body->y = y_px * px;
    body->angle = body->work_e = 512;
    body->scale = 98;
    body->work_i[robot_phase_word] = 1;
    append_object(setpiece_list, body);
    set_part_alive(*body, 4, 1);
    set_part_alive(*body, 2, flamethrower_alive ? 1 : 0);
    return body;
  }
  // One of the robot's parts, made as the robot makes it, and its first
  // update run so that it stands ready.
  static GameObject* part(GameObject& body, int32_t kind, SetpieceStep step) {
    struct Place {
      int32_t kind, slot, dx, dy;
    };
    static constexpr Place places[] = {{2, 4, 70, -41}, {6, 2, -33, 4}, {7, 3, -12, -46}, {8, 6, 70, -41}};
    for (const Place& p : places)
      if (p.kind == kind) {
        const int32_t keep = part_alive(body, p.slot);
        GameObject* node = make_part(primary_world, body, kind, p.slot, p.dx, p.dy, keep);
        step(primary_world, *node);
        return node;
      }
    return nullptr;
  }
  static int bullets_of(int32_t kind) {
    int n = 0;
    for (const GameObject* b = enemy_bullet_list.head; b; b = b->next) n += b->kind == kind;
    return n;
  }
};

// ---------------------------------------------------------------- intervals

// Every attack that counts the robot's live parts comes round faster once the
// flamethrower is gone: n is 2 with it (core and arm) and 1 without.
TEST_F(Stage1Boss, IntervalsShortenWhenTheFlamethrowerIsGone) {
  struct Case {
    const char* attack;
    int32_t kind;
    SetpieceStep step;
    int word;           // the work word that goes from 0 to 1 as the attack starts
    bool flamethrower;  // alive?
    int32_t base;       // the interval's base
    bool ruled;         // through fire_interval_b (else the base itself)
  };
  const Case cases[] = {
      {"gun volley", 7, step_robot_gun, 0, true, 200, true},
      {"gun volley", 7, step_robot_gun, 0, false, 150, true},
      {"pod missiles", 8, step_missile_pod, 0, true, 350, true},
      {"pod missiles", 8, step_missile_pod, 0, false, 240, true},
      {"pod spread", 8, step_missile_pod, 1, true, 420, true},
      {"pod spread", 8, step_missile_pod, 1, false, 280, true},
      {"core volley", 2, step_robot_core, 1, true, 200, false},
      {"core volley", 2, step_robot_core, 1, false, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.attack) + (c.flamethrower ? ", with the arm" : ", without the arm"));
    clear_lists();
    GameObject* body = body_at(100, 0, c.flamethrower);
    if (c.kind == 2) body->work_i[robot_rage_word] = 1;  // the core fires only in rage
    GameObject* node = part(*body, c.kind, c.step);
    std::vector<int> starts;
    int was = 0;
    for (int frame = 0; frame < 5000 && starts.size() < 4; ++frame) {
      c.step(primary_world, *node);
      const int now = node->work_i[c.word];
      if (was == 0 && now >= 1) starts.push_back(frame);
      was = now;
    }
    ASSERT_EQ(starts.size(), 4u);
    const int32_t expected = c.ruled ? fire_interval_b(c.base) : c.base;
    EXPECT_EQ(starts[2] - starts[1], expected);
    EXPECT_EQ(starts[3] - starts[2], expected);
  }
}

// ---------------------------------------------------------------- gun and flamethrower

TEST_F(Stage1Boss, GunVolleyRunsOnWhileTheFlamethrowerBurnsButNoneStarts) {
  GameObject* body = body_at(100, 0, true);
  GameObject* gun = part(*body, 7, step_robot_gun);
  int frame = 0;
  while (bullets_of(12) == 0 && frame++ < 1000) step_robot_gun(primary_world, *gun);
  ASSERT_EQ(bullets_of(12), 1) << "the first volley began";
  // The flamethrower lights up while the volley is under way.
  body->work_i[robot_hold_word] = 1;
  const int32_t interval = fire_interval_b(200);
  for (int i = 0; i < 3 * interval; ++i) step_robot_gun(primary_world, *gun);
  EXPECT_EQ(bullets_of(12), 5) << "the volley ran to its end, and no other began while the arm burned";
  body->work_i[robot_hold_word] = 0;
  for (int i = 0; i < interval + fire_interval_b(8); ++i) step_robot_gun(primary_world, *gun);
  EXPECT_GT(bullets_of(12), 5) << "a new volley once the arm was quiet";
}

// The flamethrower holds the robot for its whole attack: from its counter
// 300, 60 frames of flame, then ten shots one every five frames, each with a
// shell casing.
TEST_F(Stage1Boss, FlamethrowerHoldsTheRobotThroughItsAttack) {
  GameObject* body = body_at(100, 0, true);
  GameObject* arm = part(*body, 6, step_flamethrower);
  int held_from = -1, held_to = -1, first_shot = -1;
  for (int frame = 1; frame <= 500; ++frame) {
    const int before = bullets_of(5);
    step_flamethrower(primary_world, *arm);
    if (body->work_i[robot_hold_word] == 1) {
      if (held_from < 0) held_from = arm->counter;
      held_to = arm->counter;
    }
    if (first_shot < 0 && bullets_of(5) > before) first_shot = arm->counter;
  }
  EXPECT_EQ(held_from, 300);
  EXPECT_EQ(held_to, 408) << "the attack's 110th frame lets the robot go";
  EXPECT_EQ(first_shot, 360);
  EXPECT_EQ(bullets_of(5), 10);
  EXPECT_EQ(list_length(enemy_list), 10) << "one casing per shot";
}

TEST_F(Stage1Boss, FlameBulletsAreSlowOnlyOnEasy) {
  const struct {
    int32_t level, base;
  } cases[] = {{0, 3200}, {1, 5400}, {2, 5400}, {3, 5400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    clear_lists();
    difficulty = c.level;
    GameObject* body = body_at(100, 0, true);
    GameObject* arm = part(*body, 6, step_flamethrower);
    for (int frame = 0; frame < 400 && bullets_of(5) == 0; ++frame) step_flamethrower(primary_world, *arm);
    ASSERT_NE(enemy_bullet_list.head, nullptr);
    const GameObject& b = *enemy_bullet_list.head;
    EXPECT_EQ(b.kind, 5);
    EXPECT_EQ(b.angle, 512);
    EXPECT_EQ(b.work_i[3], c.base);
    EXPECT_EQ(b.speed, scaled_bullet_speed(c.base));
  }
}

// ---------------------------------------------------------------- the robot's movement

// While the arm burns the robot wants to stand, but its speed only falls one
// step every third frame; afterwards it picks up one step every third frame.
TEST_F(Stage1Boss, BrakesToADriftingStopAndPicksUpAgain) {
  GameObject* body = body_at(0, 0, true);
  player.x = -300 * px;  // the target is far away: the robot wants speed
  player.y = 200 * px;
  body->speed = 12;
  body->work_i[robot_hold_word] = 1;
  std::vector<int32_t> speeds;
  for (int i = 0; i < 60; ++i) {
    step_robot_body(primary_world, *body);
    speeds.push_back(body->speed);
  }
  int32_t last = 12;
  for (size_t i = 0; i < speeds.size(); ++i) {
    EXPECT_GE(speeds[i], last - 1) << "frame " << i;
    last = speeds[i];
  }
  EXPECT_EQ(speeds[2], 11) << "one step in the first three frames";
  EXPECT_EQ(speeds[32], 1);
  EXPECT_EQ(speeds[35], 0);
  EXPECT_EQ(speeds.back(), 0) << "stopped, it stays stopped while held";
  body->work_i[robot_hold_word] = 0;
  for (int i = 0; i < 30; ++i) step_robot_body(primary_world, *body);
  EXPECT_EQ(body->speed, 10) << "ten steps in thirty frames";
}

// Whatever the craft does, the robot settles round the point 320 px ahead of
// it and 4 px above, held within -220..220 and -224..224 px; the robot's own
// position has no bounds of its own.
TEST_F(Stage1Boss, ChaseTargetIsClamped) {
  const struct {
    int32_t player_x, player_y, start_x, start_y, settle_x, settle_y;
  } cases[] = {
      {-200, 0, 0, 0, 120, -4},      // in range: 320 ahead, 4 above
      {150, 300, 0, 0, 220, 224},    // ahead and below: both clamps
      {-900, -600, 0, 0, -220, -224},  // far behind and above
      {-200, 100, 500, 0, 120, 96},  // a robot beyond the clamp comes back
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "craft at " << c.player_x << ", " << c.player_y);
    clear_lists();
    GameObject* body = body_at(c.start_x, c.start_y, true);
    body->speed = 0;
    player.x = c.player_x * px;
    player.y = c.player_y * px;
    const Point target = robot_chase_target();
    EXPECT_EQ(target.x, c.settle_x * px);
    EXPECT_EQ(target.y, c.settle_y * px);
    for (int i = 0; i < 1500; ++i) step_robot_body(primary_world, *body);
    // It circles the point at its slowest speed rather than stopping dead.
    EXPECT_LT(std::abs(body->x / px - c.settle_x), 40);
    EXPECT_LT(std::abs(body->y / px - c.settle_y), 40);
  }
}

// ---------------------------------------------------------------- missile pod and rage

// Each hatch is fully open when its missile leaves, upward from the hatch;
// once the boss's death sequence has begun no missile is made.
TEST_F(Stage1Boss, MissilesLeaveThroughOpenHatchesWhileTheBossStands) {
  GameObject* body = body_at(100, 0, true);
  GameObject* pod = part(*body, 8, step_missile_pod);
  std::vector<int32_t> hatch_dx;
  for (int frame = 0; frame < 2000 && hatch_dx.size() < 3; ++frame) {
    const GameObject* last = enemy_list.tail;
    step_missile_pod(primary_world, *pod);
    if (enemy_list.tail == last) continue;
    const GameObject& missile = *enemy_list.tail;
    EXPECT_EQ(missile.kind, 28);
    EXPECT_EQ(missile.angle, 768);
    EXPECT_EQ(missile.y - pod->y, -19 * px);
    const int k = static_cast<int>(hatch_dx.size());
    EXPECT_EQ(pod->part_frame[k], 3) << "hatch " << k << " open";
    hatch_dx.push_back((missile.x - pod->x) / px);
  }
  EXPECT_EQ(hatch_dx, (std::vector<int32_t>{-19, -9, 1}));
  const int made = list_length(enemy_list);
  boss_phase = 0;
  for (int frame = 0; frame < 2000; ++frame) step_missile_pod(primary_world, *pod);
  EXPECT_EQ(list_length(enemy_list), made);
}

// Below a third of its hit points (14000 / 3 = 4666) the core enrages the
// robot: the pod starts no more spreads and the core fires its own volleys.
TEST_F(Stage1Boss, BelowAThirdTheCoreTakesOverTheSpreads) {
  const struct {
    int32_t hp;
    bool rage;
  } cases[] = {{4666, false}, {4665, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hp);
    clear_lists();
    GameObject* body = body_at(100, 0, true);
    GameObject* core = part(*body, 2, step_robot_core);
    GameObject* pod = part(*body, 8, step_missile_pod);
    core->hp = c.hp;
    int pod_spreads = 0, core_volleys = 0;
    for (int frame = 0; frame < 2000; ++frame) {
      const int32_t pod_was = pod->work_i[1], core_was = core->work_i[1];
      step_robot_core(primary_world, *core);
      step_missile_pod(primary_world, *pod);
      pod_spreads += pod_was == 0 && pod->work_i[1] > 0;
      core_volleys += core_was == 0 && core->work_i[1] > 0;
    }
    EXPECT_EQ(body->work_i[robot_rage_word], c.rage ? 1 : 0);
    if (c.rage) {
      EXPECT_EQ(pod_spreads, 0);
      EXPECT_EQ(core_volleys, 2000 / 200) << "work_c reaches 200 on the 200th live frame, then one every 200";
    } else {
      EXPECT_GT(pod_spreads, 0);
      EXPECT_EQ(core_volleys, 0);
    }
  }
}

// ---------------------------------------------------------------- the whole robot

// Placed by its map row, the robot builds its seven parts behind it, glides
// in about 420 px in 144 frames and stops near x = 80 px; when its core is
// destroyed the robot and every part go down with it and the fight ends.
TEST_F(Stage1Boss, RobotGlidesInAndFallsWithItsCore) {
  GameObject* body = new_object();
  body->kind = 1;
  body->x = 500 * px;
  body->angle = 512;
  body->state = 1;
  append_object(setpiece_list, body);
  update_setpieces(primary_world, false);
  EXPECT_EQ(boss_phase, 9);
  std::vector<int32_t> kinds;
  GameObject* core = nullptr;
  for (GameObject* o = body->next; o; o = o->next) {
    kinds.push_back(o->kind);
    if (o->kind == 2) core = o;
  }
  EXPECT_EQ(kinds, (std::vector<int32_t>{4, 5, 6, 7, 2, 3, 8}));
  ASSERT_NE(core, nullptr);
  int frames = 0;
  while (body->work_i[robot_phase_word] == 0 && frames < 400) {
    update_setpieces(primary_world, false);
    ++frames;
  }
  EXPECT_NEAR(frames, 144, 3);
  EXPECT_NEAR(body->x / px, 80, 8);
  EXPECT_EQ(core->x, body->x + 70 * px) << "the core rides on the body";
  // The craft's shots bring the core down (the destroy routine's state 3).
  core->state = 3;
  core->state_timer = 0;
  update_setpieces(primary_world, false);
  EXPECT_EQ(body->state, 3);
  for (int i = 0; i < 3; ++i) update_setpieces(primary_world, false);
  EXPECT_EQ(boss_phase, 0);
  for (const GameObject* o = setpiece_list.head; o; o = o->next) EXPECT_GE(o->state, 3) << "kind " << o->kind;
  for (int i = 0; i < 120; ++i) update_setpieces(primary_world, false);
  EXPECT_EQ(setpiece_list.head, nullptr) << "the robot and its core are gone once the blasts are over";
}

}  // namespace
