// The background layers. Each stage has a far layer, a slow panorama of
// columns six rows high (in stages 6 and 7 a tunnel of 640-px segments drawn
// in perspective), and a near layer of 160-px columns three rows high that
// moves with the terrain. Maps say which strip stands in each cell; the
// strips are rectangles of the stage's background sheets.
#include "play/backgrounds.h"

#include "core/game_state.h"
#include "core/pictures.h"
#include "platform/platform.h"
#include "play/scroll.h"

namespace {

constexpr uint16_t E = background_end_marker;

// Stage 7's backdrop is painted under the far layer until this progress.
constexpr int32_t stage7_backdrop_end = 3840;

constexpr BackgroundLayout layouts[8] = {
    {6, 6, 6, 6},    // (no stage)
    {6, 6, 6, 6},    // 1
    {14, 2, 48, 4},  // 2
    {14, 2, 48, 4},  // 3
    {6, 6, 48, 6},   // 4
    {8, 8, 36, 0},   // 5: the near layer ends at column 36
    {6, 6, 6, 6},    // 6
    {14, 0, 69, 0},  // 7: the near layer ends at column 69
};

int32_t stage_index() { return current_stage >= 1 && current_stage <= 7 ? current_stage : 0; }

// Brings a map index back into the looping part of the layer.
int32_t wrap_index(int32_t index, int32_t length, int32_t wrap) {
  if (wrap > 0)
    while (index >= length) index -= wrap;
  return index;
}

void draw_far(int32_t n, int x, int y) {
  if (n > 0 && n < 19) draw_picture(x, y, back_strips_far[n]);
}

void draw_far_quad(int32_t n, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (n > 0 && n < 19) draw_picture_quad(x1, y1, x2, y2, x3, y3, x4, y4, back_strips_far[n]);
}

// The five 160-px columns in view at a layer offset: calls draw(centre, column)
// for every column but the end marker, which stops the scroll instead once
// its centre has come within 720 px.
template <typename Column, typename Draw>
void walk_columns(int32_t offset, int32_t length, int32_t wrap, const Column* map, int32_t map_size, Draw&& draw) {
  const int32_t first = offset / 160;
  const int32_t first_centre = 80 - offset % 160;
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t centre = first_centre + 160 * i;
    const int32_t index = wrap_index(first + i, length, wrap);
    if (index < 0 || index >= map_size) continue;
    const Column& column = map[index];
    if (column.strip[0] == E) {
      if (centre <= 720) scroll_speed = 0;
      continue;
    }
    draw(centre, column);
  }
}

// Stages 1 to 5: five 160-px columns of six rows.
void draw_far_columns(int32_t stage, const BackgroundLayout& layout) {
  const int32_t h = far_tile_height();
  walk_columns(far_scroll, layout.far_length, layout.far_wrap, far_maps[stage - 1], far_map_columns,
               [&](int32_t centre, const FarColumn& column) {
                 for (int32_t r = 0; r < 6; ++r) {
                   int32_t n = column.strip[r];
                   const int32_t k = r * h + h / 2 + far_row_y - 16;
                   if (n <= 0 || centre < -79 || centre > 719 || k < -159 || k > 607) continue;
                   if (stage == 3 && n > 2) n += (stage_frame / 4) % 4;  // the shimmer
                   draw_far(n, centre - 80, k - 160);
                 }
               });
}

