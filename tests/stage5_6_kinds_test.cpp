// The enemies of stages 5 and 6: the walker mid-boss (its pairs in stage 6,
// its sweeps and what each stage fires from them, the retreating variant),
// the heavy cap of those stages, the bands their holders close, the space
// gunship's salvo, the sparks' orbs, the risers, and the pictures every
// kind selects.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprite_catalogue.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/stage56_frames.h"
#include "play/collision.h"
#include "play/effects.h"
#include "play/objects.h"
#include "play/player.h"
#include "enemy_fixture.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

class Stage56Kinds : public EnemyFixture {
 protected:
  void SetUp() override { start_stage(6); }
};

// ---------------------------------------------------------------- the walker mid-boss

TEST_F(Stage56Kinds, OnlyStage6RefusesAThirdWalker) {
  struct Case {
    const char* what;
    int32_t stage;
    int standing;
    bool kept;
  } cases[] = {
      {"stage 6: a second walker comes", 6, 1, true},
      {"stage 6: a third turns back at once", 6, 2, false},
      {"stage 5: the drop ships may bring a third", 5, 2, true},
  };
  for (const Case& c : cases) {
    start_stage(c.stage);
    for (int i = 0; i < c.standing; ++i) place_enemy(25, 300, -100 + 200 * i, 512);
    run(1);
    ASSERT_EQ(enemy_midboss_count, c.standing) << c.what;
    GameObject* newcomer = place_enemy(25, 300, 0, 512);
    run(1);
    EXPECT_EQ(listed(newcomer), c.kept) << c.what;
    if (c.kept) {
      EXPECT_EQ(newcomer->hp, 1000) << c.what;
    }
    TearDown();
  }
}

// Runs a walker to its first volley and returns those bullets.
std::vector<const GameObject*> first_walker_volley(GameObject* walker) {
  for (int f = 0; f < 300 && bullets() == 0; ++f) update_enemies();
  std::vector<const GameObject*> volley;
  for (const GameObject* b = enemy_bullet_list.head; b; b = b->next) volley.push_back(b);
  EXPECT_GE(walker->counter, 100) << "no fire before the first sweep";
  return volley;
}

TEST_F(Stage56Kinds, Stage5WalkerSpraysNeedlesThatTrailItsSweep) {
  struct Case {
    int32_t level, y_px;
    size_t needles;
    bool falling;  // entered below the centre, it swings up first and fires coming down
  } cases[] = {
      {0, 60, 3, true}, {1, 60, 3, true}, {1, -60, 3, false}, {2, 60, 5, true}, {3, -60, 5, false},
  };
  for (const Case& c : cases) {
    start_stage(5, c.level);
    GameObject* walker = place_enemy(25, 300, c.y_px, 512);
    const auto volley = first_walker_volley(walker);
    ASSERT_EQ(volley.size(), c.needles) << "difficulty " << c.level;
    // The fastest needle sits at one end of the line, the slowest at the
    // other; which end depends on the way the sweep turns.
    const GameObject* fastest = volley.front();
    const GameObject* slowest = volley.front();
    for (const GameObject* b : volley) {
      EXPECT_EQ(b->kind, 3);
      if (b->work_i[3] > fastest->work_i[3]) fastest = b;
      if (b->work_i[3] < slowest->work_i[3]) slowest = b;
    }
    EXPECT_EQ(fastest->work_i[3], c.needles == 5 ? 3400 : 2600);
    EXPECT_EQ(slowest->work_i[3], c.needles == 5 ? 2600 : 2400);
    const int32_t spread = slowest->angle - fastest->angle;
    EXPECT_EQ(spread, (c.falling ? 1 : -1) * 3 * static_cast<int32_t>(c.needles - 1))
        << "difficulty " << c.level << ", entered at " << c.y_px;
    TearDown();
  }
}

TEST_F(Stage56Kinds, Stage6WalkerThrowsShardsAlongOneLine) {
  GameObject* walker = place_enemy(25, 300, 60, 512);
  run(100 + 8 + 100);  // through its first sweep
  std::set<int32_t> angles;
  int shards = 0;
  for (const GameObject* e = enemy_list.head; e; e = e->next)
    if (e->kind == 27) {
      ++shards;
      angles.insert(e->angle);
      EXPECT_EQ(e->hp, 8);
    }
  EXPECT_GT(shards, 2);
  EXPECT_EQ(angles.size(), 1u) << "the gun is held and the facing does not sweep";
  EXPECT_EQ(bullets(), 0) << "no needles in stage 6";
  EXPECT_EQ(walker->state, 2);
}

