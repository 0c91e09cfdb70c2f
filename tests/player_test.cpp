// The craft: movement, damage through shield and lives, death, score.
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "platform/platform.h"
#include "play/player.h"
#include "test_support.h"

namespace {

// Each test starts a fresh run and a started stage with no keys held.
class Craft : public ::testing::Test {
 protected:
  void SetUp() override {
    headless_clear_keys();
    // stage_start must succeed, or the test stops in SetUp.
    fresh_run(2);
    ASSERT_TRUE(stage_start());
    // Frame 200 puts the test past the stage intro, so the updates below act on the craft.
    stage_frame = 200;  // past the intro
  }
  void TearDown() override { headless_clear_keys(); }

  // One player update with these keys held.
  void fly(std::initializer_list<int> keys) {
    // Keys are cleared first so that none stays held from the previous call.
    headless_clear_keys();
    for (int k : keys) headless_set_key(k, true);
    update_player();
  }
};

}  // namespace

// Positions are in 1/1024 px, as the limits below show. A diagonal uses 5400 * 100 / 141 = 3829.8,
// truncated to 3829 on each axis.
TEST_F(Craft, MovementPerDirection) {
  struct Case { std::initializer_list<int> keys; int32_t dx, dy; } cases[] = {
      {{key_arrow_right}, 5400, 0},
      {{key_arrow_up}, 0, -5400},
      {{key_arrow_down, key_arrow_right}, 3829, 3829},  // 5400 * 100 / 141
      {{key_arrow_up, key_arrow_left}, -3829, -3829},
      {{}, 0, 0},
  };
  for (const Case& c : cases) {
    // The position is reset to 0 for each case, so the result is the step alone.
    player.x = 0;
    player.y = 0;
    fly(c.keys);
    EXPECT_EQ(player.x, c.dx);
    EXPECT_EQ(player.y, c.dy);
  }
}

// A move whose end point would reach or pass the limit is refused entirely, not clipped. From
// limit - 1000 a 5400 step would end past it, so x stays put; from limit - 5401 it ends at limit -
// 1, which is accepted.
TEST_F(Craft, AStepOverTheLimitIsRefusedWhole) {
  const int32_t limit = (play_half_w - 16) * 1024;
  player.x = limit - 1000;
  player.y = 0;
  fly({key_arrow_right});
  EXPECT_EQ(player.x, limit - 1000);  // not clipped to the limit: refused
  player.x = limit - 5401;
  fly({key_arrow_right});
  EXPECT_EQ(player.x, limit - 1);
  // Moving up by 5400 from here would land exactly on the top limit, and that is refused too.
  player.y = -(play_half_h - 16) * 1024 + 5400;  // exactly onto the top limit: refused
  fly({key_arrow_up});
  EXPECT_EQ(player.y, -(play_half_h - 16) * 1024 + 5400);
}

// Starting from shield 3, the first hit leaves 1 and the second leaves 0; only then do hits take
// lives, 3 to 2 to 1.
TEST_F(Craft, ShieldAbsorbsThenLivesGo) {
  shield_level = 3;
  struct Step { int shield, life; } steps[] = {{1, 3}, {0, 3}, {0, 2}, {0, 1}};
  for (const Step& s : steps) {
    // Resetting invuln_timer before each hit lets every hit land.
    invuln_timer = 0;
    damage_player(effect_list, player_list, 1);
    EXPECT_EQ(shield_level, s.shield);
    EXPECT_EQ(life(), s.life);
  }
  // hit_count counts all four hits, whether the shield or a life took them.
  EXPECT_EQ(hit_count, 4);
}

// The cases fit a drop of 30 with a floor of 15: 50 gives 20, 44 and 45 both give 15, and 15 stays
// at 15.
TEST_F(Craft, PowerAfterAHit) {
  struct Case { int16_t before, after; } cases[] = {{50, 20}, {44, 15}, {45, 15}, {120, 90}, {15, 15}};
  for (auto c : cases) {
    // Lives are set back to 3 before every hit.
    life() = 3;
    power = c.before;
    damage_player(effect_list, player_list, 1);
    EXPECT_EQ(power, c.after) << c.before;
  }
}

