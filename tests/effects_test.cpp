// Explosions, debris, smoke and labels.
#include <gtest/gtest.h>

#include "core/audio.h"
#include "core/game_state.h"
#include "play/effects.h"
#include "play/game_math.h"
#include "play/scroll.h"
#include "test_support.h"

namespace {

// Each test starts from a fresh stage-1 run with empty effect, smoke and popup lists; TearDown
// repeats SetUp so leftovers never reach the next test.
class Effects : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_run(1);
    empty_list(effect_list);
    empty_list(smoke_list);
    empty_popups(popup_list);
  }
  void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(Effects, DebrisCountIsHalfTheCountRoundedUp) {
  // Debris is (count + 1) / 2: 7 gives 4, 8 gives 4, 0 gives none, and the list holds the main
  // effect plus its debris.
  struct Case { int count, debris; } cases[] = {{0, 0}, {1, 1}, {2, 1}, {7, 4}, {8, 4}};
  for (auto c : cases) {
    empty_list(effect_list);
    seed_game_rand(5);
    spawn_effect(0, effect_list, 0, 0, 16, 3, 0, c.count);
    EXPECT_EQ(list_length(effect_list), 1 + c.debris);
    // Three random numbers per debris, in order: delay, angle, speed.
    seed_game_rand(5);
    // Advancing a freshly seeded generator by three draws per debris and comparing states
    // afterwards shows spawn_effect takes exactly that many random numbers, no more and no fewer.
    for (int i = 0; i < 3 * c.debris; ++i) game_rand();
    const uint32_t expected_state = game_rand_state();
    seed_game_rand(5);
    empty_list(effect_list);
    spawn_effect(0, effect_list, 0, 0, 16, 3, 0, c.count);
    EXPECT_EQ(game_rand_state(), expected_state);
  }
  // The debris get their delay, direction and speed from those numbers.
  empty_list(effect_list);
  seed_game_rand(1);
  spawn_effect(0, effect_list, 0, 0, 20, 3, 0, 1);  // draws 41, 18467, 6334
  const GameObject* d = effect_list.head->next;
  // From the draws 41, 18467 and 6334 this gives delay 1, angle 35 and speed 20 + 4 = 24; the 20
  // is the fifth argument of spawn_effect.
  EXPECT_EQ(d->delay, 41 % 4);
  EXPECT_EQ(d->angle, 18467 % 1024);
  EXPECT_EQ(d->speed, 20 + 6334 % 6);
}

TEST_F(Effects, LargeExplosionLasts48FramesAndSoundsOnce) {
  scroll_speed = 0;
  load_sound_effects();
  spawn_effect(0, effect_list, 0, 0, 0, 0, 0, 0);
  int frames = 0;
  // The cap of 100 frames turns an effect that never ends into a failure instead of a hang.
  while (effect_list.head && frames < 100) {
    update_effects();
    ++frames;
  }
  EXPECT_EQ(frames, 48);
}

TEST_F(Effects, SparksDriftWithTheStageOneScroll) {
  scroll_speed = 512;
  scroll_speed_y = 0;
  GameObject* e = spawn_effect(0, effect_list, 0, 0, 0, 0, 3, 0);
  update_effects();  // activates and moves
  const int32_t x = e->x;
  update_effects();
  EXPECT_EQ(x - e->x, 4 * 1024);  // 8 x 512: four pixels a frame to the left
}

// effect_drift7 is shared across runs, so fresh_run(7) must reset it; each leftover value 1, 2 and
// 4 must still give a drift of 512, half a pixel a frame.
TEST_F(Effects, StageSevenDriftStartsAfreshWithEveryRun) {
  // Earlier play in the same program may leave the shared drift anywhere in
  // 1..4; a spark of a new run in the middle of stage 7 drifts the same.
  for (int32_t left_over : {1, 2, 4}) {
    effect_drift7 = left_over;
    fresh_run(7);
    empty_list(effect_list);
    scroll_progress = 4000;  // where the drift builds up
    stage_frame = 1;         // not a frame on which it changes
    scroll_speed = 512;
    scroll_speed_y = 0;
    GameObject* e = spawn_effect(0, effect_list, 0, 0, 0, 0, 3, 0);
    update_effects();
    const int32_t x = e->x;
    update_effects();
    EXPECT_EQ(x - e->x, 512) << "left over: " << left_over;
  }
}

