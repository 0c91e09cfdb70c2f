// The rules every stage's scenery shares: how a piece is made, its first
// step, its parallax move, its animation and its removal.
#include "enemies/scenery.h"

#include "core/game_state.h"
#include "play/scroll.h"

const StageScenery* scenery_of_stage(int32_t stage) {
  switch (stage) {
    case 1: return &stage1_scenery;
    case 2: return &stage2_scenery;
    case 3: return &stage3_scenery;
    case 4: return &stage4_scenery;
    case 6: return &stage6_scenery;
    case 7: return &stage7_scenery;
    default: return nullptr;
  }
}

int32_t next_in_cycle(int32_t& counter, std::span<const int8_t> cycle) {
  if (counter < 0 || counter >= static_cast<int32_t>(cycle.size())) counter = 0;
  const int32_t c = cycle[static_cast<size_t>(counter)];
  counter = (counter + 1) % static_cast<int32_t>(cycle.size());
  return c;
}

SceneryNode* add_scenery(SceneryLayer& layer, int32_t x, int32_t y, int32_t sprite) {
  SceneryNode* piece = new_scenery();
  piece->x = x;
  piece->y = y;
  piece->sprite = sprite;
  append_scenery(layer, piece);
  return piece;
}

SceneryNode* place_piece(StageController& record, int32_t sprite, int32_t x_px, int32_t y_px) {
  return add_scenery(*record.layer, px(x_px), px(y_px), sprite);
}

void lay_out_once(StageController& record, std::span<const LaidOut> pieces, bool due) {
  if (!due || record.scenery.placed_once) return;
  for (const LaidOut& p : pieces) place_piece(record, p.sprite, p.x, p.y);
  record.scenery.placed_once = 1;
}

const PieceMotion* motion_of(const StageScenery& stage, int32_t sprite) {
  for (const PieceMotion& m : stage.motions)
    if (sprite >= m.first && sprite <= m.last) return &m;
  return nullptr;
}

int32_t motion_x(const PieceMotion& m) { return m.x_num * scroll_speed / m.x_den; }

namespace {

int32_t vertical_speed(VerticalScroll by) {
  switch (by) {
    case VerticalScroll::SpeedY: return scroll_speed_y;
    case VerticalScroll::Speed: return scroll_speed;
    case VerticalScroll::None: break;
  }
  return 0;
}

void hang_picture(SceneryNode& piece, const PieceMotion& m) {
  piece.draw_dx = m.draw_dx;
  piece.draw_dy = m.draw_dy;
  if (m.alpha > 0) piece.alpha = m.alpha;
}

// Every eighth frame an animated piece shows the next picture of its group,
// back to the group's first after its last.
void animate(SceneryNode& piece, const PieceMotion& m) {
  if (m.group <= 0 || piece.anim % 8 != 0) return;
  const int32_t group_first = m.first + (piece.sprite - m.first) / m.group * m.group;
  const int32_t next = piece.sprite + 1;
  piece.sprite = next < group_first + m.group && next <= m.last ? next : group_first;
}

}  // namespace

bool step_piece(StageController& record, const StageScenery& stage, SceneryNode& piece) {
  const PieceMotion* m = motion_of(stage, piece.sprite);
  // A sprite the stage has no picture for is never kept.
  if (!m) return true;
  if (piece.shown == 0) {
    // The first step shows the piece where it was placed.
    piece.work[4] = 0;
    piece.shown = 1;
    hang_picture(piece, *m);
    if (stage.first_step) stage.first_step(record, piece);
  } else {
    piece.anim = (piece.anim + 1) % 65535;
    piece.x -= motion_x(*m);
    piece.y -= m->y_num * vertical_speed(m->y_by) / m->y_den;
    animate(piece, *m);
    hang_picture(piece, *m);
    if (stage.moved) stage.moved(record, piece);
  }
  // The behaviours may have changed the sprite: the margin is the new one's.
  const PieceMotion* now = motion_of(stage, piece.sprite);
  if (!now || piece.sprite > stage.last_sprite) return true;
  const int32_t margin = px(now->margin_px);
  return piece.x < -margin || piece.x > margin;
}

void run_stage_scenery(StageController& record) {
  const StageScenery* stage = scenery_of_stage(current_stage);
  if (!stage || !record.layer) return;
  if (stage_frame <= 1) record.scenery = SceneryCounters{};
  stage->schedule(record);
  SceneryLayer& layer = *record.layer;
  // Pieces placed during the walk join the tail and take their first step
  // in the same walk.
  for (SceneryNode* piece = layer.head; piece;) {
    const bool remove = step_piece(record, *stage, *piece);
    SceneryNode* next_piece = piece->next;
    if (remove) unlink_scenery(layer, piece);
    piece = next_piece;
  }
}
