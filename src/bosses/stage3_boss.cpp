// Stage 3's boss, the land ship: an invulnerable body that rolls in from the
// right along the ground and then keeps level with the craft, well ahead of
// it, carrying five parts in fixed slots:
//   the hull core (slot 0, kind 2), the main turret (slot 1, kind 3), the
//   triple hatch gun (slot 2, kind 4), the sweeping gun (slot 3, kind 5) and
//   the launch bay under the hull (slot 4, an enemy of kind 21).
// The main turret's laser comes in a cycle of five bursts, the fifth of them
// silent; the launcher winds the burst count back from 5 to 3 every launch
// period, so once it runs the turret alternates a firing and a silent burst.
// The hull core holds its fire until the turret is gone; then the ship pulls
// in closer and the core throws up salvos of bursting shells.
// Destroyed, the wreck stays where it fell and rolls off with the scenery
// until the stage ends.
#include "bosses/stage3_boss.h"

#include <algorithm>
#include <cmath>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "enemies/stage3_kinds.h"
#include "play/game_math.h"
#include "play/player.h"
#include "play/scroll.h"

namespace {

namespace frames = stage3_setpiece_frames;

// ---------------------------------------------------------------- the parts

// The ship's set-piece parts in the order it builds them (the order they are
// drawn: the hull first, its guns over it); it watches the core and the
// main turret.
constexpr BossPart ship_parts[] = {
    {0, 2, 0, 0, 1, {36000, 100, 0, 1, {{133, 52, 0, 95}, {63, 49, 4, 0}, {7, 135, 22, 0}}}},
    {1, 3, -66, -59, 1, {12000, 100, -12000, 8, {{17, 17, -24, -50}, {35, 35, 0, 0}, {17, 17, -24, 50}}}},
    {2, 4, -86, 50, 0, {24000, 98, 0, 1, {{48, 48, 0, 0}}}},
    {3, 5, -40, 50, 0, {24000, 98, 0, 1, {{48, 48, 0, 0}}}},
};
// The launch bay rides under the hull, an enemy of the stage's own kinds.
constexpr int16_t launcher_dx_px = -7, launcher_dy_px = 56;

void start_part(GameObject& self) { start_boss_part(self, ship_parts); }

// The frame every gun part of the ship begins with: its first update sets
// it up (then `setup` places its hatches), states 3 and 4 run the part
// blast, and a live frame puts it on its body and counts. True when the
// part has a live frame to work in.
bool gun_part_frame(GameObject& self, void (*setup)(GameObject&) = nullptr) {
  if (self.state == 1) {
    start_part(self);
    if (setup) setup(self);
    return false;
  }
  return live_part_frame(self);
}

int32_t& burst_count(GameObject& body) { return body.work_i[land_ship_burst_word]; }
int32_t& hold_flag(GameObject& body) { return body.work_i[land_ship_hold_word]; }
int32_t hold_flag(const GameObject& body) { return body.work_i[land_ship_hold_word]; }

void show_hatch(GameObject& self, int i, int32_t dx_px, int32_t dy_px) {
  set_part(self, i, 0, 512, {px(dx_px), px(dy_px)});
}

// A hatch moves one step on every fourth frame; true when it moved.
bool hatch_step(const GameObject& self, int32_t& hatch, int32_t toward) {
  if (self.counter % 4 != 0 || hatch == toward) return false;
  hatch += hatch < toward ? 1 : -1;
  return true;
}

void fire_aimed(int32_t kind, int32_t angle, int32_t speed, int32_t x, int32_t y) {
  fire_bullet({.kind = kind, .angle = wrap_angle(angle), .base = speed, .x = x, .y = y, .safe = true});
}

// ---------------------------------------------------------------- body

enum : int32_t { rolling_in = 0, keeping_level = 1 };

void start_body(PlayWorld& world, GameObject& self) {
  start_boss_body(self, 24, 512);
  make_boss_parts(world, self, ship_parts);
  if (GameObject* bay = release_enemy(stage3_frames::launcher::kind, self.x + px(launcher_dx_px),
                                      self.y + px(launcher_dy_px), 512)) {
    bay->parent = &self;
    bay->work_a = px(launcher_dx_px);
    bay->work_b = px(launcher_dy_px);
    bay->part_slot = land_ship_launcher_slot;
    set_part_alive(self, land_ship_launcher_slot, 0);
  }
}

// Rolling in: from 24 the ship brakes one step every fourth frame; stopped,
// it starts to keep level.
void roll_in(GameObject& self) {
  if (self.counter % 4 == 0 && self.speed > 0) --self.speed;
  if (self.speed <= 0) {
    self.speed = 0;
    self.work_i[0] = keeping_level;
  }
}

// Keeping level: along the ground only, toward its chase point.
void keep_level(GameObject& self) {
  const int32_t target = land_ship_chase_x(self);
  const int32_t distance = std::abs(target / 1024 - self.x / 1024);
  if (self.counter % 3 == 0) ease_toward(self.speed, distance / 18 + 6);
  self.work_e = turn_toward(8, aim_angle(target, self.y, self.x, self.y), self.work_e);
}

}  // namespace

