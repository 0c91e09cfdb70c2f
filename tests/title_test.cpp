// The title's own loop, driven by keys pressed frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/seams.h"
#include "frontend/title.h"
#include "platform/platform.h"

namespace {

// A key goes down or up at the end of the frame before `frame`, as the
// keyboard changes between frames: the checks after a frame's end (Escape,
// the reset key) already see it.
struct KeyEvent {
  int64_t frame;  // the first title frame whose logic sees it
  int key;
  bool down;
};

std::vector<KeyEvent> script;
int64_t first_frame_end = 0;

void press_for(int64_t frame) {
  for (const KeyEvent& e : script)
    if (e.frame == frame) headless_set_key(e.key, e.down);
}

// The keys of the next title frame go down or up at this frame's end.
void next_frame_keys(int64_t frames_ended_now) { press_for(frames_ended_now - first_frame_end + 1); }

// Runs the title on the script; returns the title frame on which it left.
int64_t run_title_on(std::vector<KeyEvent> events) {
  script = std::move(events);
  // Should the title fail to leave, Escape ends it.
  script.push_back({60, key_escape, true});
  headless_clear_keys();
  quit_requested = exit_requested = 0;
  void (*saved)(int64_t) = seams.frame_ended;
  seams.frame_ended = next_frame_keys;
  first_frame_end = frames_ended;
  press_for(1);
  run_title();
  seams.frame_ended = saved;
  headless_clear_keys();
  return frames_ended - first_frame_end;
}

constexpr int Z = 0x2C;
constexpr int R = 0x13;

}  // namespace

TEST(Title, TheResetKeyOutweighsAChoiceInTheSameFrame) {
  struct Case {
    const char* what;
    std::vector<KeyEvent> events;
    int64_t leaves_on;
  } cases[] = {
      {"START alone leaves", {{3, Z, true}}, 3},
      {"START with reset stays; START later leaves",
       {{3, Z, true}, {3, R, true}, {5, Z, false}, {5, R, false}, {6, Z, true}},
       6},
      {"END with reset stays; START later leaves",
       {{2, key_arrow_down, true}, {3, key_arrow_down, false}, {4, key_arrow_down, true}, {5, key_arrow_down, false},
        {6, Z, true}, {6, R, true}, {8, Z, false}, {8, R, false},
        {8, key_arrow_down, true}, {9, key_arrow_down, false}, {10, Z, true}},
       10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_title_on(c.events), c.leaves_on) << c.what;
    EXPECT_EQ(current_stage, 1) << c.what;
    EXPECT_EQ(play_kind, PlayKind::Normal) << c.what;
    EXPECT_EQ(exit_requested, 0) << c.what;
  }
  exit_requested = 0;
}
