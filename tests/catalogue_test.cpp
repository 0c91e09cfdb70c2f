// The picture catalogue against the sheets the build painted into data/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/pictures.h"
#include "platform/picture_store.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

int table_size(SpriteTable t) {
  switch (t) {
    case SpriteTable::FontGlyphs: return 128;
    case SpriteTable::Player: return 64;
    case SpriteTable::ShieldFlash: return 5;
    case SpriteTable::Shots: return 29 * 16;
    case SpriteTable::Bullets: return 47 * 16;
    case SpriteTable::Enemies: return 640;
    case SpriteTable::Bosses: return 640;
    case SpriteTable::Blasts: return 9 * 16;
    case SpriteTable::Scenery: return 80;
    case SpriteTable::WarningBanner: return 10;
    case SpriteTable::Hud: return 96;
    case SpriteTable::Stage7Player: return 8;
    case SpriteTable::Screen: return screen_pic::count;
    case SpriteTable::MidDemo: return mid_demo_pic::count;
  }
  return 0;
}

// Loads every sheet once for the whole suite.
class Sheets {
 public:
  ~Sheets() {
    for (auto& [name, handle] : handles) delete_picture(handle);
  }
  int get(const std::string& file) {
    auto it = handles.find(file);
    if (it != handles.end()) return it->second;
    return handles[file] = load_picture(game_path("data/" + file));
  }

 private:
  std::map<std::string, int> handles;
};

bool all_transparent(int picture) {
  PictureView v;
  if (!find_picture(picture, &v)) return true;
  for (int y = 0; y < v.h; ++y)
    for (int x = 0; x < v.w; ++x)
      if (v.origin[y * v.stride + x] & solid_alpha) return false;
  return true;
}

}  // namespace

TEST(Catalogue, NamesTheSeventyFourBitmapsOnce) {
  std::set<std::string> names;
  for (int i = 0; i < sheet_info_count; ++i) names.insert(sheet_infos[i].file);
  EXPECT_EQ(sheet_info_count, 74);
  EXPECT_EQ(names.size(), 74u);
}

TEST(Catalogue, EveryGroupSheetIsACatalogueSheet) {
  for (int g = 0; g <= static_cast<int>(LoadGroup::MidDemo); ++g)
    for (const char* const* f = group_sheets(static_cast<LoadGroup>(g)); *f; ++f)
      EXPECT_NE(find_sheet_info(*f), nullptr) << *f;
}

TEST(Catalogue, TheBuildWritesEveryBitmapAtItsSize) {
  Sheets sheets;
  for (int i = 0; i < sheet_info_count; ++i) {
    const SheetInfo& s = sheet_infos[i];
    int h = sheets.get(s.file);
    ASSERT_GT(h, 0) << s.file << " is missing or unreadable";
    int w = 0, ht = 0;
    ASSERT_TRUE(picture_size(h, &w, &ht));
    if (s.w > 0) {
      EXPECT_EQ(w, s.w) << s.file;
      EXPECT_EQ(ht, s.h) << s.file;
    }
  }
}

TEST(Catalogue, EveryRectangleLiesInsideItsSheetAndEveryPaintedPictureShows) {
  Sheets sheets;
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    ASSERT_NE(find_sheet_info(run.sheet), nullptr) << run.sheet;
    int sheet = sheets.get(run.sheet);
    ASSERT_GT(sheet, 0) << run.sheet;
    int sw = 0, sh = 0;
    picture_size(sheet, &sw, &sh);
    for (int i = 0; i < run.count; ++i) {
      SpriteRect rc = run_rect(run, i);
      int entry = run_entry(run, i);
      SCOPED_TRACE(std::string(run.shows) + " on " + run.sheet + ", entry " + std::to_string(entry));
      EXPECT_GE(entry, 0);
      EXPECT_LT(entry, table_size(run.table));
      EXPECT_GE(rc.x, 0);
      EXPECT_GE(rc.y, 0);
      EXPECT_LE(rc.x + rc.w, sw);
      EXPECT_LE(rc.y + rc.h, sh);
      if (run.content == Content::MayBeEmpty) continue;
      int cut = cut_picture(sheet, rc.x, rc.y, rc.w, rc.h);
      EXPECT_GT(cut, 0);
      EXPECT_FALSE(all_transparent(cut)) << "the picture is all magenta";
      delete_picture(cut);
    }
  }
}

