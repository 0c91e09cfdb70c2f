// The title: the main menu and, as screens of the same loop, the level
// selection, the stage selection, the weapon selection, the replay browser,
// the emblems page and the configuration screens. An untouched main menu
// plays the demonstration replay after a while.
#include "frontend/title.h"

#include <algorithm>
#include <string>

#include "bosses/setpieces.h"
#include "core/audio.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "core/text.h"
#include "frontend/config_screens.h"
#include "frontend/emblems.h"
#include "frontend/records.h"
#include "frontend/replay.h"
#include "platform/platform.h"
#include "play/player.h"
#include "play/scroll.h"

// These three outlive each title visit, since start_title_visit resets only TitleVisit; POWER
// starts at 1 because its row wraps within 1..8 and never reaches 0.
int32_t select_rank = 0;
int32_t select_power = 1;
int32_t select_shield = 0;

namespace {

// An untouched main menu plays the demonstration replay after this many frames.
constexpr int32_t idle_frames_to_sample = 400;
// The replay browser shows this many names at once.
constexpr int browser_lines = 29;

// What one visit to the title remembers between frames.
struct TitleVisit {
  // stage_selection_frame sets this back to 0 whenever it is beyond the stages the current level
  // offers, for example after a change of level.
  int32_t chosen_stage = 0;     // stage selection, 0-based
  int32_t replay_top = 0;       // first visible line of the replay browser
  // Starting at 240 with step -40, it falls 200, 160 ... 0, flips, climbs back to 240 and flips
  // again: a 12-frame pulse that stays within 0..240 because every value is a multiple of 40.
  int32_t highlight = 240;      // weapon selection's pulsing highlight level
  int32_t highlight_step = -40;
};
// start_title_visit replaces it with a fresh TitleVisit on each run_title.
TitleVisit visit;

// title_cursor indexes main_items directly, so a row's text and its action stay paired.
enum class MainAction { Run, StageSelect, Replay, Emblems, Config, End };
struct MainItem {
  const char* text;
  MainAction action;
};
constexpr MainItem main_items[6] = {{"START", MainAction::Run},        {"STAGE SELECT", MainAction::StageSelect},
                                    {"REPLAY", MainAction::Replay},    {"EMBLEMS", MainAction::Emblems},
                                    {"CONFIG", MainAction::Config},    {"END", MainAction::End}};

// The cursor returns to START.
void to_main_menu() {
  title_state = title_main;
  title_cursor = 0;
}

// ---------------------------------------------------------------- main menu

bool main_menu_frame(const TitleInput& in) {
  // Counts idle frames; only up, down or shot count as a touch, so left or right alone does not
  // hold off the demonstration.
  ++stage_frame;
  if (in.up || in.down || in.shot) stage_frame = 0;
  // Set on every main-menu frame, so a kind chosen before returning here (replay, stage selection)
  // does not carry into the next START.
  play_kind = PlayKind::Normal;
  // After 400 idle frames the demonstration plays on NORMAL from stage 1, read from the game's own
  // files rather than the save folder; returning true leaves the title.
  if (stage_frame >= idle_frames_to_sample) {
    difficulty = 1;
    current_stage = 1;
    play_kind = PlayKind::Sample;
    load_replay(game_path("option/mihon.rpy"));
    return true;
  }
  move_cursor(in.up, in.down, 6);
  if (!in.shot) return false;
  play_se(se_decide);
  // Every run kind passes through the level selection, its cursor already on NORMAL to match
  // difficulty 1.
  const auto to_level_selection = [](PlayKind kind) {
    current_stage = 1;
    play_kind = kind;
    title_state = title_level;
    title_cursor = 1;
    difficulty = 1;
  };
  switch (main_items[title_cursor].action) {
    case MainAction::Run: to_level_selection(PlayKind::Normal); break;
    case MainAction::StageSelect: to_level_selection(PlayKind::StageSelect); break;
    case MainAction::Replay: to_level_selection(PlayKind::Replay); break;
    case MainAction::Emblems:
      open_emblem_page();
      title_state = title_emblems;
      break;
    case MainAction::Config:
      title_state = title_config;
      title_cursor = 0;
      break;
    // Same exit as ESCAPE in run_title: the title is left with stage 0 and the exit flag set.
    case MainAction::End:
      exit_requested = 1;
      current_stage = 0;
      return true;
  }
  return false;
}

// The keys of the moment, so a player who rebound them is told the new ones.
std::string key_hint() {
  // Joined in the order up, left, down, right with single spaces, then the shot key's name.
  std::string moves;
  for (int role : {bind_up, bind_left, bind_down, bind_right}) {
    if (!moves.empty()) moves += ' ';
    moves += key_name(key_bind[role]);
  }
  return moves + " OR ARROWS MOVE   " + key_name(key_bind[bind_shot]) + " SELECT   ESCAPE QUIT";
}

void draw_main_menu() {
  draw_picture(140, 5, screen_sprites[screen_pic::title_logo]);
  // Items sit 32 pixels apart from y 207, and the ">" is drawn on the cursor's row 23 pixels to
  // their left.
  for (int i = 0; i < 6; ++i) draw_text(203, 207 + 32 * i, main_items[i].text);
  draw_text(180, 207 + 32 * title_cursor, ">");
  draw_key_hint(key_hint());
  draw_picture(160, 447, screen_sprites[screen_pic::title_footer]);
}

// ---------------------------------------------------------------- level selection

void level_frame(const TitleInput& in) {
  move_cursor(in.up, in.down, 4);
  // The difficulty follows the cursor on every frame, so the highlighted level is the one in force
  // when the player confirms.
  difficulty = title_cursor;
  if (!in.shot) return;
  play_se(se_decide);
  // The kind chosen on the main menu decides the next screen: stage selection, the replay browser
  // (after listing the chosen level's replays and scrolling to its top), or otherwise the weapon
  // selection.
  switch (play_kind) {
    case PlayKind::StageSelect: title_state = title_stage; break;
    case PlayKind::Replay:
      list_replays();
      visit.replay_top = 0;
      title_state = title_replays;
      break;
    default: title_state = title_weapons; break;
  }
  title_cursor = 0;
}

void draw_level_selection() {
  static const char* const levels[4] = {"EASY", "NORMAL", "HARD", "INSANE"};
  draw_text(81, 64, "LEVEL SELECTION");
  for (int i = 0; i < 4; ++i) {
    draw_text(97, 120 + 64 * i, levels[i]);
    // The stage selection's list of levels shows no hi scores.
    if (play_kind != PlayKind::StageSelect) {
      draw_text(146, 144 + 64 * i, "HI SCORE");
      draw_number(hi_score[i], 273, 155 + 64 * i, 10);
    }
  }
  draw_text(73, 120 + 64 * title_cursor, ">");
}

// ---------------------------------------------------------------- stage selection

enum StageRow { row_stage, row_rank, row_power, row_shield, row_return };

// A value that steps by one within lo..hi, wrapping around.
int32_t wrapped(int32_t v, int step, int32_t lo, int32_t hi) {
  const int32_t span = hi - lo + 1;
  // Adding span before the second % keeps the result non-negative where % of a negative is
  // negative. Example: POWER 1 stepping -1 in 1..8 gives span 8, (0-1)%8 = -1, (-1+8)%8 = 7, so
  // 1+7 = 8. A step of 0 leaves an in-range value unchanged.
  return lo + ((v - lo + step) % span + span) % span;
}

void stage_selection_frame(const TitleInput& in) {
  // Recomputed each frame, since the level can differ from one visit to the next.
  const int32_t stages = selectable_stages(difficulty);
  if (visit.chosen_stage >= stages) visit.chosen_stage = 0;
  move_cursor(in.up, in.down, 5);
  const int step = (in.right ? 1 : 0) - (in.left ? 1 : 0);
  switch (title_cursor) {
    case row_stage:
      if (in.left || in.right) {
        // Left and right together move back and forth, leaving the stage unchanged, yet the sound
        // still plays.
        if (in.left) visit.chosen_stage = wrapped(visit.chosen_stage, -1, 0, stages - 1);
        if (in.right) visit.chosen_stage = wrapped(visit.chosen_stage, 1, 0, stages - 1);
        play_se(se_cursor);
      }
      break;
    case row_rank: {
      // RANK runs on while the key is held, one a frame.
      const int held = ((in.bits & input_right) ? 1 : 0) - ((in.bits & input_left) ? 1 : 0);
      select_rank = std::clamp(select_rank + held, 0, 100);
      break;
    }
    // step is 0 when neither or both of left and right are pressed.
    case row_power: select_power = wrapped(select_power, step, 1, 8); break;
    case row_shield: select_shield = wrapped(select_shield, step, 0, 3); break;
    default: break;
  }
  if (!in.shot) return;
  play_se(se_decide);
  if (title_cursor == row_return) {
    // play_kind stays StageSelect here, and the next main-menu frame resets it to Normal.
    to_main_menu();
    return;
  }
  // The stage selection counts from 0; current_stage counts from 1.
  current_stage = visit.chosen_stage + 1;
  play_kind = PlayKind::StageSelect;
  title_state = title_weapons;
  title_cursor = 0;
}

void draw_stage_selection() {
  draw_text(172, 160, "STAGE");
  draw_number(visit.chosen_stage + 1, 240, 160, 10);
  draw_text(172, 192, "RANK");
  draw_number(select_rank, 240, 192, 10);
  draw_text(172, 224, "POWER");
  draw_number(select_power, 240, 224, 10);
  draw_text(172, 256, "SHIELD");
  // The top SHIELD value is shown as a word, at its own x position.
  if (select_shield == 3)
    draw_text(421, 256, "MAXIMUM");
  else
    draw_number(select_shield, 240, 256, 10);
  draw_text(172, 288, "RETURN");
  draw_text(148, 160 + 32 * title_cursor, ">");
}

// ---------------------------------------------------------------- weapon selection

bool weapon_frame(const TitleInput& in) {
  visit.highlight += visit.highlight_step;
  if (visit.highlight <= 0 || visit.highlight >= 240) visit.highlight_step = -visit.highlight_step;
  move_cursor(in.up, in.down, 3);
  // Rows 0..2 are main, sub and charge, the same order transfer_loadout records; wrapping within
  // 0..3 keeps each weapon inside the range playback accepts.
  int16_t& weapon = loadout[title_cursor];
  if (in.left || in.right) {
    weapon = static_cast<int16_t>(wrapped(weapon, (in.right ? 1 : 0) - (in.left ? 1 : 0), 0, 3));
    play_se(se_cursor);
  }
  // The gauge bar shows the loadout as it stands after this frame's change.
  compute_gauge();
  if (in.shot) play_se(se_decide);
  // Confirming leaves the title and starts the run with the play_kind set earlier, Normal or
  // StageSelect.
  return in.shot;
}

void draw_weapon_selection() {
  static const int descriptions[3] = {screen_pic::weapon_main, screen_pic::weapon_sub, screen_pic::weapon_charge};
  draw_picture(0, 0, screen_sheet("select.bmp"));
  // The gauge's full scale is that of the slowest charge weapon.
  draw_box(285, 238, 285 + gauge_max * 85 / 1100, 245, make_colour(247, 207, 24));
  const int row = title_cursor;
  // Only the current row's light and marker pulse; blending returns to opaque before the other
  // rows' markers are drawn.
  set_blend(BlendMode::Alpha, visit.highlight);
  draw_picture(5, 16 + 105 * row, screen_sprites[screen_pic::weapon_row_light]);
  draw_picture(13 + 154 * loadout[row], 51 + 105 * row, screen_sprites[screen_pic::weapon_marker]);
  set_blend(BlendMode::None, 255);
  for (int r = 0; r < 3; ++r)
    if (r != row) draw_picture(13 + 154 * loadout[r], 51 + 105 * r, screen_sprites[screen_pic::weapon_marker]);
  // Each row's four description pictures are consecutive from its base, one per weapon 0..3.
  draw_picture(11, 333, screen_sprites[descriptions[row] + loadout[row]]);
}

// ---------------------------------------------------------------- replay browser

bool replay_browser_frame(const TitleInput& in) {
  const int count = static_cast<int>(replay_names.size());
  // With nothing listed, the only action is shot: back to the main menu as a normal run, without
  // leaving the title.
  if (count == 0) {
    if (in.shot) {
      play_se(se_decide);
      play_kind = PlayKind::Normal;
      to_main_menu();
    }
    return false;
  }
  move_cursor(in.up, in.down, count);
  if (title_cursor > visit.replay_top + browser_lines - 1) visit.replay_top = title_cursor - (browser_lines - 1);
  if (title_cursor < visit.replay_top) visit.replay_top = title_cursor;
  if (!in.shot) return false;
  load_replay(save_path(std::string("replay/") + level_name(difficulty) + "/" + replay_names[title_cursor]));
  // play_kind is still Replay from the level selection; playback starts from stage 1.
  current_stage = 1;
  return true;
}

void draw_replay_browser() {
  const int count = static_cast<int>(replay_names.size());
  if (count == 0) {
    draw_text(16, 3, "NOTHING");
    // The only way on is back, with the key of the moment.
    draw_key_hint(std::string(key_name(key_bind[bind_shot])) + " BACK   ESCAPE QUIT");
    return;
  }
  // At most 29 names from the window's top, fewer near the end of the list.
  for (int line = 0; line < browser_lines && visit.replay_top + line < count; ++line)
    draw_text(40, 3 + 16 * line, replay_names[visit.replay_top + line].c_str());
  draw_text(16, 3 + 16 * (title_cursor - visit.replay_top), ">");
}

// ---------------------------------------------------------------- the screens

// The screen title_state names now, so a frame that switches screens
// already shows the new one.
void draw_title_screen() {
  // The screens ordered before title_config share the two title backgrounds; the configuration
  // screens draw without them.
  if (title_state < title_config) {
    draw_picture(0, 0, screen_sheet("tetlebg.bmp"));
    draw_picture(0, 0, screen_sheet("tetlebg2.bmp"));
  }
  switch (title_state) {
    case title_main: draw_main_menu(); break;
    case title_level: draw_level_selection(); break;
    case title_stage: draw_stage_selection(); break;
    case title_weapons: draw_weapon_selection(); break;
    case title_replays: draw_replay_browser(); break;
    case title_emblems: draw_emblem_page(); break;
    default: draw_config_screen(); break;
  }
}

}  // namespace