// Stages 6 and 7: two 640-px segments, each five bands in perspective: the
// ceiling near and far, the flat back wall, the floor far and near. The outer
// bands lean with the segment's position so the tunnel seems to pass by.
void draw_far_segments(int32_t stage, const BackgroundLayout& layout) {
  if (stage == 7 && scroll_progress < stage7_backdrop_end) {
    draw_far(12, 0, 0);
    draw_far(11, 0, 160);
    draw_far(12, 0, 320);
  }
  const int32_t first = far_scroll / 640;
  const int32_t first_o = 320 - far_scroll % 640;
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t o = first_o + 640 * i;
    const int32_t index = wrap_index(first + i, layout.far_length, layout.far_wrap);
    if (index < 0 || index >= far_map_columns) continue;
    const FarColumn& column = far_maps[stage - 1][index];
    const int32_t z = column.strip[0];
    if (z == E) {
      if (o <= 960) scroll_speed = 0;
      continue;
    }
    if (z <= 0 || o < -319 || o > 959) continue;
    const int32_t l = o - 320, r = o + 320;
    const int32_t a = 12 * o, b = 2 * o;
    const int32_t outer_l = l + (a - 7680) / 16, outer_r = r + a / 16;
    const int32_t inner_l = l + (b - 1280) / 16, inner_r = r + b / 16;
    draw_far_quad(z, outer_l, 0, outer_r, 0, inner_r, 138, inner_l, 138);
    draw_far_quad(z + 1, inner_l, 138, inner_r, 138, r, 201, l, 201);
    draw_far(z + 2, l, 201);
    draw_far_quad(z + 3, l, 247, r, 247, inner_r, 310, inner_l, 310);
    draw_far_quad(z + 4, inner_l, 310, inner_r, 310, outer_r, 448, outer_l, 448);
  }
}

// The near strip a map number shows this frame (0: nothing).
int32_t animated_near_strip(int32_t stage, int32_t n) {
  switch (stage) {
    case 4:  // lava pools and falls, four frames
      if (n < 9) n += (stage_frame / 20) % 4;
      break;
    case 5:  // signal lamps of the station
      if (n > 7) n += (stage_frame / 50) % 2;
      break;
    case 6:  // conduit lights
      if (n >= 1 && n <= 4) n += (stage_frame / 50) % 2;
      break;
    case 7:  // past the flash only the core's own pillars remain
      if (scroll_progress > 3839 && n < 9) n = 0;
      break;
    default:
      break;
  }
  return n;
}

}  // namespace

const BackgroundLayout& background_layout(int32_t stage) { return layouts[stage >= 1 && stage <= 7 ? stage : 0]; }

// ---------------------------------------------------------------- drawing

void draw_far_layer() {
  const int32_t stage = stage_index();
  if (stage == 0) return;
  const BackgroundLayout& layout = layouts[stage];
  if (stage >= 6)
    draw_far_segments(stage, layout);
  else
    draw_far_columns(stage, layout);
}

void draw_near_layer() {
  const int32_t stage = stage_index();
  if (stage == 0) return;
  const BackgroundLayout& layout = layouts[stage];
  walk_columns(near_scroll, layout.near_length, layout.near_wrap, near_maps[stage - 1], near_map_columns,
               [&](int32_t centre, const NearColumn& column) {
                 for (int32_t r = 0; r < 3; ++r) {
                   const int32_t y = near_row_y + r * 160 + 64;
                   if (column.strip[r] <= 0 || centre < -79 || centre > 719 || y < -79 || y > 527) continue;
                   const int32_t n = animated_near_strip(stage, column.strip[r]);
                   if (n > 0 && n < 39) draw_picture(centre - 80, y - 80, back_strips_near[n]);
                 }
               });
}

// ---------------------------------------------------------------- maps
// Unlisted cells are 0 (empty). Every layer that loops has its marker just
// past its length, where the wrap keeps it from ever being read.

const FarColumn far_maps[7][far_map_columns] = {
    // Stage 1: one tall column, high sky down to the city, 1920 px.
    {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6},
     {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {E}},
    // Stage 2: night sky; the moon rises over column 3.
    {{1}, {1}, {1}, {2}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {E}},
    // Stage 3: mesas (1) and dunes (2) with the shimmer of the horizon over
    // them: mirage water (3) or heat haze (7).
    {{1, 3}, {2, 7}, {2, 7}, {1, 3}, {2, 7}, {1, 7}, {2, 3},
     {2, 7}, {1, 3}, {2, 7}, {1, 7}, {2, 7}, {1, 3}, {2, 7}, {E}},
    // Stage 4: smoke-dark sky; ridges (2) and the volcano (3).
    {{1, 2}, {1, 3}, {1, 2}, {1, 2}, {1, 2}, {1, 3}, {E}},
    // Stage 5: the nebula, eight columns round.
    {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {E}},
    // Stage 6: the tunnel.
    {{1}, {1}, {1}, {1}, {1}, {1}, {E}},
    // Stage 7: the stage-6 tunnel, the fortress tunnel, then open space where
    // the backdrop shows.
    {{1}, {1}, {6}, {6}, {6}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {E}},
};

