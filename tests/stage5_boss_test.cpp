// Stage 5's space bunker and the set pieces of open space: the turrets and
// wing guns out of reach while the scenery moves (the turrets' single shots
// coming all along), the wing guns sliding out only once the main gun is
// gone, the core's volleys held until then and quickening as wing guns
// fall, the drop ship that can never be shot and always sets down its
// walker, the crawler's speed-up period held above 0, and the dead fortress
// drifting right with the wrecks of its wing guns.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "boss_sheet_checks.h"
#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/setpieces.h"
#include "bosses/stage5_boss.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/scroll.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

class Stage5Boss : public ::testing::Test {
 protected:
  void SetUp() override {
    quiet_enemy_stage(5, 1);
    current_stage = 5;
    clear_lists();
    scroll_speed = 512;
    fill_primary_world();
  }
  void TearDown() override {
    clear_lists();
    difficulty = 1;
    scroll_speed = 512;
  }
  static void clear_lists() { empty_boss_scene(); }
  static GameObject* place(ObjectList& list, int32_t kind, int32_t x_px, int32_t y_px, int32_t angle) {
    GameObject* o = new_object();
    o->kind = kind;
    o->state = 1;
    o->x = x_px * px;
    o->y = y_px * px;
    o->angle = angle;
    append_object(list, o);
    return o;
  }
  // The fortress as its map row makes it; its first update builds its parts.
  static GameObject* bunker() { return place(setpiece_list, 1, 500, -1, 512); }
  static PlayWorld rear_world() {
    PlayWorld w = primary_world;
    w.setpieces = w.setpieces2 = &rear_setpiece_list;
    return w;
  }
  // Frames of play for these lists; the craft is held invulnerable and the
  // boss's clock full so that nothing ends the fight under the test.
  static void run(int frames) {
    for (int f = 0; f < frames; ++f) {
      invuln_timer = 100;
      update_setpieces(primary_world, false);
      update_enemies();
      PlayWorld rear = rear_world();
      update_setpieces(rear, true);
      update_enemy_bullets();
      boss_timer = 5000;
    }
  }
  static std::vector<GameObject*> of_kind(int32_t kind, const ObjectList& list = setpiece_list) {
    std::vector<GameObject*> found;
    for (GameObject* o = list.head; o; o = o->next)
      if (o->kind == kind) found.push_back(o);
    return found;
  }
  static GameObject* first_of(int32_t kind, const ObjectList& list = setpiece_list) {
    const auto all = of_kind(kind, list);
    return all.empty() ? nullptr : all.front();
  }
  static int bullets_of(int32_t kind) {
    int n = 0;
    for (const GameObject* b = enemy_bullet_list.head; b; b = b->next) n += b->kind == kind;
    return n;
  }
  // The fortress come in and stopped, with the scroll stopped behind it.
  static GameObject* stopped_bunker() {
    GameObject* body = bunker();
    run(1200);
    EXPECT_EQ(body->speed, 0) << "the fortress has come in and stopped";
    scroll_speed = 0;
    return body;
  }
  static bool shootable(const GameObject& o) { return o.scale > 98 && o.state == 2 && o.state_timer != 0; }
};

// ---------------------------------------------------------------- out of reach while the scenery moves

TEST_F(Stage5Boss, TurretsAndWingGunsStayOutOfReachWhileTheScrollRuns) {
  GameObject* body = bunker();
  run(1);
  ASSERT_EQ(of_kind(4).size(), 6u);
  ASSERT_EQ(of_kind(7).size() + of_kind(8).size(), 2u);
  ASSERT_NE(first_of(3), nullptr) << "normal: the missile battery";
  EXPECT_EQ(first_of(9), nullptr);
  int singles = 0;
  for (int f = 0; f < 2500; ++f) {
    run(1);
    singles += bullets_of(35);
    empty_list(enemy_bullet_list);
    for (GameObject* g : of_kind(4)) ASSERT_FALSE(shootable(*g)) << "frame " << f;
    for (int32_t k : {7, 8}) ASSERT_FALSE(shootable(*first_of(k))) << "frame " << f;
    // Where the fortress stops, the waiting turrets' muzzles are just off
    // the right edge, where no bullet is made; held further in, the shots
    // they fire while they wait can be seen.
    if (f == 1500) {
      ASSERT_EQ(body->speed, 0) << "the body itself has stopped";
      body->x = 0;
    }
  }
  EXPECT_GT(singles, 0) << "the turrets' single shots come all along";
  // The wing guns still wait beyond their edges, even with the main gun gone.
  shoot_down(*first_of(3));
  run(300);
  for (GameObject* g : of_kind(4)) {
    EXPECT_EQ(g->scale, 98);
    EXPECT_EQ(std::abs(g->y - body->y - g->work_b), 80 * px) << "80 px beyond its place";
  }
  // The scroll stops: the turrets come into reach and slide in.
  scroll_speed = 0;
  run(1);
  for (int32_t k : {7, 8}) EXPECT_TRUE(shootable(*first_of(k)));
  run(500);
  for (int32_t k : {7, 8}) EXPECT_EQ(first_of(k)->x, body->x + first_of(k)->work_a) << "slid into its place";
}

