// Stage 7's boss, the last machine of the fortress: an invulnerable frame
// that rises from below the floor, sets four markers on it and then hovers
// far ahead of the craft, pushed away at the very end as the fortress falls
// behind. It carries five parts in fixed slots, built in this order (the
// order they are drawn):
//   the core (slot 0, kind 2), the side cannon (slot 1, kind 3), the hinge
//   (slot 2, kind 4), the missile rack (slot 3, kind 6) and the beam cannon
//   (slot 4, kind 5), which rides on the rocking hinge over the rack's cover.
// The core keeps a 1200-frame cycle: a quiet part, in which it sweeps the
// screen with its beam (the machine stops while it burns) and fires aimed
// fans from its turret, and an assault window in which the beam cannon and
// the rack open fire. Shooting away the beam cannon takes the hinge with it,
// uncovers the rack and shortens the quiet part from 600 to 400 frames.
// Only the core brings the machine down; if time runs out instead, the core
// goes off as a blast ring that sweeps the whole screen.
#include "bosses/stage7_boss.h"

#include <algorithm>
#include <cmath>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/effects.h"
#include "play/game_math.h"
#include "play/player.h"

namespace {

namespace frames = stage7_setpiece_frames;

// ---------------------------------------------------------------- the parts

// The machine's parts in the order it builds them (the order they are
// drawn); it watches the core, the side cannon and the beam cannon. The two
// guns start at multiplier 1: they take 8 when they come into reach.
constexpr BossPart machine_parts[] = {
    {0, 2, 0, 0, 1, {44000, 98, 0, 1, {{105, 54, 9, -54}, {70, 70, -15, 22}, {42, 42, 50, 70}}}},
    {1, 3, -92, -60, 1, {14666, 98, -14666, 1, {{22, 22, -26, 0}}}},
    {2, 4, 27, 10, 0, {1000, 98, 0, 1, {{48, 48, 0, 0}}}},
    {3, 6, 30, -66, 0, {1000, 98, 0, 1, {{48, 48, 0, 0}}}},
    {4, 5, 0, 0, 1, {14666, 98, -14666, 1, {{30, 30, -150, 0}, {30, 30, -80, 0}, {33, 33, -12, 0}}}},
};

void start_part(GameObject& self) { start_boss_part(self, machine_parts); }

// What every gun part does outside its own work: its first update, the part
// blast once destroyed, and on a live frame riding on the body. True when the
// part has a live frame to act on; the handler counts it when done.
bool gun_frame(GameObject& self) {
  if (self.state == 1) {
    start_part(self);
    return false;
  }
  if (self.state >= 3) {
    part_blast(self);
    return false;
  }
  if (self.state != 2 || !setpiece_live(self)) return false;
  ride_on_body(self);
  return true;
}

int32_t& rage_flag(GameObject& body) { return body.work_i[last_boss_rage_word]; }
int32_t& hold_flag(GameObject& body) { return body.work_i[last_boss_hold_word]; }
bool settled(const GameObject* body) { return body && body->work_i[last_boss_settled_word] == 1; }
bool assault(const GameObject* body) { return body && body->work_i[last_boss_rage_word] == 1; }

// The guns can be shot once the machine has risen into place; the ones that
// pay take multiplier 8 then, so its decay runs from that moment.
void arm_once_settled(GameObject& self, const GameObject* body, bool pays = false) {
  if (!settled(body)) {
    self.scale = 98;
    return;
  }
  if (pays && self.scale == 98) self.multiplier = 8;
  self.scale = 100;
}

// A part that turns toward the craft, its aim held within 384..640.
int32_t aim_within_front(int32_t x, int32_t y) { return std::clamp(aim_at_player(x, y), 384, 640); }

void fire(int32_t kind, int32_t angle, int32_t speed, Point from, bool safe, int32_t mode = 0) {
  fire_bullet({.kind = kind, .angle = wrap_angle(angle), .base = speed, .x = from.x, .y = from.y, .mode = mode,
               .safe = safe});
}

// ---------------------------------------------------------------- body

constexpr int32_t marker_x_px[4] = {400, 240, 80, -80};
constexpr int32_t marker_y_px = 193;
constexpr int32_t marker_kind = 20;

void start_body(PlayWorld& world, GameObject& self) {
  boss_phase = 9;
  // No warning label brings the boss music in this stage: the machine does.
  warning_shown = 1;
  make_boss_parts(world, self, machine_parts);
  self.hp = 0;
  self.work_d = 1;
  std::fill(std::begin(self.hit_w), std::end(self.hit_w), 0);
  self.scale = 98;
  self.score = 0;
  self.speed = 24;
  self.angle = 512;
  self.work_e = 832;
  std::fill(std::begin(self.work_i), std::end(self.work_i), 0);
  hold_flag(self) = -1;
  self.delay = self.state_timer = self.counter = self.work_c = 0;
  self.state = 2;
}

// Rising from below, braking from 80 px above the centre line.
void rise(GameObject& self) {
  if (self.y <= px(80) && self.counter % 4 == 0) --self.speed;
  if (self.speed <= 0) {
    self.speed = 0;
    self.work_e = 0;
    self.work_i[last_boss_settled_word] = 1;
  }
}

// Hovering far ahead of the craft; standing still while the core's beam burns.
void chase(GameObject& self) {
  const int32_t tx = std::clamp(player.x + px(440), px(-220), px(220));
  const int32_t ty = std::clamp(player.y - px(4), px(-224), px(224));
  const int32_t dx = tx / 1024 - self.x / 1024, dy = ty / 1024 - self.y / 1024;
  const int32_t distance = static_cast<int32_t>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
  const int32_t wanted = hold_flag(self) == 1 ? 0 : distance / 18 + 6;
  if (self.counter % 3 == 0) ease_toward(self.speed, wanted);
  self.work_e = turn_toward(8, aim_angle(tx, ty, self.x, self.y), self.work_e);
}

}  // namespace

