// Hit tests at their boundaries, and what destruction pays.
#include <gtest/gtest.h>

#include "bosses/setpieces.h"
#include "core/game_state.h"
#include "enemies/bullets.h"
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

// ---------------------------------------------------------------- every edge of every shape
// Each boundary is tried from both sides: the last pixel that touches and
// the first that does not, along both axes and both ways, and on a diagonal
// where a circle differs from a box. The player is the craft's circle of
// radius 6 at the origin unless a case moves it.

namespace {

struct Placed {
  int32_t w, h, along, across, angle;
};

GameObject placed(const Placed& s) {
  GameObject o = shape(0, 0, s.w, s.h);
  o.hit_along[0] = s.along;
  o.hit_across[0] = s.across;
  o.angle = s.angle;
  o.hp = 1;
  return o;
}

}  // namespace

TEST(CollisionEdges, BodiesAgainstTheCraft) {
  const Placed circle{10, 10, 0, 0, 512};     // touches while d < 10 + 6
  const Placed box{10, 5, 0, 0, 512};         // strictly inside the box, radius not added
  const Placed offset_box{10, 5, 20, -8, 300};  // a box's centre is moved, never turned
  // A circle's centre turns with the object, "along" pointing away from its
  // facing; 20 px along is 20 x 8 x 127 units by the movement table (its
  // cosine is 127 at 0 and 512), 19.8 px, truncated to 19.
  const Placed circle_ahead{4, 4, 20, 0, 512};
  const Placed circle_behind{4, 4, 20, 0, 0};
  struct Case {
    const char* what;
    Placed s;
    int32_t px_units, py_units;  // the craft's centre, 1/1024 px
    int expect;
  } cases[] = {
      {"circle, right, last touching", circle, 15 * px, 0, 1},
      {"circle, right, first clear", circle, 16 * px, 0, 0},
      {"circle, left, last touching", circle, -15 * px, 0, 1},
      {"circle, left, first clear", circle, -16 * px, 0, 0},
      {"circle, below, last touching", circle, 0, 15 * px, 1},
      {"circle, below, first clear", circle, 0, 16 * px, 0},
      {"circle, above, last touching", circle, 0, -15 * px, 1},
      {"circle, above, first clear", circle, 0, -16 * px, 0},
      {"circle, diagonal 9/12 (225 < 256)", circle, 9 * px, 12 * px, 1},
      {"circle, diagonal 11/12 (265)", circle, 11 * px, 12 * px, 0},
      {"circle, a pixel's fraction does not count", circle, 15 * px + 1023, 0, 1},
      {"box, right, last inside", box, 9 * px, 0, 1},
      {"box, right edge", box, 10 * px, 0, 0},
      {"box, left, last inside", box, -9 * px, 0, 1},
      {"box, left edge", box, -10 * px, 0, 0},
      {"box, below, last inside", box, 0, 4 * px, 1},
      {"box, bottom edge", box, 0, 5 * px, 0},
      {"box, above, last inside", box, 0, -4 * px, 1},
      {"box, top edge", box, 0, -5 * px, 0},
      {"box, corner inside", box, 9 * px, 4 * px, 1},
      {"box, corner row out", box, 9 * px, 5 * px, 0},
      {"box, -9.99 px truncates toward zero to -9", box, -(9 * px + 1023), 0, 1},
      {"moved box, right, last inside", offset_box, 29 * px, -8 * px, 1},
      {"moved box, right edge", offset_box, 30 * px, -8 * px, 0},
      {"moved box, left, last inside", offset_box, 11 * px, -8 * px, 1},
      {"moved box, left edge", offset_box, 10 * px, -8 * px, 0},
      {"moved box, lower, last inside", offset_box, 20 * px, -4 * px, 1},
      {"moved box, lower edge", offset_box, 20 * px, -3 * px, 0},
      {"circle facing left, 19 px right, last touching", circle_ahead, 28 * px, 0, 1},
      {"circle facing left, 19 px right, first clear", circle_ahead, 29 * px, 0, 0},
      {"circle facing left is not on the left", circle_ahead, -28 * px, 0, 0},
      {"circle facing right, 19 px left, last touching", circle_behind, -28 * px, 0, 1},
      {"circle facing right, 19 px left, first clear", circle_behind, -29 * px, 0, 0},
  };
  for (const Case& c : cases) {
    const GameObject o = placed(c.s);
    EXPECT_EQ(touch_player(o, c.px_units, c.py_units, 6), c.expect) << c.what;
  }
}

