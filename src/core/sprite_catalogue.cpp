// Where every picture of the game sits on its sheet. The loader cuts these
// rectangles; the picture generator paints into the very same rectangles.
#include "core/sprite_catalogue.h"

#include <cstring>

#include "core/pictures.h"

namespace {

using T = SpriteTable;
using G = LoadGroup;
using C = Content;

// A run of pictures on one line.
constexpr SpriteRun line(T table, int first, int count, const char* sheet, int x, int y, int w, int h, int dx, int dy,
                         G group, C content, const char* shows, int index_step = 1) {
  // Builds a one-line run. line_step, per_line, line_dx and line_dy are all set to 0, and run_rect
  // treats per_line 0 as a single line, so picture i sits at (x + i × dx, y + i × dy). Example:
  // the main 0 shot run, line(..., 1, 1, 31, 30, 32, 0, ...), puts picture 3 at x = 1 + 3 × 32 =
  // 97, y = 1. Every int is narrowed to int16_t, so coordinates, sizes, counts and steps must stay
  // within −32768..32767; the largest values in this table are under 2000. With dx = dy = 0 every
  // picture reuses one rectangle, as the warning banner's top frames and the bullet muzzle flashes
  // do.
  return SpriteRun{table, static_cast<int16_t>(first), static_cast<int16_t>(count), static_cast<int16_t>(index_step),
                   static_cast<int16_t>(0), sheet, static_cast<int16_t>(x), static_cast<int16_t>(y),
                   static_cast<int16_t>(w), static_cast<int16_t>(h), static_cast<int16_t>(dx), static_cast<int16_t>(dy),
                   static_cast<int16_t>(0), static_cast<int16_t>(0), static_cast<int16_t>(0), group, content, shows};
}

// A grid: per_line pictures along (dx, dy), lines along (line_dx, line_dy);
// the table entry moves by index_step along a line and line_step per line.
constexpr SpriteRun grid(T table, int first, int count, int per_line, int index_step, int line_step, const char* sheet,
                         int x, int y, int w, int h, int dx, int dy, int line_dx, int line_dy, G group, C content,
                         const char* shows) {
  // Builds a grid run with the same field order as line(), now filling in line_step, per_line,
  // line_dx and line_dy. run_rect splits picture i into i mod per_line steps along a line and i
  // div per_line whole lines. Example: the large explosion, grid(T::Blasts, row(0), 12, 3, 1, 3,
  // "bak0.bmp", 0, 0, 200, 200, 200, 0, 0, 200, ...), puts picture 7 at along 1, across 2, so at x
  // = 200, y = 400. Its 3 by 4 cells of 200 px fill the 600 by 800 sheet exactly. per_line must be
  // positive, or run_rect treats the run as one line.
  return SpriteRun{table, static_cast<int16_t>(first), static_cast<int16_t>(count), static_cast<int16_t>(index_step),
                   static_cast<int16_t>(line_step), sheet, static_cast<int16_t>(x), static_cast<int16_t>(y),
                   static_cast<int16_t>(w), static_cast<int16_t>(h), static_cast<int16_t>(dx), static_cast<int16_t>(dy),
                   static_cast<int16_t>(per_line), static_cast<int16_t>(line_dx), static_cast<int16_t>(line_dy), group,
                   content, shows};
}

// A single picture: a line of count 1 with both steps 0, so only picture 0 is ever looked up and
// dx, dy never affect the result. index_step keeps line()'s default of 1.
constexpr SpriteRun one(T table, int entry, const char* sheet, int x, int y, int w, int h, G group, C content,
                        const char* shows) {
  // Delegating keeps one place that fills the SpriteRun fields, so a change to the field order
  // only has to be made in line() and grid().
  return line(table, entry, 1, sheet, x, y, w, h, 0, 0, group, content, shows);
}

// Packs a row and a frame into one table entry with 16 slots per row: row(32, 12) = 32 × 16 + 12 =
// 524, and row(8, 5) = 133. frame has to stay in 0..15, because row(r, 16) equals row(r + 1, 0)
// and would land on the next row's first picture. The runs here fit: the longest start at frame 0
// with 13 pictures, and the sub-sprite runs that start at frame 8 or 12 hold at most 4. With
// index_step 16, as the bullet muzzle flashes use, successive pictures move one whole row: row(0)
// with 5 pictures covers rows 0 to 4.
constexpr int row(int r, int frame = 0) { return r * 16 + frame; }

}  // namespace

// ---------------------------------------------------------------- sheets

const SheetInfo sheet_infos[] = {
    // Start-up sheets.
    {"jiki.bmp", 640, 512, Painter::Art},
    {"shield_damage.bmp", 595, 116, Painter::Art},
    {"effect.bmp", 520, 512, Painter::Art},
    {"WARNING.bmp", 426, 272, Painter::Art},
    {"bak0.bmp", 600, 800, Painter::Art},
    {"bak1.bmp", 288, 384, Painter::Art},
    {"bak2.bmp", 144, 192, Painter::Art},
    {"bak3.bmp", 200, 66, Painter::Art},
    {"baku5.bmp", 421, 106, Painter::Art},
    {"rockbaku.bmp", 421, 106, Painter::Art},
    {"rockbaku2.bmp", 421, 106, Painter::Art},
    {"geji.bmp", 640, 70, Painter::Art},
    {"geji2.bmp", 640, 70, Painter::Art},
    {"font.bmp", 384, 192, Painter::Art},
    {"teki.bmp", 1152, 768, Painter::Art},
    {"teki_.bmp", 1152, 512, Painter::Art},
    {"titleback.bmp", 640, 172, Painter::Art},
    {"tama_01.bmp", 400, 588, Painter::Art},
    {"tama_01_02.bmp", 480, 466, Painter::Art},
    {"tama_02.bmp", 420, 234, Painter::Art},
    // Stage sheets.
    {"haikei1_1.bmp", 0, 0, Painter::Backgrounds},
    {"haikei1_2.bmp", 0, 0, Painter::Backgrounds},
    {"haikei2_1.bmp", 0, 0, Painter::Backgrounds},
    {"haikei3_1.bmp", 0, 0, Painter::Backgrounds},
    {"haikei3_2.bmp", 0, 0, Painter::Backgrounds},
    {"haikei4_1.bmp", 0, 0, Painter::Backgrounds},
    {"haikei5_1.bmp", 0, 0, Painter::Backgrounds},
    {"haikei5_2.bmp", 0, 0, Painter::Backgrounds},
    {"haikei6_1.bmp", 0, 0, Painter::Backgrounds},
    {"haikei6_2.bmp", 0, 0, Painter::Backgrounds},
    {"haikei7_1.bmp", 0, 0, Painter::Backgrounds},
    {"haikei7_2.bmp", 0, 0, Painter::Backgrounds},
    {"stage7data.bmp", 0, 0, Painter::Backgrounds},
    {"teki1.bmp", 1024, 1056, Painter::Art},
    {"teki2.bmp", 1024, 1056, Painter::Art},
    {"teki3.bmp", 1024, 1056, Painter::Art},
    {"teki4.bmp", 1024, 1056, Painter::Art},
    {"teki5.bmp", 1024, 1056, Painter::Art},
    {"teki6.bmp", 1024, 1056, Painter::Art},
    {"teki7.bmp", 1024, 1056, Painter::Art},
    {"boss1.bmp", 800, 768, Painter::Art},
    {"boss2.bmp", 1024, 1664, Painter::Art},
    {"boss3.bmp", 800, 424, Painter::Art},
    {"boss4.bmp", 1024, 1728, Painter::Art},
    {"boss5.bmp", 1024, 880, Painter::Art},
    {"boss6.bmp", 1024, 672, Painter::Art},
    {"boss7.bmp", 1024, 680, Painter::Art},
    {"stage1data.bmp", 1300, 552, Painter::Art},
    {"stage2data.bmp", 1280, 896, Painter::Art},
    {"stage2data2.bmp", 1280, 940, Painter::Art},
    {"stage3data.bmp", 1280, 470, Painter::Art},
    {"stage4data.bmp", 1120, 170, Painter::Art},
    {"stage6data.bmp", 232, 180, Painter::Art},
    {"bak4.bmp", 600, 1253, Painter::Art},
    {"jiki_taiki.bmp", 950, 485, Painter::Art},
    // Screen sheets.
    {"titlelogo.bmp", 410, 270, Painter::Art},
    {"tetlebg.bmp", 640, 480, Painter::Art},
    {"tetlebg2.bmp", 640, 480, Painter::Art},
    {"select.bmp", 640, 480, Painter::Art},
    {"select_2.bmp", 630, 124, Painter::Art},
    {"weapon_main.bmp", 621, 525, Painter::Art},
    {"weapon_sub.bmp", 621, 525, Painter::Art},
    {"weapon_charge.bmp", 621, 525, Painter::Art},
    {"rota.bmp", 502, 341, Painter::Art},
    {"emb.bmp", 487, 426, Painter::Art},
    {"demo_bg.bmp", 640, 480, Painter::Art},
    {"demo_bg2.bmp", 640, 220, Painter::Art},
    {"demo_bg3.bmp", 640, 480, Painter::Art},
    {"demo_chr.bmp", 640, 480, Painter::Art},
    {"demosky1.bmp", 640, 516, Painter::Art},
    {"demochr.bmp", 1024, 616, Painter::Art},
    {"demochr2.bmp", 1024, 664, Painter::Art},
    {"demosky2.bmp", 640, 480, Painter::Art},
    {"demospace.bmp", 640, 240, Painter::Art},
};
// Counted from the array's byte size, so it follows every entry added to or removed from
// sheet_infos without being edited by hand.
const int sheet_info_count = sizeof sheet_infos / sizeof sheet_infos[0];

// Looks a sheet up by file name with an exact, case-sensitive strcmp over sheet_infos in array
// order, returning the first match. Names must match byte for byte: "WARNING.bmp" is found,
// "warning.bmp" is not. A name missing from the table gives nullptr, so callers must check before
// reading the width, height or painter. file must be a valid NUL-terminated string, since strcmp
// on a null pointer is undefined. Each call costs one comparison per entry up to the match.
const SheetInfo* find_sheet_info(const char* file) {
  // The loop binds by reference, so the returned pointer points into the static array itself and
  // stays valid for the whole run of the program.
  for (const SheetInfo& s : sheet_infos)
    if (std::strcmp(s.file, file) == 0) return &s;
  // Reached for any name sheet_infos does not list, including the empty string.
  return nullptr;
}

namespace {

// Null-terminated, like every list below: a reader walks until nullptr, because group_sheets hands
// back only the pointer, with no count. These are the same twenty names, in the same order, as the
// start-up section of sheet_infos.
const char* const startup_sheets[] = {
    "jiki.bmp", "shield_damage.bmp", "effect.bmp", "WARNING.bmp", "bak0.bmp", "bak1.bmp", "bak2.bmp",
    "bak3.bmp", "baku5.bmp", "rockbaku.bmp", "rockbaku2.bmp", "geji.bmp", "geji2.bmp", "font.bmp",
    "teki.bmp", "teki_.bmp", "titleback.bmp", "tama_01.bmp", "tama_01_02.bmp", "tama_02.bmp", nullptr};
// The two haikei sheets are the ones sheet_infos marks with Painter::Backgrounds. teki1.bmp,
// boss1.bmp and stage1data.bmp carry the G::Stage1 runs of sprite_runs: the stage's own enemies
// and bullets, its set pieces, and its scenery.
const char* const stage1_sheets[] = {"haikei1_1.bmp", "haikei1_2.bmp", "teki1.bmp", "boss1.bmp", "stage1data.bmp",
                                     nullptr};
// bak4.bmp rides with stage 2 because the tall explosion grid cut from it is filed under
// G::Stage2. stage2data2.bmp carries the shattered rooftops, the rising ember, the burning
// building and the stage 2 burning debris runs.
const char* const stage2_sheets[] = {"haikei2_1.bmp", "teki2.bmp", "boss2.bmp", "stage2data.bmp", "stage2data2.bmp",
                                     "bak4.bmp", nullptr};
// Stage 3, like stage 1, has two haikei sheets. Its scenery, from the hangars to the perimeter
// barrier, comes from stage3data.bmp.
const char* const stage3_sheets[] = {"haikei3_1.bmp", "haikei3_2.bmp", "teki3.bmp", "boss3.bmp", "stage3data.bmp",
                                     nullptr};
// Stage 4 has a single haikei sheet. stage4data.bmp holds only its lava rocks and the smoking
// vent.
const char* const stage4_sheets[] = {"haikei4_1.bmp", "teki4.bmp", "boss4.bmp", "stage4data.bmp", nullptr};
// Stage 5 lists no stage data sheet, and no G::Stage5 run in sprite_runs needs one: its pictures
// come from teki5.bmp and boss5.bmp alone.
const char* const stage5_sheets[] = {"haikei5_1.bmp", "haikei5_2.bmp", "teki5.bmp", "boss5.bmp", nullptr};
// stage6data.bmp holds only the tunnel rib and the four lamp frames.
const char* const stage6_sheets[] = {"haikei6_1.bmp", "haikei6_2.bmp", "teki6.bmp", "boss6.bmp", "stage6data.bmp",
                                     nullptr};
// Stage 7 lists haikei6_1.bmp, stage 6's first background sheet, beside its own two.
// jiki_taiki.bmp supplies the Stage7Player glow and target marker. stage7data.bmp is also in
// mid_demo_sheets, since the mid-game demo's fortress bands are cut from it.
const char* const stage7_sheets[] = {"haikei6_1.bmp", "haikei7_2.bmp", "haikei7_1.bmp", "teki7.bmp",
                                     "boss7.bmp",     "stage7data.bmp", "jiki_taiki.bmp", nullptr};
// The splash needs only titleback.bmp, which the start-up list also names; the splash picture is
// cut from it at y 23, below the 22 px title footer at y 0.
const char* const splash_sheets[] = {"titleback.bmp", nullptr};
// The title's footer is cut from the start-up titleback.bmp.
const char* const title_sheets[] = {"rota.bmp",        "emb.bmp",        "titlelogo.bmp",     "tetlebg.bmp",
                                    "tetlebg2.bmp",    "select.bmp",     "weapon_main.bmp",   "weapon_sub.bmp",
                                    "weapon_charge.bmp", "select_2.bmp", nullptr};
// The end screen's only run, the save-the-replay prompt, is cut from titlelogo.bmp at y 179, below
// the 150 px high logo that starts at y 1.
const char* const end_sheets[] = {"titlelogo.bmp", nullptr};
// emb.bmp alone serves the emblem screen. EMBLEM_PIECES expands the same emblem rectangles once
// for G::Title and once for G::EmblemScreen, and title_sheets lists emb.bmp as well.
const char* const emblem_sheets[] = {"emb.bmp", nullptr};
const char* const opening_demo_sheets[] = {"demo_bg.bmp",   "demo_bg2.bmp", "demo_bg3.bmp", "demo_chr.bmp",
                                           "titlelogo.bmp", "tetlebg.bmp",  "tetlebg2.bmp", nullptr};
// stage7data.bmp is shared with the Stage7 list. Here only its two 160 px fortress bands at y 0
// and y 160 are cut, as mid-demo backdrops.
const char* const mid_demo_sheets[] = {"demosky1.bmp", "demochr.bmp",  "stage7data.bmp", "demochr2.bmp",
                                       "demosky2.bmp", "demospace.bmp", nullptr};

}  // namespace

