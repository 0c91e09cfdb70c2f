// The background layers: maps, strips and drawing, and a tour of every stage
// that scrolls each one through its length the way the play screen does.
//
// KORVANE_BACKGROUND_SHOTS=/some/folder saves a screenshot of the tour every
// few hundred frames (stageN_FFFFF.png) for looking at the art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bosses/setpieces.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "enemies/stage_script.h"
#include "platform/platform.h"
#include "play/backgrounds.h"
#include "play/scroll.h"
#include "test_support.h"

namespace {

constexpr uint32_t rgb_mask = 0xFFFFFF;

// ---------------------------------------------------------------- sheets

// Which background sheets each stage loads.
const std::vector<std::string> stage_sheets[8] = {
    {},
    {"haikei1_1.bmp", "haikei1_2.bmp"},
    {"haikei2_1.bmp"},
    {"haikei3_1.bmp", "haikei3_2.bmp"},
    {"haikei4_1.bmp"},
    {"haikei5_1.bmp", "haikei5_2.bmp"},
    {"haikei6_1.bmp", "haikei6_2.bmp"},
    {"haikei6_1.bmp", "haikei7_2.bmp", "haikei7_1.bmp", "stage7data.bmp"},
};

std::map<std::string, int> loaded_sheets;

int sheet_lookup(const char* file) {
  auto it = loaded_sheets.find(file);
  return it == loaded_sheets.end() ? 0 : it->second;
}

void release_strips() {
  for (int32_t& h : back_strips_far) {
    if (h > 0) delete_picture(h);
    h = 0;
  }
  for (int32_t& h : back_strips_near) {
    if (h > 0) delete_picture(h);
    h = 0;
  }
  for (auto& [name, handle] : loaded_sheets)
    if (handle > 0) delete_picture(handle);
  loaded_sheets.clear();
}

void load_stage_backgrounds(int stage) {
  release_strips();
  for (const std::string& f : stage_sheets[stage]) loaded_sheets[f] = load_picture(game_path("data/" + f));
  cut_background_strips(stage, sheet_lookup);
}

// Replaces every strip with a picture of one flat colour that names it:
// far entry n is (n, 1, 0) and near entry n is (n, 2, 0) -- or, with
// `coded`, far pictures whose pixels tell where they came from (red: entry,
// green: x / 4, blue: y).
void install_marker_strips(bool coded_far) {
  release_strips();
  for (int n = 1; n < 19; ++n) {
    int w = 160, h = 160;
    for (int i = 0; i < strip_cut_count; ++i)
      if (strip_cuts[i].far && strip_cuts[i].entry == n && strip_cuts[i].stage == current_stage)
        w = strip_cuts[i].w, h = strip_cuts[i].h;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        px[static_cast<size_t>(y) * w + x] =
            coded_far ? make_colour(n, x / 4, y) : make_colour(n, 1, 0);
    back_strips_far[n] = make_picture(w, h, px.data());
  }
  for (int n = 0; n < 39; ++n) {
    std::vector<uint32_t> px(160 * 160, make_colour(n, 2, 0));
    back_strips_near[n] = make_picture(160, 160, px.data());
  }
}

uint32_t pixel(int x, int y) { return framebuffer()[y * screen_w + x] & rgb_mask; }

// ---------------------------------------------------------------- stage set-up

void start_stage(int stage) {
  current_stage = stage;
  reset_scroll();
  reset_stage_script();
  stage_frame = 0;
  boss_phase = 10;
}

// The scroll speed the stage controllers ask for (they own it in play).
void controller_speed(int stage) {
  auto toward = [](int32_t target, int32_t step) {
    if (scroll_speed < target) scroll_speed = std::min(target, scroll_speed + step);
    if (scroll_speed > target) scroll_speed = std::max(target, scroll_speed - step);
  };
  if (scroll_speed == 0) return;
  switch (stage) {
    case 3:
      if (scroll_progress < 800) scroll_speed = 1024;
      else toward(4096, 16);
      break;
    case 4:
      if (scroll_progress < 2800) scroll_speed = 1024;
      else toward(2048, 16);
      break;
    case 5:
      if (stage_frame <= 1) scroll_speed = 1024;
      else if (scroll_progress > 580) toward(128, 1);
      break;
    case 6:
      if (scroll_steps < 2000) scroll_speed = 4096;
      else toward(8192, 16);
      break;
    case 7:
      if (scroll_progress < 1000) scroll_speed = 2048;
      else if (scroll_progress < 3300) toward(8192, 2);
      else if (scroll_progress < 5090) scroll_speed = 1024;
      else toward(128, 1);
      break;
    default:
      break;
  }
}

// One frame as the game runs it: the player update's scroll step and frame
// count, the controllers, then the renderer's background steps.
void play_frame(int stage) {
  scroll_step();
  ++stage_frame;
  controller_speed(stage);
  set_background_parameters();
  background_step();
  draw_far_layer();
  if (stage == 7 && scroll_progress >= 3840) draw_box(0, 0, 640, 480, make_colour(28, 5, 5));
  draw_near_layer();
}

// ---------------------------------------------------------------- maps

TEST(BackgroundMaps, MarkersSitWhereTheLayersEnd) {
  for (int stage = 1; stage <= 7; ++stage) {
    const BackgroundLayout& l = background_layout(stage);
    for (int i = 0; i < l.far_length; ++i)
      EXPECT_NE(far_maps[stage - 1][i].strip[0], background_end_marker) << "stage " << stage << " far " << i;
    for (int i = 0; i < l.near_length; ++i)
      EXPECT_NE(near_maps[stage - 1][i].strip[0], background_end_marker) << "stage " << stage << " near " << i;
    // A layer that never loops must end in a marker right after its length.
    if (l.near_wrap == 0) {
      EXPECT_EQ(near_maps[stage - 1][l.near_length].strip[0], background_end_marker) << stage;
    }
    if (l.far_wrap == 0) {
      EXPECT_EQ(far_maps[stage - 1][l.far_length].strip[0], background_end_marker) << stage;
    }
  }
  EXPECT_EQ(background_layout(5).near_length, 36);
  EXPECT_EQ(background_layout(7).near_length, 69);
}

// Every strip a map names, with every frame its animation reaches, is one the
// stage cuts; the tunnel stages name five bands from their first.
TEST(BackgroundMaps, EveryStripNamedIsCut) {
  for (int stage = 1; stage <= 7; ++stage) {
    const BackgroundLayout& l = background_layout(stage);
    for (int i = 0; i < l.far_length; ++i) {
      const FarColumn& c = far_maps[stage - 1][i];
      for (int r = 0; r < 6; ++r) {
        int n = c.strip[r];
        if (n == 0) continue;
        int last = n;
        if (stage == 3 && n > 2) last = n + 3;
        if (stage >= 6) last = n + 4;
        if (stage >= 6 && r > 0) ADD_FAILURE() << "tunnel segments use only their first number";
        for (int k = n; k <= last; ++k) EXPECT_TRUE(strip_is_cut(stage, true, k)) << stage << " far " << i << " " << k;
      }
    }
    for (int i = 0; i < l.near_length; ++i) {
      const NearColumn& c = near_maps[stage - 1][i];
      for (int r = 0; r < 3; ++r) {
        int n = c.strip[r];
        if (n == 0) continue;
        int last = n;
        if (stage == 4 && n < 9) last = n + 3;
        if ((stage == 5 && n > 7) || (stage == 6 && n <= 4)) last = n + 1;
        for (int k = n; k <= last; ++k) EXPECT_TRUE(strip_is_cut(stage, false, k)) << stage << " near " << i << " " << k;
      }
    }
  }
}

TEST(BackgroundMaps, StripsLieInsideTheirSheets) {
  for (int stage = 1; stage <= 7; ++stage) {
    load_stage_backgrounds(stage);
    for (int i = 0; i < strip_cut_count; ++i) {
      const StripCut& c = strip_cuts[i];
      if (c.stage != stage) continue;
      int w = 0, h = 0;
      ASSERT_TRUE(picture_size(sheet_lookup(c.sheet), &w, &h)) << c.sheet;
      EXPECT_LE(c.x + c.w, w) << c.sheet;
      EXPECT_LE(c.y + c.h, h) << c.sheet;
      EXPECT_GT(c.far ? back_strips_far[c.entry] : back_strips_near[c.entry], 0) << c.sheet << " " << int(c.entry);
    }
  }
  release_strips();
}

// ---------------------------------------------------------------- end markers

// The scroll stops on the frame the marker column's centre reaches x = 720:
// that is when the column before it has fully come in.
TEST(BackgroundEnd, MarkerStopsTheScrollOnlyOnceItsCentreReaches720) {
  struct Case {
    int stage;
    int near_offset;  // relative to (marker column - 4) * 160
    bool stops;
  } cases[] = {{5, -1, false}, {5, 0, true}, {5, 1, true}, {7, -1, false}, {7, 0, true}, {7, 7, true}};
  for (const Case& c : cases) {
    start_stage(c.stage);
    set_background_parameters();
    const int marker = background_layout(c.stage).near_length;
    near_scroll = (marker - 4) * 160 + c.near_offset;
    scroll_speed = 512;
    draw_near_layer();
    EXPECT_EQ(scroll_speed == 0, c.stops) << "stage " << c.stage << " near_scroll " << near_scroll;
  }
}

TEST(BackgroundEnd, TunnelMarkerStopsOnceItsSegmentCentreReaches960) {
  start_stage(7);
  set_background_parameters();
  int marker = 0;
  while (far_maps[6][marker].strip[0] != background_end_marker) ++marker;
  for (int offset : {-1, 0, 5}) {
    far_scroll = (marker - 1) * 640 + offset;
    scroll_speed = 2048;
    draw_far_layer();
    EXPECT_EQ(scroll_speed == 0, offset >= 0) << offset;
  }
}

// Left alone, stages 5 and 7 run until their near layer ends, and stop there.
TEST(BackgroundEnd, Stages5And7StopByThemselvesAtTheEndOfTheNearLayer) {
  set_drawing_enabled(false);
  struct Case {
    int stage, stop_at;
  } cases[] = {{5, 5120}, {7, 10400}};
  for (const Case& c : cases) {
    start_stage(c.stage);
    int frames = 0;
    while (scroll_speed != 0 && frames < 30000) {
      EXPECT_LT(near_scroll, c.stop_at) << "still moving past the end, stage " << c.stage;
      play_frame(c.stage);
      ++frames;
    }
    EXPECT_EQ(scroll_speed, 0) << c.stage;
    EXPECT_GE(near_scroll, c.stop_at) << c.stage;
    EXPECT_LE(near_scroll, c.stop_at + 8) << c.stage;
    // It stays stopped.
    const int32_t held = near_scroll;
    for (int i = 0; i < 50; ++i) play_frame(c.stage);
    EXPECT_EQ(near_scroll, held);
  }
  set_drawing_enabled(true);
}

// The logic runs even when nothing is drawn.
TEST(BackgroundEnd, MarkerStopsTheScrollWithDrawingOff) {
  start_stage(5);
  set_background_parameters();
  set_drawing_enabled(false);
  near_scroll = 5120;
  scroll_speed = 512;
  draw_near_layer();
  set_drawing_enabled(true);
  EXPECT_EQ(scroll_speed, 0);
}

// ---------------------------------------------------------------- drawing

// Near cell 0 is empty even where table entry 0 holds a picture.
TEST(BackgroundDrawing, StripNumberZeroDrawsNothing) {
  for (int stage : {5, 7}) {
    start_stage(stage);
    install_marker_strips(false);
    set_background_parameters();
    // An empty column followed by a filled one.
    int index = -1;
    const BackgroundLayout& l = background_layout(stage);
    for (int i = 0; i + 1 < l.near_length && index < 0; ++i) {
      const NearColumn& a = near_maps[stage - 1][i];
      const NearColumn& b = near_maps[stage - 1][i + 1];
      if (a.strip[0] == 0 && a.strip[1] == 0 && a.strip[2] == 0 && b.strip[0] > 0) index = i;
    }
    ASSERT_GE(index, 0) << stage;
    near_scroll = index * 160;
    clear_framebuffer();
    draw_near_layer();
    int drawn_empty = 0, drawn_next = 0;
    for (int y = 0; y < 160; ++y) {
      drawn_empty += pixel(80, y) != 0;
      drawn_next += pixel(240, y) != 0;
    }
    EXPECT_EQ(drawn_empty, 0) << stage;
    EXPECT_GT(drawn_next, 0) << stage;
  }
  release_strips();
}

// Animated near strips: which entry a map number shows on a given frame.
TEST(BackgroundDrawing, NearStripsAnimate) {
  struct Case {
    int stage, number, frame, progress, shown;  // shown 0: nothing
  } cases[] = {
      {4, 1, 0, 0, 1},   {4, 1, 20, 0, 2},  {4, 1, 79, 0, 4},  {4, 1, 80, 0, 1}, {4, 5, 45, 0, 7},
      {4, 9, 60, 0, 9},  {5, 9, 49, 0, 9},  {5, 9, 50, 0, 10}, {5, 7, 50, 0, 7}, {6, 1, 50, 0, 2},
      {6, 3, 100, 0, 3}, {7, 1, 50, 3839, 1}, {7, 5, 0, 3840, 0}, {7, 9, 0, 3840, 9},
  };
  for (const Case& c : cases) {
    start_stage(c.stage);
    install_marker_strips(false);
    set_background_parameters();
    // Find a cell that holds the number.
    int index = -1, row = 0;
    for (int i = 0; i < background_layout(c.stage).near_length && index < 0; ++i)
      for (int r = 0; r < 3 && index < 0; ++r)
        if (near_maps[c.stage - 1][i].strip[r] == c.number) index = i, row = r;
    ASSERT_GE(index, 0) << "stage " << c.stage << " uses no " << c.number;
    near_scroll = index * 160;
    stage_frame = c.frame;
    scroll_progress = c.progress;
    clear_framebuffer();
    draw_near_layer();
    const int y = near_row_y + row * 160 + 64 - 80 + 5;
    EXPECT_EQ(pixel(5, y), c.shown ? make_colour(c.shown, 2, 0) & rgb_mask : 0u)
        << "stage " << c.stage << " number " << c.number << " frame " << c.frame;
  }
  release_strips();
}

TEST(BackgroundDrawing, Stage3ShimmerAnimatesEveryFourFrames) {
  start_stage(3);
  install_marker_strips(false);
  set_background_parameters();
  int index = -1;
  for (int i = 0; i < background_layout(3).far_length && index < 0; ++i)
    if (far_maps[2][i].strip[1] > 2) index = i;
  ASSERT_GE(index, 0);
  const int base = far_maps[2][index].strip[1];
  far_scroll = index * 160;
  const int y = 1 * far_tile_height() + far_tile_height() / 2 + far_row_y - 16 - 160 + 3;
  for (int frame : {0, 4, 11, 15, 16}) {
    stage_frame = frame;
    clear_framebuffer();
    draw_far_layer();
    EXPECT_EQ(pixel(20, y), make_colour(base + (frame / 4) % 4, 1, 0) & rgb_mask) << frame;
  }
  release_strips();
}

// The tunnel's five bands: which band, and which column of it, lands where.
TEST(BackgroundDrawing, TunnelBandsAreDrawnInPerspective) {
  for (int stage : {6, 7}) {
    start_stage(stage);
    install_marker_strips(true);
    set_background_parameters();
    scroll_progress = 5000;  // no stage-7 backdrop
    int index = 0;
    while (far_maps[stage - 1][index].strip[0] == 0) ++index;
    const int z = far_maps[stage - 1][index].strip[0];
    for (int shift : {0, 200}) {
      far_scroll = index * 640 + shift;
      const int o = 320 - shift;
      clear_framebuffer();
      draw_far_layer();
      // Bands by height at the segment's middle.
      struct Band {
        int y, band;
      } bands[] = {{5, 0}, {150, 1}, {220, 2}, {260, 3}, {440, 4}};
      for (const Band& b : bands) EXPECT_EQ((pixel(o, b.y) >> 16) & 255, uint32_t(z + b.band)) << b.y;
      // The flat back wall keeps its columns; the near ceiling is stretched
      // about the vanishing line: at its top edge the segment spans
      // from o - 320 + (12 o - 7680) / 16 to o + 320 + 12 o / 16.
      EXPECT_EQ((pixel(o - 100, 220) >> 8) & 255, uint32_t((320 - 100) / 4));
      const double left = o - 320 + (12 * o - 7680) / 16, right = o + 320 + 12 * o / 16;
      for (int x : {o - 100, o + 150}) {
        const int source_x = static_cast<int>((x + 0.5 - left) * 640 / (right - left));
        EXPECT_NEAR(static_cast<int>((pixel(x, 0) >> 8) & 255), source_x / 4, 1) << "x " << x;
      }
    }
  }
  release_strips();
}

TEST(BackgroundDrawing, Stage7BackdropShowsThroughOpenSpaceUntilTheFlash) {
  start_stage(7);
  install_marker_strips(false);
  set_background_parameters();
  int open = 0;
  while (far_maps[6][open].strip[0] != 0 || far_maps[6][open + 1].strip[0] != 0) ++open;
  far_scroll = open * 640;
  for (int progress : {3839, 3840}) {
    scroll_progress = progress;
    clear_framebuffer();
    draw_far_layer();
    const bool shown = progress < 3840;
    EXPECT_EQ(pixel(10, 10), shown ? make_colour(12, 1, 0) & rgb_mask : 0u);
    EXPECT_EQ(pixel(600, 200), shown ? make_colour(11, 1, 0) & rgb_mask : 0u);
    EXPECT_EQ(pixel(300, 400), shown ? make_colour(12, 1, 0) & rgb_mask : 0u);
  }
  release_strips();
}

// ---------------------------------------------------------------- seams

// Mean colour step between screen columns x and x + 1 over the given rows.
double column_step(int x, int y0, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y) {
    const uint32_t a = pixel(x, y), b = pixel(x + 1, y);
    for (int shift : {0, 8, 16}) sum += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
  }
  return sum / (y1 - y0);
}

