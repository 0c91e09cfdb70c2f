// The small pieces of flying that the enemy kinds share: moving along a
// heading, aiming at the craft or a point, easing a speed toward a target,
// points turned with a facing, the fire-period test and the life cycle.
#pragma once

#include <algorithm>
#include <cstdint>

#include "enemies/enemies.h"
#include "enemies/units.h"
#include "play/game_math.h"
#include "play/objects.h"

// Whole pixels of a position, truncating toward zero.
constexpr int32_t whole_px(int32_t units) { return units / 1024; }

struct Point {
  int32_t x, y;
};

// One frame along `heading` at the object's speed (1/8 px per frame); the
// velocity is kept in vx, vy.
void fly(GameObject& e, int32_t heading);

// The counter every kind keeps, stepped once per live frame.
inline void count_frame(GameObject& e) { e.counter = (e.counter + 1) % 65535; }

// Direction from a point to the craft.
int32_t aim_at_player(int32_t x, int32_t y);
inline int32_t aim_at_player(const GameObject& e) { return aim_at_player(e.x, e.y); }

// Whole-pixel distance between two points.
int32_t distance_px(int32_t x0, int32_t y0, int32_t x1, int32_t y1);

// One step of a speed toward a target speed.
inline void ease_toward(int32_t& speed, int32_t target) {
  if (speed < target)
    ++speed;
  else if (speed > target)
    --speed;
}

// The point (across, along) px from (x, y), turned with angle a; for a
// left-facing object a negative along is ahead of it.
inline Point turned(int32_t a, int32_t across, int32_t along, int32_t x, int32_t y) {
  return {offset_x(a, across, along, x), offset_y(a, across, along, y)};
}
// The point `ahead_px` ahead of (x, y) along angle a.
inline Point ahead(int32_t a, int32_t ahead_px, int32_t x, int32_t y) { return turned(a, 0, -ahead_px, x, y); }

// A frame of a looping animation of `count` pictures from `first`, stepped
// every `period` counts: whatever the counter, the frame stays inside them.
inline int32_t looped_frame(int32_t counter, int32_t period, int32_t first, int32_t count) {
  return first + (counter / period) % count;
}

// Fire-period test: the counter is a multiple of the period the interval
// routine gave (the routines never give less than 1).
inline bool on_period(int32_t counter, int32_t period) { return counter % period == 0; }

// The target x that so many kinds chase: lead_px right of the craft, held
// within min_px..max_px.
inline int32_t ahead_of_player_x(int32_t lead_px, int32_t min_px, int32_t max_px) {
  return std::clamp(player.x + px(lead_px), px(min_px), px(max_px));
}

// Places a sub-sprite: its kind and frame in the enemy's own row, an angle and
// an unturned offset in 1/1024 px.
inline void set_part(GameObject& e, int i, int32_t frame, int32_t angle, Point offset) {
  e.part_kind[i] = e.kind;
  e.part_frame[i] = frame;
  e.part_angle[i] = angle;
  e.part_dx[i] = offset.x;
  e.part_dy[i] = offset.y;
}

// The life cycle of a kind: state 1 runs its start (defaults, then state 2),
// a state-2 frame runs its live step once the enemy has gone live, and
// state 3 its death sequence. State 0 does nothing.
template <typename Start, typename Live, typename Die>
void run_kind(GameObject& e, Start&& start, Live&& live, Die&& die) {
  if (e.state == 1)
    start(e);
  else if (e.state == 2 && going_live(e))
    live(e);
  else if (e.state == 3)
    die(e);
}

// The defaults of a kind's first update: hit points and an equal score, full
// scale (drawn, shot and touching), and the counters and delay at 0.
inline void start_defaults(GameObject& e, int32_t hp) {
  e.hp = e.score = hp;
  e.scale = 100;
  e.counter = e.tick = e.frame = e.state_timer = e.delay = 0;
}

// Speed +1 on every second frame of the counter, up to `top`.
inline void speed_up_every_second_frame(GameObject& e, int32_t top) {
  if (e.counter % 2 == 0 && e.speed < top) ++e.speed;
}

// Braking before a charge: the speed falls by one when `brake_now`; once it
// is 0 the heading turns on the craft and the charge may begin (true).
inline bool brake_and_aim(GameObject& e, int32_t& heading, bool brake_now = true) {
  if (brake_now) --e.speed;
  if (e.speed > 0) return false;
  e.speed = 0;
  heading = aim_at_player(e);
  return true;
}
