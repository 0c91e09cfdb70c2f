// The scenery layers: the shared step rules, each stage's placements and the
// behaviours of its pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/sprite_catalogue.h"
#include "core/stage_state.h"
#include "enemies/scenery.h"
#include "enemies/stage1_scenery.h"
#include "enemies/stage3_scenery.h"
#include "play/game_math.h"
#include "play/objects.h"
#include "play/scroll.h"
#include "test_support.h"

namespace {

constexpr int32_t unit = 1024;  // position units per pixel

std::vector<SceneryNode*> pieces(const SceneryLayer& layer) {
  std::vector<SceneryNode*> out;
  for (SceneryNode* s = layer.head; s; s = s->next) out.push_back(s);
  return out;
}

bool in_layer(const SceneryLayer& layer, const SceneryNode* piece) {
  for (const SceneryNode* s = layer.head; s; s = s->next)
    if (s == piece) return true;
  return false;
}

class Scenery : public ::testing::Test {
 protected:
  void SetUp() override {
    seed_game_rand(1);
    scroll_speed = 1024;
    scroll_speed_y = 0;
    scroll_fraction = 0;
    scroll_progress = scroll_pixels = scroll_steps = 0;
    near_scroll = far_scroll = 0;
    near_row_y = 480;
    stage_value = 0;
    boss_phase = 10;
    mark_left = mark_right = mark_parked;
    // Past the first frames, whose placements the tests do not want.
    stage_frame = 7;
    clear_all();
  }
  void TearDown() override {
    clear_all();
    current_stage = 0;
  }
  static void clear_all() {
    for (SceneryLayer& layer : scenery_layers) empty_scenery(layer);
    empty_list(rear_setpiece_list);
  }
  // The record of layer `index` of a stage, as the frame loop makes it.
  static StageController record(int stage, int index) {
    current_stage = stage;
    StageController r{};
    r.layer = &scenery_layers[index];
    r.child_layer = &scenery_layers[(index + 3) % 4];
    r.effects = &effect_list;
    r.rear_list = &rear_setpiece_list;
    r.layer_index = static_cast<int16_t>(index);
    return r;
  }
};

// ---------------------------------------------------------------- step rules

TEST_F(Scenery, APieceNeverMovesOnItsCreationFrame) {
  scroll_speed_y = 512;
  const int stages[] = {1, 2, 3, 4, 6, 7};
  for (int stage : stages) {
    StageController r = record(stage, 0);
    for (const PieceMotion& m : scenery_of_stage(stage)->motions) {
      SCOPED_TRACE("stage " + std::to_string(stage) + " sprite " + std::to_string(m.first));
      clear_all();
      SceneryNode* piece = add_scenery(*r.layer, 40 * unit, -30 * unit, m.first);
      run_stage_scenery(r);
      ASSERT_TRUE(in_layer(*r.layer, piece));
      EXPECT_EQ(piece->shown, 1);
      EXPECT_EQ(piece->x, 40 * unit);
      EXPECT_EQ(piece->y, -30 * unit);
      // The next frame it moves (every stage's pieces drift with the scroll).
      run_stage_scenery(r);
      if (m.x_num != 0) {
        EXPECT_NE(piece->x, 40 * unit);
      }
    }
  }
}

TEST_F(Scenery, ScheduledPiecesStandWhereTheyWerePlaced) {
  // Stage 1 places the crane at (445, -127) on frame 200 and steps the layer
  // in the same call.
  scroll_speed_y = 512;
  StageController r = record(1, 3);
  stage_frame = 200;
  run_stage_scenery(r);
  std::vector<SceneryNode*> placed = pieces(*r.layer);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0]->sprite, 5);
  EXPECT_EQ(placed[0]->x, 445 * unit);
  EXPECT_EQ(placed[0]->y, -127 * unit);
  EXPECT_EQ(placed[0]->draw_dx, 125);
  EXPECT_EQ(placed[0]->draw_dy, 37);
}