TEST(CollisionEdges, AnAbsentShapeIsSkippedAndTheNextOneCounts) {
  GameObject o = shape(0, 0, 0, 0);  // shape 0 absent
  o.hit_w[2] = o.hit_h[2] = 10;       // shape 2 a circle
  EXPECT_EQ(touch_player(o, 15 * px, 0, 6), 1);
  EXPECT_EQ(touch_player(o, 16 * px, 0, 6), 0);
  o.hit_w[0] = -5;  // a negative width is absent too
  o.hit_h[0] = -5;
  EXPECT_EQ(touch_player(o, 15 * px, 0, 6), 1);
}

// A round bullet of the commonest kind (kind 0, a circle of radius 3) fired
// at the craft itself, as the bullet updater tests it: it strikes while the
// centres are closer than 3 + 6 = 9 px.
TEST(CollisionEdges, ARoundBulletStrikesTheCraftOnlyInsideNinePixels) {
  struct Case {
    int32_t dx, dy;
    bool strikes;
  } cases[] = {
      {8, 0, true},  {9, 0, false},  {-8, 0, true},  {-9, 0, false}, {0, 8, true},   {0, 9, false},
      {0, -8, true}, {0, -9, false}, {5, 7, true},   {6, 7, false},  {-5, -7, true}, {-7, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bullet " << c.dx << ", " << c.dy << " px from the craft");
    fresh_run(1);
    empty_list(enemy_bullet_list);
    respawn_guard = death_timer = invuln_timer = 0;
    shield_level = 0;
    player.x = -240 * px;
    player.y = 0;
    const int16_t hits = hit_count;
    ASSERT_NE(fire_bullet({.kind = 0, .angle = 512, .base = 0, .x = (-240 + c.dx) * px, .y = c.dy * px}), nullptr);
    update_enemy_bullets();
    EXPECT_EQ(hit_count, hits + (c.strikes ? 1 : 0));
    EXPECT_EQ(list_length(enemy_bullet_list), c.strikes ? 0 : 1);
    empty_list(enemy_bullet_list);
    empty_list(effect_list);
  }
}

TEST(CollisionEdges, BulletShapes) {
  const Placed round{3, 3, 0, 0, 512};        // strikes while d < 3 + 6
  const Placed tall{2, 20, 0, 0, 512};        // |dx| <= 8, then d < 26
  const Placed wide{20, 2, 0, 0, 512};        // |dy| <= 8, then d < 26
  const Placed round_behind{3, 3, 10, 0, 0};  // facing right, its circle 9.9 px behind: at -9
  struct Case {
    const char* what;
    Placed s;
    int32_t dx, dy;  // the craft's centre in px
    int expect;
  } cases[] = {
      {"round, right, last", round, 8, 0, 1},
      {"round, right, first clear", round, 9, 0, 0},
      {"round, left, last", round, -8, 0, 1},
      {"round, left, first clear", round, -9, 0, 0},
      {"round, below, last", round, 0, 8, 1},
      {"round, below, first clear", round, 0, 9, 0},
      {"round, above, last", round, 0, -8, 1},
      {"round, above, first clear", round, 0, -9, 0},
      {"round, diagonal 5/7 (74 < 81)", round, 5, 7, 1},
      {"round, diagonal 6/7 (85)", round, 6, 7, 0},
      {"round behind, last", round_behind, -17, 0, 1},
      {"round behind, first clear", round_behind, -18, 0, 0},
      {"round behind, nothing at the bullet's own place", round_behind, 9, 0, 0},
      {"tall, sideways, last", tall, 8, 0, 1},
      {"tall, sideways, first clear", tall, 9, 0, 0},
      {"tall, sideways left, last", tall, -8, 0, 1},
      {"tall, sideways left, first clear", tall, -9, 0, 0},
      {"tall, down, last", tall, 0, 25, 1},
      {"tall, down, first clear", tall, 0, 26, 0},
      {"tall, up, last", tall, 0, -25, 1},
      {"tall, up, first clear", tall, 0, -26, 0},
      {"tall, diagonal 8/24 (640 < 676)", tall, 8, 24, 1},
      {"tall, diagonal 8/25 (689)", tall, 8, 25, 0},
      {"wide, across, last", wide, 0, 8, 1},
      {"wide, across, first clear", wide, 0, 9, 0},
      {"wide, across up, last", wide, 0, -8, 1},
      {"wide, across up, first clear", wide, 0, -9, 0},
      {"wide, along, last", wide, 25, 0, 1},
      {"wide, along, first clear", wide, 26, 0, 0},
      {"wide, along left, last", wide, -25, 0, 1},
      {"wide, along left, first clear", wide, -26, 0, 0},
      {"wide, diagonal 24/8", wide, 24, 8, 1},
      {"wide, diagonal 25/8", wide, 25, 8, 0},
  };
  for (const Case& c : cases) {
    const GameObject b = placed(c.s);
    EXPECT_EQ(bullet_hits_player(b, c.dx * px, c.dy * px, 6), c.expect) << c.what;
  }
}

TEST(CollisionEdges, TheSecondCircleOfABulletAndTheNearestDistance) {
  GameObject b = placed({3, 3, 0, 0, 512});
  b.hit_w[1] = b.hit_h[1] = 5;
  b.hit_along[1] = 25;  // facing left: 25 x 8 x 127 units, 24.8 px to the right, so at 24
  struct Case {
    int32_t dx;
    int expect;
    int32_t nearest;  // the smaller of the two distances, truncated
  } cases[] = {{34, 1, 10}, {35, 0, 11}, {14, 1, 10}, {13, 0, 11}};
  for (const Case& c : cases) {
    nearest_distance = 640;
    EXPECT_EQ(bullet_hits_player(b, c.dx * px, 0, 6), c.expect) << c.dx;
    EXPECT_EQ(nearest_distance, c.nearest) << c.dx;
  }
  // A distance that is no whole number is truncated: sqrt(85) = 9.2.
  nearest_distance = 640;
  GameObject round = placed({3, 3, 0, 0, 512});
  EXPECT_EQ(bullet_hits_player(round, 6 * px, 7 * px, 6), 0);
  EXPECT_EQ(nearest_distance, 9);
}

TEST(CollisionEdges, ABeamReachesLeftWithinItsBandToTheLastUnit) {
  GameObject beam = placed({10000, 8, 0, 0, 512});
  beam.x = 200 * px;
  beam.y = 0;
  struct Case {
    const char* what;
    int32_t x, y;  // the craft's centre in units
    int expect;
  } cases[] = {
      {"level with the muzzle", 200 * px, 0, 1},
      {"one unit right of it", 200 * px + 1, 0, 0},
      {"across the screen", -320 * px, 0, 1},
      {"lower edge of the band", 0, 8 * px, 1},
      {"one unit below it", 0, 8 * px + 1, 0},
      {"upper edge of the band", 0, -8 * px, 1},
      {"one unit above it", 0, -8 * px - 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(bullet_hits_player(beam, c.x, c.y, 6), c.expect) << c.what;
}

TEST(CollisionEdges, ShotsAgainstTargets) {
  const Placed circle{4, 4, 0, 0, 512};  // hit while d < 4 + 4
  const Placed box{10, 5, 0, 0, 512};    // hit strictly inside the box grown by 4
  struct Case {
    const char* what;
    Placed s;
    int32_t tx, ty;  // the target's position, px
    int32_t sx, sy;  // the shot's, px
    int32_t half_w, half_h;
    int expect;
  } cases[] = {
      {"circle, right, last", circle, 0, 0, 7, 0, 4, 4, 1},
      {"circle, right, first clear", circle, 0, 0, 8, 0, 4, 4, 0},
      {"circle, left, last", circle, 0, 0, -7, 0, 4, 4, 1},
      {"circle, left, first clear", circle, 0, 0, -8, 0, 4, 4, 0},
      {"circle, below, last", circle, 0, 0, 0, 7, 4, 4, 1},
      {"circle, below, first clear", circle, 0, 0, 0, 8, 4, 4, 0},
      {"circle, above, last", circle, 0, 0, 0, -7, 4, 4, 1},
      {"circle, diagonal 5/6 (61 < 64)", circle, 0, 0, 5, 6, 4, 4, 1},
      {"circle, diagonal 6/6 (72)", circle, 0, 0, 6, 6, 4, 4, 0},
      {"box, right, last", box, 0, 0, 13, 0, 4, 4, 1},
      {"box, right, first clear", box, 0, 0, 14, 0, 4, 4, 0},
      {"box, left, last", box, 0, 0, -13, 0, 4, 4, 1},
      {"box, left, first clear", box, 0, 0, -14, 0, 4, 4, 0},
      {"box, below, last", box, 0, 0, 0, 8, 4, 4, 1},
      {"box, below, first clear", box, 0, 0, 0, 9, 4, 4, 0},
      {"box, above, last", box, 0, 0, 0, -8, 4, 4, 1},
      {"box, above, first clear", box, 0, 0, 0, -9, 4, 4, 0},
      // Off the playfield by more than its own size a target cannot be shot.
      {"circle centre 324 px right", circle, 324, 0, 324, 0, 4, 4, 1},
      {"circle centre 325 px right", circle, 325, 0, 325, 0, 4, 4, 0},
      {"circle centre 324 px left", circle, -324, 0, -324, 0, 4, 4, 1},
      {"circle centre 325 px left", circle, -325, 0, -325, 0, 4, 4, 0},
      {"circle centre 228 px down", circle, 0, 228, 0, 228, 4, 4, 1},
      {"circle centre 229 px down", circle, 0, 229, 0, 229, 4, 4, 0},
      {"circle centre 228 px up", circle, 0, -228, 0, -228, 4, 4, 1},
      {"circle centre 229 px up", circle, 0, -229, 0, -229, 4, 4, 0},
      {"box centre 330 px right", box, 330, 0, 330, 0, 4, 4, 1},
      {"box centre 331 px right", box, 331, 0, 331, 0, 4, 4, 0},
      {"box centre 229 px down (its half-height)", box, 0, 229, 0, 229, 4, 4, 1},
      {"box centre 230 px down", box, 0, 230, 0, 230, 4, 4, 0},
      // A shot taller than it is wide is first kept to its own width.
      {"tall shot within its width", circle, 0, 0, 6, 0, 2, 10, 1},
      {"tall shot beyond its width", circle, 0, 0, 7, 0, 2, 10, 0},
  };
  for (const Case& c : cases) {
    GameObject t = placed(c.s);
    t.x = c.tx * px;
    t.y = c.ty * px;
    EXPECT_EQ(shot_hits_target(t, c.sx * px, c.sy * px, c.half_w, c.half_h), c.expect) << c.what;
  }
}

TEST(CollisionEdges, BurstsAgainstTargets) {
  const Placed circle{5, 5, 0, 0, 512};  // radius 20: hit while d < 25
  const Placed box{10, 6, 0, 0, 512};    // radius 20: v = 16, u = 10
  const Placed odd{10, 9, 0, 0, 512};      // radius 13: v = 10, u = 6 (both truncated)
  struct Case {
    const char* what;
    Placed s;
    int32_t dx, dy;  // the burst's centre, px
    int32_t radius;
    int expect;
  } cases[] = {
      {"circle, right, last", circle, 24, 0, 20, 1},
      {"circle, right, first clear", circle, 25, 0, 20, 0},
      {"circle, left, last", circle, -24, 0, 20, 1},
      {"circle, below, last", circle, 0, 24, 20, 1},
      {"circle, below, first clear", circle, 0, 25, 20, 0},
      {"circle, diagonal 15/19 (586 < 625)", circle, 15, 19, 20, 1},
      {"circle, diagonal 15/20 (625)", circle, 15, 20, 20, 0},
      {"box, middle band, last", box, 25, 21, 20, 1},
      {"box, middle band, one right", box, 26, 21, 20, 0},
      {"box, middle band, one down", box, 25, 22, 20, 0},
      {"box, wide band, last", box, 29, 15, 20, 1},
      {"box, wide band, one right", box, 30, 15, 20, 0},
      {"box, wide band, one down", box, 29, 16, 20, 0},
      {"box, tall band, last", box, 19, 25, 20, 1},
      {"box, tall band, one right", box, 20, 25, 20, 0},
      {"box, tall band, one down", box, 19, 26, 20, 0},
      {"box, other corner", box, -25, -21, 20, 1},
      {"odd radius, middle band", odd, 19, 18, 13, 1},
      {"odd radius, middle band, one right", odd, 20, 18, 13, 0},
      {"odd radius, middle band, one down", odd, 19, 19, 13, 0},
      {"odd radius, wide band", odd, 22, 14, 13, 1},
      {"odd radius, wide band, one right", odd, 23, 14, 13, 0},
      {"odd radius, wide band, one down", odd, 22, 15, 13, 0},
      {"odd radius, tall band", odd, 15, 21, 13, 1},
      {"odd radius, tall band, one right", odd, 16, 21, 13, 0},
      {"odd radius, tall band, one down", odd, 15, 22, 13, 0},
  };
  for (const Case& c : cases) {
    const GameObject t = placed(c.s);
    EXPECT_EQ(burst_hits_target(t, c.dx * px, c.dy * px, c.radius, 8), c.expect) << c.what;
  }
  // The playfield bounds hold for bursts too.
  GameObject edge = placed(circle);
  edge.x = 325 * px;
  EXPECT_EQ(burst_hits_target(edge, 325 * px, 0, 20, 8), 1);
  edge.x = 326 * px;
  EXPECT_EQ(burst_hits_target(edge, 326 * px, 0, 20, 8), 0);
}

TEST(CollisionEdges, TheWideBeamBurnsFiveCirclesAlongItsLength) {
  const GameObject t = placed({5, 5, 0, 0, 512});  // radius 21: hit while d < 26 from a circle
  struct Case {
    int32_t bx, by;  // the beam's centre, px
    int expect;
  } cases[] = {
      {-105, 0, 1}, {-106, 0, 0},  // its right-hand circle, 80 px on
      {105, 0, 1},  {106, 0, 0},   // its left-hand circle, 80 px back
      {60, 0, 1},                  // between two circles
      {0, 25, 1},   {0, 26, 0},    // the middle circle, across
  };
  for (const Case& c : cases)
    EXPECT_EQ(burst_hits_target(t, c.bx * px, c.by * px, 21, 28), c.expect) << c.bx << ", " << c.by;
}
