// Stage 1's and stage 2's own enemies: the stage-2 switches (and the words
// they must refuse), the big ship's hold on its band, the missiles' end when
// the boss is announced, what hard and insane add, and the pictures every
// kind selects, however long its counter has run.
#include <gtest/gtest.h>

#include <set>

#include "app/main_loop.h"
#include "core/game_state.h"
#include "core/sprite_catalogue.h"
#include "core/stage_state.h"
#include "enemies/common_frames.h"
#include "enemies/enemies.h"
#include "enemies/stage1_kinds.h"
#include "enemies/stage2_kinds.h"
#include "enemies/stage_map_rows.h"
#include "enemies/stage_script.h"
#include "play/objects.h"
#include "play/player.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

GameObject* place(int32_t kind, int32_t x_px, int32_t y_px, int32_t param) {
  return place_object(enemy_list, kind, x_px * px, y_px * px, param);
}

int count_kind(int32_t kind) {
  int n = 0;
  for (const GameObject* o = enemy_list.head; o; o = o->next) n += o->kind == kind;
  return n;
}

const GameObject* find_kind(int32_t kind) {
  for (const GameObject* o = enemy_list.head; o; o = o->next)
    if (o->kind == kind) return o;
  return nullptr;
}

bool listed(const GameObject* e) {
  for (const GameObject* o = enemy_list.head; o; o = o->next)
    if (o == e) return true;
  return false;
}

int bullets() { return list_length(enemy_bullet_list); }

class StageKinds : public ::testing::Test {
 protected:
  void TearDown() override {
    empty_list(enemy_list);
    empty_list(enemy_bullet_list);
    empty_list(effect_list);
    difficulty = 1;
    warning_shown = 0;
    invincible_craft = false;
  }
  // A quiet stage, the craft parked on the left where nothing reaches it.
  static void start_stage(int32_t stage, int32_t level = 1) {
    fresh_run(stage);
    difficulty = level;
    empty_list(enemy_list);
    empty_list(enemy_bullet_list);
    empty_list(effect_list);
    reset_enemy_counts();
    boss_phase = 10;
    boss_timer = 5000;
    spawn_scroll = 1000;
    warning_shown = 0;
    player.x = -250 * px;
    player.y = 0;
    invuln_timer = death_timer = 0;
    respawn_guard = 0;
    dyn_rank = 0;
  }
  static void run(int frames) {
    for (int i = 0; i < frames; ++i) update_enemies();
  }
};

// ---------------------------------------------------------------- the stage-2 switches