// Maps a LoadGroup to its null-terminated list of sheet file names. The lists are static arrays of
// string literals, so the pointer stays valid for the program's whole run and the caller must not
// free it. A sheet can belong to several groups: titleback.bmp is in Startup and Splash, and
// titlelogo.bmp is in Title, EndScreen and OpeningDemo.
const char* const* group_sheets(LoadGroup group) {
  // The switch has no default label. An enumerator added to LoadGroup without a case falls through
  // to the nullptr after the switch, and compilers that check switches over enums can warn about
  // it.
  switch (group) {
    // Of all the lists, only the start-up one repeats a whole section of sheet_infos; the others
    // pick single sheets.
    case G::Startup: return startup_sheets;
    case G::Stage1: return stage1_sheets;
    case G::Stage2: return stage2_sheets;
    case G::Stage3: return stage3_sheets;
    case G::Stage4: return stage4_sheets;
    case G::Stage5: return stage5_sheets;
    case G::Stage6: return stage6_sheets;
    // Stage7 is the only stage group whose list includes another stage's background sheet,
    // haikei6_1.bmp.
    case G::Stage7: return stage7_sheets;
    // Splash returns a one-sheet list whose sheet is also in the start-up list.
    case G::Splash: return splash_sheets;
    case G::Title: return title_sheets;
    case G::EndScreen: return end_sheets;
    case G::EmblemScreen: return emblem_sheets;
    // OpeningDemo shares titlelogo.bmp, tetlebg.bmp and tetlebg2.bmp with the Title list.
    case G::OpeningDemo: return opening_demo_sheets;
    case G::MidDemo: return mid_demo_sheets;
  }
  // Only reached for a value no case names, such as an integer cast to LoadGroup. This is a null
  // pointer, not an empty list, so callers must test it before walking the list.
  return nullptr;
}

// The frame for each of the banner's ten WarningBanner entries: 0 is top, 1 middle, 2 bottom. It
// matches the rectangles sprite_runs gives those entries. Entries 0 to 2 and 7 to 9 are cut at y
// 0, 3 and 5 at y 91, and 4 and 6 at y 182. So order[4] = 2 picks the bottom frame, whose 90 rows
// end at 182 + 90 = 272, the sheet's full height.
const int8_t warning_banner_order[10] = {0, 0, 0, 1, 2, 1, 2, 0, 0, 0};

// ---------------------------------------------------------------- rectangles

