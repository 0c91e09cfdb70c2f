// Stage 2's scenery. The first frame lays the city out across the screen;
// then new buildings come in at the right edge, each depth on its own beat.
// After the mid-boss (stage_value 1) the towers and rooftops come in
// damaged (the towers only until the sweep); once the laser has swept the city (stage_value 2) the rooftops
// fall to burning ruins, the new ones come in ruined, and fires in the
// rubble throw up embers. Where the sweep's beams landed, the span between
// mark_left and mark_right, the skyline catches fire.
#include "enemies/stage2_scenery.h"

#include "core/game_state.h"
#include "play/game_math.h"
#include "play/scroll.h"

namespace {

// ---------------------------------------------------------------- the skyline

// The city as the stage opens: the far row, the middle row, the low blocks.
constexpr LaidOut opening_city[] = {
    {1, -299, -64}, {2, -196, -64}, {3, -93, -64}, {1, 10, -64}, {2, 113, -64}, {3, 216, -64}, {1, 321, -64},
    {4, -286, -40}, {5, -165, -40}, {6, -44, -40}, {7, 77, -40},  {8, 198, -40}, {9, 321, -40},
    {10, -305, -12}, {11, -227, -12}, {12, -149, -12}, {13, -71, -12},
    {10, 7, -12},    {11, 85, -12},   {12, 163, -12},  {13, 241, -12},
};

// A depth of the skyline: on frames where f mod period is one of the two
// phases, the next of its sprites comes in at the right edge.
struct SkylineRow {
  int16_t period, phase_a, phase_b;
  int16_t first_sprite, sprites;
  int16_t y;
  int8_t counter;
};
constexpr SkylineRow skyline_rows[] = {
    {270, 0, 135, 1, 3, -64, 0},
    {240, 0, 120, 4, 6, -40, 1},
    {129, 0, 65, 10, 4, -12, 2},
};
constexpr int32_t right_edge_px = 380;

// The mast lamp swings its beam between these angles, 2 per frame.
constexpr int32_t lamp_centre = 512, lamp_reach = 128, lamp_swing = 2, lamp_alpha = 196;

// The burning span drifts with the middle skyline and is parked far left.
void drift_marked_span() {
  for (int32_t* bound : {&mark_left, &mark_right}) {
    if (*bound == mark_parked) continue;
    *bound -= 2 * scroll_speed;
    if (*bound < mark_parked) *bound = mark_parked;
  }
}

void schedule_skyline(StageController& record) {
  const int32_t f = stage_frame;
  SceneryCounters& s = record.scenery;
  lay_out_once(record, opening_city, f == 1);
  if (f % 800 == 0 || f % 800 == 320) {
    SceneryNode* lamp = place_piece(record, 36, right_edge_px, -49);
    lamp->angle = lamp_centre;
    lamp->work[5] = lamp_swing;
    // Its picture is a beam on black, only ever added to the screen: it
    // starts dark rather than drawn solid.
    lamp->alpha = 0;
  }
  for (const SkylineRow& row : skyline_rows) {
    if (f % row.period != row.phase_a && f % row.period != row.phase_b) continue;
    int32_t& turn = s.turn[row.counter];
    place_piece(record, row.first_sprite + turn % row.sprites, right_edge_px, row.y);
    turn = (turn + 1) % row.sprites;
  }
  drift_marked_span();
}

// ---------------------------------------------------------------- nearer rows

void schedule_towers(StageController& record) {
  const int32_t f = stage_frame;
  if (f % 65 != 0 && f % 65 != 38) return;
  // Damaged towers between the mid-boss's fall and the laser's sweep; the
  // towers after the sweep stand further back than the fires and come in as
  // before.
  const int32_t first = stage_value == 1 ? 16 : 14;
  int32_t& turn = record.scenery.turn[0];
  place_piece(record, first + turn % 4, right_edge_px, -20);
  turn = (turn + 1) % 4;
}

// A row of rooftops: whole (stage_value 0), damaged (1), or after the sweep a
// burning ruin from one of four groups, now and then with a fire in the
// rubble below it.
struct RooftopRow {
  int16_t whole_first, damaged_first, sprites;  // five sprites in turn
  int16_t ruin_first;                           // four groups of four
  int16_t y_whole, y_ruin;                      // plus or minus a random 0..9
  int16_t y_sign;                               // +1: y grows with the random part
  int16_t fire_sprite, fire_y;                  // fire_y + y_sign * random 0..9
};
constexpr RooftopRow rooftops{20, 23, 5, 39, -5, 38, +1, 37, 74};
constexpr RooftopRow near_rooftops{28, 31, 5, 55, 115, 92, -1, 38, 128};

void place_rooftop(StageController& record, const RooftopRow& row, bool with_fire) {
  int32_t& turn = record.scenery.turn[0];
  if (stage_value >= 2) {
    // Within its group of four only: the counter never reaches a sprite of
    // another group, nor one past the table.
    const int32_t group = row.ruin_first + 4 * (game_rand() % 4);
    const int32_t sprite = group + turn % 4;
    place_piece(record, sprite, right_edge_px, row.y_ruin + row.y_sign * (game_rand() % 10));
    if (with_fire) place_piece(record, row.fire_sprite, right_edge_px, row.fire_y + row.y_sign * (game_rand() % 10));
  } else {
    const int32_t first = stage_value >= 1 ? row.damaged_first : row.whole_first;
    place_piece(record, first + turn % row.sprites, right_edge_px, row.y_whole + row.y_sign * (game_rand() % 10));
  }
  turn = (turn + 1) % 20;  // 20: a multiple of both 4 and 5
}

void schedule_rooftops(StageController& record) {
  const int32_t f = stage_frame;
  if (f % 50 == 0 || f % 50 == 30) place_rooftop(record, rooftops, f % 50 == 0);
}

void schedule_near_rooftops(StageController& record) {
  const int32_t m = stage_frame % 53;
  if (m == 0 || m == 22 || m == 38) place_rooftop(record, near_rooftops, m == 0);
}

void schedule(StageController& record) {
  switch (record.layer_index) {
    case 0: schedule_skyline(record); break;
    case 1: schedule_towers(record); break;
    case 2: schedule_rooftops(record); break;
    case 3: schedule_near_rooftops(record); break;
    default: break;
  }
}

// ---------------------------------------------------------------- pieces

bool inside_marked_span(int32_t x) { return mark_left < mark_right && x >= mark_left && x <= mark_right; }

void swing_lamp(SceneryNode& lamp) {
  lamp.angle += lamp.work[5];
  if (lamp.angle >= lamp_centre + lamp_reach) lamp.work[5] = -lamp_swing;
  if (lamp.angle <= lamp_centre - lamp_reach) lamp.work[5] = lamp_swing;
  lamp.alpha = lamp.alpha == 0 ? lamp_alpha : 0;  // blinking
}

void moved(StageController& record, SceneryNode& piece) {
  const int32_t sprite = piece.sprite;
  if (sprite >= 1 && sprite <= 9 && inside_marked_span(piece.x)) {
    piece.work[5] = sprite;  // the pace it keeps while it burns
    piece.sprite = 75 + game_rand() % 4;
  } else if (sprite >= 75 && sprite <= 78) {
    const PieceMotion* was = motion_of(stage2_scenery, piece.work[5]);
    piece.x -= was ? motion_x(*was) : 2 * scroll_speed;
  } else if (sprite >= 20 && sprite <= 27 && stage_value >= 2) {
    piece.sprite = 39 + game_rand() % 12;
    piece.y += px(43);
  } else if (sprite >= 28 && sprite <= 35 && stage_value >= 2) {
    piece.sprite = 55 + game_rand() % 12;
    piece.y -= px(23);
  } else if (sprite == 36) {
    swing_lamp(piece);
  } else if (sprite == 38 && stage_frame % 40 == 0) {
    add_scenery(*record.layer, px(game_rand() % 600 - 200), piece.y, 71);
  } else if (sprite >= 71 && sprite <= 74 && piece.anim % 8 == 0) {
    if (sprite < 74) {
      piece.sprite = sprite + 1;
    } else {
      // Burnt out: hidden and sent past the margin.
      piece.alpha = 0;
      piece.x = -px(1000);
    }
  }
}

}  // namespace

const StageScenery stage2_scenery{stage2_motions, 78, schedule, nullptr, moved};
