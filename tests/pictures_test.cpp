// The picture loader: start-up tables, the stage load and release rules, the
// screens' sheets, missing and broken files. And, on request, screenshots of
// the art for a person to look at (run the disabled preview test).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/pictures.h"
#include "core/text.h"
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

// Every table the loader writes, to compare and to put back.
struct Tables {
  std::vector<int32_t> all;
  static Tables take() {
    Tables t;
    auto add = [&](const int32_t* p, size_t n) { t.all.insert(t.all.end(), p, p + n); };
    add(font_glyphs, 128);
    add(player_sprites, 64);
    add(shield_flash, 5);
    add(shot_sprites, 29 * 16);
    add(bullet_sprites, 47 * 16);
    add(enemy_sprites, 640);
    add(boss_sprites, 640);
    add(blast_sprites, 9 * 16);
    add(scenery_sprites, 80);
    add(back_strips_far, 19);
    add(back_strips_near, 39);
    add(warning_banner, 10);
    add(hud_sprites, 96);
    add(stage7_player_sprites, 8);
    return t;
  }
  void put_back() const {
    size_t i = 0;
    auto put = [&](int32_t* p, size_t n) {
      std::memcpy(p, all.data() + i, n * sizeof(int32_t));
      i += n;
    };
    put(font_glyphs, 128);
    put(player_sprites, 64);
    put(shield_flash, 5);
    put(shot_sprites, 29 * 16);
    put(bullet_sprites, 47 * 16);
    put(enemy_sprites, 640);
    put(boss_sprites, 640);
    put(blast_sprites, 9 * 16);
    put(scenery_sprites, 80);
    put(back_strips_far, 19);
    put(back_strips_near, 39);
    put(warning_banner, 10);
    put(hud_sprites, 96);
    put(stage7_player_sprites, 8);
  }
};

// The start-up pictures, loaded once for all tests here.
void ensure_startup_pictures() {
  static bool loaded = false;
  if (loaded) return;
  load_startup_pictures();
  loaded = true;
}

int live(int32_t h) {
  PictureView v;
  return find_picture(h, &v) ? 1 : 0;
}

int live_in(const int32_t* t, int first, int count) {
  int n = 0;
  for (int i = first; i < first + count; ++i) n += live(t[i]);
  return n;
}

}  // namespace

// The set pieces of every stage, rows 30 to 35: three carriers of 12 frames,
// two gunships with 6 frames, hull and gun, the raider's 4 frames and turret.
constexpr int shared_setpiece_pictures = 3 * 12 + 2 * 8 + 5;

// Start-up loading alone must fill the fixed tables, with the named gaps left empty.
TEST(Pictures, StartupFillsTheFixedTables) {
  ensure_startup_pictures();
  EXPECT_EQ(live_in(font_glyphs, 0, 128), 128);
  // Every player entry before player_pic::unused_pod must be live, and the entry at unused_pod
  // itself must not be.
  EXPECT_EQ(live_in(player_sprites, 0, player_pic::unused_pod), player_pic::unused_pod);
  EXPECT_FALSE(live(player_sprites[player_pic::unused_pod]));
  EXPECT_EQ(live_in(shield_flash, 0, 5), 5);
  EXPECT_EQ(live_in(warning_banner, 0, 10), 10);
  EXPECT_EQ(live_in(hud_sprites, 0, hud_pic::count), hud_pic::count);
  // Rows 30 to 35 of boss_sprites hold 16 slots each, so indices 480 to 575; exactly the 57
  // set-piece pictures among those 96 slots are live.
  EXPECT_EQ(live_in(boss_sprites, 30 * 16, 6 * 16), shared_setpiece_pictures);
  // Row 8 of enemy_sprites covers indices 128 to 143.
  EXPECT_EQ(live_in(enemy_sprites, 8 * 16, 16), 0) << "enemy row 8 stays empty";
  EXPECT_TRUE(live(geji_picture) && live(geji2_picture) && live(titleback_picture));
}

