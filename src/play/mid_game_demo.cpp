// The mid-game demo: the robot fighter is launched from its base in a cloud
// of smoke and dust while a mechanic watches, climbs through the sky, the
// enemy fleet gathers in space with its escort wings, and the fortress
// drifts in while wreckage tumbles past. 3201 frames in four cuts.
#include "play/mid_game_demo.h"

#include "core/audio.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "platform/platform.h"
#include "play/demo.h"
#include "play/demo_scene.h"
#include "play/game_math.h"

DemoActorList demo_back_actors;
DemoActorList demo_front_actors;
int32_t demo_cut = 0;

namespace {

// One px in the scene's 1/1024 px positions.
constexpr int32_t px = 1024;

// Kinds of the scene's actors (the row of their pictures).
enum ActorKind : int32_t {
  launch_cradle = 1,
  rising_craft = 2,
  launch_smoke = 3,
  launch_dust = 4,
  mechanic = 5,
  climbing_craft = 6,
  exhaust_puff = 7,
  fleet_leader = 8,
  escort_jet = 9,
  warp_flare = 10,
  fortress = 11,
  wreck_hull = 12,
  wreck_wing = 13,
  escort_interceptor = 14,
};

// Work words of the actors that keep more than their frame and counter.
constexpr int craft_stage = 0;     // rising craft: how wide the dust spreads
constexpr int escort_variant = 0;  // escorts and warp flares: their variant
constexpr int escort_leg = 1;      // escorts: 0 cruise, 1 brake, 2 peel off, 3 recede
constexpr int escort_turned = 2;   // escorts: frames turned so far

// An escort cruises beside its carrier to stop_x, brakes, then peels off
// toward the camera, turning by `turn` for `turn_frames`, and recedes.
struct EscortPath {
  int32_t stop_x_px;
  int32_t turn;
  int32_t turn_frames;
};
// Indexed by an escort's variant, 0..9, which start_actor keeps in range.
constexpr EscortPath escort_paths[10] = {
    {-100, 4, 90},  {40, -4, 80},  {0, 4, 80},     {0, -4, 80},  {-200, -4, 100},
    {-20, 4, 70},   {0, 4, 80},    {0, -4, 80},    {-150, 4, 110}, {-250, -4, 90},
};
constexpr int32_t escort_top_speed = 40;

// A carrier arrives out of a warp: the two halves of the flare round it
// close once they pass these points (px).
constexpr int32_t flare_close_x_px[4] = {-300, -236, -100, -36};

// Fleet leaders: cruising speed by class (0 flagship, 1 carrier, 2 cruiser).
constexpr int32_t leader_speed[3] = {8, 6, 4};

struct Offset {
  int32_t x_px, y_px, variant;
};
// The flagship's jets and flares, and the carriers' interceptors and flares.
constexpr Offset flagship_escorts[4] = {{13, -9, 9}, {13, 9, 4}, {-13, -9, 8}, {-13, 9, 0}};
constexpr Offset carrier_escorts[4] = {{11, -7, 5}, {11, 7, 1}, {-11, -7, 4}, {-11, 7, 0}};
constexpr Offset flagship_flares[2] = {{-32, 0, 0}, {32, 0, 1}};
constexpr Offset carrier_flares[2] = {{-32, 0, 2}, {32, 0, 3}};

// "Every n frames": on the frames whose counter is a positive multiple of n.
bool every(const DemoActor& a, int32_t n) { return a.counter > 0 && a.counter % n == 0; }

// Offsets are in px and scaled to the scene's units; each member's variant travels as param, which
// start_actor reads.
void spawn_group(DemoActorList& list, const DemoActor& leader, const Offset* group, int count, int32_t kind) {
  for (int i = 0; i < count; ++i)
    spawn_actor(list, leader.x + group[i].x_px * px, leader.y + group[i].y_px * px, group[i].variant, kind);
}

// A puff that grows, fades and is gone once its last picture has faded.
void fade_puff(DemoActor& a, int32_t grow_every, int32_t max_scale, int32_t fade_step) {
  // The puff steps through 12 pictures every 30 frames, grows every grow_every frames up to
  // max_scale, and loses fade_step alpha every 3 frames; it goes only once both the pictures and
  // the alpha are done.
  if (every(a, 30) && a.frame < 12) ++a.frame;
  if (every(a, grow_every) && a.scale < max_scale) ++a.scale;
  if (every(a, 3)) a.alpha -= fade_step;
  if (a.frame >= 12 && a.alpha <= 0) a.phase = 0;
}

// Runs once, on an actor's first update, and sets the kind's own fields over spawn_actor's
// defaults; scale starts at 100 unless the kind sets otherwise.
void start_actor(DemoActor& a) {
  a.scale = 100;
  switch (a.kind) {
    case launch_cradle: a.frame = 0; break;
    case rising_craft:
      a.speed = 0;
      a.direction = 768;
      a.work[craft_stage] = 1;
      break;
    case launch_smoke:
      a.speed = -2;
      a.direction = 768;
      a.alpha = 120;
      a.scale = 60;
      break;
    case launch_dust:
      a.scale = 20;
      a.speed = 1;
      a.direction = a.param;
      a.alpha = 196;
      break;
    case mechanic:
      a.speed = 4;
      a.direction = 512;
      break;
    case climbing_craft:
      a.speed = 20;
      a.direction = 912;
      break;
    case exhaust_puff:
      a.speed = -4;
      a.direction = 912;
      a.alpha = 200;
      a.scale = 60;
      break;
    case fleet_leader: {
      // A class outside 0..2 falls back to 2; the class also picks the picture.
      const int32_t cls = a.param >= 0 && a.param <= 2 ? a.param : 2;
      a.direction = 0;
      a.speed = leader_speed[cls];
      a.frame = cls;
      break;
    }
    case escort_jet:
    case escort_interceptor:
      a.scale = 10;
      a.speed = a.kind == escort_jet ? 8 : 6;
      a.direction = 0;
      // The variant is taken from param before param is overwritten with the heading, which is the
      // angle the escort is drawn at.
      a.work[escort_variant] = a.param >= 0 && a.param <= 9 ? a.param : 0;
      a.param = a.direction;
      a.frame = 0;
      break;
    case warp_flare:
      a.work[escort_variant] = a.param >= 0 && a.param <= 3 ? a.param : 0;
      a.speed = a.work[escort_variant] >= 2 ? 6 : 8;
      a.direction = 0;
      // Odd and even variants show the two halves of the flare.
      a.frame = a.work[escort_variant] & 1;
      a.alpha = 170;
      break;
    case fortress:
      a.speed = 3;
      a.direction = 512;
      break;
    case wreck_hull:
    case wreck_wing:
      a.speed = 28;
      a.alpha = 255;
      // Wreckage heads for the playfield centre (0, 0); param is its starting draw angle, turned
      // by one unit every other frame in wreck_step.
      a.direction = aim_angle(0, 0, a.x, a.y);
      a.param = a.kind == wreck_hull ? 544 : 480;
      break;
    default: break;
  }
}

// For its first 100 frames the craft only makes smoke and dust. After that it speeds up every 8
// frames to 8, widens the dust every 40 frames and cycles pictures 1..4.
void rising_craft_step(DemoActorList& list, DemoActor& a) {
  int32_t& stage = a.work[craft_stage];
  if (a.counter > 100) {
    if (every(a, 8) && a.speed < 8) ++a.speed;
    if (every(a, 40)) ++stage;
    if (every(a, 2)) a.frame = a.frame % 4 + 1;
  }
  // The random param only turns the puff's picture; smoke always heads the way start_actor set.
  if (a.counter % 3 == 0) spawn_actor(list, a.x, a.y + 38 * px, game_rand() % 1024, launch_smoke);
  // Dust starts on counter 0, after start_actor has set stage to 1, and stage only grows, so the %
  // below never divides by zero.
  if (a.counter % 8 == 0 && a.counter < 320) {
    const int32_t r1 = game_rand();
    const int32_t r2 = game_rand();
    const int32_t r3 = game_rand();
    // Stage s spreads dust over x from -s to s - 1 px and y from 133 - s to 132 px, heading
    // 512..1023. The three draws come in a fixed order, so the seeded scene repeats exactly.
    spawn_actor(list, (r3 % (2 * stage) - stage) * px, (132 - r2 % stage) * px, r1 % 512 + 512, launch_dust);
  }
}

// For 100 frames the mechanic walks, cycling pictures 0..3 every 12 frames. Then the pictures run
// up to 7, and from picture 5 the mechanic stands still.
void mechanic_step(DemoActor& a) {
  if (a.counter < 100) {
    if (every(a, 12)) a.frame = (a.frame + 1) % 4;
    return;
  }
  if (a.counter % 12 == 0 && a.frame < 7) ++a.frame;
  if (a.frame > 4) a.speed = 0;
}

// Legs run in order 0 to 3 in work[escort_leg]; each case moves it on at most one leg per frame.
void fly_escort(DemoActor& a) {
  const EscortPath& path = escort_paths[a.work[escort_variant]];
  int32_t& step = a.work[escort_leg];
  switch (step) {
    case 0:
      // Leg 0 ends once x reaches the path's stop point.
      if (a.x >= path.stop_x_px * px) step = 1;
      break;
    case 1:
      // Braking loses one speed every other frame.
      if (every(a, 2) && a.speed > 0) --a.speed;
      if (a.speed <= 0) step = 2;
      break;
    case 2:
      if (every(a, 2) && a.speed < escort_top_speed) ++a.speed;
      // While peeling off, the escort turns every frame, grows by 2 a frame to full size, and
      // keeps speeding up to escort_top_speed; after turn_frames frames it recedes.
      a.direction = wrap_angle(a.direction + path.turn);
      if (a.scale < 100) a.scale = a.scale + 2 > 100 ? 100 : a.scale + 2;
      if (++a.work[escort_turned] >= path.turn_frames) step = 3;
      break;
    default:
      // Receding shrinks by 1 a frame, and the escort goes once scale drops below 10.
      if (--a.scale < 10) a.phase = 0;
      break;
  }
  // Keeps the picture facing the direction of travel.
  a.param = a.direction;
}

// Every 8 frames wreckage slows by 1. Every other frame it changes picture, turns (hull one way,
// wing the other), fades by 2 and shrinks by 1, and it goes below scale 10.
void wreck_step(DemoActor& a) {
  if (every(a, 8) && a.speed > 0) --a.speed;
  if (every(a, 2)) {
    a.frame = (a.frame + 1) % 8;
    a.param += a.kind == wreck_hull ? -1 : 1;
    a.alpha -= 2;
    --a.scale;
  }
  if (a.scale < 10) a.phase = 0;
}

// Phase 1 runs start_actor once, before the first kind step, so every step sees the kind's
// settings.
void step_actor(DemoActorList& list, DemoActor& a) {
  if (a.phase == 1) {
    start_actor(a);
    a.phase = 2;
  }
  switch (a.kind) {
    case launch_cradle: break;
    case rising_craft: rising_craft_step(list, a); break;
    case launch_smoke: fade_puff(a, 4, 100, 1); break;
    case launch_dust:
      if (every(a, 24) && a.frame < 5) ++a.frame;
      if (every(a, 2) && a.scale < 100) ++a.scale;
      if (a.frame >= 4 && every(a, 4)) --a.alpha;
      if (a.frame >= 5 && a.alpha <= 0) a.phase = 0;
      break;
    case mechanic: mechanic_step(a); break;
    case climbing_craft:
      if (every(a, 2)) a.frame = (a.frame + 1) % 4;
      if (a.counter % 3 == 0) spawn_actor(list, a.x - 10 * px, a.y + 9 * px, game_rand() % 1024, exhaust_puff);
      break;
    case exhaust_puff: fade_puff(a, 3, 120, 2); break;
    case fleet_leader:
      // Class 0 and 1 leaders spawn their groups on their first step; param still holds the class
      // because start_actor leaves it alone for leaders. Class 2 spawns none. The new actors join
      // this list's tail and are stepped later this frame.
      if (a.counter == 0 && a.param == 0) {
        spawn_group(list, a, flagship_escorts, 4, escort_jet);
        spawn_group(list, a, flagship_flares, 2, warp_flare);
      } else if (a.counter == 0 && a.param == 1) {
        spawn_group(list, a, carrier_escorts, 4, escort_interceptor);
        spawn_group(list, a, carrier_flares, 2, warp_flare);
      }
      break;
    case escort_jet:
    case escort_interceptor: fly_escort(a); break;
    case warp_flare:
      // Past its closing point, a flare shrinks by 1 a frame and goes at scale 0.
      if (a.x >= flare_close_x_px[a.work[escort_variant]] * px && --a.scale <= 0) a.phase = 0;
      break;
    case fortress: break;
    case wreck_hull:
    case wreck_wing: wreck_step(a); break;
    default:
      // A kind the scene does not know would stay for ever: it goes at once.
      a.phase = 0;
      return;
  }
  // Motion follows the kind's step: speed 8 at heading 0 moves x by 8 × 127 = 1016 a frame, about
  // 1 px.
  a.vx = a.speed * table_cos(a.direction);
  a.vy = a.speed * table_sin(a.direction);
  a.x += a.vx;
  a.y += a.vy;
  ++a.counter;
}

// Repairs the neighbours, or head and tail at the list's ends, then frees the actor; the pointer
// is dead afterwards.
void unlink_actor(DemoActorList& list, DemoActor* a) {
  (a->prev ? a->prev->next : list.head) = a->next;
  (a->next ? a->next->prev : list.tail) = a->prev;
  delete a;
}

// Pictures: row 0 the backdrops, row k the actors of kind k.
int32_t actor_picture(const DemoActor& a) {
  // A frame outside 0..15 draws picture 0, so the index never leaves the kind's row of 16.
  const int32_t frame = a.frame >= 0 && a.frame < 16 ? a.frame : 0;
  return mid_demo_sprites[a.kind * 16 + frame];
}

void draw_actor(const DemoActor& a) {
  if (a.phase == 0 || a.kind < 1 || a.kind > 14) return;
  if (a.alpha <= 0) return;
  if (a.alpha < 255) set_blend(BlendMode::Alpha, a.alpha);
  // Adding 320 × 1024 and 224 × 1024 turns centre-based 1/1024 px into screen px: x 0 becomes 320.
  const int32_t sx = (a.x + 327680) / 1024;
  const int32_t sy = (a.y + 229376) / 1024;
  const int32_t pic = actor_picture(a);
  if (a.kind == launch_cradle) {
    // The cradle always draws at a fixed screen spot, whatever its position.
    draw_picture(283, 278, pic);
  } else if (a.kind == warp_flare) {
    // A flare is a quad 64 px wide whose height is 56 px at scale 100, thinning with scale: scale
    // 50 gives t 14, so 28 px.
    const int32_t t = a.scale * 28 / 100;
    draw_picture_quad(sx - 32, sy - t, sx + 32, sy - t, sx + 32, sy + t, sx - 32, sy + t, pic);
  } else {
    // A param of 512 draws the picture unrotated; other values turn it in proportion to param −
    // 512.
    draw_picture_rotated(sx, sy, a.scale / 100.0, (a.param - 512) * 0.006135, pic);
  }
  if (a.alpha < 255) set_blend(BlendMode::None, 0);
}

void draw_actors(const DemoActorList& list) {
  for (const DemoActor* a = list.head; a; a = a->next) draw_actor(*a);
}

void draw_backdrop() {
  switch (demo_cut) {
    case 0: draw_picture(0, 0, mid_demo_sprites[mid_demo_pic::sky_backdrop]); break;
    case 1: draw_picture(0, 0, mid_demo_sprites[mid_demo_pic::high_sky]); break;
    case 2:
      draw_picture(0, 0, mid_demo_sprites[mid_demo_pic::space]);
      // The space picture is tiled at heights 0 and 240.
      draw_picture(0, 240, mid_demo_sprites[mid_demo_pic::space]);
      break;
    default:
      draw_picture(0, 0, mid_demo_sprites[mid_demo_pic::lower_band]);
      draw_picture(0, 160, mid_demo_sprites[mid_demo_pic::upper_band]);
      draw_picture(0, 320, mid_demo_sprites[mid_demo_pic::lower_band]);
      break;
  }
}

// Emptying both lists removes the previous cut's actors along with it.
void start_cut(int32_t cut) {
  empty_actor_list(demo_back_actors);
  empty_actor_list(demo_front_actors);
  demo_cut = cut;
}

// The wreckage that streams past the fortress from frame 2400: kinds 12 and
// 13 in turn, at these heights in turn.
constexpr int32_t wreck_heights_px[4] = {-250, 130, -130, 250};

}  // namespace