const SpriteRun sprite_runs[] = {
    // The craft (jiki.bmp). The nine body poses form a cross on the sheet:
    // banking up is above the neutral pose, leaning forward to its right.
    one(T::Player, player_pic::neutral, "jiki.bmp", 263, 205, 123, 101, G::Startup, C::Painted, "craft, neutral"),
    one(T::Player, player_pic::half_bank_up, "jiki.bmp", 263, 103, 123, 101, G::Startup, C::Painted,
        "craft, half bank up"),
    one(T::Player, player_pic::bank_up, "jiki.bmp", 263, 0, 123, 101, G::Startup, C::Painted, "craft, bank up"),
    one(T::Player, player_pic::half_bank_down, "jiki.bmp", 263, 307, 123, 101, G::Startup, C::Painted,
        "craft, half bank down"),
    one(T::Player, player_pic::bank_down, "jiki.bmp", 263, 409, 123, 101, G::Startup, C::Painted, "craft, bank down"),
    one(T::Player, player_pic::half_lean_forward, "jiki.bmp", 387, 205, 123, 101, G::Startup, C::Painted,
        "craft, half lean forward"),
    one(T::Player, player_pic::lean_forward, "jiki.bmp", 511, 205, 123, 101, G::Startup, C::Painted,
        "craft, lean forward"),
    one(T::Player, player_pic::half_lean_back, "jiki.bmp", 139, 205, 123, 101, G::Startup, C::Painted,
        "craft, half lean back"),
    one(T::Player, player_pic::lean_back, "jiki.bmp", 15, 205, 123, 101, G::Startup, C::Painted, "craft, lean back"),
    line(T::Player, player_pic::arm, 4, "jiki.bmp", 139, 351, 123, 39, 0, 40, G::Startup, C::Painted,
         "gun arm of main weapons 0-3, pivot at the centre"),
    line(T::Player, player_pic::gauge_flash, 3, "jiki.bmp", 441, 378, 193, 27, 0, 28, G::Startup, C::Painted,
         "charge-full flash streaks"),
    one(T::Player, player_pic::ring, "jiki.bmp", 23, 370, 104, 104, G::Startup, C::Painted, "proximity ring"),
    line(T::Player, player_pic::charge_pod, 4, "jiki.bmp", 0, 387, 21, 21, 0, 22, G::Startup, C::Painted,
         "charge pods of charge weapons 0-3"),
    one(T::Player, player_pic::hint, "jiki.bmp", 0, 475, 87, 35, G::Startup, C::Painted, "control hint"),
    line(T::Player, player_pic::shield_emitter, 2, "jiki.bmp", 123, 0, 20, 18, 0, 20, G::Startup, C::Painted,
         "shield emitter, 2 frames"),
    line(T::Player, player_pic::shield_bubble, 2, "jiki.bmp", 0, 0, 60, 60, 62, 0, G::Startup, C::Painted,
         "shield bubble, 2 frames"),
    line(T::ShieldFlash, 0, 5, "shield_damage.bmp", 0, 1, 118, 115, 119, 0, G::Startup, C::Painted,
         "shield absorbing a hit"),

    // HUD pieces and labels (effect.bmp, baku5.bmp).
    one(T::Hud, hud_pic::item + 0, "effect.bmp", 212, 29, 17, 17, G::Startup, C::Painted, "small power item"),
    line(T::Hud, hud_pic::item + 1, 2, "effect.bmp", 213, 46, 31, 31, 31, 0, G::Startup, C::Painted,
         "large power item, shield item"),
    one(T::Hud, hud_pic::life_icon, "effect.bmp", 0, 0, 17, 16, G::Startup, C::Painted, "life icon"),
    one(T::Hud, hud_pic::shield_icon, "effect.bmp", 19, 0, 43, 9, G::Startup, C::Painted, "shield icon"),
    one(T::Hud, hud_pic::boss_gauge, "effect.bmp", 320, 405, 192, 55, G::Startup, C::Painted, "boss gauge frame"),
    one(T::Hud, hud_pic::boss_gauge_glow, "effect.bmp", 320, 461, 192, 51, G::Startup, C::Painted,
        "boss gauge overlay"),
    one(T::Hud, hud_pic::extend_label, "effect.bmp", 212, 148, 42, 19, G::Startup, C::Painted, "label 1UP"),
    one(T::Hud, hud_pic::bonus_label, "effect.bmp", 255, 148, 46, 17, G::Startup, C::Painted, "label BONUS"),
    line(T::Hud, hud_pic::shield_max_label, 2, "effect.bmp", 213, 78, 97, 16, 0, 16, G::Startup, C::Painted,
         "label SHIELD MAX, two colours"),
    line(T::Hud, hud_pic::full_shield, 20, "effect.bmp", 0, 146, 107, 14, 0, 15, G::Startup, C::Painted,
         "full-shield animation"),
    line(T::Hud, hud_pic::power_up_label, 2, "effect.bmp", 213, 111, 53, 19, 0, 18, G::Startup, C::Painted,
         "labels POWER UP, POWER MAX"),
    line(T::Hud, hud_pic::shield_1_label, 2, "effect.bmp", 267, 111, 53, 19, 0, 18, G::Startup, C::Painted,
         "labels SHIELD 1, SHIELD 2"),
    grid(T::Hud, hud_pic::item_bonus, 8, 2, 1, 2, "effect.bmp", 416, 1, 47, 15, 48, 0, 0, 16, G::Startup, C::Painted,
         "item bonus values by difficulty, small and large"),
    line(T::Hud, hud_pic::multiplier, 7, "effect.bmp", 475, 83, 40, 26, 0, 27, G::Startup, C::Painted,
         "score multipliers x2-x8"),
    line(T::Hud, hud_pic::smoke_puff, 8, "effect.bmp", 1, 61, 22, 22, 24, 0, G::Startup, C::Painted, "smoke puff"),
    line(T::Hud, hud_pic::smoke_ring, 4, "baku5.bmp", 1, 1, 104, 104, 105, 0, G::Startup, C::Painted, "shock ring"),

    // The warning banner: top, middle and bottom frames (see warning_banner_order).
    line(T::WarningBanner, 0, 3, "WARNING.bmp", 0, 0, 426, 90, 0, 0, G::Startup, C::Painted, "WARNING, top"),
    one(T::WarningBanner, 3, "WARNING.bmp", 0, 91, 426, 90, G::Startup, C::Painted, "WARNING, middle"),
    one(T::WarningBanner, 4, "WARNING.bmp", 0, 182, 426, 90, G::Startup, C::Painted, "WARNING, bottom"),
    one(T::WarningBanner, 5, "WARNING.bmp", 0, 91, 426, 90, G::Startup, C::Painted, "WARNING, middle"),
    one(T::WarningBanner, 6, "WARNING.bmp", 0, 182, 426, 90, G::Startup, C::Painted, "WARNING, bottom"),
    line(T::WarningBanner, 7, 3, "WARNING.bmp", 0, 0, 426, 90, 0, 0, G::Startup, C::Painted, "WARNING, top"),

    // The font: glyph i at (24 (i mod 16), 24 (i div 16)).
    grid(T::FontGlyphs, 0, 33, 16, 1, 16, "font.bmp", 0, 0, 24, 24, 24, 0, 0, 24, G::Startup, C::MayBeEmpty,
         "control codes and space"),
    line(T::FontGlyphs, 33, 15, "font.bmp", 24, 48, 24, 24, 24, 0, G::Startup, C::Painted, "printable characters"),
    grid(T::FontGlyphs, 48, 79, 16, 1, 16, "font.bmp", 0, 72, 24, 24, 24, 0, 0, 24, G::Startup, C::Painted,
         "printable characters"),
    one(T::FontGlyphs, 127, "font.bmp", 360, 168, 24, 24, G::Startup, C::MayBeEmpty, "delete"),

    // Explosions and effects.
    grid(T::Blasts, row(0), 12, 3, 1, 3, "bak0.bmp", 0, 0, 200, 200, 200, 0, 0, 200, G::Startup, C::Painted,
         "large explosion"),
    grid(T::Blasts, row(1), 12, 3, 1, 3, "bak1.bmp", 0, 0, 96, 96, 96, 0, 0, 96, G::Startup, C::Painted,
         "medium explosion"),
    grid(T::Blasts, row(2), 12, 3, 1, 3, "bak2.bmp", 0, 0, 48, 48, 48, 0, 0, 48, G::Startup, C::Painted,
         "small explosion"),
    line(T::Blasts, row(3), 5, "effect.bmp", 0, 100, 20, 20, 20, 0, G::Startup, C::Painted, "spark"),
    line(T::Blasts, row(4), 10, "bak3.bmp", 0, 0, 20, 20, 20, 0, G::Startup, C::Painted, "smoking ember"),
    line(T::Blasts, row(7), 5, "effect.bmp", 148, 177, 39, 46, 40, 0, G::Startup, C::Painted, "beam impact flare"),
    line(T::Blasts, row(8), 5, "effect.bmp", 112, 324, 79, 79, 80, 0, G::Startup, C::Painted, "forward spark burst"),
    line(T::Blasts, row(8, 5), 2, "effect.bmp", 112, 404, 79, 79, 80, 0, G::Startup, C::Painted,
         "forward spark burst, fading"),

    // Common enemies and set pieces (teki.bmp, teki_.bmp, bak3.bmp, titleback.bmp).
    // The frames of each enemy row are those of enemies/common_frames.h:
    // the body's own frames from 0, its sub-sprites from 8.
    line(T::Enemies, row(1), 4, "teki.bmp", 0, 0, 96, 112, 96, 0, G::Startup, C::Painted,
         "heavy walker: near leg cruising (0-1) and charging (2-3)"),
    line(T::Enemies, row(1, 8), 2, "teki.bmp", 384, 0, 96, 112, 96, 0, G::Startup, C::Painted,
         "heavy walker: hull, turret"),
    line(T::Enemies, row(2), 4, "teki.bmp", 576, 0, 96, 112, 96, 0, G::Startup, C::Painted,
         "heavy gunner: near leg cruising (0-1) and charging (2-3)"),
    line(T::Enemies, row(2, 8), 2, "teki.bmp", 960, 0, 96, 112, 96, 0, G::Startup, C::Painted,
         "heavy gunner: hull, gun"),
    line(T::Enemies, row(3), 2, "teki.bmp", 0, 112, 64, 64, 64, 0, G::Startup, C::Painted, "diver"),
    line(T::Enemies, row(4), 4, "teki.bmp", 128, 112, 64, 64, 64, 0, G::Startup, C::Painted, "orbiter"),
    line(T::Enemies, row(5), 2, "teki.bmp", 384, 112, 64, 64, 64, 0, G::Startup, C::Painted, "swooper"),
    line(T::Enemies, row(7), 2, "teki.bmp", 512, 112, 112, 64, 112, 0, G::Startup, C::Painted, "glider"),
    // The set pieces every stage shares (set-piece rows 30 to 35): far (0-3),
    // nearly there (4-7) and full size; sub-sprites from frame 8.
    line(T::Bosses, row(30), 12, "teki.bmp", 0, 384, 96, 96, 96, 0, G::Startup, C::Painted,
         "item carrier A: far (0-3), near (4-7), full size (8-11)"),
    line(T::Bosses, row(31), 12, "teki.bmp", 0, 480, 96, 96, 96, 0, G::Startup, C::Painted,
         "item carrier B: far (0-3), near (4-7), full size (8-11)"),
    line(T::Bosses, row(32), 6, "teki.bmp", 0, 576, 96, 96, 96, 0, G::Startup, C::Painted,
         "gunship: whole craft far (0-1) and near (2-3), engine flames under the hull (4-5)"),
    one(T::Bosses, row(32, 8), "teki.bmp", 576, 576, 96, 96, G::Startup, C::Painted, "gunship: hull"),
    one(T::Bosses, row(32, 12), "teki.bmp", 672, 576, 96, 96, G::Startup, C::Painted, "gunship: gun"),
    line(T::Bosses, row(33), 6, "teki.bmp", 0, 672, 96, 96, 96, 0, G::Startup, C::Painted,
         "heavy gunship: whole craft (0-3), engine flames under the hull (4-5)"),
    one(T::Bosses, row(33, 8), "teki.bmp", 576, 672, 96, 96, G::Startup, C::Painted, "heavy gunship: hull"),
    one(T::Bosses, row(33, 12), "teki.bmp", 672, 672, 96, 96, G::Startup, C::Painted, "heavy gunship: turret"),
    line(T::Enemies, row(10), 2, "teki_.bmp", 0, 0, 80, 80, 80, 0, G::Startup, C::Painted, "gunship"),
    one(T::Enemies, row(10, 8), "teki_.bmp", 160, 0, 80, 80, G::Startup, C::Painted, "gunship: gun"),
    line(T::Enemies, row(11), 2, "teki_.bmp", 240, 0, 80, 80, 80, 0, G::Startup, C::Painted, "heavy gunship"),
    one(T::Enemies, row(11, 8), "teki_.bmp", 400, 0, 80, 80, G::Startup, C::Painted, "heavy gunship: gun"),
    line(T::Enemies, row(12), 2, "teki_.bmp", 480, 0, 104, 104, 104, 0, G::Startup, C::Painted, "hunter"),
    line(T::Enemies, row(13), 2, "teki_.bmp", 688, 0, 64, 64, 64, 0, G::Startup, C::Painted, "interceptor"),
    line(T::Enemies, row(14), 2, "teki_.bmp", 816, 0, 96, 96, 96, 0, G::Startup, C::Painted, "spinner"),
    line(T::Enemies, row(15), 4, "teki_.bmp", 0, 104, 224, 128, 224, 0, G::Startup, C::Painted,
         "crawler: deck (0-1), damaged deck (2-3)"),
    one(T::Enemies, row(15, 8), "teki_.bmp", 896, 104, 224, 128, G::Startup, C::Painted, "crawler: hull"),
    one(T::Enemies, row(15, 9), "teki_.bmp", 0, 232, 144, 32, G::Startup, C::Painted, "crawler: arm"),
    one(T::Enemies, row(15, 10), "teki_.bmp", 144, 232, 40, 40, G::Startup, C::Painted, "crawler: arm tip"),
    one(T::Enemies, row(15, 11), "teki_.bmp", 184, 232, 48, 48, G::Startup, C::Painted, "crawler: fan"),
    line(T::Bosses, row(35), 4, "teki_.bmp", 0, 416, 96, 96, 96, 0, G::Startup, C::Painted, "raider: tracks (0-3)"),
    one(T::Bosses, row(35, 8), "teki_.bmp", 384, 416, 96, 96, G::Startup, C::Painted, "raider: turret"),
    line(T::Enemies, row(6), 10, "bak3.bmp", 0, 21, 20, 20, 20, 0, G::Startup, C::Painted, "puff"),
    line(T::Enemies, row(9), 8, "bak3.bmp", 0, 42, 24, 24, 25, 0, G::Startup, C::Painted, "charge trail blast"),
    grid(T::Bosses, row(34), 12, 6, 1, 6, "titleback.bmp", 1, 89, 104, 40, 105, 0, 0, 41, G::Startup,
         C::Painted, "item carrier from the right: far (0-3), near (4-7), full size (8-11)"),

    // Player shots (tama_01.bmp): frames 0-4 the shot, 5-7 its impact spark.
    line(T::Shots, row(1), 8, "tama_01.bmp", 1, 1, 31, 30, 32, 0, G::Startup, C::Painted, "main 0 shot"),
    line(T::Shots, row(14), 8, "tama_01.bmp", 1, 32, 31, 30, 32, 0, G::Startup, C::Painted, "main 0 shot, power 2"),
    line(T::Shots, row(15), 8, "tama_01.bmp", 1, 63, 31, 30, 32, 0, G::Startup, C::Painted, "main 0 shot, power 3"),
    line(T::Shots, row(16), 8, "tama_01.bmp", 1, 94, 31, 30, 32, 0, G::Startup, C::Painted, "main 0 shot, power 4"),
    line(T::Shots, row(0), 8, "tama_01.bmp", 1, 125, 31, 19, 32, 0, G::Startup, C::Painted, "main 2 spread shot"),
    line(T::Shots, row(11), 8, "tama_01.bmp", 1, 145, 31, 19, 32, 0, G::Startup, C::Painted, "main 2 shot, power 2"),
    line(T::Shots, row(12), 8, "tama_01.bmp", 1, 165, 31, 19, 32, 0, G::Startup, C::Painted, "main 2 shot, power 3"),
    line(T::Shots, row(13), 8, "tama_01.bmp", 1, 185, 31, 19, 32, 0, G::Startup, C::Painted, "main 2 shot, power 4"),
    line(T::Shots, row(4), 8, "tama_01.bmp", 1, 205, 47, 45, 48, 0, G::Startup, C::Painted, "main 3 fan wave"),
    line(T::Shots, row(17), 8, "tama_01.bmp", 1, 251, 47, 45, 48, 0, G::Startup, C::Painted, "main 3 wave, power 2"),
    line(T::Shots, row(18), 8, "tama_01.bmp", 1, 297, 47, 45, 48, 0, G::Startup, C::Painted, "main 3 wave, power 3"),
    line(T::Shots, row(19), 8, "tama_01.bmp", 1, 343, 47, 45, 48, 0, G::Startup, C::Painted, "main 3 wave, power 4"),
    line(T::Shots, row(6), 8, "tama_01.bmp", 1, 389, 31, 19, 32, 0, G::Startup, C::Painted, "sub 0 missile"),
    line(T::Shots, row(10), 8, "tama_01.bmp", 1, 409, 31, 19, 32, 0, G::Startup, C::Painted, "sub 3 homing shot"),
    line(T::Shots, row(26), 8, "tama_01.bmp", 1, 429, 31, 19, 32, 0, G::Startup, C::Painted, "sub 2 fragment"),
    line(T::Shots, row(5), 8, "tama_01.bmp", 1, 449, 31, 30, 32, 0, G::Startup, C::Painted, "charge 1 homing orb"),
    line(T::Shots, row(7), 8, "tama_01.bmp", 1, 480, 31, 30, 32, 0, G::Startup, C::Painted, "sub 1 bomb"),
    line(T::Shots, row(24), 8, "tama_01.bmp", 1, 511, 31, 30, 32, 0, G::Startup, C::Painted, "sub 2 shell"),
    line(T::Shots, row(2), 8, "tama_01.bmp", 1, 542, 47, 45, 48, 0, G::Startup, C::Painted, "charge 2 plasma bomb"),
    // tama_01_02.bmp: laser segments, the charge beams.
    line(T::Shots, row(20), 2, "tama_01_02.bmp", 0, 0, 87, 10, 88, 0, G::Startup, C::Painted, "main 1 laser"),
    line(T::Shots, row(21), 2, "tama_01_02.bmp", 0, 11, 87, 10, 88, 0, G::Startup, C::Painted, "laser, power 2"),
    line(T::Shots, row(22), 2, "tama_01_02.bmp", 0, 22, 87, 10, 88, 0, G::Startup, C::Painted, "laser, power 3"),
    line(T::Shots, row(23), 2, "tama_01_02.bmp", 0, 33, 87, 10, 88, 0, G::Startup, C::Painted, "laser, power 4"),
    line(T::Shots, row(20, 5), 3, "tama_01_02.bmp", 1, 44, 34, 33, 35, 0, G::Startup, C::Painted, "laser impact"),
    line(T::Shots, row(21, 5), 3, "tama_01_02.bmp", 106, 44, 34, 33, 35, 0, G::Startup, C::Painted, "laser impact 2"),
    line(T::Shots, row(22, 5), 3, "tama_01_02.bmp", 211, 44, 34, 33, 35, 0, G::Startup, C::Painted, "laser impact 3"),
    line(T::Shots, row(23, 5), 3, "tama_01_02.bmp", 316, 44, 34, 33, 35, 0, G::Startup, C::Painted, "laser impact 4"),
    grid(T::Shots, row(28), 4, 2, 2, 4, "tama_01_02.bmp", 0, 78, 234, 112, 235, 0, 0, 113, G::Startup, C::Painted,
         "charge 3 beam, 4 stages"),
    line(T::Shots, row(9), 9, "tama_01_02.bmp", 1, 304, 52, 104, 53, 0, G::Startup, C::Painted,
         "charge 0 wave beam; 5-7 impact, 8 flicker"),
    line(T::Shots, row(27), 8, "tama_01_02.bmp", 1, 409, 56, 56, 57, 0, G::Startup, C::Painted,
         "charge 3 cannon charging"),
    line(T::Shots, row(3), 4, "rockbaku.bmp", 1, 1, 104, 104, 105, 0, G::Startup, C::Painted, "charge 2 burst"),
    line(T::Shots, row(8), 4, "rockbaku2.bmp", 1, 1, 104, 104, 105, 0, G::Startup, C::Painted, "bomb burst"),

    // Enemy bullets (tama_02.bmp), three colours: rows k, k + 10, k + 20.
    // Frame 0 is the muzzle flash, frames 1-4 the bullet.
    line(T::Bullets, row(0), 5, "tama_02.bmp", 73, 69, 33, 19, 0, 0, G::Startup, C::Painted, "muzzle flash, red",
         16),
    line(T::Bullets, row(7), 3, "tama_02.bmp", 73, 69, 33, 19, 0, 0, G::Startup, C::Painted, "muzzle flash, red", 16),
    line(T::Bullets, row(10), 5, "tama_02.bmp", 73, 212, 33, 19, 0, 0, G::Startup, C::Painted, "muzzle flash, blue",
         16),
    line(T::Bullets, row(17), 3, "tama_02.bmp", 73, 212, 33, 19, 0, 0, G::Startup, C::Painted, "muzzle flash, blue",
         16),
    line(T::Bullets, row(20), 5, "tama_02.bmp", 179, 212, 33, 19, 0, 0, G::Startup, C::Painted,
         "muzzle flash, green", 16),
    line(T::Bullets, row(27), 3, "tama_02.bmp", 179, 212, 33, 19, 0, 0, G::Startup, C::Painted,
         "muzzle flash, green", 16),
    line(T::Bullets, row(0, 1), 4, "tama_02.bmp", 1, 1, 16, 16, 18, 0, G::Startup, C::Painted, "red orb"),
    line(T::Bullets, row(1, 1), 4, "tama_02.bmp", 1, 19, 16, 16, 18, 0, G::Startup, C::Painted, "red needle"),
    line(T::Bullets, row(2, 1), 4, "tama_02.bmp", 1, 37, 16, 16, 18, 0, G::Startup, C::Painted, "red star"),
    line(T::Bullets, row(3, 1), 4, "tama_02.bmp", 1, 55, 17, 17, 18, 0, G::Startup, C::Painted, "red big orb"),
    line(T::Bullets, row(4, 1), 4, "tama_02.bmp", 1, 73, 17, 17, 18, 0, G::Startup, C::Painted, "red arrow"),
    line(T::Bullets, row(7, 1), 4, "tama_02.bmp", 1, 73, 17, 17, 18, 0, G::Startup, C::Painted, "red arrow"),
    line(T::Bullets, row(8, 1), 4, "tama_02.bmp", 1, 73, 17, 17, 18, 0, G::Startup, C::Painted, "red arrow"),
    line(T::Bullets, row(9, 1), 4, "tama_02.bmp", 1, 73, 17, 17, 18, 0, G::Startup, C::Painted, "red arrow"),
    line(T::Bullets, row(10, 1), 4, "tama_02.bmp", 1, 144, 16, 16, 18, 0, G::Startup, C::Painted, "blue orb"),
    line(T::Bullets, row(11, 1), 4, "tama_02.bmp", 1, 162, 16, 16, 18, 0, G::Startup, C::Painted, "blue needle"),
    line(T::Bullets, row(12, 1), 4, "tama_02.bmp", 1, 180, 16, 16, 18, 0, G::Startup, C::Painted, "blue star"),
    line(T::Bullets, row(13, 1), 4, "tama_02.bmp", 1, 198, 17, 17, 18, 0, G::Startup, C::Painted, "blue big orb"),
    line(T::Bullets, row(14, 1), 4, "tama_02.bmp", 1, 216, 17, 17, 18, 0, G::Startup, C::Painted, "blue arrow"),
    line(T::Bullets, row(17, 1), 4, "tama_02.bmp", 1, 216, 17, 17, 18, 0, G::Startup, C::Painted, "blue arrow"),
    line(T::Bullets, row(18, 1), 4, "tama_02.bmp", 1, 216, 17, 17, 18, 0, G::Startup, C::Painted, "blue arrow"),
    line(T::Bullets, row(19, 1), 4, "tama_02.bmp", 1, 216, 17, 17, 18, 0, G::Startup, C::Painted, "blue arrow"),
    line(T::Bullets, row(20, 1), 4, "tama_02.bmp", 107, 144, 16, 16, 18, 0, G::Startup, C::Painted, "green orb"),
    line(T::Bullets, row(21, 1), 4, "tama_02.bmp", 107, 162, 16, 16, 18, 0, G::Startup, C::Painted, "green needle"),
    line(T::Bullets, row(22, 1), 4, "tama_02.bmp", 107, 180, 16, 16, 18, 0, G::Startup, C::Painted, "green star"),
    line(T::Bullets, row(23, 1), 4, "tama_02.bmp", 107, 198, 17, 17, 18, 0, G::Startup, C::Painted, "green big orb"),
    line(T::Bullets, row(24, 1), 4, "tama_02.bmp", 107, 216, 17, 17, 18, 0, G::Startup, C::Painted, "green arrow"),
    line(T::Bullets, row(27, 1), 4, "tama_02.bmp", 107, 216, 17, 17, 18, 0, G::Startup, C::Painted, "green arrow"),
    line(T::Bullets, row(28, 1), 4, "tama_02.bmp", 107, 216, 17, 17, 18, 0, G::Startup, C::Painted, "green arrow"),
    line(T::Bullets, row(29, 1), 4, "tama_02.bmp", 107, 216, 17, 17, 18, 0, G::Startup, C::Painted, "green arrow"),
    grid(T::Bullets, row(0, 8), 8, 4, 1, 4, "tama_02.bmp", 107, 1, 28, 28, 29, 0, 0, 29, G::Startup, C::Painted,
         "bullet vanishing"),
    line(T::Bullets, row(5), 3, "tama_02.bmp", 230, 1, 52, 34, 0, 35, G::Startup, C::Painted, "big muzzle flash",
         160),
    line(T::Bullets, row(5, 1), 2, "tama_02.bmp", 283, 1, 35, 17, 36, 0, G::Startup, C::Painted, "red capsule"),
    line(T::Bullets, row(15, 1), 2, "tama_02.bmp", 283, 36, 35, 17, 36, 0, G::Startup, C::Painted, "blue capsule"),
    line(T::Bullets, row(25, 1), 2, "tama_02.bmp", 283, 71, 35, 17, 36, 0, G::Startup, C::Painted, "green capsule"),
    line(T::Bullets, row(6), 3, "tama_02.bmp", 230, 106, 52, 34, 0, 35, G::Startup, C::Painted, "big muzzle flash",
         160),
    line(T::Bullets, row(6, 1), 2, "tama_02.bmp", 283, 106, 33, 33, 34, 0, G::Startup, C::Painted, "red giant orb"),
    line(T::Bullets, row(16, 1), 2, "tama_02.bmp", 283, 141, 33, 33, 34, 0, G::Startup, C::Painted,
         "blue giant orb"),
    line(T::Bullets, row(26, 1), 2, "tama_02.bmp", 283, 176, 33, 33, 34, 0, G::Startup, C::Painted,
         "green giant orb"),
    line(T::Bullets, row(45), 2, "tama_02.bmp", 360, 1, 28, 80, 29, 0, G::Startup, C::Painted, "growing bar"),
    one(T::Bullets, row(46), "tama_02.bmp", 360, 82, 29, 29, G::Startup, C::Painted, "laser muzzle"),
    one(T::Bullets, row(46, 1), "tama_02.bmp", 360, 112, 58, 12, G::Startup, C::Painted, "laser segment"),

    // Stage sheets: each stage's own cast.
    // Stage 1's own enemies (teki1.bmp above y 240). The big ship is three
    // pictures centred on its position: the hull and the turret as parts,
    // the engine pods on top of them as its body.
    line(T::Enemies, row(20), 2, "teki1.bmp", 400, 96, 112, 40, 112, 0, G::Stage1, C::Painted, "jet"),
    line(T::Enemies, row(21), 2, "teki1.bmp", 0, 192, 216, 40, 216, 0, G::Stage1, C::Painted, "long body"),
    line(T::Enemies, row(23), 4, "teki1.bmp", 0, 0, 200, 96, 200, 0, G::Stage1, C::Painted,
         "big ship: engine pods, burning and wrecked"),
    line(T::Enemies, row(23, 8), 2, "teki1.bmp", 0, 96, 200, 96, 200, 0, G::Stage1, C::Painted,
         "big ship: hull, whole and wrecked"),
    one(T::Enemies, row(23, 10), "teki1.bmp", 800, 0, 48, 32, G::Stage1, C::Painted, "big ship: turret"),
    line(T::Enemies, row(24), 4, "teki1.bmp", 432, 192, 96, 48, 96, 0, G::Stage1, C::Painted, "generator"),
    line(T::Enemies, row(25), 2, "teki1.bmp", 624, 96, 88, 24, 88, 0, G::Stage1, C::Painted, "streak"),
    line(T::Enemies, row(26), 4, "teki1.bmp", 400, 136, 64, 16, 64, 0, G::Stage1, C::Painted,
         "missile, riding and homing"),
    one(T::Enemies, row(27), "teki1.bmp", 656, 136, 24, 16, G::Stage1, C::Painted, "shell casing"),
    line(T::Enemies, row(28), 2, "teki1.bmp", 680, 136, 24, 24, 24, 0, G::Stage1, C::Painted, "homing mine"),
    // Stage 1's set pieces (boss1.bmp). Each picture is centred on its node's
    // position and sized to its hit shapes; sub-sprites from frame 8.
    one(T::Bosses, row(1), "boss1.bmp", 0, 0, 400, 400, G::Stage1, C::Painted, "robot: frame, legs, thrusters"),
    one(T::Bosses, row(2), "boss1.bmp", 400, 0, 160, 240, G::Stage1, C::Painted, "robot: core, spine, reactor"),
    one(T::Bosses, row(3), "boss1.bmp", 560, 0, 112, 112, G::Stage1, C::Painted, "robot: hip armour"),
    one(T::Bosses, row(4), "boss1.bmp", 672, 0, 112, 112, G::Stage1, C::Painted, "robot: upper hover skirt"),
    one(T::Bosses, row(5), "boss1.bmp", 560, 112, 112, 112, G::Stage1, C::Painted, "robot: lower hover skirt"),
    one(T::Bosses, row(7), "boss1.bmp", 672, 112, 112, 112, G::Stage1, C::Painted, "robot: shoulder gun"),
    one(T::Bosses, row(8), "boss1.bmp", 560, 224, 176, 112, G::Stage1, C::Painted, "robot: missile pod"),
    line(T::Bosses, row(8, 8), 4, "boss1.bmp", 400, 240, 16, 16, 16, 0, G::Stage1, C::Painted,
         "missile pod: hatch, closed to open"),
    line(T::Bosses, row(8, 12), 4, "boss1.bmp", 400, 256, 16, 16, 16, 0, G::Stage1, C::Painted,
         "missile pod: rear lamp, turning"),
    one(T::Bosses, row(6), "boss1.bmp", 0, 400, 232, 48, G::Stage1, C::Painted, "robot: flamethrower arm"),
    grid(T::Bosses, row(6, 8), 4, 2, 1, 2, "boss1.bmp", 232, 400, 256, 64, 256, 0, 0, 64, G::Stage1, C::Painted,
         "flamethrower: nozzle flame, 4 frames"),
    one(T::Bosses, row(15), "boss1.bmp", 0, 528, 368, 176, G::Stage1, C::Painted, "mid-boss hull"),
    line(T::Bosses, row(15, 8), 3, "boss1.bmp", 368, 528, 64, 48, 64, 0, G::Stage1, C::Painted,
         "mid-boss hull: engine, off, waking, burning"),
    line(T::Bosses, row(16), 4, "boss1.bmp", 368, 576, 80, 48, 80, 0, G::Stage1, C::Painted,
         "mid-boss upper turret, hatch closed to open"),
    line(T::Bosses, row(17), 4, "boss1.bmp", 368, 624, 80, 48, 80, 0, G::Stage1, C::Painted,
         "mid-boss lower turret, hatch closed to open"),
    line(T::Bosses, row(16, 8), 3, "boss1.bmp", 0, 704, 48, 64, 48, 0, G::Stage1, C::Painted,
         "mid-boss hull: mast beacon, off, waking, lit"),
    line(T::Bosses, row(17, 8), 3, "boss1.bmp", 144, 704, 48, 64, 48, 0, G::Stage1, C::Painted,
         "mid-boss hull: keel beacon, off, waking, lit"),
    one(T::Bosses, row(18), "boss1.bmp", 288, 704, 72, 48, G::Stage1, C::Painted, "falling craft"),
    one(T::Bosses, row(18, 8), "boss1.bmp", 360, 704, 48, 24, G::Stage1, C::Painted, "falling craft: projectile"),
    // Stage 2's own enemies (teki2.bmp above y 120).
    line(T::Enemies, row(20), 2, "teki2.bmp", 432, 96, 48, 16, 48, 0, G::Stage2, C::Painted, "homing missile"),
    line(T::Enemies, row(21), 2, "teki2.bmp", 0, 80, 216, 40, 216, 0, G::Stage2, C::Painted,
         "long body, painted upside down: it flies turned half round"),
    line(T::Enemies, row(22), 4, "teki2.bmp", 432, 80, 64, 16, 64, 0, G::Stage2, C::Painted,
         "missile, riding and homing"),
    line(T::Enemies, row(24), 4, "teki2.bmp", 0, 0, 148, 80, 148, 0, G::Stage2, C::Painted,
         "heavy cruiser, cruising and recoiling"),
    line(T::Enemies, row(24, 8), 3, "teki2.bmp", 592, 0, 32, 32, 32, 0, G::Stage2, C::Painted,
         "heavy cruiser: hatch shut, half open, open"),
    line(T::Enemies, row(28), 4, "teki2.bmp", 688, 0, 48, 40, 48, 0, G::Stage2, C::Painted,
         "raider, flying and hovering"),
    // Stage 2's set pieces (boss2.bmp). Each picture is centred on its node's
    // position and sized to its hit shapes; sub-sprites from frame 8.
    one(T::Bosses, row(1), "boss2.bmp", 0, 0, 416, 288, G::Stage2, C::Painted, "walker: carapace, struts, engines"),
    one(T::Bosses, row(5), "boss2.bmp", 0, 1536, 448, 128, G::Stage2, C::Painted, "walker: long arm"),
    line(T::Bosses, row(3), 2, "boss2.bmp", 416, 96, 112, 112, 112, 0, G::Stage2, C::Painted,
         "walker: rear leg, folded and hip"),
    line(T::Bosses, row(4), 2, "boss2.bmp", 640, 96, 112, 112, 112, 0, G::Stage2, C::Painted,
         "walker: front leg, folded and hip"),
    line(T::Bosses, row(3, 8), 2, "boss2.bmp", 416, 208, 64, 64, 64, 0, G::Stage2, C::Painted,
         "walker: rear shin and foot"),
    line(T::Bosses, row(4, 8), 2, "boss2.bmp", 544, 208, 64, 64, 64, 0, G::Stage2, C::Painted,
         "walker: front shin and foot"),
    grid(T::Bosses, row(2), 7, 5, 1, 5, "boss2.bmp", 0, 288, 200, 400, 200, 0, 0, 400, G::Stage2, C::Painted,
         "walker: core, shut to open"),
    line(T::Bosses, row(6), 4, "boss2.bmp", 400, 688, 112, 112, 112, 0, G::Stage2, C::Painted,
         "walker: shell gun, hatch shut to open"),
    line(T::Bosses, row(7), 4, "boss2.bmp", 400, 800, 112, 112, 112, 0, G::Stage2, C::Painted,
         "walker: missile battery, hatch shut to open"),
    line(T::Bosses, row(8), 4, "boss2.bmp", 400, 912, 112, 112, 112, 0, G::Stage2, C::Painted,
         "walker: conductor gun, hatch shut to open"),
    one(T::Bosses, row(15), "boss2.bmp", 0, 1088, 256, 128, G::Stage2, C::Painted, "mid-boss hull"),
    line(T::Bosses, row(15, 8), 2, "boss2.bmp", 256, 1088, 64, 32, 64, 0, G::Stage2, C::Painted,
         "mid-boss hull: deck lights"),
    one(T::Bosses, row(15, 10), "boss2.bmp", 384, 1088, 208, 32, G::Stage2, C::Painted, "mid-boss hull: barrel"),
    line(T::Bosses, row(16), 4, "boss2.bmp", 0, 1216, 64, 48, 64, 0, G::Stage2, C::Painted,
         "mid-boss drone hatch, shut to open"),
    line(T::Bosses, row(17), 4, "boss2.bmp", 256, 1216, 64, 48, 64, 0, G::Stage2, C::Painted,
         "mid-boss turret, hatch shut to open"),
    line(T::Bosses, row(18), 6, "boss2.bmp", 0, 1264, 96, 96, 96, 0, G::Stage2, C::Painted,
         "laser sweep emitter, warming and firing"),
    one(T::Bosses, row(19), "boss2.bmp", 0, 1360, 112, 24, G::Stage2, C::Painted, "laser sweep: beam segment"),
    one(T::Bosses, row(21), "boss2.bmp", 112, 1360, 48, 16, G::Stage2, C::Painted, "drone beam"),
    one(T::Bosses, row(20), "boss2.bmp", 0, 1392, 96, 64, G::Stage2, C::Painted, "beam drone"),
    line(T::Bosses, row(20, 8), 5, "boss2.bmp", 96, 1392, 32, 32, 32, 0, G::Stage2, C::Painted,
         "beam drone: emitter, warming and by its angle"),
    line(T::Bosses, row(22), 12, "boss2.bmp", 0, 1456, 64, 64, 64, 0, G::Stage2, C::Painted, "beam impact"),

    // Stage 3's own enemies (teki3.bmp), each cell sized to its hit shapes
    // and centred on the enemy's position.
    line(T::Enemies, row(20), 2, "teki3.bmp", 0, 96, 48, 24, 48, 0, G::Stage3, C::Painted, "desert rocket"),
    line(T::Enemies, row(21), 3, "teki3.bmp", 0, 0, 96, 96, 96, 0, G::Stage3, C::Painted,
         "land ship's launch bay: closed, doors moving, open"),
    line(T::Enemies, row(22), 4, "teki3.bmp", 96, 96, 64, 24, 64, 0, G::Stage3, C::Painted,
         "missile drone, plain 0-1 and bursting 2-3"),
    // Stage 3's set pieces (boss3.bmp). The land ship's pictures are centred
    // on their parts' positions and sized to their hit shapes; sub-sprites
    // from frame 8. The walls and debris are drawn from their top-left corner.
    one(T::Bosses, row(1), "boss3.bmp", 0, 0, 336, 352, G::Stage3, C::Painted, "land ship: chassis, tracks, stacks"),
    one(T::Bosses, row(2), "boss3.bmp", 336, 0, 272, 296, G::Stage3, C::Painted, "land ship: hull and bridge"),
    one(T::Bosses, row(3), "boss3.bmp", 608, 0, 144, 144, G::Stage3, C::Painted, "land ship: main turret"),
    one(T::Bosses, row(4), "boss3.bmp", 608, 144, 96, 96, G::Stage3, C::Painted, "land ship: triple hatch gun"),
    line(T::Bosses, row(4, 8), 4, "boss3.bmp", 704, 144, 16, 20, 16, 0, G::Stage3, C::Painted,
         "triple hatch gun: hatch, closed to open"),
    one(T::Bosses, row(5), "boss3.bmp", 608, 240, 96, 96, G::Stage3, C::Painted, "land ship: sweeping gun"),
    line(T::Bosses, row(5, 8), 4, "boss3.bmp", 704, 176, 24, 16, 24, 0, G::Stage3, C::Painted,
         "sweeping gun: hatch, closed to open"),
    line(T::Bosses, row(21), 6, "boss3.bmp", 0, 352, 36, 36, 36, 0, G::Stage3, C::Painted, "breakable wall blocks"),
    line(T::Bosses, row(22), 4, "boss3.bmp", 216, 352, 32, 32, 32, 0, G::Stage3, C::Painted, "wall debris, tumbling"),
    one(T::Bosses, row(23), "boss3.bmp", 344, 352, 96, 24, G::Stage3, C::Painted, "ground tank"),
    one(T::Bosses, row(23, 8), "boss3.bmp", 440, 352, 48, 16, G::Stage3, C::Painted, "ground tank: turret"),
    line(T::Bosses, row(24), 4, "boss3.bmp", 0, 392, 96, 28, 96, 0, G::Stage3, C::Painted,
         "transporter, wheels turning"),
    line(T::Bosses, row(25), 8, "boss3.bmp", 384, 392, 32, 12, 32, 0, G::Stage3, C::Painted,
         "missile, plain 0-3 and bursting 4-7"),

    // Stage 4's own enemies (teki4.bmp).
    line(T::Enemies, row(20), 2, "teki4.bmp", 0, 0, 48, 24, 48, 0, G::Stage4, C::Painted, "climbing rocket"),
    line(T::Enemies, row(21), 2, "teki4.bmp", 96, 0, 48, 24, 48, 0, G::Stage4, C::Painted, "volcano missile"),
    line(T::Enemies, row(22), 2, "teki4.bmp", 0, 24, 80, 32, 80, 0, G::Stage4, C::Painted, "big rocket"),
    line(T::Enemies, row(23), 2, "teki4.bmp", 192, 0, 48, 24, 48, 0, G::Stage4, C::Painted, "slow missile"),
    line(T::Enemies, row(24), 10, "teki4.bmp", 0, 56, 48, 48, 48, 0, G::Stage4, C::Painted,
         "ground smoke, pale 0-4 and dark 5-9"),
    one(T::Enemies, row(24, 10), "teki4.bmp", 480, 56, 48, 48, G::Stage4, C::MayBeEmpty,
        "ground smoke, the empty frame that thins it"),
    // Stage 4's set pieces (boss4.bmp). The robot's pictures are centred on
    // their parts' positions and sized to their hit shapes; sub-sprites from
    // frame 8. The scroll anchor (row 21) is an unseen marker and has no
    // picture; the splashes and ground blasts are drawn from their top-left
    // corner.
    one(T::Bosses, row(1), "boss4.bmp", 0, 0, 256, 256, G::Stage4, C::Painted, "robot: head, backpack, hips"),
    line(T::Bosses, row(2), 6, "boss4.bmp", 256, 0, 128, 192, 128, 0, G::Stage4, C::Painted,
         "robot: torso, hatch shut to open, glowing"),
    one(T::Bosses, row(3), "boss4.bmp", 0, 336, 64, 64, G::Stage4, C::Painted, "robot: front thigh"),
    one(T::Bosses, row(4), "boss4.bmp", 64, 336, 64, 64, G::Stage4, C::Painted, "robot: rear thigh"),
    line(T::Bosses, row(3, 8), 5, "boss4.bmp", 128, 336, 64, 64, 64, 0, G::Stage4, C::Painted,
         "robot: front foot, planted and jets"),
    line(T::Bosses, row(4, 8), 5, "boss4.bmp", 448, 336, 64, 64, 64, 0, G::Stage4, C::Painted,
         "robot: rear foot, planted and jets"),
    line(T::Bosses, row(5), 2, "boss4.bmp", 0, 256, 208, 64, 208, 0, G::Stage4, C::Painted,
         "robot: arm cannon, at rest and deployed"),
    line(T::Bosses, row(6), 2, "boss4.bmp", 416, 256, 192, 80, 192, 0, G::Stage4, C::Painted,
         "robot: shoulder gun, stowed and deployed"),
    line(T::Bosses, row(6, 8), 5, "boss4.bmp", 768, 336, 48, 48, 48, 0, G::Stage4, C::Painted,
         "shoulder gun: mount, folded to open"),
    line(T::Bosses, row(7), 2, "boss4.bmp", 0, 400, 144, 48, 144, 0, G::Stage4, C::Painted,
         "robot: back gun, far and in reach"),
    line(T::Bosses, row(8), 2, "boss4.bmp", 288, 400, 128, 48, 128, 0, G::Stage4, C::Painted,
         "robot: far shoulder gun, far and in reach"),
    one(T::Bosses, row(10), "boss4.bmp", 544, 400, 224, 72, G::Stage4, C::Painted, "ground convoy, far off"),
    line(T::Bosses, row(22), 6, "boss4.bmp", 0, 720, 48, 40, 48, 0, G::Stage4, C::Painted, "water splash"),
    one(T::Bosses, row(23), "boss4.bmp", 0, 480, 176, 120, G::Stage4, C::Painted, "carrier boat"),
    line(T::Bosses, row(24), 2, "boss4.bmp", 768, 400, 32, 32, 32, 0, G::Stage4, C::Painted,
         "gun car: pivot and lift jets"),
    one(T::Bosses, row(24, 8), "boss4.bmp", 176, 480, 104, 88, G::Stage4, C::Painted, "gun car: car"),
    one(T::Bosses, row(24, 9), "boss4.bmp", 832, 400, 96, 24, G::Stage4, C::Painted, "gun car: gun"),
    line(T::Bosses, row(25), 12, "boss4.bmp", 0, 784, 64, 64, 64, 0, G::Stage4, C::Painted, "ground blast"),
    one(T::Bosses, row(26), "boss4.bmp", 280, 480, 80, 64, G::Stage4, C::Painted, "lift: shaft head"),
    one(T::Bosses, row(26, 8), "boss4.bmp", 360, 480, 80, 64, G::Stage4, C::Painted, "lift: cage"),
    line(T::Bosses, row(27), 2, "boss4.bmp", 440, 480, 144, 240, 144, 0, G::Stage4, C::Painted,
         "tower, standing and broken"),
    line(T::Bosses, row(27, 8), 2, "boss4.bmp", 728, 480, 64, 64, 64, 0, G::Stage4, C::Painted,
         "tower: top, whole and broken"),

    // Stage 5's enemies (teki5.bmp, rows 20-26, above the bullets). The
    // copies of the common heavies and gunships keep their cells' sizes.
    line(T::Enemies, row(21), 4, "teki5.bmp", 0, 0, 96, 112, 96, 0, G::Stage5, C::Painted, "heavy walker"),
    line(T::Enemies, row(21, 8), 2, "teki5.bmp", 384, 0, 96, 112, 96, 0, G::Stage5, C::Painted,
         "heavy walker: hull, turret"),
    line(T::Enemies, row(20), 2, "teki5.bmp", 576, 0, 176, 96, 176, 0, G::Stage5, C::Painted, "space gunship"),
    line(T::Enemies, row(22), 4, "teki5.bmp", 0, 112, 96, 112, 96, 0, G::Stage5, C::Painted, "heavy gunner"),
    line(T::Enemies, row(22, 8), 2, "teki5.bmp", 384, 112, 96, 112, 96, 0, G::Stage5, C::Painted,
         "heavy gunner: hull, gun"),
    line(T::Enemies, row(23), 2, "teki5.bmp", 576, 112, 80, 80, 80, 0, G::Stage5, C::Painted, "gunship"),
    one(T::Enemies, row(23, 8), "teki5.bmp", 736, 112, 80, 80, G::Stage5, C::Painted, "gunship: gun"),
    line(T::Enemies, row(26), 2, "teki5.bmp", 816, 112, 80, 24, 80, 0, G::Stage5, C::Painted, "blade riser"),
    line(T::Enemies, row(25), 4, "teki5.bmp", 0, 224, 112, 128, 112, 0, G::Stage5, C::Painted, "walker mid-boss"),
    line(T::Enemies, row(25, 8), 2, "teki5.bmp", 448, 224, 112, 128, 112, 0, G::Stage5, C::Painted,
         "walker mid-boss: hull, gun"),
    line(T::Enemies, row(24), 2, "teki5.bmp", 672, 224, 80, 80, 80, 0, G::Stage5, C::Painted, "heavy gunship"),
    one(T::Enemies, row(24, 8), "teki5.bmp", 832, 224, 80, 80, G::Stage5, C::Painted, "heavy gunship: gun"),
    // Stage 5's set pieces (boss5.bmp). The bunker's pictures are centred on
    // their parts' positions and sized to their hit shapes; the body's
    // picture reaches left along the top and bottom edges to its wing guns.
    // Sub-sprites from frame 8.
    one(T::Bosses, row(1), "boss5.bmp", 0, 0, 896, 512, G::Stage5, C::Painted, "space bunker: fortress face and wing rails"),
    line(T::Bosses, row(2), 2, "boss5.bmp", 896, 0, 128, 144, 0, 144, G::Stage5, C::Painted, "space bunker: core, whole and burnt out"),
    one(T::Bosses, row(3), "boss5.bmp", 0, 512, 144, 144, G::Stage5, C::Painted, "space bunker: missile main gun (easy, normal)"),
    one(T::Bosses, row(9), "boss5.bmp", 144, 512, 160, 144, G::Stage5, C::Painted, "space bunker: bar main gun (hard, insane)"),
    line(T::Bosses, row(4), 3, "boss5.bmp", 304, 512, 144, 112, 144, 0, G::Stage5, C::Painted,
         "space bunker: wing gun, out, wreck, folded"),
    one(T::Bosses, row(5), "boss5.bmp", 896, 288, 64, 64, G::Stage5, C::Painted, "space bunker: upper armour plate"),
    one(T::Bosses, row(6), "boss5.bmp", 960, 288, 64, 64, G::Stage5, C::Painted, "space bunker: lower armour plate"),
    line(T::Bosses, row(5, 8), 2, "boss5.bmp", 896, 352, 16, 16, 16, 0, G::Stage5, C::Painted, "armour plate lamp, dark and lit"),
    line(T::Bosses, row(7), 2, "boss5.bmp", 736, 512, 160, 48, 0, 48, G::Stage5, C::Painted, "space bunker: upper turret, out and folded"),
    line(T::Bosses, row(8), 2, "boss5.bmp", 736, 608, 160, 48, 0, 48, G::Stage5, C::Painted, "space bunker: lower turret, out and folded"),
    one(T::Bosses, row(10), "boss5.bmp", 960, 352, 64, 64, G::Stage5, C::Painted, "space bunker: hatch"),
    one(T::Bosses, row(21), "boss5.bmp", 0, 704, 256, 176, G::Stage5, C::Painted, "bunker gunboat"),
    line(T::Bosses, row(21, 8), 6, "boss5.bmp", 256, 704, 48, 64, 48, 0, G::Stage5, C::Painted,
         "bunker gunboat: engine block, dark, then its flare"),
    line(T::Bosses, row(22), 2, "boss5.bmp", 544, 704, 144, 96, 144, 0, G::Stage5, C::Painted,
         "walker drop ship, far and coming forward"),
    line(T::Bosses, row(23), 3, "boss5.bmp", 832, 704, 80, 40, 0, 40, G::Stage5, C::Painted,
         "scenery crawler, one per gear"),

    // Stage 6's enemies (teki6.bmp, rows 20-31, above the bullets).
    line(T::Enemies, row(21), 4, "teki6.bmp", 0, 0, 96, 112, 96, 0, G::Stage6, C::Painted, "heavy walker"),
    line(T::Enemies, row(21, 8), 2, "teki6.bmp", 384, 0, 96, 112, 96, 0, G::Stage6, C::Painted,
         "heavy walker: hull, turret"),
    line(T::Enemies, row(20), 2, "teki6.bmp", 576, 0, 128, 96, 128, 0, G::Stage6, C::Painted, "wall"),
    line(T::Enemies, row(26), 2, "teki6.bmp", 832, 0, 64, 64, 64, 0, G::Stage6, C::Painted, "pinwheel"),
    line(T::Enemies, row(22), 4, "teki6.bmp", 0, 112, 96, 112, 96, 0, G::Stage6, C::Painted, "heavy gunner"),
    line(T::Enemies, row(22, 8), 2, "teki6.bmp", 384, 112, 96, 112, 96, 0, G::Stage6, C::Painted,
         "heavy gunner: hull, gun"),
    line(T::Enemies, row(23), 2, "teki6.bmp", 576, 112, 80, 80, 80, 0, G::Stage6, C::Painted, "gunship"),
    one(T::Enemies, row(23, 8), "teki6.bmp", 736, 112, 80, 80, G::Stage6, C::Painted, "gunship: gun"),
    line(T::Enemies, row(25), 4, "teki6.bmp", 0, 224, 112, 128, 112, 0, G::Stage6, C::Painted, "walker mid-boss"),
    line(T::Enemies, row(25, 8), 2, "teki6.bmp", 448, 224, 112, 128, 112, 0, G::Stage6, C::Painted,
         "walker mid-boss: hull, gun"),
    line(T::Enemies, row(24), 2, "teki6.bmp", 672, 224, 80, 80, 80, 0, G::Stage6, C::Painted, "heavy gunship"),
    one(T::Enemies, row(24, 8), "teki6.bmp", 832, 224, 80, 80, G::Stage6, C::Painted, "heavy gunship: gun"),
    line(T::Enemies, row(28), 2, "teki6.bmp", 0, 352, 96, 24, 96, 0, G::Stage6, C::Painted, "bar"),
    line(T::Enemies, row(29), 2, "teki6.bmp", 192, 352, 64, 64, 64, 0, G::Stage6, C::Painted, "turner"),
    line(T::Enemies, row(30), 4, "teki6.bmp", 320, 352, 32, 32, 32, 0, G::Stage6, C::Painted, "spark"),
    line(T::Enemies, row(31), 2, "teki6.bmp", 448, 352, 64, 64, 64, 0, G::Stage6, C::Painted, "disc riser"),
    line(T::Enemies, row(27), 2, "teki6.bmp", 576, 352, 48, 32, 48, 0, G::Stage6, C::Painted, "shard"),
    // Stage 6's set pieces (boss6.bmp). Each picture is centred on its
    // node's position and sized to its hit shapes; sub-sprites from frame 8.
    one(T::Bosses, row(1), "boss6.bmp", 0, 0, 352, 336, G::Stage6, C::Painted, "third robot: frame, legs, thrusters"),
    one(T::Bosses, row(2), "boss6.bmp", 352, 0, 200, 176, G::Stage6, C::Painted, "third robot: core, torso and cockpit"),
    one(T::Bosses, row(3), "boss6.bmp", 848, 0, 64, 64, G::Stage6, C::Painted, "third robot: head cannon"),
    one(T::Bosses, row(3, 8), "boss6.bmp", 912, 0, 88, 24, G::Stage6, C::Painted, "head cannon: barrel"),
    line(T::Bosses, row(4), 2, "boss6.bmp", 552, 0, 296, 104, 0, 104, G::Stage6, C::Painted,
         "third robot: launcher arm, whole and wrecked"),
    one(T::Bosses, row(5), "boss6.bmp", 352, 176, 112, 112, G::Stage6, C::Painted, "third robot: shoulder armour"),
    one(T::Bosses, row(6), "boss6.bmp", 464, 176, 112, 112, G::Stage6, C::Painted, "third robot: hip armour"),
    one(T::Bosses, row(17), "boss6.bmp", 848, 64, 48, 48, G::Stage6, C::Painted, "reinforcement call beacon"),
    // Stage 5's scenery crawler also runs in stage 6, drawn from this sheet.
    line(T::Bosses, row(23), 3, "boss6.bmp", 904, 64, 80, 40, 0, 40, G::Stage6, C::Painted,
         "scenery crawler, one per gear"),
    one(T::Bosses, row(15), "boss6.bmp", 0, 336, 408, 168, G::Stage6, C::Painted, "upper twin: spine and deck"),
    one(T::Bosses, row(15, 8), "boss6.bmp", 408, 336, 296, 168, G::Stage6, C::Painted, "upper twin: hull"),
    one(T::Bosses, row(15, 9), "boss6.bmp", 704, 336, 168, 32, G::Stage6, C::Painted, "upper twin: gun"),
    line(T::Bosses, row(15, 10), 4, "boss6.bmp", 704, 368, 32, 24, 32, 0, G::Stage6, C::Painted,
         "upper twin: hatch, shut to open"),
    one(T::Bosses, row(16), "boss6.bmp", 0, 504, 408, 168, G::Stage6, C::Painted, "lower twin: spine and deck"),
    one(T::Bosses, row(16, 8), "boss6.bmp", 408, 504, 296, 168, G::Stage6, C::Painted, "lower twin: hull"),
    one(T::Bosses, row(16, 9), "boss6.bmp", 704, 504, 168, 32, G::Stage6, C::Painted, "lower twin: gun"),
    line(T::Bosses, row(16, 10), 4, "boss6.bmp", 704, 536, 32, 24, 32, 0, G::Stage6, C::Painted,
         "lower twin: hatch, shut to open"),

    // Stage 7's own enemies (teki7.bmp).
    line(T::Enemies, row(20), 2, "teki7.bmp", 0, 0, 48, 48, 48, 0, G::Stage7, C::Painted, "floor marker"),
    line(T::Enemies, row(21), 5, "teki7.bmp", 96, 0, 24, 24, 24, 0, G::Stage7, C::Painted,
         "ember, flares 0-3 and dull 4"),
    line(T::Enemies, row(22), 2, "teki7.bmp", 0, 48, 40, 40, 40, 0, G::Stage7, C::Painted, "sweeper"),

    // Stage 7's set pieces (boss7.bmp). The last machine's pictures are
    // centred on their parts' positions and painted in the machine's own
    // coordinates; the beam cannon and the guns turn about their pivots.
    one(T::Bosses, row(1), "boss7.bmp", 0, 0, 480, 360, G::Stage7, C::Painted, "last machine: frame, engines, keel"),
    one(T::Bosses, row(2), "boss7.bmp", 480, 0, 240, 240, G::Stage7, C::Painted, "last machine: core"),
    one(T::Bosses, row(2, 8), "boss7.bmp", 720, 64, 48, 48, G::Stage7, C::Painted, "last machine: core turret"),
    line(T::Bosses, row(2, 12), 4, "boss7.bmp", 768, 64, 64, 40, 64, 0, G::Stage7, C::Painted,
         "last machine: beam emitter, glowing"),
    one(T::Bosses, row(3), "boss7.bmp", 720, 0, 160, 64, G::Stage7, C::Painted, "last machine: side cannon"),
    line(T::Bosses, row(3, 8), 8, "boss7.bmp", 720, 112, 24, 24, 24, 0, G::Stage7, C::Painted,
         "last machine: lights, two blinking sets"),
    one(T::Bosses, row(4), "boss7.bmp", 720, 136, 100, 100, G::Stage7, C::Painted, "last machine: hinge"),
    line(T::Bosses, row(5), 4, "boss7.bmp", 0, 360, 432, 80, 0, 80, G::Stage7, C::Painted,
         "last machine: beam cannon, easy to insane"),
    line(T::Bosses, row(6), 2, "boss7.bmp", 480, 240, 120, 120, 120, 0, G::Stage7, C::Painted,
         "last machine: missile rack, covered and open"),
    one(T::Bosses, row(22), "boss7.bmp", 432, 360, 48, 48, G::Stage7, C::Painted, "spinner"),
    one(T::Bosses, row(23), "boss7.bmp", 480, 360, 64, 40, G::Stage7, C::Painted, "drifter"),
    line(T::Bosses, row(24), 4, "boss7.bmp", 560, 360, 28, 100, 28, 0, G::Stage7, C::Painted,
         "rising item carrier (power), turned a quarter"),
    line(T::Bosses, row(25), 4, "boss7.bmp", 672, 360, 28, 100, 28, 0, G::Stage7, C::Painted,
         "rising item carrier (shield), turned a quarter"),
    one(T::Bosses, row(26), "boss7.bmp", 784, 360, 40, 40, G::Stage7, C::Painted, "faller"),

    // Scenery pictures, one 1-based list per stage. Each picture is sized
    // around the point its piece's position marks (the stage's motion table).
    // Stage 1: clouds, the crane and the masts, wreckage and debris.
    one(T::Scenery, 1, "stage1data.bmp", 0, 0, 400, 150, G::Stage1, C::Painted, "near cloud bank"),
    one(T::Scenery, 13, "stage1data.bmp", 400, 0, 400, 150, G::Stage1, C::Painted, "near cloud bank"),
    one(T::Scenery, 5, "stage1data.bmp", 800, 0, 250, 330, G::Stage1, C::Painted, "crane over the clouds"),
    one(T::Scenery, 6, "stage1data.bmp", 1050, 0, 250, 340, G::Stage1, C::Painted, "radio mast over the clouds"),
    one(T::Scenery, 2, "stage1data.bmp", 0, 150, 248, 128, G::Stage1, C::Painted, "cloud bank"),
    one(T::Scenery, 15, "stage1data.bmp", 248, 150, 248, 128, G::Stage1, C::Painted, "cloud bank"),
    line(T::Scenery, 21, 2, "stage1data.bmp", 496, 150, 248, 128, 0, 128, G::Stage1, C::Painted, "cloud bank"),
    one(T::Scenery, 3, "stage1data.bmp", 0, 406, 196, 76, G::Stage1, C::Painted, "cloud"),
    one(T::Scenery, 16, "stage1data.bmp", 196, 406, 196, 76, G::Stage1, C::Painted, "cloud"),
    one(T::Scenery, 4, "stage1data.bmp", 0, 482, 102, 70, G::Stage1, C::Painted, "small cloud"),
    one(T::Scenery, 14, "stage1data.bmp", 102, 482, 102, 70, G::Stage1, C::Painted, "small cloud"),
    line(T::Scenery, 17, 4, "stage1data.bmp", 204, 482, 102, 70, 102, 0, G::Stage1, C::Painted, "small clouds"),
    line(T::Scenery, 7, 6, "stage1data.bmp", 392, 406, 54, 58, 54, 0, G::Stage1, C::Painted,
         "falling wreckage (7, 8) and debris (9-12)"),
    // Stage 2: the city in its depths, the lamp, fires; its ruins and the
    // burning buildings on the second sheet.
    line(T::Scenery, 1, 3, "stage2data.bmp", 0, 0, 106, 290, 106, 0, G::Stage2, C::Painted, "far skyline"),
    line(T::Scenery, 4, 6, "stage2data.bmp", 318, 0, 124, 270, 124, 0, G::Stage2, C::Painted, "middle skyline"),
    one(T::Scenery, 36, "stage2data.bmp", 1070, 0, 96, 24, G::Stage2, C::Painted, "mast lamp"),
    line(T::Scenery, 10, 4, "stage2data.bmp", 0, 290, 82, 240, 82, 0, G::Stage2, C::Painted, "low blocks"),
    line(T::Scenery, 14, 6, "stage2data.bmp", 328, 290, 96, 250, 96, 0, G::Stage2, C::Painted,
         "towers: whole, then damaged"),
    one(T::Scenery, 37, "stage2data.bmp", 904, 290, 220, 150, G::Stage2, C::Painted, "fire in the rubble"),
    line(T::Scenery, 20, 8, "stage2data.bmp", 0, 540, 110, 230, 110, 0, G::Stage2, C::Painted,
         "rooftops: whole, then damaged"),
    one(T::Scenery, 38, "stage2data.bmp", 880, 540, 260, 110, G::Stage2, C::Painted, "near fire in the rubble"),
    line(T::Scenery, 28, 8, "stage2data.bmp", 0, 770, 120, 125, 120, 0, G::Stage2, C::Painted,
         "near rooftops: whole, then damaged"),
    line(T::Scenery, 39, 10, "stage2data2.bmp", 0, 0, 120, 185, 120, 0, G::Stage2, C::Painted,
         "shattered rooftops, 4 frames each"),
    line(T::Scenery, 49, 6, "stage2data2.bmp", 0, 185, 120, 185, 120, 0, G::Stage2, C::Painted,
         "shattered rooftops, 4 frames each"),
    line(T::Scenery, 71, 4, "stage2data2.bmp", 720, 185, 40, 40, 40, 0, G::Stage2, C::Painted, "rising ember"),
    line(T::Scenery, 55, 9, "stage2data2.bmp", 0, 370, 130, 140, 130, 0, G::Stage2, C::Painted,
         "shattered near rooftops, 4 frames each"),
    line(T::Scenery, 64, 7, "stage2data2.bmp", 0, 510, 130, 140, 130, 0, G::Stage2, C::Painted,
         "shattered near rooftops, 4 frames each"),
    line(T::Scenery, 75, 4, "stage2data2.bmp", 0, 650, 124, 290, 124, 0, G::Stage2, C::Painted,
         "burning building, 4 frames"),
    line(T::Blasts, row(6), 4, "stage2data2.bmp", 501, 651, 105, 102, 106, 0, G::Stage2, C::Painted,
         "stage 2 burning debris"),
    // Stage 3: the horizon, the base's buildings, the barrier.
    line(T::Scenery, 1, 4, "stage3data.bmp", 0, 0, 150, 64, 150, 0, G::Stage3, C::Painted, "hangars and mesas"),
    line(T::Scenery, 30, 12, "stage3data.bmp", 0, 64, 72, 56, 72, 0, G::Stage3, C::Painted,
         "radar dish, pump, beacon: 4 frames each"),
    one(T::Scenery, 11, "stage3data.bmp", 0, 120, 148, 176, G::Stage3, C::Painted, "block tower"),
    one(T::Scenery, 17, "stage3data.bmp", 148, 120, 148, 110, G::Stage3, C::Painted, "top of the block tower"),
    one(T::Scenery, 12, "stage3data.bmp", 296, 120, 120, 50, G::Stage3, C::Painted, "bunker"),
    one(T::Scenery, 18, "stage3data.bmp", 296, 170, 120, 46, G::Stage3, C::Painted, "bunker storey"),
    one(T::Scenery, 13, "stage3data.bmp", 416, 120, 120, 110, G::Stage3, C::Painted, "guard house"),
    one(T::Scenery, 14, "stage3data.bmp", 536, 120, 210, 110, G::Stage3, C::Painted, "barracks"),
    one(T::Scenery, 16, "stage3data.bmp", 746, 120, 276, 146, G::Stage3, C::Painted, "command block"),
    one(T::Scenery, 15, "stage3data.bmp", 0, 296, 290, 165, G::Stage3, C::Painted, "armoured hangar"),
    line(T::Scenery, 21, 4, "stage3data.bmp", 290, 296, 122, 30, 122, 0, G::Stage3, C::Painted,
         "perimeter barrier"),
    // Stage 4: lava rocks and the vent.
    line(T::Scenery, 1, 4, "stage4data.bmp", 0, 0, 220, 150, 220, 0, G::Stage4, C::Painted, "lava rocks"),
    one(T::Scenery, 5, "stage4data.bmp", 880, 0, 240, 170, G::Stage4, C::Painted, "smoking vent"),
    // Stage 6: the rib and the lamp's four frames.
    one(T::Scenery, 1, "stage6data.bmp", 0, 0, 56, 180, G::Stage6, C::Painted, "tunnel rib"),
    line(T::Scenery, 2, 4, "stage6data.bmp", 56, 0, 44, 30, 44, 0, G::Stage6, C::Painted, "lamp, 4 frames"),
    // Stage 7, beside the backdrop bands and the core pillar of stage7data.bmp.
    one(T::Scenery, 1, "stage7data.bmp", 640, 0, 320, 448, G::Stage7, C::Painted, "light of the tunnel's mouth"),
    one(T::Scenery, 2, "stage7data.bmp", 0, 320, 608, 416, G::Stage7, C::Painted, "the fortress's last light"),
    line(T::Scenery, 4, 2, "stage7data.bmp", 1160, 0, 80, 404, 80, 0, G::Stage7, C::Painted, "towers, red"),
    line(T::Scenery, 13, 2, "stage7data.bmp", 1320, 0, 80, 404, 80, 0, G::Stage7, C::Painted, "towers, blue"),
    line(T::Scenery, 7, 3, "stage7data.bmp", 608, 448, 80, 204, 80, 0, G::Stage7, C::Painted, "struts, red"),
    line(T::Scenery, 16, 3, "stage7data.bmp", 848, 448, 80, 204, 80, 0, G::Stage7, C::Painted, "struts, blue"),
    line(T::Scenery, 10, 3, "stage7data.bmp", 608, 652, 80, 118, 80, 0, G::Stage7, C::Painted, "beacons, red"),
    line(T::Scenery, 19, 3, "stage7data.bmp", 848, 652, 80, 118, 80, 0, G::Stage7, C::Painted, "beacons, blue"),

    // Each stage's own bullets, on the lower part of its teki sheet (below
    // y 576): frame 0 the muzzle flash of the kinds that are fired free,
    // then the bullet's frames, each sized to its hit shapes at 100 %.
    // Stage 1 bullets (teki1.bmp, rows 30-44).
    one(T::Bullets, row(30, 0), "teki1.bmp", 0, 577, 33, 19, G::Stage1, C::Painted, "flare bolt: muzzle flash"),
    line(T::Bullets, row(30, 1), 4, "teki1.bmp", 34, 577, 24, 16, 25, 0, G::Stage1, C::Painted,
         "flare bolt"),
    // Stage 2 bullets (teki2.bmp, rows 30-44).
    one(T::Bullets, row(30, 0), "teki2.bmp", 0, 688, 33, 19, G::Stage2, C::Painted, "lobbed bomb: muzzle flash"),
    line(T::Bullets, row(30, 1), 4, "teki2.bmp", 606, 688, 14, 14, 15, 0, G::Stage2, C::Painted,
         "lobbed bomb"),
    line(T::Bullets, row(31, 1), 4, "teki2.bmp", 0, 577, 88, 88, 89, 0, G::Stage2, C::Painted,
         "charging orb"),
    line(T::Bullets, row(32, 1), 2, "teki2.bmp", 0, 666, 1024, 10, 0, 11, G::Stage2, C::Painted,
         "boss laser: sight line"),
    line(T::Bullets, row(32, 3), 2, "teki2.bmp", 170, 688, 64, 16, 65, 0, G::Stage2, C::Painted,
         "boss laser: beam"),
    one(T::Bullets, row(33, 0), "teki2.bmp", 34, 688, 33, 19, G::Stage2, C::Painted, "stepping bullet: muzzle flash"),
    line(T::Bullets, row(33, 1), 4, "teki2.bmp", 300, 688, 16, 16, 17, 0, G::Stage2, C::Painted,
         "stepping bullet"),
    one(T::Bullets, row(34, 0), "teki2.bmp", 68, 688, 33, 19, G::Stage2, C::Painted, "stepping seeker: muzzle flash"),
    line(T::Bullets, row(34, 1), 4, "teki2.bmp", 368, 688, 16, 16, 17, 0, G::Stage2, C::Painted,
         "stepping seeker"),
    one(T::Bullets, row(35, 0), "teki2.bmp", 544, 577, 52, 34, G::Stage2, C::Painted, "twin capsule: muzzle flash"),
    line(T::Bullets, row(35, 1), 2, "teki2.bmp", 703, 577, 72, 26, 73, 0, G::Stage2, C::Painted,
         "twin capsule"),
    one(T::Bullets, row(36, 0), "teki2.bmp", 597, 577, 52, 34, G::Stage2, C::Painted, "big bullet: muzzle flash"),
    line(T::Bullets, row(36, 1), 4, "teki2.bmp", 356, 577, 46, 46, 47, 0, G::Stage2, C::Painted,
         "big bullet"),
    one(T::Bullets, row(37, 0), "teki2.bmp", 102, 688, 33, 19, G::Stage2, C::Painted, "spiral bomb: muzzle flash"),
    line(T::Bullets, row(37, 1), 4, "teki2.bmp", 436, 688, 16, 16, 17, 0, G::Stage2, C::Painted,
         "spiral bomb"),
    line(T::Bullets, row(38, 1), 6, "teki2.bmp", 504, 688, 16, 16, 17, 0, G::Stage2, C::Painted,
         "smoke puff"),
    one(T::Bullets, row(39, 0), "teki2.bmp", 136, 688, 33, 19, G::Stage2, C::Painted, "rising bullet: muzzle flash"),
    line(T::Bullets, row(39, 1), 4, "teki2.bmp", 666, 688, 12, 12, 13, 0, G::Stage2, C::Painted,
         "rising bullet"),
    one(T::Bullets, row(40, 0), "teki2.bmp", 650, 577, 52, 34, G::Stage2, C::Painted, "comet capsule: muzzle flash"),
    line(T::Bullets, row(40, 1), 2, "teki2.bmp", 849, 577, 52, 26, 53, 0, G::Stage2, C::Painted,
         "comet capsule"),
    // Stage 3 bullets (teki3.bmp, rows 30-44).
    one(T::Bullets, row(30, 0), "teki3.bmp", 164, 750, 52, 34, G::Stage3, C::Painted, "capsule: muzzle flash"),
    line(T::Bullets, row(30, 1), 2, "teki3.bmp", 803, 750, 36, 18, 37, 0, G::Stage3, C::Painted,
         "capsule"),
    line(T::Bullets, row(31, 1), 4, "teki3.bmp", 0, 750, 40, 40, 41, 0, G::Stage3, C::Painted,
         "muzzle glow"),
    line(T::Bullets, row(32, 1), 2, "teki3.bmp", 0, 577, 172, 172, 173, 0, G::Stage3, C::Painted,
         "cannon charge"),
    one(T::Bullets, row(34, 0), "teki3.bmp", 667, 750, 33, 19, G::Stage3, C::Painted, "eight-way shell: muzzle flash"),
    line(T::Bullets, row(34, 1), 6, "teki3.bmp", 217, 750, 24, 24, 25, 0, G::Stage3, C::Painted,
         "eight-way shell"),
    one(T::Bullets, row(35, 0), "teki3.bmp", 701, 750, 33, 19, G::Stage3, C::Painted, "paired shell: muzzle flash"),
    line(T::Bullets, row(35, 1), 6, "teki3.bmp", 367, 750, 24, 24, 25, 0, G::Stage3, C::Painted,
         "paired shell"),
    one(T::Bullets, row(36, 0), "teki3.bmp", 735, 750, 33, 19, G::Stage3, C::Painted, "sky shell: muzzle flash"),
    line(T::Bullets, row(36, 1), 6, "teki3.bmp", 517, 750, 24, 24, 25, 0, G::Stage3, C::Painted,
         "sky shell"),
    one(T::Bullets, row(37, 0), "teki3.bmp", 769, 750, 33, 19, G::Stage3, C::Painted, "stalling seeker: muzzle flash"),
    line(T::Bullets, row(37, 1), 4, "teki3.bmp", 877, 750, 18, 18, 19, 0, G::Stage3, C::Painted,
         "stalling seeker"),
    line(T::Bullets, row(38, 1), 6, "teki3.bmp", 0, 791, 16, 16, 17, 0, G::Stage3, C::Painted,
         "smoke puff"),
    line(T::Bullets, row(39, 1), 2, "teki3.bmp", 102, 791, 160, 8, 161, 0, G::Stage3, C::Painted,
         "aiming line"),
    line(T::Bullets, row(40, 1), 2, "teki3.bmp", 346, 577, 300, 172, 301, 0, G::Stage3, C::Painted,
         "cannon beam"),
    // Stage 4 bullets (teki4.bmp, rows 30-44).
    one(T::Bullets, row(30, 0), "teki4.bmp", 271, 577, 33, 19, G::Stage4, C::Painted, "spinning mine: muzzle flash"),
    line(T::Bullets, row(30, 1), 4, "teki4.bmp", 475, 577, 18, 18, 19, 0, G::Stage4, C::Painted,
         "spinning mine"),
    one(T::Bullets, row(31, 0), "teki4.bmp", 305, 577, 33, 19, G::Stage4, C::Painted, "homing missile: muzzle flash"),
    line(T::Bullets, row(31, 1), 4, "teki4.bmp", 789, 577, 26, 14, 27, 0, G::Stage4, C::Painted,
         "homing missile"),
    line(T::Bullets, row(32, 1), 6, "teki4.bmp", 551, 577, 16, 16, 17, 0, G::Stage4, C::Painted,
         "missile smoke"),
    one(T::Bullets, row(33, 0), "teki4.bmp", 339, 577, 33, 19, G::Stage4, C::Painted, "drifting bullet: muzzle flash"),
    line(T::Bullets, row(33, 1), 4, "teki4.bmp", 897, 577, 14, 14, 15, 0, G::Stage4, C::Painted,
         "drifting bullet"),
    one(T::Bullets, row(34, 0), "teki4.bmp", 373, 577, 33, 19, G::Stage4, C::Painted, "rising bar: muzzle flash"),
    line(T::Bullets, row(34, 1), 2, "teki4.bmp", 0, 577, 14, 64, 15, 0, G::Stage4, C::Painted,
         "rising bar"),
    one(T::Bullets, row(35, 0), "teki4.bmp", 218, 577, 52, 34, G::Stage4, C::Painted, "launcher: muzzle flash"),
    line(T::Bullets, row(35, 1), 4, "teki4.bmp", 30, 577, 46, 46, 47, 0, G::Stage4, C::Painted,
         "launcher"),
    one(T::Bullets, row(36, 0), "teki4.bmp", 407, 577, 33, 19, G::Stage4, C::Painted, "wavy bullet: muzzle flash"),
    line(T::Bullets, row(36, 1), 4, "teki4.bmp", 653, 577, 16, 16, 17, 0, G::Stage4, C::Painted,
         "wavy bullet"),
    one(T::Bullets, row(37, 0), "teki4.bmp", 441, 577, 33, 19, G::Stage4, C::Painted, "wavy bullet, other phase: muzzle flash"),
    line(T::Bullets, row(37, 1), 4, "teki4.bmp", 721, 577, 16, 16, 17, 0, G::Stage4, C::Painted,
         "wavy bullet, other phase"),
    line(T::Bullets, row(38, 1), 2, "teki4.bmp", 957, 577, 12, 12, 13, 0, G::Stage4, C::Painted,
         "spark"),
    // Stage 5 bullets (teki5.bmp, rows 30-44).
    one(T::Bullets, row(30, 0), "teki5.bmp", 30, 577, 33, 19, G::Stage5, C::Painted, "seeding bolt: muzzle flash"),
    line(T::Bullets, row(30, 1), 4, "teki5.bmp", 234, 577, 18, 18, 19, 0, G::Stage5, C::Painted,
         "seeding bolt"),
    one(T::Bullets, row(31, 0), "teki5.bmp", 64, 577, 33, 19, G::Stage5, C::Painted, "braking needle: muzzle flash"),
    line(T::Bullets, row(31, 1), 4, "teki5.bmp", 310, 577, 18, 18, 19, 0, G::Stage5, C::Painted,
         "braking needle"),
    one(T::Bullets, row(32, 0), "teki5.bmp", 98, 577, 33, 19, G::Stage5, C::Painted, "accelerating needle: muzzle flash"),
    line(T::Bullets, row(32, 1), 4, "teki5.bmp", 386, 577, 18, 18, 19, 0, G::Stage5, C::Painted,
         "accelerating needle"),
    line(T::Bullets, row(33, 1), 2, "teki5.bmp", 0, 642, 80, 6, 81, 0, G::Stage5, C::Painted,
         "laser head"),
    line(T::Bullets, row(34, 1), 2, "teki5.bmp", 462, 577, 80, 18, 81, 0, G::Stage5, C::Painted,
         "laser segment"),
    one(T::Bullets, row(35, 0), "teki5.bmp", 132, 577, 33, 19, G::Stage5, C::Painted, "whirling mine: muzzle flash"),
    line(T::Bullets, row(35, 1), 4, "teki5.bmp", 624, 577, 18, 18, 19, 0, G::Stage5, C::Painted,
         "whirling mine"),
    one(T::Bullets, row(36, 0), "teki5.bmp", 166, 577, 33, 19, G::Stage5, C::Painted, "missile: muzzle flash"),
    line(T::Bullets, row(36, 1), 4, "teki5.bmp", 802, 577, 26, 14, 27, 0, G::Stage5, C::Painted,
         "missile"),
    line(T::Bullets, row(37, 1), 6, "teki5.bmp", 700, 577, 16, 16, 17, 0, G::Stage5, C::Painted,
         "missile smoke"),
    one(T::Bullets, row(38, 0), "teki5.bmp", 200, 577, 33, 19, G::Stage5, C::Painted, "tall bar: muzzle flash"),
    line(T::Bullets, row(38, 1), 2, "teki5.bmp", 0, 577, 14, 64, 15, 0, G::Stage5, C::Painted,
         "tall bar"),
    // Stage 6 bullets (teki6.bmp, rows 30-44).
    one(T::Bullets, row(30, 0), "teki6.bmp", 284, 577, 52, 34, G::Stage6, C::Painted, "giant orb: muzzle flash"),
    line(T::Bullets, row(30, 1), 2, "teki6.bmp", 514, 577, 26, 26, 27, 0, G::Stage6, C::Painted,
         "giant orb"),
    one(T::Bullets, row(31, 0), "teki6.bmp", 337, 577, 52, 34, G::Stage6, C::Painted, "giant orb: muzzle flash"),
    line(T::Bullets, row(31, 1), 2, "teki6.bmp", 568, 577, 26, 26, 27, 0, G::Stage6, C::Painted,
         "giant orb"),
    line(T::Bullets, row(32, 1), 2, "teki6.bmp", 0, 577, 120, 120, 121, 0, G::Stage6, C::Painted,
         "pulsing orb"),
    line(T::Bullets, row(33, 1), 4, "teki6.bmp", 390, 577, 30, 30, 31, 0, G::Stage6, C::Painted,
         "charge ball"),
    one(T::Bullets, row(34, 0), "teki6.bmp", 622, 577, 33, 19, G::Stage6, C::Painted, "fan splitter: muzzle flash"),
    line(T::Bullets, row(34, 1), 4, "teki6.bmp", 758, 577, 18, 18, 19, 0, G::Stage6, C::Painted,
         "fan splitter"),
    one(T::Bullets, row(35, 0), "teki6.bmp", 656, 577, 33, 19, G::Stage6, C::Painted, "cross splitter: muzzle flash"),
    line(T::Bullets, row(35, 1), 4, "teki6.bmp", 834, 577, 18, 18, 19, 0, G::Stage6, C::Painted,
         "cross splitter"),
    one(T::Bullets, row(36, 0), "teki6.bmp", 690, 577, 33, 19, G::Stage6, C::Painted, "missile: muzzle flash"),
    line(T::Bullets, row(36, 1), 4, "teki6.bmp", 0, 698, 26, 14, 27, 0, G::Stage6, C::Painted,
         "missile"),
    line(T::Bullets, row(37, 1), 6, "teki6.bmp", 910, 577, 16, 16, 17, 0, G::Stage6, C::Painted,
         "missile smoke"),
    one(T::Bullets, row(38, 0), "teki6.bmp", 724, 577, 33, 19, G::Stage6, C::Painted, "wide bar: muzzle flash"),
    line(T::Bullets, row(38, 1), 2, "teki6.bmp", 242, 577, 20, 60, 21, 0, G::Stage6, C::Painted,
         "wide bar"),
    // Stage 7 bullets (teki7.bmp, rows 30-44).
    one(T::Bullets, row(30, 0), "teki7.bmp", 955, 698, 52, 34, G::Stage7, C::Painted, "swelling orb: muzzle flash"),
    line(T::Bullets, row(30, 1), 4, "teki7.bmp", 242, 577, 78, 78, 79, 0, G::Stage7, C::Painted,
         "swelling orb"),
    one(T::Bullets, row(31, 0), "teki7.bmp", 0, 777, 52, 34, G::Stage7, C::Painted, "trail bolt: muzzle flash"),
    line(T::Bullets, row(31, 1), 4, "teki7.bmp", 553, 698, 76, 48, 77, 0, G::Stage7, C::Painted,
         "trail bolt"),
    line(T::Bullets, row(32, 1), 2, "teki7.bmp", 861, 698, 46, 46, 47, 0, G::Stage7, C::Painted,
         "fading orb"),
    line(T::Bullets, row(33, 1), 2, "teki7.bmp", 268, 777, 80, 6, 81, 0, G::Stage7, C::Painted,
         "laser head"),
    line(T::Bullets, row(34, 1), 2, "teki7.bmp", 106, 777, 80, 18, 81, 0, G::Stage7, C::Painted,
         "laser segment"),
    line(T::Bullets, row(35, 1), 2, "teki7.bmp", 0, 577, 120, 120, 121, 0, G::Stage7, C::Painted,
         "dying orb"),
    one(T::Bullets, row(36, 0), "teki7.bmp", 53, 777, 52, 34, G::Stage7, C::Painted, "braking orb: muzzle flash"),
    line(T::Bullets, row(36, 1), 7, "teki7.bmp", 0, 698, 78, 78, 79, 0, G::Stage7, C::Painted,
         "braking orb"),

    grid(T::Blasts, row(5), 12, 3, 1, 3, "bak4.bmp", 1, 1, 198, 312, 200, 0, 0, 313, G::Stage2, C::Painted,
         "stage 2 tall explosion"),
    line(T::Stage7Player, 0, 4, "jiki_taiki.bmp", 1, 1, 152, 120, 0, 121, G::Stage7, C::Painted,
         "stage 7 craft glow"),
    line(T::Stage7Player, 4, 4, "jiki_taiki.bmp", 154, 1, 198, 315, 199, 0, G::Stage7, C::Painted,
         "stage 7 target marker"),

    // The mid-game demo: its backdrops, then its actors, row = kind.
    one(T::MidDemo, mid_demo_pic::sky_backdrop, "demosky1.bmp", 0, 0, 640, 351, G::MidDemo, C::Painted,
        "launch site sky"),
    one(T::MidDemo, mid_demo_pic::sky_foreground, "demosky1.bmp", 0, 351, 640, 165, G::MidDemo, C::Painted,
        "launch base in front"),
    one(T::MidDemo, mid_demo_pic::high_sky, "demosky2.bmp", 0, 0, 640, 480, G::MidDemo, C::Painted, "above the clouds"),
    one(T::MidDemo, mid_demo_pic::space, "demospace.bmp", 0, 0, 640, 240, G::MidDemo, C::Painted, "space"),
    one(T::MidDemo, mid_demo_pic::lower_band, "stage7data.bmp", 0, 160, 640, 160, G::MidDemo, C::Painted,
        "fortress space, lower band"),
    one(T::MidDemo, mid_demo_pic::upper_band, "stage7data.bmp", 0, 0, 640, 160, G::MidDemo, C::Painted,
        "fortress space, upper band"),
    one(T::MidDemo, row(1), "demochr.bmp", 0, 0, 74, 100, G::MidDemo, C::Painted, "launch cradle"),
    line(T::MidDemo, row(2), 5, "demochr.bmp", 80, 0, 104, 150, 105, 0, G::MidDemo, C::Painted,
         "craft rising: idle, then four flame frames"),
    line(T::MidDemo, row(3), 13, "demochr.bmp", 0, 152, 64, 64, 65, 0, G::MidDemo, C::Painted,
         "launch smoke, thinning"),
    line(T::MidDemo, row(4), 6, "demochr.bmp", 0, 218, 96, 64, 97, 0, G::MidDemo, C::Painted, "launch dust"),
    line(T::MidDemo, row(5), 8, "demochr.bmp", 0, 284, 80, 160, 81, 0, G::MidDemo, C::Painted,
         "mechanic: walking, then turning to look up"),
    line(T::MidDemo, row(6), 4, "demochr.bmp", 0, 446, 140, 120, 141, 0, G::MidDemo, C::Painted,
         "craft climbing, flame frames"),
    line(T::MidDemo, row(7), 13, "demochr.bmp", 0, 568, 48, 48, 49, 0, G::MidDemo, C::Painted, "exhaust puff"),
    line(T::MidDemo, row(8), 3, "demochr2.bmp", 0, 0, 256, 112, 257, 0, G::MidDemo, C::Painted,
         "fleet: flagship, carrier, cruiser (turned for flying right)"),
    one(T::MidDemo, row(9), "demochr2.bmp", 0, 113, 64, 48, G::MidDemo, C::Painted, "escort jet"),
    line(T::MidDemo, row(10), 2, "demochr2.bmp", 122, 113, 64, 56, 65, 0, G::MidDemo, C::Painted,
         "warp flare, rear and front halves"),
    one(T::MidDemo, row(14), "demochr2.bmp", 65, 113, 56, 40, G::MidDemo, C::Painted, "escort interceptor"),
    line(T::MidDemo, row(12), 8, "demochr2.bmp", 0, 170, 96, 96, 97, 0, G::MidDemo, C::Painted,
         "wreckage: hull section tumbling"),
    line(T::MidDemo, row(13), 8, "demochr2.bmp", 0, 267, 96, 96, 97, 0, G::MidDemo, C::Painted,
         "wreckage: torn wing tumbling"),
    one(T::MidDemo, row(11), "demochr2.bmp", 0, 364, 420, 300, G::MidDemo, C::Painted, "the fortress"),

    // Screens.
    one(T::Screen, screen_pic::splash, "titleback.bmp", 0, 23, 410, 65, G::Splash, C::Painted, "loading splash"),
    one(T::Screen, screen_pic::title_footer, "titleback.bmp", 0, 0, 320, 22, G::Title, C::Painted, "title footer"),
    one(T::Screen, screen_pic::title_logo, "titlelogo.bmp", 1, 1, 360, 150, G::Title, C::Painted, "KORVANE logo"),
    one(T::Screen, screen_pic::title_logo, "titlelogo.bmp", 1, 1, 360, 150, G::OpeningDemo, C::Painted,
        "KORVANE logo"),
    // The opening demo: demo_bg3.bmp (the sky) and demo_bg2.bmp (the far
    // range) are drawn whole; the rest is cut here.
    one(T::Screen, screen_pic::demo_near_layer, "demo_bg.bmp", 0, 0, 640, 200, G::OpeningDemo, C::Painted,
        "opening: the near hills of the base, tiling"),
    one(T::Screen, screen_pic::demo_ground, "demo_bg.bmp", 0, 200, 640, 80, G::OpeningDemo, C::Painted,
        "opening: the runway, tiling"),
    one(T::Screen, screen_pic::demo_launch_site, "demo_bg.bmp", 0, 280, 400, 200, G::OpeningDemo, C::Painted,
        "opening: the hangar and launch gantry"),
    line(T::Screen, screen_pic::demo_walk, 4, "demo_chr.bmp", 1, 1, 124, 124, 125, 0, G::OpeningDemo, C::Painted,
         "opening: the fighter walking"),
    line(T::Screen, screen_pic::demo_run, 4, "demo_chr.bmp", 1, 126, 124, 124, 125, 0, G::OpeningDemo, C::Painted,
         "opening: the fighter running, thrusters lit"),
    line(T::Screen, screen_pic::demo_fly, 2, "demo_chr.bmp", 501, 1, 124, 124, 0, 125, G::OpeningDemo, C::Painted,
         "opening: the fighter in flight"),
    line(T::Screen, screen_pic::demo_marcher, 4, "demo_chr.bmp", 1, 251, 48, 48, 49, 0, G::OpeningDemo, C::Painted,
         "opening: a far walker of the marching column"),
    line(T::Screen, screen_pic::demo_spark, 4, "demo_chr.bmp", 197, 251, 16, 16, 17, 0, G::OpeningDemo, C::Painted,
         "opening: thruster sparks and grit"),
    line(T::Screen, screen_pic::demo_jet, 2, "demo_chr.bmp", 1, 300, 112, 48, 113, 0, G::OpeningDemo, C::Painted,
         "opening: enemy jet"),
    line(T::Screen, screen_pic::demo_glider, 2, "demo_chr.bmp", 227, 300, 88, 40, 89, 0, G::OpeningDemo, C::Painted,
         "opening: enemy glider"),
    line(T::Screen, screen_pic::demo_warship, 2, "demo_chr.bmp", 1, 349, 224, 96, 225, 0, G::OpeningDemo, C::Painted,
         "opening: enemy warship"),
    one(T::Screen, screen_pic::small_logo, "demo_chr.bmp", 451, 349, 149, 69, G::OpeningDemo, C::Painted,
        "opening: the small KORVANE logo"),
    one(T::Screen, screen_pic::replay_prompt, "titlelogo.bmp", 0, 179, 402, 89, G::EndScreen, C::Painted,
        "save-the-replay prompt"),
    one(T::Screen, screen_pic::weapon_marker, "select_2.bmp", 0, 0, 152, 41, G::Title, C::Painted, "weapon marker"),
    one(T::Screen, screen_pic::weapon_row_light, "select_2.bmp", 0, 42, 630, 82, G::Title, C::Painted,
        "weapon row highlight"),
    line(T::Screen, screen_pic::weapon_main, 4, "weapon_main.bmp", 1, 1, 619, 130, 0, 131, G::Title, C::Painted,
         "main weapon plates"),
    line(T::Screen, screen_pic::weapon_sub, 4, "weapon_sub.bmp", 1, 1, 619, 130, 0, 131, G::Title, C::Painted,
         "sub weapon plates"),
    line(T::Screen, screen_pic::weapon_charge, 4, "weapon_charge.bmp", 1, 1, 619, 130, 0, 131, G::Title, C::Painted,
         "charge weapon plates"),
    one(T::Screen, screen_pic::rotation_panel, "rota.bmp", 0, 0, 350, 340, G::Title, C::Painted, "aiming senses"),
    one(T::Screen, screen_pic::rotation_light, "rota.bmp", 351, 0, 150, 340, G::Title, C::Painted,
        "aiming sense highlight"),
#define EMBLEM_PIECES(g)                                                                                            \
  grid(T::Screen, screen_pic::emblem_icon, 16, 4, 1, 4, "emb.bmp", 246, 1, 29, 34, 30, 0, 0, 35, g, C::Painted,     \
       "emblem icons, kind by column, level by line"),                                                              \
      line(T::Screen, screen_pic::emblem_level, 4, "emb.bmp", 1, 49, 66, 24, 0, 25, g, C::Painted, "level labels"), \
      line(T::Screen, screen_pic::emblem_title, 4, "emb.bmp", 68, 49, 177, 24, 0, 25, g, C::Painted,                \
           "emblem kind titles"),                                                                                   \
      line(T::Screen, screen_pic::emblem_text, 4, "emb.bmp", 1, 197, 188, 56, 0, 57, g, C::Painted,                 \
           "emblem descriptions"),                                                                                  \
      line(T::Screen, screen_pic::emblem_level_note, 4, "emb.bmp", 251, 141, 58, 17, 59, 0, g, C::Painted,          \
           "level notes"),                                                                                          \
      grid(T::Screen, screen_pic::emblem_score_note, 4, 2, 1, 2, "emb.bmp", 251, 159, 88, 17, 89, 0, 0, 18, g,      \
           C::Painted, "clear scores by level"),                                                                    \
      one(T::Screen, screen_pic::emblem_header_one, "emb.bmp", 1, 1, 215, 23, g, C::Painted, "NEW EMBLEM"),         \
      one(T::Screen, screen_pic::emblem_header_many, "emb.bmp", 1, 25, 215, 23, g, C::Painted, "NEW EMBLEMS"),      \
      one(T::Screen, screen_pic::emblem_plate, "emb.bmp", 109, 149, 141, 47, g, C::Painted, "announcement plate"),  \
      one(T::Screen, screen_pic::emblem_page_header, "emb.bmp", 1, 149, 107, 28, g, C::Painted, "EMBLEMS header"),  \
      one(T::Screen, screen_pic::emblem_grid, "emb.bmp", 190, 197, 202, 228, g, C::Painted, "emblem grid"),         \
      one(T::Screen, screen_pic::emblem_empty_cell, "emb.bmp", 366, 47, 41, 45, g, C::Painted, "empty cell"),       \
      one(T::Screen, screen_pic::emblem_cursor, "emb.bmp", 366, 1, 45, 45, g, C::Painted, "cursor frame")
    EMBLEM_PIECES(G::Title),
    EMBLEM_PIECES(G::EmblemScreen),
#undef EMBLEM_PIECES
};
// Counted from the array's size, so it includes both expansions of EMBLEM_PIECES and any run added
// later. sprite_rect scans exactly this many runs.
const int sprite_run_count = sizeof sprite_runs / sizeof sprite_runs[0];