// Pointing the loader at a folder that holds only the font shows that the font sheet is the only
// file start-up reads for the glyphs.
TEST(Pictures, TheFontFileIsReadOnce) {
  ensure_startup_pictures();
  // load_startup_pictures rewrites every table and the three single handles, so all of them are
  // saved here and restored at the end for the tests that follow.
  Tables saved = Tables::take();
  const int32_t saved_geji = geji_picture, saved_geji2 = geji2_picture, saved_titleback = titleback_picture;
  // A folder holding the font alone: every other start-up sheet is missing.
  const std::string folder = scratch_folder("pictures-font-once");
  std::filesystem::copy_file(game_path("data/font.bmp"), folder + "/font.bmp");
  set_picture_folder(folder);
  // picture_files_loaded is a running total, so the test compares the difference rather than an
  // absolute count.
  const int before = picture_files_loaded();
  load_startup_pictures();
  EXPECT_EQ(picture_files_loaded() - before, 1);
  EXPECT_EQ(live_in(font_glyphs, 0, 128), 128);
  int w = 0, h = 0;
  // 'A' indexes glyph 65; each glyph is expected to be 24 by 24.
  EXPECT_TRUE(picture_size(font_glyphs['A'], &w, &h));
  EXPECT_EQ(w, 24);
  EXPECT_EQ(h, 24);
  // The glyphs loaded from the scratch folder are deleted before the saved handles are written
  // back, so none of them outlives the test.
  for (int32_t glyph : font_glyphs) delete_picture(glyph);
  // An empty folder sends later loads back to the default location.
  set_picture_folder("");
  saved.put_back();
  geji_picture = saved_geji;
  geji2_picture = saved_geji2;
  titleback_picture = saved_titleback;
}

// The banner's ten frames are strips cut from one sheet; each frame's vertical position in that
// sheet gives the top, middle or bottom strip order.
TEST(Pictures, WarningBannerRunsTopTopTopMiddleBottomMiddleBottomTopTopTop) {
  ensure_startup_pictures();
  PictureView v[10];
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(find_picture(warning_banner[i], &v[i]));
  const int expect[10] = {0, 0, 0, 1, 2, 1, 2, 0, 0, 0};
  for (int i = 0; i < 10; ++i) {
    // The pointer gap to frame 0, divided by the row stride, is the row offset; a strip index of 1
    // must give 91 rows and 2 must give 182.
    ptrdiff_t rows = (v[i].origin - v[0].origin) / v[0].stride;
    EXPECT_EQ(rows, 91 * expect[i]) << "frame " << i;
  }
}

// Label numbers map onto HUD or banner handles; a label with no picture maps to 0.
TEST(Pictures, PopupLabelsMapToTheirPictures) {
  ensure_startup_pictures();
  struct Case {
    int label;
    int32_t expect;
  } cases[] = {
      {2, hud_sprites[hud_pic::shield_max_label]},      {3, hud_sprites[hud_pic::shield_max_label + 1]},
      {25, warning_banner[0]},                          {28, warning_banner[3]},
      {34, warning_banner[9]},                          {39, hud_sprites[hud_pic::power_up_label]},
      {40, hud_sprites[hud_pic::power_max_label]},      {43, hud_sprites[hud_pic::shield_1_label]},
      {44, hud_sprites[hud_pic::shield_2_label]},       {45, hud_sprites[hud_pic::item_bonus]},
      {46, hud_sprites[hud_pic::item_bonus + 1]},       {54, hud_sprites[hud_pic::item_bonus + 6]},
      {55, hud_sprites[hud_pic::item_bonus + 7]},       {62, hud_sprites[hud_pic::multiplier]},
      {68, hud_sprites[hud_pic::multiplier + 6]},       {0, 0},
      {47, 0},                                          {61, 0},
      {69, 0},
  };
  // Labels 0, 47, 61 and 69 expect handle 0; this covers the gaps between the mapped ranges and
  // the values just past both ends.
  for (const Case& c : cases) EXPECT_EQ(popup_label_picture(c.label), c.expect) << "label " << c.label;
  // Only labels that map to a real handle are checked for a live picture.
  for (int l : {2, 25, 39, 40, 43, 44, 45, 55, 62, 68}) EXPECT_TRUE(live(popup_label_picture(l))) << l;
}

// Lean is checked before bank. A lean of magnitude 20 gives the full pose and 11 to 19 the half
// pose. Anything within 10 falls through to the bank, which uses the same bands. For example, {20,
// -20} gives lean_forward although the bank alone would give bank_up.
TEST(Pictures, BodyPoseFollowsLeanFirstThenBank) {
  struct Case {
    int lean, bank, expect;
  } cases[] = {
      {-20, 0, player_pic::lean_back},       {-19, 20, player_pic::half_lean_back},
      {-11, 0, player_pic::half_lean_back},  {-10, -20, player_pic::bank_up},
      {11, 0, player_pic::half_lean_forward}, {20, -20, player_pic::lean_forward},
      {0, -19, player_pic::half_bank_up},    {0, -11, player_pic::half_bank_up},
      {0, -10, player_pic::neutral},         {10, 10, player_pic::neutral},
      {0, 11, player_pic::half_bank_down},   {0, 20, player_pic::bank_down},
  };
  // The stream output names the failing lean and bank pair.
  for (const Case& c : cases) EXPECT_EQ(player_body_sprite(c.lean, c.bank), c.expect) << c.lean << "," << c.bank;
}

