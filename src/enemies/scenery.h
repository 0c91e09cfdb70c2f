// The background scenery: pieces that the stage controllers place into the
// four scenery layers and step once per frame. They are never hit and never
// hurt; they only give the backgrounds depth.
//
// A piece's first step only shows it. Later steps move it by its sprite's
// parallax factor against the scroll, animate it within its group every
// eighth frame, and remove it once its x leaves its margin (y is never
// tested). Each stage's pieces are described by a table of PieceMotion rows
// (in its own header, read by the stage's file and by the picture generator)
// and by a few behaviours of their own in the stage's file.
#pragma once

#include <cstdint>
#include <span>

#include "enemies/stage_script.h"
#include "enemies/units.h"

// Which scroll speed moves a piece vertically.
enum class VerticalScroll : uint8_t {
  None,
  SpeedY,  // scroll_speed_y: stage 1's descent
  Speed,   // scroll_speed itself
};

// How the pieces of sprites first..last move and where their pictures hang.
struct PieceMotion {
  int16_t first, last;
  // x -= x_num * scroll_speed / x_den each step (truncated); a negative
  // factor moves the piece with the scroll instead of against it.
  int16_t x_num, x_den;
  // y -= y_num * (the speed named by y_by) / y_den.
  int16_t y_num, y_den;
  VerticalScroll y_by;
  int16_t margin_px;          // removed once |x| is beyond this
  int16_t draw_dx, draw_dy;   // from the position back to the picture's top-left
  int16_t group;              // animated in groups of this many sprites from `first`; 0 = still
  int16_t alpha;              // set every step; 0 = the piece's own
};

// What one stage's scenery is: its motion table and its own behaviours.
struct StageScenery {
  std::span<const PieceMotion> motions;
  int16_t last_sprite;  // the highest sprite number with a picture
  void (*schedule)(StageController& record);
  // Called on a piece's first step (after it is shown), and after each later move.
  void (*first_step)(StageController& record, SceneryNode& piece);
  void (*moved)(StageController& record, SceneryNode& piece);
};

extern const StageScenery stage1_scenery;
extern const StageScenery stage2_scenery;
extern const StageScenery stage3_scenery;
extern const StageScenery stage4_scenery;
extern const StageScenery stage6_scenery;
extern const StageScenery stage7_scenery;

// The scenery of a stage (1..7); stage 5 and others have none (null).
const StageScenery* scenery_of_stage(int32_t stage);

// The next value of a placement cycle ("c cycling 0, 2, 4, 1, 3, 5"); the
// counter moves on and wraps.
int32_t next_in_cycle(int32_t& counter, std::span<const int8_t> cycle);

// A new piece at (x, y) in position units, appended at the layer's tail:
// not shown until its first step, opaque, unrotated, anim 1.
SceneryNode* add_scenery(SceneryLayer& layer, int32_t x, int32_t y, int32_t sprite);
// The same at (x, y) px in the record's own layer.
SceneryNode* place_piece(StageController& record, int32_t sprite, int32_t x_px, int32_t y_px);

// Pieces laid out together at (x, y) px, as a stage opens.
struct LaidOut {
  int16_t sprite, x, y;
};
// Lays the pieces out in the record's layer the first time `due` holds: a
// scroll value can stay on its trigger for several frames, the layout is
// made once in the stage.
void lay_out_once(StageController& record, std::span<const LaidOut> pieces, bool due);

// The record's placements for this frame, then one step of every piece of
// its layer.
void run_stage_scenery(StageController& record);

// The row of a stage's table for a sprite, or null.
const PieceMotion* motion_of(const StageScenery& stage, int32_t sprite);
// How far a piece of that row moves in x this frame (position units, to the left).
int32_t motion_x(const PieceMotion& m);
// The step of one piece; true when it is to be removed.
bool step_piece(StageController& record, const StageScenery& stage, SceneryNode& piece);
