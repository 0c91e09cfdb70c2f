// Emblems: the announcement after a normal run and the title's EMBLEMS page.
#include "frontend/emblems.h"

#include <algorithm>

#include "core/audio.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "core/text.h"
#include "frontend/records.h"
#include "platform/platform.h"

int32_t announcement_frames = 0;
int32_t emblem_row = 0;
int32_t emblem_column = 0;

namespace {

// The announcement cannot be dismissed before this frame has passed, and
// leaves by itself at the last.
constexpr int32_t announcement_lock_frames = 19;
constexpr int32_t announcement_last_frame = 800;
constexpr int all_weapons_cleared = 3333;  // 1111 each for main, sub and charge

int weapon_sum(int16_t main, int16_t sub, int16_t charge) { return main + sub + charge; }

// Where a kind's texts sit: the labels shift sideways by kind and level so
// that each pair reads centred, and the one-line description of kind 0 is
// lifted to share the space of two.
struct TextPlace {
  int shift;
  int lift;
};
TextPlace text_place(int d, int kind) {
  static const int kind_shift[4] = {-10, 4, -4, 0};
  static const int level_shift[4] = {0, 12, 9, 0};
  return {kind_shift[kind] + level_shift[d], kind == 0 ? 15 : 0};
}

// The labels, description and notes of one emblem: the level label at
// level_x and the kind title at 265 on the line label_y, the description
// from text_y down.
void draw_emblem_texts(int d, int kind, int level_x, int label_y, int text_y) {
  const TextPlace p = text_place(d, kind);
  draw_picture(level_x + p.shift, label_y, screen_sprites[screen_pic::emblem_level + d]);
  draw_picture(265 + p.shift, label_y, screen_sprites[screen_pic::emblem_title + kind]);
  draw_picture(226, text_y - p.lift, screen_sprites[screen_pic::emblem_text + kind]);
  draw_picture(224, text_y + 19 - p.lift, screen_sprites[screen_pic::emblem_level_note + d]);
  if (kind == 2) draw_picture(237, text_y + 1 - p.lift, screen_sprites[screen_pic::emblem_score_note + d]);
}

int icon(int d, int kind) { return screen_sprites[screen_pic::emblem_icon + 4 * d + kind]; }

// Beside the grid, where the page leaves room: each row's level label on its
// left, and on its right the emblem each column number stands for.
void draw_grid_names() {
  for (int d = 0; d < 4; ++d) draw_picture(146, 99 + 53 * d, screen_sprites[screen_pic::emblem_level + d]);
  constexpr double legend_scale = 0.75;
  for (int kind = 0; kind < 4; ++kind) {
    const int y = 92 + 26 * kind;
    const char number[2] = {static_cast<char>('1' + kind), 0};
    draw_small_text(434, y, number, legend_scale);
    // The kind's title, narrowed to the room left of the screen's edge.
    draw_picture_rotated(536, y + 9, legend_scale, 0.0, screen_sprites[screen_pic::emblem_title + kind]);
  }
}

void draw_announcement(const int* kinds, int n) {
  static const int first_y[4] = {0, 170, 93, 48};
  static const int spacing[4] = {0, 0, 180, 142};
  const int d = difficulty;
  draw_picture(213, 16, screen_sprites[n == 1 ? screen_pic::emblem_header_one : screen_pic::emblem_header_many]);
  for (int i = 0; i < n; ++i) {
    const int y = first_y[n] + spacing[n] * i;
    draw_picture(250, y, screen_sprites[screen_pic::emblem_plate]);
    draw_picture(306, y + 6, icon(d, kinds[i]));
    draw_emblem_texts(d, kinds[i], 198, y + 51, y + 77);
  }
}

}  // namespace

bool emblem_earned(int d, int kind) {
  switch (kind) {
    case 0: return clear_flag[d] == 1;
    case 1: return weapon_sum(clear_main[d], clear_sub[d], clear_charge[d]) == all_weapons_cleared;
    case 2: return clear_scored[d] == 1;
    default: return clear_nodamage[d] == 1;
  }
}

int take_new_emblems(int kinds[4]) {
  if (play_kind != PlayKind::Normal) return 0;
  const int d = difficulty;
  const int16_t* seen = seen_clear[d];
  const bool is_new[4] = {
      seen[0] == 0 && clear_flag[d] == 1,
      weapon_sum(seen[1], seen[2], seen[3]) < all_weapons_cleared &&
          weapon_sum(clear_main[d], clear_sub[d], clear_charge[d]) == all_weapons_cleared,
      seen[4] == 0 && clear_scored[d] == 1,
      seen[5] == 0 && clear_nodamage[d] == 1,
  };
  int n = 0;
  for (int kind = 0; kind < 4; ++kind)
    if (is_new[kind]) {
      emblem_flag[d][kind] = 1;
      kinds[n++] = kind;
    }
  const int16_t live[6] = {clear_flag[d], clear_main[d], clear_sub[d], clear_charge[d], clear_scored[d], clear_nodamage[d]};
  std::copy(live, live + 6, seen_clear[d]);
  return n;
}

void announce_emblems() {
  announcement_frames = 0;
  int kinds[4];
  // All four at once are all kept, but the screen has room for three.
  const int n = std::min(take_new_emblems(kinds), 3);
  if (n == 0) return;
  open_screen_pictures(LoadGroup::EmblemScreen);
  held_shot = 1;
  for (;;) {
    ++announcement_frames;
    if (!end_frame_between_runs()) break;
    const bool shot = pressed(read_input(), input_shot, held_shot);
    if (announcement_frames <= announcement_lock_frames) {
      held_shot = 1;
    } else if (shot) {
      break;
    }
    if (announcement_frames >= announcement_last_frame) break;
    draw_announcement(kinds, n);
  }
  close_screen_pictures(LoadGroup::EmblemScreen);
}

void open_emblem_page() {
  emblem_row = 0;
  emblem_column = 0;
}

bool emblem_page_frame(const TitleInput& in) {
  // Every press sounds, also one that meets the edge of the grid.
  const int dr = (in.down ? 1 : 0) - (in.up ? 1 : 0);
  const int dc = (in.right ? 1 : 0) - (in.left ? 1 : 0);
  if (in.up || in.down) {
    emblem_row = std::clamp(emblem_row + dr, 0, 3);
    play_se(se_cursor);
  }
  if (in.left || in.right) {
    emblem_column = std::clamp(emblem_column + dc, 0, 3);
    play_se(se_cursor);
  }
  if (in.shot) play_se(se_decide);
  return in.shot;
}

void draw_emblem_page() {
  static const int icon_x[4] = {239, 283, 328, 373};
  draw_picture(266, 30, screen_sprites[screen_pic::emblem_page_header]);
  draw_picture(220, 77, screen_sprites[screen_pic::emblem_grid]);
  draw_grid_names();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      draw_picture(233 + 45 * c, 89 + 53 * r, screen_sprites[screen_pic::emblem_empty_cell]);
      if (emblem_earned(r, c)) draw_picture(icon_x[c], 95 + 53 * r, icon(r, c));
    }
  draw_picture(231 + 45 * emblem_column, 89 + 53 * emblem_row, screen_sprites[screen_pic::emblem_cursor]);
  draw_emblem_texts(emblem_row, emblem_column, 196, 326, 371);
}