int32_t core_quiet_frames(const GameObject& body) {
  return part_lost(body, last_boss_beam_cannon_slot) ? 400 : 600;
}

void step_last_boss_body(PlayWorld& world, GameObject& self) {
  switch (self.state) {
    case 1: start_body(world, self); return;
    case 2:
      // The first active frame, before it goes live: the markers on the floor.
      if (hold_flag(self) == -1) {
        for (int32_t x : marker_x_px) release_enemy(marker_kind, px(x), px(marker_y_px), 512);
        hold_flag(self) = 0;
      }
      if (setpiece_live(self)) {
        if (self.work_i[last_boss_settled_word] == 0)
          rise(self);
        else
          chase(self);
        fly(self, self.work_e);
        // As the fortress falls behind, the machine is pushed off to the right.
        self.x = std::min(self.x + glow_offset, px(600));
        count_live_frame(self);
      }
      if (part_lost(self, last_boss_beam_cannon_slot)) rage_flag(self) = 0;
      body_lost_a_vital_part(self, {last_boss_core_slot});
      break;
    case 3: body_death_frame(self, boss_death(7)); break;
    case 4: body_death_end(self); break;
    default: break;
  }
}

// ---------------------------------------------------------------- core

namespace {

// The aimed fans from the turret, A and B in turn: rows of one speed, each
// bullet a turn from the turret's angle. Easy and normal fire widening rows
// (A wide, B tight); hard and insane five crossing lines round five centres.
struct FanShot {
  int16_t speed, turn;
};
constexpr FanShot fan_a_low[15] = {
    {3600, 0},                                                   //
    {3200, -20},  {3200, 20},                                    //
    {2800, -60},  {2800, 0},    {2800, 60},                      //
    {2400, -120}, {2400, -40},  {2400, 40},   {2400, 120},       //
    {2000, -200}, {2000, -100}, {2000, 0},    {2000, 100},  {2000, 200},
};
constexpr FanShot fan_b_low[15] = {
    {2800, 0},                                                //
    {2600, -8},  {2600, 8},                                   //
    {2400, -16}, {2400, 0},   {2400, 16},                     //
    {2200, -24}, {2200, -8},  {2200, 8},  {2200, 24},         //
    {2000, -32}, {2000, -16}, {2000, 0},  {2000, 16}, {2000, 32},
};
// Hard and insane: round each centre, a short slanted line; A leans one way,
// B the other.
constexpr int16_t fan_centres[5] = {-160, -80, 0, 80, 160};
constexpr FanShot line_a[5] = {{2800, -18}, {3000, -9}, {3200, 0}, {3400, 9}, {3600, 18}};
constexpr FanShot line_b[5] = {{3600, -18}, {3400, -9}, {3200, 0}, {3000, 9}, {2800, 18}};

constexpr int32_t aimed_kind = 11;
constexpr int32_t beam_glow_kind = 33, beam_kind = 34;
constexpr int32_t beam_glow_frames = 40, beam_burn_frames = 120;

int32_t& beam_age(GameObject& core) { return core.work_i[0]; }  // 0: no beam
int32_t& next_fan(GameObject& core) { return core.work_i[1]; }  // 0: A, 1: B

int32_t& turret_angle(GameObject& core) { return core.part_angle[0]; }
Point turret_pivot(const GameObject& core) {
  return {core.x + px(frames::turret_at.dx), core.y + px(frames::turret_at.dy)};
}

void show_sub_sprites(GameObject& self) {
  set_part(self, 0, frames::turret, 512, {px(frames::turret_at.dx), px(frames::turret_at.dy)});
  set_part(self, 1, frames::upper_light_first, 512, {px(frames::upper_light_at.dx), px(frames::upper_light_at.dy)});
  set_part(self, 2, frames::lower_light_first, 512, {px(frames::lower_light_at.dx), px(frames::lower_light_at.dy)});
  set_part(self, 3, frames::emitter_first, 512, {px(frames::emitter_at.dx), px(frames::emitter_at.dy)});
  self.part_kind[1] = self.part_kind[2] = 3;  // the lights are drawn from the side cannon's row
}

void animate_core(GameObject& self) {
  self.part_frame[1] = looped_frame(stage_frame, 2, frames::upper_light_first, frames::light_steps);
  self.part_frame[2] = looped_frame(stage_frame, 2, frames::lower_light_first, frames::light_steps);
  self.part_frame[3] = looped_frame(stage_frame, 4, frames::emitter_first, frames::emitter_steps);
}

void fire_fan(GameObject& self) {
  const int32_t t = turret_angle(self);
  const Point pivot = turret_pivot(self);
  const Point muzzle = ahead(t, frames::turret_muzzle_px, pivot.x, pivot.y);
  const bool b = next_fan(self) == 1;
  if (hard_plus()) {
    for (int32_t c : fan_centres)
      for (const FanShot& s : b ? line_b : line_a) fire(aimed_kind, t + c + s.turn, s.speed, muzzle, true);
  } else {
    for (const FanShot& s : b ? fan_b_low : fan_a_low) fire(aimed_kind, t + s.turn, s.speed, muzzle, true);
  }
  next_fan(self) = b ? 0 : 1;
}

void run_beam(GameObject& self, GameObject& body) {
  const int32_t age = beam_age(self) - 1;
  if (self.counter % 2 == 0 && age < beam_burn_frames) {
    fire_attached_bullet({.kind = age < beam_glow_frames ? beam_glow_kind : beam_kind, .angle = 512, .base = 12000,
                          .dx = px(frames::emitter_at.dx), .dy = px(frames::emitter_at.dy), .parent = &self});
  }
  if (++beam_age(self) > core_beam_frames) {
    beam_age(self) = 0;
    hold_flag(body) = 0;
  }
}

void core_live(GameObject& self) {
  GameObject* body = body_of(self);
  arm_once_settled(self, body);
  animate_core(self);
  if (settled(body)) {
    const Point pivot = turret_pivot(self);
    turret_angle(self) = turn_toward(2, aim_within_front(pivot.x, pivot.y), turret_angle(self));
  }
  if (!body) return;
  // The assault windows: the later part of every cycle, never while the beam burns.
  const bool beam_runs = beam_age(self) > 0;
  rage_flag(*body) = !beam_runs && self.counter % core_cycle_frames >= core_quiet_frames(*body) ? 1 : 0;
  if (rage_flag(*body) == 0 && settled(body)) {
    if (!beam_runs && self.counter % 300 == 160) {
      beam_age(self) = 1;
      hold_flag(*body) = 1;
    }
    if (on_period(self.counter, fire_interval_c(90))) fire_fan(self);
  }
  if (beam_age(self) > 0) run_beam(self, *body);
}

// Time ran out with the core still whole: it goes off as a ring that sweeps
// the screen from where it stands.
void start_blast_ring(const GameObject& self) {
  blast_x = (self.x + 327680) / 1024;
  blast_y = (self.y + 229376) / 1024;
}

}  // namespace