// The list owns the actor until unlink_actor frees it. Phase 1 makes its first update run
// start_actor, and being at the tail means update_actors still reaches it when it is spawned
// mid-update.
DemoActor* spawn_actor(DemoActorList& list, int32_t x, int32_t y, int32_t param, int32_t kind) {
  auto* a = new DemoActor{};
  a->x = x;
  a->y = y;
  a->param = param;
  a->kind = kind;
  a->phase = 1;
  a->alpha = 255;
  a->prev = list.tail;
  (list.tail ? list.tail->next : list.head) = a;
  list.tail = a;
  return a;
}

// next is taken only after the step, so actors appended during the step are stepped in the same
// pass.
void update_actors(DemoActorList& list) {
  for (DemoActor* a = list.head; a;) {
    DemoActor* next = nullptr;
    if (a->phase != 0) step_actor(list, *a);
    // Read after the step: the step may have appended actors behind it.
    next = a->next;
    if (a->phase == 0) unlink_actor(list, a);
    a = next;
  }
}

void empty_actor_list(DemoActorList& list) {
  while (list.head) unlink_actor(list, list.head);
}

int actor_count(const DemoActorList& list) {
  int n = 0;
  for (const DemoActor* a = list.head; a; a = a->next) ++n;
  return n;
}

// Called after both lists are updated, so actors spawned at frame N get their first step, and
// start_actor, at N + 1.
void demo_frame_events(int32_t frame) {
  DemoActorList& back = demo_back_actors;
  switch (frame) {
    case 0:
      start_cut(0);
      spawn_actor(back, 0, 88 * px, 512, launch_cradle);
      spawn_actor(back, 0, 88 * px, 512, rising_craft);
      spawn_actor(demo_front_actors, 110 * px, 244 * px, 512, mechanic);
      return;
    case 600:
      start_cut(1);
      spawn_actor(back, -400 * px, 280 * px, 512, climbing_craft);
      return;
    case 1000: {
      start_cut(2);
      struct Ship {
        int32_t x_px, y_px, cls;
      };
      // cls goes to the leader as param: four class 2, two class 1 and one class 0.
      constexpr Ship fleet[7] = {{-160, -120, 2}, {-260, 80, 2}, {-360, 120, 2}, {-400, -40, 2},
                                 {-120, -180, 1}, {-240, 180, 1}, {-360, 0, 0}};
      for (const Ship& s : fleet) spawn_actor(back, s.x_px * px, s.y_px * px, s.cls, fleet_leader);
      return;
    }
    case 1900:
      start_cut(3);
      spawn_actor(back, 410 * px, -5 * px, 512, fortress);
      return;
    case 2100: spawn_actor(back, -360 * px, -240 * px, 512, wreck_hull); return;
    case 2200: spawn_actor(back, -360 * px, 240 * px, 512, wreck_wing); return;
    default: break;
  }
  // 2400, then 2480 and every 60 frames up to 2960.
  int32_t wave = -1;
  // Frame 2400 is wave 0, and 2480..2960 are waves 1..9: frame 2540 is wave 2, a hull at height
  // -130.
  if (frame == 2400)
    wave = 0;
  else if (frame >= 2480 && frame <= 2960 && (frame - 2480) % 60 == 0)
    wave = 1 + (frame - 2480) / 60;
  if (wave < 0) return;
  spawn_actor(back, -360 * px, wreck_heights_px[wave % 4] * px, 512, wave % 2 == 0 ? wreck_hull : wreck_wing);
}

