// Stage 5's set pieces besides the space bunker, in the order the player
// meets them:
//   kind 23, scenery crawler: a small tug crawling right along the station
//     behind the playfield (rear list); it cannot be reached. Stage 6 runs
//     the same handler.
//   kind 21, bunker gunboat: holds the middle band, chasing a point well
//     ahead of the craft, and burns a long laser along the band below it;
//     it leaves to the left when its time is up.
//   kind 24, drop ship launcher: puts a walker drop ship into the rear list.
//   kind 22, walker drop ship: comes in far behind the playfield, turns in
//     toward the centre, comes forward and sets down the walker mid-boss
//     (a stage 5 enemy); it is never in reach.
#include <algorithm>
#include <cstdlib>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/stage5_boss.h"
#include "core/audio.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "enemies/stage_script.h"
#include "play/effects.h"
#include "play/game_math.h"
#include "play/player.h"
#include "play/scroll.h"

namespace {

namespace frames = stage5_setpiece_frames;

void start_setpiece(GameObject& self, const PartStats& stats) {
  start_part_with(self, stats);
  self.part_kind[0] = 0;
}

}  // namespace

// ---------------------------------------------------------------- kind 23, scenery crawler

namespace {

constexpr struct {
  int16_t speed, top;
} crawler_gears[3] = {{8, 16}, {12, 24}, {16, 32}};

int32_t& crawler_gear(GameObject& c) { return c.work_i[0]; }

}  // namespace

int32_t crawler_speedup_period(int32_t p) { return 16 - 4 * std::clamp(p, 0, 2); }

void step_scenery_crawler(PlayWorld&, GameObject& self) {
  switch (self.state) {
    case 1: {
      // Its row parameter picks its gear and its picture; the controllers
      // give 0 to 2, and anything else is held to them.
      const int32_t p = std::clamp(self.angle, 0, 2);
      start_setpiece(self, {600, 98, 0, 1, {{14, 14, 0, 0}}});
      crawler_gear(self) = p;
      self.frame = p;
      self.speed = crawler_gears[p].speed;
      self.angle = 512;  // drawn as painted, heading right
      self.work_e = 0;
      // Where the scenery is drawn flat (stage 6), from its top-left corner.
      self.part_dx[0] = frames::crawler_half_w;
      self.part_dy[0] = frames::crawler_half_h;
      break;
    }
    case 2: {
      if (!setpiece_live(self)) break;
      fly(self, self.work_e);
      const int32_t p = crawler_gear(self);
      if (self.counter % crawler_speedup_period(p) == 0 && self.x > 0 && self.speed < crawler_gears[p].top) ++self.speed;
      count_live_frame(self);
      break;
    }
    case 3:
    case 4: self.state = 0; break;
    default: break;
  }
}

// ---------------------------------------------------------------- kind 21, bunker gunboat

namespace {

constexpr PartStats gunboat_stats{7200, 100, 0, 8, {{70, 32, -18, 0}, {12, 82, 25, 0}, {113, 4, -11, 69}}};
constexpr int32_t band_gate = 3 - 1;  // the middle band's gate
constexpr int16_t laser_dx = -163, laser_dy = 70;
constexpr int32_t beam_frames = 280, beam_head_frames = 50;
constexpr int32_t flare_on_screen_px = 356;

enum : int32_t { braking_in = 0, holding = 1, stopping = 2, leaving = 3 };
int32_t& move_phase(GameObject& g) { return g.work_i[0]; }
int32_t& beam_age(GameObject& g) { return g.work_i[1]; }  // frames of the running beam + 1; 0 none

// While holding the band it pauses and lunges in turns: halted for the
// first and third quarter of every 400 frames, then out to a point 480 and
// then 360 px ahead of the craft. Its target, halted or not, is kept at least
// 140 px right of the craft and inside 0..320 px, -35..40 px: a halted boat
// slows to a stop where it is, unless the craft has come too close (or it
// has drifted outside that box), and then it moves off to the kept point as
// it would in a lunge. (A halt taken literally as "distance / 32 + 4" would
// never stop at all; a halt that ignored the two rules would let the craft
// sit on it.)
struct ChaseTarget {
  int32_t x, y;
  bool halt;
};
ChaseTarget chase_target(const GameObject& self) {
  const int32_t c = self.counter % 400;
  const bool halt_window = c <= 100 || (c >= 201 && c <= 300);
  int32_t tx = self.x, ty = self.y;
  if (!halt_window) {
    tx = player.x + px(c <= 200 ? 480 : 360);
    ty = player.y - px(25);
  }
  tx = std::clamp(std::max(tx, player.x + px(140)), 0, px(320));
  ty = std::clamp(ty, px(-35), px(40));
  return {tx, ty, halt_window && tx == self.x && ty == self.y};
}

void chase(GameObject& self) {
  const ChaseTarget t = chase_target(self);
  const int32_t wanted = t.halt ? 0 : distance_px(self.x, self.y, t.x, t.y) / 32 + 4;
  if (self.counter % 3 == 0) ease_toward(self.speed, wanted);
  if (!t.halt) self.work_e = turn_toward(8, aim_angle(t.x, t.y, self.x, self.y), self.work_e);
}

void move_gunboat(GameObject& self) {
  switch (move_phase(self)) {
    case braking_in:
      if (self.counter % 4 == 0) --self.speed;
      if (self.speed < 0) {
        self.speed = 0;
        move_phase(self) = holding;
      }
      break;
    case holding:
      chase(self);
      if (self.counter > 1600 || scroll_progress > 440) move_phase(self) = stopping;
      break;
    case stopping:
      if (self.counter % 4 == 0 && self.speed > 0) --self.speed;
      if (self.speed <= 0) {
        self.speed = 0;
        self.work_e = 512;
        self.part_frame[0] = 1;  // the engines light
        move_phase(self) = leaving;
      }
      break;
    default:
      if (self.counter % 4 == 0 && self.speed < 48) ++self.speed;
      break;
  }
  fly(self, self.work_e);
}

void run_beam(GameObject& self) {
  if (move_phase(self) == holding && self.counter % 300 == 160 && beam_age(self) == 0) beam_age(self) = 1;
  if (beam_age(self) == 0) return;
  const int32_t age = beam_age(self) - 1;
  if (self.counter % 2 == 0 && age < 160 + 20 * difficulty) {
    const int32_t kind = age < beam_head_frames ? 33 : 34;
    fire_attached_bullet({.kind = kind, .angle = 512, .base = 12000, .dx = self.x + px(laser_dx),
                          .dy = self.y + px(laser_dy), .parent = &self});
  }
  beam_age(self) = age + 1 >= beam_frames ? 0 : beam_age(self) + 1;
}

// The engine flare plays once through while it is on screen.
void run_flare(GameObject& self) {
  int32_t& flare = self.part_frame[0];
  if (self.x > px(flare_on_screen_px) || flare <= 0 || self.counter % 6 != 0) return;
  flare = flare + 1 < frames::gunboat_flare_steps ? flare + 1 : 0;
}

constexpr BlastPoint gunboat_spread[7] = {{-80, 0}, {-40, -24}, {-40, 24}, {0, 0}, {40, -24}, {40, 24}, {80, 0}};
constexpr int se_big_boom = 6;

void gunboat_breaks_up(GameObject& self) {
  bullet_cancel_timer = 20;
  ++self.state_timer;
  if (self.state_timer == 1) {
    spawn_effect(0, effect_list, self.x, self.y, 20, 3, 0, 8);
  } else if (self.state_timer == 2) {
    spawn_smoke(256, smoke_list, self.x, self.y, 2);
    play_se(se_big_boom, self.x);
    for (const BlastPoint& p : gunboat_spread)
      spawn_effect(10, effect_list, self.x + px(p.dx_px), self.y + px(p.dy_px), 20, 102, 1, 2);
  } else {
    self.state = 0;
  }
}

}  // namespace