TEST_F(Stage5Boss, WingGunsSlideOutOnlyOnceTheMainGunIsGone) {
  GameObject* body = stopped_bunker();
  run(1000);
  for (GameObject* g : of_kind(4)) EXPECT_EQ(g->scale, 98) << "the main gun still stands";
  EXPECT_EQ(first_of(26, enemy_list), nullptr) << "no risers yet";
  shoot_down(*first_of(3));
  run(2);
  EXPECT_EQ(body->work_i[bunker_hold_word], 1);
  for (GameObject* g : of_kind(4)) EXPECT_EQ(g->scale, 99);
  run(170);
  for (GameObject* g : of_kind(4)) EXPECT_EQ(g->y, body->y + g->work_b) << "in place after 160 frames";
  bool risers = false;
  for (int f = 0; f < 800 && !risers; ++f) {
    run(1);
    risers = first_of(26, enemy_list) != nullptr;
  }
  EXPECT_TRUE(risers) << "the wing guns launch risers";
}

TEST_F(Stage5Boss, TheCoreFiresOnlyOnceTheBodyHasStoppedAndTheMainGunIsGone) {
  GameObject* body = bunker();
  run(1);
  shoot_down(*first_of(3));  // the main gun gone before the fortress has stopped
  int volleys = 0;
  while (body->speed != 0) {
    run(1);
    volleys += bullets_of(13);
    empty_list(enemy_bullet_list);
  }
  EXPECT_EQ(volleys, 0) << "not while the fortress still comes in";
  for (int f = 0; f < 1000; ++f) {
    run(1);
    volleys += bullets_of(13);
    empty_list(enemy_bullet_list);
  }
  EXPECT_GT(volleys, 0);
}

TEST_F(Stage5Boss, TheCoreHoldsItsVolleysWhileTheMainGunStands) {
  stopped_bunker();
  int volleys = 0;
  for (int f = 0; f < 2000; ++f) {
    run(1);
    volleys += bullets_of(13);
    empty_list(enemy_bullet_list);
  }
  EXPECT_EQ(volleys, 0);
}

// ---------------------------------------------------------------- the core's volleys

// Frames between volleys with so many wing guns standing: the fire-interval
// rule applied to 200 + 30 per wing gun.
TEST_F(Stage5Boss, TheCoresVolleyBaseIs200And30PerWingGun) {
  for (int standing : {6, 4, 1, 0}) {
    SCOPED_TRACE(standing);
    SetUp();
    GameObject* body = stopped_bunker();
    shoot_down(*first_of(3));
    const auto wings = of_kind(4);
    for (int i = standing; i < 6; ++i) shoot_down(*wings[i]);
    run(3);
    ASSERT_EQ(bunker_wing_guns_alive(*body), standing);
    EXPECT_EQ(bunker_volley_base(*body), 200 + 30 * standing);
    std::vector<int> volley_frames;
    for (int f = 0; f < 2400 && volley_frames.size() < 3; ++f) {
      // Keep the standing wing guns standing (the craft is far from them).
      run(1);
      if (bullets_of(13) > 0) volley_frames.push_back(f);
      empty_list(enemy_bullet_list);
    }
    ASSERT_EQ(volley_frames.size(), 3u);
    const int period = fire_interval_d(200 + 30 * standing);
    EXPECT_EQ(volley_frames[1] - volley_frames[0], period);
    EXPECT_EQ(volley_frames[2] - volley_frames[1], period);
    clear_lists();
  }
}