void step_last_boss_core(PlayWorld&, GameObject& self) {
  switch (self.state) {
    case 1:
      start_part(self);
      show_sub_sprites(self);
      turret_angle(self) = 512;
      break;
    case 2:
      if (setpiece_live(self)) {
        ride_on_body(self);
        core_live(self);
        count_live_frame(self);
      }
      break;
    case 3:
      if (self.hp > 0) start_blast_ring(self);
      core_blast(self);
      break;
    case 4: core_blast(self); break;
    default: break;
  }
  // The target marker stays on the core in every state.
  marker_x = self.x + px(120);
  marker_y = self.y + px(20);
}

// ---------------------------------------------------------------- side cannon

namespace {
constexpr int32_t side_burst_period = 440, side_burst_shots = 3;
int32_t& shots_left(GameObject& g) { return g.work_i[0]; }
}  // namespace

void step_side_cannon(PlayWorld&, GameObject& self) {
  if (!gun_frame(self)) return;
  GameObject* body = body_of(self);
  arm_once_settled(self, body, true);
  self.angle = turn_toward(2, aim_within_front(self.x, self.y), self.angle);
  const int32_t c = self.counter;
  if (settled(body) && c % side_burst_period == 0) shots_left(self) = side_burst_shots;
  if (shots_left(self) > 0 && on_period(c, fire_interval_c(32))) {
    fire(30, self.angle, 2100, ahead(self.angle, frames::side_cannon_muzzle_px, self.x, self.y), false);
    --shots_left(self);
  }
  count_live_frame(self);
}

