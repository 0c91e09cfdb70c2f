// The set-piece updater's shared rules and the framework every handler is
// built from: the dispatch table, the sweep, contact, the body's fate,
// culling, the mid-boss bookkeeping and jumps, parts and their blasts, and
// the death sequence of a boss body.
#include <gtest/gtest.h>

#include "bosses/setpiece_kit.h"
#include "bosses/setpieces.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/shots.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

// Kind 28 has no handler in any stage: only the updater's rules move it.
constexpr int32_t inert_kind = 28;

GameObject* place(ObjectList& list, int32_t kind, int32_t x_px, int32_t y_px, int32_t state = 2,
                  int32_t state_timer = 1) {
  GameObject* o = new_object();
  o->kind = kind;
  o->x = x_px * px;
  o->y = y_px * px;
  o->state = state;
  o->state_timer = state_timer;
  o->scale = 100;
  o->hit_w[0] = o->hit_h[0] = 10;
  o->hp = 50;
  o->score = 50;
  append_object(list, o);
  return o;
}

PlayWorld rear_world() {
  PlayWorld w = primary_world;
  w.setpieces = w.setpieces2 = &rear_setpiece_list;
  return w;
}

class SetpieceUpdater : public ::testing::Test {
 protected:
  void SetUp() override { start(1); }
  void start(int stage) {
    fresh_run(stage);
    empty_list(setpiece_list);
    empty_list(rear_setpiece_list);
    empty_list(effect_list);
    empty_list(item_list);
    reset_boss_state();
    boss_phase = 10;
    boss_timer = 5000;
    spawn_scroll = 0;
    player.x = -200 * px;
    player.y = 0;
    invuln_timer = 0;
    death_timer = 0;
  }
  void TearDown() override {
    empty_list(setpiece_list);
    empty_list(rear_setpiece_list);
  }
};

TEST_F(SetpieceUpdater, TheTableSendsEachKindWhereItBelongs) {
  // Stage 1 has one handler for its bobbing armour, kinds 4 and 5.
  EXPECT_EQ(setpiece_cell(5, 1).step, setpiece_cell(4, 1).step);
  struct Case {
    int32_t kind, stage;
    bool handled;
    int16_t margin_px;
  } cases[] = {
      {1, 3, true, 10000},  {7, 3, false, 120},    {7, 4, true, 10000},  {10, 4, true, 120},
      {10, 5, true, 10000}, {15, 1, true, 240},    {15, 3, false, 120},  {16, 6, true, 240},
      {16, 2, true, 10000}, {21, 3, true, 1200},   {21, 5, true, 240},   {25, 3, true, 360},
      {26, 4, true, 10000}, {28, 1, false, 120},   {33, 7, true, 120},   {99, 1, false, 120},
  };
  for (const Case& c : cases) {
    const SetpieceCell& cell = setpiece_cell(c.kind, c.stage);
    EXPECT_EQ(cell.step != nullptr, c.handled) << "kind " << c.kind << " stage " << c.stage;
    EXPECT_EQ(cell.margin_px, c.margin_px) << "kind " << c.kind << " stage " << c.stage;
  }
}

TEST_F(SetpieceUpdater, AKindWithoutHandlerGetsOnlyTheSharedRules) {
  GameObject* idle = place(setpiece_list, inert_kind, 0, 0, 1, 0);
  update_setpieces(primary_world, false);
  EXPECT_EQ(idle->state, 1) << "nothing starts it";

  // Touched: the craft takes a hit and the weak node breaks.
  GameObject* rammed = place(setpiece_list, inert_kind, -200, 0);
  const int32_t hits = hit_count;
  update_setpieces(primary_world, false);
  EXPECT_GT(hit_count, hits);
  EXPECT_EQ(rammed->state, 3);

  // Swept when the boss falls.
  boss_phase = 0;
  update_setpieces(primary_world, false);
  EXPECT_EQ(idle->state, 3);

  // Culled beyond its margin of 120 px, then removed on the next walk.
  idle->x = (320 + 121) * px;
  update_setpieces(primary_world, false);
  EXPECT_EQ(idle->state, 0);
  update_setpieces(primary_world, false);
  for (const GameObject* o = setpiece_list.head; o; o = o->next) EXPECT_NE(o, idle);
}

