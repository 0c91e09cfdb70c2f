// The title's own loop, driven by keys pressed frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "core/seams.h"
#include "core/text.h"
#include "frontend/records.h"
#include "frontend/replay.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "play/player.h"
#include "test_support.h"

namespace {

int64_t escape_frame = 60;

// Runs the title on the script; returns the title frame on which it left.
int64_t run_title_on(std::vector<KeyEvent> events) {
  // Should the title fail to leave, Escape ends it.
  events.push_back({escape_frame, key_escape, true});
  quit_requested = exit_requested = 0;
  return run_with_keys(std::move(events), run_title);
}

constexpr int Z = 0x2C;
constexpr int R = 0x13;

}  // namespace

namespace {

// Key presses of one frame each, two frames apart from `first` on.
std::vector<KeyEvent> taps(int64_t first, std::initializer_list<int> keys) {
  std::vector<KeyEvent> out;
  for (int key : keys) {
    out.push_back({first, key, true});
    out.push_back({first + 1, key, false});
    first += 2;
  }
  return out;
}

std::vector<KeyEvent> joined(std::vector<KeyEvent> a, const std::vector<KeyEvent>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST(Title, TheResetKeyOutweighsAChoiceInTheSameFrame) {
  const int down = key_arrow_down;
  struct Case {
    const char* what;
    std::vector<KeyEvent> events;
    int64_t leaves_on;
  } cases[] = {
      // START, NORMAL, then the weapons as they are.
      {"a run starts", taps(2, {Z, Z, Z}), 6},
      {"the weapons' shot with reset stays; START later leaves",
       joined(taps(2, {Z, Z}), {{6, Z, true}, {6, R, true}, {8, Z, false}, {8, R, false}, {10, Z, true}, {11, Z, false},
                                 {12, Z, true}, {13, Z, false}, {14, Z, true}}),
       14},
      {"END with reset stays; START later leaves",
       joined(taps(2, {down, down, down, down, down}),
              // The menu stays on END; down wraps to START.
              joined({{12, Z, true}, {12, R, true}, {14, Z, false}, {14, R, false}}, taps(16, {down, Z, Z, Z}))),
       22},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_title_on(c.events), c.leaves_on) << c.what;
    EXPECT_EQ(current_stage, 1) << c.what;
    EXPECT_EQ(play_kind, PlayKind::Normal) << c.what;
    EXPECT_EQ(exit_requested, 0) << c.what;
  }
  exit_requested = 0;
}

namespace {

// One frame of a title screen on hand-made input, with its edges.
TitleInput tap(int bits) {
  TitleInput in;
  in.bits = bits;
  in.up = bits & input_up;
  in.down = bits & input_down;
  in.left = bits & input_left;
  in.right = bits & input_right;
  in.shot = bits & input_shot;
  return in;
}
TitleInput hold(int bits) {
  TitleInput in;
  in.bits = bits;
  return in;
}

void on_screen(int32_t state, int32_t cursor) {
  start_title_visit();
  title_state = state;
  title_cursor = cursor;
}

}  // namespace

TEST(Title, AnUntouchedMainMenuPlaysTheDemonstrationAfter400Frames) {
  difficulty = 3;
  escape_frame = 1000;
  EXPECT_EQ(run_title_on({}), 400);
  escape_frame = 60;
  EXPECT_EQ(play_kind, PlayKind::Sample);
  EXPECT_EQ(difficulty, 1);
  EXPECT_EQ(current_stage, 1);
  EXPECT_EQ(exit_requested, 0);
  // A press starts the count again.
  escape_frame = 1000;
  EXPECT_EQ(run_title_on({{300, key_arrow_down, true}, {301, key_arrow_down, false}}), 700);
  escape_frame = 60;
  play_kind = PlayKind::Normal;
}

TEST(Title, EveryWayIntoTheLevelSelectionStartsOnNormal) {
  struct Case {
    int item;
    PlayKind kind;
  } cases[] = {{0, PlayKind::Normal}, {1, PlayKind::StageSelect}, {2, PlayKind::Replay}};
  for (const Case& c : cases) {
    on_screen(title_main, c.item);
    difficulty = 3;
    title_frame(tap(input_shot));
    EXPECT_EQ(title_state, title_level) << c.item;
    EXPECT_EQ(title_cursor, 1) << c.item;
    EXPECT_EQ(difficulty, 1) << c.item;
    EXPECT_EQ(play_kind, c.kind) << c.item;
    // Moving the cursor changes the level at once.
    title_frame(tap(input_up));
    EXPECT_EQ(difficulty, 0) << c.item;
    title_frame(tap(input_up));
    EXPECT_EQ(difficulty, 3) << c.item;
  }
  difficulty = 1;
  play_kind = PlayKind::Normal;
}

TEST(Title, TheStageSelectionOffersTheStagesReached) {
  struct Case {
    int32_t record;
    int32_t stages;
  } cases[] = {{-5, 1}, {0, 1}, {1, 1}, {4, 4}, {7, 7}, {9, 7}};
  for (const Case& c : cases) {
    stage_reached[2] = c.record;
    EXPECT_EQ(selectable_stages(2), c.stages) << c.record;
    // Right from the last offered stage wraps to stage 1; left from 1 to the last.
    difficulty = 2;
    on_screen(title_stage, 0);
    title_frame(tap(input_left));
    EXPECT_EQ(chosen_stage(), c.stages) << c.record;
    title_frame(tap(input_right));
    EXPECT_EQ(chosen_stage(), 1) << c.record;
    // Shot starts a stage-select run of that stage through the weapons.
    title_frame(tap(input_left));
    title_frame(tap(input_shot));
    EXPECT_EQ(current_stage, c.stages) << c.record;
    EXPECT_EQ(play_kind, PlayKind::StageSelect) << c.record;
    EXPECT_EQ(title_state, title_weapons) << c.record;
  }
  stage_reached[2] = 0;
  difficulty = 1;
  play_kind = PlayKind::Normal;
}

TEST(Title, RankRunsWhileHeldAndStopsAtItsEnds) {
  on_screen(title_stage, 1);
  select_rank = 3;
  const int32_t expected_down[] = {2, 1, 0, 0, 0};
  for (int32_t want : expected_down) {
    title_frame(hold(input_left));  // no new press: it is held
    EXPECT_EQ(select_rank, want);
  }
  select_rank = 99;
  for (int32_t want : {100, 100}) {
    title_frame(hold(input_right));
    EXPECT_EQ(select_rank, want);
  }
  select_rank = 0;
}

TEST(Title, PowerAndShieldWrapOnePerPress) {
  struct Case {
    int row;
    int32_t* value;
    int32_t from;
    int bits;
    bool fresh;  // a new press; a held key changes nothing
    int32_t to;
  } cases[] = {
      {2, &select_power, 1, input_left, true, 8},  {2, &select_power, 8, input_right, true, 1},
      {2, &select_power, 4, input_right, false, 4}, {3, &select_shield, 0, input_left, true, 3},
      {3, &select_shield, 3, input_right, true, 0}, {3, &select_shield, 2, input_right, true, 3},
  };
  for (const Case& c : cases) {
    on_screen(title_stage, c.row);
    *c.value = c.from;
    title_frame(c.fresh ? tap(c.bits) : hold(c.bits));
    EXPECT_EQ(*c.value, c.to) << c.row << " from " << c.from;
  }
  select_power = 1;
  select_shield = 0;
}

TEST(Title, ShieldThreeShowsTheWordMaximum) {
  load_startup_pictures();
  open_screen_pictures(LoadGroup::Title);
  // What the row shows right of SHIELD, against the word and the number drawn alone.
  auto row_pixels = [] {
    std::vector<uint32_t> px;
    for (int y = 256; y < 280; ++y)
      for (int x = 236; x < 640; ++x) px.push_back(framebuffer()[y * screen_w + x]);
    return px;
  };
  auto alone = [&](void (*draw)()) {
    clear_framebuffer();
    draw_picture(0, 0, screen_sheet("tetlebg.bmp"));
    draw_picture(0, 0, screen_sheet("tetlebg2.bmp"));
    draw();
    return row_pixels();
  };
  for (int32_t shield : {2, 3}) {
    on_screen(title_stage, 0);
    select_shield = shield;
    clear_framebuffer();
    title_frame(TitleInput{});
    const std::vector<uint32_t> shown = row_pixels();
    const std::vector<uint32_t> word = alone([] {
      draw_text(172, 256, "SHIELD");
      draw_text(421, 256, "MAXIMUM");
    });
    const std::vector<uint32_t> number = alone([] {
      draw_text(172, 256, "SHIELD");
      draw_number(select_shield, 240, 256, 10);
    });
    EXPECT_EQ(shown == word, shield == 3) << shield;
    EXPECT_EQ(shown == number, shield != 3) << shield;
  }
  clear_framebuffer();
  close_screen_pictures(LoadGroup::Title);
  select_shield = 0;
}

TEST(Title, TheReplayBrowserScrollsOneLineFromLine29To30) {
  replay_names.clear();
  for (int i = 0; i < 30; ++i) replay_names.push_back("r" + std::to_string(i) + ".rpy");
  on_screen(title_replays, 0);
  for (int i = 1; i <= 28; ++i) title_frame(tap(input_down));
  EXPECT_EQ(title_cursor, 28);
  EXPECT_EQ(replay_browser_top(), 0);  // line 29 is the last one shown
  title_frame(tap(input_down));
  EXPECT_EQ(title_cursor, 29);
  EXPECT_EQ(replay_browser_top(), 1);
  // Down from the last wraps to the first, and the window follows it.
  title_frame(tap(input_down));
  EXPECT_EQ(title_cursor, 0);
  EXPECT_EQ(replay_browser_top(), 0);
  title_frame(tap(input_up));
  EXPECT_EQ(title_cursor, 29);
  EXPECT_EQ(replay_browser_top(), 1);
  replay_names.clear();
}

TEST(Title, AnEmptyReplayBrowserReturnsToTheMainMenu) {
  replay_names.clear();
  play_kind = PlayKind::Replay;
  on_screen(title_replays, 0);
  EXPECT_FALSE(title_frame(tap(input_shot)));
  EXPECT_EQ(title_state, title_main);
  EXPECT_EQ(play_kind, PlayKind::Normal);
}

// With no replay to choose, the screen tells the player how to go back, with
// the shot key as it is bound now, the way the main menu names its keys.
TEST(Title, AnEmptyReplayBrowserNamesTheKeyBack) {
  load_startup_pictures();
  replay_names.clear();
  const int32_t shot_key = key_bind[bind_shot];
  struct Case {
    int32_t key;
    const char* hint;
  } cases[] = {{0x2C, "Z BACK   ESCAPE QUIT"}, {0x2D, "X BACK   ESCAPE QUIT"}};
  for (const Case& c : cases) {
    key_bind[bind_shot] = c.key;
    on_screen(title_replays, 0);
    clear_framebuffer();
    title_frame(TitleInput{});
    const std::vector<uint32_t> shown(framebuffer(), framebuffer() + screen_w * screen_h);
    clear_framebuffer();
    draw_text(16, 3, "NOTHING");
    draw_key_hint(c.hint);
    const std::vector<uint32_t> want(framebuffer(), framebuffer() + screen_w * screen_h);
    EXPECT_TRUE(shown == want) << c.hint;
  }
  key_bind[bind_shot] = shot_key;
  clear_framebuffer();
}

TEST(Title, TheResetKeyOnTheWeaponSelectionReturnsToTheMainMenu) {
  // START, NORMAL, then R on the weapon selection; Escape (frame 60) ends the title.
  run_title_on(joined(taps(2, {Z, Z}), {{8, R, true}, {9, R, false}}));
  EXPECT_EQ(title_state, title_main);
  EXPECT_EQ(title_cursor, 0);
  exit_requested = 0;
  play_kind = PlayKind::Normal;
}

TEST(Title, TheWeaponHighlightPulsesOverTwelveFrames) {
  on_screen(title_weapons, 0);
  const int32_t want[] = {200, 160, 120, 80, 40, 0, 40, 80, 120, 160, 200, 240, 200};
  for (int32_t level : want) {
    title_frame(TitleInput{});
    EXPECT_EQ(weapon_highlight(), level);
  }
}

TEST(Title, TheWeaponSelectionSetsTheLoadoutAndLeaves) {
  on_screen(title_weapons, 0);
  loadout[0] = loadout[1] = loadout[2] = 0;
  const int presses[] = {input_left, input_down, input_right, input_down, input_down, input_down, input_right,
                         input_right};
  for (int bits : presses) EXPECT_FALSE(title_frame(tap(bits)));
  // Left on main wraps to 3; the rows wrap from charge back to main, so the
  // sub weapon takes three presses to the right in all.
  EXPECT_EQ(loadout[0], 3);
  EXPECT_EQ(loadout[1], 3);
  EXPECT_EQ(loadout[2], 0);
  EXPECT_TRUE(title_frame(tap(input_shot)));
  loadout[0] = loadout[1] = loadout[2] = 0;
}
