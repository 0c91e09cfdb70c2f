// One table of every sheet and rectangle the game cuts its pictures from,
// shared by the loader and the picture generator so they never disagree.
//
// Plain data only: the sheets of data/ with their sizes and who paints them,
// the sheets each stage and each screen loads, and runs of rectangles. A run
// places `count` pictures into one sprite table, starting at entry `first`
// and moving `index_step` entries per picture (`line_step` per line); the rectangles start at
// (x, y) and move by (dx, dy) along a line of `per_line` pictures, then by
// (line_dx, line_dy) from the first picture of a line to the next line.
#pragma once

#include <cstdint>

// Which global table a run fills (see app/pictures.h).
enum class SpriteTable : uint8_t {
  FontGlyphs,
  Player,
  ShieldFlash,
  Shots,
  Bullets,
  Enemies,
  Bosses,
  Blasts,
  Scenery,
  WarningBanner,
  Hud,
  Stage7Player,
  Screen,  // screen_sprites: pictures of the title, end and demo screens
  MidDemo, // mid_demo_sprites: the mid-game demo's backdrops and actors
};

// When a sheet is loaded and its runs are cut.
enum class LoadGroup : uint8_t {
  Startup,
  Stage1,
  Stage2,
  Stage3,
  Stage4,
  Stage5,
  Stage6,
  Stage7,
  Splash,       // the loading splash at start-up
  Title,        // the title and its menus
  EndScreen,    // game over and the ending
  EmblemScreen, // emblems after a run
  OpeningDemo,
  MidDemo,
};

constexpr LoadGroup stage_group(int stage) { return static_cast<LoadGroup>(static_cast<int>(LoadGroup::Stage1) + stage - 1); }

// What a picture holds on its sheet.
enum class Content : uint8_t {
  Painted,      // finished art: never all transparent
  MayBeEmpty,   // legitimately blank (the space glyph, a flicker frame)
};

// Who paints a sheet.
enum class Painter : uint8_t {
  Art,          // tools/art, finished pictures
  Backgrounds,  // tools/art/backgrounds (the background strips)
};

struct SheetInfo {
  const char* file;  // name in data/
  int16_t w, h;      // 0 for sheets whose size the background painter chooses
  Painter painter;
};

struct SpriteRun {
  SpriteTable table;
  int16_t first;
  int16_t count;
  int16_t index_step;  // table entries between neighbours on a line
  int16_t line_step;   // table entries between the first pictures of two lines
  const char* sheet;
  int16_t x, y, w, h;
  int16_t dx, dy;
  int16_t per_line;  // 0 = all on one line
  int16_t line_dx, line_dy;
  LoadGroup group;
  Content content;
  const char* shows;
};

struct SpriteRect {
  const char* sheet;  // nullptr when the entry has no picture
  int x, y, w, h;
};

extern const SheetInfo sheet_infos[];
extern const int sheet_info_count;  // every bitmap of data/: 74

extern const SpriteRun sprite_runs[];
extern const int sprite_run_count;

// The sheets a group loads, in loading order (nullptr-terminated).
const char* const* group_sheets(LoadGroup group);

// Rectangle of picture i (0..count-1) of a run.
SpriteRect run_rect(const SpriteRun& run, int i);
// Table entry of picture i of a run.
inline int run_entry(const SpriteRun& run, int i) {
  if (run.per_line <= 0) return run.first + i * run.index_step;
  return run.first + (i % run.per_line) * run.index_step + (i / run.per_line) * run.line_step;
}
// Finds the rectangle of one table entry (for the painter); sheet nullptr if none.
SpriteRect sprite_rect(SpriteTable table, int entry);
const SheetInfo* find_sheet_info(const char* file);

// Order of the warning banner's ten frames: 0 top, 1 middle, 2 bottom.
extern const int8_t warning_banner_order[10];

// ---------------------------------------------------------------- screens

// Entries of screen_sprites, filled while their screen is open.
namespace screen_pic {
constexpr int splash = 0;            // loading splash (titleback.bmp)
constexpr int title_footer = 1;      // title footer (titleback.bmp)
constexpr int title_logo = 2;        // the KORVANE logo
constexpr int replay_prompt = 3;     // "save the replay?" with its two choices
constexpr int weapon_marker = 4;     // select_2.bmp: frame round the chosen weapon
constexpr int weapon_row_light = 5;  // select_2.bmp: highlight of the current row
constexpr int weapon_main = 6;       // 4 plates: main weapons 0..3
constexpr int weapon_sub = 10;       // 4 plates: sub weapons 0..3
constexpr int weapon_charge = 14;    // 4 plates: charge weapons 0..3
constexpr int rotation_panel = 18;   // rota.bmp: the two aiming senses
constexpr int rotation_light = 19;   // rota.bmp: frame over the chosen sense
constexpr int emblem_icon = 20;      // 16: kind k, level d at emblem_icon + 4 d + k
constexpr int emblem_level = 36;     // 4: level labels
constexpr int emblem_title = 40;     // 4: kind titles
constexpr int emblem_text = 44;      // 4: kind descriptions
constexpr int emblem_level_note = 48;  // 4
constexpr int emblem_score_note = 52;  // 4
constexpr int emblem_header_one = 56;
constexpr int emblem_header_many = 57;
constexpr int emblem_plate = 58;
constexpr int emblem_page_header = 59;
constexpr int emblem_grid = 60;
constexpr int emblem_empty_cell = 61;
constexpr int emblem_cursor = 62;
// The opening demo.
constexpr int demo_near_layer = 64;  // the base's hills, 640 x 200, tiling
constexpr int demo_ground = 65;      // the runway, 640 x 80, tiling
constexpr int demo_launch_site = 66; // hangar and gantry, 400 x 200, its floor at its foot
constexpr int demo_walk = 67;        // 4 frames, 124 x 124, feet 4 px above the foot
constexpr int demo_run = 71;         // 4 frames, 124 x 124
constexpr int demo_fly = 75;         // 2 frames, 124 x 124
constexpr int demo_marcher = 77;     // 4 frames, 48 x 48
constexpr int demo_spark = 81;       // 4 frames, 16 x 16
constexpr int demo_jet = 85;         // 2 frames, 112 x 48
constexpr int demo_glider = 87;      // 2 frames, 88 x 40
constexpr int demo_warship = 89;     // 2 frames, 224 x 96
constexpr int small_logo = 91;       // 149 x 69
constexpr int count = 92;
}  // namespace screen_pic

// Entries of mid_demo_sprites, filled while the mid-game demo runs: row 0
// holds the backdrops, row k (entries 16 k + frame) the actors of kind k.
namespace mid_demo_pic {
constexpr int sky_backdrop = 0;    // demosky1.bmp: the launch site's sky, 640 x 351 at (0, 0)
constexpr int sky_foreground = 1;  // demosky1.bmp: the base in front, 640 x 165 at (0, 315)
constexpr int high_sky = 2;        // demosky2.bmp: above the clouds, 640 x 480
constexpr int space = 3;           // demospace.bmp: 640 x 240, shown twice
constexpr int lower_band = 4;      // stage7data.bmp: the band at y 160
constexpr int upper_band = 5;      // stage7data.bmp: the band at y 0
constexpr int count = 15 * 16;
}  // namespace mid_demo_pic