TEST_F(Stage5Boss, VolleysAlternateUpperAndLowerPortsWithMoreBulletsOnHard) {
  for (int level : {1, 3}) {
    SCOPED_TRACE(level);
    SetUp();
    difficulty = level;
    GameObject* body = stopped_bunker();
    GameObject* main_gun = first_of(level >= 2 ? 9 : 3);
    ASSERT_NE(main_gun, nullptr);
    shoot_down(*main_gun);
    std::vector<int32_t> ys;
    for (int f = 0; f < 1500 && ys.size() < 2; ++f) {
      run(1);
      if (const int n = bullets_of(13); n > 0) {
        EXPECT_EQ(n, level >= 2 ? 5 : 3);
        ys.push_back(enemy_bullet_list.head->y - body->y);
      }
      empty_list(enemy_bullet_list);
    }
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_LT(ys[0], 0) << "upper first";
    EXPECT_GT(ys[1], 0);
    clear_lists();
  }
}

// ---------------------------------------------------------------- the drop ship

// In its halt windows the gunboat stops where it is, but its target keeps
// the lunges' two rules: at least 140 px right of the craft, inside
// 0..320 px and -35..40 px. A craft that comes too close pushes it away.
TEST_F(Stage5Boss, AHaltedGunboatStaysPutUnlessTheCraftCrowdsIt) {
  struct Case {
    const char* what;
    int32_t boat_x_px, boat_y_px, craft_x_px;
    int32_t target_x_px, target_y_px;  // its own place, kept by the two rules
    bool moves;
  } cases[] = {
      {"the craft far behind: it holds still", 200, 0, -250, 200, 0, false},
      {"the craft within 140 px: it backs off to the right", 200, 0, 150, 290, 0, true},
      {"below the band: it climbs back into it", 200, 100, -250, 200, 40, true},
  };
  for (const Case& c : cases) {
    SetUp();
    GameObject* boat = place(setpiece_list, 21, c.boat_x_px, c.boat_y_px, 512);
    run(1);
    boat->work_i[0] = 1;  // holding the band
    boat->speed = 0;
    boat->counter = 1;    // the first halt window runs to 100
    player.x = c.craft_x_px * px;
    player.y = 0;
    auto distance = [&] {
      return std::hypot(double(boat->x - c.target_x_px * px), double(boat->y - c.target_y_px * px)) / px;
    };
    const int32_t x0 = boat->x, y0 = boat->y;
    const double before = distance();
    for (int f = 0; f < 99; ++f) {
      invuln_timer = 100;
      update_setpieces(primary_world, false);
    }
    ASSERT_LE(boat->counter % 400, 100) << c.what;
    if (c.moves) {
      EXPECT_LT(distance(), before) << c.what << ": it has come round and closed in";
    } else {
      EXPECT_EQ(boat->x, x0) << c.what;
      EXPECT_EQ(boat->y, y0) << c.what;
    }
    TearDown();
  }
}

TEST_F(Stage5Boss, TheDropShipAlwaysSetsDownItsWalkerAndIsNeverInReach) {
  for (int32_t y : {-150, 150, -40, 60}) {
    SCOPED_TRACE(y);
    clear_lists();
    boss_phase = 10;
    place(setpiece_list, 24, -400, y, 0);
    run(1);
    EXPECT_EQ(first_of(24), nullptr) << "the launcher goes at once";
    GameObject* ship = first_of(22, rear_setpiece_list);
    ASSERT_NE(ship, nullptr);
    int walkers = 0, max_scale = 0;
    for (int f = 0; f < 600 && first_of(22, rear_setpiece_list); ++f) {
      // Player fire finds nothing to hit: it is never in reach.
      ASSERT_LE(ship->scale, 98);
      max_scale = std::max<int>(max_scale, ship->scale);
      run(1);
      walkers = static_cast<int>(of_kind(25, enemy_list).size());
    }
    EXPECT_EQ(first_of(22, rear_setpiece_list), nullptr) << "gone once it has lifted off";
    EXPECT_EQ(walkers, 1);
    EXPECT_EQ(max_scale, 98);
  }
}

// ---------------------------------------------------------------- the crawler

TEST_F(Stage5Boss, TheCrawlersSpeedUpPeriodIsNeverZero) {
  struct Case {
    int32_t p, period;
  } cases[] = {{0, 16}, {1, 12}, {2, 8}, {3, 8}, {4, 8}, {-1, 16}, {512, 8}};
  for (const Case& c : cases) EXPECT_EQ(crawler_speedup_period(c.p), c.period) << c.p;
}

