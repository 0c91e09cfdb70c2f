// Set pieces and bosses: their updater and the table that sends every node of
// the two set-piece lists to its kind's handler. The globals through which the
// rest of the game follows a boss fight live with the stage state.
//
// How a stage's cast joins the table: a kind's number means a different
// object in every stage (except kinds 30 to 35, the same everywhere), so the
// table in setpieces.cpp has one row per kind and one column per stage. A
// stage's boss file (src/bosses/stageN_boss.cpp and friends) defines one
// handler per kind, named for what it is (`step_robot_body`), declares them
// in setpiece_kinds.h, and replaces the `conventions` cells of its column in
// the table with them. Cells still pointing at `conventions` keep a node
// inert but alive under the shared rules (it goes live, can be swept,
// touched and culled, and blows up as a part when destroyed).
#pragma once

#include <cstdint>

#include "core/stage_state.h"
#include "play/objects.h"

// One frame of one set piece, in every state. The world is that of the pass:
// new set pieces go to its first list.
using SetpieceStep = void (*)(PlayWorld& world, GameObject& self);

struct SetpieceCell {
  SetpieceStep step;  // null: the kind has no handler in this stage
  int16_t margin_px;  // culled this far beyond the playfield; setpiece_never_culled never
};
constexpr int16_t setpiece_never_culled = 10000;
constexpr int32_t setpiece_kind_count = 36;

// The cell of a kind in a stage; a kind or stage outside the table gives the
// empty cell (no handler, margin 120).
const SetpieceCell& setpiece_cell(int32_t kind, int32_t stage);

// One pass over the world's first list. The first pass (second_pass false)
// walks setpiece_list after the player update; stages 3 to 7 add a second
// pass over rear_setpiece_list after their scenery has moved.
void update_setpieces(PlayWorld& world, bool second_pass);