TEST_F(SetpieceUpdater, ContactBreaksOnlyTheWeak) {
  struct Case {
    int32_t hp, state_after;
    bool paid;
  } cases[] = {{101, 2, false}, {100, 3, true}};
  for (const Case& c : cases) {
    start(1);
    GameObject* o = place(setpiece_list, inert_kind, -200, 0);
    o->hp = c.hp;
    const int32_t hits = hit_count, score = run_score;
    update_setpieces(primary_world, false);
    EXPECT_GT(hit_count, hits) << "hp " << c.hp;
    EXPECT_EQ(o->state, c.state_after) << "hp " << c.hp;
    EXPECT_EQ(run_score > score, c.paid) << "hp " << c.hp;
    TearDown();
  }
}

TEST_F(SetpieceUpdater, NoContactUnlessLiveAndFullScale) {
  struct Case {
    const char* what;
    int32_t scale, state_timer;
  } cases[] = {{"shootable only (99)", 99, 1}, {"armour (98)", 98, 1}, {"not live yet", 100, 0}};
  for (const Case& c : cases) {
    start(1);
    GameObject* o = place(setpiece_list, inert_kind, -200, 0, 2, c.state_timer);
    o->scale = c.scale;
    const int32_t hits = hit_count;
    update_setpieces(primary_world, false);
    EXPECT_EQ(hit_count, hits) << c.what;
    TearDown();
  }
}

TEST_F(SetpieceUpdater, TimeOverSweepsBothLists) {
  start(4);
  GameObject* front = place(setpiece_list, inert_kind, 0, 0, 2);
  GameObject* rear = place(rear_setpiece_list, inert_kind, 0, 0, 1, 0);
  GameObject* dying = place(setpiece_list, inert_kind, 0, 0, 3, 7);
  boss_timer = 0;
  update_setpieces(primary_world, false);
  PlayWorld second = rear_world();
  update_setpieces(second, true);
  EXPECT_EQ(front->state, 3);
  EXPECT_EQ(front->state_timer, 0);
  EXPECT_EQ(rear->state, 3);
  EXPECT_EQ(dying->state_timer, 7) << "a node already destroyed keeps its sequence";
}

TEST_F(SetpieceUpdater, MidbossCountingAndTimer) {
  // Stage 3 has no kind-15 set piece, yet the node still holds the mid-boss
  // timer and is culled at the default margin.
  start(3);
  GameObject* hull = place(setpiece_list, 15, (320 + 119), 0);
  midboss_timer = 0;
  update_setpieces(primary_world, false);
  EXPECT_EQ(midboss_timer, 8);
  EXPECT_EQ(hull->state, 2);
  hull->x = (320 + 121) * px;
  update_setpieces(primary_world, false);
  EXPECT_EQ(hull->state, 0);

  // Stage 6: the second pass does not overwrite the first pass's count.
  start(6);
  place(setpiece_list, 15, 0, 0);
  place(rear_setpiece_list, 15, 0, 0);
  place(rear_setpiece_list, 16, 0, 0);
  update_setpieces(primary_world, false);
  EXPECT_EQ(midboss_count, 1);
  EXPECT_EQ(midboss_seen, 1);
  PlayWorld second = rear_world();
  update_setpieces(second, true);
  EXPECT_EQ(midboss_count, 1);
}

