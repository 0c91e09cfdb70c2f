// The words a stage map is written in: each row time first, as a stage is
// read, and its code named for what it makes.
#pragma once

#include "enemies/stage_script.h"

namespace stage_rows {

constexpr int32_t piece(int32_t kind) { return kind; }        // a set piece
constexpr int32_t enemy(int32_t kind) { return 100 + kind; }  // an enemy
// A row of band `group` (1..5), dropped while that band's gate is closed.
constexpr int32_t gated(int32_t group, int32_t code) { return 1000 * group + code; }
constexpr int32_t popup_label(int32_t label) { return 100000 + label; }
constexpr int32_t warning = popup_label(25);  // the animated boss warning

// At `time`, make `code` at (x, y) px with `param`.
constexpr StageMapRow at(int32_t time, int32_t code, int32_t x, int32_t y, int32_t param) {
  return StageMapRow{code, x, y, param, time};
}
constexpr StageMapRow end_of_map{0, 0, 0, 0, 0};

}  // namespace stage_rows
