// Hit tests at their boundaries, and what destruction pays.
#include <gtest/gtest.h>

#include "bosses/setpieces.h"
#include "core/game_state.h"
#include "play/collision.h"
#include "play/player.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

GameObject shape(int32_t x, int32_t y, int32_t w, int32_t h) {
  GameObject o{};
  o.multiplier = 1;
  o.x = x * px;
  o.y = y * px;
  o.angle = 512;
  o.hit_w[0] = w;
  o.hit_h[0] = h;
  return o;
}

}  // namespace

TEST(Collision, BodyAgainstThePlayer) {
  struct Case { const char* what; int32_t ox, ow, oh; int expect; } cases[] = {
      {"box edge exactly at the centre", 10, 10, 5, 0},   // strict: 0 < 0 fails
      {"box reaching past the centre", 9, 10, 5, 1},
      {"box touching only the 6-px radius", 14, 10, 5, 0},  // radius not added for boxes
      {"circle touching the radius", 15, 10, 10, 1},        // 15 < 10 + 6
      {"circle just off", 16, 10, 10, 0},                   // 16 is not < 16
  };
  for (const Case& c : cases) {
    GameObject o = shape(c.ox, 0, c.ow, c.oh);
    EXPECT_EQ(touch_player(o, 0, 0, 6), c.expect) << c.what;
  }
}

TEST(Collision, BulletsAndTheNearestDistance) {
  nearest_distance = 640;
  GameObject b = shape(20, 0, 4, 4);
  b.hp = 1;
  EXPECT_EQ(bullet_hits_player(b, 0, 0, 6), 0);
  EXPECT_EQ(nearest_distance, 20);
  b.x = 9 * px;
  EXPECT_EQ(bullet_hits_player(b, 0, 0, 6), 1);
  b.hp = 0;  // harmless
  EXPECT_EQ(bullet_hits_player(b, 0, 0, 6), 0);
  // A second circle counts when the first misses.
  GameObject two = shape(30, 0, 3, 3);
  two.hp = 1;
  two.hit_w[1] = two.hit_h[1] = 5;
  two.hit_along[1] = 25;  // facing left (512), "along" points right: about 55 px
  EXPECT_EQ(bullet_hits_player(two, 0, 0, 6), 0);
  EXPECT_EQ(bullet_hits_player(two, 55 * px, 0, 6), 1);
}

TEST(Collision, BeamBulletsReachLeftAcrossTheScreen) {
  GameObject beam = shape(200, 0, 10000, 8);
  beam.hp = 1;
  EXPECT_EQ(bullet_hits_player(beam, -300 * px, 8 * px, 6), 1);
  EXPECT_EQ(bullet_hits_player(beam, -300 * px, 9 * px, 6), 0);
  EXPECT_EQ(bullet_hits_player(beam, 201 * px, 0, 6), 0);  // right of the muzzle
}

TEST(Collision, ElongatedBullets) {
  GameObject tall = shape(0, 0, 2, 20);  // narrow and tall
  tall.hp = 1;
  EXPECT_EQ(bullet_hits_player(tall, 0, 25 * px, 6), 1);   // 25 < 26
  EXPECT_EQ(bullet_hits_player(tall, 0, 26 * px, 6), 0);
  EXPECT_EQ(bullet_hits_player(tall, 9 * px, 0, 6), 0);    // 9 > 2 + 6 sideways
}

TEST(Collision, ShotsCannotHitTargetsOffThePlayfield) {
  GameObject t = shape(325, 0, 4, 4);  // 5 px past the right edge, radius 4
  EXPECT_EQ(shot_hits_target(t, 325 * px, 0, 4, 4), 0);
  t.x = 324 * px;
  EXPECT_EQ(shot_hits_target(t, 324 * px, 0, 4, 4), 1);
  GameObject box = shape(0, 0, 10, 5);
  EXPECT_EQ(shot_hits_target(box, 13 * px, 0, 4, 4), 1);  // 13 < 10 + 4
  EXPECT_EQ(shot_hits_target(box, 14 * px, 0, 4, 4), 0);
  EXPECT_EQ(shot_hits_target(box, 0, 9 * px, 4, 4), 0);  // 9 is not < 5 + 4
  EXPECT_EQ(shot_hits_target(box, 0, 8 * px, 4, 4), 1);
}

TEST(Collision, BurstsAndTheFiveCircleBeam) {
  GameObject t = shape(0, 0, 5, 5);
  EXPECT_EQ(burst_hits_target(t, 24 * px, 0, 20, 8), 1);
  EXPECT_EQ(burst_hits_target(t, 25 * px, 0, 20, 8), 0);
  EXPECT_EQ(burst_hits_target(t, 0, 0, 0, 8), 0);  // no radius, no hit
  // The beam tests 80 px either side of its centre too.
  EXPECT_EQ(burst_hits_target(t, -100 * px, 0, 21, 28), 1);  // 100 - 80 = 20 < 26
  EXPECT_EQ(burst_hits_target(t, -100 * px, 0, 21, 8), 0);
  EXPECT_EQ(burst_hits_target(t, -140 * px, 0, 21, 28), 0);
  // Against a box, the corners are cut.
  GameObject box = shape(0, 0, 10, 10);
  EXPECT_EQ(burst_hits_target(box, 25 * px, 25 * px, 20, 8), 0);  // corner: 25 > 16 + 10
  EXPECT_EQ(burst_hits_target(box, 25 * px, 0, 20, 8), 1);        // side: 25 < 20 + 10, 0 < 10 + 10
}

TEST(Collision, DestructionPaysByBossPhase) {
  fresh_run(1);
  struct Case { int32_t phase, score, multiplier; int32_t paid; bool label; } cases[] = {
      {10, 100, 1, 400, false},    // normal: score factor 4
      {10, 100, 3, 1200, true},
      {9, 100, 3, 0, false},       // a boss is here: positive scores pay nothing
      {9, -300, 3, 1800, true},    // 4 * 3 * 150
  };
  for (const Case& c : cases) {
    run_score = 0;
    empty_popups(popup_list);
    boss_phase = c.phase;
    GameObject o = shape(0, 0, 5, 5);
    o.score = c.score;
    o.multiplier = c.multiplier;
    destroy_enemy(o, player_list, popup_list);
    EXPECT_EQ(o.state, 3);
    EXPECT_EQ(run_score, c.paid);
    EXPECT_EQ(popup_list.head != nullptr, c.label);
    if (c.label) {
      EXPECT_EQ(popup_list.head->label, 60 + c.multiplier);
    }
  }
  boss_phase = 10;
}

TEST(Collision, SetPieceDropsSevenItems) {
  fresh_run(1);
  struct Case { int32_t drop; int items; int32_t centre_frame; } cases[] = {{0, 0, -1}, {1, 7, 1}, {3, 7, 2}};
  for (const Case& c : cases) {
    empty_list(item_list);
    GameObject o = shape(0, 0, 5, 5);
    o.drop = c.drop;
    destroy_setpiece(o, player_list, item_list, popup_list);
    EXPECT_EQ(list_length(item_list), c.items);
    int i = 0;
    for (GameObject* it = item_list.head; it; it = it->next, ++i) {
      EXPECT_EQ(it->frame, i == 3 ? c.centre_frame : 0);
      EXPECT_EQ(it->hit_w[0], i == 3 ? 16 : 9);
      EXPECT_EQ(it->speed, -20);
    }
  }
  empty_list(item_list);
}