// ---------------------------------------------------------------- hinge

namespace {
constexpr int32_t hinge_radius_px = 16, hinge_arm_px = 45;
}  // namespace

void step_hinge(PlayWorld&, GameObject& self) {
  GameObject* body = body_of(self);
  // The beam cannon has gone: the hinge it stood on goes with it.
  if (self.state == 2 && body && part_lost(*body, last_boss_beam_cannon_slot)) self.state = 3;
  if (!gun_frame(self) || !body) return;
  // Circling its anchor on the body, rocking the beam cannon up and down.
  self.work_e = wrap_angle(self.work_e - 4);
  const int32_t h = self.work_e;
  self.x += hinge_radius_px * 8 * table_cos(h);
  self.y += hinge_radius_px * 8 * table_sin(h);
  self.angle = wrap_angle((h > 512 ? 1024 - h : h) / 4 - 64);
  const Point arm = turned(self.angle, hinge_arm_px, 0, self.x, self.y);
  body->part_dx[3] = arm.x;
  body->part_dy[3] = arm.y;
  count_live_frame(self);
}

// ---------------------------------------------------------------- beam cannon

namespace {

constexpr int32_t cannon_rest_angle = 448;
constexpr int32_t cannon_period = 160, spray_at = 80, volley_step_frames = 6;
constexpr int32_t burst_shots = 10, spray_shots = 5;

int32_t& burst_left(GameObject& g) { return g.work_i[0]; }
int32_t& burst_clock(GameObject& g) { return g.work_i[1]; }
int32_t& spray_left(GameObject& g) { return g.work_i[2]; }
int32_t& spray_clock(GameObject& g) { return g.work_i[3]; }

// Its picture and weapons by difficulty: the great orbs on easy and normal,
// the fast bolt on hard and insane; normal and insane add the spray.
bool fires_bolt(const GameObject& g) { return g.frame > 1; }
bool fires_spray(const GameObject& g) { return g.frame % 2 == 1; }

void cannon_weapons(GameObject& self, int32_t c) {
  const int32_t a = self.angle;
  const int32_t period = fire_interval_c(cannon_period);
  if (fires_bolt(self)) {
    if (on_period(c, period)) {
      const Point x_from = ahead(a, 177, self.x, self.y), y_from = ahead(a, frames::beam_cannon_muzzle_px, self.x, self.y);
      fire(31, a, 11000, {x_from.x, y_from.y}, false);
    }
  } else if (on_period(c, period)) {
    burst_left(self) = burst_shots;
    burst_clock(self) = 0;
  }
  if (fires_spray(self) && c % period == spray_at) {
    spray_left(self) = spray_shots;
    spray_clock(self) = 0;
  }
  if (burst_left(self) > 0 && burst_clock(self)++ % volley_step_frames == 0) {
    fire(36, a, 5600, ahead(a, frames::beam_cannon_muzzle_px, self.x, self.y), false, 1);
    --burst_left(self);
  }
  if (spray_left(self) > 0 && spray_clock(self)++ % volley_step_frames == 0) {
    const int32_t turn = game_rand() % 40 - 20;
    fire(12, a + turn, 2000, turned(a, 32, -102, self.x, self.y), false);
    --spray_left(self);
  }
}

// Shot away, it bursts along its barrel.
void barrel_blast(GameObject& self) {
  if (self.state == 4) {
    self.state = 0;
    return;
  }
  if (GameObject* body = body_of(self)) set_part_alive(*body, self.part_slot, 0);
  spawn_effect(0, effect_list, self.x, self.y, 20, 3, 1, 8);
  if (++self.state_timer <= 1) return;
  for (int32_t along : {200, 150, 100, 50, 0}) {
    const Point p = ahead(self.angle, along, self.x, self.y);
    spawn_effect(10, effect_list, p.x, p.y, 20, 102, 2, 2);
  }
  self.state = 4;
}

}  // namespace

