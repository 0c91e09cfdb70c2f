// KEY CONFIG and PAD CONFIG, driven one frame at a time.
#include <gtest/gtest.h>

#include "core/input.h"
#include "core/pictures.h"
#include "core/text.h"
#include "frontend/config_screens.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "play/player.h"
#include "test_support.h"

namespace {

// Glyphs of one flat colour each, so a drawn character can be read back.
class FlatFont {
 public:
  FlatFont() {
    for (int i = 0; i < 128; ++i) {
      saved_[i] = font_glyphs[i];
      std::vector<uint32_t> px(24 * 24, colour(i));
      font_glyphs[i] = make_picture(24, 24, px.data());
    }
  }
  ~FlatFont() {
    for (int i = 0; i < 128; ++i) {
      delete_picture(font_glyphs[i]);
      font_glyphs[i] = saved_[i];
    }
  }
  static uint32_t colour(int glyph) { return 0x010000u * (glyph + 1) + 0x37u; }

 private:
  int32_t saved_[128];
};

class Config : public ::testing::Test {
 protected:
  void SetUp() override {
    default_key_bindings();
    default_pad_bindings();
    clear_framebuffer();
  }
  void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(Config, BindingTheShotKeyToLeftSwapsThem) {
  title_state = title_key_config;
  title_cursor = 0;  // LEFT
  TitleInput in;
  in.new_key = key_bind[bind_shot];
  key_config_frame(in);
  EXPECT_EQ(key_bind[bind_left], 0x2C);
  EXPECT_EQ(key_bind[bind_shot], 0x1E);
  // A key nobody holds just replaces the row's key.
  title_cursor = 6;  // RESET
  in.new_key = 0x39;
  key_config_frame(in);
  EXPECT_EQ(key_bind[bind_reset], 0x39);
  EXPECT_EQ(key_bind[bind_left], 0x2C);
}

TEST_F(Config, KeyConfigRowsMapToTheirRoles) {
  // Rows are LEFT, RIGHT, UP, DOWN, SHOT, CHARGE, RESET; key_bind stores
  // left, up, right, down, shot, charge, reset.
  const int roles[7] = {bind_left, bind_right, bind_up, bind_down, bind_shot, bind_charge, bind_reset};
  for (int row = 0; row < 7; ++row) {
    default_key_bindings();
    title_state = title_key_config;
    title_cursor = row;
    TitleInput in;
    in.new_key = 0x2F;  // V, held by no one
    key_config_frame(in);
    EXPECT_EQ(key_bind[roles[row]], 0x2F) << "row " << row;
  }
}

TEST_F(Config, KeyConfigDefaultAndReturn) {
  key_bind[bind_up] = 0x2F;
  title_state = title_key_config;
  title_cursor = 7;  // DEFAULT
  TitleInput in;
  in.shot = true;
  key_config_frame(in);
  EXPECT_EQ(key_bind[bind_up], 0x11);
  title_cursor = 8;  // RETURN
  key_config_frame(in);
  EXPECT_EQ(title_state, title_config);
  EXPECT_EQ(title_cursor, 0);
}

TEST_F(Config, PadConfigShowsDefaultButtonsAsOneAndThree) {
  FlatFont font;
  title_state = title_pad_config;
  title_cursor = 0;
  title_frame(TitleInput{});
  // Width 1: two cells from x 249; a one-digit number sits in the second.
  const uint32_t* fb = framebuffer();
  EXPECT_EQ(fb[132 * screen_w + 281], FlatFont::colour('1'));
  EXPECT_EQ(fb[164 * screen_w + 281], FlatFont::colour('3'));
}

TEST_F(Config, PadButtonsSwapBetweenShotAndCharge) {
  title_state = title_pad_config;
  title_cursor = 0;  // SHOT
  TitleInput in;
  in.pad_button = 6;  // the charge button
  pad_config_frame(in);
  EXPECT_EQ(pad_bind[bind_shot], 6);
  EXPECT_EQ(pad_bind[bind_charge], 4);
  title_cursor = 1;  // CHARGE
  in.pad_button = 11;
  pad_config_frame(in);
  EXPECT_EQ(pad_bind[bind_charge], 11);
  EXPECT_EQ(pad_bind[bind_shot], 6);
}

TEST_F(Config, TheFrameThatSwitchesScreensShowsTheNewOne) {
  FlatFont font;
  open_screen_pictures(LoadGroup::Title);
  const std::string old_root = game_root();
  set_game_root(scratch_folder("config-switch"));  // ROTATION writes its setting
  const int16_t rotation_before = rotation_option;
  // The first letter of the new screen's heading (or of CONFIG on the main
  // menu) sits at the centre of its cell.
  struct Case {
    const char* what;
    int32_t from, cursor, to;
    int x, y;
    char letter;
  } cases[] = {
      {"CONFIG to KEY CONFIG", title_config, 0, title_key_config, 81, 64, 'K'},
      {"CONFIG to PAD CONFIG", title_config, 1, title_pad_config, 81, 64, 'P'},
      {"CONFIG to ROTATION", title_config, 2, title_rotation, 0, 0, 0},
      {"CONFIG to the main menu", title_config, 3, title_main, 203, 239, 'S'},  // STAGE SELECT
      {"KEY CONFIG back to CONFIG", title_key_config, 8, title_config, 81, 64, 'C'},
      {"PAD CONFIG back to CONFIG", title_pad_config, 3, title_config, 81, 64, 'C'},
      {"ROTATION back to CONFIG", title_rotation, 1, title_config, 81, 64, 'C'},
      {"the main menu to CONFIG", title_main, 4, title_config, 81, 64, 'C'},
  };
  for (const Case& c : cases) {
    clear_framebuffer();
    title_state = c.from;
    title_cursor = c.cursor;
    TitleInput in;
    in.shot = true;
    EXPECT_FALSE(title_frame(in)) << c.what;
    ASSERT_EQ(title_state, c.to) << c.what;
    const uint32_t* fb = framebuffer();
    if (c.letter) {
      EXPECT_EQ(fb[(c.y + 12) * screen_w + c.x + 12], FlatFont::colour(c.letter)) << c.what;
    } else {
      int lit = 0;  // ROTATION is a picture: anything but a black screen
      for (int i = 0; i < screen_w * screen_h; ++i) lit += fb[i] != 0;
      EXPECT_GT(lit, screen_w * screen_h / 10) << c.what;
    }
  }
  close_screen_pictures(LoadGroup::Title);
  rotation_option = rotation_before;
  set_game_root(old_root);
}