int32_t land_ship_chase_x(const GameObject& body) {
  if (hold_flag(body) == 1) return std::clamp(std::min(player.x + px(440), px(180)), px(-220), px(220));
  return std::clamp(player.x + px(480), px(-220), px(220));
}

void step_land_ship(PlayWorld& world, GameObject& self) {
  switch (self.state) {
    case 1: start_body(world, self); return;
    case 2:
      if (setpiece_live(self)) {
        if (self.work_i[0] == rolling_in)
          roll_in(self);
        else
          keep_level(self);
        self.vx = self.speed * table_cos(self.work_e);
        self.vy = 0;
        self.x += self.vx;
        count_live_frame(self);
      }
      if (part_lost(self, land_ship_core_slot)) self.state = 3;
      break;
    case 3:
      // The wreck does not sink: it stays on the ground and rolls off with it.
      self.x -= scroll_speed;
      body_death_frame(self, boss_death(3), false);
      break;
    case 4:
      // ...until the stage ends and the list is emptied.
      self.x -= scroll_speed;
      return;
    default: return;
  }
  smoke_from_lost_part(self, land_ship_turret_slot, -66, -59);
}

// ---------------------------------------------------------------- hull core

namespace {

// The core's salvos: from three muzzles along the deck, nearly straight up,
// leaning further back with each salvo of a series and then forward again.
constexpr int16_t salvo_muzzle_dx[3] = {22, 60, 98};
constexpr int16_t salvo_muzzle_dy = 78;
constexpr int16_t salvo_angles[3] = {768, 748, 728};
constexpr int16_t salvo_lean[5] = {0, -50, -100, -50, 0};
constexpr int32_t salvos_per_series = 5;
// Of every five series the first three fire; the last two let the ship rest.
constexpr int32_t series_cycle = 5, series_firing = 3;

int32_t& series_at(GameObject& core) { return core.work_i[0]; }   // series started, modulo the cycle
int32_t& salvo_next(GameObject& core) { return core.work_i[1]; }  // salvos left to fire in this series
int32_t& salvo_clock(GameObject& core) { return core.work_i[2]; }

void core_salvo(GameObject& self) {
  const int32_t lean = salvo_lean[salvos_per_series - salvo_next(self)];
  const int32_t kind = hard_plus() ? 35 : 34;
  for (int i = 0; i < 3; ++i)
    fire_aimed(kind, salvo_angles[i] + lean, 4800, self.x + px(salvo_muzzle_dx[i]), self.y + px(salvo_muzzle_dy));
  --salvo_next(self);
}

void core_fire(GameObject& self) {
  count_work_c(self);
  if (on_period(self.work_c, fire_interval_d(hard_plus() ? 840 : 560)) && salvo_next(self) == 0) {
    if (series_at(self) < series_firing) {
      salvo_next(self) = salvos_per_series;
      salvo_clock(self) = 0;
    }
    series_at(self) = (series_at(self) + 1) % series_cycle;
  }
  if (salvo_next(self) <= 0) return;
  if (on_period(salvo_clock(self), fire_interval_d(hard_plus() ? 120 : 80))) core_salvo(self);
  ++salvo_clock(self);
}

}  // namespace

void step_hull_core(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_part(self);
    return;
  }
  if (self.state >= 3) {
    // The hull burns with the wreck and rolls off with it; without a body it
    // goes too.
    ride_on_body(self);
    if (self.state == 3) {
      core_blast(self);
    } else if (!body_of(self)) {
      self.state = 0;
    }
    return;
  }
  if (self.state != 2 || !setpiece_live(self)) return;
  GameObject* body = body_of(self);
  ride_on_body(self);
  count_live_frame(self);
  // Silent while the main turret stands.
  if (!body || !part_lost(*body, land_ship_turret_slot)) return;
  hold_flag(*body) = 1;
  core_fire(self);
}