// Loading the stage that is already loaded must be a no-op: the same handles and the same picture
// count.
TEST(Pictures, AskingForTheLoadedStageChangesNoHandle) {
  ensure_startup_pictures();
  // Going through stage 0 first makes stage 1 a fresh load regardless of what earlier tests left
  // behind.
  load_stage_pictures(0);
  load_stage_pictures(1);
  ASSERT_EQ(loaded_stage, 1);
  Tables before = Tables::take();
  int count = picture_count();
  load_stage_pictures(1);
  EXPECT_EQ(Tables::take().all, before.all);
  EXPECT_EQ(picture_count(), count);
  // Releasing back to stage 0 leaves no stage pictures behind for later tests.
  load_stage_pictures(0);
}

// Each stage from 1 to 7 is loaded and then released, and the count of pictures must return to the
// stage-0 baseline every time.
TEST(Pictures, StageZeroReleasesEverythingAndLoadsNothing) {
  ensure_startup_pictures();
  load_stage_pictures(0);
  // The baseline is the start-up pictures alone, because stage 0 holds nothing.
  const int baseline = picture_count();
  Tables fixed = Tables::take();
  for (int stage = 1; stage <= 7; ++stage) {
    load_stage_pictures(stage);
    EXPECT_EQ(loaded_stage, stage);
    // Enemy rows 20 to 31 (indices 320 to 511) must hold at least one picture for every stage.
    EXPECT_GT(live_in(enemy_sprites, 20 * 16, 12 * 16), 0) << "stage " << stage;
    EXPECT_GT(live_in(boss_sprites, 2 * 16, 26 * 16), 0) << "stage " << stage;
    // boss_sprites row 1 covers indices 16 to 31.
    EXPECT_GT(live_in(boss_sprites, 16, 16), 0) << "stage " << stage << ": the boss body's row 1";
    // Bullet rows 30 to 44 are stage-specific.
    EXPECT_GT(live_in(bullet_sprites, 30 * 16, 15 * 16), 0) << "stage " << stage;
    // Blast row 5 is loaded only for stage 2, and the stage-7 craft pictures only for stage 7.
    EXPECT_EQ(live_in(blast_sprites, 5 * 16, 16) > 0, stage == 2);
    EXPECT_EQ(live_in(stage7_player_sprites, 0, 8) > 0, stage == 7);
    load_stage_pictures(0);
    EXPECT_EQ(loaded_stage, 0);
    EXPECT_EQ(picture_count(), baseline) << "stage " << stage << " left pictures behind";
    // After the release, the stage ranges are checked with wider spans than the loads above, such
    // as enemy rows 20 to 39, so nothing past the loaded rows is left live either.
    EXPECT_EQ(live_in(enemy_sprites, 20 * 16, 20 * 16), 0);
    EXPECT_EQ(live_in(bullet_sprites, 30 * 16, 15 * 16), 0);
    EXPECT_EQ(live_in(boss_sprites, 0, 30 * 16), 0);
    // Index 0 of scenery_sprites is left out of the check.
    EXPECT_EQ(live_in(scenery_sprites, 1, 79), 0);
    EXPECT_EQ(live_in(back_strips_far, 0, 19) + live_in(back_strips_near, 0, 39), 0);
    // The start-up rows are untouched, the fixed set pieces included.
    Tables now = Tables::take();
    // The first 197 entries are the font, player and shield-flash tables in take()'s order, and
    // must be unchanged across a stage load and release.
    EXPECT_TRUE(std::equal(fixed.all.begin(), fixed.all.begin() + 128 + 64 + 5, now.all.begin()));
    // Boss rows 30 to 35 are start-up pictures, so the release must leave all 57 of them live.
    EXPECT_EQ(live_in(boss_sprites, 30 * 16, 6 * 16), shared_setpiece_pictures);
  }
  load_stage_pictures(0);
  // Releasing when nothing is loaded must add or remove no pictures.
  EXPECT_EQ(picture_count(), baseline) << "stage 0 after stage 0 loads nothing";
}

