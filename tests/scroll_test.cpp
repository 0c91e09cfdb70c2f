// The scroll as the player sees it: how many pixels the layers move on each
// frame at every speed the stages use, forward and back, and the far layer
// geared down behind the near one.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_state.h"
#include "play/objects.h"
#include "play/scroll.h"
#include "test_support.h"

namespace {

// A stage just begun, its layers somewhere in the middle of their loops so
// that no wrap falls into the frames watched.
void scroll_from(int stage, int32_t speed, int32_t near, int32_t far) {
  fresh_run(stage);
  reset_scroll();
  set_background_parameters();
  near_scroll = near;
  far_scroll = far;
  scroll_speed = speed;
}

void clear_what_the_map_placed() {
  for (ObjectList* list : {&setpiece_list, &enemy_list, &effect_list}) empty_list(*list);
}

}  // namespace

// Speed is in 1/1024 px per frame: the layer moves by whole pixels as they
// add up, so 1024 is one pixel on every frame, never two every other frame.
TEST(Scroll, PixelsOnEachFrameAtEverySpeed) {
  struct Case {
    int32_t speed;
    std::vector<int32_t> near_px;  // frames 1 to 8
  } cases[] = {
      {0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {256, {0, 0, 0, 1, 0, 0, 0, 1}},
      {512, {0, 1, 0, 1, 0, 1, 0, 1}},
      {768, {0, 1, 1, 1, 0, 1, 1, 1}},
      {1024, {1, 1, 1, 1, 1, 1, 1, 1}},
      {1536, {1, 2, 1, 2, 1, 2, 1, 2}},
      {2048, {2, 2, 2, 2, 2, 2, 2, 2}},
      {4096, {4, 4, 4, 4, 4, 4, 4, 4}},
      {8192, {8, 8, 8, 8, 8, 8, 8, 8}},
      {-512, {0, -1, 0, -1, 0, -1, 0, -1}},
      {-1024, {-1, -1, -1, -1, -1, -1, -1, -1}},
      {-2048, {-2, -2, -2, -2, -2, -2, -2, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scroll speed " << c.speed);
    scroll_from(1, c.speed, 480, 240);
    std::vector<int32_t> near_moves, pixel_moves;
    for (size_t f = 0; f < c.near_px.size(); ++f) {
      const int32_t near_before = near_scroll, pixels_before = scroll_pixels;
      scroll_step();
      near_moves.push_back(near_scroll - near_before);
      pixel_moves.push_back(scroll_pixels - pixels_before);
    }
    EXPECT_EQ(near_moves, c.near_px);
    EXPECT_EQ(pixel_moves, c.near_px);
    clear_what_the_map_placed();
  }
}

// The far layer takes one pixel for every `far_divisor` pixels of the near
// one (2 in stage 1, 8 in stage 5), on the frame the near layer reaches a
// multiple of it; the stage's progress counts the far pixels.
TEST(Scroll, TheFarLayerFollowsGearedDown) {
  struct Case {
    int stage;
    int32_t speed, near_start;
    int frames;
    std::vector<int> far_moves_on;  // frames (from 1) on which the far layer moves
    int32_t far_step;               // by this much each time
  } cases[] = {
      {1, 1024, 480, 8, {2, 4, 6, 8}, 1},
      {1, 512, 480, 8, {4, 8}, 1},
      {1, 2048, 480, 4, {1, 2, 3, 4}, 1},
      {1, 4096, 480, 3, {1, 2, 3}, 2},
      {1, -1024, 480, 6, {2, 4, 6}, -1},
      {5, 512, 0, 48, {16, 32, 48}, 1},  // stage 5: one pixel every 16 frames
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", speed " << c.speed);
    scroll_from(c.stage, c.speed, c.near_start, 240);
    std::vector<int> moved_on;
    for (int f = 1; f <= c.frames; ++f) {
      const int32_t far_before = far_scroll, progress_before = scroll_progress;
      scroll_step();
      if (far_scroll != far_before) {
        moved_on.push_back(f);
        EXPECT_EQ(far_scroll - far_before, c.far_step) << "frame " << f;
        EXPECT_EQ(scroll_progress - progress_before, c.far_step) << "frame " << f;
      }
    }
    EXPECT_EQ(moved_on, c.far_moves_on);
    clear_what_the_map_placed();
  }
}
