// Kind 3, the diver: a dart worth 30. With a map parameter below 100 it
// dives down-left to the height the parameter names, levels out and streaks
// away to the left; with 100 or more it comes straight at the craft and
// turns away once it is well inside the screen. Only hard and insane give it
// guns, fired on the straight approach. If the craft is already level with
// it or past it when it appears, it starts over from the right edge.
#include "core/game_state.h"
#include "enemies/bullets.h"
#include "enemies/common_frames.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/player.h"
#include "play/scroll.h"

namespace {

namespace frames = common_frames::diver;

enum Phase : int32_t { diving = 0, levelling = 1, approaching = 2, turning_away = 3 };

int32_t& phase(GameObject& e) { return e.work_i[0]; }
int32_t& heading(GameObject& e) { return e.work_i[1]; }
int32_t& level_y(GameObject& e) { return e.work_i[2]; }

int32_t approach_heading(const GameObject& e) { return std::clamp(aim_at_player(e), 384, 640); }

void start(GameObject& e) {
  int32_t param = e.angle;
  if (player.x >= e.x) {
    e.x = px(380);
    param = 6;
  }
  start_defaults(e, 30);
  e.hit_w[0] = e.hit_h[0] = 17;
  if (param < 100) {
    phase(e) = diving;
    heading(e) = 384;
    e.speed = 64;
    level_y(e) = px(param * 40 - 244);
  } else {
    if (player.x > px(200)) e.y = player.y;
    phase(e) = approaching;
    heading(e) = approach_heading(e);
    e.speed = 32;
  }
  e.angle = heading(e);
  e.state = 2;
}

void fire_wing_guns(GameObject& e) {
  if (!hard_plus() || !on_period(e.counter, fire_interval_c(12))) return;
  for (int32_t across : {-frames::gun_across, frames::gun_across}) {
    const Point gun = turned(heading(e), across, 0, e.x, e.y);
    fire_bullet({.kind = 1, .angle = heading(e), .base = 3200, .x = gun.x, .y = gun.y, .safe = true});
  }
}

void live(GameObject& e) {
  count_frame(e);
  switch (phase(e)) {
    case diving:
      if (e.y >= level_y(e)) phase(e) = levelling;
      break;
    case levelling:
      heading(e) = turn_toward(3, 512, heading(e));
      if (heading(e) < 448)
        e.speed = std::max(12, e.speed - 1);
      else
        e.speed = std::min(60, e.speed + 1);
      break;
    case approaching:
      if (e.x <= px(260)) {
        e.speed = 20;
        phase(e) = turning_away;
      } else {
        heading(e) = approach_heading(e);
        fire_wing_guns(e);
      }
      break;
    default:  // turning away
      heading(e) = turn_toward(2, 512, heading(e));
      e.speed = std::min(60, e.speed + 1);
      break;
  }
  fly(e, heading(e));
  e.x -= scroll_speed / 2;  // the ground it flies over falls behind
  e.angle = heading(e);
  e.frame = frames::flying + (e.counter / 3) % 2;
}

}  // namespace

void step_diver(GameObject& self) { run_kind(self, start, live, small_blast); }
