// Stage 6's scenery. The tunnel's ribs and lamps are laid out on the second
// scroll step and then continued as the scroll steps on: a rib every 360
// steps, a pair of lamps (ceiling and floor) every 160. Once the warning has
// turned the scroll backward the rows run on to the left: each new piece
// joins its row one spacing left of the row's leftmost piece, so the rows
// keep the spacing they were built with and no gap opens.
#include "enemies/stage6_scenery.h"

#include <climits>

#include "core/game_state.h"
#include "play/scroll.h"

namespace {

// A row: its pieces, the scroll steps between two of them, where the first
// comes in, and the heights it runs at.
struct Row {
  int16_t sprite, steps, first_due;
  int16_t heights[2];
  int8_t height_count;
};
constexpr Row rows[] = {{1, 360, 360, {-32, 0}, 1}, {2, 160, 240, {-93, 81}, 2}};

constexpr int32_t entry_x_px = 360;
constexpr int32_t no_piece = INT32_MAX;

constexpr LaidOut opening_tunnel[] = {
    {1, -381, -32}, {1, -11, -32}, {1, 359, -32},
    {2, -117, -93}, {2, 73, -93},  {2, 263, -93}, {2, 453, -93},
    {2, -117, 81},  {2, 73, 81},   {2, 263, 81},  {2, 453, 81},
};

bool in_row(const Row& row, int32_t sprite) { return row.sprite == 1 ? sprite == 1 : sprite >= 2 && sprite <= 5; }

// How far a row's pieces travel while the scroll steps on from one piece to
// the next: 360 steps carry a rib 371.25 px, 160 steps carry a lamp 190 px
// (each step is two scrolled pixels, and the rows move at 33/64 and 19/32).
int32_t row_spacing(const Row& row) {
  const PieceMotion& m = *motion_of(stage6_scenery, row.sprite);
  return row.steps * 2 * 1024 * m.x_num / m.x_den;
}

// Where a new piece continues a row to the left: one spacing left of the
// row's leftmost piece as it will stand after this frame's step (the new
// piece itself does not move on its first step).
int32_t continue_leftward(const Row& row, int32_t leftmost) {
  if (leftmost == no_piece) return px(-360);
  const PieceMotion& m = *motion_of(stage6_scenery, row.sprite);
  return leftmost - motion_x(m) - row_spacing(row);
}

void schedule(StageController& record) {
  SceneryCounters& s = record.scenery;
  if (stage_frame <= 1)
    for (int r = 0; r < 2; ++r) s.next[r] = scroll_steps + rows[r].first_due;
  lay_out_once(record, opening_tunnel, scroll_steps == 2);
  for (int r = 0; r < 2; ++r) {
    const Row& row = rows[r];
    if (scroll_steps < s.next[r]) continue;
    s.next[r] += row.steps;
    int32_t x = px(entry_x_px);
    if (scroll_speed < 0) {
      x = continue_leftward(row, s.rewind_x[r]);
      // Further left than the row's margin the piece would be gone at once:
      // the row still reaches that far.
      if (x < -px(motion_of(stage6_scenery, row.sprite)->margin_px)) continue;
    }
    for (int h = 0; h < row.height_count; ++h) add_scenery(*record.layer, x, px(row.heights[h]), row.sprite);
  }
  // The steps below find each row's leftmost piece afresh.
  s.rewind_x[0] = s.rewind_x[1] = no_piece;
}

void note_piece(StageController& record, SceneryNode& piece) {
  // The lamps blink together, whatever frame they came in on.
  if (piece.sprite >= 2 && piece.sprite <= 5) piece.sprite = 2 + stage_frame / 8 % 4;
  for (int r = 0; r < 2; ++r)
    if (in_row(rows[r], piece.sprite) && piece.x < record.scenery.rewind_x[r]) record.scenery.rewind_x[r] = piece.x;
}

}  // namespace

const StageScenery stage6_scenery{stage6_motions, 5, schedule, note_piece, note_piece};