TEST_F(StageKinds, Stage2SwitchesPickTheirEnemyByDifficulty) {
  struct Case {
    const char* what;
    int32_t kind, level, y_px, param;
    int32_t made_kind;  // 0: nothing
    int32_t made_x_px, made_y_px;
    int32_t made_speed;  // the missile's speed shows the step it was given
  } cases[] = {
      {"easy: a swooper where the row stands", 23, 0, -152, 544152, 5, 380, -152, 36},
      {"normal: the same", 23, 1, 111, 480111, 5, 380, 111, 36},
      {"hard: a missile from the left edge, above", 23, 2, -152, 544152, 22, -380, -152, 2 * 6 + 36},
      {"insane: a missile from the left edge, below", 23, 3, 190, 480190, 22, -380, 190, 0 * 6 + 36},
      {"a kind-29 row on hard: a heavy walker", 29, 2, 0, 512, 1, 440, 0, 0},
      {"a kind-29 row on normal: nothing", 29, 1, 0, 512, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    start_stage(2, c.level);
    place(c.kind, c.kind == 29 ? 440 : 380, c.y_px, c.param);
    run(1);
    EXPECT_EQ(count_kind(c.kind), 0) << c.what << ": a switch removes itself";
    if (c.made_kind == 0) {
      EXPECT_EQ(list_length(enemy_list), 0) << c.what;
      TearDown();
      continue;
    }
    const GameObject* made = find_kind(c.made_kind);
    ASSERT_NE(made, nullptr) << c.what;
    EXPECT_EQ(made->state, 2) << c.what << ": stepped in the same pass";
    EXPECT_EQ(made->x, c.made_x_px * px) << c.what;
    EXPECT_EQ(made->y, c.made_y_px * px) << c.what;
    if (c.made_kind == 5) {
      EXPECT_EQ(made->angle, c.param / 1000) << c.what << ": the swooper's heading";
    }
    if (c.made_kind == 22) {
      EXPECT_EQ(made->speed, c.made_speed) << c.what;
      const GameObject* body = find_kind(21);
      ASSERT_NE(body, nullptr) << c.what << ": the missile brings its long body";
      EXPECT_EQ(body->x, (c.made_x_px + 11) * px);
      EXPECT_EQ(body->y, (c.made_y_px - 11) * px);
    }
    TearDown();
  }
}

// A switch whose word leaves the headings or the playfield releases nothing,
// on any level: no swooper on a heading past a full turn, no missile off the
// screen or from a negative remainder.
TEST_F(StageKinds, Stage2SwitchWordsOutsideTheirRangesReleaseNothing) {
  struct Case {
    const char* what;
    int32_t param;
  } cases[] = {
      {"negative", -544152},
      {"negative, small", -7},
      {"heading past a full turn", 1024100},
      {"height below the playfield", 544225},
      {"height far off", 544999},
  };
  for (const Case& c : cases)
    for (int32_t level = 0; level < 4; ++level) {
      start_stage(2, level);
      place(23, 380, 100, c.param);
      run(1);
      EXPECT_EQ(list_length(enemy_list), 0) << c.what << ", difficulty " << level;
      TearDown();
    }
  // The edges of the ranges still count.
  EXPECT_TRUE(read_switch_word(1023224).valid);
  EXPECT_TRUE(read_switch_word(0).valid);
}

// ---------------------------------------------------------------- the big ship's band

// A gated row offered to the map at the start of the next frame: true when
// it is placed. The map reads the gate before the craft counts it down.
bool band_takes_arrival(int32_t group) {
  using namespace stage_rows;
  static StageMapRow rows[stage_map_length];
  rows[0] = at(500, gated(group, enemy(5)), 300, 0, 512);
  rows[1] = end_of_map;
  const int32_t saved_scroll = spawn_scroll, saved_cursor = map_cursor;
  spawn_scroll = 8 * 500 - 640;
  map_cursor = 0;
  const int before = count_kind(5);
  run_map_rows(rows);
  spawn_scroll = saved_scroll;
  map_cursor = saved_cursor;
  if (count_kind(5) == before) return false;
  unlink_object(enemy_list, enemy_list.tail);
  return true;
}

TEST_F(StageKinds, BigShipHoldsItsBandOnlyWhileIntactAndItReopens20FramesAfterTheWreck) {
  struct Case {
    const char* what;
    int32_t y_px, param, own_band, other_band;
  } cases[] = {
      {"across the top edge", -284, 96, 1, 5},
      {"across the bottom edge", 284, 928, 5, 1},
  };
  for (const Case& c : cases) {
    fresh_run(1);
    ASSERT_TRUE(stage_start());
    stage_frame = 170;  // the craft is in play and counts the gates down
    map_cursor = stage_map_length;  // nothing else arrives
    invincible_craft = true;
    GameObject* ship = place(23, -120, c.y_px, c.param);
    for (int f = 0; f < 200; ++f) {
      step_world();
      ASSERT_FALSE(band_takes_arrival(c.own_band)) << c.what << ", frame " << f;
    }
    EXPECT_TRUE(band_takes_arrival(c.other_band)) << c.what << ": only its own band";

    ship->hp = ship->work_d / 4 - 1;  // shot below a quarter: wrecked on its next frame
    int frames = 0;
    do {
      step_world();
      ++frames;
    } while (!band_takes_arrival(c.own_band) && frames < 100);
    EXPECT_EQ(frames, 20) << c.what;
    EXPECT_EQ(ship->state, 2) << c.what << ": a wreck, not yet destroyed";
    EXPECT_EQ(ship->part_kind[stage1_frames::big_ship::turret_part], 0) << c.what << ": its turret is gone";
    const int fired = bullets();
    for (int f = 0; f < 100; ++f) step_world();
    EXPECT_LE(bullets(), fired) << c.what << ": the wreck fires no more";
    TearDown();
    map_cursor = 0;
  }
}

// ---------------------------------------------------------------- the missiles and the warning

TEST_F(StageKinds, MissilesBlowUpOnTheFrameTheBossIsAnnounced) {
  struct Case {
    int32_t stage, kind, x_px;
  } cases[] = {{1, 26, 380}, {2, 22, -380}};
  for (const Case& c : cases)
    for (int32_t level = 0; level < 4; ++level) {
      start_stage(c.stage, level);
      GameObject* missile = place(c.kind, c.x_px, -100, 1);
      run(30);
      ASSERT_EQ(missile->state, 2) << "stage " << c.stage;
      GameObject* body = enemy_list.head->next;
      ASSERT_EQ(body->kind, 21);
      warning_shown = 1;
      run(1);
      EXPECT_EQ(missile->state, 3) << "stage " << c.stage << ", difficulty " << level;
      EXPECT_EQ(body->state, 2) << "its long body flies on";
      run(2);
      EXPECT_FALSE(listed(missile)) << "the small blast ends it";
      TearDown();
    }
}

// ---------------------------------------------------------------- difficulty

// The bullets of the first volley a kind fires; 0 if it never fires.
int first_volley(int32_t kind, int32_t x_px, int32_t y_px, int32_t param) {
  place(kind, x_px, y_px, param);
  for (int f = 0; f < 600 && bullets() == 0 && enemy_list.head; ++f) update_enemies();
  return bullets();
}

TEST_F(StageKinds, HardAndInsaneAddBulletsToTheirPatterns) {
  struct Case {
    const char* what;
    int32_t stage, kind, x_px, y_px, param;
    int per_level[4];  // easy, normal, hard, insane
  } cases[] = {
      {"jet: silent on easy, else a burst as it comes in, one shot at a time", 1, 20, 380, -60, 512, {0, 1, 1, 1}},
      {"big ship: a pair, or a pair and a wide pair", 1, 23, -120, -284, 96, {2, 2, 4, 4}},
      {"raider: one rising bullet, or a fan of four", 2, 28, 100, 0, 895, {1, 1, 4, 4}},
  };
  for (const Case& c : cases)
    for (int32_t level = 0; level < 4; ++level) {
      start_stage(c.stage, level);
      player.y = c.y_px * px;  // level with it: the jet comes straight in
      EXPECT_EQ(first_volley(c.kind, c.x_px, c.y_px, c.param), c.per_level[level])
          << c.what << ", difficulty " << level;
      TearDown();
    }
}

// On easy and normal the big ship's pairs leave slower each time until its
// gun gives out: 3600 down to 1600 in steps of 80, twenty-six pairs.
TEST_F(StageKinds, BigShipGunTiresOnEasyAndNormal) {
  for (int32_t level : {0, 1, 2}) {
    start_stage(1, level);
    GameObject* ship = place(23, 100, -150, 96);
    run(1);
    ship->hp = 1 << 20;  // never wrecked
    for (int f = 0; f < 4000; ++f) {
      run(1);
      ship->x = 100 * px;  // held on the screen however long it fires
      ship->y = -150 * px;
    }
    std::set<int32_t> bases;
    for (const GameObject* b = enemy_bullet_list.head; b; b = b->next)
      if (b->kind == 23) bases.insert(b->work_i[3]);
    if (level < 2) {
      EXPECT_EQ(bases.size(), 26u) << "difficulty " << level;
      EXPECT_EQ(*bases.begin(), 1600);
      EXPECT_EQ(*bases.rbegin(), 3600);
    } else {
      EXPECT_EQ(bases, std::set<int32_t>{2800}) << "hard never tires";
    }
    TearDown();
  }
}

// ---------------------------------------------------------------- pictures

// The picture of one entry of the enemy table in a stage's sheets.
bool has_picture(int32_t stage, int entry) {
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (run.table != SpriteTable::Enemies || run.group != stage_group(stage)) continue;
    for (int i = 0; i < run.count; ++i)
      if (run_entry(run, i) == entry) return true;
  }
  return false;
}

