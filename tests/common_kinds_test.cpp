// The common enemy kinds 1 to 15: the heavy caps, the retreating walker,
// the interceptor's homing, what hard and insane add to the patterns, the
// stage-3 mid-bosses and the pictures every kind selects.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/game_state.h"
#include "core/sprite_catalogue.h"
#include "core/stage_state.h"
#include "enemies/common_frames.h"
#include "enemies/enemies.h"
#include "play/collision.h"
#include "play/objects.h"
#include "play/player.h"
#include "enemy_fixture.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

class CommonKinds : public EnemyFixture {
 protected:
  void SetUp() override { start_stage(1); }
};

// ---------------------------------------------------------------- heavy caps

TEST_F(CommonKinds, HeavyCapsFollowTheStageAndTheMapHalf) {
  struct Case {
    const char* what;
    int32_t stage, spawn_scroll, kind;
    int heavies_before;
    bool with_midboss;
    bool kept;
  } cases[] = {
      {"stage 1, first half: a third walker disappears", 1, 1000, 1, 2, false, false},
      {"stage 1, second half: a third walker stays", 1, 80000, 1, 2, false, true},
      {"stage 1, second half: a fourth does not", 1, 80000, 1, 3, false, false},
      {"the gunner shares the cap", 1, 1000, 2, 2, false, false},
      {"stage 2, first half: a third stays", 2, 1000, 1, 2, false, true},
      {"stage 2, first half: a fourth does not", 2, 1000, 1, 3, false, false},
      {"stage 2, second half: a third does not", 2, 80000, 1, 2, false, false},
      {"stage 4: a second walker stays", 4, 1000, 1, 1, false, true},
      {"stage 4: a third does not", 4, 1000, 1, 2, false, false},
      {"stage 4: only one while a mid-boss lives", 4, 1000, 1, 1, true, false},
      {"stage 4: the first one while a mid-boss lives", 4, 1000, 2, 0, true, true},
  };
  for (const Case& c : cases) {
    start_stage(c.stage);
    spawn_scroll = c.spawn_scroll;
    if (c.with_midboss) place_enemy(15, 300, 0, 0);
    for (int i = 0; i < c.heavies_before; ++i) place_enemy(1, 300, -150 + 100 * i, 0);
    run(1);  // the counts of this pass are what the newcomer sees
    const int before = list_length(enemy_list);
    GameObject* newcomer = place_enemy(c.kind, 300, 170, 0);
    run(1);
    EXPECT_EQ(listed(newcomer), c.kept) << c.what;
    EXPECT_EQ(list_length(enemy_list), before + (c.kept ? 1 : 0)) << c.what;
    TearDown();
  }
}

// ---------------------------------------------------------------- going live

// With no delay an enemy goes live on its first state-2 frame and does its
// work on that same frame: the frame after its placement it has moved.
TEST_F(CommonKinds, AnEnemyWithoutDelayMovesOnItsFirstLiveFrame) {
  const struct {
    const char* what;
    int32_t kind;
    int32_t speed, heading;  // on its first live frame
  } cases[] = {
      {"swooper: 36 slows to 35, turning 8 from 512 toward 384", 5, 35, 504},
      {"glider: 28 along 512", 7, 28, 512},
      {"interceptor: 16, homing on a craft dead ahead", 13, 16, 512},
  };
  for (const auto& c : cases) {
    start_stage(2);
    GameObject* e = place_enemy(c.kind, 300, 0, 512);
    player.x = -300 * px;
    player.y = 0;
    run(1);  // its start: defaults, state 2
    ASSERT_EQ(e->state, 2) << c.what;
    EXPECT_EQ(e->x, 300 * px) << c.what << ": the start itself does not move";
    run(1);
    EXPECT_NE(e->state_timer, 0) << c.what;
    EXPECT_EQ(e->x - 300 * px, c.speed * table_cos_expected(c.heading)) << c.what;
    EXPECT_EQ(e->y, c.speed * table_sin_expected(c.heading)) << c.what;
    TearDown();
  }
}