TEST_F(Stage56Kinds, ARetreatingWalkerDropsItsGunMidSweepAndCharges) {
  start_stage(5);
  GameObject* walker = place_enemy(25, 300, 60, 513);
  run(100 + 8 + 20);  // into the firing half of its first sweep
  ASSERT_GT(bullets(), 0);
  namespace w = stage56_frames::walker;
  ASSERT_GT(walker->part_kind[w::gun_part], 0);
  walker->hp = 499;
  run(1);
  EXPECT_EQ(walker->part_kind[w::gun_part], 0);
  EXPECT_EQ(walker->angle, 576) << "reared";
  const int fired = bullets();
  int32_t top_speed = 0;
  for (int f = 0; f < 200 && walker->state == 2; ++f) {
    run(1);
    top_speed = std::max(top_speed, walker->speed);
  }
  EXPECT_EQ(bullets(), fired) << "the sweep under way ends with the gun";
  EXPECT_GT(top_speed, 30) << "it charges";
  EXPECT_LT(walker->angle, 576) << "and straightens as it goes";
}

// ---------------------------------------------------------------- heavy caps and bands

TEST_F(Stage56Kinds, EdgeHeaviesFollowTheGatesAndTheWalkers) {
  struct Case {
    const char* what;
    int32_t stage, kind;
    int heavies, walkers;
    bool edge_closed, kept;
  } cases[] = {
      {"a fourth heavy with the edges free", 5, 21, 3, 0, false, true},
      {"a fifth does not", 5, 22, 4, 0, false, false},
      {"an edge held: a third does not", 6, 21, 2, 0, true, false},
      {"one walker mid-boss: a third heavy", 6, 22, 2, 1, false, true},
      {"one walker mid-boss: not a fourth", 5, 21, 3, 1, false, false},
      {"two walker mid-bosses: not a third", 6, 21, 2, 2, false, false},
  };
  for (const Case& c : cases) {
    start_stage(c.stage);
    for (int i = 0; i < c.walkers; ++i) place_enemy(25, 300, -120 + 240 * i, 512);
    for (int i = 0; i < c.heavies; ++i) place_enemy(21, 300, -150 + 80 * i, 512);
    run(1);
    if (c.edge_closed) spawn_gate[0] = 8;
    GameObject* newcomer = place_enemy(c.kind, 300, 170, 512);
    run(1);
    EXPECT_EQ(listed(newcomer), c.kept) << c.what;
    TearDown();
  }
}

TEST_F(Stage56Kinds, HoldersCloseTheirBands) {
  struct Case {
    const char* what;
    int32_t stage, kind, y_px, param;
    int gate;  // 1..5
  } cases[] = {
      {"space gunship above: the top edge", 5, 20, -150, 512, 1},
      {"space gunship below: the bottom edge", 5, 20, 150, 512, 5},
      {"wall from high up: the upper band", 6, 20, -120, 512, 2},
      {"wall in the middle", 6, 20, 20, 512, 4},
      {"wall low down: the lower band", 6, 20, 140, 512, 3},
      {"pinwheel, odd: the bottom edge", 6, 26, 160, 513, 5},
      {"pinwheel, even: the top edge", 6, 26, -160, 512, 1},
  };
  for (const Case& c : cases) {
    start_stage(c.stage);
    place_enemy(c.kind, 380, c.y_px, c.param);
    run(5);
    for (int g = 1; g <= 5; ++g) EXPECT_EQ(spawn_gate[g - 1], g == c.gate ? 8 : 0) << c.what << ", gate " << g;
    TearDown();
  }
}

// ---------------------------------------------------------------- fire by difficulty

// Bullets fired over the first `frames` frames of a kind placed alone.
int fired_within(int32_t kind, int32_t x_px, int32_t y_px, int32_t param, int frames) {
  place_enemy(kind, x_px, y_px, param);
  for (int f = 0; f < frames; ++f) update_enemies();
  return bullets();
}