TEST_F(SetpieceUpdater, Stage6JumpsOnlyAfterTheLastHullIsRemoved) {
  start(6);
  GameObject* hull = place(setpiece_list, 16, 0, 0);
  update_setpieces(primary_world, false);
  ASSERT_EQ(midboss_seen, 1);
  hull->state = 3;  // destroyed: still counted while it blows up
  hull->state_timer = 0;
  update_setpieces(primary_world, false);
  EXPECT_EQ(midboss_done, 0);
  hull->state = 0;  // its last frame: removed on this walk, still counted
  update_setpieces(primary_world, false);
  EXPECT_EQ(setpiece_list.head, nullptr);
  EXPECT_EQ(midboss_done, 0);
  EXPECT_EQ(spawn_scroll, 0);
  update_setpieces(primary_world, false);
  EXPECT_EQ(midboss_done, 1);
  EXPECT_EQ(spawn_scroll, 80000);
}

TEST_F(SetpieceUpdater, PartsFollowTheirBodysFate) {
  start(2);
  GameObject* body = place(setpiece_list, inert_kind, 0, 0);
  GameObject* part = make_part(primary_world, *body, inert_kind, 3, 10, 0, 1);
  ASSERT_NE(part, nullptr);
  part->state = 2;
  EXPECT_EQ(part_alive(*body, 3), 1);
  body->state = 3;
  update_setpieces(primary_world, false);
  EXPECT_EQ(part->state, 3);
  EXPECT_EQ(part->state_timer, 0) << "state_timer is left as it was";
  body->state = 0;
  update_setpieces(primary_world, false);  // the body is removed, the part follows it to 0
  EXPECT_EQ(part->state, 0);
  update_setpieces(primary_world, false);
  EXPECT_EQ(setpiece_list.head, nullptr);
}

// A body culled off screen is freed on the next walk, before its parts later
// in the list are stepped: neither their handlers nor the shared rules may
// read it then (run this under the sanitizer build).
TEST_F(SetpieceUpdater, CullingAHullWithLiveTurretsReadsNoFreedBody) {
  GameObject* hull = place(setpiece_list, 15, 0, 0, 1, 0);
  hull->angle = 512;
  update_setpieces(primary_world, false);  // the hull makes its turrets
  ASSERT_EQ(list_length(setpiece_list), 3);
  for (int i = 0; i < 3; ++i) update_setpieces(primary_world, false);
  EXPECT_EQ(live_part_count(*hull), 2);
  hull->x = (320 + 260) * px;  // beyond its margin of 240 px even after this frame's move
  update_setpieces(primary_world, false);  // culled; the turrets follow it to state 0
  EXPECT_EQ(hull->state, 0);
  for (const GameObject* o = setpiece_list.head; o; o = o->next) EXPECT_EQ(o->state, 0);
  update_setpieces(primary_world, false);  // the hull is freed first, then its turrets
  EXPECT_EQ(setpiece_list.head, nullptr);
}

// The hull appends its two turrets during its first update; the same walk
// reaches and starts them.
TEST_F(SetpieceUpdater, PartsMadeDuringAWalkAreSteppedInIt) {
  GameObject* hull = place(setpiece_list, 15, 200, 0, 1, 0);
  hull->angle = 576;
  update_setpieces(primary_world, false);
  ASSERT_EQ(list_length(setpiece_list), 3);
  const GameObject* upper = hull->next;
  const GameObject* lower = upper->next;
  EXPECT_EQ(upper->kind, 16);
  EXPECT_EQ(lower->kind, 17);
  EXPECT_EQ(upper->state, 2);
  EXPECT_EQ(lower->state, 2);
  EXPECT_EQ(upper->scale, 99);
  EXPECT_EQ(part_alive(*hull, 0), 1);
  EXPECT_EQ(part_alive(*hull, 1), 1);
  EXPECT_EQ(midboss_timer, 8);
}

