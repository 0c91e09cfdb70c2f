// Enemy bullets: the spawners' speeds, safe rules and playfield edges, the
// fire-interval tables, the updater's rules (hits, the cancel timer, the
// charge beam, lost parents) and the kinds whose paths are easy to get wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "core/audio.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "core/stage_stats.h"
#include "enemies/bullets.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/shots.h"
#include "test_support.h"

namespace {

constexpr int32_t unit = 1024;  // position units per pixel

// Empties every list the spawners and the updater touch and resets the shots, so the list_length
// counts below start from zero and no bullet, body or effect carries over from one case to the
// next.
void clear_world() {
  empty_list(enemy_list);
  empty_list(enemy_bullet_list);
  empty_list(effect_list);
  empty_list(item_list);
  empty_popups(popup_list);
  reset_shots();
}

// Difficulty, rank, the timers and the lists are globals shared by every test, so TearDown puts
// the cancel timer and difficulty back and empties the lists before the next test runs.
class Bullets : public ::testing::Test {
 protected:
  void SetUp() override { start(1, 1); }
  void TearDown() override {
    clear_world();
    bullet_cancel_timer = 0;
    difficulty = 1;
  }

  // The globals are set after fresh_run, so each test sees exactly these values. The craft is
  // placed at (-240, 0) px with a hit width of 6; the updater tests fire at (-240, 0) to land on
  // it.
  static void start(int stage, int level) {
    fresh_run(stage);
    clear_world();
    difficulty = level;
    dyn_rank = 0;
    respawn_guard = 0;
    death_timer = 0;
    invuln_timer = 0;
    bullet_cancel_timer = 0;
    shield_level = 0;
    player.x = -240 * unit;
    player.y = 0;
    player.hit_w[0] = 6;
    player.hit_along[0] = player.hit_across[0] = 0;
    life() = 3;
  }

  // Takes positions in pixels and converts them to units. A refused request returns nullptr, which
  // several tests check against.
  static GameObject* fire(int32_t kind, int32_t angle, int32_t base, int32_t x_px, int32_t y_px, int32_t mode = -1,
                          bool safe = false) {
    return fire_bullet({.kind = kind, .angle = angle, .base = base, .x = x_px * unit, .y = y_px * unit, .mode = mode,
                        .safe = safe});
  }

  // A snapshot of the list from head to tail, so a test can loop over it while making checks.
  static std::vector<GameObject*> bullets() {
    std::vector<GameObject*> all;
    for (GameObject* b = enemy_bullet_list.head; b; b = b->next) all.push_back(b);
    return all;
  }

  // Runs the updater until `done` holds or `frames` have passed; false if never.
  template <typename Done>
  static bool run_until(int frames, Done done) {
    // The condition is tested only after each update, so a condition that already holds before the
    // first call is seen only after one pass.
    for (int f = 0; f < frames; ++f) {
      update_enemy_bullets();
      if (done()) return true;
    }
    return false;
  }
};

// A body that bullets can be attached to, facing left.
GameObject* add_body(int32_t x_px, int32_t y_px) {
  // State 2 and angle 512 make the body a live parent facing left. It is appended to enemy_list so
  // that clear_world frees it.
  GameObject* o = new_object();
  o->state = 2;
  o->angle = 512;
  o->x = x_px * unit;
  o->y = y_px * unit;
  append_object(enemy_list, o);
  return o;
}

}  // namespace

// ---------------------------------------------------------------- the spawners

TEST_F(Bullets, SpeedScalesWithDifficultyAndRank) {
  // Each row gives difficulty, rank and the expected speed for base 2800. Rank 19 gives the rank-0
  // speed and rank 200 the rank-180 speed, so the rank only counts between those steps.
  struct Case {
    int32_t level, rank, speed;
  } cases[] = {
      {0, 0, 4072},   {1, 0, 4977},   {2, 0, 5270},   {3, 0, 5600},   {0, 19, 4072},  {3, 19, 5600},
      {0, 180, 5090}, {1, 180, 6222}, {2, 180, 6588}, {3, 180, 7000}, {1, 200, 6222}, {3, 200, 7000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.level << ", rank " << c.rank);
    difficulty = c.level;
    dyn_rank = c.rank;
    GameObject* free_bullet = fire(0, 512, 2800, 0, 0);
    // The attached spawner is checked against the same speed as the free one.
    GameObject* attached = fire_attached_bullet({.kind = 46, .angle = 512, .base = 2800, .parent = add_body(0, 0)});
    ASSERT_NE(free_bullet, nullptr);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(free_bullet->speed, c.speed);
    EXPECT_EQ(attached->speed, c.speed);
    // Velocity: the speed times the table entry, divided by 100 toward zero.
    EXPECT_EQ(free_bullet->vx, c.speed * -127 / 100);
    // Clearing inside the loop frees each case's body and bullets before the next case.
    clear_world();
  }
}