// ---------------------------------------------------------------- main turret

namespace {

constexpr int32_t burst_period = 600, burst_starts_at = 100, burst_frames = 320;
constexpr int32_t bursts_per_cycle = 5;
constexpr int32_t aiming_frames = 87, beam_ends = 300;

// The turret's own words: frames into the running burst (0: none) and the
// number the burst was counted as when it began, so that the launcher's
// rewinding of the body's count cannot wake a silent burst half way.
int32_t& burst_frame(GameObject& t) { return t.work_i[0]; }
int32_t& burst_number(GameObject& t) { return t.work_i[1]; }

void turret_turn(GameObject& self) {
  const bool bursting = burst_frame(self) > 0;
  const bool silent = burst_number(self) == bursts_per_cycle;
  if (bursting && !silent && self.counter % 8 != 0) return;
  const int32_t wanted = std::clamp(aim_at_player(self), 512, 640);
  self.angle = turn_toward(1, wanted, self.angle);
}

void turret_fire(GameObject& self) {
  const int32_t f = burst_frame(self);
  if (burst_number(self) == bursts_per_cycle) return;  // the fifth burst fires nothing
  // The turret's own position as the offset: no shot leaves while it is off
  // the playfield, and the shot then places itself ahead of the muzzle.
  const AttachedBulletRequest shot{.angle = 512, .base = 16000, .dx = self.x, .dy = self.y, .parent = &self};
  if (f <= aiming_frames && on_period(self.counter, 4)) {
    AttachedBulletRequest glow = shot;
    glow.kind = 31;
    fire_attached_bullet(glow);
  } else if (f > aiming_frames && f <= beam_ends && on_period(self.counter, 7)) {
    AttachedBulletRequest beam = shot;
    beam.kind = 32;
    fire_attached_bullet(beam);
  }
}

}  // namespace

void step_main_turret(PlayWorld&, GameObject& self) {
  // The big turret bursts wider than the other parts.
  static constexpr BlastCorners turret_corners{55};
  if (self.state >= 3) {
    part_blast_at(self, turret_corners.points);
    return;
  }
  if (!gun_part_frame(self)) return;
  GameObject* body = body_of(self);
  if (self.counter % burst_period == burst_starts_at) {
    stage_value = 0;
    int32_t count = burst_number(self) % bursts_per_cycle + 1;
    if (body) {
      count = burst_count(*body) % bursts_per_cycle + 1;
      burst_count(*body) = count;
    }
    burst_number(self) = count;
    burst_frame(self) = 1;
  }
  turret_turn(self);
  if (burst_frame(self) > 0) {
    turret_fire(self);
    if (++burst_frame(self) > burst_frames) burst_frame(self) = 0;
  }
}

// ---------------------------------------------------------------- triple hatch gun

namespace {

// The three hatches open, fire and close in turn, left to right; each fires
// an aimed fan one step after it is fully open.
struct HatchFan {
  int16_t count, speed;
  int16_t turns[4];
};
constexpr HatchFan hatch_fans[3] = {
    {3, 2400, {-64, 0, 64}},
    {4, 2200, {-96, -32, 32, 96}},
    {3, 2000, {-64, 0, 64}},
};
constexpr int32_t easy_pause_frames = 80;

enum : int32_t { hatch_idle = 0, hatch_opening, hatch_closing, hatch_pausing };
int32_t& active_hatch(GameObject& g) { return g.work_i[0]; }
int32_t& hatch_phase(GameObject& g) { return g.work_i[1]; }
int32_t& pause_left(GameObject& g) { return g.work_i[2]; }

void hatch_fan(const GameObject& self, int32_t h) {
  const int32_t x = self.x + self.part_dx[h], y = self.y + self.part_dy[h];
  const int32_t aim = aim_at_player(x, y);
  const HatchFan& fan = hatch_fans[h];
  for (int i = 0; i < fan.count; ++i) fire_aimed(21, aim + fan.turns[i], fan.speed, x, y);
}

void next_hatch(GameObject& self) {
  if (++active_hatch(self) >= 3) {
    active_hatch(self) = 0;
    hatch_phase(self) = hatch_idle;
    return;
  }
  hatch_phase(self) = difficulty == 0 ? hatch_pausing : hatch_opening;
  pause_left(self) = easy_pause_frames;
}

void run_hatches(GameObject& self) {
  const int32_t period = fire_interval_d(300);
  const int32_t t = self.counter % period;
  if (hatch_phase(self) == hatch_idle && (t == fire_interval_d(140) || t == fire_interval_d(230))) {
    active_hatch(self) = 0;
    hatch_phase(self) = hatch_opening;
  }
  const int32_t h = active_hatch(self);
  int32_t& hatch = self.part_frame[h];
  switch (hatch_phase(self)) {
    case hatch_opening:
      if (self.counter % 4 != 0) break;
      if (hatch < frames::hatch_steps - 1) {
        ++hatch;
      } else {
        hatch_fan(self, h);
        hatch_phase(self) = hatch_closing;
      }
      break;
    case hatch_closing:
      if (hatch_step(self, hatch, 0) && hatch == 0) next_hatch(self);
      break;
    case hatch_pausing:
      if (--pause_left(self) <= 0) hatch_phase(self) = hatch_opening;
      break;
    default: break;
  }
}

}  // namespace