TEST(Catalogue, NoTwoRunsFillTheSameEntryInOneGroup) {
  // Two runs of one group writing one entry would leave the first cut unused.
  std::set<std::tuple<int, int, int>> seen;
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    for (int i = 0; i < run.count; ++i) {
      auto key = std::make_tuple(static_cast<int>(run.group), static_cast<int>(run.table), run_entry(run, i));
      EXPECT_TRUE(seen.insert(key).second) << run.shows << " entry " << run_entry(run, i);
    }
  }
}

TEST(Catalogue, SpriteRectFindsTheFixedRectangles) {
  struct Case {
    SpriteTable table;
    int entry;
    SpriteRect expect;
  } cases[] = {
      {SpriteTable::Player, player_pic::neutral, {"jiki.bmp", 263, 205, 123, 101}},
      {SpriteTable::Player, player_pic::lean_back, {"jiki.bmp", 15, 205, 123, 101}},
      {SpriteTable::Player, player_pic::arm + 3, {"jiki.bmp", 139, 471, 123, 39}},
      {SpriteTable::ShieldFlash, 4, {"shield_damage.bmp", 476, 1, 118, 115}},
      {SpriteTable::Blasts, 0 * 16 + 5, {"bak0.bmp", 400, 200, 200, 200}},
      {SpriteTable::Blasts, 8 * 16 + 6, {"effect.bmp", 192, 404, 79, 79}},
      {SpriteTable::Shots, 28 * 16 + 6, {"tama_01_02.bmp", 235, 191, 234, 112}},
      {SpriteTable::Shots, 22 * 16 + 7, {"tama_01_02.bmp", 281, 44, 34, 33}},
      {SpriteTable::Bullets, 0 * 16 + 13, {"tama_02.bmp", 136, 30, 28, 28}},
      {SpriteTable::Bullets, 27 * 16 + 0, {"tama_02.bmp", 179, 212, 33, 19}},
      {SpriteTable::Hud, hud_pic::item_bonus + 2 * 3 + 1, {"effect.bmp", 464, 49, 47, 15}},
      {SpriteTable::Hud, hud_pic::smoke_ring + 3, {"baku5.bmp", 316, 1, 104, 104}},
      {SpriteTable::FontGlyphs, 'A', {"font.bmp", 24, 96, 24, 24}},
      {SpriteTable::FontGlyphs, '&', {"font.bmp", 144, 48, 24, 24}},
      {SpriteTable::Screen, screen_pic::emblem_score_note + 3, {"emb.bmp", 340, 177, 88, 17}},
      // Enemy rows reach their sub-sprites at frame 8 and up.
      {SpriteTable::Enemies, 1 * 16 + 9, {"teki.bmp", 480, 0, 96, 112}},
      {SpriteTable::Enemies, 2 * 16 + 8, {"teki.bmp", 960, 0, 96, 112}},
      {SpriteTable::Enemies, 11 * 16 + 8, {"teki_.bmp", 400, 0, 80, 80}},
      {SpriteTable::Enemies, 15 * 16 + 11, {"teki_.bmp", 184, 232, 48, 48}},
  };
  for (const Case& c : cases) {
    SpriteRect r = sprite_rect(c.table, c.entry);
    ASSERT_NE(r.sheet, nullptr) << c.entry;
    EXPECT_STREQ(r.sheet, c.expect.sheet) << c.entry;
    EXPECT_EQ(r.x, c.expect.x) << c.entry;
    EXPECT_EQ(r.y, c.expect.y) << c.entry;
    EXPECT_EQ(r.w, c.expect.w) << c.entry;
    EXPECT_EQ(r.h, c.expect.h) << c.entry;
  }
}

namespace {

// The enemy rows whose art is finished: the common rows, and each stage's
// own rows once that stage's cast is painted.
struct PaintedRows {
  LoadGroup group;
  int first_row, last_row;
};
constexpr PaintedRows painted_enemy_rows[] = {
    {LoadGroup::Startup, 1, 15},
    {LoadGroup::Stage1, 20, 31},
    {LoadGroup::Stage2, 20, 31},
    {LoadGroup::Stage3, 20, 31},
    {LoadGroup::Stage4, 20, 31},
    {LoadGroup::Stage5, 20, 31},
    {LoadGroup::Stage6, 20, 31},
    {LoadGroup::Stage7, 20, 31},
};

bool in_painted_rows(const SpriteRun& run, int entry) {
  for (const PaintedRows& p : painted_enemy_rows)
    if (run.group == p.group && entry / 16 >= p.first_row && entry / 16 <= p.last_row) return true;
  return false;
}

}  // namespace