// Every body and part frame a kind shows has a picture in its own row, also
// once its counter has run long (the raider's frames come from its counter).
TEST_F(StageKinds, EveryFrameAKindShowsHasAPictureInItsRow) {
  struct Case {
    int32_t stage, kind, x_px, y_px, param;
    bool damaged_look;
  } cases[] = {
      {1, 20, 380, -60, 512, false}, {1, 20, 380, 100, 448, false}, {1, 21, 380, 0, 2, false},
      {1, 23, -120, -284, 96, true}, {1, 24, 0, 0, 512, false},     {1, 25, 300, 200, 640, false},
      {1, 26, 380, -100, 1, false},  {1, 27, 0, -200, 0, false},    {1, 28, 0, 0, 0, false},
      {2, 20, -300, 0, 0, false},    {2, 21, -380, 0, 1, false},    {2, 22, -380, 100, 2, false},
      {2, 24, 420, 0, 512, false},   {2, 28, 100, 0, 894, false},   {2, 28, 100, 0, 897, false},
  };
  for (const Case& c : cases)
    for (int32_t start_count : {0, 65500}) {
      start_stage(c.stage, 3);
      GameObject* e = place(c.kind, c.x_px, c.y_px, c.param);
      std::set<int> shown;
      for (int f = 0; f < 2400 && listed(e); ++f) {
        player.y = (f / 90 % 2 ? 120 : -120) * px;
        if (f == 1 && e->state == 2) e->counter = start_count;  // a long-running counter wraps
        if (f == 300 && c.damaged_look && e->state == 2) e->hp = e->work_d / 4 - 1;
        run(1);
        if (!listed(e) || e->state == 0 || e->scale == 0) continue;
        shown.insert(e->frame);
        for (int i = 0; i < 4; ++i)
          if (e->part_kind[i] > 0) {
            EXPECT_EQ(e->part_kind[i], c.kind);
            shown.insert(common_frames::first_part_frame + e->part_frame[i]);
          }
      }
      EXPECT_FALSE(shown.empty()) << "stage " << c.stage << " kind " << c.kind;
      for (int frame : shown) {
        EXPECT_GE(frame, 0);
        EXPECT_LT(frame, 16) << "stage " << c.stage << " kind " << c.kind;
        EXPECT_TRUE(has_picture(c.stage, c.kind * 16 + frame))
            << "stage " << c.stage << " kind " << c.kind << " shows frame " << frame;
      }
      TearDown();
    }
}

}  // namespace
