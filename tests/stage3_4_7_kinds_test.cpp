// The own enemies of stages 3, 4 and 7, placed directly as their set pieces
// would release them: the stage-3 drone's hit points and its spread however
// it dies, the launcher under the land ship and the body words it reads, the
// stage-7 sweeper's orb, the ember's flares, the ground smoke, and the
// pictures every one of them selects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprite_catalogue.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/stage3_kinds.h"
#include "enemies/stage4_kinds.h"
#include "enemies/stage7_kinds.h"
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "play/collision.h"
#include "play/game_math.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "play/scroll.h"
#include "test_support.h"

namespace {

// Positions are fixed point with 1024 units to the pixel, so place(…, 120, -60, …) stores x =
// 122880 and y = -61440, and a scroll speed of 512 moves things half a pixel a frame.
constexpr int32_t px = 1024;

// Builds an enemy in state 1, the state the enemy updater first sees it in, and appends it to
// enemy_list so update_enemies steps it. The param goes into angle, which each kind reads in its
// own way: a heading for drones and sweepers, the pale or dark variant for the smoke. hp defaults
// to 0.
GameObject* place(int32_t kind, int32_t x_px, int32_t y_px, int32_t param, int32_t hp = 0) {
  GameObject* e = new_object();
  e->kind = kind;
  e->x = x_px * px;
  e->y = y_px * px;
  e->angle = param;
  e->hp = hp;
  e->state = 1;
  append_object(enemy_list, e);
  return e;
}

// Returns the enemy bullets of one kind in list order; the spread test pairs spread[i] with
// turns[i], so it relies on that order following the order of firing.
std::vector<const GameObject*> bullets_of(int32_t kind) {
  std::vector<const GameObject*> found;
  for (const GameObject* b = enemy_bullet_list.head; b; b = b->next)
    if (b->kind == kind) found.push_back(b);
  return found;
}

// Cases inside one test loop call start_stage and TearDown by hand, so TearDown must undo
// everything a case changes; difficulty and glow_level are globals that later tests would
// otherwise inherit.
class DesertVolcanoFortressKinds : public ::testing::Test {
 protected:
  void SetUp() override { start_stage(3); }
  void TearDown() override {
    empty_list(enemy_list);
    empty_list(enemy_bullet_list);
    empty_list(effect_list);
    empty_list(setpiece_list);
    difficulty = 1;
    glow_level = 0;
  }
  // A quiet stage with the craft parked far to the left, the boss present.
  static void start_stage(int32_t stage, int32_t level = 1) {
    // The tests set boss_phase to 0 to make the boss fall, so it is kept nonzero here.
    quiet_enemy_stage(stage, level, -280);
    empty_list(setpiece_list);
    boss_phase = 9;
    glow_level = 0;
  }
  // A frame here is one call of the enemy updater and nothing else.
  static void run(int frames) {
    for (int i = 0; i < frames; ++i) update_enemies();
  }
  // Compares addresses only and never dereferences e, so it can be asked about an object the
  // updater has already freed.
  static bool listed(const GameObject* e) {
    for (const GameObject* o = enemy_list.head; o; o = o->next)
      if (o == e) return true;
    return false;
  }
};

// ---------------------------------------------------------------- stage 3, the drone

TEST_F(DesertVolcanoFortressKinds, TheDroneKeepsTheHitPointsItsMissilePassed) {
  // A passed hp above 1000 marks a bursting drone and keeps the remainder as hit points: 1003
  // starts with 3 and shows its warhead. 1000 leaves 0, and that drone goes straight to state 3.
  struct Case {
    int32_t passed_hp;
    int32_t hp_after_start;
    bool bursting;
    int32_t state_after_start;
  } cases[] = {
      {10, 10, false, 2},
      {7, 7, false, 2},
      {1010, 10, true, 2},
      {1003, 3, true, 2},
      {1000, 0, true, 3},  // nothing left of the missile: it bursts at once
  };
  for (const Case& c : cases) {
    start_stage(3);
    GameObject* drone = place(22, 100, 0, 512, c.passed_hp);
    run(1);
    SCOPED_TRACE("passed hp " + std::to_string(c.passed_hp));
    EXPECT_EQ(drone->hp, c.hp_after_start);
    EXPECT_EQ(drone->score, 0);
    EXPECT_EQ(drone->state, c.state_after_start);
    // Frames from this one on are the warhead frames; they are only checked for drones still
    // flying, after three more frames.
    const int32_t first = stage3_frames::drone::bursting;
    if (c.state_after_start == 2) {
      run(3);
      EXPECT_EQ(drone->frame >= first, c.bursting) << "the bursting drone shows its warhead";
    }
    // Each case uses the same fixture, so the lists are emptied here and start_stage begins the
    // next case afresh.
    TearDown();
  }
}

// The spread a bursting drone throws: count, headings from its own heading
// and speeds from the difficulty.
TEST_F(DesertVolcanoFortressKinds, ABurstingDroneThrowsItsSpreadHoweverItDies) {
  enum How { shot, rammed, timed_out, boss_falls, nothing_left };
  struct Case {
    const char* what;
    How how;
    int32_t level;
    // Offsets from the drone's heading: four bullets at ±80 and ±240 on levels 0 and 1, five
    // bullets at 0, ±120 and ±240 on levels 2 and 3.
    std::vector<int32_t> turns;
  } cases[] = {
      {"shot, normal", shot, 1, {-240, -80, 80, 240}},
      {"shot, insane", shot, 3, {-240, -120, 0, 120, 240}},
      {"rammed, easy", rammed, 0, {-240, -80, 80, 240}},
      {"timed out at 80, hard", timed_out, 2, {-240, -120, 0, 120, 240}},
      {"the boss falls, normal", boss_falls, 1, {-240, -80, 80, 240}},
      {"nothing left of its hit points, hard", nothing_left, 2, {-240, -120, 0, 120, 240}},
  };
  for (const Case& c : cases) {
    start_stage(3, c.level);
    SCOPED_TRACE(c.what);
    // 1000 makes the drone burst at once on its first update; 1010 gives a bursting drone 10 hit
    // points that has to be killed some other way.
    GameObject* drone = place(22, 120, -60, 520, c.how == nothing_left ? 1000 : 1010);
    run(1);
    // The nothing_left drone has already burst, so the check that it flies without firing applies
    // only to the others.
    if (c.how != nothing_left) {
      run(10);
      ASSERT_EQ(drone->state, 2);
      EXPECT_TRUE(bullets_of(1).empty()) << "no fire while it flies";
    }
    switch (c.how) {
      case shot:
        destroy_enemy(*drone, player_list, popup_list);
        break;
      case rammed:
        // Ramming is set up by putting the craft on the drone and letting the next updates notice
        // the contact.
        player.x = drone->x;
        player.y = drone->y;
        break;
      case timed_out:
        // Capped at 100 frames so a drone that never bursts ends the loop instead of hanging it.
        for (int f = 0; f < 100 && drone->state == 2; ++f) run(1);
        EXPECT_EQ(drone->counter, 80) << "it bursts when its counter reaches 80";
        break;
      case boss_falls:
        boss_phase = 0;
        break;
      case nothing_left:
        break;
    }
    // Heading and position are taken before the bursting frame, because the spread is compared
    // with them.
    const int32_t heading = drone->angle;
    const int32_t x = drone->x, y = drone->y;
    // A ram or a falling boss takes two frames to give the spread, so the drone may move in
    // between; that is why their bullet positions and headings go unchecked below.
    run(c.how == rammed || c.how == boss_falls ? 2 : 1);
    const auto spread = bullets_of(1);
    ASSERT_EQ(spread.size(), c.turns.size());
    if (c.how != rammed && c.how != boss_falls) {
      for (size_t i = 0; i < spread.size(); ++i) {
        EXPECT_EQ(spread[i]->angle, wrap_angle(heading + c.turns[i])) << "bullet " << i;
        EXPECT_EQ(spread[i]->x, x);
        EXPECT_EQ(spread[i]->y, y);
      }
    }
    // Three frames more with no new bullets prove the spread is thrown once.
    run(3);
    EXPECT_EQ(bullets_of(1).size(), c.turns.size()) << "one spread only";
    EXPECT_FALSE(listed(drone));
    TearDown();
    // TearDown leaves the craft alone, so the rammed case's move is undone here before the next
    // case.
    player.x = -280 * px;
  }
}

// Below 1000 hp the drone is plain, and shooting it yields no bullets.
TEST_F(DesertVolcanoFortressKinds, APlainDroneDiesWithoutFire) {
  GameObject* drone = place(22, 120, -60, 520, 10);
  run(20);
  destroy_enemy(*drone, player_list, popup_list);
  run(3);
  EXPECT_FALSE(listed(drone));
  EXPECT_TRUE(bullets_of(1).empty());
}

// ---------------------------------------------------------------- stage 3, the launcher

class Launcher : public DesertVolcanoFortressKinds {
 protected:
  // The launcher is tied to its body by parent, places itself by work_a and work_b (-7 px, +56 px,
  // so at 193, 96 px), and holds slot 4, which is marked alive to match. Slot 1 alive stands for
  // the main turret.
  void SetUp() override {
    DesertVolcanoFortressKinds::SetUp();
    // A land ship's body, made by hand: state 2, its main turret alive.
    body = new_object();
    body->kind = 1;
    body->state = 2;
    body->x = 200 * px;
    body->y = 40 * px;
    set_part_alive(*body, 1, 1);
    append_object(setpiece_list, body);
    launcher = place(21, 0, 0, 0);
    launcher->parent = body;
    launcher->work_a = -7 * px;
    launcher->work_b = 56 * px;
    launcher->part_slot = 4;
    set_part_alive(*body, 4, 1);
    run(2);  // its defaults, then it goes live
  }
  // Runs the launcher through one launch period and returns the angles of
  // the missiles it made.
  std::vector<int32_t> launch_period() {
    launcher->counter = 449;
    std::vector<int32_t> angles;
    for (int f = 0; f < 130; ++f) {
      run(1);
      body->x += 2 * px;  // the body moves; the launcher rides it
      // The launcher copies the body's place during the update, before the body moves by 2 px, so
      // it lags one step: body x minus 2 px minus its 7 px offset.
      EXPECT_EQ(launcher->x, body->x - 2 * px - 7 * px);
    }
    // Missiles are set pieces of kind 25; their headings are read in list order, which is the
    // order of launching.
    for (const GameObject* s = setpiece_list.head; s; s = s->next)
      if (s->kind == 25) angles.push_back(s->angle);
    return angles;
  }
  GameObject* body = nullptr;
  GameObject* launcher = nullptr;
};

TEST_F(Launcher, RidesTheBodyAndCannotBeShot) {
  EXPECT_EQ(launcher->x, body->x - 7 * px);
  EXPECT_EQ(launcher->y, body->y + 56 * px);
  EXPECT_EQ(launcher->scale, 98);
  EXPECT_EQ(launcher->hp, 14000);
  // The next update puts it back relative to the body and keeps it listed even though it was
  // placed far off.
  launcher->x = 5000 * px;  // far off the playfield: never culled
  run(1);
  EXPECT_TRUE(listed(launcher));
  EXPECT_EQ(launcher->x, body->x - 7 * px);
}

// The launcher watches the body's burst count, the word its main turret
// counts bursts 1 to 5 in; the word after it (work_i[4]) means nothing here.
TEST_F(Launcher, LaunchesOnlyOnceTheMainTurretHasCountedABurst) {
  // burst_count goes into work_i[5], the word the launcher reads, and other_word into work_i[4]. A
  // count of 5 comes back as 3, while 0 stops any launch.
  struct Case {
    const char* what;
    int32_t burst_count, other_word;
    bool launches;
    int32_t count_after;
  } cases[] = {
      {"no burst yet", 0, 5, false, 0},
      {"second burst", 2, 0, true, 2},
      {"fourth burst", 4, 0, true, 4},
      {"the silent fifth burst is wound back to 3", 5, 0, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    body->work_i[5] = c.burst_count;
    body->work_i[4] = c.other_word;
    // work_c is read before the period so that the single increment a period adds can be checked.
    const int32_t work_c = body->work_c;
    const auto angles = launch_period();
    EXPECT_EQ(!angles.empty(), c.launches);
    EXPECT_EQ(body->work_i[5], c.count_after);
    EXPECT_EQ(body->work_i[4], c.other_word) << "the other word is left alone";
    EXPECT_EQ(body->work_c, work_c + 1) << "each period is counted in the body";
    TearDown();
  }
}

TEST_F(Launcher, FansItsMissilesFromUpTowardRightAndMarksTheVariantOnceTheTurretIsGone) {
  struct Case {
    bool turret_alive;
    int32_t level;
    int32_t flag;
    int32_t interval_base;
  } cases[] = {{true, 1, 0, 12}, {false, 1, 1, 13}, {false, 3, 1, 20}};
  for (const Case& c : cases) {
    SetUp();
    difficulty = c.level;
    SCOPED_TRACE("turret alive " + std::to_string(c.turret_alive) + ", level " + std::to_string(c.level));
    body->work_i[5] = 1;
    if (!c.turret_alive) set_part_alive(*body, 1, 0);
    const auto angles = launch_period();
    ASSERT_GE(angles.size(), 6u);
    // The headings fan out in steps of 50 from 800 up to 1000, then start again at 850. A gone
    // turret adds 1 to every heading, giving 801, 851 and so on.
    const int32_t fan[] = {0, 50, 100, 150, 200, 50, 100, 150, 200};
    for (size_t i = 0; i < angles.size() && i < 9; ++i) EXPECT_EQ(angles[i], 800 + c.flag + fan[i]) << "missile " << i;
    // One missile per interval within the 120 frames.
    const int32_t period = fire_interval_d(c.interval_base);
    int expected = 0;
    for (int32_t counter = 450; counter < 570; ++counter) expected += counter % period == 0;
    EXPECT_EQ(static_cast<int>(angles.size()), expected);
    TearDown();
  }
}

// State 3 is the body going down; the launcher has to give up slot 4 and leave the list.
TEST_F(Launcher, ClearsItsSlotWhenItGoesDownWithTheBody) {
  body->state = 3;
  run(3);
  EXPECT_EQ(part_alive(*body, 4), 0);
  EXPECT_FALSE(listed(launcher));
}

// The launcher sees its counter at 449 and a burst count of 2 that would launch, yet it must leave
// without reading the freed body, and no missile may appear in the set-piece list.
TEST_F(Launcher, NeverReadsABodyThatHasBeenFreed) {
  body->work_i[5] = 2;
  launcher->counter = 449;
  unlink_object(setpiece_list, body);  // freed: the link must not be followed
  body = nullptr;
  run(3);
  EXPECT_FALSE(listed(launcher));
  EXPECT_EQ(list_length(setpiece_list), 0);
}

// ---------------------------------------------------------------- stage 4

TEST_F(DesertVolcanoFortressKinds, Stage4RocketsClimbAndBendWhileMissilesBrakeAsTheyHome) {
  // Kinds 20 and 22 climb at 768 and speed up by 1 on each of 41 live frames (8 to 49). Kinds 21
  // and 23 start at 544 and 40 and brake to 24 and 20. Only kind 22 has the wider radius and lead.
  struct Case {
    int32_t kind;
    int32_t start_heading, start_speed, speed_after_41;
    int32_t radius, lead_along;
  } cases[] = {
      {20, 768, 8, 49, 5, -10},  // +1 on each of 41 live frames
      {22, 768, 8, 49, 11, -18},
      {21, 544, 40, 24, 5, -10},
      {23, 544, 40, 20, 5, -10},
  };
  for (const Case& c : cases) {
    start_stage(4);
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    // The craft is put below the rockets so that bending toward it changes their heading.
    player.y = 150 * px;
    GameObject* e = place(c.kind, 200, 100, 0);
    run(1);
    EXPECT_EQ(e->angle, c.start_heading);
    EXPECT_EQ(e->speed, c.start_speed);
    EXPECT_EQ(e->hit_w[1], c.radius);
    EXPECT_EQ(e->hit_along[0], c.lead_along);
    EXPECT_EQ(e->hp, 15);
    EXPECT_EQ(e->score, 0);
    run(41);
    EXPECT_EQ(e->speed, c.speed_after_41);
    EXPECT_NE(e->angle, c.start_heading) << "it bends toward the craft";
    TearDown();
  }
}

TEST_F(DesertVolcanoFortressKinds, GroundSmokeFlickersThroughItsStepsAndRidesBackWithTheFloor) {
  for (int32_t param : {0, 1}) {
    start_stage(4);
    scroll_speed = 512;
    GameObject* smoke = place(24, 0, 150, param);
    run(1);
    // Smoke goes straight to state 3 on its first update, taking scale 98.
    ASSERT_EQ(smoke->state, 3);
    EXPECT_EQ(smoke->scale, 98);
    // The updater frees it on the frame its last step ends.
    std::vector<int32_t> frames;
    int lived = 0;
    // The loop is capped at 40 so that smoke that never leaves cannot hang the test.
    while (lived < 40) {
      const int32_t x = smoke->x;
      run(1);
      ++lived;
      if (!listed(smoke)) break;
      frames.push_back(smoke->frame);
      // Each frame moves it left by exactly the scroll speed, 512 units.
      EXPECT_EQ(smoke->x, x - 512);
    }
    EXPECT_EQ(lived, 30) << "five steps of six frames";
    ASSERT_EQ(frames.size(), 29u);
    const int32_t first = param ? 5 : 0;
    for (size_t i = 0; i < frames.size(); ++i)
      EXPECT_EQ(frames[i], i % 2 == 0 ? first + static_cast<int32_t>(i / 6) : 10) << "frame " << i;
    TearDown();
  }
}

// ---------------------------------------------------------------- stage 7

// Shot or burnt out, a sweeper bursts into the fortress's orb on its heading,
// on the frame it dies.
TEST_F(DesertVolcanoFortressKinds, ASweeperThatIsShotStillLeavesItsOrb) {
  enum How { shot, burnt_out, boss_falls };
  for (How how : {shot, burnt_out, boss_falls}) {
    start_stage(7);
    SCOPED_TRACE(how == shot ? "shot" : how == burnt_out ? "burnt out" : "the boss falls");
    // At stage 7, kind 22 is the sweeper; 12 frames bring it live in state 2.
    GameObject* sweeper = place(22, 150, -100, 100);
    run(12);
    ASSERT_EQ(sweeper->state, 2);
    if (how == shot) destroy_enemy(*sweeper, player_list, popup_list);
    if (how == boss_falls) boss_phase = 0;
    if (how == burnt_out) {
      while (sweeper->counter < 72) run(1);
      sweeper->x = sweeper->y = 0;  // it has flown far by now; its last frame is on the screen
      run(1);
      EXPECT_EQ(sweeper->state, 3) << "it bursts once its counter passes 72";
    }
    if (how == boss_falls) run(1);  // its last flying frame, then the blast
    // No orb exists before the bursting frame; it appears on the one after, on the sweeper's last
    // heading.
    EXPECT_TRUE(bullets_of(35).empty());
    const int32_t heading = sweeper->angle;
    run(1);
    const auto orbs = bullets_of(35);
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_EQ(orbs[0]->angle, heading);
    EXPECT_FALSE(listed(sweeper)) << "gone on the frame it bursts";
    TearDown();
  }
}

TEST_F(DesertVolcanoFortressKinds, ASweeperSwingsRoundThenTurnsOnTheCraft) {
  start_stage(7);
  player.x = -250 * px;
  player.y = 0;
  // The heading starts at 100 and rises by 16 a frame, giving 116 and then 132 for headings[0].
  // headings[8] is 132 + 8 × 16 = 260, the first value past 256; after that the turn toward the
  // craft is capped at 12 a frame.
  GameObject* s = place(22, 200, -150, 100);  // turning +16 from 100 until past 256
  run(2);  // its start, then its first live frame: 116
  std::vector<int32_t> headings;
  for (int f = 0; f < 12; ++f) {
    run(1);
    headings.push_back(s->angle);
  }
  EXPECT_EQ(headings[0], 132);
  EXPECT_EQ(headings[8], 260);
  EXPECT_GT(headings[10] - headings[9], 0);
  EXPECT_LE(headings[10] - headings[9], 12) << "then at most 12 per frame toward its aim";
  EXPECT_GT(s->speed, 40) << "speeding up";
}

// While the glow round the craft burns, an ember flares on every k-th
// counter (showing its step), the brighter the glow the more often.
TEST_F(DesertVolcanoFortressKinds, TheEmberFlaresWithTheGlow) {
  struct Case {
    int32_t glow, every;  // 0: never flares
  } cases[] = {{0, 0}, {10, 5}, {41, 4}, {80, 4}, {81, 3}, {121, 2}, {125, 2}};
  for (const Case& c : cases) {
    start_stage(7);
    glow_level = c.glow;
    SCOPED_TRACE("glow " + std::to_string(c.glow));
    GameObject* ember = place(21, 200, 0, 0);
    run(1);
    ASSERT_EQ(ember->state, 3);
    int shown = 0;
    for (int32_t counter = 0; counter < 40; ++counter) {
      const int32_t x = ember->x;
      run(1);
      ++shown;
      if (!listed(ember)) break;  // freed on the frame its last step ends
      // Four steps of eight counters. With glow 81, counter 9 flares and shows step 1, while
      // counter 10 shows the dim frame 4.
      const int32_t step = counter / 8;
      const bool flares = c.every > 0 && counter % c.every == 0;
      EXPECT_EQ(ember->frame, flares ? step : 4) << "counter " << counter;
      // It moves by 48 × table_cos(512) each frame, a fixed horizontal step; its y is not checked.
      EXPECT_EQ(ember->x, x + 48 * table_cos(512)) << "left at speed 48";
    }
    EXPECT_EQ(shown, 32) << "four steps of eight frames";
    TearDown();
  }
}

TEST_F(DesertVolcanoFortressKinds, AMarkerRidesTheFloorUntouchableUntilFarLeft) {
  start_stage(7);
  scroll_speed = 512;
  // It starts at -470 px and rides the floor at half a pixel a frame, so it is about 20 frames
  // from -480 px, where it is dropped.
  GameObject* m = place(20, -470, 193, 512);
  run(2);
  EXPECT_EQ(m->scale, 98);
  EXPECT_EQ(m->hp, 180);
  int frames = 0;
  while (listed(m) && frames < 100) {
    run(1);
    ++frames;
  }
  EXPECT_FALSE(listed(m));
  EXPECT_NEAR(frames, 20, 2) << "removed once past -480 px, moving half a pixel per frame";
}

// ---------------------------------------------------------------- the pictures

struct Picture {
  // Each row pairs a stage and a kind with the frames the kind selects there; the catalogue entry
  // looked up is kind × 16 + frame.
  int stage, kind;
  std::vector<int> frames;
};
const Picture selected_pictures[] = {
    {3, 20, {0, 1}},
    {3, 21, {0, 1, 2}},
    {3, 22, {0, 1, 2, 3}},
    {4, 20, {0, 1}},
    {4, 21, {0, 1}},
    {4, 22, {0, 1}},
    {4, 23, {0, 1}},
    {4, 24, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {7, 20, {0, 1}},
    {7, 21, {0, 1, 2, 3, 4}},
    {7, 22, {0, 1}},
};

// Searches only the enemy table's runs in the stage's group and returns the first run that holds
// the entry, or null when none does.
const SpriteRun* run_of(int stage, int entry) {
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (run.table != SpriteTable::Enemies || run.group != stage_group(stage)) continue;
    for (int i = 0; i < run.count; ++i)
      if (run_entry(run, i) == entry) return &run;
  }
  return nullptr;
}

TEST(Stage347Pictures, EveryFrameTheKindsSelectIsPaintedAndDarkerThanEnemyFire) {
  for (const Picture& p : selected_pictures) {
    const std::string sheet_name = "teki" + std::to_string(p.stage) + ".bmp";
    const int sheet = load_picture(game_path("data/" + sheet_name));
    ASSERT_GT(sheet, 0) << sheet_name;
    for (int frame : p.frames) {
      SCOPED_TRACE("stage " + std::to_string(p.stage) + ", kind " + std::to_string(p.kind) + ", frame " +
                   std::to_string(frame));
      // Kind 24 frame 9, for example, is looked up as entry 393.
      const SpriteRun* run = run_of(p.stage, p.kind * 16 + frame);
      ASSERT_NE(run, nullptr);
      EXPECT_EQ(run->content, Content::Painted) << run->shows;
      SpriteRect rc{};
      // The run was found to hold this entry, so rc is set here; if the entry were listed twice,
      // the last match would win.
      for (int i = 0; i < run->count; ++i)
        if (run_entry(*run, i) == p.kind * 16 + frame) rc = run_rect(*run, i);
      const int cut = cut_picture(sheet, rc.x, rc.y, rc.w, rc.h);
      // A share above 0 at threshold 0.0 means some pixel is not transparent magenta; under 1% at
      // 0.8 keeps these frames darker than enemy fire.
      EXPECT_GT(bright_share(cut, 0.0), 0.0) << "painted, not all magenta";
      EXPECT_LT(bright_share(cut, 0.8), 0.01) << "a glint at most";
      delete_picture(cut);
    }
    // The cut pictures are freed inside the loop and the sheet here, once per row, so the picture
    // store does not grow across rows.
    delete_picture(sheet);
  }
}

}  // namespace