const NearColumn near_maps[7][near_map_columns] = {
    // Stage 1: the city that rises as the craft comes down.
    {{1}, {2}, {3}, {2}, {1}, {3}, {E}},
    // Stage 2: no near layer; the scenery pieces are the city.
    {{0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0},
     {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0},
     {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {E}},
    // Stage 3: the road across the desert (loops over its last four).
    {{1}, {2}, {1}, {1}, {2}, {2}, {1}, {2}, {1}, {1}, {1}, {2}, {2}, {1}, {2}, {1},
     {2}, {2}, {1}, {1}, {2}, {1}, {2}, {1}, {1}, {2}, {1}, {2}, {2}, {1}, {1}, {2},
     {1}, {2}, {1}, {1}, {2}, {2}, {1}, {2}, {1}, {2}, {1}, {1}, {2}, {1}, {2}, {2}, {E}},
    // Stage 4: the lava bank: still rock (9..11), pools (1) and falls (5).
    {{9}, {10}, {11}, {1}, {9}, {10}, {5}, {11}, {9}, {1}, {10}, {11}, {9}, {5}, {10}, {9},
     {11}, {1}, {10}, {9}, {5}, {11}, {10}, {1}, {9}, {11}, {10}, {5}, {9}, {1}, {11}, {10},
     {9}, {5}, {11}, {10}, {1}, {9}, {10}, {11}, {5}, {9}, {1}, {10}, {11}, {9}, {5}, {10}, {E}},
    // Stage 5: beams and modules of the station, then the bunker's face.
    {{0}, {0}, {0}, {0}, {5}, {5}, {0}, {0, 0, 7}, {0, 0, 7}, {0}, {6}, {6, 0, 6},
     {9, 0, 6}, {6, 0, 9}, {6, 0, 6}, {0}, {0}, {5, 0, 7}, {5, 0, 7}, {0}, {6, 0, 6}, {9, 0, 9},
     {6, 0, 6}, {0}, {0, 0, 6}, {0, 0, 9}, {0}, {5}, {6, 0, 6}, {9, 0, 6}, {0}, {0},
     {1}, {2}, {3}, {4}, {E}},
    // Stage 6: conduits along the ceiling and machinery on the floor.
    {{1, 0, 3}, {1, 0, 3}, {1, 0, 3}, {1, 0, 3}, {1, 0, 3}, {1, 0, 3}, {E}},
    // Stage 7: conduits (lamps on or off), the fortress pylons, open space,
    // and from column 48 the core's pillars, which alone stay after the flash.
    {{1, 0, 3}, {1, 0, 3}, {2, 0, 3}, {1, 0, 4}, {1, 0, 3}, {2, 0, 4}, {1, 0, 3}, {1, 0, 3},
     {2, 0, 3}, {1, 0, 4}, {1, 0, 3}, {1, 0, 3}, {2, 0, 4}, {1, 0, 3}, {1, 0, 3}, {2, 0, 3},
     {5}, {1, 0, 3}, {1, 0, 4}, {6}, {2, 0, 3}, {1, 0, 3}, {7}, {1, 0, 4},
     {2, 0, 3}, {8}, {0}, {0}, {5}, {0}, {0}, {6}, {0}, {0}, {0}, {7},
     {0}, {0}, {0}, {0}, {8}, {0}, {0}, {0}, {5}, {0}, {0}, {0},
     {0}, {9}, {0}, {0}, {9}, {0}, {9}, {0}, {0}, {9}, {0}, {0}, {9}, {0}, {9}, {0},
     {0}, {9}, {0}, {9}, {0}, {E}},
};