TEST(Catalogue, EveryStageHasItsPaintedEnemyRows) {
  std::map<LoadGroup, int> cells;
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (run.table != SpriteTable::Enemies) continue;
    for (int i = 0; i < run.count; ++i) {
      if (!in_painted_rows(run, run_entry(run, i))) continue;
      ++cells[run.group];
    }
  }
  for (const PaintedRows& p : painted_enemy_rows) EXPECT_GT(cells[p.group], 0) << "group " << static_cast<int>(p.group);
}

// Nothing on an enemy shines like enemy fire: where a bullet has its
// white-hot core, an enemy has at most a glint.
TEST(Catalogue, EnemyFireOutshinesEveryPaintedEnemy) {
  Sheets sheets;
  auto cut = [&](SpriteTable table, int entry) {
    const SpriteRect rc = sprite_rect(table, entry);
    return rc.sheet ? cut_picture(sheets.get(rc.sheet), rc.x, rc.y, rc.w, rc.h) : 0;
  };
  for (int row : {0, 1, 2, 3, 10, 13, 20, 23}) {
    const int bullet = cut(SpriteTable::Bullets, row * 16 + 1);
    EXPECT_GT(bright_share(bullet, 0.8), 0.05) << "bullet row " << row;
    delete_picture(bullet);
  }
  for (int kind = 1; kind <= 15; ++kind) {
    if (kind == 6 || kind == 8 || kind == 9) continue;  // smoke, nothing, the craft's own lance trail
    for (int frame = 0; frame < 16; ++frame) {
      const int picture = cut(SpriteTable::Enemies, kind * 16 + frame);
      if (picture <= 0) continue;
      EXPECT_LT(bright_share(picture, 0.8), 0.01) << "kind " << kind << ", frame " << frame;
      delete_picture(picture);
    }
  }
  // Each stage's own enemies, on that stage's sheet.
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (run.table != SpriteTable::Enemies || run.group == LoadGroup::Startup) continue;
    for (int i = 0; i < run.count; ++i) {
      if (!in_painted_rows(run, run_entry(run, i))) continue;
      const SpriteRect rc = run_rect(run, i);
      const int picture = cut_picture(sheets.get(rc.sheet), rc.x, rc.y, rc.w, rc.h);
      EXPECT_LT(bright_share(picture, 0.8), 0.01) << run.shows << " on " << run.sheet << ", entry " << run_entry(run, i);
      delete_picture(picture);
    }
  }
}

// The set pieces painted so far, those every stage shares and stage 1's, are
// dim beside enemy fire like the common enemies: the flame, the reactor and
// the lamps glow, but nothing shines like a bullet.
TEST(Catalogue, PaintedSetPiecesStayBelowEnemyFire) {
  Sheets sheets;
  int pictures = 0;
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (run.table != SpriteTable::Bosses) continue;
    const bool stage_one = std::strcmp(run.sheet, "boss1.bmp") == 0;
    for (int i = 0; i < run.count; ++i) {
      const int entry = run_entry(run, i);
      if (!stage_one && (entry / 16 < 30 || entry / 16 > 35)) continue;
      EXPECT_EQ(run.content, Content::Painted) << run.shows;
      const SpriteRect rc = run_rect(run, i);
      const int picture = cut_picture(sheets.get(rc.sheet), rc.x, rc.y, rc.w, rc.h);
      ASSERT_GT(picture, 0) << run.shows;
      EXPECT_LT(bright_share(picture, 0.8), 0.01) << run.shows << ", entry " << entry;
      delete_picture(picture);
      ++pictures;
    }
  }
  EXPECT_GT(pictures, 20);
}

// jiki_taiki.bmp holds the craft's stage 7 glow and the lock-on marker; none
// of it is left unpainted.
TEST(Catalogue, TheStage7CraftSheetIsPaintedThroughout) {
  EXPECT_EQ(find_sheet_info("jiki_taiki.bmp")->painter, Painter::Art);
  int pictures = 0;
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    if (std::strcmp(run.sheet, "jiki_taiki.bmp") != 0) continue;
    EXPECT_EQ(run.table, SpriteTable::Stage7Player) << run.shows;
    EXPECT_EQ(run.content, Content::Painted) << run.shows;
    pictures += run.count;
  }
  EXPECT_EQ(pictures, 8);
}