TEST_F(Bullets, SafeRequestsSpareTheCraft) {
  struct Case {
    const char* what;
    int32_t x_px, y_px, guard;
    bool created_when_safe;
  } cases[] = {
      {"20 px from the craft", 120, 0, 0, false},
      {"31 px from the craft", 100, 31, 0, false},
      {"32 px from the craft", 100, 32, 0, true},
      {"during the respawn guard", 250, 0, 240, false},
      {"left of -80 px", -81, 100, 0, false},
      {"at -80 px", -80, 100, 0, true},
      {"far ahead, no guard", 250, 0, 0, true},
  };
  // The craft is at (100, 0) px. The cases put the refusal radius between 31 and 32 px, make any
  // nonzero respawn guard refuse, and refuse anything left of -80 px.
  player.x = 100 * unit;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    respawn_guard = c.guard;
    // Only a safe request is refused. The same request without the safe flag must still be made at
    // the same spot.
    EXPECT_EQ(fire(0, 512, 2000, c.x_px, c.y_px, 0, true) != nullptr, c.created_when_safe);
    EXPECT_NE(fire(0, 512, 2000, c.x_px, c.y_px, 0, false), nullptr) << "an unsafe request is always made";
    clear_world();
  }
}

// The playfield is ±320 px across and ±224 px high, edges included. One unit past an edge is
// refused by both spawners.
TEST_F(Bullets, ThePlayfieldEdgesAreInsideAndOneUnitBeyondIsNot) {
  struct Case {
    int32_t x, y;
    bool created;
  } cases[] = {
      {320 * unit, 0, true},      {320 * unit + 1, 0, false}, {-320 * unit, 0, true},     {-320 * unit - 1, 0, false},
      {0, 224 * unit, true},      {0, 224 * unit + 1, false}, {0, -224 * unit, true},     {0, -224 * unit - 1, false},
  };
  // The body sits at the origin, so an attached bullet's position equals its dx and dy offsets.
  GameObject* body = add_body(0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
    EXPECT_EQ(fire_bullet({.kind = 0, .angle = 512, .base = 2000, .x = c.x, .y = c.y}) != nullptr, c.created);
    // The attached spawner tests the offsets themselves.
    EXPECT_EQ(fire_attached_bullet({.kind = 46, .angle = 512, .base = 2000, .dx = c.x, .dy = c.y, .parent = body}) !=
                  nullptr,
              c.created);
  }
}

// The cases show the stored mode: kind 0 flashes for 3 and kinds 6 and 18 for 6 under mode 0. Mode
// 1512 stores the value 512 and the flag 1, and mode 10016 stores the value 16 with no flash.
// Modes -1, -2 and 1 store nothing.
TEST_F(Bullets, ModesGiveTheFlashAndTheKindsValue) {
  struct Case {
    int32_t kind, mode;
    int32_t flash, value, flag;
  } cases[] = {
      {0, 0, 3, 0, 0},           {6, 0, 6, 0, 0},   {18, 0, 6, 0, 0},  {0, 1512, 3, 512, 1},
      {0, 10016, 0, 16, 0},      {0, -1, 0, 0, 0},  {0, -2, 0, 0, 0},  {0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", mode " << c.mode);
    GameObject* b = fire(c.kind, 512, 2000, 10, 20, c.mode);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->drop, c.flash);
    EXPECT_EQ(b->work_i[0], c.value);
    EXPECT_EQ(b->part_dx[2], c.flag);
    // With a flash, work_a and work_b hold the spawn point, here (10, 20) px.
    if (c.flash > 0) {
      EXPECT_EQ(b->work_a, 10 * unit);
      EXPECT_EQ(b->work_b, 20 * unit);
    }
  }
}

// A request at 400 px lies off the playfield and is refused, so only two of the three requests
// count.
TEST_F(Bullets, EveryBulletMadeIsCountedAndRefusedOnesAreNot) {
  const int64_t before = current_stats().bullets_fired;
  fire(0, 512, 2000, 0, 0);
  fire(0, 512, 2000, 400, 0);  // off the playfield
  fire_attached_bullet({.kind = 46, .angle = 512, .base = 2000, .parent = add_body(0, 0)});
  EXPECT_EQ(current_stats().bullets_fired - before, 2);
}

