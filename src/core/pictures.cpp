// The picture catalogue: loads the sheets of data/ and cuts them into the
// sprite tables by the rectangles of app/sprite_catalogue.cpp.
#include "core/pictures.h"

#include <cstring>
#include <string>

#include "core/background_strips.h"
#include "platform/platform.h"

int32_t font_glyphs[128];
int32_t player_sprites[64];
int32_t shield_flash[5];
int32_t shot_sprites[29 * 16];
int32_t bullet_sprites[47 * 16];
int32_t enemy_sprites[640];
int32_t boss_sprites[640];
int32_t blast_sprites[9 * 16];
int32_t scenery_sprites[80];
// Filled by cut_background_strips, not by cut_group.
int32_t back_strips_far[19];
int32_t back_strips_near[39];
int32_t warning_banner[10];
int32_t hud_sprites[96];
int32_t stage7_player_sprites[8];
int32_t screen_sprites[screen_pic::count];
int32_t mid_demo_sprites[mid_demo_pic::count];
// Whole start-up sheets, kept as loaded rather than cut.
int32_t geji_picture;
int32_t geji2_picture;
int32_t titleback_picture;
// Starts at 0, so load_stage_pictures(0) before any stage returns at once.
int32_t loaded_stage = 0;

namespace {

std::string picture_folder;  // empty: data/ beside the program

// An empty slot has a null file and handle 0.
struct LoadedSheet {
  const char* file = nullptr;
  int32_t handle = 0;
};

// Sheets held for the whole program, for the current stage and for the open
// screen. A stage loads at most seven sheets, a screen at most ten.
LoadedSheet startup_sheet_handles[24];
LoadedSheet stage_sheet_handles[8];
LoadedSheet screen_sheet_handles[12];

int32_t load_sheet(const char* file) {
  if (picture_folder.empty()) return load_picture(game_path(std::string("data/") + file));
  return load_picture(picture_folder + "/" + file);
}

// Walks the group's null-terminated name list into the slots, stopping once all N are used; later
// names are not loaded. Leftover slots are cleared so find_in cannot match names from an earlier
// group.
template <size_t N>
void load_group_sheets(LoadGroup group, LoadedSheet (&into)[N]) {
  size_t n = 0;
  for (const char* const* f = group_sheets(group); *f && n < N; ++f, ++n) into[n] = LoadedSheet{*f, load_sheet(*f)};
  for (; n < N; ++n) into[n] = LoadedSheet{};
}

// Returns the stored handle even if loading failed; 0 when the file has no slot.
template <size_t N>
int32_t find_in(const LoadedSheet (&sheets)[N], const char* file) {
  for (const LoadedSheet& s : sheets)
    if (s.file && std::strcmp(s.file, file) == 0) return s.handle;
  return 0;
}

// Calls delete_picture on every slot, empty ones included, then clears it.
template <size_t N>
void delete_sheets(LoadedSheet (&sheets)[N]) {
  for (LoadedSheet& s : sheets) {
    delete_picture(s.handle);
    s = LoadedSheet{};
  }
}

int32_t stage_sheet_of(const char* file) { return find_in(stage_sheet_handles, file); }

// An unmatched value yields null with size 0, and cut_group's range check then skips every entry,
// so the null is never written through.
int32_t* table_of(SpriteTable table, int* size) {
  switch (table) {
    case SpriteTable::FontGlyphs: *size = 128; return font_glyphs;
    case SpriteTable::Player: *size = 64; return player_sprites;
    case SpriteTable::ShieldFlash: *size = 5; return shield_flash;
    case SpriteTable::Shots: *size = 29 * 16; return shot_sprites;
    case SpriteTable::Bullets: *size = 47 * 16; return bullet_sprites;
    case SpriteTable::Enemies: *size = 640; return enemy_sprites;
    case SpriteTable::Bosses: *size = 640; return boss_sprites;
    case SpriteTable::Blasts: *size = 9 * 16; return blast_sprites;
    case SpriteTable::Scenery: *size = 80; return scenery_sprites;
    case SpriteTable::WarningBanner: *size = 10; return warning_banner;
    case SpriteTable::Hud: *size = 96; return hud_sprites;
    case SpriteTable::Stage7Player: *size = 8; return stage7_player_sprites;
    case SpriteTable::Screen: *size = screen_pic::count; return screen_sprites;
    case SpriteTable::MidDemo: *size = mid_demo_pic::count; return mid_demo_sprites;
  }
  *size = 0;
  return nullptr;
}

// Cuts every run of a group from the sheets found by sheet_of. A missing
// sheet gives invalid handles, which draw nothing.
void cut_group(LoadGroup group, int32_t (*sheet_of)(const char*)) {
  for (int r = 0; r < sprite_run_count; ++r) {
    const SpriteRun& run = sprite_runs[r];
    // The font is skipped here because load_startup_pictures cuts it in one grid call.
    if (run.group != group || run.table == SpriteTable::FontGlyphs) continue;
    int size = 0;
    int32_t* table = table_of(run.table, &size);
    int32_t sheet = sheet_of(run.sheet);
    for (int i = 0; i < run.count; ++i) {
      int entry = run_entry(run, i);
      // Entries outside the table are skipped rather than written.
      if (entry < 0 || entry >= size) continue;
      SpriteRect rc = run_rect(run, i);
      // A missing sheet (handle 0 or less) stores -1 instead of cutting.
      table[entry] = sheet > 0 ? cut_picture(sheet, rc.x, rc.y, rc.w, rc.h) : -1;
    }
  }
}

// Deletes and zeroes entries first..first+count-1; the caller keeps that range inside the table.
void delete_entries(int32_t* table, int first, int count) {
  for (int i = first; i < first + count; ++i) {
    delete_picture(table[i]);
    table[i] = 0;
  }
}

// The stage pictures: every sub-picture cut from a stage sheet, and the sheets.
void release_stage_pictures() {
  // Clears only the stage-cut ranges: scenery 1..79, enemies 320..639, bullets 480..719, bosses
  // 0..479, blasts 80..111. Entries outside them, such as scenery 0, are left untouched.
  delete_entries(scenery_sprites, 1, 79);
  delete_entries(enemy_sprites, 20 * 16, 20 * 16);
  delete_entries(bullet_sprites, 30 * 16, 15 * 16);
  delete_entries(boss_sprites, 0, 30 * 16);
  delete_entries(blast_sprites, 5 * 16, 2 * 16);
  delete_entries(back_strips_far, 0, 19);
  delete_entries(back_strips_near, 0, 39);
  delete_entries(stage7_player_sprites, 0, 8);
  // The sheets are freed last, after every picture cut from them.
  delete_sheets(stage_sheet_handles);
}

int32_t startup_sheet_of(const char* file) { return find_in(startup_sheet_handles, file); }

// Screens cut from their own sheets; the title cuts its footer from the
// start-up titleback.bmp.
int32_t screen_sheet_of(const char* file) {
  int32_t h = find_in(screen_sheet_handles, file);
  // Falls back to the start-up titleback sheet only when no open screen sheet of that name has a
  // positive handle.
  if (h <= 0 && std::strcmp(file, "titleback.bmp") == 0) return titleback_picture;
  return h;
}

}  // namespace