// A walker pays eight times its score when shot at once; its multiplier
// loses a step on its first frame (counter 0), then one every 10 + 6000 / 400
// = 25 live frames, and reaches 1 on the frame its counter reaches 150.
TEST_F(CommonKinds, AWalkersMultiplierFallsToOneAtCounter150) {
  player.x = -300 * px;
  player.y = 0;
  GameObject* walker = place_enemy(1, 250, 0, 0);
  run(1);
  ASSERT_EQ(walker->work_d, 600);
  EXPECT_EQ(walker->multiplier, 7) << "after its first frame";
  while (walker->counter < 149) {
    run(1);
    ASSERT_EQ(walker->multiplier, 7 - walker->counter / 25) << "at counter " << walker->counter;
  }
  EXPECT_EQ(walker->multiplier, 2);
  run(1);
  EXPECT_EQ(walker->counter, 150);
  EXPECT_EQ(walker->multiplier, 1);
}

// ---------------------------------------------------------------- the retreating walker

TEST_F(CommonKinds, ARetreatingWalkerShotBelowHalfLosesItsTurretAndCharges) {
  struct Case {
    int32_t param;
    bool retreats;
  } cases[] = {{1, true}, {0, false}};
  for (const Case& c : cases) {
    SetUp();
    GameObject* walker = place_enemy(1, 300, -60, c.param);
    run(160);  // well into its hold, where the turret sweeps and fires
    ASSERT_EQ(walker->state, 2);
    ASSERT_GT(bullets(), 0) << "the turret fires while it holds";
    ASSERT_GT(walker->part_kind[common_frames::heavy::gun_part], 0);

    walker->hp = 299;  // shot below half of 600
    const int fired = bullets();
    run(1);
    if (!c.retreats) {
      EXPECT_GT(walker->part_kind[common_frames::heavy::gun_part], 0) << "only odd parameters retreat";
      TearDown();
      continue;
    }
    EXPECT_EQ(walker->part_kind[common_frames::heavy::gun_part], 0) << "the turret is gone";
    EXPECT_EQ(walker->angle, 576) << "the body rears up";

    // It brakes, turns on the craft and charges, never firing again.
    const int32_t gap = std::abs(walker->y - player.y);
    int32_t top_speed = 0;
    for (int f = 0; f < 150 && walker->state == 2; ++f) {
      run(1);
      top_speed = std::max(top_speed, walker->speed);
    }
    EXPECT_EQ(bullets(), fired);
    EXPECT_GT(top_speed, 24) << "a charge, faster than it ever walks";
    EXPECT_LT(std::abs(walker->y - player.y), gap) << "it heads for the craft";
    EXPECT_LT(walker->angle, 576) << "and straightens as it charges";
    TearDown();
  }
}

// ---------------------------------------------------------------- the interceptor

TEST_F(CommonKinds, AnInterceptorStopsHomingOnceItsCounterPasses130) {
  GameObject* e = place_enemy(13, 300, -150, 512);
  player.x = -280 * px;  // never within 120 px
  int32_t heading_at_131 = -1;
  int fired_at_131 = -1;
  for (int frame = 0; frame < 200 && e->state != 0; ++frame) {
    // The craft weaves, so a homing interceptor keeps turning.
    player.y = (frame / 20 % 2 ? 150 : -150) * px;
    run(1);
    if (e->counter == 131) {
      heading_at_131 = e->angle;
      fired_at_131 = bullets();
    }
    if (e->counter > 131) {
      EXPECT_EQ(e->angle, heading_at_131) << "straight on at counter " << e->counter;
    }
    if (e->counter == 100) {
      EXPECT_GT(bullets(), 0) << "it fires while homing";
    }
  }
  ASSERT_GE(heading_at_131, 0);
  EXPECT_EQ(bullets(), fired_at_131) << "no fire once it has stopped homing";
  EXPECT_EQ(e->speed, 32) << "it speeds on";
}

// ---------------------------------------------------------------- difficulty

