// The opening demo's own loop, driven by keys pressed frame by frame: how a
// shot skips it, a closed window, and the title picture it ends on.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/audio.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "platform/platform.h"
#include "play/demo.h"
#include "play/game_math.h"
#include "test_support.h"

namespace {

constexpr int Z = 0x2C;  // the shot key of the default bindings

class OpeningDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    quit_requested = exit_requested = 0;
    clear_close_request();
    default_key_bindings();
    // A demo that never ended would stop here instead of hanging.
    frames_left = 3000;
  }
  void TearDown() override {
    frames_left = -1;
    clear_close_request();
    quit_requested = exit_requested = 0;
    stage_over = 0;
    current_stage = 1;
  }
};

// The frames the demo shows on its own: 1600 of the scene, then the title
// layers slide in by 8 px a frame from 641 until they meet.
constexpr int64_t whole_demo_frames = 1680;

}  // namespace

TEST_F(OpeningDemo, OnlyAFreshShotPressSkipsIt) {
  struct Case {
    const char* what;
    std::vector<KeyEvent> keys;
    int64_t frames_shown;
  } cases[] = {
      {"held from before the start, never let go", {{1, Z, true}}, whole_demo_frames},
      {"held from the start, let go and pressed again", {{1, Z, true}, {40, Z, false}, {70, Z, true}}, 69},
      {"pressed after the start", {{25, Z, true}}, 24},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_with_keys(c.keys, opening_demo), c.frames_shown) << c.what;
    EXPECT_EQ(quit_requested, 0) << c.what;
  }
}

TEST_F(OpeningDemo, AClosedWindowLeavesAtOnce) {
  frames_left = 200;  // the window closes at the end of frame 200
  EXPECT_EQ(run_with_keys({}, opening_demo), 200);
  EXPECT_EQ(quit_requested, 1);
  EXPECT_EQ(stage_frame, 201) << "the frame drawn before the closed window was seen is the last";
  EXPECT_LE(screen_sprites[screen_pic::demo_walk], 0) << "the scene's pictures are deleted on the way out";
}

TEST_F(OpeningDemo, UntouchedItEndsOnTheTitlePictureWithItsMusic) {
  seed_game_rand(1);
  EXPECT_EQ(run_with_keys({}, opening_demo), whole_demo_frames);
  EXPECT_EQ(music_track, 0);
  EXPECT_EQ(music_current, 0);
  const std::vector<uint32_t> left(framebuffer(), framebuffer() + screen_w * screen_h);

  // The spray of grit took one random number per grain, sixteen on each
  // even frame of 726..764, and nothing else did.
  const uint32_t after_demo = game_rand_state();
  seed_game_rand(1);
  for (int i = 0; i < 20 * 16; ++i) game_rand();
  EXPECT_EQ(game_rand_state(), after_demo);

  // The title's own first picture: its two layers and the logo.
  open_screen_pictures(LoadGroup::Title);
  clear_framebuffer();
  draw_picture(0, 0, screen_sheet("tetlebg.bmp"));
  draw_picture(0, 0, screen_sheet("tetlebg2.bmp"));
  draw_picture(140, 5, screen_sprites[screen_pic::title_logo]);
  const std::vector<uint32_t> title(framebuffer(), framebuffer() + screen_w * screen_h);
  close_screen_pictures(LoadGroup::Title);
  clear_framebuffer();
  ASSERT_NE(title, std::vector<uint32_t>(title.size(), 0u)) << "the title's pictures did not load";
  EXPECT_TRUE(left == title) << "the demo does not leave the title picture on the screen";
}
