// Kind 7, the glider: a long flat wing worth 40. It glides in along the
// map's heading and coasts to a stop once it is on the screen, then shadows
// the craft from the right for 200 frames with its nose tipped down,
// firing volleys, and finally peels away. From stage 2 on it stops further
// right, keeps out of the bottom of the screen, moves at half the pace and
// leaves along a random upward heading.
#include <cstdlib>

#include "core/game_state.h"
#include "enemies/bullets.h"
#include "enemies/common_frames.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/player.h"

namespace {

namespace frames = common_frames::glider;

enum Phase : int32_t { gliding = 0, shadowing = 1, leaving = 2 };
constexpr int32_t volley_done = 5;  // a volley has five steps, 0..4

// `angle` is the facing: level (512), or nose down (448).
int32_t& phase(GameObject& e) { return e.work_i[0]; }
int32_t& heading(GameObject& e) { return e.work_i[1]; }
int32_t& frames_on_screen(GameObject& e) { return e.work_i[2]; }
int32_t& shadow_left(GameObject& e) { return e.work_i[3]; }
int32_t& volley_step(GameObject& e) { return e.work_i[4]; }
int32_t& volley_aim(GameObject& e) { return e.work_i[5]; }
int32_t& last_aim(GameObject& e) { return e.work_i[6]; }
int32_t& leave_heading(GameObject& e) { return e.work_e; }

constexpr int32_t nose_down = 448;

bool after_stage1() { return current_stage >= 2; }

void start(GameObject& e) {
  heading(e) = wrap_angle(e.angle);
  e.speed = 28;
  e.angle = after_stage1() ? nose_down : 512;
  start_defaults(e, 40);
  e.hit_w[0] = 39;
  e.hit_h[0] = 11;
  phase(e) = gliding;
  frames_on_screen(e) = 0;
  volley_step(e) = volley_done;
  e.state = 2;
}

// Every I(80) a volley of five steps fans across the aim, one step every
// fourth frame; normal fires the middle step, hard and insane the middle and
// both ends.
void fire_volley(GameObject& e) {
  if (e.angle != nose_down) return;
  if (volley_step(e) == volley_done && on_period(e.counter, fire_interval_d(80))) {
    volley_step(e) = 0;
    volley_aim(e) = std::clamp(aim_at_player(e), 512, 640);
  }
  if (volley_step(e) == volley_done || e.counter % 4 != 0) return;
  const int32_t step = volley_step(e)++;
  if (hard_plus() ? step % 2 != 0 : step != 2) return;
  const Point gun = turned(e.angle, frames::gun_across, frames::gun_along, e.x, e.y);
  fire_bullet({.kind = 0, .angle = volley_aim(e) + (step - 2) * 32, .base = 2800, .x = gun.x, .y = gun.y, .safe = true});
}

void shadow(GameObject& e) {
  const int32_t tx = std::min(player.x + px(360), px(310));
  int32_t aim = aim_angle(tx, player.y, e.x, e.y);
  // Later stages keep it out of the bottom of the screen: low down it flies
  // level instead of diving toward the craft.
  if (after_stage1() && aim < 512 && e.y >= px(80)) aim = aim < 256 ? 0 : 512;
  last_aim(e) = aim;
  heading(e) = turn_toward(4, aim, heading(e));
  e.angle = turn_toward(4, nose_down, e.angle);
  if (e.counter % 2 == 0) {
    // The pace follows the gap between its x and the craft's height.
    int32_t pace = std::clamp(std::abs(whole_px(e.x) - whole_px(player.y)) / 8, 16, 24);
    if (e.x > px(320)) pace = 12;
    if (after_stage1()) pace /= 2;
    ease_toward(e.speed, pace);
  }
  fire_volley(e);
  if (--shadow_left(e) <= 0) {
    phase(e) = leaving;
    leave_heading(e) = after_stage1() ? 540 + game_rand() % 120 : last_aim(e);
  }
}

void live(GameObject& e) {
  count_frame(e);
  switch (phase(e)) {
    case gliding:
      if (e.x < px(after_stage1() ? 310 : 120) && ++frames_on_screen(e) >= 5) --e.speed;
      if (e.speed < 0) {
        e.speed = 0;
        heading(e) = aim_angle(std::min(player.x + px(400), px(310)), player.y, e.x, e.y);
        phase(e) = shadowing;
        shadow_left(e) = 200;
      }
      break;
    case shadowing:
      shadow(e);
      break;
    default:  // leaving
      heading(e) = turn_toward(4, leave_heading(e), heading(e));
      speed_up_every_second_frame(e, 40);
      break;
  }
  fly(e, heading(e));
  e.frame = frames::flying + (e.counter / 3) % 2;
}

}  // namespace

void step_glider(GameObject& self) { run_kind(self, start, live, small_blast); }