namespace {

struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // 0 where transparent
  uint32_t at(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0 : px[y * w + x]; }
};

Pixels pixels_of(int sheet, SpriteTable table, int entry) {
  const SpriteRect rc = sprite_rect(table, entry);
  const int picture = cut_picture(sheet, rc.x, rc.y, rc.w, rc.h);
  PictureView v;
  Pixels p;
  if (find_picture(picture, &v)) {
    p.w = v.w;
    p.h = v.h;
    for (int y = 0; y < v.h; ++y)
      for (int x = 0; x < v.w; ++x) p.px.push_back(v.origin[y * v.stride + x]);
  }
  delete_picture(picture);
  return p;
}

}  // namespace

// The glow is drawn centred 20 px behind the craft's centre; the craft's body
// picture top-left at 62, 51 px from it. So the craft's pixel (x, y) lies on
// the glow's pixel (x + 34, y + 9): the glow's bright rim must run along the
// craft's outline there, and the light must fade out before the cell's edges.
TEST(Catalogue, TheStage7GlowHugsTheCraftWhereItIsDrawn) {
  Sheets sheets;
  const Pixels craft = pixels_of(sheets.get("jiki.bmp"), SpriteTable::Player, player_pic::neutral);
  ASSERT_EQ(craft.w, 123);
  // The glow's top-left is (sx - 96, sy - 60), the craft's (sx - 62, sy - 51).
  const int glow_dx = (152 / 2 + 20) - 62, glow_dy = 120 / 2 - 51;
  ASSERT_EQ(glow_dx, 34);
  ASSERT_EQ(glow_dy, 9);
  auto craft_near = [&](int gx, int gy, int reach) {
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (craft.at(gx - glow_dx + dx, gy - glow_dy + dy) & solid_alpha) return true;
    return false;
  };
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE("glow frame " + std::to_string(frame));
    const Pixels glow = pixels_of(sheets.get("jiki_taiki.bmp"), SpriteTable::Stage7Player, frame);
    ASSERT_EQ(glow.w, 152);
    ASSERT_EQ(glow.h, 120);
    int rim = 0, astray = 0;
    // Left of x 50 the thrusters' wake trails behind the craft on purpose.
    for (int y = 0; y < glow.h; ++y)
      for (int x = 50; x < glow.w; ++x) {
        if (pixel_luminance(glow.at(x, y)) < 0.5) continue;
        ++rim;
        if (!craft_near(x, y, 2)) ++astray;
      }
    EXPECT_GT(rim, 150);
    EXPECT_LT(astray, rim / 50) << "bright light away from the craft's outline";
    double edge = 0;
    for (int x = 0; x < glow.w; ++x)
      edge = std::max({edge, pixel_luminance(glow.at(x, 0)), pixel_luminance(glow.at(x, glow.h - 1))});
    for (int y = 0; y < glow.h; ++y) edge = std::max(edge, pixel_luminance(glow.at(glow.w - 1, y)));
    EXPECT_LT(edge, 0.1) << "the light is cut off by the cell's edge";
  }
}

// The marker is drawn centred on the core it locks on to: its light is
// balanced about the cell's centre in every frame, and the frames move.
TEST(Catalogue, TheStage7MarkerIsCentredAndAnimated) {
  Sheets sheets;
  std::vector<uint32_t> previous;
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE("marker frame " + std::to_string(frame));
    const Pixels m = pixels_of(sheets.get("jiki_taiki.bmp"), SpriteTable::Stage7Player, 4 + frame);
    ASSERT_EQ(m.w, 198);
    ASSERT_EQ(m.h, 315);
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x) {
        const double l = pixel_luminance(m.at(x, y));
        sum += l;
        sx += l * (x + 0.5);
        sy += l * (y + 0.5);
      }
    ASSERT_GT(sum, 0);
    EXPECT_NEAR(sx / sum, m.w / 2.0, 1.5);
    EXPECT_NEAR(sy / sum, m.h / 2.0, 1.5);
    EXPECT_NE(m.px, previous);
    previous = m.px;
  }
}