void draw_key_hint(const std::string& hint) {
  // Small, centred on the screen, just above the title's footer.
  constexpr double hint_scale = 0.6;
  // Estimated at 20 pixels per character before scaling: a 30-character hint is 360 pixels wide,
  // and it starts at (screen_w - 360) / 2.
  const int width = static_cast<int>(hint.size() * 20 * hint_scale);
  draw_small_text((screen_w - width) / 2, 424, hint.c_str(), hint_scale);
}

int32_t selectable_stages(int d) {
  const int32_t reached = stage_reached[d];
  // A level with nothing recorded still offers stage 1, and none offers more than 7; with 3
  // reached, stages 1..3 are offered.
  return reached <= 0 ? 1 : std::min(reached, 7);
}

int32_t chosen_stage() { return visit.chosen_stage + 1; }
int32_t replay_browser_top() { return visit.replay_top; }
int32_t weapon_highlight() { return visit.highlight; }

void start_title_visit() {
  visit = TitleVisit{};
  stage_frame = 0;
}

bool title_frame(const TitleInput& in) {
  bool leave = false;
  switch (title_state) {
    case title_main: leave = main_menu_frame(in); break;
    case title_level: level_frame(in); break;
    case title_stage: stage_selection_frame(in); break;
    case title_weapons: leave = weapon_frame(in); break;
    case title_replays: leave = replay_browser_frame(in); break;
    case title_emblems:
      if (emblem_page_frame(in)) to_main_menu();
      break;
    case title_config: config_menu_frame(in); break;
    case title_rotation: rotation_frame(in); break;
    case title_key_config: key_config_frame(in); break;
    case title_pad_config: pad_config_frame(in); break;
    // An unknown title_state falls back to the main menu.
    default: to_main_menu(); break;
  }
  draw_title_screen();
  return leave;
}