TEST_F(Scenery, StageOneWreckageAndDebrisMoveWithTheScroll) {
  // Forward and backward: sprites 7 to 12 are added the scroll, the others
  // have it taken off; 9 to 12 also go with the descent, the others against it.
  for (int32_t direction : {1, -1}) {
    scroll_speed = 512 * direction;
    scroll_speed_y = 512;
    for (int sprite = 1; sprite <= 22; ++sprite) {
      SCOPED_TRACE("sprite " + std::to_string(sprite) + " direction " + std::to_string(direction));
      clear_all();
      StageController r = record(1, 0);
      SceneryNode* piece = add_scenery(*r.layer, 0, 0, sprite);
      piece->work[5] = 1;  // the crane and the masts have shed already
      for (int f = 0; f < 4; ++f) run_stage_scenery(r);
      const bool with_scroll = sprite >= 7 && sprite <= 12;
      EXPECT_EQ(piece->x > 0, with_scroll == (direction > 0));
      EXPECT_NE(piece->x, 0);
      if (sprite >= 9 && sprite <= 12) {
        EXPECT_GT(piece->y, 0);
      } else if (!with_scroll) {
        EXPECT_LT(piece->y, 0);
      }
    }
  }
}

TEST_F(Scenery, RemovalTestsXOnly) {
  const int stages[] = {1, 2, 3, 4, 6, 7};
  scroll_speed = 0;
  for (int stage : stages) {
    StageController r = record(stage, 0);
    for (const PieceMotion& m : scenery_of_stage(stage)->motions) {
      SCOPED_TRACE("stage " + std::to_string(stage) + " sprite " + std::to_string(m.first));
      const int32_t edge = m.margin_px * unit;
      struct Case {
        int32_t x, y;
        bool kept;
      } cases[] = {{edge, 0, true},         {-edge, 0, true},        {edge + 1, 0, false},
                   {-edge - 1, 0, false},   {0, 5000 * unit, true},    {0, -5000 * unit, true}};
      for (const Case& c : cases) {
        clear_all();
        SceneryNode* piece = add_scenery(*r.layer, c.x, c.y, m.first);
        run_stage_scenery(r);
        EXPECT_EQ(in_layer(*r.layer, piece), c.kept) << "at " << c.x / unit << ", " << c.y / unit;
      }
    }
  }
  clear_all();
  StageController r = record(3, 0);
  add_scenery(*r.layer, 0, 0, 0);
  run_stage_scenery(r);
  EXPECT_EQ(r.layer->head, nullptr) << "a piece with sprite 0 is removed";
}

TEST_F(Scenery, AnimatedGroupsWrapWithinTheirGroup) {
  struct Case {
    int stage, index, sprite, after_wrap;
  } cases[] = {{2, 2, 42, 39}, {2, 2, 54, 51}, {2, 3, 58, 55}, {2, 3, 70, 67}, {2, 0, 78, 75}, {3, 0, 33, 30},
               {3, 0, 37, 34}, {3, 0, 41, 38}};
  scroll_speed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " sprite " + std::to_string(c.sprite));
    clear_all();
    StageController r = record(c.stage, c.index);
    SceneryNode* piece = add_scenery(*r.layer, 0, 0, c.sprite);
    piece->work[5] = 4;  // a burning building keeps a middle-row pace
    std::vector<int32_t> seen;
    for (int f = 0; f < 9; ++f) {
      run_stage_scenery(r);
      seen.push_back(piece->sprite);
    }
    // The first step shows it, then anim runs 2..9: the eighth frame advances.
    EXPECT_EQ(seen[6], c.sprite);
    EXPECT_EQ(seen[7], c.after_wrap);
  }
}

// Runs a stage's records for many frames through its phases and collects
// every sprite number its layers ever hold.
std::set<int32_t> sprites_over_a_stage(int stage, const std::function<void(int frame)>& phase) {
  std::set<int32_t> seen;
  StageController records[4];
  const int count = stage == 1 || stage == 2 ? 4 : stage == 3 || stage == 7 ? 3 : 1;
  for (int i = 0; i < count; ++i) {
    records[i] = StageController{};
    records[i].layer = &scenery_layers[i];
    records[i].child_layer = &scenery_layers[(i + 3) % 4];
    records[i].rear_list = &rear_setpiece_list;
    records[i].layer_index = static_cast<int16_t>(i);
  }
  current_stage = stage;
  far_divisor = stage == 3 ? 4 : 2;
  for (int f = 1; f <= 6000; ++f) {
    stage_frame = f;
    phase(f);
    scroll_step();
    for (int i = 0; i < count; ++i) run_stage_scenery(records[i]);
    for (const SceneryLayer& layer : scenery_layers)
      for (const SceneryNode* s = layer.head; s; s = s->next) seen.insert(s->sprite);
    empty_list(rear_setpiece_list);
  }
  return seen;
}