// As the game was first written, an attached bullet kept state 0 and was
// removed on its first pass.
TEST_F(Bullets, AttachedBulletsStartLikeAnyOtherAndLiveOn) {
  // The body is at (100, -50) px. The requested angle 1536 must come back as 512, and the first
  // position is the body plus dx: 100 - 10 = 90 px.
  GameObject* body = add_body(100, -50);
  GameObject* b = fire_attached_bullet({.kind = 46, .angle = 1536, .base = 3000, .dx = -10 * unit, .parent = body});
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->state, 1);
  EXPECT_EQ(b->angle, 512);
  EXPECT_EQ(b->work_e, 512);
  EXPECT_EQ(b->x, 90 * unit);
  EXPECT_EQ(b->y, -50 * unit);
  // After one pass the bullet is live in state 2, and its position is taken from the body's
  // emitter rather than from dx.
  update_enemy_bullets();
  ASSERT_EQ(list_length(enemy_bullet_list), 1);
  EXPECT_EQ(b->state, 2);
  // A laser segment sits on its emitter and runs out along its angle.
  EXPECT_EQ(b->x, body->x - 104 * unit + b->vx);
  EXPECT_EQ(b->y, body->y + 22 * unit);
  // A missing parent is refused outright.
  EXPECT_EQ(fire_attached_bullet({.kind = 46, .angle = 512, .base = 3000, .parent = nullptr}), nullptr);
}

// ---------------------------------------------------------------- fire intervals

TEST_F(Bullets, FireIntervalTables) {
  using Rule = int32_t (*)(int32_t);
  // by_level is indexed by difficulty from 0 to 3, and each rule gets the case's base at the
  // case's rank.
  struct Case {
    const char* name;
    Rule rule;
    int32_t rank, base, by_level[4];
  } cases[] = {
      // rank 0: t = 100 * 72 / 64 = 112
      {"a", fire_interval_a, 0, 100, {448, 168, 103, 74}},
      {"b", fire_interval_b, 0, 100, {336, 149, 96, 70}},
      {"c", fire_interval_c, 0, 100, {224, 128, 89, 68}},
      {"d", fire_interval_d, 0, 100, {149, 89, 84, 70}},
      // rank 180 and above: t = 100 * 72 / 77 = 93
      {"a", fire_interval_a, 180, 100, {372, 139, 85, 62}},
      {"d", fire_interval_d, 200, 100, {124, 74, 69, 58}},
      // rank 60 (fourth step): t = 300 * 72 / 68 = 317
      {"c", fire_interval_c, 60, 300, {634, 362, 253, 195}},
  };
  for (const Case& c : cases)
    for (int level = 0; level < 4; ++level) {
      SCOPED_TRACE(testing::Message() << "interval " << c.name << ", rank " << c.rank << ", difficulty " << level);
      difficulty = level;
      dyn_rank = c.rank;
      EXPECT_EQ(c.rule(c.base), c.by_level[level]);
    }
}

TEST_F(Bullets, AnIntervalOfZeroIsOne) {
  // Base 1 on hard gives t = 1 and 12 / 13 = 0 for interval a: it would be
  // a division by zero in the emitter's counter test.
  for (int level = 0; level < 4; ++level)
    for (int32_t rank : {0, 100, 200})
      for (int32_t base : {0, 1, 2, 3}) {
        difficulty = level;
        dyn_rank = rank;
        for (auto rule : {fire_interval_a, fire_interval_b, fire_interval_c, fire_interval_d})
          EXPECT_GE(rule(base), 1) << "base " << base << ", difficulty " << level << ", rank " << rank;
      }
  // This is the case named above, difficulty 2, rank 0 and base 1: both rules must give 1, not 0.
  difficulty = 2;
  dyn_rank = 0;
  EXPECT_EQ(fire_interval_a(1), 1);
  EXPECT_EQ(fire_interval_d(1), 1);
}