// Around cut frame c the width is 16 at c and falls by one a frame to 1 at c + 15; the 15 frames
// before the next cut rise from 1 to 15. So 585 gives 1, 599 gives 15, 600 gives 16 and 601 gives
// 15.
int32_t demo_wipe_width(int32_t frame) {
  for (int32_t cut : demo_cut_frames) {
    if (frame == cut) return 16;
    if (frame > cut && frame <= cut + 15) return cut - frame + 16;
  }
  for (int i = 1; i <= 4; ++i) {
    const int32_t next = i < 4 ? demo_cut_frames[i] : demo_last_frame;
    if (frame >= next - 15 && frame < next) return frame - next + 16;
  }
  return frame == demo_last_frame ? 16 : 0;
}

void draw_demo_frame(int32_t frame) {
  draw_backdrop();
  draw_actors(demo_back_actors);
  if (demo_cut == 0) draw_picture(0, 315, mid_demo_sprites[mid_demo_pic::sky_foreground]);
  draw_actors(demo_front_actors);
  const int32_t w = demo_wipe_width(frame);
  if (w <= 0) return;
  const uint32_t black = make_colour(0, 0, 0);
  // 40 stripes 16 px apart span 640 px.
  for (int i = 0; i < 40; ++i) draw_box(16 * i, 0, 16 * i + w, screen_h, black);
}

// Both lists are emptied before and after, so no actor enters or outlives the scene. Each frame
// runs in a fixed order: skip check, updates, frame events, then drawing.
void mid_game_demo() {
  empty_actor_list(demo_back_actors);
  empty_actor_list(demo_front_actors);
  open_screen_pictures(LoadGroup::MidDemo);
  load_music(8);
  switch_music(0);
  load_stage_pictures(0);
  // Seed 1 makes the random smoke, dust and exhaust the same on every showing.
  seed_game_rand(1);
  demo_cut = 0;
  demo_scene_begin();
  while (stage_frame <= demo_last_frame) {
    if (demo_scene_skip()) break;
    update_actors(demo_back_actors);
    update_actors(demo_front_actors);
    demo_frame_events(stage_frame);
    draw_demo_frame(stage_frame);
    if (!demo_scene_end_frame()) break;
  }
  close_screen_pictures(LoadGroup::MidDemo);
  empty_actor_list(demo_back_actors);
  empty_actor_list(demo_front_actors);
}