TEST_F(Craft, AHitFreezesTwentyFramesAndProtects220) {
  // Hit during the updaters of a frame; the frame loop counts the timer
  // down at the end of that same frame.
  damage_player(effect_list, player_list, 1);
  // A hit sets the protection to 220 frames.
  EXPECT_EQ(invuln_timer, 220);
  // This decrement stands for the frame loop's countdown at the end of the frame in which the hit
  // landed, which is why protected_frames starts at 1.
  --invuln_timer;
  int frozen = 0, protected_frames = 1;
  for (int f = 0; f < 300; ++f) {
    if (invuln_timer > 0) ++protected_frames;
    const int32_t x = player.x;
    if (invuln_timer > 0) {
      // What the frame loop does after the updaters.
      fly({key_arrow_right});
      // A frame in which holding right did not move the craft counts as frozen.
      if (player.x == x) ++frozen;
      --invuln_timer;
    } else {
      fly({key_arrow_right});
    }
    // x wraps back to 0 before it reaches the right limit, so a refused edge move is never counted
    // as frozen.
    if (player.x > 200 * 1024) player.x = 0;
  }
  EXPECT_EQ(frozen, 20);
  EXPECT_EQ(protected_frames, 220);
}

// Losing the last life starts a 120-frame death timer. The update that follows frame 120 ends the
// stage with current_stage 0 and RunEnd::GameOver.
TEST_F(Craft, LastLifeStartsADeathThatEndsTheRun) {
  life() = 1;
  play_kind = PlayKind::Normal;
  damage_player(effect_list, player_list, 1);
  EXPECT_EQ(life(), 0);
  EXPECT_EQ(death_timer, 1);
  // death_timer counts up from 1, so 119 updates bring it to 120.
  for (int f = 0; f < 119; ++f) update_player();
  EXPECT_EQ(death_timer, 120);
  EXPECT_EQ(stage_over, 0);
  update_player();
  EXPECT_EQ(stage_over, 1);
  EXPECT_EQ(current_stage, 0);
  EXPECT_EQ(run_end, RunEnd::GameOver);
}

TEST_F(Craft, ASurvivingCraftRespawnsAfterItsDeathSequence) {
  // The blast ring can start a death with lives left only through an extend
  // during the sequence; the respawn path must still work.
  death_timer = 120;
  life() = 1;
  // One enemy bullet is added so that the clearing can be seen.
  GameObject* b = new_object();
  append_object(enemy_bullet_list, b);
  update_player();
  EXPECT_EQ(death_timer, 0);
  EXPECT_EQ(respawn_freeze, 60);
  EXPECT_EQ(respawn_guard, 240);
  EXPECT_EQ(enemy_bullet_list.head, nullptr);
}

TEST_F(Craft, ExtendsOnePerCallAndNeverWhileDying) {
  difficulty = 1;  // an extend every 1000000
  run_score = 0;
  extend_progress = 0;
  extends_left = 3;
  life() = 3;
  // One call gives at most one extend: 2500000 gives one life and leaves 1500000 in
  // extend_progress.
  add_score(2500000, player_list);
  EXPECT_EQ(life(), 4);
  EXPECT_EQ(extend_progress, 1500000);
  // A call adding 0 still pays out the pending extend.
  add_score(0, player_list);
  EXPECT_EQ(life(), 5);
  life() = 0;
  // With no lives the score still rises to 3500000, but no extend is given.
  add_score(1000000, player_list);
  EXPECT_EQ(life(), 0);
  EXPECT_EQ(run_score, 3500000);
  life() = 2;
  // With extends_left at 0, no score gives a life.
  extends_left = 0;
  add_score(5000000, player_list);
  EXPECT_EQ(life(), 2);
}