void set_picture_folder(const std::string& folder) { picture_folder = folder; }

// Sheets must be loaded before the whole-sheet handles are read and before any cutting, since both
// look them up in startup_sheet_handles.
void load_startup_pictures() {
  load_group_sheets(LoadGroup::Startup, startup_sheet_handles);
  geji_picture = startup_sheet_of("geji.bmp");
  geji2_picture = startup_sheet_of("geji2.bmp");
  titleback_picture = startup_sheet_of("titleback.bmp");
  cut_group(LoadGroup::Startup, startup_sheet_of);
  // The font is cut in one grid call from its start-up sheet: 16 glyphs of
  // 24 x 24 per line.
  cut_picture_grid(startup_sheet_of("font.bmp"), 128, 16, 8, 24, 24, font_glyphs);
}

// The same stage is kept as it is; any other stage frees the old pictures first. A number outside
// 1..7, such as 0, just frees them and records it.
void load_stage_pictures(int32_t stage) {
  if (stage == loaded_stage) return;
  release_stage_pictures();
  if (stage >= 1 && stage <= 7) {
    load_group_sheets(stage_group(stage), stage_sheet_handles);
    cut_group(stage_group(stage), stage_sheet_of);
    cut_background_strips(stage, stage_sheet_of);
  }
  loaded_stage = stage;
}

// Closes first so reopening a screen replaces its handles rather than leaving the old ones live.
void open_screen_pictures(LoadGroup screen) {
  close_screen_pictures(screen);
  load_group_sheets(screen, screen_sheet_handles);
  cut_group(screen, screen_sheet_of);
}

// The group is ignored: every screen and mid-demo entry and every screen sheet is freed.
void close_screen_pictures(LoadGroup) {
  delete_entries(screen_sprites, 0, screen_pic::count);
  delete_entries(mid_demo_sprites, 0, mid_demo_pic::count);
  delete_sheets(screen_sheet_handles);
}

// Unlike screen_sheet_of, no titleback fallback.
int32_t screen_sheet(const char* file) { return find_in(screen_sheet_handles, file); }

int32_t popup_label_picture(int32_t label) {
  if (label == 2 || label == 3) return hud_sprites[hud_pic::shield_max_label + label - 2];
  if (label >= 25 && label <= 34) return warning_banner[label - 25];
  if (label == 39) return hud_sprites[hud_pic::power_up_label];
  if (label == 40) return hud_sprites[hud_pic::power_max_label];
  if (label == 43) return hud_sprites[hud_pic::shield_1_label];
  if (label == 44) return hud_sprites[hud_pic::shield_2_label];
  // For label 49: 49 - 45 = 4, d = 1, which = 1, so item_bonus + 3, the large bonus on normal;
  // label 47 gives which 2 and draws nothing.
  if (label >= 45 && label <= 56) {
    int d = (label - 45) / 3, which = (label - 45) % 3;
    return which < 2 ? hud_sprites[hud_pic::item_bonus + 2 * d + which] : 0;
  }
  if (label >= 62 && label <= 68) return hud_sprites[hud_pic::multiplier + label - 62];
  return 0;
}