// Stage 1's hull opens the boss section once: when it leaves after its time
// is up, or 60 frames into its fall, whichever comes first.
TEST_F(SetpieceUpdater, TheGunHullJumpsToTheBossSectionOnce) {
  struct Case {
    const char* what;
    bool destroyed;
    uint8_t done_before;
    int frames_to_jump;  // 0: no jump
  } cases[] = {
      {"leaving: its first frame after the chase ends", false, 0, 2},
      {"falling: at frame 60 of its death", true, 0, 60},
      {"already jumped this stage", true, 1, 0},
  };
  for (const Case& c : cases) {
    start(1);
    GameObject* hull = place(setpiece_list, 15, 0, 0, 1, 0);
    hull->angle = 512;
    update_setpieces(primary_world, false);
    for (GameObject* o = hull->next; o; o = o->next) o->delay = 100000;  // the turrets stay quiet
    update_setpieces(primary_world, false);
    hull->work_i[0] = 2;  // chasing
    hull->counter = 2401;
    if (c.destroyed) {
      hull->state = 3;
      hull->state_timer = 0;
    }
    midboss_done = c.done_before;
    spawn_scroll = 5000;
    int frames = 0;
    while (spawn_scroll != 80000 && frames < 100 && hull->state != 0) {
      update_setpieces(primary_world, false);
      ++frames;
    }
    if (c.frames_to_jump == 0) {
      EXPECT_EQ(spawn_scroll, 5000) << c.what;
    } else {
      EXPECT_EQ(spawn_scroll, 80000) << c.what;
      EXPECT_EQ(frames, c.frames_to_jump) << c.what;
      EXPECT_EQ(midboss_done, 1) << c.what;
    }
    EXPECT_EQ(boss_phase, 10) << c.what << ": a mid-boss never ends the stage";
    TearDown();
  }
}

// A carrier flies in small and cannot be hit; it becomes a target only at
// scale 99 after its turn, and then gives its items.
TEST_F(SetpieceUpdater, AnItemCarrierCanBeShotOnlyFromScale99) {
  GameObject* carrier = place(setpiece_list, 30, 380, 0, 1, 0);
  int32_t hit_at_scale = 0;
  for (int frame = 0; frame < 400 && hit_at_scale == 0; ++frame) {
    update_setpieces(primary_world, false);
    reset_shots();
    ASSERT_EQ(spawn_main_shot(0, 0, 1, carrier->x, carrier->y), 1);
    const int32_t hp = carrier->hp;
    update_shots();
    if (carrier->hp != hp) hit_at_scale = carrier->scale;
  }
  EXPECT_EQ(hit_at_scale, 99);
  // Shot down (a main shot of power 1 takes 15 hit points in a few hits).
  for (int i = 0; i < 20 && carrier->state == 2; ++i) {
    reset_shots();
    spawn_main_shot(0, 0, 1, carrier->x, carrier->y);
    update_shots();
  }
  ASSERT_EQ(carrier->state, 3);
  EXPECT_EQ(list_length(item_list), 7);
  int large = 0;
  for (const GameObject* item = item_list.head; item; item = item->next) large += item->frame == 1;
  EXPECT_EQ(large, 1) << "carrier A gives the large power item";
  update_setpieces(primary_world, false);
  update_setpieces(primary_world, false);
  EXPECT_EQ(carrier->state, 0);
  reset_shots();
}

TEST_F(SetpieceUpdater, PartBlastClearsItsSlotOnlyWhenItHasOne) {
  start(2);
  GameObject* body = place(setpiece_list, inert_kind, 0, 0);
  struct Case {
    const char* what;
    int16_t slot;
    bool linked;
  } cases[] = {{"slot 4", 4, true}, {"slot 19", 19, true}, {"slot 20", 20, false}, {"slot -1", -1, false}};
  for (const Case& c : cases) {
    for (int s = 0; s < 20; ++s) set_part_alive(*body, s, 1);
    GameObject part{};
    part.parent = body;
    part.part_slot = c.slot;
    part.state = 3;
    part_blast(part);
    EXPECT_EQ(live_part_count(*body), c.linked ? 19 : 20) << c.what;
  }
  // No body at all: nothing is written anywhere.
  GameObject orphan{};
  orphan.state = 3;
  orphan.part_slot = 0;
  part_blast(orphan);
  EXPECT_EQ(orphan.state_timer, 1);
}