TEST_F(Scenery, EverySpriteAStageShowsHasItsPicture) {
  // Each stage run through all its phases: the descent and the backward end
  // of stage 1, the damaged and the swept city of stage 2 with a burning
  // span, the progress ranges of stages 3, 4 and 7, the backward tunnel of 6.
  struct Case {
    int stage;
    std::function<void(int)> phase;
  } cases[] = {
      {1, [](int f) { scroll_speed = f > 3800 ? std::max(-512, 512 - 8 * (f - 3800)) : 512;
                      scroll_speed_y = f > 800 ? 512 : 0;
                      near_row_y = f > 3400 ? 0 : 480; }},
      {2, [](int f) { stage_value = f / 1500;
                      if (f % 700 == 0) { mark_left = -100 * unit; mark_right = 200 * unit; } }},
      {3, [](int) { scroll_speed = 3072; }},
      {4, [](int) { scroll_speed = 2048; }},
      {6, [](int f) { scroll_speed = f < 2500 ? 8192 : std::max(-8192, 8192 - 32 * (f - 2500)); }},
      {7, [](int) { scroll_speed = 4096; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    SetUp();
    std::set<int32_t> seen = sprites_over_a_stage(c.stage, c.phase);
    clear_all();
    ASSERT_FALSE(seen.empty());
    const StageScenery& stage = *scenery_of_stage(c.stage);
    for (int32_t sprite : seen) {
      EXPECT_GE(sprite, 1);
      EXPECT_LE(sprite, stage.last_sprite);
      EXPECT_NE(motion_of(stage, sprite), nullptr) << sprite;
      bool pictured = false;
      for (int r = 0; r < sprite_run_count; ++r) {
        const SpriteRun& run = sprite_runs[r];
        if (run.table != SpriteTable::Scenery || run.group != stage_group(c.stage)) continue;
        for (int i = 0; i < run.count; ++i) pictured = pictured || run_entry(run, i) == sprite;
      }
      EXPECT_TRUE(pictured) << "sprite " << sprite << " has no picture in the stage's sheets";
    }
  }
}

// ---------------------------------------------------------------- one-off placements

TEST_F(Scenery, OneOffPlacementsHappenOnceWhileTheirValueLasts) {
  // At 1024 the stage-3 progress stays on 1 for four frames; stage 6's steps
  // and stage 7's progress can hold a value just as long.
  struct Case {
    int stage, index;
    int32_t* value;
    int32_t at;
    size_t pieces;
  } cases[] = {{3, 0, &scroll_progress, 1, 4}, {6, 0, &scroll_steps, 2, 11}, {7, 0, &scroll_progress, 3380, 1}};
  scroll_speed = 0;  // nothing moves, nothing leaves
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    clear_all();
    StageController r = record(c.stage, c.index);
    *c.value = c.at;
    for (int f = 0; f < 4; ++f) {
      stage_frame = 1 + f;
      run_stage_scenery(r);
    }
    EXPECT_EQ(pieces(*r.layer).size(), c.pieces);
    *c.value = 0;
  }
}

// ---------------------------------------------------------------- stage 1

TEST_F(Scenery, TheCraneShedsItsWreckageOnceIntoTheLayerBelow) {
  StageController r = record(1, 3);
  SceneryNode* crane = add_scenery(*r.layer, 130 * unit, -100 * unit, 5);
  scroll_speed = 1024;  // 4 px per frame at factor 4
  std::vector<int32_t> wreck_counts;
  for (int f = 0; f < 8; ++f) {
    run_stage_scenery(r);
    wreck_counts.push_back(static_cast<int32_t>(pieces(*r.child_layer).size()));
  }
  // Creation frame at 130, then 126, 122, 118: shed at 118 and never again.
  EXPECT_EQ(wreck_counts, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 1, 1}));
  const SceneryNode* wreck = r.child_layer->head;
  ASSERT_NE(wreck, nullptr);
  EXPECT_EQ(wreck->sprite, 7);
  EXPECT_EQ(wreck->y, crane->y + 21 * unit);
}

// ---------------------------------------------------------------- stage 2