void step_triple_hatch_gun(PlayWorld&, GameObject& self) {
  const auto three_hatches = [](GameObject& g) {
    for (int i = 0; i < 3; ++i) show_hatch(g, i, (i - 1) * frames::triple_hatch_dx, 0);
  };
  if (gun_part_frame(self, three_hatches)) run_hatches(self);
}

// ---------------------------------------------------------------- sweeping gun

namespace {

// Three sweeps in rotation, each a line of shots whose offset o walks by 25.
struct Sweep {
  int16_t o_from, o_step, shots;
};
constexpr Sweep sweeps[3] = {{-200, 25, 8}, {200, -25, 8}, {-200, 25, 6}};

enum : int32_t { sweep_idle = 0, sweep_opening, sweep_firing, sweep_closing };
int32_t& sweep_phase(GameObject& g) { return g.work_i[0]; }
int32_t& sweep_next(GameObject& g) { return g.work_i[1]; }  // the sweep in rotation
int32_t& sweep_o(GameObject& g) { return g.work_i[2]; }
int32_t& sweep_aim(GameObject& g) { return g.work_i[3]; }
int32_t& shots_left(GameObject& g) { return g.work_i[4]; }
int32_t& sweep_now(GameObject& g) { return g.work_i[5]; }

void sweep_shot(GameObject& self) {
  const int32_t a = sweep_aim(self), o = sweep_o(self);
  switch (sweep_now(self)) {
    case 0: fire_aimed(23, a + 100 + o, 2800, self.x, self.y); break;
    case 1: fire_aimed(23, a - 100 + o, 2800, self.x, self.y); break;
    default:
      for (int32_t turn : {-o, 0, o}) fire_aimed(23, a + turn, 2400, self.x, self.y);
      break;
  }
  sweep_o(self) += sweeps[sweep_now(self)].o_step;
  --shots_left(self);
}

void run_sweeps(GameObject& self) {
  int32_t& hatch = self.part_frame[0];
  if (sweep_phase(self) == sweep_idle && on_period(self.counter, fire_interval_d(300)))
    sweep_phase(self) = sweep_opening;
  switch (sweep_phase(self)) {
    case sweep_opening:
      hatch_step(self, hatch, frames::hatch_steps - 1);
      if (hatch == frames::hatch_steps - 1) {
        sweep_now(self) = sweep_next(self);
        sweep_next(self) = (sweep_next(self) + 1) % 3;
        sweep_o(self) = sweeps[sweep_now(self)].o_from;
        shots_left(self) = sweeps[sweep_now(self)].shots;
        sweep_aim(self) = aim_at_player(self);
        sweep_phase(self) = sweep_firing;
        self.work_c = 0;
      }
      break;
    case sweep_firing:
      if (on_period(self.work_c, fire_interval_b(14))) sweep_shot(self);
      count_work_c(self);
      if (shots_left(self) <= 0) sweep_phase(self) = sweep_closing;
      break;
    case sweep_closing:
      hatch_step(self, hatch, 0);
      if (hatch == 0) sweep_phase(self) = sweep_idle;
      break;
    default: break;
  }
}

}  // namespace

void step_sweeping_gun(PlayWorld&, GameObject& self) {
  const auto one_hatch = [](GameObject& g) { show_hatch(g, 0, 0, frames::sweep_hatch_dy); };
  if (gun_part_frame(self, one_hatch)) run_sweeps(self);
}