// run_score stops at 99999999, and an addition that would pass it is capped there.
TEST_F(Craft, ScoreSaturates) {
  run_score = 99999000;
  add_score(998, player_list);
  EXPECT_EQ(run_score, 99999998);
  add_score(1, player_list);
  EXPECT_EQ(run_score, 99999999);
  add_score(5, player_list);
  EXPECT_EQ(run_score, 99999999);
}

TEST_F(Craft, RankRisesOncePerPeriod) {
  // d = power / 15 + 3 shield + 2 life + 1 = 1 + 0 + 6 + 1 = 8: period 666.
  power = 15;
  shield_level = 0;
  life() = 3;
  dyn_rank = 0;
  // Rank rises at frame 666 and again at 1332, but not at 665 or at 667, the frame after a rise.
  struct Case { int frame, rank; } cases[] = {{665, 0}, {666, 1}, {667, 1}, {1332, 2}};
  for (auto c : cases) {
    stage_frame = c.frame;
    update_dyn_rank(player_list);
    EXPECT_EQ(dyn_rank, c.rank) << c.frame;
  }
  // A strong craft: d caps at 40, period 90; the rank caps at 200.
  power = 120;
  shield_level = 3;
  life() = 20;
  // dyn_rank already at 200 stays there on a frame (900) that would otherwise trigger a rise.
  dyn_rank = 200;
  stage_frame = 900;
  update_dyn_rank(player_list);
  EXPECT_EQ(dyn_rank, 200);
}

TEST_F(Craft, GaugeSizeFromTheLoadout) {
  struct Case { int16_t main, sub, charge; int32_t gauge, attack; } cases[] = {
      {0, 0, 0, 1100, 170}, {1, 0, 0, 916, 170}, {3, 3, 1, 93, 150}, {2, 1, 2, 144, 40}, {0, 2, 3, 127, 40}};
  for (auto c : cases) {
    loadout[0] = c.main;
    loadout[1] = c.sub;
    loadout[2] = c.charge;
    compute_gauge();
    EXPECT_EQ(gauge_max, c.gauge);
    EXPECT_EQ(attack_length, c.attack);
  }
  // The loadout is set back to all zeros afterwards.
  loadout[0] = loadout[1] = loadout[2] = 0;
}

// Thirty frames of holding down turn the aim from 1024 to 1120, and holding up turns it to 928.
// Rotation setting 1 swaps the two directions.
TEST_F(Craft, AimFollowsTheSteeringAndTheRotationSetting) {
  struct Case { int16_t rotation; int key; int32_t target; } cases[] = {
      {0, key_arrow_down, 1120}, {0, key_arrow_up, 928}, {1, key_arrow_down, 928}, {1, key_arrow_up, 1120}};
  for (auto c : cases) {
    rotation_option = c.rotation;
    player.angle = 1024;
    // fire_hold is cleared before each case.
    fire_hold = 0;
    for (int i = 0; i < 30; ++i) fly({c.key});
    EXPECT_EQ(player.angle, c.target);
  }
  rotation_option = 0;
}

// Sixty frames of one held direction must end in that direction's full pose.
TEST_F(Craft, AHeldDirectionKeepsTheFullPose) {
  struct Case {
    const char* what;
    int key;
    int pose;
  } cases[] = {
      {"right", key_arrow_right, player_pic::lean_forward},
      {"left", key_arrow_left, player_pic::lean_back},
      {"up", key_arrow_up, player_pic::bank_up},
      {"down", key_arrow_down, player_pic::bank_down},
  };
  for (const Case& c : cases) {
    lean() = bank() = 0;
    for (int f = 0; f < 60; ++f) {
      // The position is reset every frame so that no edge refusal holds the craft in place.
      player.x = player.y = 0;  // away from the edges
      fly({c.key});
    }
    EXPECT_EQ(player_body_sprite(lean(), bank()), c.pose) << c.what << ": lean " << lean() << ", bank " << bank();
  }
}