// fire_interval_e takes no base; it reads only difficulty and rank.
TEST_F(Bullets, FireIntervalEFollowsRankSteps) {
  // The listed values for bases 19, 18, 17, 16, 15 on each level.
  const int32_t expected[4][5] = {{22, 21, 20, 19, 18}, {18, 17, 16, 15, 14}, {15, 14, 13, 12, 12}, {13, 12, 12, 11, 10}};
  struct Step {
    int32_t rank, column;
  } steps[] = {{0, 0},  {19, 0},  {20, 1},  {79, 1},  {80, 2},  {119, 2},
               {120, 3}, {179, 3}, {180, 4}, {200, 4}, {-40, 0}};
  for (int level = 0; level < 4; ++level)
    for (const Step& s : steps) {
      difficulty = level;
      dyn_rank = s.rank;
      EXPECT_EQ(fire_interval_e(), expected[level][s.column]) << "difficulty " << level << ", rank " << s.rank;
    }
}

// ---------------------------------------------------------------- the updater

TEST_F(Bullets, AnOrdinaryBulletIsSpentOnTheCraftAPersistentOneStays) {
  // Kinds 0 and 22 on stage 1 are spent when they hit. Kind 32 on stage 6 and kind 35 on stage 7
  // stay after hitting. Either way the hit count rises by one.
  struct Case {
    int stage;
    int32_t kind;
    bool stays;
  } cases[] = {{1, 0, false}, {1, 22, false}, {6, 32, true}, {7, 35, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", kind " << c.kind);
    start(c.stage, 1);
    const int16_t hits = hit_count;
    GameObject* b = fire(c.kind, 512, 0, -240, 0);
    ASSERT_NE(b, nullptr);
    update_enemy_bullets();
    EXPECT_EQ(hit_count, hits + 1);
    EXPECT_EQ(list_length(enemy_bullet_list), c.stays ? 1 : 0);
  }
}

// An invulnerability timer or a death timer blocks the hit, and the bullet stays in the list.
TEST_F(Bullets, NoHitsWhileTheCraftIsInvulnerableOrDying) {
  for (int which = 0; which < 2; ++which) {
    start(1, 1);
    if (which == 0) invuln_timer = 50;
    if (which == 1) death_timer = 10;
    const int16_t hits = hit_count;
    fire(0, 512, 0, -240, 0);
    update_enemy_bullets();
    EXPECT_EQ(hit_count, hits);
    EXPECT_EQ(list_length(enemy_bullet_list), 1) << "the bullet flies on through";
  }
}

// Three bullets are fired, one of them on the craft. After one pass with the timer set, each has
// frame 8 or more and hp 0, and the one on the craft scores no hit.
TEST_F(Bullets, TheCancelTimerTurnsEveryBulletIntoItsVanishing) {
  fire(0, 512, 2000, 100, 0);
  fire(22, 300, 2000, -100, 50);
  fire(0, 512, 0, -240, 0);  // on the craft
  bullet_cancel_timer = 20;
  const int16_t hits = hit_count;
  update_enemy_bullets();
  for (GameObject* b : bullets()) {
    EXPECT_GE(b->frame, 8);
    EXPECT_EQ(b->hp, 0);
  }
  EXPECT_EQ(hit_count, hits) << "vanishing bullets cannot hurt";
  // Sixteen frames of vanishing, one every second frame, then gone.
  int frames = 1;
  while (enemy_bullet_list.head && frames < 40) {
    update_enemy_bullets();
    ++frames;
  }
  EXPECT_EQ(frames, 16);
  EXPECT_EQ(hit_count, hits);
}

// The beam shot is placed by hand at the origin in its slot. Two ordinary bullets lie on it and
// one lies 45 px off it, and an orb of kind 32 on stage 6 sits on it but is not erased.
TEST_F(Bullets, TheChargeBeamErasesOrdinaryBulletsOnly) {
  start(6, 1);
  shots.shot_state[beam_slot] = 4;
  shots.shot_kind[beam_slot] = 28;
  shots.shot_x[beam_slot] = 0;
  shots.shot_y[beam_slot] = 0;
  GameObject* head_on = fire(0, 512, 0, 30, 0);
  GameObject* trailing = fire(0, 512, 0, -85, 0);  // 88 px point, radius 12
  GameObject* clear_of_it = fire(0, 512, 0, -60, 45);
  GameObject* orb = fire(32, 512, 0, 0, 0);
  update_enemy_bullets();
  EXPECT_GE(head_on->frame, 8);
  EXPECT_GE(trailing->frame, 8);
  EXPECT_LT(clear_of_it->frame, 8);
  EXPECT_LT(orb->frame, 8);
  reset_shots();
}