// Turns picture i of a run into its rectangle on the run's sheet, copying the width and height
// unchanged. i is expected in 0..count−1. Nothing here checks it, and a larger i gives a rectangle
// past the run's last picture. Example for the emblem icons, a grid with per_line 4 at (246, 1),
// dx 30 and line_dy 35: picture 9 gives along 1 and across 2, so the rectangle is at (276, 71).
SpriteRect run_rect(const SpriteRun& run, int i) {
  // per_line 0 marks a line() run, where every picture lies along the one line. For a grid, i mod
  // per_line is the picture's place within its line.
  int along = run.per_line > 0 ? i % run.per_line : i;
  // Integer division counts the finished lines. For a line() run, across is 0, and line_dx and
  // line_dy are 0 there too.
  int across = run.per_line > 0 ? i / run.per_line : 0;
  // Both steps add on both axes, so a line can run downward (dx 0, dy > 0, as the gun arms and
  // weapon plates do) and grid lines can stack in either direction. Example: the charge 3 beam
  // grid at (0, 78), per_line 2, dx 235, line_dy 113. Picture 3 is along 1 and across 1, giving
  // (235, 191), a 234 by 112 cell that ends at x 469 on the 480-wide sheet. The int16_t fields are
  // promoted to int before the multiplications, so these sums cannot overflow int16_t.
  return SpriteRect{run.sheet, run.x + along * run.dx + across * run.line_dx, run.y + along * run.dy + across * run.line_dy,
                    run.w, run.h};
}

