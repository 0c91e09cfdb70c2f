// The opening demo, played each time the program comes back to the title.
//
// The story: an alarm at the fighter base. The base's scanners sweep the
// field (the green bands), and the robot fighter walks out of its hangar
// onto the runway. An enemy walker column comes over the causeway on the
// far side; the fighter breaks into a run, its thrusters kick up a spray of
// grit and it lifts off. Over the hills the enemy air fleet gathers (three
// jets, two gliders and a warship) while the fighter flies out to meet it.
// The landscape slows to a stop under the waiting fleet, the small logo
// shows, and the two title layers slide in over it with the large logo,
// leaving the title picture on screen.
//
// Everything counts frames on stage_frame from 0; the scene's speed is in
// 1/1024 px of the runway per frame, and the far range and the near hills
// move at a quarter and a half of it.
#include <algorithm>

#include "core/audio.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "platform/platform.h"
#include "play/demo.h"
#include "play/demo_scene.h"
#include "play/game_math.h"

namespace {

// ---------------------------------------------------------------- timing

constexpr int32_t speed_rise_frame = 440;  // the camera starts to follow the fighter
constexpr int32_t speed_fall_frame = 1200;
constexpr int32_t speed_step = 32;
constexpr int32_t top_speed = 8192;        // 8 px a frame
constexpr int32_t run_frame = 640;         // the walk becomes a run
constexpr int32_t lift_off_frame = 765;    // the run becomes flight
constexpr int32_t spray_first = 726, spray_last = 765;  // even frames release the grit
constexpr int32_t sprays_per_frame = 16;
constexpr int32_t march_frame = 440;        // the walker column comes into view
constexpr int32_t march_px_per_frame = 4;
constexpr int32_t band_frames[4] = {1, 121, 241, 361};
constexpr int32_t small_logo_in = 1400, small_logo_out = 1560, title_frame = 1600;
constexpr int32_t fade_step = 8;
constexpr int32_t slide_start = 641, slide_step = 8;

// ---------------------------------------------------------------- layout (screen pixels)

constexpr int far_range_y = 150;    // demo_bg2.bmp, 640 x 220
constexpr int near_hills_y = 230;   // 640 x 200; the causeway's deck is 88 px down it
constexpr int ground_y = 400;       // the runway strip, 640 x 80
constexpr int floor_y = 412;        // where feet stand on the runway
constexpr int causeway_y = 318;     // where the walker column's feet stand
constexpr int launch_site_x = 20;   // the hangar's left edge before the camera moves
constexpr int figure_cell = 124;
constexpr int figure_foot = 4;      // transparent rows under the fighter's feet
constexpr int marcher_cell = 48;
constexpr int marcher_gap = 40;
constexpr int cruise_y = 252;       // the fighter's height in flight (centre)
constexpr int band_width = 40;
constexpr int small_logo_x = 245, small_logo_y = 45;
constexpr int big_logo_x = 140, big_logo_y = 5;

// The fighter: its centre, its own speed over the ground and how far its
// legs have gone.
constexpr int32_t walk_speed = 512;
constexpr int32_t stride_per_picture = 12 * 1024;
constexpr int32_t standing_centre_y = (floor_y + figure_foot - figure_cell / 2) * 1024;

// One grain of the lift-off spray.
struct Grain {
  int32_t x, y, vx, vy;  // 1/1024 px
  int32_t age;
  bool live;
};
constexpr int max_grains = ((spray_last - spray_first) / 2 + 1) * sprays_per_frame;

// A craft of the enemy fleet: it comes in from `from` and eases into its
// station at `to`, where it rides the air.
struct FlyerPlan {
  int32_t enter_frame;
  int picture;  // first of its two frames
  int from_x, from_y, to_x, to_y;  // px, the craft's centre
  int32_t ease;                    // the gap closes by 1/ease a frame
};
// Drawn in this order: the warship far behind, the jets in front.
constexpr FlyerPlan fleet[6] = {
    {1075, screen_pic::demo_warship, 820, 20, 530, 80, 40},
    {1010, screen_pic::demo_glider, 700, 60, 330, 186, 28},
    {1050, screen_pic::demo_glider, 700, 300, 598, 222, 28},
    {900, screen_pic::demo_jet, 720, 170, 450, 160, 20},
    {910, screen_pic::demo_jet, 720, 120, 560, 148, 20},
    {930, screen_pic::demo_jet, 720, 230, 506, 204, 20},
};

struct Flyer {
  int32_t x, y;  // 1/1024 px
  bool live;
};

struct OpeningScene {
  int32_t speed;
  int32_t far_offset, near_offset, ground_offset;  // 1/1024 px
  int32_t figure_x, figure_y, figure_speed, stride;
  Grain grains[max_grains];
  int32_t grain_count;
  Flyer flyers[6];
  int32_t band_x, band_alpha, band_step;
  bool band_live;
  int32_t small_logo_alpha, big_logo_alpha, slide;
};
OpeningScene scene;

void start_scene() {
  scene = OpeningScene{};
  scene.figure_x = 104 * 1024;
  scene.figure_y = standing_centre_y;
  scene.slide = slide_start;
}

// ---------------------------------------------------------------- steps

void step_speed(int32_t f) {
  if (f >= speed_fall_frame)
    scene.speed = std::max(0, scene.speed - speed_step);
  else if (f >= speed_rise_frame)
    scene.speed = std::min(top_speed, scene.speed + speed_step);
  scene.far_offset += scene.speed / 4;
  scene.near_offset += scene.speed / 2;
  scene.ground_offset += scene.speed;
}

// The camera follows the fighter once it moves faster than a walk; in
// flight it keeps its top speed, so it draws ahead when the camera slows.
void step_fighter(int32_t f) {
  if (f < lift_off_frame)
    scene.figure_speed = std::max(walk_speed, scene.speed);
  else
    scene.figure_speed = top_speed;
  scene.figure_x += scene.figure_speed - scene.speed;
  // Longer, quicker strides as it speeds up.
  scene.stride += 1024 + scene.figure_speed / 4;
  if (f >= lift_off_frame) scene.figure_y += (cruise_y * 1024 - scene.figure_y) / 32;
}

void spray(int32_t f) {
  if (f < spray_first || f > spray_last || f % 2 != 0) return;
  for (int32_t i = 0; i < sprays_per_frame && scene.grain_count < max_grains; ++i) {
    Grain& g = scene.grains[scene.grain_count++];
    // Out of the heel thrusters, thrown back over the runway.
    g.x = scene.figure_x - (30 + 2 * i) * 1024;
    g.y = (floor_y - 4) * 1024;
    g.vx = -scene.speed / 2 - 160 * i;
    g.vy = -1200 - 500 * (game_rand() % 4);
    g.age = 0;
    g.live = true;
  }
}

void step_grains() {
  for (int32_t i = 0; i < scene.grain_count; ++i) {
    Grain& g = scene.grains[i];
    if (!g.live) continue;
    g.x += g.vx - scene.speed;  // the runway carries it away behind
    g.y += g.vy;
    g.vy += 64;
    ++g.age;
    if (g.y > floor_y * 1024 || g.x < -16 * 1024) g.live = false;
  }
}

void step_fleet(int32_t f) {
  for (int i = 0; i < 6; ++i) {
    const FlyerPlan& p = fleet[i];
    Flyer& c = scene.flyers[i];
    if (f == p.enter_frame) c = Flyer{p.from_x * 1024, p.from_y * 1024, true};
    if (!c.live) continue;
    c.x += (p.to_x * 1024 - c.x) / p.ease;
    c.y += (p.to_y * 1024 - c.y) / p.ease;
  }
}

void step_band(int32_t f) {
  for (int32_t start : band_frames)
    if (f == start) {
      scene.band_live = true;
      scene.band_x = screen_w;
      scene.band_alpha = 0;
      scene.band_step = 2;
    }
}

// ---------------------------------------------------------------- drawing

// A 640-wide picture repeated along x, moved left by offset (1/1024 px).
void draw_tiled(int y, int32_t offset, int picture) {
  const int x = -((offset / 1024) % screen_w);
  draw_picture(x, y, picture);
  draw_picture(x + screen_w, y, picture);
}

void draw_landscape() {
  draw_picture(0, 0, screen_sheet("demo_bg3.bmp"));
  draw_tiled(far_range_y, scene.far_offset, screen_sheet("demo_bg2.bmp"));
  draw_tiled(near_hills_y, scene.near_offset, screen_sprites[screen_pic::demo_near_layer]);
  draw_tiled(ground_y, scene.ground_offset, screen_sprites[screen_pic::demo_ground]);
  // The launch site stands on the runway and is left behind for good.
  const int site_x = launch_site_x - scene.ground_offset / 1024;
  if (site_x > -400) draw_picture(site_x, floor_y - 200, screen_sprites[screen_pic::demo_launch_site]);
}

void draw_column(int32_t f) {
  if (f < march_frame) return;
  // The column's head comes in from the right edge; the walkers behind it
  // keep coming in single file.
  const int head = screen_w - march_px_per_frame * (f - march_frame);
  const int first = head < -marcher_cell ? (-marcher_cell - head) / marcher_gap : 0;
  for (int i = first;; ++i) {
    const int x = head + i * marcher_gap;
    if (x >= screen_w) break;
    const int step = (f / 6 + i) % 4;
    draw_picture(x, causeway_y + figure_foot - marcher_cell, screen_sprites[screen_pic::demo_marcher + step]);
  }
}

void draw_fighter(int32_t f) {
  int picture;
  if (f < run_frame)
    picture = screen_pic::demo_walk + scene.stride / stride_per_picture % 4;
  else if (f < lift_off_frame)
    picture = screen_pic::demo_run + scene.stride / stride_per_picture % 4;
  else
    picture = screen_pic::demo_fly + f / 3 % 2;
  // In flight it rides the air a little.
  const int bob = f >= lift_off_frame ? table_sin(f * 12) / 40 : 0;
  const int x = scene.figure_x / 1024 - figure_cell / 2;
  const int y = scene.figure_y / 1024 - figure_cell / 2 + bob;
  if (x < screen_w) draw_picture(x, y, screen_sprites[picture]);
}

void draw_grains() {
  for (int32_t i = 0; i < scene.grain_count; ++i) {
    const Grain& g = scene.grains[i];
    if (!g.live) continue;
    // Hot sparks first, cooling to grit.
    const int look = std::min(3, g.age / 8);
    draw_picture(g.x / 1024 - 8, g.y / 1024 - 8, screen_sprites[screen_pic::demo_spark + look]);
  }
}

void draw_fleet(int32_t f) {
  for (int i = 0; i < 6; ++i) {
    const Flyer& c = scene.flyers[i];
    if (!c.live) continue;
    const int picture = screen_sprites[fleet[i].picture + f / 3 % 2];
    int w = 0, h = 0;
    picture_size(picture, &w, &h);
    const int bob = table_sin(f * 6 + i * 170) / 64;
    draw_picture(c.x / 1024 - w / 2, c.y / 1024 - h / 2 + bob, picture);
  }
}

void draw_band() {
  if (!scene.band_live) return;
  set_blend(BlendMode::Alpha, scene.band_alpha);
  draw_box(scene.band_x, 0, scene.band_x + band_width, screen_h, make_colour(40, 255, 110));
  set_blend(BlendMode::Alpha, scene.band_alpha / 2);
  draw_box(scene.band_x + band_width, 0, scene.band_x + 3 * band_width, screen_h, make_colour(40, 255, 110));
  set_blend(BlendMode::None, 255);
  scene.band_x -= 8;
  scene.band_alpha += scene.band_step;
  if (scene.band_alpha >= 127) {
    scene.band_alpha = 127;
    scene.band_step = -2;
  } else if (scene.band_alpha <= 0) {
    scene.band_alpha = 0;
    scene.band_step = 2;
  }
  if (scene.band_x + 3 * band_width < 0) scene.band_live = false;
}

void draw_small_logo(int32_t f) {
  if (f < small_logo_in || f >= title_frame) return;
  if (f < small_logo_out)
    scene.small_logo_alpha = std::min(255, scene.small_logo_alpha + fade_step);
  else
    scene.small_logo_alpha = std::max(0, scene.small_logo_alpha - fade_step);
  if (scene.small_logo_alpha <= 0) return;
  set_blend(BlendMode::Alpha, scene.small_logo_alpha);
  draw_picture(small_logo_x, small_logo_y, screen_sprites[screen_pic::small_logo]);
  set_blend(BlendMode::None, 255);
}

void draw_title_picture(int s, int logo_alpha) {
  draw_picture(1 - s, 0, screen_sheet("tetlebg.bmp"));
  draw_picture(s - 1, 0, screen_sheet("tetlebg2.bmp"));
  set_blend(logo_alpha < 255 ? BlendMode::Alpha : BlendMode::None, logo_alpha);
  draw_picture(big_logo_x, big_logo_y, screen_sprites[screen_pic::title_logo]);
  set_blend(BlendMode::None, 255);
}

// The title layers slide in over the scene; true once they have met, with
// the finished title picture drawn on a black screen.
bool draw_title_slide() {
  scene.big_logo_alpha = std::min(255, scene.big_logo_alpha + fade_step);
  draw_title_picture(scene.slide, scene.big_logo_alpha);
  scene.slide -= slide_step;
  if (scene.slide > 0) return false;
  clear_framebuffer();
  draw_title_picture(1, 255);
  return true;
}

// One frame of the scene; true when the demo has come to its end.
bool draw_scene_frame() {
  const int32_t f = stage_frame;
  step_speed(f);
  step_fighter(f);
  spray(f);
  step_grains();
  step_fleet(f);
  step_band(f);

  draw_landscape();
  draw_column(f);
  draw_fleet(f);
  draw_grains();
  draw_fighter(f);
  draw_band();
  draw_small_logo(f);
  return f >= title_frame && draw_title_slide();
}

}  // namespace

void opening_demo() {
  open_screen_pictures(LoadGroup::OpeningDemo);
  load_music(0);
  switch_music(0);
  load_stage_pictures(0);
  start_scene();
  demo_scene_begin();
  for (;;) {
    if (demo_scene_skip()) break;
    // The last frame leaves the finished title picture for the title to
    // draw over; it is not shown on its own.
    if (draw_scene_frame()) break;
    if (!demo_scene_end_frame()) break;
  }
  close_screen_pictures(LoadGroup::OpeningDemo);
}