void step_beam_cannon(PlayWorld&, GameObject& self) {
  switch (self.state) {
    case 1:
      start_part(self);
      self.angle = cannon_rest_angle;
      self.frame = difficulty;
      return;
    case 2: break;
    case 3:
    case 4: barrel_blast(self); return;
    default: return;
  }
  if (!setpiece_live(self)) return;
  GameObject* body = body_of(self);
  if (body) {
    self.x = body->part_dx[3];
    self.y = body->part_dy[3];
  }
  arm_once_settled(self, body, true);
  const bool firing = assault(body);
  const int32_t wanted = firing ? aim_within_front(self.x, self.y) : cannon_rest_angle;
  self.angle = turn_toward(1, wanted, self.angle);
  if (firing) {
    cannon_weapons(self, self.counter);
  } else {
    burst_left(self) = spray_left(self) = 0;
  }
  count_live_frame(self);
}

// ---------------------------------------------------------------- missile rack

namespace {

struct Muzzle {
  int16_t dx, dy, base_angle;
};
constexpr Muzzle rack_muzzles[3] = {{-51, -15, 572}, {-42, 10, 512}, {-30, 36, 452}};
// Hard and insane: four bullets 120 apart from each muzzle, the fans of the
// outer muzzles swept by +u and -u.
constexpr int16_t rack_fan_hard[4] = {332, 452, 572, 692};
constexpr int16_t rack_fan_sweep[3] = {1, 0, -1};

struct LaunchPoint {
  int16_t dx, dy, angle;
};
constexpr LaunchPoint sweeper_launch[3] = {{50, -15, 0}, {47, 4, 64}, {48, -33, 960}};
constexpr int32_t sweeper_kind = 22;

constexpr int32_t rack_wakes_after = 160;
constexpr int32_t w_start = 0, w_step = 6, w_limit = 240;
constexpr int32_t u_start = 15, u_step = 5, u_limit = 120;

int32_t& volley(GameObject& r) { return r.work_i[0]; }        // the volley running, 1..8; 0 none
int32_t& volley_count(GameObject& r) { return r.work_i[1]; }  // the last volley's number
int32_t& shots_to_go(GameObject& r) { return r.work_i[2]; }   // salvos or sweepers left
int32_t& sweep_w(GameObject& r) { return r.work_i[3]; }
int32_t& sweep_u(GameObject& r) { return r.work_i[4]; }
int32_t& launch_turn(GameObject& r) { return r.work_i[5]; }   // -16 / +16 in turn
int32_t& launch_next(GameObject& r) { return r.work_i[6]; }   // the launch point in turn

Point muzzle_of(const GameObject& r, const Muzzle& m) { return {r.x + px(m.dx), r.y + px(m.dy)}; }

void rack_ring(const GameObject& self) {
  const Point from{self.x, self.y - px(3)};
  for (int32_t a = 0; a < 1024; a += 32) fire(3, a, 1800, from, false);
  if (hard_plus())
    for (int32_t a = 16; a < 1024; a += 32) fire(3, a, 1200, from, false);
}

void start_volley(GameObject& self) {
  volley(self) = volley_count(self) = volley_count(self) % 8 + 1;
  if (hard_plus())
    sweep_u(self) += u_step;
  else
    sweep_w(self) += w_step;
  switch (volley(self)) {
    case 1: case 2: case 3: case 4: {
      const bool wide_open = hard_plus() ? sweep_u(self) > u_limit : sweep_w(self) >= w_limit;
      shots_to_go(self) = wide_open ? 0 : (hard_plus() ? 3 : 1);
      break;
    }
    case 6: case 7: shots_to_go(self) = 5; break;
    default: shots_to_go(self) = 0; break;  // volleys 5 and 8 are a pause
  }
  if (shots_to_go(self) == 0) volley(self) = 0;
}

void rack_salvo(GameObject& self) {
  for (int i = 0; i < 3; ++i) {
    const Muzzle& m = rack_muzzles[i];
    const Point from = muzzle_of(self, m);
    if (hard_plus()) {
      for (int32_t a : rack_fan_hard) fire(22, a + rack_fan_sweep[i] * sweep_u(self), 3400, from, false);
    } else {
      const int32_t w = sweep_w(self);
      for (int32_t a : {m.base_angle + 0, m.base_angle + w, m.base_angle - w}) fire(22, a, 2800, from, false);
    }
  }
}

void release_sweeper(GameObject& self) {
  const LaunchPoint& l = sweeper_launch[launch_next(self)];
  launch_next(self) = (launch_next(self) + 1) % 3;
  launch_turn(self) = launch_turn(self) == -16 ? 16 : -16;
  release_enemy(sweeper_kind, self.x + px(l.dx), self.y + px(l.dy), wrap_angle(l.angle + launch_turn(self)));
}

void run_volley(GameObject& self) {
  const bool sweepers = volley(self) >= 6;
  if (self.counter % (sweepers ? 3 : 8) != 0) return;
  if (sweepers)
    release_sweeper(self);
  else
    rack_salvo(self);
  if (--shots_to_go(self) <= 0) volley(self) = 0;
}

void rack_weapons(GameObject& self, const GameObject* body) {
  if (self.work_c < rack_wakes_after) return;
  const int32_t c = self.counter;
  if (on_period(c, fire_interval_c(160))) rack_ring(self);
  if (!assault(body)) {
    sweep_w(self) = w_start;
    sweep_u(self) = u_start;
    volley(self) = 0;
    return;
  }
  if (volley(self) == 0 && on_period(c, fire_interval_d(hard_plus() ? 51 : 24))) start_volley(self);
  if (volley(self) > 0) run_volley(self);
}

}  // namespace

void step_missile_rack(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_part(self);
    self.frame = frames::rack_covered;
    sweep_w(self) = w_start;
    sweep_u(self) = u_start;
    launch_turn(self) = 16;
    return;
  }
  if (self.state != 2) {
    part_blast(self);
    return;
  }
  if (!setpiece_live(self)) return;
  ride_on_body(self);
  GameObject* body = body_of(self);
  const bool open = body && part_lost(*body, last_boss_beam_cannon_slot);
  if (open && self.frame == frames::rack_covered) {
    // The cover blows off.
    spawn_effect(0, effect_list, self.x, self.y, 20, 3, 1, 8);
    part_corner_blasts(self);
    self.frame = frames::rack_open;
    self.work_c = 0;
  }
  if (self.frame == frames::rack_open) {
    rack_weapons(self, body);
    count_work_c(self);
  }
  count_live_frame(self);
}