// Where two strips meet, the colour may change no more than it does between
// neighbouring columns inside them: the seam does not show.
void expect_seamless(int seam_x, int y0, int y1, const std::string& what) {
  double inside = 0;
  for (int k = 2; k <= 8; ++k) inside = std::max({inside, column_step(seam_x - k, y0, y1), column_step(seam_x + k, y0, y1)});
  EXPECT_LE(column_step(seam_x - 1, y0, y1), 2.5 * inside + 12) << what;
}

// Every pair of columns that the maps put side by side, the wrap included.
TEST(BackgroundArt, NeighbouringStripsMeetWithoutASeam) {
  for (int stage = 1; stage <= 7; ++stage) {
    load_stage_backgrounds(stage);
    const BackgroundLayout& l = background_layout(stage);
    auto next_of = [](int i, int length, int wrap) { return wrap > 0 && i + 1 >= length ? i + 1 - wrap : i + 1; };
    for (int i = 0; i < l.near_length; ++i) {
      const int j = next_of(i, l.near_length, l.near_wrap);
      const NearColumn& a = near_maps[stage - 1][i];
      const NearColumn& b = near_maps[stage - 1][j];
      if (b.strip[0] == background_end_marker) continue;
      for (int r = 0; r < 3; ++r) {
        if (a.strip[r] == 0 || b.strip[r] == 0) continue;
        clear_framebuffer();
        draw_picture(0, 0, back_strips_near[a.strip[r]]);
        draw_picture(160, 0, back_strips_near[b.strip[r]]);
        int w = 0, h = 0;
        picture_size(back_strips_near[a.strip[r]], &w, &h);
        expect_seamless(160, 0, std::min(h, 480), "stage " + std::to_string(stage) + " near " + std::to_string(i));
      }
    }
    for (int i = 0; i < l.far_length; ++i) {
      const int j = next_of(i, l.far_length, l.far_wrap);
      const FarColumn& a = far_maps[stage - 1][i];
      const FarColumn& b = far_maps[stage - 1][j];
      if (b.strip[0] == background_end_marker) continue;
      const int rows = stage >= 6 ? 5 : 6;
      for (int r = 0; r < rows; ++r) {
        const int na = stage >= 6 ? (a.strip[0] ? a.strip[0] + r : 0) : a.strip[r];
        const int nb = stage >= 6 ? (b.strip[0] ? b.strip[0] + r : 0) : b.strip[r];
        if (na == 0 || nb == 0) continue;
        const int width = stage >= 6 ? 640 : 160;
        clear_framebuffer();
        draw_picture(320 - width, 0, back_strips_far[na]);
        draw_picture(320, 0, back_strips_far[nb]);
        int w = 0, h = 0;
        picture_size(back_strips_far[na], &w, &h);
        expect_seamless(320, 0, std::min(h, 480), "stage " + std::to_string(stage) + " far " + std::to_string(i));
      }
    }
  }
  release_strips();
}

