// Emblems: which are new after a run, per level, and the announcement's
// lock and time limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "frontend/emblems.h"
#include "frontend/records.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

constexpr int Z = 0x2C;

void clear_all_records() {
  for (int d = 0; d < 4; ++d) {
    clear_flag[d] = clear_main[d] = clear_sub[d] = clear_charge[d] = clear_scored[d] = clear_nodamage[d] = 0;
    for (int i = 0; i < 6; ++i) seen_clear[d][i] = 0;
    for (int k = 0; k < 4; ++k) emblem_flag[d][k] = 0;
  }
}

class Emblems : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_all_records();
    play_kind = PlayKind::Normal;
    difficulty = 1;
    quit_requested = exit_requested = 0;
  }
  void TearDown() override {
    clear_all_records();
    difficulty = 1;
    play_kind = PlayKind::Normal;
  }
};

}  // namespace

TEST_F(Emblems, AFirstClearAnnouncesKindZeroAndALaterOneNothingNew) {
  int kinds[4] = {-1, -1, -1, -1};
  clear_flag[1] = 1;
  clear_main[1] = 1000;
  ASSERT_EQ(take_new_emblems(kinds), 1);
  EXPECT_EQ(kinds[0], 0);
  EXPECT_EQ(emblem_flag[1][0], 1);
  // A second clear with other weapons changes the weapon records but earns nothing.
  clear_main[1] = 1100;
  EXPECT_EQ(take_new_emblems(kinds), 0);
  // The twelfth weapon completes the set.
  clear_main[1] = 1111;
  clear_sub[1] = 1111;
  clear_charge[1] = 1111;
  ASSERT_EQ(take_new_emblems(kinds), 1);
  EXPECT_EQ(kinds[0], 1);
}

TEST_F(Emblems, AllFourAtOnceAreKeptThoughThreeAreShown) {
  int kinds[4];
  clear_flag[2] = clear_scored[2] = clear_nodamage[2] = 1;
  clear_main[2] = clear_sub[2] = clear_charge[2] = 1111;
  difficulty = 2;
  ASSERT_EQ(take_new_emblems(kinds), 4);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(emblem_flag[2][k], 1) << k;
}

TEST_F(Emblems, EachLevelKeepsItsOwn) {
  int kinds[4];
  clear_flag[2] = 1;
  difficulty = 2;
  ASSERT_EQ(take_new_emblems(kinds), 1);
  EXPECT_TRUE(emblem_earned(2, 0));
  EXPECT_FALSE(emblem_earned(1, 0));
  EXPECT_EQ(emblem_flag[1][0], 0);
  difficulty = 1;
  EXPECT_EQ(take_new_emblems(kinds), 0);
}

TEST_F(Emblems, OtherKindsOfRunAnnounceNothingAndSeeNothing) {
  for (PlayKind kind : {PlayKind::Replay, PlayKind::Sample, PlayKind::StageSelect}) {
    clear_all_records();
    clear_flag[1] = 1;
    play_kind = kind;
    int kinds[4];
    EXPECT_EQ(take_new_emblems(kinds), 0);
    EXPECT_EQ(seen_clear[1][0], 0);  // still new for the next normal run
    EXPECT_EQ(emblem_flag[1][0], 0);
    EXPECT_EQ(run_with_keys({}, announce_emblems), 0);
  }
}

TEST_F(Emblems, TheAnnouncementIsLockedFor19FramesAndEndsAt800) {
  struct Case {
    const char* what;
    std::vector<KeyEvent> keys;
    int32_t frames;
  } cases[] = {
      // The screen reads the keys after its frame end: the script's frame
      // f + 1 is the screen's frame f.
      {"nothing pressed", {}, 800},
      {"a press during the lock", {{6, Z, true}, {7, Z, false}}, 800},
      {"held from the start", {{1, Z, true}}, 800},
      {"held through the lock, then pressed again", {{1, Z, true}, {26, Z, false}, {31, Z, true}}, 30},
      {"a press after the lock", {{22, Z, true}}, 21},
  };
  for (const Case& c : cases) {
    clear_all_records();
    clear_flag[1] = 1;
    run_with_keys(c.keys, announce_emblems);
    EXPECT_EQ(announcement_frames, c.frames) << c.what;
  }
}