TEST_F(Scenery, TheSkylineBurnsInsideTheMarkedSpanAndKeepsItsPace) {
  StageController r = record(2, 0);
  scroll_speed = 512;
  stage_frame = 7;
  SceneryNode* far_piece = add_scenery(*r.layer, 0, -64 * unit, 2);
  SceneryNode* middle_piece = add_scenery(*r.layer, 50 * unit, -40 * unit, 5);
  SceneryNode* outside = add_scenery(*r.layer, 250 * unit, -40 * unit, 6);
  run_stage_scenery(r);  // first steps
  // The beams open the span by hand, as the stage-2 sweep will.
  mark_left = -20 * unit;
  mark_right = 100 * unit;
  const int32_t span_width = mark_right - mark_left;
  run_stage_scenery(r);
  EXPECT_GE(far_piece->sprite, 75);
  EXPECT_LE(far_piece->sprite, 78);
  EXPECT_GE(middle_piece->sprite, 75);
  EXPECT_LE(middle_piece->sprite, 78);
  EXPECT_EQ(outside->sprite, 6);
  // The span drifts with the middle skyline.
  EXPECT_EQ(mark_left, -20 * unit - 2 * 512);
  EXPECT_EQ(mark_right - mark_left, span_width);
  const int32_t far_x = far_piece->x, middle_x = middle_piece->x;
  run_stage_scenery(r);
  EXPECT_EQ(far_x - far_piece->x, 3 * 512 / 2) << "a burning far building keeps the far pace";
  EXPECT_EQ(middle_x - middle_piece->x, 2 * 512);
  // Both bounds park at -1000 px once past it.
  mark_left = mark_right = -999 * unit;
  run_stage_scenery(r);
  EXPECT_EQ(mark_left, mark_parked);
  EXPECT_EQ(mark_right, mark_parked);
}

// The towers come in damaged (16 to 19) only between the mid-boss's fall
// and the laser's sweep; before and after, 14 to 17.
TEST_F(Scenery, StageTwoTowersAreDamagedOnlyWhileTheStageValueIsOne) {
  const struct {
    int32_t value, first;
  } cases[] = {{0, 14}, {1, 16}, {2, 14}, {3, 14}};
  for (const auto& c : cases) {
    clear_all();
    StageController towers = record(2, 1);
    stage_value = c.value;
    std::vector<int32_t> sprites;
    for (int32_t f : {65, 103, 130, 168}) {  // f mod 65 is 0 or 38
      stage_frame = f;
      run_stage_scenery(towers);
      sprites.push_back(towers.layer->tail->sprite);
    }
    EXPECT_EQ(sprites, (std::vector<int32_t>{c.first, c.first + 1, c.first + 2, c.first + 3})) << "stage_value " << c.value;
  }
  stage_value = 0;
}

TEST_F(Scenery, TheSweptCityTurnsToRuinsAndTheEmbersBurnOut) {
  StageController rooftops = record(2, 2), near_rooftops = record(2, 3);
  scroll_speed = 0;
  SceneryNode* roof = add_scenery(*rooftops.layer, 0, 2 * unit, 21);
  SceneryNode* near_roof = add_scenery(*near_rooftops.layer, 0, 110 * unit, 30);
  stage_frame = 7;
  run_stage_scenery(rooftops);
  run_stage_scenery(near_rooftops);
  stage_value = 2;
  stage_frame = 8;
  run_stage_scenery(rooftops);
  run_stage_scenery(near_rooftops);
  EXPECT_GE(roof->sprite, 39);
  EXPECT_LE(roof->sprite, 50);
  EXPECT_EQ(roof->y, 45 * unit);
  EXPECT_GE(near_roof->sprite, 55);
  EXPECT_LE(near_roof->sprite, 66);
  EXPECT_EQ(near_roof->y, 87 * unit);

  // An ember shows 71 to 74, eight frames each, and is then gone.
  clear_all();
  StageController r = record(2, 3);
  SceneryNode* ember = add_scenery(*r.layer, 0, 0, 71);
  std::vector<int32_t> shown;
  for (int f = 0; f < 40 && in_layer(*r.layer, ember); ++f) {
    stage_frame = 101 + f;  // clear of the row's own placements
    run_stage_scenery(r);
    if (in_layer(*r.layer, ember)) shown.push_back(ember->sprite);
  }
  EXPECT_EQ(shown.size(), 31u);
  EXPECT_EQ(shown.front(), 71);
  EXPECT_EQ(shown.back(), 74);
}

// ---------------------------------------------------------------- stage 3

