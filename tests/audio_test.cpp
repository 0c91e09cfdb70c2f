// Effect cooldowns and the music slots, on the silent headless mixer.
#include <gtest/gtest.h>

#include "core/audio.h"
#include "core/frame.h"
#include "platform/platform.h"

namespace {

// One frame end for the sound system: cooldowns tick, voices move 17 ms.
void next_frame() {
  tick_se_timers();
  flip_screen();
}

class Audio : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { load_sound_effects(); }
  static void TearDownTestSuite() { load_music(11); }
};

}  // namespace

TEST_F(Audio, EffectsPlayOncePerCooldown) {
  struct Case { int index, cooldown; } cases[] = {{1, 3}, {34, 10}, {24, 4}};
  for (auto c : cases) {
    ASSERT_GT(se_handle[c.index], 0) << "effect " << c.index << " did not load";
    for (int i = 0; i < 20; ++i) next_frame();  // let any earlier cooldown run out
    const int before = sound_play_count(se_handle[c.index]);
    for (int frame = 0; frame < 30; ++frame) {
      play_se(c.index);
      next_frame();
    }
    EXPECT_EQ(sound_play_count(se_handle[c.index]) - before, (30 + c.cooldown - 1) / c.cooldown) << c.index;
  }
}

TEST_F(Audio, WarningPlaysToItsEndBeforeTheBossTrack) {
  load_music(1);
  ASSERT_GT(music_slot[1], 0);
  switch_music(0);
  EXPECT_TRUE(sound_playing(music_slot[0]));
  // The boss phase asks for the warning and the boss track every frame.
  const int warning_frames = sound_length_ms(music_slot[1]) / 17;
  int frames = 0;
  while (!sound_playing(music_slot[2]) && frames < 2000) {
    switch_music(1);
    switch_music(2);
    if (frames == 1) {
      EXPECT_FALSE(sound_playing(music_slot[0]));  // the stage track stopped at once
      EXPECT_TRUE(sound_playing(music_slot[1]));
    }
    next_frame();
    ++frames;
  }
  EXPECT_GE(frames, warning_frames);
  EXPECT_LE(frames, warning_frames + 3);
  EXPECT_EQ(music_mode[1], 3);  // spent
  // A spent warning never comes back, whatever is asked.
  for (int i = 0; i < 50; ++i) {
    switch_music(1);
    switch_music(2);
    next_frame();
  }
  EXPECT_EQ(sound_play_count(music_slot[1]), 1);
  EXPECT_EQ(sound_play_count(music_slot[2]), 1);
  EXPECT_TRUE(sound_playing(music_slot[2]));  // the boss track loops
}

TEST_F(Audio, AskingForTheCurrentSlotChangesNothing) {
  load_music(7);  // stage 7's own track plays once
  switch_music(0);
  const int length = sound_length_ms(music_slot[0]) / 17 + 2;
  for (int i = 0; i < length; ++i) next_frame();
  EXPECT_FALSE(sound_playing(music_slot[0]));
  switch_music(0);
  EXPECT_FALSE(sound_playing(music_slot[0]));
  EXPECT_EQ(sound_play_count(music_slot[0]), 1);
}

TEST_F(Audio, LoadingMusicStopsAndResets) {
  load_music(2);
  switch_music(0);
  const int old = music_slot[0];
  load_music(11);  // the stage-clear silence
  EXPECT_FALSE(sound_playing(old));
  EXPECT_EQ(music_current, -1);
  for (int i = 0; i < 3; ++i) EXPECT_LE(music_slot[i], 0);
  switch_music(1);
  switch_music(2);  // nothing to play, nothing breaks
}