TEST_F(Bullets, BulletsLeaveBeyondTheirMargin) {
  struct Case {
    const char* what;
    int stage;
    int32_t kind, x_px, y_px, vx_px, vy_px;
    int passes_alive;
  } cases[] = {
      // 2 px a frame from 440 px: past 448 (320 + 128) on the fifth pass.
      {"right edge", 1, 0, 440, 0, 2, 0, 4},
      {"top edge", 1, 0, 0, -348, 0, -2, 2},
      // A lobbed bomb may rise 240 px above the playfield: from -340 px it is
      // past -464 px on its 21st frame (it would be gone on its second with
      // the ordinary 128).
      {"lobbed bomb", 2, 30, 0, -340, 0, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.stage, 1);
    // The bullet is built by hand in state 1 because these start points lie outside the playfield,
    // where the spawner would refuse them.
    GameObject* b = new_object();
    b->state = 1;
    b->kind = c.kind;
    b->frame = 1;
    b->x = c.x_px * unit;
    b->y = c.y_px * unit;
    b->vx = c.vx_px * unit;
    b->vy = c.vy_px * unit;
    append_object(enemy_bullet_list, b);
    int passes = 0;
    while (enemy_bullet_list.head && passes < 40) {
      update_enemy_bullets();
      ++passes;
    }
    // The last pass is the one that removes the bullet, hence passes - 1. Top edge: from -348 px,
    // the passes reach -350, -352 and then -354, which is past -352, so it lives two passes and a
    // point on the margin itself still counts as inside.
    EXPECT_EQ(passes - 1, c.passes_alive);
  }
}

TEST_F(Bullets, KindsWithoutBehaviourAreRemovedAtOnce) {
  // 41-44 are unused, 144 lies beyond the table, 31 means nothing in stage 1.
  for (int32_t kind : {41, 44, 47, 144, -3, 31}) {
    GameObject* b = new_object();
    b->state = 1;
    b->kind = kind;
    b->frame = 1;
    append_object(enemy_bullet_list, b);
  }
  update_enemy_bullets();
  EXPECT_EQ(list_length(enemy_bullet_list), 0);
}

// The sanitizer build shows that no step reads a freed body.
TEST_F(Bullets, AttachedBulletsOutlivingTheirParentReadNoFreedMemory) {
  struct Case {
    int stage;
    int32_t kind;
  } cases[] = {{1, 46}, {2, 31}, {2, 32}, {3, 31}, {3, 32}, {3, 40}, {5, 34}, {7, 33}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", kind " << c.kind);
    start(c.stage, 1);
    GameObject* body = add_body(150, 0);
    ASSERT_NE(fire_attached_bullet({.kind = c.kind, .angle = 512, .base = 3000, .dx = -22 * unit, .parent = body}),
              nullptr);
    update_enemy_bullets();
    ASSERT_EQ(list_length(enemy_bullet_list), 1);
    // The body is removed and freed (as the enemy updater does in the same
    // frame, before the bullets), and a new node may take its memory.
    unlink_object(enemy_list, body);
    // The stranger is added after the body is freed and may take its memory. The bullet must still
    // leave rather than follow the stranger.
    GameObject* stranger = add_body(-200, 100);
    update_enemy_bullets();
    EXPECT_EQ(list_length(enemy_bullet_list), 0);
    unlink_object(enemy_list, stranger);
  }
}

TEST_F(Bullets, ABulletWhoseParentIsDyingGoesWithIt) {
  // States 0, 3 and 5 each stand for a parent that has stopped being live, and the bullet leaves
  // on the next pass.
  for (int32_t parent_state_now : {0, 3, 5}) {
    start(1, 1);
    GameObject* body = add_body(150, 0);
    fire_attached_bullet({.kind = 46, .angle = 512, .base = 3000, .parent = body});
    update_enemy_bullets();
    body->state = parent_state_now;
    update_enemy_bullets();
    EXPECT_EQ(list_length(enemy_bullet_list), 0) << "parent state " << parent_state_now;
  }
}

// ---------------------------------------------------------------- kinds

