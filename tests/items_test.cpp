// Items: drift, hover, attraction and pickup effects.
#include <gtest/gtest.h>

#include "bosses/setpieces.h"
#include "core/game_state.h"
#include "play/items.h"
#include "play/player.h"
#include "test_support.h"

namespace {

// Adds a live item (state 1) with speed -20 and work_e 512 to item_list. frame picks the kind: 0
// and 1 raise power and 2 the shield. Frame 0 gets hit size 9, the others 16.
GameObject* drop_item(int32_t frame, int32_t x, int32_t y) {
  GameObject* i = new_object();
  i->state = 1;
  i->speed = -20;
  i->work_e = 512;
  i->frame = frame;
  i->hit_w[0] = i->hit_h[0] = frame == 0 ? 9 : 16;
  i->x = x;
  i->y = y;
  append_object(item_list, i);
  return i;
}

// Each test starts from fresh_run(1) with no items or popups and the player at 0,0, so an item
// dropped there is collected on the first update.
class Items : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_run(1);
    empty_list(item_list);
    empty_popups(popup_list);
    player.x = 0;
    player.y = 0;
  }
  void TearDown() override {
    empty_list(item_list);
    empty_popups(popup_list);
  }
  // Label of the first popup, or -1 when the pickup showed none.
  int32_t first_label() const { return popup_list.head ? popup_list.head->label : -1; }
};

}  // namespace

TEST_F(Items, PickupEffects) {
  struct Case {
    int32_t frame;
    int16_t power_before, power_after;
    int16_t shield_before, shield_after;
    int32_t label;
    int32_t score;
  } cases[] = {
      {0, 44, 46, 0, 0, 39, 0},    // 44 / 15 = 2, 46 / 15 = 3
      {0, 46, 48, 0, 0, -1, 0},    // same level: no label
      {1, 118, 120, 0, 0, 40, 0},  // reaches the top
      {0, 120, 120, 0, 0, 48, 1000},   // full power: small bonus on normal
      {1, 120, 120, 0, 0, 49, 10000},  // large bonus
      {2, 15, 15, 0, 1, 43, 0},
      {2, 15, 15, 1, 2, 44, 0},
      {2, 15, 15, 2, 3, 2, 0},
      {2, 15, 15, 3, 3, 49, 10000},
  };
  // Popups and score are cleared for each case, so the label and score come from this pickup
  // alone. Shield items raise the level up to 3, after which they give the 10000 bonus instead.
  for (const Case& c : cases) {
    empty_popups(popup_list);
    run_score = 0;
    power = c.power_before;
    shield_level = c.shield_before;
    drop_item(c.frame, 0, 0);
    update_items();
    EXPECT_EQ(item_list.head, nullptr);  // collected and removed
    EXPECT_EQ(power, c.power_after);
    EXPECT_EQ(shield_level, c.shield_after);
    EXPECT_EQ(first_label(), c.label);
    EXPECT_EQ(run_score, c.score);
  }
}

// With boss_phase at 9, a shield item at full shield gives neither the bonus nor its popup.
TEST_F(Items, NoBonusScoreWhileTheBossIsHere) {
  boss_phase = 9;
  shield_level = 3;
  run_score = 0;
  drop_item(2, 0, 0);
  update_items();
  EXPECT_EQ(run_score, 0);
  EXPECT_EQ(popup_list.head, nullptr);
}

// Positions are in 1024ths of a pixel. The item moves right for its first updates, stops on the
// 20th, hovers, then leaves left at speed 35, and stays in the list even far past the left edge.
TEST_F(Items, AnUntouchedItemDriftsHoversAndLeaves) {
  player.y = 200 * 1024;  // never within reach of the item's row
  GameObject* i = drop_item(0, 100 * 1024, -150 * 1024);
  int32_t x = i->x;
  for (int f = 0; f < 19; ++f) update_items();
  EXPECT_GT(i->x, x);  // moving right against the scroll
  update_items();
  EXPECT_EQ(i->speed, 0);
  x = i->x;
  for (int f = 0; f < 40; ++f) update_items();
  EXPECT_EQ(i->x, x);  // hovering
  for (int f = 0; f < 200; ++f) update_items();
  EXPECT_EQ(i->speed, 35);
  EXPECT_LT(i->x, x);
  for (int f = 0; f < 2000; ++f) update_items();
  EXPECT_EQ(item_list.head, i);  // never removed at the left edge
}

// work_i[0] marks homing: it is set within 120 px, kept at any distance afterwards, and cleared
// while death_timer is nonzero.
TEST_F(Items, AttractionWithin120PxUntilTheCraftDies) {
  GameObject* i = drop_item(0, 150 * 1024, 0);
  update_items();
  EXPECT_EQ(i->work_i[0], 0);
  i->x = 115 * 1024;  // it drifts 2.5 px right before it looks: 117.5 px away
  update_items();
  EXPECT_EQ(i->work_i[0], 1);
  i->x = 400 * 1024;  // keeps homing beyond 120 px
  update_items();
  EXPECT_EQ(i->work_i[0], 1);
  EXPECT_EQ(i->work_e, 512);
  death_timer = 1;
  update_items();
  EXPECT_EQ(i->work_i[0], 0);
  death_timer = 0;
}

// An item below the playfield is removed on its next update even when it is far from the player.
TEST_F(Items, ItemsFallingBelowThePlayfieldGo) {
  drop_item(0, 0, (224 + 31) * 1024);
  player.x = 300 * 1024;
  update_items();
  EXPECT_EQ(item_list.head, nullptr);
}