// Unreadable sheets must leave non-positive handles, add no pictures, and make every draw call a
// no-op rather than a failure.
TEST(Pictures, MissingOrBrokenBitmapsGiveInvalidHandlesThatDrawNothing) {
  // This test does not call ensure_startup_pictures; it saves whatever handles exist now and
  // restores them at the end.
  Tables saved = Tables::take();
  int32_t saved_geji = geji_picture, saved_geji2 = geji2_picture, saved_titleback = titleback_picture;
  int32_t saved_stage = loaded_stage;
  const std::string folder = scratch_folder("pictures-broken");
  // A truncated header and a file of noise where two sheets should be.
  std::ofstream(folder + "/jiki.bmp", std::ios::binary) << "BM\x10";
  // Five thousand bytes of 'x' form a file of the right size class with no valid header.
  std::ofstream(folder + "/font.bmp", std::ios::binary) << std::string(5000, 'x');
  set_picture_folder(folder);
  // picture_count is taken after the folder switch, so any picture created by the reloads below
  // would show up as a difference.
  const int before = picture_count();
  load_startup_pictures();
  // EXPECT_LE with 0 accepts any non-positive handle as invalid.
  EXPECT_LE(player_sprites[player_pic::neutral], 0);
  EXPECT_LE(font_glyphs['A'], 0);
  EXPECT_LE(hud_sprites[hud_pic::item], 0);
  EXPECT_LE(geji_picture, 0);
  // loaded_stage is forced to 0 because asking for the already loaded stage does nothing, which
  // would skip the broken load.
  loaded_stage = 0;
  load_stage_pictures(4);
  // The stage counts as loaded even though none of its files could be read.
  EXPECT_EQ(loaded_stage, 4);
  EXPECT_LE(enemy_sprites[20 * 16], 0);
  EXPECT_EQ(picture_count(), before) << "nothing was loaded";
  // The framebuffer is cleared to zero, so any pixel written by the draws with invalid handles
  // fails the loop below.
  clear_framebuffer();
  draw_text(10, 10, "NOTHING");
  draw_picture(0, 0, player_sprites[0]);
  draw_picture_rotated(200, 200, 1.5, 0.3, hud_sprites[hud_pic::multiplier]);
  for (int i = 0; i < screen_w * screen_h; ++i) ASSERT_EQ(framebuffer()[i], 0u) << "pixel " << i;
  // Releasing the empty stage 4 comes before opening a screen group from the same broken folder.
  load_stage_pictures(0);
  open_screen_pictures(LoadGroup::Title);
  EXPECT_LE(screen_sprites[screen_pic::title_logo], 0);
  EXPECT_LE(screen_sheet("tetlebg.bmp"), 0);
  close_screen_pictures(LoadGroup::Title);
  // Each saved handle is restored so that later tests see the start-up pictures again.
  set_picture_folder("");
  saved.put_back();
  geji_picture = saved_geji;
  geji2_picture = saved_geji2;
  titleback_picture = saved_titleback;
  loaded_stage = saved_stage;
}

// Each screen group's sprites and whole sheet must be live while it is open, and closing it must
// bring picture_count back to its value before the open.
TEST(Pictures, ScreensLoadTheirSheetsAndDeleteThemOnExit) {
  ensure_startup_pictures();
  struct Case {
    LoadGroup screen;
    std::vector<int> pictures;
    const char* whole_sheet;
  } cases[] = {
      {LoadGroup::Splash, {screen_pic::splash}, "titleback.bmp"},
      {LoadGroup::Title,
       {screen_pic::title_footer, screen_pic::title_logo, screen_pic::weapon_marker, screen_pic::weapon_row_light,
        screen_pic::weapon_main + 3, screen_pic::weapon_charge, screen_pic::rotation_panel, screen_pic::emblem_cursor},
       "tetlebg2.bmp"},
      {LoadGroup::EndScreen, {screen_pic::replay_prompt}, "titlelogo.bmp"},
      {LoadGroup::EmblemScreen, {screen_pic::emblem_icon + 15, screen_pic::emblem_grid}, "emb.bmp"},
      {LoadGroup::OpeningDemo, {screen_pic::title_logo}, "demo_chr.bmp"},
      {LoadGroup::MidDemo, {}, "demospace.bmp"},
  };
  // MidDemo lists no sprites but still has a whole sheet to check.
  for (const Case& c : cases) {
    const int before = picture_count();
    open_screen_pictures(c.screen);
    for (int p : c.pictures) EXPECT_TRUE(live(screen_sprites[p])) << "picture " << p;
    EXPECT_TRUE(live(screen_sheet(c.whole_sheet))) << c.whole_sheet;
    close_screen_pictures(c.screen);
    EXPECT_EQ(picture_count(), before);
    // After the close, screen_sheet returns a non-positive handle for the released sheet.
    EXPECT_LE(screen_sheet(c.whole_sheet), 0);
  }
}