TEST_F(Bullets, TheTurningShotSplitsInFourOnTheHardLevels) {
  // The kinds 8, 18 and 28 each turn into the kind one above. On difficulty 0 and 1 one piece
  // flies on at angle 0. On 2 and 3 four pieces fly at 128, 384, 640 and 896, a quarter turn of
  // 256 apart, each with base 1500 in work_i[3].
  struct Case {
    int32_t level, kind;
    std::multiset<int32_t> angles;  // of what flies once it has stopped
    int32_t next_kind;
  } cases[] = {
      {0, 8, {0}, 9},
      {1, 18, {0}, 19},
      {2, 8, {128, 384, 640, 896}, 9},
      {3, 28, {128, 384, 640, 896}, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.level << ", kind " << c.kind);
    start(1, c.level);
    fire(c.kind, 512, 2000, 0, 0);
    // The original stays at the head of the list, so the loop waits for the head's kind to change.
    ASSERT_TRUE(run_until(40, [&] { return enemy_bullet_list.head->kind != c.kind; }));
    std::multiset<int32_t> angles;
    for (GameObject* b : bullets()) {
      EXPECT_EQ(b->kind, c.next_kind);
      angles.insert(b->angle);
      if (c.level >= 2) {
        EXPECT_EQ(b->work_i[3], 1500);
      }
    }
    EXPECT_EQ(angles, c.angles);
  }
}

TEST_F(Bullets, TheBrakingShotTurnsOnTheCraftAndComesAgain) {
  // The craft is below the bullet, 100 px down. Angle 0 sends the bullet to the right, away from
  // the craft, so the turn back is easy to see.
  player.y = 100 * unit;
  GameObject* b = fire(4, 0, 2000, 0, 0);
  ASSERT_TRUE(run_until(40, [&] { return b->kind == 7; }));
  // Stopped after 20 frames of 6000 falling by 300.
  EXPECT_EQ(b->state, 1);
  update_enemy_bullets();
  EXPECT_EQ(b->state, 2);
  EXPECT_GT(b->angle, 256) << "it aims down-left at the craft";
  EXPECT_LT(b->angle, 512);
}

// Base 6 at angle 512 moves x by -127 * 6 each frame. y moves by -127 * (60 - n): -7493 on frame
// 1, 0 on frame 60 and +127 on frame 61, so the highest point is at frame 60.
TEST_F(Bullets, TheLobbedBombRisesSixtyFramesThenFallsFaster) {
  start(2, 1);
  GameObject* b = fire(30, 512, 6, 200, 100);
  std::vector<int32_t> xs{b->x}, ys{b->y};
  for (int n = 1; n <= 70; ++n) {
    update_enemy_bullets();
    ASSERT_EQ(b->state, 2);
    xs.push_back(b->x);
    ys.push_back(b->y);
  }
  for (int n = 1; n <= 70; ++n) {
    EXPECT_EQ(xs[n] - xs[n - 1], -127 * 6) << "frame " << n;
    EXPECT_EQ(ys[n] - ys[n - 1], -127 * (60 - n)) << "frame " << n;
  }
  EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), ys[60]);
}

// The child angles step round by 128. Kind 34 at 768 offsets the burst by 64, and kind 35 at 768
// offsets it by 0. Kind 36 at 770 and 769 gives the two offsets, and at 760 it does not burst at
// all.
TEST_F(Bullets, ShellsBurstAtTheirAngles) {
  struct Case {
    int32_t kind, angle;
    int32_t child_kind, child_base;
    std::set<int32_t> angles;
  } cases[] = {
      {34, 768, 3, 2200, {832, 960, 64, 192, 320, 448, 576, 704}},
      {35, 768, 14, 3600, {768, 896, 0, 128, 256, 384, 512, 640}},
      {36, 770, 37, 3200, {64, 192, 320, 448, 576, 704, 832, 960}},
      {36, 769, 37, 3200, {0, 128, 256, 384, 512, 640, 768, 896}},
      {36, 760, 37, 3200, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.angle);
    start(3, 1);
    GameObject* shell = fire(c.kind, c.angle, 4800, 0, 200);
    // The wait also ends at frame 4, so the 760 case, which never bursts, finishes with an empty
    // set instead of failing the wait.
    ASSERT_TRUE(run_until(200, [&] { return shell->next != nullptr || shell->frame >= 4; }));
    std::set<int32_t> angles;
    for (GameObject* b = shell->next; b; b = b->next) {
      EXPECT_EQ(b->kind, c.child_kind);
      EXPECT_EQ(b->work_i[3], c.child_base);
      angles.insert(b->angle);
    }
    EXPECT_EQ(angles, c.angles);
    EXPECT_EQ(shell->hp, 0) << "what is left of it is harmless";
    EXPECT_TRUE(run_until(10, [&] { return enemy_bullet_list.head != shell; })) << "gone two steps later";
  }
}