// Finds the rectangle for one table entry by scanning every run in sprite_runs order and, within
// each, every picture, comparing run_entry's result with entry. The cost grows with the whole
// catalogue on each call. The load group is not consulted. So when several runs give the same
// table and entry, the earliest run in the array wins. Examples are T::Enemies row(20), which
// starts each stage's own cast, and the emblem pieces listed for both G::Title and
// G::EmblemScreen.
SpriteRect sprite_rect(SpriteTable table, int entry) {
  for (int r = 0; r < sprite_run_count; ++r) {
    // A reference into the static array, so no run is copied while scanning.
    const SpriteRun& run = sprite_runs[r];
    // Runs of other tables are skipped whole. Entry numbers repeat across tables: row(1) names a
    // craft shot in T::Shots, the heavy walker in T::Enemies and each stage's main set piece in
    // T::Bosses.
    if (run.table != table) continue;
    // Every picture is tried, not only the run's first entry. That way a run whose index_step is
    // 16 or 160, as the bullet muzzle flashes use, still matches entries several rows past its
    // start. The loop stops at count, so run_rect only ever gets i in range.
    for (int i = 0; i < run.count; ++i)
      if (run_entry(run, i) == entry) return run_rect(run, i);
  }
  // No run holds the entry, so the result is a null sheet and a 0 by 0 rectangle at the origin.
  // Callers must test sheet before cutting or painting with the result.
  return SpriteRect{nullptr, 0, 0, 0, 0};
}