TEST_F(Stage56Kinds, HardAndInsaneChangeThePatterns) {
  struct Case {
    const char* what;
    int32_t stage, kind, x_px, y_px, param;
    int frames;
    int per_level[4];  // easy, normal, hard, insane
  } cases[] = {
      // Grown after 23 frames, it first fires at counter 48 (easy), 28
      // (normal), 27 (hard) or 44 (insane: 22 comes too early).
      {"disc riser's first burst: a pair, or three", 6, 31, 200, 0, 512, 50, {2, 2, 6, 6}},
      // Stopped at counter 48, it first fires at 74 (normal), 96 (hard) or
      // 70 (insane); easy waits until 168.
      {"turner's first shot: one, or three", 6, 29, 300, -80, 512, 102, {0, 1, 3, 3}},
  };
  for (const Case& c : cases)
    for (int32_t level = 0; level < 4; ++level) {
      start_stage(c.stage, level);
      EXPECT_EQ(fired_within(c.kind, c.x_px, c.y_px, c.param, c.frames), c.per_level[level])
          << c.what << ", difficulty " << level;
      TearDown();
    }
}

// One whole salvo of eleven steps: a widening fan of 3 + 6 + 6 over steps 6
// to 8, or on hard and insane two pairs closing in on the aim over steps 5
// to 8 and a pair beside it at step 9.
TEST_F(Stage56Kinds, TheSpaceGunshipsSalvo) {
  for (int32_t level = 0; level < 4; ++level) {
    start_stage(5, level);
    GameObject* e = place_enemy(20, 300, -100, 512);
    const int32_t period = fire_interval_d(10);
    while (e->state != 2 || e->counter < 11 * period + 1) update_enemies();
    EXPECT_EQ(bullets(), hard_plus() ? 18 : 15) << "difficulty " << level;
    std::set<int32_t> kinds;
    for (const GameObject* b = enemy_bullet_list.head; b; b = b->next) kinds.insert(b->kind);
    EXPECT_EQ(kinds, std::set<int32_t>{13});
    TearDown();
  }
}

// ---------------------------------------------------------------- sparks and risers

TEST_F(Stage56Kinds, ASparkLeavesItsOrbHoweverItEnds) {
  for (const bool shot : {true, false}) {
    SetUp();
    player.x = 0;  // on top of it: the orb is not a safe request
    player.y = 0;
    invuln_timer = 1000;  // and never touched
    GameObject* spark = place_enemy(30, 0, 0, 256);
    run(3);
    ASSERT_EQ(spark->state, 2);
    if (shot) destroy_enemy(*spark, player_list, popup_list);
    int frames = 0;
    while (listed(spark) && spark->state != 0 && frames < 100) {
      run(1);
      ++frames;
    }
    ASSERT_EQ(bullets(), 1) << (shot ? "shot" : "spent");
    EXPECT_EQ(enemy_bullet_list.head->kind, 32);
    EXPECT_EQ(enemy_bullet_list.head->angle, 512);
    if (!shot) {
      // run(3) was its start and two live frames; the 30th live frame begins
      // below 4 (90 - 29 * 3) and the next one leaves the orb.
      EXPECT_EQ(frames, 29) << "it burns out once slower than 4";
    }
    TearDown();
  }
}

TEST_F(Stage56Kinds, ABladeRiserCannotBeHitUntilItHasRisen) {
  start_stage(5);
  player.x = 100 * px;
  player.y = 100 * px;
  GameObject* riser = place_enemy(26, 0, 0, 3);
  run(97);  // its start at scale 1, then 96 live frames of growth
  EXPECT_EQ(riser->scale, 97);
  EXPECT_EQ(riser->x, 0) << "it waits while it rises";
  run(2);
  EXPECT_EQ(riser->scale, 99) << "shots reach it now, its edge not yet";
  run(20);
  EXPECT_EQ(riser->speed, 18);
  EXPECT_GT(riser->x, 0);
  EXPECT_GT(riser->y, 0) << "it comes for where the craft was";
  destroy_enemy(*riser, player_list, popup_list);
  const int effects = list_length(effect_list);
  int frames = 0;
  while (listed(riser) && riser->state != 0 && frames < 30) {
    run(1);
    ++frames;
  }
  EXPECT_EQ(frames, 10) << "it sinks away, 10 % a frame";
  EXPECT_EQ(list_length(effect_list), effects) << "without a blast";
}

