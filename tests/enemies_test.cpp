// The enemy updater's shared rules: contact, forced destruction, culling,
// the parent link, the counts, the multiplier decay and the stage-3 jump.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/enemies.h"
#include "play/objects.h"
#include "play/player.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

// Kind 8 has no behaviour anywhere, so only the updater's own rules move it.
GameObject* place(int32_t kind, int32_t x_px, int32_t y_px, int32_t state = 2, int32_t state_timer = 1) {
  GameObject* e = new_object();
  e->kind = kind;
  e->x = x_px * px;
  e->y = y_px * px;
  e->state = state;
  e->state_timer = state_timer;
  e->scale = 100;
  e->hit_w[0] = e->hit_h[0] = 10;
  e->hp = 50;
  e->score = 50;
  append_object(enemy_list, e);
  return e;
}

class EnemyUpdater : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_run(1);
    empty_list(enemy_list);
    empty_list(effect_list);
    boss_phase = 10;
    boss_timer = 5000;
    player.x = -100 * px;
    player.y = 0;
    invuln_timer = 0;
    death_timer = 0;
  }
  void TearDown() override { empty_list(enemy_list); }
};

TEST_F(EnemyUpdater, ContactNeedsALiveEnemyAndDestroysOnlyTheWeak) {
  struct Case {
    const char* what;
    int32_t state_timer, hp, scale;
    bool hurts;
    int32_t state_after;
  } cases[] = {
      {"just placed: not live yet", 0, 50, 100, false, 2},
      {"live, weak: destroyed as if shot", 1, 100, 100, true, 3},
      {"live, strong: survives the contact", 1, 101, 100, true, 2},
      {"drawn but harmless (scale 98)", 1, 50, 98, false, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    GameObject* e = place(8, -100, 0, 2, c.state_timer);
    e->hp = c.hp;
    e->scale = c.scale;
    const int32_t hits = hit_count, score = run_score;
    update_enemies();
    EXPECT_EQ(hit_count != hits, c.hurts) << c.what;
    EXPECT_EQ(e->state, c.state_after) << c.what;
    EXPECT_EQ(run_score > score, c.state_after == 3) << c.what;
    TearDown();
  }
}

TEST_F(EnemyUpdater, AFallenBossEndsEveryEnemyWithoutScore) {
  GameObject* a = place(8, 0, 0, 1, 0);
  GameObject* b = place(8, 50, 0, 2, 1);
  boss_phase = 0;
  const int32_t score = run_score;
  update_enemies();
  EXPECT_EQ(a->state, 3);
  EXPECT_EQ(b->state, 3);
  EXPECT_EQ(b->state_timer, 0);
  EXPECT_EQ(run_score, score);

  // The same when the boss's time has run out.
  SetUp();
  GameObject* c = place(8, 0, 0);
  boss_timer = 0;
  update_enemies();
  EXPECT_EQ(c->state, 3);
}

TEST_F(EnemyUpdater, CullingRemovesOneFrameLate) {
  // The standard margin is 120 px beyond the 320-px half width.
  GameObject* inside = place(8, 440, 0);
  GameObject* outside = place(8, 441, 0);
  update_enemies();
  EXPECT_EQ(inside->state, 2);
  ASSERT_EQ(list_length(enemy_list), 2);  // culled, still listed this frame
  EXPECT_EQ(outside->state, 0);
  update_enemies();
  EXPECT_EQ(list_length(enemy_list), 1);
  EXPECT_EQ(enemy_list.head, inside);
}

TEST(EnemyDispatch, MarginsAndRolesOfTheTable) {
  struct Case {
    int32_t kind, stage, margin;
    EnemyRole role;
  } cases[] = {
      {1, 1, 120, EnemyRole::Heavy},          {2, 4, 120, EnemyRole::Heavy},
      {20, 2, 240, EnemyRole::Plain},         {20, 7, never_culled, EnemyRole::Plain},
      {21, 3, never_culled, EnemyRole::Plain}, {21, 5, 120, EnemyRole::Heavy},
      {22, 3, 360, EnemyRole::Plain},         {24, 2, 120, EnemyRole::Heavy},
      {24, 1, 120, EnemyRole::Plain},         {25, 1, 320, EnemyRole::Plain},
      {25, 6, 120, EnemyRole::Midboss},       {15, 1, 120, EnemyRole::Midboss},
      {28, 2, never_culled, EnemyRole::Plain},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(enemy_cell(c.kind, c.stage).margin_px, c.margin) << c.kind << " in stage " << c.stage;
    EXPECT_EQ(enemy_cell(c.kind, c.stage).role, c.role) << c.kind << " in stage " << c.stage;
  }
  // Kinds without a behaviour, and kinds beyond the table, are inert.
  EXPECT_EQ(enemy_cell(8, 1).step, nullptr);
  EXPECT_EQ(enemy_cell(15, 1).step, nullptr);
  EXPECT_NE(enemy_cell(15, 3).step, nullptr);
  EXPECT_EQ(enemy_cell(23, 3).step, nullptr);
  EXPECT_EQ(enemy_cell(32, 1).step, nullptr);
  EXPECT_EQ(enemy_cell(-1, 1).step, nullptr);
  EXPECT_EQ(enemy_cell(1000000, 6).step, nullptr);
}

TEST_F(EnemyUpdater, NeverCulledKindsGoAnywhere) {
  current_stage = 7;
  GameObject* far = place(20, 5000, -3000);
  update_enemies();
  update_enemies();
  EXPECT_NE(far->state, 0);
  EXPECT_EQ(list_length(enemy_list), 1);
}

TEST_F(EnemyUpdater, APartEndsWithItsBody) {
  ObjectList bodies{};
  GameObject* body = new_object();
  body->state = 2;
  append_object(bodies, body);
  GameObject* part = place(8, 0, 0);
  part->parent = body;

  body->state = 3;
  update_enemies();
  EXPECT_EQ(part->state, 3);

  // The body is freed before the part's next step: the part reads it as gone
  // and never touches the freed node.
  part->state = 2;
  empty_list(bodies);
  update_enemies();
  EXPECT_EQ(part->state, 0);
  update_enemies();
  EXPECT_EQ(list_length(enemy_list), 0);
}

TEST_F(EnemyUpdater, CountsHeaviesAndMidbossesOfTheLastPass) {
  place(1, 0, 0);
  place(2, 10, 0);
  place(15, 20, 0);
  place(8, 30, 0);
  update_enemies();
  EXPECT_EQ(heavy_count, 2);
  EXPECT_EQ(enemy_midboss_count, 1);
}

TEST_F(EnemyUpdater, MultiplierDecaysWithTheEnemysOwnCounter) {
  GameObject* e = place(8, 0, 100);
  e->multiplier = 8;
  e->work_d = 600;  // a step of 10 + 6000 / 400 = 25 counts
  e->counter = 0;
  update_enemies();
  EXPECT_EQ(e->multiplier, 7);
  for (int32_t count = 1; count <= 150; ++count) {
    e->counter = count;
    update_enemies();
    EXPECT_EQ(e->multiplier, 7 - count / 25) << "at counter " << count;
  }
  EXPECT_EQ(e->multiplier, 1);

  // A counter that stands still keeps the multiplier.
  GameObject* idle = place(8, 0, -100);
  idle->multiplier = 8;
  idle->counter = 3;
  for (int i = 0; i < 30; ++i) update_enemies();
  EXPECT_EQ(idle->multiplier, 8);
}

TEST_F(EnemyUpdater, ADecayStepOfZeroNeverDividesByZero) {
  for (int32_t work_d : {-400, -410, -439}) {  // all give a step of 0
    GameObject* e = place(8, 0, 100);
    e->multiplier = 5;
    e->work_d = work_d;
    e->counter = 7;
    update_enemies();
    EXPECT_EQ(e->multiplier, 4) << work_d;
    e->state = 0;
    update_enemies();
  }
}

TEST_F(EnemyUpdater, Stage3SecondHalfWaitsForBothMidbosses) {
  current_stage = 3;
  midboss_done = 0;
  midboss_seen = 0;
  spawn_scroll = 1500;
  update_enemies();
  EXPECT_EQ(spawn_scroll, 1500);  // none seen: no jump

  GameObject* a = place(15, 300, -100);
  GameObject* b = place(15, 300, 100);
  update_enemies();
  EXPECT_EQ(midboss_seen, 1);
  a->state = 0;
  update_enemies();  // a is removed in this pass, b still stands
  EXPECT_EQ(spawn_scroll, 1500);
  b->state = 0;
  update_enemies();  // b is counted once more and removed
  EXPECT_EQ(spawn_scroll, 1500);
  update_enemies();
  EXPECT_EQ(spawn_scroll, 80000);
  EXPECT_EQ(midboss_done, 1);
}

TEST(EnemyBlasts, SmallAndLargeBlastsTakeTwoFrames) {
  empty_list(effect_list);
  GameObject e{};
  e.state = 3;
  small_blast(e);
  EXPECT_EQ(e.state, 3);
  EXPECT_EQ(list_length(effect_list), 1);  // the kind-1 explosion
  small_blast(e);
  EXPECT_EQ(e.state, 0);
  // A second kind-1 explosion, then two kind-2 explosions with 2 trails and
  // 4 sparks.
  EXPECT_EQ(list_length(effect_list), 1 + 1 + 3 + 5);

  empty_list(effect_list);
  GameObject big{};
  big.state = 3;
  large_blast(big, 20);
  large_blast(big, 20);
  EXPECT_EQ(big.state, 0);
  EXPECT_EQ(list_length(effect_list), 2 + 3 * (3 + 5));
  empty_list(effect_list);
}

}  // namespace