TEST_F(SetpieceUpdater, APartBlastTakesTwoFramesWhenShotAndOneWhenItsBodyGoes) {
  for (int32_t timer_at_start : {0, 1}) {
    GameObject part{};
    part.state = 3;
    part.state_timer = timer_at_start;
    int frames = 0;
    while (part.state == 3) {
      part_blast(part);
      ++frames;
    }
    EXPECT_EQ(frames, timer_at_start == 0 ? 2 : 1);
    EXPECT_EQ(part.state, 4);
    part_blast(part);
    EXPECT_EQ(part.state, 0);
  }
}

TEST_F(SetpieceUpdater, TheCoreBurnsUntilItsBodyHasGone) {
  start(2);
  GameObject* body = place(setpiece_list, 1, 0, 0);
  GameObject* core = make_part(primary_world, *body, 2, 1, 0, 0, 1);
  core->state = 3;
  core_blast(*core);
  EXPECT_EQ(body->state, 3);
  EXPECT_EQ(part_alive(*body, 1), 0);
  core_blast(*core);
  ASSERT_EQ(core->state, 4);
  core_blast(*core);
  EXPECT_EQ(core->state, 4) << "the body is still in state 3";
  body->state = 4;
  core_blast(*core);
  EXPECT_EQ(core->state, 0);
}

TEST_F(SetpieceUpdater, ABodyFallsWithItsCoreNotWithItsArmour) {
  start(2);
  GameObject* body = place(setpiece_list, inert_kind, 0, 0);
  make_part(primary_world, *body, inert_kind, 4, 0, 0, 1);  // the core
  make_part(primary_world, *body, inert_kind, 5, 0, 0, 0);  // armour: 0 from the start
  EXPECT_FALSE(body_lost_a_vital_part(*body, {4}));
  EXPECT_EQ(body->state, 2);
  EXPECT_EQ(live_part_count(*body), 1);
  EXPECT_EQ(live_parts(*body), 1);
  set_part_alive(*body, 4, 0);
  EXPECT_EQ(live_part_count(*body), 0);
  EXPECT_EQ(live_parts(*body), 1) << "fire intervals count at least one part";
  EXPECT_TRUE(body_lost_a_vital_part(*body, {4}));
  EXPECT_EQ(body->state, 3);
}

TEST_F(SetpieceUpdater, TheBodysDeathSequenceEndsTheBoss) {
  start(1);
  boss_phase = 9;
  GameObject body{};
  body.state = 3;
  const int32_t y0 = body.y;
  int frames = 0;
  while (body.state == 3 && frames < 200) {
    body_death_frame(body, boss_death(1));
    ++frames;
    EXPECT_EQ(boss_phase, 0);
    EXPECT_EQ(bullet_cancel_timer, 20);
  }
  EXPECT_EQ(frames, 81);
  EXPECT_EQ(body.y - y0, 81 * 512);
  body_death_end(body);
  EXPECT_EQ(body.state, 0);

  // A mid-boss hull never ends the boss.
  boss_phase = 10;
  GameObject hull{};
  hull.state = 3;
  while (hull.state == 3) body_death_frame(hull, midboss_death);
  EXPECT_EQ(boss_phase, 10);
}

TEST_F(SetpieceUpdater, MultiplierDecaysByHitPoints) {
  GameObject* o = place(setpiece_list, inert_kind, 0, 0);
  o->multiplier = 8;
  o->work_d = 12000;
  o->counter = 0;
  update_setpieces(primary_world, false);
  EXPECT_EQ(o->multiplier, 7) << "the first active frame loses a step at once";
  o->counter = 309;
  update_setpieces(primary_world, false);
  EXPECT_EQ(o->multiplier, 7);
  o->counter = 310;
  update_setpieces(primary_world, false);
  EXPECT_EQ(o->multiplier, 6);
}

}  // namespace