// ---------------------------------------------------------------- the tour

struct Tour {
  int stage;
  int frames;
};

// Scrolls each stage through with its real art; every sampled frame must cover
// the whole playfield (no unpainted hole between rows or columns).
TEST(BackgroundTour, EveryStageCoversThePlayfield) {
  const char* shots = std::getenv("KORVANE_BACKGROUND_SHOTS");
  const Tour tours[] = {{1, 4600}, {2, 9500}, {3, 4000}, {4, 4200}, {5, 6200}, {6, 3600}, {7, 7000}};
  const uint32_t sentinel = make_colour(1, 2, 3) & rgb_mask;
  for (const Tour& t : tours) {
    start_stage(t.stage);
    load_stage_backgrounds(t.stage);
    for (int f = 1; f <= t.frames; ++f) {
      const bool sample = f % 50 == 0;
      set_drawing_enabled(sample);
      if (sample) draw_box(0, 0, 640, 480, sentinel);
      play_frame(t.stage);
      if (!sample) continue;
      int holes = 0, hole_x = -1, hole_y = -1;
      for (int y = 0; y < 448; ++y)
        for (int x = 0; x < 640; ++x)
          if (pixel(x, y) == sentinel) {
            if (!holes++) hole_x = x, hole_y = y;
          }
      // Where two tunnel segments meet on a slant the platform's quad fill
      // can drop a lone pixel of the seam; anything more is a gap in the art
      // or the maps.
      const int allowed = t.stage >= 6 ? 2 : 0;
      if (!(t.stage == 7 && scroll_progress >= 3840)) {
        EXPECT_LE(holes, allowed) << "stage " << t.stage << " frame " << f << ", first at " << hole_x << "," << hole_y;
      }
      if (shots && f % 300 == 0) {
        char name[64];
        std::snprintf(name, sizeof name, "/stage%d_%05d.png", t.stage, f);
        save_screenshot(std::string(shots) + name);
      }
    }
    set_drawing_enabled(true);
  }
  release_strips();
}

}  // namespace