// ---------------------------------------------------------------- preview

namespace {

// KORVANE_PREVIEW_DIR overrides the output folder, which is created if it is missing; otherwise
// the folder under /tmp is used.
std::string preview_path(const char* name) {
  const char* dir = std::getenv("KORVANE_PREVIEW_DIR");
  std::string folder = dir ? dir : "/tmp/korvane-preview";
  std::filesystem::create_directories(folder);
  return folder + "/" + name;
}

// Fills the whole screen, so each screenshot starts from a known ground.
void backdrop(uint32_t colour) { draw_box(0, 0, screen_w, screen_h, colour); }

}  // namespace

// Screenshots for a person to judge the art:
//   korvane_tests --gtest_also_run_disabled_tests --gtest_filter='*Preview*'
TEST(PicturePreview, DISABLED_WriteScreenshots) {
  // Pictures are drawn in fixed layouts and saved as PNGs; nothing here is asserted.
  ensure_startup_pictures();
  // NOW LOADING, as each stage start shows it.
  backdrop(make_colour(0, 0, 0));
  draw_text(188, 220, "NOW LOADING");
  save_screenshot(preview_path("now_loading.png"));

  // Every glyph, and a few of the game's lines.
  backdrop(make_colour(40, 60, 90));
  // Glyphs are laid out 16 per row, 26 px apart across and 28 px down; glyph 17, for example,
  // lands at (46, 38).
  for (int i = 0; i < 128; ++i) draw_picture(20 + 26 * (i % 16), 10 + 28 * (i / 16), font_glyphs[i]);
  draw_text(20, 250, "STAGE CLEARED");
  draw_text(20, 280, " *       = ");
  draw_text(20, 310, "ALIEN'S TECHNOLOGY");
  draw_number(1234567, 20, 340, 10);
  draw_text(20, 380, "HI SCORE");
  draw_text(20, 410, "abc>[_]");
  save_screenshot(preview_path("font.png"));

  // The craft in all nine poses, each with one of the arms, then the pieces.
  backdrop(make_colour(20, 30, 60));
  // The nine poses are laid out four to a row, 150 px apart across and 120 px down; p = 5 is
  // centred at (230, 190).
  for (int p = 0; p < 9; ++p) {
    int sx = 80 + 150 * (p % 4), sy = 70 + 120 * (p / 4);
    // The body is drawn 62 px left of and 51 px above the pose centre, which the red dot marks.
    draw_picture(sx - 62, sy - 51, player_sprites[p]);
    // The arm angle is (p % 3 - 1) * 96 * 0.006135, so about -0.589, 0 and +0.589 in turn; the arm
    // index cycles through the four arms.
    draw_picture_rotated(sx, sy, 1.0, (p % 3 - 1) * 96 * 0.006135, player_sprites[player_pic::arm + p % 4]);
    draw_circle(sx, sy, 2, make_colour(255, 0, 0));
  }
  for (int w = 0; w < 4; ++w) {
    int sx = 380 + 70 * w, sy = 420;
    draw_picture(sx - 62, sy - 51, player_sprites[player_pic::neutral]);
    // The charge pod is drawn 11 px left of and 29 px above the centre, rotated by 0.3.
    draw_picture_rotated(sx - 11, sy - 29, 1.0, 0.3, player_sprites[player_pic::charge_pod + w]);
    draw_picture_rotated(sx, sy, 1.0, 0.0, player_sprites[player_pic::arm + w]);
  }
  save_screenshot(preview_path("craft.png"));

  backdrop(make_colour(20, 30, 60));
  for (int w = 0; w < 4; ++w) {
    int sx = 80 + 150 * w, sy = 80;
    draw_picture(sx - 62, sy - 51, player_sprites[player_pic::neutral]);
    draw_picture_rotated(sx, sy, 1.0, 0.0, player_sprites[player_pic::arm + w]);
  }
  {
    int sx = 100, sy = 250;
    draw_picture(sx - 62, sy - 51, player_sprites[player_pic::neutral]);
    draw_picture_rotated(sx, sy, 1.0, 0.0, player_sprites[player_pic::arm]);
    draw_picture(sx - 13, sy + 15, player_sprites[player_pic::hint]);
    sx = 300;
    draw_picture(sx - 62, sy - 51, player_sprites[player_pic::neutral]);
    draw_picture_rotated(sx, sy, 1.0, 0.0, player_sprites[player_pic::arm + 1]);
    draw_picture_rotated(sx, sy, 1.3, 0.4, player_sprites[player_pic::ring]);
    sx = 500;
    draw_picture(sx - 62, sy - 51, player_sprites[player_pic::neutral]);
    draw_picture_rotated(sx, sy, 1.0, 0.0, player_sprites[player_pic::arm + 2]);
    draw_picture(sx - 7 - 10, sy - 18 - 8, player_sprites[player_pic::shield_emitter]);
    // An additive blend at 125 is used for the bubble and the gauge flash. The mode is reset to
    // None before Alpha is chosen for the shield flash.
    set_blend(BlendMode::Add, 125);
    draw_picture_rotated(sx - 7, sy - 18, 1.0, 0.0, player_sprites[player_pic::shield_bubble]);
    draw_picture_rotated(300, 400, 1.4, 0.0, player_sprites[player_pic::gauge_flash]);
    set_blend(BlendMode::None, 0);
    set_blend(BlendMode::Alpha, 160);
    draw_picture(100 - 59, 420 - 58, shield_flash[0]);
    set_blend(BlendMode::None, 0);
  }
  save_screenshot(preview_path("craft_extras.png"));

  // Explosion rows 0..2 and the small effects.
  for (int part = 0; part < 2; ++part) {
    backdrop(make_colour(30, 40, 70));
    if (part == 0) {
      // Row 0's even frames are drawn here and its odd frames four lines below, each six across at
      // a 105 px spacing.
      for (int f = 0; f < 6; ++f) draw_picture(5 + 105 * f, 5, blast_sprites[0 * 16 + f * 2]);
      for (int f = 0; f < 12; ++f) draw_picture(5 + 52 * f, 120, blast_sprites[1 * 16 + f]);
      for (int f = 0; f < 12; ++f) draw_picture(5 + 52 * f, 230, blast_sprites[2 * 16 + f]);
      for (int f = 0; f < 6; ++f) draw_picture(5 + 105 * f, 290, blast_sprites[0 * 16 + f * 2 + 1]);
    } else {
      for (int f = 0; f < 12; ++f) draw_picture(5 + 100 * (f % 6), 5 + 100 * (f / 6), blast_sprites[0 * 16 + f]);
      for (int f = 0; f < 5; ++f) draw_picture(10 + 30 * f, 215, blast_sprites[3 * 16 + f]);
      for (int f = 0; f < 10; ++f) draw_picture(170 + 25 * f, 215, blast_sprites[4 * 16 + f]);
      for (int f = 0; f < 5; ++f) draw_picture(10 + 45 * f, 250, blast_sprites[7 * 16 + f]);
      for (int f = 0; f < 7; ++f) draw_picture(240 + 56 * f, 250, blast_sprites[8 * 16 + f]);
      for (int f = 0; f < 8; ++f) draw_picture(10 + 26 * f, 340, hud_sprites[hud_pic::smoke_puff + f]);
      for (int f = 0; f < 10; ++f) draw_picture(230 + 24 * f, 340, enemy_sprites[6 * 16 + f]);
      for (int f = 0; f < 8; ++f) draw_picture(230 + 26 * f, 370, enemy_sprites[9 * 16 + f]);
      set_blend(BlendMode::Add, 200);
      // The smoke rings are drawn with an additive blend of 200, which is switched off again
      // straight after.
      for (int f = 0; f < 4; ++f) draw_picture(10 + 108 * f, 372, hud_sprites[hud_pic::smoke_ring + f]);
      set_blend(BlendMode::None, 0);
    }
    save_screenshot(preview_path(part == 0 ? "explosions.png" : "effects.png"));
  }

  // Bullet rows on a dark ground: frames 0..4 of rows 0..29, 45, 46, and the vanishing frames.
  backdrop(make_colour(16, 20, 36));
  // The thirty bullet rows are laid out as three columns of ten, 180 px apart; row 12, frame 2
  // lands at (282, 100).
  for (int r = 0; r < 30; ++r)
    for (int f = 0; f < 5; ++f)
      draw_picture_rotated(30 + 60 * (r / 10) * 3 + 36 * f, 20 + 40 * (r % 10), 1.0, 0.0, bullet_sprites[r * 16 + f]);
  // Frames 8 to 15 of row 0 are the vanishing frames.
  for (int f = 8; f < 16; ++f) draw_picture(20 + 34 * (f - 8), 420, bullet_sprites[f]);
  // This frame is drawn turned by 1.57 radians.
  draw_picture_rotated(330, 440, 1.0, 1.57, bullet_sprites[45 * 16 + 1]);
  draw_picture_rotated(400, 440, 1.0, 0.0, bullet_sprites[46 * 16]);
  draw_picture_rotated(470, 440, 1.0, 0.0, bullet_sprites[46 * 16 + 1]);
  save_screenshot(preview_path("bullets.png"));

  // Player shot rows.
  backdrop(make_colour(16, 20, 36));
  // The order in which the shot rows are listed here sets the order in which they are drawn: 25
  // rows in two columns of 13.
  const int rows[] = {1, 14, 15, 16, 0, 11, 12, 13, 4, 17, 18, 19, 6, 10, 26, 5, 7, 24, 2, 20, 21, 22, 23, 9, 27};
  int n = 0;
  for (int r : rows) {
    // n = 13 starts the second column at (330, 18).
    int x0 = 10 + 320 * (n / 13), y0 = 18 + 35 * (n % 13);
    for (int f = 0; f < 8; ++f)
      draw_picture_rotated(x0 + 20 + 38 * f, y0, r == 9 ? 0.35 : 0.8, 0.0, shot_sprites[r * 16 + f]);
    ++n;
  }
  save_screenshot(preview_path("shots.png"));
  backdrop(make_colour(16, 20, 36));
  // The even frames of row 28 go in a two-by-two grid: s = 1 lands at x = 325, and s = 2 at (5,
  // 125).
  for (int s = 0; s < 4; ++s) draw_picture(5 + 160 * (s % 2) * 2, 5 + 120 * (s / 2), shot_sprites[28 * 16 + 2 * s]);
  for (int f = 0; f < 4; ++f) draw_picture(5 + 110 * f, 250, shot_sprites[3 * 16 + f]);
  for (int f = 0; f < 4; ++f) draw_picture(5 + 110 * f, 360, shot_sprites[8 * 16 + f]);
  // f % 2 alternates the frames between y = 250 and y = 360, while x steps by 18 px.
  for (int f = 0; f < 9; ++f) draw_picture(470 + 18 * (f % 9), 250 + (f % 2) * 110, shot_sprites[9 * 16 + f]);
  save_screenshot(preview_path("charge_shots.png"));

  // The HUD as play shows it, with labels and items.
  backdrop(make_colour(30, 50, 80));
  // The black box is the full bar; the green one drawn over it covers part of that span.
  draw_box(379, 452, 584, 473, make_colour(0, 0, 0));
  draw_box(379, 452, 500, 473, make_colour(127, 255, 127));
  draw_picture(0, 410, geji_picture);
  for (int i = 0; i < 3; ++i) draw_picture(49 + 14 * i, 455, hud_sprites[hud_pic::life_icon]);
  draw_picture(237, 457, hud_sprites[hud_pic::full_shield + 5]);
  // geji2_picture is added over geji_picture at full strength and then the blend is reset.
  set_blend(BlendMode::Add, 255);
  draw_picture(0, 410, geji2_picture);
  set_blend(BlendMode::None, 0);
  draw_picture(448, 0, hud_sprites[hud_pic::boss_gauge]);
  draw_box(514, 6, 590, 13, make_colour(255, 106, 106));
  draw_number(38, 523, 24, 3);
  draw_number(1234560, 200, 0, 10);
  for (int t = 0; t < 3; ++t) draw_picture(20 + 40 * t, 60, hud_sprites[hud_pic::item + t]);
  for (int i = 0; i < 2; ++i) draw_picture(150 + 55 * i, 60, hud_sprites[hud_pic::shield_icon]);
  int labels[] = {2, 3, 39, 40, 43, 44};
  // The first six popup labels are drawn at 1.5 scale, three to a row.
  for (int i = 0; i < 6; ++i) draw_picture_rotated(90 + 160 * (i % 3), 120 + 40 * (i / 3), 1.5, 0.0, popup_label_picture(labels[i]));
  for (int l = 45; l <= 56; ++l) draw_picture(20 + 52 * (l - 45), 220, popup_label_picture(l));
  for (int m = 62; m <= 68; ++m) draw_picture(20 + 50 * (m - 62), 250, popup_label_picture(m));
  // Every fourth full-shield frame is drawn, f = 0 to 16, stacked 16 px apart.
  for (int f = 0; f < 20; f += 4) draw_picture(380 + 0, 250 + 4 * f, hud_sprites[hud_pic::full_shield + f]);
  draw_picture(107, 300, warning_banner[0]);
  save_screenshot(preview_path("hud.png"));

  // The screens.
  auto shot = [](LoadGroup g, const char* name, const std::function<void()>& draw) {
    open_screen_pictures(g);
    backdrop(make_colour(0, 0, 0));
    draw();
    save_screenshot(preview_path(name));
    close_screen_pictures(g);
  };
  shot(LoadGroup::Title, "title.png", [] {
    draw_picture(0, 0, screen_sheet("tetlebg.bmp"));
    draw_picture(0, 0, screen_sheet("tetlebg2.bmp"));
    draw_picture(140, 5, screen_sprites[screen_pic::title_logo]);
    const char* items[] = {"START", "STAGE SELECT", "REPLAY", "EMBLEMS", "CONFIG", "END"};
    for (int i = 0; i < 6; ++i) draw_text(203, 207 + 32 * i, items[i]);
    draw_text(180, 207, ">");
    draw_picture(160, 447, screen_sprites[screen_pic::title_footer]);
  });
  shot(LoadGroup::Title, "weapons.png", [] {
    draw_picture(0, 0, screen_sheet("select.bmp"));
    // The bar width is 600 * 85 / 1100, which is 46 in integer maths, so the box spans x 285 to
    // 331.
    draw_box(285, 238, 285 + 600 * 85 / 1100, 245, make_colour(247, 207, 24));
    set_blend(BlendMode::Alpha, 160);
    draw_picture(5, 16 + 105, screen_sprites[screen_pic::weapon_row_light]);
    set_blend(BlendMode::None, 0);
    draw_picture(13 + 154 * 1, 51 + 105, screen_sprites[screen_pic::weapon_marker]);
    draw_picture(13, 51, screen_sprites[screen_pic::weapon_marker]);
    draw_picture(13 + 154 * 3, 51 + 210, screen_sprites[screen_pic::weapon_marker]);
    draw_picture(11, 333, screen_sprites[screen_pic::weapon_sub + 1]);
  });
  shot(LoadGroup::Title, "rotation_emblems.png", [] {
    draw_picture(0, 0, screen_sprites[screen_pic::rotation_panel]);
    draw_picture(3, 0, screen_sprites[screen_pic::rotation_light]);
    draw_picture(360, 10, screen_sprites[screen_pic::emblem_grid]);
    for (int d = 0; d < 4; ++d)
      for (int k = 0; k < 4; ++k) draw_picture(370 + 45 * k, 20 + 53 * d, screen_sprites[screen_pic::emblem_icon + 4 * d + k]);
    draw_picture(360, 250, screen_sprites[screen_pic::emblem_title + 1]);
    draw_picture(360, 280, screen_sprites[screen_pic::emblem_text + 1]);
    draw_picture(360, 340, screen_sprites[screen_pic::emblem_level + 3]);
    draw_picture(440, 340, screen_sprites[screen_pic::emblem_score_note + 3]);
    draw_picture(360, 370, screen_sprites[screen_pic::emblem_header_many]);
    draw_picture(360, 400, screen_sprites[screen_pic::emblem_plate]);
    draw_picture(520, 400, screen_sprites[screen_pic::emblem_cursor]);
    draw_picture(580, 400, screen_sprites[screen_pic::emblem_empty_cell]);
  });
  shot(LoadGroup::EndScreen, "game_over.png", [] {
    draw_text(220, 80, "GAME OVER");
    draw_picture(115, 275, screen_sprites[screen_pic::replay_prompt]);
    draw_text(135, 334, ">");
  });
  shot(LoadGroup::Splash, "splash.png", [] { draw_picture(119, 220, screen_sprites[screen_pic::splash]); });
  // Stage 1 is loaded only for the cast screenshot and released straight after.
  load_stage_pictures(1);
  backdrop(make_colour(0, 0, 0));
  for (int f = 0; f < 8; ++f) draw_picture(10 + 66 * f, 10, enemy_sprites[20 * 16 + f]);
  for (int f = 0; f < 6; ++f) draw_picture(10 + 100 * f, 80, boss_sprites[30 * 16 + f]);
  for (int f = 0; f < 6; ++f) draw_picture(10 + 100 * f, 180, boss_sprites[2 * 16 + f]);
  save_screenshot(preview_path("stage1_cast.png"));
  load_stage_pictures(0);
}