TEST_F(Emblems, TheAnnouncementLaysOutOneTwoOrThreeEntries) {
  load_startup_pictures();
  // Which rows of the screen hold an entry's plate (at x 250..391).
  struct Case {
    int kinds;  // how many new emblems
    std::vector<int> plate_tops;
    const char* name;
  } cases[] = {{1, {170}, "emblem_one.png"}, {2, {93, 273}, "emblem_two.png"}, {3, {48, 190, 332}, "emblem_three.png"}};
  for (const Case& c : cases) {
    clear_all_records();
    clear_flag[1] = 1;
    if (c.kinds >= 2) clear_main[1] = clear_sub[1] = clear_charge[1] = 1111;
    if (c.kinds >= 3) clear_scored[1] = 1;
    const auto pictures = pictures_of({30}, {{40, Z, true}}, announce_emblems);
    ASSERT_EQ(pictures.size(), 1u);
    const std::vector<uint32_t>& shown = pictures[0];
    for (int top : c.plate_tops) {
      // The plate's gold frame at its left edge, a row into it.
      EXPECT_NE(shown[(top + 20) * screen_w + 252] & 0xFFFFFF, 0u) << c.name << " " << top;
    }
    // Nothing where no plate is.
    for (int y : {5, 470}) EXPECT_EQ(shown[y * screen_w + 252] & 0xFFFFFF, 0u) << c.name << " " << y;
    save_png(preview_folder() + "/" + c.name, shown.data());
  }
}

// Beside the grid the page names what its rows and columns stand for: each
// row's level on its left, the emblem of each column number on its right.
// The names do not depend on what has been earned.
TEST_F(Emblems, ThePageNamesTheLevelOfEachRowAndTheEmblemOfEachColumn) {
  load_startup_pictures();
  open_screen_pictures(LoadGroup::Title);
  // The lit pixels of a box of the page.
  const auto box = [](int x0, int y0, int x1, int y1) {
    std::vector<uint32_t> px;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) px.push_back(framebuffer()[y * screen_w + x] & 0xFFFFFF);
    return px;
  };
  const auto lit = [](const std::vector<uint32_t>& px) {
    return std::count_if(px.begin(), px.end(), [](uint32_t p) { return p != 0; });
  };
  std::vector<std::vector<uint32_t>> first_names;
  for (bool earned : {false, true}) {
    clear_all_records();
    if (earned) clear_flag[0] = clear_flag[2] = clear_nodamage[3] = 1;
    clear_framebuffer();
    draw_emblem_page();
    // Rows are 53 px apart from y 89; the grid spans x 220..421.
    std::vector<std::vector<uint32_t>> names;
    for (int r = 0; r < 4; ++r) names.push_back(box(140, 89 + 53 * r, 220, 89 + 53 * r + 45));
    // The right of the grid, in four lines from the height of its first row.
    for (int k = 0; k < 4; ++k) names.push_back(box(424, 90 + 26 * k, 640, 90 + 26 * k + 22));
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_GT(lit(names[i]), 50) << "name " << i << " is missing";
      for (size_t j = 0; j < i; ++j) EXPECT_NE(names[i], names[j]) << "names " << j << " and " << i << " are the same";
    }
    if (first_names.empty()) {
      first_names = names;
    } else {
      EXPECT_EQ(names, first_names) << "the names change with the emblems earned";
    }
    // Nothing further out: the left edge of the screen stays dark.
    EXPECT_EQ(lit(box(0, 77, 140, 306)), 0);
  }
  save_png(preview_folder() + "/emblem_page.png", framebuffer());
  close_screen_pictures(LoadGroup::Title);
  clear_framebuffer();
}