void step_bunker_gunboat(PlayWorld&, GameObject& self) {
  spawn_gate[band_gate] = 8;
  switch (self.state) {
    case 1:
      start_setpiece(self, gunboat_stats);
      self.speed = 32;
      self.angle = self.work_e = 512;
      set_part(self, 0, 0, 512, {px(frames::gunboat_engine_dx), 0});
      break;
    case 2:
      if (!setpiece_live(self)) break;
      move_gunboat(self);
      run_beam(self);
      run_flare(self);
      count_live_frame(self);
      break;
    case 3: gunboat_breaks_up(self); break;
    default: self.state = 0; break;
  }
}

// ---------------------------------------------------------------- kind 22, walker drop ship

namespace {

constexpr int32_t drop_ship_turns_in_px = -59;
constexpr int32_t drop_ship_comes_forward_px = 150;
constexpr int32_t drop_ship_top_speed = 16;
constexpr int16_t walker_dx = -9, walker_dy = 12;
constexpr int32_t walker_kind = 25;

enum : int32_t { flying_in = 0, braking, turning_in, setting_down, lifting_off };
int32_t& drop_phase(GameObject& d) { return d.work_i[0]; }

// Its scale grows by one every second frame; frame 1 once it is near.
void come_forward(GameObject& self) {
  if (self.counter % 2 == 0) ++self.scale;
  if (self.scale >= 90) self.frame = 1;
}

void run_drop_ship(GameObject& self) {
  switch (drop_phase(self)) {
    case flying_in:
      if (self.x >= px(drop_ship_turns_in_px)) drop_phase(self) = braking;
      break;
    case braking:
      if (--self.speed <= 0) {
        self.speed = 0;
        self.work_e = self.y < 0 ? 128 : 896;  // in toward the centre line
        drop_phase(self) = turning_in;
      }
      break;
    case turning_in:
      if (self.speed < drop_ship_top_speed) ++self.speed;
      if (std::abs(self.y) <= px(drop_ship_comes_forward_px)) come_forward(self);
      if (self.scale >= 96) {
        self.scale = 96;
        drop_phase(self) = setting_down;
      }
      break;
    case setting_down:
      if (--self.speed <= 0) {
        self.speed = 0;
        release_enemy(walker_kind, self.x + px(walker_dx), self.y + px(walker_dy), 512);
        drop_phase(self) = lifting_off;
      }
      break;
    default:
      if (self.scale >= 98) {
        self.state = 0;
        return;
      }
      come_forward(self);
      break;
  }
  fly(self, self.work_e);
}

}  // namespace

void step_walker_drop_ship(PlayWorld&, GameObject& self) {
  switch (self.state) {
    case 1: {
      const int32_t angle = self.angle;
      // Far behind the playfield: below 98 it can never be shot or touched.
      start_setpiece(self, {600, 80, 0, 1, {{14, 14, 0, 0}}});
      self.angle = angle;
      self.speed = 30;
      self.work_e = 0;
      break;
    }
    case 2:
      if (setpiece_live(self)) {
        run_drop_ship(self);
        count_live_frame(self);
      }
      break;
    default: self.state = 0; break;
  }
}

// ---------------------------------------------------------------- kind 24, drop ship launcher

void step_drop_ship_launcher(PlayWorld& world, GameObject& self) {
  if (self.state == 1 && boss_phase > 0) place_object(*world.setpieces2, 22, self.x, self.y, self.angle);
  self.state = 0;
}