TitleInput read_title_input(int& previous_key) {
  TitleInput in;
  const int pad = read_pad();
  // Pad buttons are bits 4..11, the range load_bindings accepts; the lowest pressed bit wins.
  for (int bit = 4; bit <= 11; ++bit)
    if (pad & (1 << bit)) {
      in.pad_button = bit;
      break;
    }
  const int key = scan_key();
  // new_key is set only on the frame the scanned key changes, so a held key reports once.
  if (key != previous_key) in.new_key = key;
  previous_key = key;

  in.bits = read_input();
  const bool config_keys = title_state == title_key_config || title_state == title_pad_config;
  // On KEY CONFIG and PAD CONFIG, charge confirms as well as shot.
  in.shot = pressed(in.bits, config_keys ? (input_shot | input_charge) : input_shot, held_shot);
  if (title_state == title_key_config) {
    // KEY CONFIG moves its cursor with the arrows alone and raises these
    // flags itself; here they only fall.
    if (!(in.bits & input_up)) held_up = 0;
    if (!(in.bits & input_down)) held_down = 0;
  } else {
    in.up = pressed(in.bits, input_up, held_up);
    in.down = pressed(in.bits, input_down, held_down);
  }
  in.left = pressed(in.bits, input_left, held_left);
  in.right = pressed(in.bits, input_right, held_right);
  return in;
}

