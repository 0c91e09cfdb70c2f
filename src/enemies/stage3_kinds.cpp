// Stage 3, the desert: the enemies the set pieces release, in the order the
// player meets them.
//   kind 20, rocket: dropped by the transporters, it climbs away up and to
//     the left, trailing puffs.
//   kind 21, launcher: the launch bay under the land ship's hull. It cannot
//     be shot; it rides the hull and, every 600 frames, opens for 120 frames
//     of missile launches (set piece 25).
//   kind 22, drone: what a missile becomes once it has slowed down. It homes
//     for a while, then flies straight on. The bursting variant blows itself
//     up after 80 frames, and whenever it dies it throws a spread of bullets.
#include "enemies/stage3_kinds.h"

#include <span>

#include "core/game_state.h"
#include "core/stage_state.h"
#include "core/stage_stats.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "enemies/stage_script.h"
#include "play/objects.h"
#include "play/player.h"

namespace {

// ---------------------------------------------------------------- kind 20, rocket

namespace rocket_frames = stage3_frames::rocket;

void start_rocket(GameObject& e) {
  start_defaults(e, 15);
  e.score = 0;
  e.hit_w[0] = e.hit_h[0] = rocket_frames::radius;
  e.angle = 640;  // up and to the left
  e.speed = 8;
  e.state = 2;
}

void fly_rocket(GameObject& e) {
  count_frame(e);
  if (e.speed < 60) ++e.speed;
  fly(e, e.angle);
  if (e.counter % 2 == 0) {
    const Point tail = turned(e.angle, 0, rocket_frames::puff_behind, e.x, e.y);
    release_enemy(6, tail.x, tail.y, 0);
  }
  e.frame = rocket_frames::flying + e.counter % 2;
}

// ---------------------------------------------------------------- kind 21, launcher

namespace launcher_frames = stage3_frames::launcher;

constexpr int32_t launch_cycle = 600, launch_opens_at = 450, launch_frames = 120;
constexpr int32_t missile_setpiece = 25;
constexpr int32_t main_turret_slot = 1;

// The land ship's main turret counts its bursts, 1 to 5, in the body's
// rage_flag word. The launcher launches only once the turret has opened
// fire (a count above 0), and a launch period that opens during the fifth,
// silent burst winds the count back to 3.
int32_t& rage_flag(GameObject& body) { return body.work_i[5]; }

int32_t& launch_left(GameObject& e) { return e.work_i[0]; }  // frames of the period still to run
int32_t& launch_base(GameObject& e) { return e.work_i[1]; }  // the period's fire interval base
int32_t& variant(GameObject& e) { return e.work_i[2]; }      // 1 once the main turret is gone
int32_t& shots(GameObject& e) { return e.work_i[3]; }        // missiles of this period so far

// The missiles fan out from straight up toward the right: 0, 50, 100, 150,
// 200, then 50 to 200 again.
int32_t fan_step(int32_t shot) { return shot == 0 ? 0 : 50 * ((shot - 1) % 4 + 1); }

void follow_body(GameObject& e, const GameObject& body) {
  e.x = body.x + e.work_a;
  e.y = body.y + e.work_b;
}

void start_launcher(GameObject& e) {
  start_defaults(e, 14000);
  e.score = 0;
  e.scale = 98;
  e.hit_w[0] = e.hit_h[0] = launcher_frames::half_size;
  e.angle = 512;  // upright under the hull
  launch_left(e) = launch_base(e) = variant(e) = shots(e) = 0;
  if (GameObject* body = e.parent.get()) follow_body(e, *body);
  e.state = 2;
}

void open_launch_period(GameObject& e, GameObject& body) {
  const bool turret_gone = part_alive(body, main_turret_slot) == 0;
  launch_base(e) = turret_gone ? (hard_plus() ? 20 : 13) : 12;
  variant(e) = turret_gone ? 1 : 0;
  launch_left(e) = launch_frames;
  shots(e) = 0;
  ++body.work_c;
  if (rage_flag(body) > 4) rage_flag(body) = 3;
}

void launch_missile(GameObject& e) {
  if (boss_phase <= 0) return;
  // An odd angle makes the missile the bursting variant.
  place_object(setpiece_list, missile_setpiece, e.x, e.y, 800 + variant(e) + fan_step(shots(e)));
  ++current_stats().setpieces_created;
  ++shots(e);
}

// The doors open over the first frames of a period and close over its last.
int32_t door_frame(GameObject& e) {
  const int32_t left = launch_left(e), since = launch_frames - left;
  if (left <= 0) return launcher_frames::closed;
  if (since < launcher_frames::door_frames || left <= launcher_frames::door_frames) return launcher_frames::opening;
  return launcher_frames::open;
}

void run_launcher(GameObject& e) {
  // The body can be freed before the updater ends this part; then there is
  // nothing to ride or to count.
  GameObject* body = e.parent.get();
  if (!body) return;
  follow_body(e, *body);
  count_frame(e);
  if (e.counter % launch_cycle == launch_opens_at) open_launch_period(e, *body);
  if (launch_left(e) > 0) {
    if (on_period(e.counter, fire_interval_d(launch_base(e))) && rage_flag(*body) > 0) launch_missile(e);
    --launch_left(e);
  }
  e.frame = door_frame(e);
}

// Ended with its body, the launcher enters state 3 with its timer still
// running, so its slot is cleared on every frame of the blast, not only a
// first one.
void wreck_launcher(GameObject& e) {
  if (GameObject* body = e.parent.get()) set_part_alive(*body, e.part_slot, 0);
  small_blast(e);
}

// ---------------------------------------------------------------- kind 22, drone

namespace drone_frames = stage3_frames::drone;

int32_t& bursting(GameObject& e) { return e.work_i[0]; }

// The missile that turns into a drone passes its remaining hit points in
// `hp`, plus 1000 for the bursting variant, and its heading in `angle`.
void start_drone(GameObject& e) {
  const int32_t passed_hp = e.hp;
  start_defaults(e, passed_hp);
  e.score = 0;
  e.angle = wrap_angle(e.angle);
  e.speed = 30;
  for (int i = 0; i < 3; ++i) {
    e.hit_w[i] = e.hit_h[i] = drone_frames::radius;
    e.hit_along[i] = drone_frames::circle_along[i];
  }
  bursting(e) = passed_hp >= 1000 ? 1 : 0;
  if (bursting(e)) e.hp = passed_hp - 1000;
  e.state = 2;
  if (e.hp <= 0) e.state = 3;  // nothing left of the missile: it bursts at once
}

void fly_drone(GameObject& e) {
  count_frame(e);
  if (e.counter <= 120)
    e.angle = turn_toward(4, aim_at_player(e), e.angle);
  else
    speed_up_every_second_frame(e, 48);
  fly(e, e.angle);
  e.frame = (bursting(e) ? drone_frames::bursting : drone_frames::plain) + (e.counter / 4) % 2;
  if (bursting(e) && e.counter >= 80) {
    e.state = 3;
    e.state_timer = 0;
  }
}

// Shot, rammed, timed out or caught in the boss's fall: the bursting drone
// throws its spread as it goes, from where it is.
void burst_drone(GameObject& e) {
  if (e.state_timer == 0 && bursting(e)) throw_warhead_spread(e.angle, e.x, e.y);
  small_blast(e);
}

}  // namespace

void throw_warhead_spread(int32_t heading, int32_t x, int32_t y) {
  struct Spoke {
    int32_t turn, base;
  };
  static constexpr Spoke hard_spread[] = {{-240, 1800}, {-120, 1200}, {0, 1800}, {120, 1200}, {240, 1800}};
  static constexpr Spoke spread[] = {{-240, 1200}, {-80, 1200}, {80, 1200}, {240, 1200}};
  const std::span<const Spoke> spokes = hard_plus() ? std::span<const Spoke>(hard_spread) : std::span<const Spoke>(spread);
  for (const Spoke& s : spokes)
    fire_bullet({.kind = 1, .angle = heading + s.turn, .base = s.base, .x = x, .y = y, .safe = false});
}

void step_desert_rocket(GameObject& self) { run_kind(self, start_rocket, fly_rocket, small_blast); }

void step_ship_launcher(GameObject& self) { run_kind(self, start_launcher, run_launcher, wreck_launcher); }

void step_missile_drone(GameObject& self) { run_kind(self, start_drone, fly_drone, burst_drone); }
