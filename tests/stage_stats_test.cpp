// The driver's per-stage statistics count what really happened.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/stage_stats.h"
#include "play/collision.h"
#include "play/items.h"
#include "play/player.h"
#include "test_support.h"

// fresh_run is called a second time after the counters have been dirtied, so the test shows it
// clears them rather than relying on them starting at zero.
TEST(StageStats, ARunStartsFromNothing) {
  fresh_run(3);
  stage_stats[3].enemies_created = 5;
  stage_stats[3].hits_taken = 2;
  fresh_run(3);
  EXPECT_EQ(stage_stats[3].enemies_created, 0);
  EXPECT_EQ(stage_stats[3].hits_taken, 0);
}

TEST(StageStats, OnlyHitsThatLandAreTaken) {
  struct Case {
    bool invincible;
    int32_t hp;
    int16_t shield;
    int64_t taken;
    int64_t lost;
  } cases[] = {
      {false, 3, 0, 1, 1},  // a life lost
      {false, 3, 2, 1, 0},  // the shield takes it
      {true, 3, 0, 0, 0},   // an invincible craft takes nothing
      {false, 0, 0, 0, 0},  // already down
  };
  // Each case starts a new run, so counts never carry over between cases. The test expects
  // current_stats() to read the same counters as stage 2's entry.
  for (const Case& c : cases) {
    fresh_run(2);
    invincible_craft = c.invincible;
    player.hp = c.hp;
    shield_level = c.shield;
    damage_player(effect_list, player_list, 1);
    EXPECT_EQ(stage_stats[2].hits_taken, c.taken);
    EXPECT_EQ(current_stats().hits_taken, c.taken);
    EXPECT_EQ(stage_stats[2].lives_lost, c.lost);
  }
  // invincible_craft is a global left true by the third case, and fresh_run does not reset it.
  invincible_craft = false;
  empty_list(effect_list);
}

TEST(StageStats, DestroyedByThePlayerAndCollected) {
  fresh_run(4);
  GameObject enemy{};
  GameObject piece{};
  destroy_enemy(enemy, player_list, popup_list);
  destroy_setpiece(piece, player_list, item_list, popup_list);
  // One enemy and one set piece, each credited to the player, make 2.
  EXPECT_EQ(stage_stats[4].destroyed_by_player, 2);

  player.x = player.y = 0;
  GameObject* item = new_object();
  item->state = 1;
  item->hit_w[0] = item->hit_h[0] = 9;
  append_object(item_list, item);
  GameObject* far_item = new_object();
  far_item->state = 1;
  // Positions are 1024 to the pixel, so this item sits 300 pixels away and out of reach of the
  // craft at the origin. Only the first item overlaps the craft and is collected.
  far_item->x = 300 * 1024;
  far_item->hit_w[0] = far_item->hit_h[0] = 9;
  append_object(item_list, far_item);
  update_items();
  EXPECT_EQ(stage_stats[4].items_collected, 1);
  empty_list(item_list);
  empty_popups(popup_list);
}
