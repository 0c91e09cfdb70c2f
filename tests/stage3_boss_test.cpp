// Stage 3's land ship and the desert's set pieces: the hull core that holds
// its fire while the main turret stands and the closer chase once it is gone,
// the silent fifth burst of the turret (with the launcher under the hull
// rewinding the count and without it), the wall blocks that cannot be shot
// beyond the right edge, and the wreck that stays, drifting with the scroll,
// until the stage ends.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/setpieces.h"
#include "bosses/stage3_boss.h"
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

class Stage3Boss : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_run(3);
    current_stage = 3;
    difficulty = 1;
    clear_lists();
    boss_phase = 10;
    boss_timer = 5000;
    dyn_rank = 0;
    respawn_guard = 0;
    invuln_timer = death_timer = 0;
    scroll_speed = 512;
    player.x = -250 * px;
    player.y = -150 * px;
    fill_primary_world();
  }
  void TearDown() override {
    clear_lists();
    difficulty = 1;
  }
  static void clear_lists() { empty_boss_scene(); }
  // The ship as its map row makes it; its first update builds its parts.
  static GameObject* land_ship() {
    GameObject* body = new_object();
    body->kind = 1;
    body->state = 1;
    body->x = 500 * px;
    body->y = 82 * px;
    body->angle = 512;
    append_object(setpiece_list, body);
    return body;
  }
  // Frames of play as the frame loop runs them for these lists. The craft is
  // held invulnerable so that nothing ends the run under the test.
  static void run(int frames, bool with_enemies = true) {
    for (int f = 0; f < frames; ++f) {
      invuln_timer = 100;
      update_setpieces(primary_world, false);
      if (with_enemies) update_enemies();
      update_enemy_bullets();
      boss_timer = 5000;
    }
  }
  static GameObject* part_of_kind(int32_t kind, const ObjectList& list = setpiece_list) {
    for (GameObject* o = list.head; o; o = o->next)
      if (o->kind == kind) return o;
    return nullptr;
  }
  static int bullets_of(int32_t kind) {
    int n = 0;
    for (const GameObject* b = enemy_bullet_list.head; b; b = b->next) n += b->kind == kind;
    return n;
  }
  static PlayWorld rear_world() {
    PlayWorld w = primary_world;
    w.setpieces = w.setpieces2 = &rear_setpiece_list;
    return w;
  }
};

// ---------------------------------------------------------------- the core and the chase

TEST_F(Stage3Boss, TheCoreHoldsItsFireWhileTheMainTurretStands) {
  GameObject* body = land_ship();
  run(1);
  GameObject* core = part_of_kind(2);
  GameObject* turret = part_of_kind(3);
  ASSERT_NE(core, nullptr);
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(part_alive(*body, land_ship_turret_slot), 1);
  int core_shells = 0, laser = 0;
  for (int f = 0; f < 3000; ++f) {
    run(1);
    core_shells += bullets_of(34) + bullets_of(35);
    laser += bullets_of(31) + bullets_of(32) + bullets_of(39) + bullets_of(40);
    empty_list(enemy_bullet_list);
  }
  EXPECT_EQ(core_shells, 0) << "not one salvo while the turret stands";
  EXPECT_GT(laser, 0) << "the turret itself did fire";
  EXPECT_EQ(body->work_i[land_ship_hold_word], 0);

  shoot_down(*turret);
  for (int f = 0; f < 1200 && core_shells == 0; ++f) {
    run(1);
    core_shells += bullets_of(34);
    empty_list(enemy_bullet_list);
  }
  EXPECT_GT(core_shells, 0) << "the core opens fire once the turret is gone";
  EXPECT_EQ(body->work_i[land_ship_hold_word], 1);
}

// The chase point, before and after the turret is lost, for crafts across
// the screen.
TEST_F(Stage3Boss, TheChasePointComesCloserOnceTheTurretIsGone) {
  struct Case {
    int32_t player_x_px, before_px, after_px;
  } cases[] = {
      {-300, 180, 140},   // both inside the clamps
      {-270, 210, 170},   //
      {-250, 220, 180},   // 230 held at 220; 190 held at 180
      {-100, 220, 180},   // far right: the caps
      {-600, -120, -160},
      {-750, -220, -220},  // far left: the lower clamp
  };
  GameObject body{};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player_x_px);
    player.x = c.player_x_px * px;
    body.work_i[land_ship_hold_word] = 0;
    EXPECT_EQ(land_ship_chase_x(body), c.before_px * px);
    body.work_i[land_ship_hold_word] = 1;
    EXPECT_EQ(land_ship_chase_x(body), c.after_px * px);
  }
}

// The ship really goes there: moving only along the ground, it settles round
// its chase point after the turret is gone.
TEST_F(Stage3Boss, TheShipSettlesRoundTheCloserPoint) {
  player.x = -200 * px;
  GameObject* body = land_ship();
  run(1);
  const int32_t y = body->y;
  run(900);
  EXPECT_NEAR(body->x / px, 220, 30) << "480 px ahead, held at 220";
  shoot_down(*part_of_kind(3));
  run(900);
  EXPECT_NEAR(body->x / px, 180, 30) << "440 px ahead, at most 180";
  EXPECT_EQ(body->y, y) << "it never leaves the ground";
}

