// The play-screen renderer: what it draws, at what size, and when.
#include <gtest/gtest.h>

#include <vector>

#include "app/main_loop.h"
#include "bosses/setpieces.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "platform/platform.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "test_support.h"

namespace {

constexpr uint32_t marker = 0x12AB34;

int solid_picture(int w, int h, uint32_t colour) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h, colour);
  return make_picture(w, h, px.data());
}

int count_pixels(uint32_t colour) {
  int n = 0;
  for (int i = 0; i < screen_w * screen_h; ++i) n += framebuffer()[i] == colour;
  return n;
}

// A stage with no pictures loaded, past its START screen, nothing in the lists.
class Renderer : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_run(2);
    ASSERT_TRUE(stage_start());
    load_stage_pictures(0);
    stage_frame = 300;
    clear_framebuffer();
  }
  void TearDown() override {
    for (auto& [entry, saved] : swapped_) *entry = saved;
    for (int h : made_) delete_picture(h);
    empty_list(setpiece_list);
    empty_list(effect_list);
    clear_framebuffer();
  }
  // Puts a solid test picture into a table entry for the test's duration.
  void install(int32_t* entry, int w, int h) {
    swapped_.push_back({entry, *entry});
    made_.push_back(*entry = solid_picture(w, h, marker));
  }
  std::vector<std::pair<int32_t*, int32_t>> swapped_;
  std::vector<int> made_;
};

}  // namespace

TEST_F(Renderer, SetPieceScale) {
  install(&boss_sprites[5 * 16], 100, 100);
  // Above 97 a set piece is drawn at full size; below, at its scale.
  struct Case { int32_t scale; int pixels; } cases[] = {{100, 10000}, {98, 10000}, {97, 97 * 97}, {50, 2500}, {0, 0}};
  for (auto c : cases) {
    empty_list(setpiece_list);
    GameObject* o = new_object();
    o->state = 2;
    o->kind = 5;
    o->angle = 512;
    o->scale = c.scale;
    append_object(setpiece_list, o);
    clear_framebuffer();
    draw_play_screen();
    EXPECT_EQ(count_pixels(marker), c.pixels) << "scale " << c.scale;
  }
}

TEST_F(Renderer, EmittersAreNeverDrawn) {
  for (int row = 0; row < 9; ++row) install(&blast_sprites[row * 16], 30, 30);
  GameObject* e = new_object();
  e->state = 2;
  e->kind = 101;
  append_object(effect_list, e);
  draw_play_screen();
  EXPECT_EQ(count_pixels(marker), 0);
  e->kind = 1;  // an ordinary explosion at the same place is
  draw_play_screen();
  EXPECT_EQ(count_pixels(marker), 900);
}

TEST_F(Renderer, CraftBlinksWhileInvulnerable) {
  install(&player_sprites[player_pic::neutral], 10, 10);
  lean() = 0;
  bank() = 0;
  struct Case { int16_t invuln; int32_t frame; bool shown; } cases[] = {
      {150, 300, false}, {150, 301, false}, {150, 302, true}, {150, 305, true},
      {0, 300, true},    {210, 302, false},  // frozen after a hit: never shown
  };
  for (auto c : cases) {
    invuln_timer = c.invuln;
    stage_frame = c.frame;
    clear_framebuffer();
    draw_play_screen();
    EXPECT_EQ(count_pixels(marker) == 100, c.shown) << "invuln " << c.invuln << " frame " << c.frame;
  }
  invuln_timer = 0;
}

TEST_F(Renderer, WhiteFadeRunsDownEvenWithoutPixels) {
  white_fade = 20;
  set_drawing_enabled(false);
  draw_play_screen();
  draw_play_screen();
  set_drawing_enabled(true);
  EXPECT_EQ(white_fade, 4);
  draw_play_screen();
  EXPECT_EQ(white_fade, 0);
}

TEST_F(Renderer, DangerRingFollowsTheNearestBullet) {
  struct Case { int32_t nearest, level; } cases[] = {{640, 0}, {120, 0}, {100, 20}, {40, 80}, {10, 80}};
  for (auto c : cases) {
    nearest_distance = c.nearest;
    draw_play_screen();
    EXPECT_EQ(danger_level(), c.level);
  }
}

TEST_F(Renderer, ABulletFrameOutsideItsRowDrawsNothing) {
  // The picture just past row 0 (row 1, frame 1) and the last of row 0.
  install(&bullet_sprites[1 * 16 + 1], 10, 10);
  install(&bullet_sprites[0 * 16 + 15], 10, 10);
  struct Case { int32_t kind, frame; int pixels; } cases[] = {
      {0, 17, 0},     // vanishing past frame 15 would reach row 1
      {1, -1, 0},     // frame -1 of row 1 would reach row 0, frame 15
      {0, 15, 100},   // the last vanishing frame
      {1, 1, 100},
  };
  for (auto c : cases) {
    empty_list(enemy_bullet_list);
    GameObject* b = new_object();
    b->state = 2;
    b->kind = c.kind;
    b->frame = c.frame;
    append_object(enemy_bullet_list, b);
    clear_framebuffer();
    draw_play_screen();
    EXPECT_EQ(count_pixels(marker), c.pixels) << "kind " << c.kind << " frame " << c.frame;
  }
  empty_list(enemy_bullet_list);
}

TEST_F(Renderer, AHorizontalBeamIsDrawnToTheLeftEdge) {
  install(&bullet_sprites[32 * 16 + 3], 64, 8);
  GameObject* b = new_object();
  b->state = 2;
  b->kind = 32;
  b->frame = 3;
  b->x = 100 * 1024;  // screen x 420
  b->hit_w[0] = 10000;
  b->hit_h[0] = 4;
  append_object(enemy_bullet_list, b);
  draw_play_screen();
  EXPECT_EQ(count_pixels(marker), 420 * 8);
  empty_list(enemy_bullet_list);
}