void run_title() {
  run_end = RunEnd::None;
  // Starting with shot already counted as held, a button still down from before the title does not
  // select on its first frame.
  held_shot = 1;
  load_stage_pictures(0);
  open_screen_pictures(LoadGroup::Title);
  play_se(6);
  title_state = title_main;
  title_cursor = 0;
  start_title_visit();
  int previous_key = -1;
  bool leave = false;
  while (!leave) {
    const TitleInput in = read_title_input(previous_key);
    leave = title_frame(in);

    // A -1 from end_frame leaves the loop without setting the exit flag.
    if (end_frame() == -1) break;
    if (key_down(key_escape) || quit_requested) {
      exit_requested = 1;
      current_stage = 0;
      break;
    }
    const bool config_keys = title_state == title_key_config || title_state == title_pad_config;
    // The configuration screens are binding keys, so the reset key does nothing there.
    if (!config_keys && key_down(key_bind[bind_reset])) {
      // The reset key outweighs a START or END chosen in the same frame:
      // the title stays, back on its main menu.
      play_kind = PlayKind::Normal;
      current_stage = 1;
      exit_requested = 0;
      leave = false;
      if (title_state != title_main) to_main_menu();
    }
    reset_scroll();
    boss_phase = 10;
  }
  // stage_frame is zeroed, so whatever follows (a run or the demonstration) counts its frames from
  // 0.
  close_screen_pictures(LoadGroup::Title);
  stage_frame = 0;
}
