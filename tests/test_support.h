// Shared set-up for the unit tests: a headless platform rooted beside the
// test program (where the build puts data/), and the start-up tables.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct GameObject;

// Resets the play state the way a fresh stage 1 of a normal run has it.
void fresh_run(int stage = 1);

// Empties every list a boss fight fills: both set-piece lists, enemies,
// their bullets, effects and smoke.
void empty_boss_scene();

// Leaves a boss part as the craft's fire leaves it when it falls: in its
// shot-down state with the state's timer at 0 (no score paid, no blast yet;
// the part's own update takes it from there).
void shoot_down(GameObject& part);

// A quiet stage for enemies placed by hand: the lists empty, the counts
// cleared, the boss not yet come, the map in its first half, no rank or
// respawn guard, no boss warning yet, and the craft parked at (craft_x_px, 0):
// by default far to the left, where no enemy reaches it and safe bullets are
// never refused for being too close.
void quiet_enemy_stage(int stage, int level, int craft_x_px = -250);

// A stage started the way StageSelect starts it, at full power, past its
// START screen, for the preview scenes that write screenshots.
void start_preview_stage(int stage, int level);

// The relative luminance (0..1, as used for text contrast) of a 0xAARRGGBB pixel.
double pixel_luminance(uint32_t p);

// The share of a picture's solid pixels whose relative luminance (as used
// for text contrast) is at or above `at_least`; 0 for an empty picture.
double bright_share(int picture, double at_least);

// The movement table's cosine and sine of an angle (1024 to the turn),
// worked out afresh: 128 times the value for one unit on, truncated.
int32_t table_cos_expected(int32_t angle);
int32_t table_sin_expected(int32_t angle);

// A folder of its own for a test, removed at exit.
std::string scratch_folder(const std::string& name);

// Runs work on a thread of its own. Should it not return within the limit
// (a blocked open, a loop that never ends), the test program stops with a
// message naming it instead of hanging.
void must_return_within(std::chrono::seconds limit, const std::string& what, const std::function<void()>& work);

// A key going down or up for a screen's own frame loop: `frame` is the
// first frame of the screen (counted from 1) whose logic sees it. The key
// changes at the end of the frame before, as the keyboard changes between
// frames, so the checks after a frame's end already see it.
struct KeyEvent {
  int64_t frame;
  int key;
  bool down;
};
// Runs screen() headless with the keys of the script; returns the frames it
// ended. No key is left down afterwards.
int64_t run_with_keys(std::vector<KeyEvent> script, const std::function<void()>& screen);

// The pictures a screen shows on the chosen frames (counted from 1 over the
// frames it ends), taken as they are flipped, while it runs on the keys.
std::vector<std::vector<uint32_t>> pictures_of(std::vector<int64_t> frames, std::vector<KeyEvent> keys,
                                               const std::function<void()>& screen);
// Where tests write pictures for looking at: $KORVANE_PREVIEW_DIR, else
// /tmp/korvane-preview (made when missing).
std::string preview_folder();
