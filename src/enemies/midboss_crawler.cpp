// Kind 15, the crawler: the mid-boss of stages 3 and 4, worth 9000 at eight
// times the score. Stage 3 sends two of them, and the map's second half
// waits until both are gone (the enemy updater makes that jump). Each swings
// round the screen in a 400-frame circuit of four legs, mirrored for one
// that came in above the middle. From the fan under its nose it fires fans
// of bullets that widen and slow as the fan runs; between fans it raises its
// arm and fires growing bars from the arm's tip (in stage 4 a laser from the
// lens at its nose). After 2000 frames it stops and rams the craft.
//
// In stage 4 it keeps to the craft's height, fans more often, and holds the
// middle band of the map (spawn gate 3) shut while it lives.
#include "core/audio.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/common_frames.h"
#include "enemies/common_kinds.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/effects.h"
#include "play/player.h"

namespace {

namespace frames = common_frames::crawler;

enum Phase : int32_t { entering = 0, circling = 1, braking = 2, ramming = 3 };
enum Arm : int32_t { stowed = 0, raising = 1, firing = 2, lowering = 3 };

constexpr int32_t fan_length = 64;  // the fan counter runs 0, 2, .. up to this
constexpr int32_t level = 512, upright = 768;

// `angle` stays 512: the crawler never turns its hull.
int32_t& phase(GameObject& e) { return e.work_i[0]; }
int32_t& heading(GameObject& e) { return e.work_i[1]; }
int32_t& came_from_above(GameObject& e) { return e.work_i[2]; }
int32_t& fan(GameObject& e) { return e.work_i[3]; }
int32_t& fan_volleys(GameObject& e) { return e.work_i[4]; }
int32_t& arm(GameObject& e) { return e.work_i[5]; }
int32_t& arm_time(GameObject& e) { return e.work_i[6]; }
int32_t& arm_angle(GameObject& e) { return e.work_j[0]; }
int32_t& arm_out(GameObject& e) { return e.work_j[1]; }
int32_t& bars_fired(GameObject& e) { return e.work_j[2]; }
int32_t& fan_spin(GameObject& e) { return e.work_j[3]; }

struct CrawlerModel {
  bool stage4;
};

Point arm_tip(GameObject& e) {
  const Point pivot{e.x + px(frames::arm_dx), e.y + px(frames::arm_dy)};
  return ahead(arm_angle(e), frames::arm_length + arm_out(e), pivot.x, pivot.y);
}

void start(GameObject& e) {
  start_defaults(e, 9000);
  e.work_d = 9000;
  e.multiplier = 8;
  e.hit_w[0] = 85;
  e.hit_h[0] = 40;
  e.speed = 0;
  came_from_above(e) = e.y < 0;
  phase(e) = entering;
  heading(e) = 512;
  fan(e) = fan_volleys(e) = 0;
  arm(e) = stowed;
  arm_angle(e) = level;
  arm_out(e) = bars_fired(e) = fan_spin(e) = 0;
  e.angle = 512;
  set_part(e, frames::hull_part, frames::hull_frame, 512, {0, 0});
  set_part(e, frames::arm_part, frames::arm_frame, level, {px(frames::arm_dx), px(frames::arm_dy)});
  const Point tip = arm_tip(e);
  set_part(e, frames::tip_part, frames::tip_frame, level, {tip.x - e.x, tip.y - e.y});
  set_part(e, frames::fan_part, frames::fan_frame, 0, {px(frames::fan_dx), px(frames::fan_dy)});
  e.state = 2;
}

// The point of the current leg of the circuit.
Point leg_target(GameObject& e, const CrawlerModel& m) {
  // Stage 3 swings to the top and bottom of the screen; stage 4 only 40 px
  // above and below the craft.
  const int32_t high = m.stage4 ? player.y - px(40) : px(-220);
  const int32_t low = m.stage4 ? player.y + px(40) : px(220);
  const Point from_below[4] = {{px(-100), player.y}, {px(240), high}, {px(320), player.y}, {px(240), low}};
  const Point from_above[4] = {{px(320), player.y}, {px(240), low}, {px(-100), player.y}, {px(240), high}};
  const int leg = ((e.counter - 40) / 100) % 4;
  Point t = came_from_above(e) ? from_above[leg] : from_below[leg];
  // Never let the craft slip behind it.
  const bool above = came_from_above(e);
  if (e.x - px(above ? 40 : 100) < player.x) t.x = player.x + px(above ? 100 : 40);
  return {std::clamp(t.x, px(-220), px(320)), std::clamp(t.y, px(-220), px(220))};
}

void move(GameObject& e, const CrawlerModel& m) {
  switch (phase(e)) {
    case entering:
      speed_up_every_second_frame(e, 24);
      heading(e) = turn_toward(4, aim_at_player(e), heading(e));
      if (e.counter >= 40) phase(e) = circling;
      break;
    case circling: {
      const Point t = leg_target(e, m);
      heading(e) = turn_toward(8, aim_angle(t.x, t.y, e.x, e.y), heading(e));
      if (e.counter % 3 == 0) ease_toward(e.speed, distance_px(e.x, e.y, t.x, t.y) / 24 + 12);
      if (e.counter > 2000 && fan(e) >= fan_length && arm(e) == stowed) phase(e) = braking;
      break;
    }
    case braking:
      if (brake_and_aim(e, heading(e))) phase(e) = ramming;
      break;
    default:  // ramming
      speed_up_every_second_frame(e, 60);
      break;
  }
  e.vx = e.speed * table_cos(heading(e));
  e.vy = e.speed * table_sin(heading(e));
  // With its arm up it all but stands still, so the bars leave from one place.
  const int32_t slowing = arm(e) == stowed ? 1 : 16;
  e.x += e.vx / slowing;
  e.y += e.vy / slowing;
}

// One volley of the fan. c widens and slows it as the fan runs.
void fire_fan_volley(GameObject& e) {
  const int32_t c = fan(e);
  const int32_t x = e.x + px(frames::fan_dx), y = e.y + px(frames::fan_dy);
  auto shot = [&](int32_t kind, int32_t angle, int32_t base) {
    fire_bullet({.kind = kind, .angle = angle, .base = base, .x = x, .y = y, .safe = false});
  };
  if (hard_plus()) {
    shot(1, 496 - c, 3200 - 10 * c);
    shot(11, 504 - c / 2, 2400 - 10 * c);
    shot(1, 512, 3200 - 10 * c);
    shot(11, 520 + c / 2, 2400 - 10 * c);
    shot(1, 528 + c, 3200 - 10 * c);
  } else {
    for (int32_t a : {416, 512, 608}) {
      shot(1, a, 2500 - 10 * c);
      shot(11, a, 2300 - 10 * c);
    }
  }
  ++fan_volleys(e);
}

void run_fan(GameObject& e, const CrawlerModel& m) {
  if (phase(e) > circling || fan(e) >= fan_length) return;
  // Easy fires the first volley of each fan only.
  const bool volley_allowed = difficulty > 0 || fan_volleys(e) == 0;
  if (volley_allowed && on_period(e.counter, fire_interval_d(m.stage4 ? 12 : 16))) fire_fan_volley(e);
  fan(e) += 2;
}

void fire_from_arm(GameObject& e, const CrawlerModel& m) {
  if (m.stage4) {
    if (arm_time(e) % 2 == 0)
      fire_attached_bullet(512, 12000, enemy_bullet_list, px(frames::laser_dx), px(frames::laser_dy), 46, &e);
    return;
  }
  if (arm_time(e) % 4 != 0) return;
  // Easy and normal fire the first five bars of each raise only.
  if (!hard_plus() && bars_fired(e) >= 5) return;
  const Point tip = arm_tip(e);
  fire_bullet({.kind = 45, .angle = 512, .base = hard_plus() ? 4400 : 3900, .x = tip.x, .y = tip.y, .safe = true});
  ++bars_fired(e);
}

// Between fans, on every 200th frame, the arm rises, fires for as long as it
// is fully out, and is lowered after 100 frames; the next fan follows.
void run_arm(GameObject& e, const CrawlerModel& m) {
  switch (arm(e)) {
    case stowed:
      if (phase(e) == circling && fan(e) >= fan_length && e.counter % 200 == 0) {
        arm(e) = raising;
        arm_time(e) = 0;
        bars_fired(e) = 0;
      }
      return;
    case raising:
      arm_angle(e) = std::min(arm_angle(e) + 8, upright);
      arm_out(e) = std::min(arm_out(e) + 2, frames::arm_reach);
      if (arm_angle(e) == upright && arm_out(e) == frames::arm_reach) arm(e) = firing;
      break;
    case firing:
      fire_from_arm(e, m);
      break;
    default:  // lowering
      arm_angle(e) = std::max(arm_angle(e) - 8, level);
      arm_out(e) = std::max(arm_out(e) - 2, 0);
      if (arm_angle(e) == level && arm_out(e) == 0) {
        arm(e) = stowed;
        fan(e) = fan_volleys(e) = 0;
      }
      return;
  }
  if (++arm_time(e) >= 100) arm(e) = lowering;
}

void place_parts(GameObject& e) {
  e.part_angle[frames::arm_part] = arm_angle(e);
  const Point tip = arm_tip(e);
  set_part(e, frames::tip_part, frames::tip_frame, arm_angle(e), {tip.x - e.x, tip.y - e.y});
  // The fan idles slowly and races while it fires.
  fan_spin(e) = wrap_angle(fan_spin(e) + (fan(e) < fan_length && phase(e) <= circling ? 48 : 8));
  e.part_angle[frames::fan_part] = fan_spin(e);
  const int32_t deck = e.hp < e.work_d / 2 ? frames::deck_damaged : frames::deck;
  e.frame = deck + (e.counter / 8) % 2;
}

void live(GameObject& e, const CrawlerModel& m) {
  count_frame(e);
  move(e, m);
  run_fan(e, m);
  run_arm(e, m);
  place_parts(e);
}

// Its death cancels every bullet on the screen; the great burst comes on
// the second frame, and stage 4's crawler takes one frame longer to go.
void break_up(GameObject& e, const CrawlerModel& m) {
  ++e.state_timer;
  bullet_cancel_timer = 20;
  spawn_effect(0, effect_list, e.x, e.y, 0, 0, 1, 0);
  spawn_effect(0, effect_list, e.x, e.y, 20, 3, 0, 8);
  if (e.state_timer == 2) {
    spawn_smoke(256, smoke_list, e.x, e.y, 2);
    play_se(6, e.x);
    for (const BlastPoint p : {BlastPoint{-60, 0}, BlastPoint{60, -30}, BlastPoint{60, 30}})
      spawn_effect(10, effect_list, e.x + px(p.dx_px), e.y + px(p.dy_px), 20, 102, 1, 2);
    for (const BlastPoint p : {BlastPoint{-60, -20}, BlastPoint{-60, 20}})
      spawn_effect(0, effect_list, e.x + px(p.dx_px), e.y + px(p.dy_px), 16, 102, 2, 4);
  }
  if (e.state_timer >= (m.stage4 ? 3 : 2)) e.state = 0;
}

void step_crawler(GameObject& e, const CrawlerModel& m) {
  if (m.stage4 && e.state != 0) spawn_gate[3 - 1] = 8;
  run_kind(
      e, start, [&](GameObject& s) { live(s, m); }, [&](GameObject& s) { break_up(s, m); });
}

}  // namespace

void step_crawler_midboss(GameObject& self) { step_crawler(self, {.stage4 = false}); }
void step_crawler_midboss4(GameObject& self) { step_crawler(self, {.stage4 = true}); }