// The bullets of the first volley (for the glider, the whole first volley
// of five steps); 0 if it never fires.
int first_volley(int32_t kind, int32_t x_px, int32_t y_px, int32_t param, int window) {
  GameObject* e = place_enemy(kind, x_px, y_px, param);
  update_enemies();  // placed: defaults, then state 2
  for (int f = 0; f < 400 && e->state == 2 && bullets() == 0; ++f) update_enemies();
  for (int f = 1; f < window; ++f) update_enemies();
  return bullets();
}

TEST_F(CommonKinds, HardAndInsaneAddBulletsToTheirPatterns) {
  struct Case {
    const char* what;
    int32_t kind, stage, x_px, y_px, param, window;
    int per_level[4];  // easy, normal, hard, insane
  } cases[] = {
      // Easy's sweep period (360 frames) outlasts the walker's hold.
      {"heavy walker: one shot, or a line of three", 1, 1, 300, -60, 0, 1, {0, 1, 3, 3}},
      {"glider: the middle step, or both ends too", 7, 2, 360, -100, 512, 17, {1, 1, 3, 3}},
      {"heavy gunship: three, or five", 11, 1, 360, 0, 512, 1, {3, 3, 5, 5}},
      {"interceptor: a fan of three, or five", 13, 1, 360, -100, 512, 1, {3, 3, 5, 5}},
      {"diver: guns on hard and insane only", 3, 1, 380, 0, 100, 1, {0, 0, 2, 2}},
  };
  for (const Case& c : cases)
    for (int32_t level = 0; level < 4; ++level) {
      start_stage(c.stage, level);
      EXPECT_EQ(first_volley(c.kind, c.x_px, c.y_px, c.param, c.window), c.per_level[level])
          << c.what << ", difficulty " << level;
      TearDown();
    }
}

// ---------------------------------------------------------------- the stage-3 mid-bosses

TEST_F(CommonKinds, Stage3MapWaitsForBothCrawlers) {
  start_stage(3);
  GameObject* upper = place_enemy(15, 380, -120, 0);
  GameObject* lower = place_enemy(15, 380, 120, 0);
  run(60);
  ASSERT_EQ(upper->state, 2);
  ASSERT_EQ(lower->state, 2);
  EXPECT_EQ(midboss_seen, 1);
  EXPECT_EQ(midboss_timer, 8);

  destroy_enemy(*upper, player_list, popup_list);
  run(2);
  EXPECT_EQ(bullet_cancel_timer, 20) << "its death cancels the bullets";
  run(3);
  EXPECT_FALSE(listed(upper));
  EXPECT_EQ(spawn_scroll, 1000) << "one crawler still stands";
  EXPECT_EQ(midboss_done, 0);

  destroy_enemy(*lower, player_list, popup_list);
  run(2);
  EXPECT_FALSE(listed(lower)) << "two frames of death in stage 3";
  run(1);
  EXPECT_EQ(spawn_scroll, 80000);
  EXPECT_EQ(midboss_done, 1);
}

TEST_F(CommonKinds, Stage4CrawlerHoldsGate3AndNeverJumps) {
  start_stage(4);
  GameObject* crawler = place_enemy(15, 380, 0, 0);
  run(30);
  EXPECT_EQ(spawn_gate[2], 8);
  destroy_enemy(*crawler, player_list, popup_list);
  run(2);
  EXPECT_EQ(crawler->state, 3) << "three frames of death in stage 4";
  run(1);
  EXPECT_FALSE(listed(crawler));
  run(2);
  EXPECT_EQ(spawn_scroll, 1000);
}

// ---------------------------------------------------------------- decorations and the orbiter's ring

TEST_F(CommonKinds, DecorationsPlayTheirFramesAndVanish) {
  struct Case {
    const char* what;
    int32_t kind, stage;
    int frames_shown;  // its own frame included; gone in the pass after the last
  } cases[] = {
      {"a puff steps every second frame in stage 3", 6, 3, 10 * 2},
      {"and every frame from stage 4", 6, 4, 10},
      {"a blast: 8 steps of 4 frames", 9, 1, 8 * 4},
  };
  for (const Case& c : cases) {
    start_stage(c.stage);
    GameObject* e = place_enemy(c.kind, 0, 0, 0);
    run(1);
    EXPECT_EQ(e->state, 3) << c.what;
    EXPECT_EQ(e->scale, 98) << c.what << ": drawn, never hit or touched";
    int alive = 0;
    while (listed(e) && alive < 100) {
      run(1);
      ++alive;
    }
    EXPECT_EQ(alive, c.frames_shown) << c.what;
    TearDown();
  }
}