// ---------------------------------------------------------------- the fifth burst

class MainTurret : public Stage3Boss {
 protected:
  // Runs the ship for `bursts` turret bursts and notes, for each, the count
  // it was given and the laser shots it fired.
  struct Burst {
    int32_t count;
    int shots;
  };
  std::vector<Burst> bursts(GameObject& body, GameObject& turret, int how_many, bool with_launcher) {
    std::vector<Burst> seen;
    int32_t last_frame = 0;
    // Until the burst after the last has begun, so the last is seen whole.
    while (static_cast<int>(seen.size()) <= how_many) {
      run(1, with_launcher);
      const int32_t frame = turret.work_i[0];
      if (frame == 2 && last_frame != 2) seen.push_back({body.work_i[land_ship_burst_word], 0});
      last_frame = frame;
      if (!seen.empty()) seen.back().shots += bullets_of(31) + bullets_of(32);
      empty_list(enemy_bullet_list);
      // Missiles and drones leave the lists empty of anything else that fires.
      for (GameObject* o = setpiece_list.head; o; o = o->next)
        if (o->kind == 25) o->state = 0;
      for (GameObject* o = enemy_list.head; o; o = o->next)
        if (o->kind == 22) o->state = 0;
    }
    seen.pop_back();
    return seen;
  }
  // The counts the bursts were given; every fifth is silent, the others fire
  // their glows and beam through.
  static void expect_bursts(const std::vector<Burst>& seen, const std::vector<int32_t>& counts) {
    ASSERT_EQ(seen.size(), counts.size());
    for (size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(seen[i].count, counts[i]);
      if (seen[i].count == 5) {
        EXPECT_EQ(seen[i].shots, 0);
      } else {
        EXPECT_GT(seen[i].shots, 40);
      }
    }
  }
};

TEST_F(MainTurret, TheFifthBurstFiresNothingWithoutTheLauncher) {
  GameObject* body = land_ship();
  run(1, false);
  empty_list(enemy_list);  // no launch bay under the hull
  GameObject* turret = part_of_kind(3);
  expect_bursts(bursts(*body, *turret, 7, false), {1, 2, 3, 4, 5, 1, 2});
}

TEST_F(MainTurret, WithTheLauncherTheTurretAlternatesAFiringAndASilentBurst) {
  GameObject* body = land_ship();
  run(1);
  ASSERT_NE(part_of_kind(21, enemy_list), nullptr) << "the launch bay rides under the hull";
  GameObject* turret = part_of_kind(3);
  expect_bursts(bursts(*body, *turret, 9, true), {1, 2, 3, 4, 5, 4, 5, 4, 5});
}

// The turret's bursts keep time by its own counter: each begins where the
// counter stands at 100 past a multiple of 600 and fires for 300 of its 320
// frames; between bursts the turret is quiet.
TEST_F(MainTurret, BurstsBeginAt100PastEvery600Frames) {
  GameObject* body = land_ship();
  run(1, false);
  empty_list(enemy_list);  // no launch bay under the hull
  GameObject* turret = part_of_kind(3);
  ASSERT_NE(turret, nullptr);
  int32_t first[3] = {-1, -1, -1}, last[3] = {-1, -1, -1};
  while (turret->counter < 1800) {
    run(1, false);
    const int fired = bullets_of(31) + bullets_of(32);
    empty_list(enemy_bullet_list);
    for (GameObject* o = setpiece_list.head; o; o = o->next)
      if (o->kind == 25) o->state = 0;
    if (fired == 0) continue;
    const int32_t c = turret->counter;
    const int burst = c / 600;
    EXPECT_GE(c % 600, 100) << "a shot at counter " << c << ", before its burst";
    EXPECT_LT(c % 600, 420) << "a shot at counter " << c << ", after its burst";
    if (first[burst] < 0) first[burst] = c;
    last[burst] = c;
  }
  // The first burst may begin with its turret still beyond the right edge,
  // where no shot leaves; the second and third are seen from their start.
  EXPECT_EQ(first[1], 700);
  EXPECT_EQ(first[2], 1300);
  for (int b = 0; b < 3; ++b) EXPECT_GE(last[b], 600 * b + 380) << "burst " << b << " fires to its end";
  EXPECT_EQ(body->work_i[land_ship_burst_word], 3);
}

// Should the count be wound back while the fifth burst runs, the burst stays
// silent: the turret keeps the number it began the burst with.
TEST_F(MainTurret, ACountWoundBackDuringTheFifthBurstDoesNotWakeIt) {
  GameObject* body = land_ship();
  run(1, false);
  empty_list(enemy_list);
  GameObject* turret = part_of_kind(3);
  body->work_i[land_ship_burst_word] = 4;
  turret->counter = 99;
  run(2, false);
  ASSERT_EQ(body->work_i[land_ship_burst_word], 5);
  body->work_i[land_ship_burst_word] = 3;
  int shots = 0;
  for (int f = 0; f < 320; ++f) {
    run(1, false);
    shots += bullets_of(31) + bullets_of(32);
    empty_list(enemy_bullet_list);
  }
  EXPECT_EQ(shots, 0);
}