// A parameter beyond the controllers' 0..2 drives as gear 2: its picture,
// and a speed-up every 8 frames once right of the centre, in both stages
// that run the crawler.
TEST_F(Stage5Boss, ACrawlerWithAnOutOfRangeParameterDrivesInTopGear) {
  for (int stage : {5, 6}) {
    SCOPED_TRACE(stage);
    current_stage = stage;
    clear_lists();
    place(rear_setpiece_list, 23, -380, 60, 4);
    std::vector<int> rises;
    int32_t speed = 0, last_x = -1000 * px;
    for (int f = 0; f < 400; ++f) {
      run(1);
      const GameObject* c = first_of(23, rear_setpiece_list);
      if (!c) break;
      ASSERT_EQ(c->frame, 2);
      if (f > 1) {
        ASSERT_GT(c->x, last_x) << "driving right from its first live frame";
      }
      ASSERT_LE(c->speed, 32);
      if (c->speed > speed && f > 0) rises.push_back(f);
      speed = c->speed;
      last_x = c->x;
    }
    ASSERT_GE(rises.size(), 3u) << "it speeds up right of the centre";
    for (size_t i = 1; i < rises.size(); ++i) EXPECT_EQ(rises[i] - rises[i - 1], 8);
  }
}

// ---------------------------------------------------------------- the dead fortress

TEST_F(Stage5Boss, TheDeadFortressDriftsRightWithTheWrecksOfItsWingGuns) {
  GameObject* body = stopped_bunker();
  shoot_down(*first_of(3));
  run(400);
  shoot_down(*first_of(2));
  run(120);
  ASSERT_EQ(body->state, 4);
  EXPECT_EQ(boss_phase, 0);
  const auto wrecks = of_kind(4);
  ASSERT_EQ(wrecks.size(), 6u);
  for (int f = 0; f < 1000; ++f) {
    const int32_t x = body->x;
    run(1);
    ASSERT_EQ(body->state, 4);
    ASSERT_EQ(body->x, x + 512) << "half a pixel right every frame";
  }
  EXPECT_EQ(setpiece_list.head, body) << "still listed, still drawn";
  for (GameObject* w : wrecks) {
    EXPECT_EQ(w->state, 4);
    EXPECT_EQ(w->frame, 1);
    EXPECT_EQ(w->x, body->x + w->work_a) << "riding on the fortress";
  }
  EXPECT_EQ(first_of(7), nullptr) << "the turrets have blown up";
  EXPECT_EQ(first_of(2), nullptr) << "the core has gone with the fortress's fall";
}

// The body freed under its parts (its list emptied): no part reads it.
TEST_F(Stage5Boss, PartsOutliveAFreedBodySafely) {
  GameObject* body = stopped_bunker();
  shoot_down(*first_of(3));
  run(200);
  shoot_down(*first_of(2));
  run(120);
  ASSERT_EQ(body->state, 4);
  unlink_object(setpiece_list, body);
  run(3);
  EXPECT_EQ(first_of(4), nullptr) << "without the fortress its wrecks go too";
}

// ---------------------------------------------------------------- boss5.bmp

using boss_sheet::Piece;

const Piece pieces[] = {
    {"core", 2 * 16, {{40, 60, 11, 0}, {30, 13, -31, -50}, {30, 13, -31, 50}}},
    {"missile main gun", 3 * 16, {{39, 32, 28, 0}, {37, 14, -7, -50}, {37, 14, -7, 50}}},
    {"bar main gun", 9 * 16, {{40, 32, -30, 0}, {37, 14, -7, -50}, {37, 14, -7, 50}}},
    {"wing gun", 4 * 16, {{66, 51, 0, 0}}},
    {"upper plate", 5 * 16, {{24, 24, 0, 0}}},
    {"lower plate", 6 * 16, {{24, 24, 0, 0}}},
    {"upper turret", 7 * 16, {{70, 18, 0, 0}}},
    {"lower turret", 8 * 16, {{70, 18, 0, 0}}},
    {"hatch", 10 * 16, {{24, 24, 0, 0}}},
    {"gunboat", 21 * 16, {{70, 32, -18, 0}, {12, 82, 25, 0}, {113, 4, -11, 69}}},
    {"drop ship", 22 * 16, {{14, 14, 0, 0}}},
    {"crawler", 23 * 16, {{14, 14, 0, 0}}},
};

TEST(Boss5Sheet, EveryPieceCoversItsHitShapes) {
  boss_sheet::expect_pieces_cover_their_shapes(boss_sheet::Sheet("boss5.bmp"), pieces);
}

TEST(Boss5Sheet, EnemyFireOutshinesTheSetPieces) {
  EXPECT_GT(boss_sheet::expect_fire_outshines(boss_sheet::Sheet("boss5.bmp")), 20);
}

}  // namespace
