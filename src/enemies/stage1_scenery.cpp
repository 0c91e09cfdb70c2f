// Stage 1's scenery. Over the sea of clouds two masts and a crane stand out
// of the deck and shed wreckage as they pass; cloud banks drift by below.
// From frame 800 the craft comes down through the clouds: debris of the
// fight above rains past and cloud pieces rush up from below. Over the city
// at the end the low cloud banks come back, from the left once the scroll
// has turned.
#include "enemies/stage1_scenery.h"

#include "core/game_state.h"
#include "play/game_math.h"
#include "play/scroll.h"

namespace {

constexpr int8_t cycle_of_six[] = {0, 2, 4, 1, 3, 5};
constexpr int8_t cycle_of_five[] = {0, 2, 4, 1, 3};
constexpr int8_t cycle_of_four[] = {0, 2, 1, 3};
constexpr int8_t cycle_of_three[] = {0, 2, 1};

// A row placing a piece every `every` frames between two frames (both
// excluded), at (c * x_step + x_base, c * y_step + y_base) px for the next c
// of its cycle. The sprite is `sprite`, or a random one of `sprite` and
// `other`, or `sprite` plus a random 0..spread-1.
struct CycledRow {
  int16_t index;
  int16_t after, before, every;
  int16_t sprite, other, spread;
  std::span<const int8_t> cycle;
  int16_t x_step, x_base, y_step, y_base;
  int8_t counter;
};

constexpr CycledRow cycled_rows[] = {
    // Debris raining from the fight above, in four depths.
    {0, 800, 1500, 120, 12, 0, 0, cycle_of_six, 160, -320, 0, -284, 0},
    {1, 800, 1500, 160, 11, 0, 0, cycle_of_six, 210, -360, 0, -284, 0},
    {2, 800, 1500, 200, 10, 0, 0, cycle_of_six, 240, -400, 0, -284, 0},
    {3, 800, 1500, 240, 9, 0, 0, cycle_of_six, 280, -440, 0, -284, 0},
    // Clouds rushing up from below while the craft falls through them.
    {0, 800, 3200, 50, 17, 0, 4, cycle_of_six, 130, -160, 20, 280, 1},
    {1, 800, 3500, 80, 3, 16, 0, cycle_of_five, 130, -160, 20, 280, 1},
    {2, 800, 3500, 120, 2, 15, 0, cycle_of_four, 145, -160, 20, 280, 1},
    {3, 800, 3500, 160, 1, 13, 0, cycle_of_three, 160, -80, 20, 280, 1},
};

// The masts and the crane, placed on given frames.
struct TimedPiece {
  int16_t index, frame, sprite, x, y;
};
constexpr TimedPiece timed_pieces[] = {
    {1, 2, 6, 160, -90}, {1, 40, 6, 445, -185}, {1, 160, 6, 445, -115}, {3, 200, 5, 445, -127}};

// Cloud banks over the deck and, at the end, over the city: placed at the
// right edge while the scroll runs forward at its cruising speed and at the
// left edge once it runs backward at that speed.
struct BankRow {
  int16_t index, period, phase, sprite;
  int16_t x_forward, y_forward, x_backward, y_backward;
};
constexpr BankRow bank_rows[] = {
    {2, 100, 0, 21, 520, 150, -520, 100},
    {2, 100, 44, 22, 540, 130, -540, 80},
    {3, 120, 0, 1, 520, 200, -520, 200},
    {3, 120, 50, 13, 540, 180, -540, 180},
};
constexpr int32_t cruising_speed = 512;

int32_t pick_sprite(const CycledRow& row) {
  if (row.spread > 0) return row.sprite + game_rand() % row.spread;
  if (row.other > 0) return game_rand() % 2 == 0 ? row.sprite : row.other;
  return row.sprite;
}

void schedule(StageController& record) {
  const int32_t f = stage_frame;
  for (const CycledRow& row : cycled_rows) {
    if (row.index != record.layer_index || f <= row.after || f >= row.before || f % row.every != 0) continue;
    const int32_t sprite = pick_sprite(row);
    const int32_t c = next_in_cycle(record.scenery.cycle[row.counter], row.cycle);
    place_piece(record, sprite, c * row.x_step + row.x_base, c * row.y_step + row.y_base);
  }
  for (const TimedPiece& t : timed_pieces)
    if (t.index == record.layer_index && t.frame == f) place_piece(record, t.sprite, t.x, t.y);
  const bool falling_through = 800 < f && f < 3500;
  const bool level = near_row_y < 4 || f < 800;
  if (falling_through || !level) return;
  for (const BankRow& b : bank_rows) {
    if (b.index != record.layer_index || f % b.period != b.phase) continue;
    if (scroll_speed == cruising_speed) place_piece(record, b.sprite, b.x_forward, b.y_forward);
    if (scroll_speed == -cruising_speed) place_piece(record, b.sprite, b.x_backward, b.y_backward);
  }
}

// The crane and the masts lose a piece the first time they come within
// 120 px right of the centre; it falls behind them, into the next layer down.
struct Shedding {
  int16_t sprite, wreck, dx, dy;
};
constexpr Shedding sheds[] = {{5, 7, 22, 21}, {6, 8, 22, 16}};

// The wreckage drops ever faster.
struct Falling {
  int16_t sprite, gravity;
};
constexpr Falling falls[] = {{7, 16}, {8, 8}};

void moved(StageController& record, SceneryNode& piece) {
  for (const Shedding& s : sheds) {
    if (piece.sprite != s.sprite || piece.work[5] != 0 || piece.x > px(120)) continue;
    add_scenery(*record.child_layer, piece.x + px(s.dx), piece.y + px(s.dy), s.wreck);
    piece.work[5] = 1;
  }
  for (const Falling& fall : falls) {
    if (piece.sprite != fall.sprite) continue;
    piece.y += piece.work[5];
    piece.work[5] += fall.gravity;
  }
}

}  // namespace

const StageScenery stage1_scenery{stage1_motions, 22, schedule, nullptr, moved};