// Shot down, the main turret bursts on its second frame at the four
// corners 55 px out on each diagonal, wider than a small part's 24.
TEST_F(Stage3Boss, TheMainTurretBurstsAtItsCornersFiftyFivePixelsOut) {
  land_ship();
  run(2);
  GameObject* turret = part_of_kind(3);
  ASSERT_NE(turret, nullptr);
  shoot_down(*turret);
  run(1);
  empty_list(effect_list);
  run(1);
  EXPECT_EQ(turret->state, 4);
  auto made_at = [&](int32_t dx_px, int32_t dy_px) {
    for (const GameObject* e = effect_list.head; e; e = e->next)
      if (e->x == turret->x + dx_px * px && e->y == turret->y + dy_px * px) return true;
    return false;
  };
  for (int32_t sx : {-1, 1})
    for (int32_t sy : {-1, 1}) {
      EXPECT_TRUE(made_at(55 * sx, 55 * sy)) << sx << ", " << sy;
      EXPECT_FALSE(made_at(24 * sx, 24 * sy)) << sx << ", " << sy;
    }
}

// ---------------------------------------------------------------- walls

TEST_F(Stage3Boss, AWallRightOf328PxCannotBeShot) {
  struct Case {
    int32_t x_px;  // where it stands after a frame's scroll
    int32_t scale;
  } cases[] = {{600, 98}, {329, 98}, {328, 99}, {200, 99}, {-100, 99}};
  scroll_speed = 1024;  // the walls ride at 7/8 of it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x_px);
    empty_list(rear_setpiece_list);
    GameObject* wall = place_object(rear_setpiece_list, 21, c.x_px * px, 40 * px, 14);
    PlayWorld rear = rear_world();
    update_setpieces(rear, true);  // its defaults
    update_setpieces(rear, true);  // goes live
    wall->x = c.x_px * px + 896;
    update_setpieces(rear, true);  // one frame of the scroll
    ASSERT_EQ(wall->x, c.x_px * px);
    EXPECT_EQ(wall->scale, c.scale);
    EXPECT_EQ(wall->frame, 2) << "a barracks wall";
  }
}

TEST_F(Stage3Boss, ABrokenWallDropsItsDebris) {
  GameObject* wall = place_object(rear_setpiece_list, 21, 100 * px, 40 * px, 16);
  PlayWorld rear = rear_world();
  update_setpieces(rear, true);
  update_setpieces(rear, true);
  shoot_down(*wall);
  update_setpieces(rear, true);
  GameObject* debris = part_of_kind(22, rear_setpiece_list);
  ASSERT_NE(debris, nullptr);
  const int32_t y0 = debris->y;
  int frames = 0;
  while (part_of_kind(22, rear_setpiece_list) && frames < 100) {
    update_setpieces(rear, true);
    ++frames;
    if (frames == 10) {
      EXPECT_GT(debris->y, y0 + 10 * px) << "it falls";
    }
  }
  EXPECT_NEAR(frames, 26, 2) << "four steps of six frames, then gone";
}

// ---------------------------------------------------------------- the wreck

TEST_F(Stage3Boss, TheWreckDriftsInState4UntilTheStageEnds) {
  GameObject* body = land_ship();
  run(300);
  GameObject* core = part_of_kind(2);
  shoot_down(*core);
  run(120);
  ASSERT_EQ(body->state, 4);
  EXPECT_EQ(boss_phase, 0);
  for (int f = 0; f < 2000; ++f) {
    const int32_t x = body->x;
    run(1);
    ASSERT_EQ(body->state, 4);
    ASSERT_EQ(body->x, x - scroll_speed) << "drifting left with the scroll";
  }
  EXPECT_EQ(setpiece_list.head, body) << "still listed, still drawn";
  EXPECT_EQ(core->state, 4) << "the hull stays with it";
  EXPECT_EQ(core->x, body->x);
  EXPECT_EQ(part_of_kind(3), nullptr) << "the guns have blown up";
  EXPECT_EQ(part_of_kind(21, enemy_list), nullptr) << "and so has the launch bay";
}

// The body freed under its parts (as when its list is emptied): the hull in
// its last state and the launch bay read no freed body.
TEST_F(Stage3Boss, PartsOutliveAFreedBodySafely) {
  GameObject* body = land_ship();
  run(300);
  GameObject* core = part_of_kind(2);
  shoot_down(*core);
  run(120);
  ASSERT_EQ(core->state, 4);
  unlink_object(setpiece_list, body);
  run(3);
  EXPECT_EQ(part_of_kind(2), nullptr) << "without its body the hull goes too";
}

}  // namespace