TEST_F(Scenery, AStageThreeBuildingCarriesItsGridOnlyWhileTheStageIsYoung) {
  struct Case {
    int32_t sprite;
    size_t blocks;
  } cases[] = {{11, 18}, {12, 2}, {13, 6}, {14, 20}, {15, 24}, {16, 48}, {17, 9}, {18, 2}};
  scroll_speed = 0;
  for (const Case& c : cases) {
    for (int32_t progress : {1099, 1100, 1500}) {
      SCOPED_TRACE("sprite " + std::to_string(c.sprite) + " progress " + std::to_string(progress));
      clear_all();
      boss_phase = 10;
      StageController r = record(3, 1);
      scroll_progress = progress;
      scroll_pixels = 50;  // clear of the opening row
      r.scenery.next[0] = 1000;  // and of the building sequence
      add_scenery(*r.layer, 200 * unit, -30 * unit, c.sprite);
      run_stage_scenery(r);
      run_stage_scenery(r);  // only the first step places
      EXPECT_EQ(static_cast<size_t>(list_length(rear_setpiece_list)), progress < 1100 ? c.blocks : 0u);
      // None once the boss is down.
      empty_list(rear_setpiece_list);
      boss_phase = 0;
      add_scenery(*r.layer, 200 * unit, -30 * unit, c.sprite);
      run_stage_scenery(r);
      EXPECT_EQ(list_length(rear_setpiece_list), 0);
    }
  }
}

// ---------------------------------------------------------------- stage 6

TEST_F(Scenery, StageSixRowsRunOnToTheLeftWhenTheScrollTurns) {
  // The stage as its controller drives it: 4096, 8192 from step 2000, then
  // after the warning down by 32 per frame to -8192.
  StageController r = record(6, 0);
  far_divisor = 2;
  scroll_speed = 512;
  const int32_t rib_spacing = 360 * 2 * 1024 * 33 / 64;   // 371.25 px
  const int32_t lamp_spacing = 160 * 2 * 1024 * 19 / 32;  // 190 px
  std::set<const SceneryNode*> backward_pieces;
  int backward_frames = 0, placed_backward = 0;
  for (int f = 1; f <= 5000; ++f) {
    stage_frame = f;
    scroll_step();
    std::set<const SceneryNode*> before;
    for (SceneryNode* s : pieces(*r.layer)) before.insert(s);
    run_stage_scenery(r);
    if (f < 2400) scroll_speed = scroll_steps < 2000 ? 4096 : 8192;
    else scroll_speed = std::max(-8192, scroll_speed - 32);
    if (scroll_speed >= 0) continue;
    ++backward_frames;
    for (SceneryNode* s : pieces(*r.layer))
      if (!before.count(s)) {
        backward_pieces.insert(s);
        ++placed_backward;
        EXPECT_LT(s->x, -320 * unit) << "a new piece comes in from the left, frame " << f;
      }
    // Each row, left to right: no gap and no overlap anywhere, and where the
    // next piece left of the row would stand is off the playfield.
    struct Row {
      int32_t y, spacing, half_width;
    } rows[] = {{-32 * unit, rib_spacing, 28}, {-93 * unit, lamp_spacing, 22}, {81 * unit, lamp_spacing, 22}};
    for (const Row& row : rows) {
      std::vector<int32_t> xs;
      for (const SceneryNode* s : pieces(*r.layer))
        if (s->y == row.y) xs.push_back(s->x);
      std::sort(xs.begin(), xs.end());
      ASSERT_FALSE(xs.empty());
      EXPECT_LT(xs.front() - row.spacing + row.half_width * unit, -320 * unit) << "frame " << f;
      for (size_t i = 1; i < xs.size(); ++i) {
        EXPECT_GE(xs[i] - xs[i - 1], row.spacing - 8 * unit) << "frame " << f;
        EXPECT_LE(xs[i] - xs[i - 1], row.spacing + 8 * unit) << "frame " << f;
      }
    }
  }
  EXPECT_GT(backward_frames, 2000);
  EXPECT_GT(placed_backward, 100);
  // The pieces placed going backward stand exactly one spacing left of their
  // neighbours.
  for (const SceneryNode* s : pieces(*r.layer)) {
    const int32_t spacing = s->sprite == 1 ? rib_spacing : lamp_spacing;
    const int32_t margin = s->sprite == 1 ? 1080 * unit : 540 * unit;
    if (!backward_pieces.count(s) || s->x + spacing > margin) continue;
    bool neighbour = false;
    for (const SceneryNode* t : pieces(*r.layer)) neighbour = neighbour || (t->y == s->y && t->x - s->x == spacing);
    EXPECT_TRUE(neighbour) << "sprite " << s->sprite << " at " << s->x;
  }
}

}  // namespace