// work_i[6] holds the bar's size, and hit_w and hit_h hold its half sizes. The stage 1 rows fit a
// half height of size * 3 / 10, truncated: 125 gives 37. The stage 6 kind 38 rows have a half
// width of 8 instead of 4.
TEST_F(Bullets, GrowingBarsStandAcrossTheirFlight) {
  struct Case {
    int stage;
    int32_t kind, level;
    int frames;
    int32_t size, half_w, half_h;
  } cases[] = {
      {1, 45, 1, 1, 12, 4, 3},    {1, 45, 1, 20, 50, 4, 15},   {1, 45, 1, 80, 125, 4, 37},
      {1, 45, 2, 1, 15, 4, 4},    {1, 45, 3, 40, 150, 4, 45},  {4, 34, 1, 70, 150, 4, 45},
      {5, 38, 1, 100, 200, 4, 60}, {6, 38, 1, 20, 50, 8, 14},   {6, 38, 1, 95, 200, 8, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", kind " << c.kind << ", after " << c.frames);
    start(c.stage, c.level);
    GameObject* b = fire(c.kind, 512, 500, 300, 0);
    for (int f = 0; f < c.frames; ++f) update_enemy_bullets();
    ASSERT_EQ(b->state, 2);
    EXPECT_EQ(b->work_i[6], c.size);
    EXPECT_EQ(b->hit_w[0], c.half_w);
    EXPECT_EQ(b->hit_h[0], c.half_h);
  }
}

TEST_F(Bullets, TheBossLaserSweepsHoldsThenBurnsAcrossTheScreen) {
  start(2, 1);
  // The core is at 200 px and the beam's emitter 22 px to its left, which is where the laser ends
  // up: 178 px.
  GameObject* core = add_body(200, 0);
  GameObject* laser = fire_attached_bullet({.kind = 32, .angle = 512, .base = 4800, .dx = -22 * unit, .parent = core});
  ASSERT_NE(laser, nullptr);
  player.x = -250 * unit;
  player.y = 3 * unit;
  const int16_t hits = hit_count;
  int frames = 0;
  // The loop runs until the laser's hit width jumps to 10000 or more, the mark of a beam that
  // spans the screen.
  while (laser->hit_w[0] < 10000 && frames < 200) {
    update_enemy_bullets();
    ++frames;
    if (frames == 1) {
      EXPECT_EQ(laser->angle, 136);
    }
  }
  // (512 - 128) / 8 = 48 sweep frames, then 50 frames of holding, then one pass to become the
  // beam. The first pass already stands at 128 + 8 = 136.
  EXPECT_EQ(frames, 48 + 50 + 1) << "sweep 128 to 512 by 8, hold 50 frames";
  EXPECT_EQ(hit_count, hits + 1) << "the beam reaches a craft far to its left";
  EXPECT_EQ(list_length(enemy_bullet_list), 1) << "and burns on";
  EXPECT_EQ(laser->x, 178 * unit);
  // Turning the core to 480 takes it off the 512 the laser fired along, and the bullet ends on the
  // next pass.
  core->angle = 480;
  update_enemy_bullets();
  EXPECT_EQ(list_length(enemy_bullet_list), 0) << "it ends when the core turns away";
}

// On difficulty 1 the volley is four bullets a quarter turn of 256 apart, and the start turns by
// -80 or +80 with the mine's angle. On difficulty 2 it is six bullets 341 apart, wrapping at 1024:
// 971 + 341 = 1312 - 1024 = 288.
TEST_F(Bullets, TheRotatingMineThrowsSevenVolleysAroundATurningAngle) {
  struct Case {
    int32_t level, angle;
    std::vector<int32_t> first_volley;
    int bullets_per_volley;
  } cases[] = {
      {1, 512, {944, 176, 432, 688}, 4},              // w = -80
      {1, 513, {80, 336, 592, 848}, 4},               // w = +80
      {2, 512, {971, 288, 629, 117, 458, 799}, 6},    // 2w/3 = -53
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.level << ", angle " << c.angle);
    start(4, c.level);
    GameObject* mine = fire(30, c.angle, 2000, 100, 0);
    ASSERT_TRUE(run_until(100, [&] { return mine->next != nullptr; }));
    std::vector<int32_t> angles;
    for (GameObject* b = mine->next; b; b = b->next) angles.push_back(b->angle);
    EXPECT_EQ(angles, c.first_volley);
    ASSERT_TRUE(run_until(100, [&] { return enemy_bullet_list.head != mine; }));
    // After the mine leaves the head of the list, only its seven volleys remain.
    EXPECT_EQ(list_length(enemy_bullet_list), 7 * c.bullets_per_volley);
  }
}