// ---------------------------------------------------------------- copies and pictures

TEST_F(Stage56Kinds, TheCopiesKeepTheirStagesDifferences) {
  struct Case {
    int32_t stage, kind, hp;
  } cases[] = {
      {5, 21, 600}, {5, 22, 600}, {5, 23, 100}, {5, 24, 100}, {6, 21, 600}, {6, 22, 600}, {6, 23, 80}, {6, 24, 80},
  };
  for (const Case& c : cases) {
    start_stage(c.stage);
    GameObject* e = place_enemy(c.kind, 360, 0, 512);
    run(1);
    EXPECT_EQ(e->hp, c.hp) << "stage " << c.stage << ", kind " << c.kind;
    EXPECT_EQ(e->score, c.hp) << "stage " << c.stage << ", kind " << c.kind;
    EXPECT_EQ(e->work_d, c.hp) << "stage " << c.stage << ", kind " << c.kind;
    for (int i = 0; i < 4; ++i) {
      if (e->part_kind[i] > 0) {
        EXPECT_EQ(e->part_kind[i], c.kind) << "its parts come from its own row";
      }
    }
    TearDown();
  }
  // Stage 5's gunship brakes after 16 frames wherever it is, as in stage 4;
  // stage 6's rushes on until it is on the screen.
  for (int32_t stage : {5, 6}) {
    start_stage(stage);
    GameObject* e = place_enemy(23, 380, -215, 512);
    run(30);
    EXPECT_EQ(e->speed < 50, stage == 5) << "stage " << stage;
    TearDown();
  }
}

// Whether a picture of the stage's sheet is painted for a table entry.
bool painted_in_stage(int32_t stage, int entry) {
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (run.table != SpriteTable::Enemies || run.group != stage_group(stage)) continue;
    for (int i = 0; i < run.count; ++i)
      if (run_entry(run, i) == entry) return run.content == Content::Painted;
  }
  return false;
}

TEST_F(Stage56Kinds, EveryFrameAKindShowsIsPainted) {
  struct Case {
    int32_t stage, kind, x_px, y_px, param;
  } cases[] = {
      {5, 20, 300, -100, 512}, {5, 21, 300, -60, 1}, {5, 22, 300, 60, 1},  {5, 23, 360, 0, 513},
      {5, 24, 360, 0, 513},    {5, 25, 300, 60, 513}, {5, 26, 0, 0, 1},    {6, 20, 380, 0, 512},
      {6, 21, 300, -60, 1},    {6, 22, 300, 60, 1},   {6, 23, 360, 0, 513}, {6, 24, 360, 0, 513},
      {6, 25, 300, 60, 513},   {6, 26, 380, 0, 513},  {6, 27, 300, 0, 300}, {6, 28, 300, 0, 0},
      {6, 29, 380, 0, 512},    {6, 30, 0, 0, 100},    {6, 31, 0, 0, 513},
  };
  for (const Case& c : cases) {
    start_stage(c.stage, 3);
    GameObject* e = place_enemy(c.kind, c.x_px, c.y_px, c.param);
    std::set<int> shown;
    for (int f = 0; f < 1200 && listed(e); ++f) {
      player.y = (f / 90 % 2 ? 120 : -120) * px;
      if (f == 600 && e->state == 2) e->hp = e->work_d / 2 - 1;  // the damaged looks
      run(1);
      if (!listed(e) || e->state == 0 || e->scale == 0) continue;
      shown.insert(e->frame);
      for (int i = 0; i < 4; ++i)
        if (e->part_kind[i] > 0) shown.insert(8 + e->part_frame[i]);
    }
    ASSERT_FALSE(shown.empty()) << "kind " << c.kind;
    for (int frame : shown) {
      EXPECT_LT(frame, 16) << "kind " << c.kind;
      EXPECT_TRUE(painted_in_stage(c.stage, c.kind * 16 + frame))
          << "kind " << c.kind << " in stage " << c.stage << " shows frame " << frame;
    }
    TearDown();
  }
}

}  // namespace