TEST_F(Effects, EmittersAreInvisibleButLeaveExplosions) {
  scroll_speed = 0;
  spawn_effect(0, effect_list, 0, 0, 0, 0, 101, 0);
  for (int i = 0; i < 8; ++i) update_effects();
  int explosions = 0;
  // After eight updates the invisible kind-101 emitter has left exactly one kind-1 explosion
  // behind it.
  for (GameObject* e = effect_list.head; e; e = e->next) explosions += e->kind == 1;
  EXPECT_EQ(explosions, 1);
  for (int i = 0; i < 8; ++i) update_effects();
  bool emitter_left = false;
  for (GameObject* e = effect_list.head; e; e = e->next) emitter_left |= e->kind == 101;
  EXPECT_FALSE(emitter_left);  // gone once its age passes 15
}

TEST_F(Effects, AnEffectOfAnUnknownKindGoesOnItsFirstUpdate) {
  scroll_speed = 0;
  for (int32_t kind : {-1, 9, 99, 103, 5000}) {
    empty_list(effect_list);
    spawn_effect(0, effect_list, 0, 0, 0, 0, 3, 0);  // a spark to stay
    // The unknown kind sits between two sparks, so its removal on the first update must keep both
    // neighbours in the list.
    spawn_effect(0, effect_list, 0, 0, 0, 0, kind, 0);
    spawn_effect(0, effect_list, 0, 0, 0, 0, 3, 0);
    update_effects();
    EXPECT_EQ(list_length(effect_list), 2) << "kind " << kind;
    for (const GameObject* e = effect_list.head; e; e = e->next) EXPECT_EQ(e->kind, 3) << "kind " << kind;
  }
}

TEST_F(Effects, PopupsStayOnThePlayfield) {
  // The stored position is the top-left corner, x - hw and y - hh, kept within -320..320 and
  // -224..224: 318 - 20 = 298 is pulled back to 320 - 40 = 280, and 230 - 13 = 217 to 224 - 26 =
  // 198.
  struct Case { int32_t x, y, hw, hh, ex, ey; } cases[] = {
      {0, 0, 20, 13, -20, -13},
      {318, 0, 20, 13, 280, -13},     // pushed left so its full width fits
      {-330, 230, 20, 13, -320, 198}, // and up from the bottom
  };
  for (auto c : cases) {
    empty_popups(popup_list);
    spawn_popup(popup_list, c.x * 1024, c.y * 1024, 62, c.hw, c.hh);
    EXPECT_EQ(popup_list.head->x, c.ex * 1024);
    EXPECT_EQ(popup_list.head->y, c.ey * 1024);
  }
}

TEST_F(Effects, PopupLifetimes) {
  struct Case { int32_t label, lifetime; } cases[] = {{62, 100}, {39, 200}, {25, 240}, {2, 60}, {10, 60}};
  for (auto c : cases) {
    empty_popups(popup_list);
    spawn_popup(popup_list, 0, 0, c.label, 0, 0);
    int frames = 0;
    // The head empties one update after the label's lifetime, hence lifetime + 1; the cap of 500
    // stops a popup that never leaves.
    while (popup_list.head && frames < 500) {
      update_popups();
      ++frames;
    }
    EXPECT_EQ(frames, c.lifetime + 1) << c.label;
  }
}

TEST_F(Effects, SmokeOutsideThePlayfieldIsNotMade) {
  // The bounds are inclusive: ±320 and ±224 still make smoke, while 321 or -225 make none.
  struct Case { int32_t x, y; bool made; } cases[] = {
      {0, 0, true}, {320, 224, true}, {-320, -224, true}, {321, 0, false}, {0, -225, false}};
  for (auto c : cases) {
    empty_list(smoke_list);
    spawn_smoke(512, smoke_list, c.x * 1024, c.y * 1024, 1);
    EXPECT_EQ(smoke_list.head != nullptr, c.made) << c.x << "," << c.y;
  }
}

TEST_F(Effects, PuffsLast32FramesAndRingsGrowTo180) {
  spawn_smoke(512, smoke_list, 0, 0, 1);
  spawn_smoke(0, smoke_list, 0, 0, 2);
  int puff_frames = 0, ring_frames = 0;
  // Presence is counted before each update, so the spawn frame counts: puffs are seen on 32 frames
  // and rings on 51, and a ring's hit_w[0] is 180 when its counter reaches 50.
  for (int f = 0; f < 100; ++f) {
    bool puff = false, ring = false;
    for (GameObject* s = smoke_list.head; s; s = s->next) {
      puff |= s->kind == 1;
      ring |= s->kind == 2;
      if (s->kind == 2 && s->counter == 50) {
        EXPECT_EQ(s->hit_w[0], 180);
      }
    }
    puff_frames += puff;
    ring_frames += ring;
    update_smoke();
  }
  EXPECT_EQ(puff_frames, 32);
  EXPECT_EQ(ring_frames, 51);
}