TEST_F(Bullets, EachKindLeavesWithItsSound) {
  struct Case {
    int stage;
    int32_t kind;
    int sound;  // 0: silent
    bool attached;
  } cases[] = {
      {1, 0, 3, false},   {1, 5, 13, false},  {1, 16, 13, false}, {1, 45, 4, false},  {1, 46, 34, true},
      {1, 30, 13, false}, {2, 31, 4, true},   {2, 36, 13, false}, {2, 38, 0, false},  {2, 32, 0, true},
      {3, 32, 35, true},  {3, 31, 0, true},   {3, 37, 4, false},  {4, 35, 36, false}, {4, 32, 0, false},
      {5, 34, 34, true},  {5, 33, 0, true},   {6, 32, 37, false}, {7, 31, 33, false}, {7, 36, 38, false},
  };
  // A sound that plays sets its timer to its cooldown: one frame here.
  int32_t saved_cooldowns[40];
  std::copy(std::begin(se_cooldown), std::end(se_cooldown), saved_cooldowns);
  std::fill(std::begin(se_cooldown), std::end(se_cooldown), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", kind " << c.kind);
    start(c.stage, 1);
    // Timers are cleared for each case so that only this case's bullet can have set one.
    std::fill(std::begin(se_timer), std::end(se_timer), 0);
    if (c.attached)
      fire_attached_bullet({.kind = c.kind, .angle = 512, .base = 2000, .parent = add_body(100, 0)});
    else
      fire(c.kind, 512, 2000, 100, 0);
    update_enemy_bullets();
    if (c.sound != 0) {
      EXPECT_GT(se_timer[c.sound], 0);
    } else {
      EXPECT_EQ(std::count_if(std::begin(se_timer), std::end(se_timer), [](int32_t t) { return t > 0; }), 0);
    }
  }
  // The cooldowns and timers are global, so the test puts them back for the tests that follow.
  std::copy(saved_cooldowns, saved_cooldowns + 40, se_cooldown);
  std::fill(std::begin(se_timer), std::end(se_timer), 0);
}

TEST_F(Bullets, SplittersBreakIntoTheirFans) {
  // Piece orders and compares on kind, angle and base so that a std::set can hold the fan and
  // compare it with the expected one.
  struct Piece {
    int32_t kind, angle, base;
    bool operator<(const Piece& o) const { return std::tie(kind, angle, base) < std::tie(o.kind, o.angle, o.base); }
    bool operator==(const Piece& o) const { return kind == o.kind && angle == o.angle && base == o.base; }
  };
  struct Case {
    int32_t kind, mode, level;
    std::set<Piece> pieces;
  } cases[] = {
      // The mode value less 256 turns the fan: 1000 turns it by -256.
      {34, 1000, 1, {{2, 136, 1800}, {2, 256, 1800}, {2, 376, 1800}}},
      {34, 1512, 1, {{2, 648, 1800}, {2, 768, 1800}, {2, 888, 1800}}},
      {34, 1256, 2, {{2, 392, 1600}, {2, 472, 1600}, {2, 552, 1600}, {2, 632, 1600}}},
      {35, 0, 0, {{22, 412, 1600}, {22, 512, 1600}, {22, 612, 1600}, {20, 462, 1200}, {20, 562, 1200}}},
      {35, 0, 3, {{22, 412, 1600}, {22, 512, 1600}, {22, 612, 1600}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", mode " << c.mode << ", difficulty " << c.level);
    start(6, c.level);
    // The splitter must stay whole through 24 passes and break on the 25th. Mode 1000 centres the
    // fan on 256, 1512 on 768 and 1256 on 512. On difficulty 2 the fan is four pieces 80 apart at
    // base 1600, against three pieces 120 apart at 1800 on difficulty 1.
    GameObject* splitter = fire(c.kind, 512, 1000, 200, 0, c.mode);
    for (int f = 1; f < 25; ++f) update_enemy_bullets();
    EXPECT_EQ(list_length(enemy_bullet_list), 1) << "whole for 24 frames";
    update_enemy_bullets();
    std::set<Piece> pieces;
    for (GameObject* b : bullets()) {
      EXPECT_NE(b, splitter);
      // Pieces are recorded by work_e, not angle, together with their base in work_i[3].
      pieces.insert({b->kind, b->work_e, b->work_i[3]});
    }
    EXPECT_EQ(pieces, c.pieces);
  }
}