TEST_F(CommonKinds, AnOrbiterBurstsIntoARingOfSix) {
  struct Case {
    int32_t level, base;
  } cases[] = {{1, 1200}, {2, 2000}};
  for (const Case& c : cases) {
    start_stage(1, c.level);
    player.x = 0;
    player.y = 0;  // on top of it: the ring is not a safe request
    GameObject* e = place_enemy(4, 0, 0, 0);
    run(5);
    EXPECT_EQ(bullets(), 0) << "no guns while it lives";
    destroy_enemy(*e, player_list, popup_list);
    const int32_t y = e->y;
    run(1);
    EXPECT_EQ(bullets(), 0);
    run(1);
    ASSERT_EQ(bullets(), 6) << "on the second frame of its death";
    std::set<int32_t> angles;
    for (const GameObject* b = enemy_bullet_list.head; b; b = b->next) {
      angles.insert(b->angle);
      EXPECT_EQ(b->y, y - 9 * px);
      EXPECT_EQ(b->work_i[3], c.base);
    }
    EXPECT_EQ(angles, (std::set<int32_t>{85, 256, 427, 597, 768, 939}));
    TearDown();
  }
}

// ---------------------------------------------------------------- pictures

// Every body frame and part frame a kind shows in a long run has a picture.
TEST_F(CommonKinds, EveryFrameAKindShowsHasAPicture) {
  struct Case {
    int32_t kind, stage, x_px, y_px, param;
  } cases[] = {
      {1, 1, 300, -60, 1},   {1, 4, 300, -200, 350}, {2, 1, 300, 60, 1}, {2, 4, 300, 200, 673},
      {3, 1, 380, -200, 5},  {3, 2, 380, 0, 100},    {4, 1, 300, 0, 0},  {5, 1, 380, -100, 512},
      {6, 2, 0, 0, 0},       {6, 5, 0, 0, 0},        {7, 1, 360, 0, 512}, {7, 3, 360, 100, 512},
      {9, 1, 0, 0, 0},       {10, 1, 360, 0, 513},   {10, 4, 360, 0, 512}, {11, 1, 360, -50, 513},
      {11, 4, 360, 0, 512},  {12, 1, 380, 0, 300},   {13, 1, 360, -100, 512}, {14, 1, 380, 0, 1},
      {15, 3, 380, -100, 0}, {15, 4, 380, 100, 0},
  };
  for (const Case& c : cases) {
    start_stage(c.stage, 3);
    GameObject* e = place_enemy(c.kind, c.x_px, c.y_px, c.param);
    std::set<int> shown;
    for (int f = 0; f < 2400 && listed(e); ++f) {
      player.y = (f / 90 % 2 ? 120 : -120) * px;
      if (f == 1200 && e->state == 2) e->hp = e->work_d / 2 - 1;  // the damaged looks
      run(1);
      if (!listed(e) || e->state == 0 || e->scale == 0) continue;
      shown.insert(e->frame);
      for (int i = 0; i < 4; ++i)
        if (e->part_kind[i] > 0) {
          EXPECT_EQ(e->part_kind[i], c.kind);
          shown.insert(common_frames::first_part_frame + e->part_frame[i]);
        }
    }
    for (int frame : shown) {
      EXPECT_LT(frame, 16) << "kind " << c.kind;
      EXPECT_NE(sprite_rect(SpriteTable::Enemies, c.kind * 16 + frame).sheet, nullptr)
          << "kind " << c.kind << " in stage " << c.stage << " shows frame " << frame;
    }
    TearDown();
  }
}

}  // namespace
