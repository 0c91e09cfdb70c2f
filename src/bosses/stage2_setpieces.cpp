// Stage 2's set pieces before its boss, in the order the stage meets them:
// the mid-boss, a hull that rises from below the city with a hatch of homing
// missiles and a fan turret, and turns its own barrel on the craft once it
// is badly hurt; its fall or its leaving opens the boss section, where the
// skyline changes. There a drone comes in from the left and sweeps its beams
// over the city, setting a span of it burning (the impacts mark the ground);
// seeds put gunships on the edges on the hard levels; and the laser sweep
// cuts across the whole screen in a white flash before the boss comes.
#include <algorithm>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/stage2_boss.h"
#include "core/audio.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "enemies/stage_script.h"
#include "play/effects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "play/scroll.h"

namespace {

// A small piece's handler: its start on the first update, the part blast
// once destroyed, its live step on live frames.
template <typename Start, typename Live>
void run_piece(GameObject& self, Start&& start, Live&& live) {
  if (self.state == 1)
    start(self);
  else if (self.state >= 3)
    part_blast(self);
  else if (self.state == 2 && setpiece_live(self))
    live(self);
}

// ---------------------------------------------------------------- the hull (15)

enum HullPhase : int32_t { rising = 0, chasing = 1, leaving = 2 };

int32_t& hull_phase(GameObject& e) { return e.work_i[0]; }
int32_t& home_y(GameObject& e) { return e.work_i[1]; }
int32_t& half_time(GameObject& e) { return e.work_i[2]; }    // frames since half hit points
int32_t& barrel_time(GameObject& e) { return e.work_i[3]; }  // frames the barrel has turned
int32_t& barrel_turn(GameObject& e) { return e.work_i[4]; }  // step of the seven-step cycle
int32_t& barrel_recoil(GameObject& e) { return e.work_i[5]; }
int32_t& half_flag(GameObject& e) { return e.work_i[hull2_half_word]; }

bool hull_leaving(const GameObject& hull) { return hull.state == 2 && hull.work_i[0] == leaving; }
int32_t half_time_of(const GameObject& hull) { return hull.work_i[2]; }
int32_t& turned_away(GameObject& e) { return e.work_c; }  // leaving: braked and turned on the craft

// A hatch of four pictures, one step every third frame toward open or shut.
void step_hatch_frames(int32_t& frame, int32_t counter, bool open) {
  if (counter % 3 == 0) frame = std::clamp(frame + (open ? 1 : -1), 0, 3);
}
bool hull_halved(const GameObject& hull) { return hull.work_i[hull2_half_word] != 0; }

// Sub-sprite 0: the dorsal deck the drone hatch sits on; sub-sprite 1: the
// barrel under the bow, turned by its own angle.
constexpr Point deck_offset{-8 * 1024, -12 * 1024};
constexpr int32_t barrel_dx_px = -46, barrel_dy_px = 14;
constexpr int32_t barrel_length_px = 89;

// The middle band's gate (gate 3) stays shut as long as the hull is about.
constexpr int32_t hull_gate = 3;

// The hull reaches the boss section once: when it has left and when it has
// burned for 60 frames. The city behind it changes then too.
void jump_to_boss_section() {
  if (midboss_done != 0) return;
  midboss_done = 1;
  spawn_scroll = 80000;
  stage_value = 1;
}

void start_hull(PlayWorld& world, GameObject& e) {
  start_defaults(e, 10000);
  e.work_d = 10000;
  e.multiplier = 8;
  e.speed = 20;
  e.work_e = e.angle;  // heading from the map row
  e.angle = 512;
  std::fill(std::begin(e.work_i), std::end(e.work_i), 0);
  e.hit_w[0] = 75;
  e.hit_h[0] = 30;
  e.hit_w[1] = e.hit_h[1] = 43;
  set_part(e, 0, 0, 512, deck_offset);
  set_part(e, 1, 2, 512, {px(barrel_dx_px), px(barrel_dy_px)});
  make_part(world, e, 16, 0, 21, -19, 1);
  make_part(world, e, 17, 1, 90, -15, 1);
  e.state = 2;
}

void move_hull(GameObject& e) {
  switch (hull_phase(e)) {
    case rising:
      if (std::abs(e.y) < px(100)) {
        home_y(e) = e.y;
        hull_phase(e) = chasing;
      }
      break;
    case chasing: {
      const int32_t tx = ahead_of_player_x(440, -220, 210);
      const int32_t ty = std::clamp(player.y, home_y(e) - px(60), px(210));
      const int32_t d = distance_px(e.x, e.y, tx, ty) / 24;
      // Above the craft it hurries down to it.
      const int32_t wanted = e.y < player.y ? 2 * d + 12 : d + 6;
      if (e.counter % 2 == 0) ease_toward(e.speed, wanted);
      e.work_e = turn_toward(8, aim_angle(tx, ty, e.x, e.y), e.work_e);
      if (e.counter > 2400) hull_phase(e) = leaving;
      break;
    }
    default:
      // Brake, turn on the craft and go for it at full speed.
      if (e.speed > 0 && turned_away(e) == 0) {
        --e.speed;
      } else {
        if (turned_away(e) == 0) e.work_e = aim_at_player(e);
        turned_away(e) = 1;
        if (e.speed < 60) ++e.speed;
        if (e.speed >= 60) jump_to_boss_section();
      }
      break;
  }
  fly(e, e.work_e);
}

// Badly hurt, the hull lowers its barrel on the craft: three big bullets in
// every seven turns.
void barrel_fire(GameObject& e) {
  barrel_recoil(e) = std::max(barrel_recoil(e) - 1, 0);
  if (!hull_halved(e) || hull_phase(e) == leaving) return;
  ++half_time(e);
  const Point pivot{e.x + px(barrel_dx_px), e.y + px(barrel_dy_px)};
  const int32_t target = std::clamp(aim_at_player(pivot.x, pivot.y), 512, 768);
  e.part_angle[1] = turn_toward(4, target, e.part_angle[1]);
  ++barrel_time(e);
  if (half_time(e) >= 160 && barrel_time(e) > 80 && on_period(e.counter, fire_interval_b(40))) {
    const int32_t turn = barrel_turn(e);
    barrel_turn(e) = (turn + 1) % 7;
    if (turn < 3) {
      const int32_t a = e.part_angle[1];
      const Point muzzle = ahead(a, barrel_length_px, pivot.x, pivot.y);
      fire_bullet({.kind = 35, .angle = a, .base = by_level(4500, 4500, 4800, 4800), .x = muzzle.x, .y = muzzle.y,
                   .safe = true});
      barrel_recoil(e) = 8;
    }
  }
  // The barrel kicks back along itself.
  const Point kicked = turned(e.part_angle[1], 0, barrel_recoil(e), px(barrel_dx_px), px(barrel_dy_px));
  e.part_dx[1] = kicked.x;
  e.part_dy[1] = kicked.y;
}

void hull_live(GameObject& e) {
  if (half_flag(e) == 0 && e.hp < e.work_d / 2) half_flag(e) = 1;
  move_hull(e);
  barrel_fire(e);
  e.part_frame[0] = (e.counter / 8) % 2;  // the deck's lights
  count_live_frame(e);
}

// ---------------------------------------------------------------- the drone hatch (16)

int32_t& releases_left(GameObject& e) { return e.work_i[0]; }

// The hatch rides the hull's deck.
void ride_deck(GameObject& e, const GameObject& hull) {
  e.x = hull.x + hull.part_dx[0] + e.work_a;
  e.y = hull.y + hull.part_dy[0] + e.work_b;
}

void start_small_part(GameObject& e) {
  start_defaults(e, 100);
  e.work_d = 100;
  e.score = 0;
  e.scale = 98;
  e.hit_w[0] = e.hit_h[0] = 48;
  std::fill(std::begin(e.work_i), std::end(e.work_i), 0);
  e.state = 2;
}

void hatch_live(GameObject& e, const GameObject* hull) {
  if (hull) ride_deck(e, *hull);
  const bool stays = hull && !hull_leaving(*hull);
  if (stays && releases_left(e) == 0 && on_period(e.counter, fire_interval_b(200))) {
    releases_left(e) = 6;
    e.work_c = 0;
  }
  if (releases_left(e) > 0) {
    if (e.work_c % 10 == 0) {
      release_enemy(20, e.x + px(22), e.y, 0);
      --releases_left(e);
    }
    count_work_c(e);
  }
  step_hatch_frames(e.frame, e.counter, releases_left(e) > 0);
  count_live_frame(e);
}

// ---------------------------------------------------------------- the hull turret (17)

int32_t& burst_on(GameObject& e) { return e.work_i[0]; }
int32_t& sweep(GameObject& e) { return e.work_i[1]; }
int32_t& sweep_dir(GameObject& e) { return e.work_i[2]; }  // -6 or +6
int32_t& turret_aim(GameObject& e) { return e.work_i[3]; }
int32_t& sequence_step(GameObject& e) { return e.work_i[4]; }  // 1..5 of the late sequence, 0 none

Point turret_muzzle(const GameObject& e) { return {e.x - px(18), e.y + px(2)}; }

// Before the half: sweeping fans, back and forth across the aim.
void sweep_burst(GameObject& e) {
  const Point m = turret_muzzle(e);
  if (burst_on(e) == 0 && on_period(e.counter, fire_interval_b(200))) {
    burst_on(e) = 1;
    turret_aim(e) = aim_at_player(m.x, m.y);
    if (sweep_dir(e) == 0) sweep_dir(e) = -6;
    sweep(e) = sweep_dir(e) < 0 ? 180 : -180;
  }
  step_hatch_frames(e.frame, e.counter, burst_on(e) != 0);
  if (burst_on(e) == 0 || e.frame < 3) return;
  if (on_period(e.counter, fire_interval_d(8))) {
    const int32_t a = turret_aim(e) + sweep(e);
    if (!hard_plus()) {
      for (int32_t o : {-160, 0, 160})
        fire_bullet({.kind = 23, .angle = a + o, .base = 2500, .x = m.x, .y = m.y, .safe = true});
    } else {
      for (int32_t v : {3200, 3100, 3000})
        for (int32_t o : {-128, 0, 128})
          fire_bullet({.kind = 23, .angle = a + o, .base = v, .x = m.x, .y = m.y, .safe = true});
    }
  }
  sweep(e) += sweep_dir(e);
  if (sweep(e) <= -180 || sweep(e) >= 180) {
    burst_on(e) = 0;
    sweep_dir(e) = -sweep_dir(e);
  }
}

// After the half: five widening aimed steps, two rows of each.
void widening_sequence(GameObject& e, const GameObject& hull) {
  if (sequence_step(e) == 0 && half_time_of(hull) >= 80 && on_period(e.counter, fire_interval_b(180))) {
    sequence_step(e) = 1;
  }
  step_hatch_frames(e.frame, e.counter, sequence_step(e) != 0);
  if (sequence_step(e) == 0 || e.frame < 3 || !on_period(e.counter, fire_interval_d(16))) return;
  const int32_t k = sequence_step(e);
  const Point m = turret_muzzle(e);
  const int32_t a = aim_at_player(m.x, m.y);
  const int32_t n = k + 2;
  for (int32_t i = 0; i < n; ++i) {
    fire_bullet({.kind = 20, .angle = a + 100 * i - 50 * (n - 1), .base = 2600, .x = m.x, .y = m.y, .safe = true});
    const int32_t angle = a + 80 * i - 40 * (n - 1);
    if (hard_plus())
      fire_bullet({.kind = 23, .angle = angle, .base = 3600, .x = m.x, .y = m.y, .safe = true});
    else
      fire_bullet({.kind = 4, .angle = angle, .base = 2700 + 100 * k, .x = m.x, .y = m.y, .safe = true});
  }
  sequence_step(e) = k >= 5 ? 0 : k + 1;
}

void turret_live(GameObject& e, const GameObject* hull) {
  ride_on_body(e);
  count_live_frame(e);
  if (!hull || hull_leaving(*hull)) {
    step_hatch_frames(e.frame, e.counter, false);
    return;
  }
  if (!hull_halved(*hull))
    sweep_burst(e);
  else
    widening_sequence(e, *hull);
}

}  // namespace

void step_alien_hull(PlayWorld& world, GameObject& self) {
  spawn_gate[hull_gate - 1] = 20;
  switch (self.state) {
    case 1:
      start_hull(world, self);
      break;
    case 2:
      if (setpiece_live(self)) hull_live(self);
      smoke_from_lost_part(self, 0, 13, -31);
      smoke_from_lost_part(self, 1, 90, -15);
      break;
    case 3:
      // The mid-boss falls without a ring: the city burns below it.
      body_death_frame(self, midboss_death_without_ring);
      if (self.state_timer >= 60) jump_to_boss_section();
      break;
    case 4:
      body_death_end(self);
      break;
    default:
      break;
  }
}

void step_drone_hatch(PlayWorld&, GameObject& self) {
  if (self.state == 1) {
    start_small_part(self);
    return;
  }
  const GameObject* hull = body_of(self);
  if (self.state == 2 && hull && hull_halved(*hull)) {
    self.state = 3;
    self.state_timer = 0;
  }
  if (self.state >= 3) {
    part_blast(self);
    return;
  }
  if (self.state == 2 && setpiece_live(self)) hatch_live(self, hull);
}

void step_hull2_turret(PlayWorld&, GameObject& self) {
  run_piece(self, start_small_part, [](GameObject& e) { turret_live(e, body_of(e)); });
}

// ---------------------------------------------------------------- the laser sweep (18) and its segments (19)

namespace {

constexpr int32_t sweep_start = 896, sweep_flash = 640, sweep_end = 512;

void start_small_piece(GameObject& e) {
  start_defaults(e, 600);
  e.work_d = 600;
  e.score = 0;
  e.scale = 98;
  e.hit_w[0] = e.hit_h[0] = 14;
  std::fill(std::begin(e.work_i), std::end(e.work_i), 0);
  e.state = 2;
}

void start_sweep(GameObject& self) {
  start_small_piece(self);
  self.x = px(0);
  self.y = px(-240);
  self.work_e = 512;
  self.angle = sweep_start;
}

void sweep_live(PlayWorld& world, GameObject& self) {
  count_live_frame(self);
  if (self.counter <= 40) {
    self.frame = (self.counter / 2) % 2;
    return;
  }
  self.angle -= 4;
  if (self.counter % 4 == 0) self.frame = self.frame >= 2 && self.frame < 5 ? self.frame + 1 : 2;
  play_se(11, self.x);
  if (self.counter % 4 == 0) place_object(*world.setpieces, 19, self.x, self.y, wrap_angle(self.angle - 516));
  // Once, as the beam crosses the city, the screen flashes white and the
  // skyline burns.
  if (self.angle <= sweep_flash && stage_value < 2) {
    stage_value = 2;
    white_fade = 255;
  }
  if (self.angle <= sweep_end) self.state = 0;
}

}  // namespace

void step_laser_sweep(PlayWorld& world, GameObject& self) {
  run_piece(self, start_sweep, [&world](GameObject& e) { sweep_live(world, e); });
}

void step_beam_segment(PlayWorld&, GameObject& self) {
  run_piece(
      self,
      [](GameObject& e) {
        start_small_piece(e);
        e.speed = 800;
      },
      [](GameObject& e) {
        count_live_frame(e);
        fly(e, e.angle);
        // Where it strikes the ground behind the city a tall blast rises.
        if (e.y > px(224)) {
          const int32_t r1 = game_rand() % 32;
          const int32_t r2 = game_rand() % 32;
          spawn_effect(0, effect_list, e.x + px(64 + r1), px(73 + r2), 0, 0, 5, 0);
          e.state = 0;
        }
      });
}

// ---------------------------------------------------------------- the drone (20), its beams (21) and impacts (22)

namespace {

enum DronePhase : int32_t { drone_in = 0, drone_braking = 1, drone_waiting = 2, drone_sweeping = 3, drone_out = 4 };

int32_t& drone_phase(GameObject& e) { return e.work_i[0]; }
int32_t& drone_wait(GameObject& e) { return e.work_i[1]; }

constexpr int32_t emitter_dx_px = 6, emitter_dy_px = 7;
constexpr int32_t emitter_start = 384, emitter_stop = 128;

// The emitter's picture by its angle: it shows how far it has turned from
// straight down.
int32_t emitter_frame(int32_t angle) {
  if (angle < 133 || angle > 379) return 1;
  if (angle <= 192 || angle >= 320) return 2;
  if (angle <= 224 || angle >= 288) return 3;
  return 4;
}

void drone_live(PlayWorld& world, GameObject& e) {
  int32_t& emitter = e.part_angle[0];
  switch (drone_phase(e)) {
    case drone_in:
      if (e.x >= px(-59)) drone_phase(e) = drone_braking;
      break;
    case drone_braking:
      e.speed = std::max(e.speed - 1, 0);
      if (e.speed == 0) drone_phase(e) = drone_waiting;
      break;
    case drone_waiting:
      e.part_frame[0] = (drone_wait(e) / 2) % 2;
      if (++drone_wait(e) >= 40) drone_phase(e) = drone_sweeping;
      break;
    case drone_sweeping:
      if (emitter - 4 < emitter_stop) {
        emitter = emitter_stop;
        e.part_kind[0] = 0;
        drone_phase(e) = drone_out;
        break;
      }
      emitter -= 4;
      e.part_frame[0] = emitter_frame(emitter);
      if (e.counter % 4 == 0)
        place_object(*world.setpieces, 21, e.x + px(emitter_dx_px), e.y + px(emitter_dy_px), emitter);
      break;
    default:
      e.speed = std::min(e.speed + 1, 60);
      break;
  }
  fly(e, e.work_e);
  count_live_frame(e);
}

}  // namespace

void step_beam_drone(PlayWorld& world, GameObject& self) {
  run_piece(
      self,
      [](GameObject& e) {
        start_small_piece(e);
        e.speed = 30;
        e.work_e = 0;
        e.angle = 512;
        e.x = px(-340);
        e.y = px(-119);
        set_part(e, 0, 0, emitter_start, {px(emitter_dx_px), px(emitter_dy_px)});
      },
      [&world](GameObject& e) { drone_live(world, e); });
}

namespace {
constexpr int32_t ground_y_px = -22;
int32_t& landed(GameObject& e) { return e.work_i[0]; }

void drone_beam_live(PlayWorld& world, GameObject& self) {
  count_live_frame(self);
  if (landed(self)) {
    // The ground it struck burns: the first beam of the sweep to land steep
    // enough fixes the span's left end, every later one moves its right end.
    if (self.angle >= 360 && self.angle <= 374) mark_left = self.x - px(48);
    if (self.angle >= 138 && self.angle <= 374) mark_right = self.x - px(34);
    self.state = 0;
    return;
  }
  fly(self, self.angle);
  if (self.y >= px(ground_y_px)) {
    self.y = px(ground_y_px);
    self.x += px(12);
    self.vx = self.vy = 0;
    place_object(*world.setpieces, 22, self.x, px(-40), 512);
    landed(self) = 1;
  }
}

}  // namespace

void step_drone_beam(PlayWorld& world, GameObject& self) {
  run_piece(
      self,
      [](GameObject& e) {
        start_small_piece(e);
        e.speed = 280;
      },
      [&world](GameObject& e) { drone_beam_live(world, e); });
}

void step_beam_impact(PlayWorld&, GameObject& self) {
  run_piece(self, start_small_piece, [](GameObject& e) {
    count_live_frame(e);
    e.x -= 2 * scroll_speed;
    if (e.counter % 4 == 0 && ++e.frame > 11) e.state = 0;
  });
}

// ---------------------------------------------------------------- the gunship seed (23)

// The seed is a switch of the map: on the hard levels it becomes a gunship
// holding its edge; on easy and normal nothing comes.
void step_gunship_seed(PlayWorld& world, GameObject& self) {
  if (self.state != 1) {
    self.state = 0;
    return;
  }
  if (hard_plus() && boss_phase > 0) place_object(*world.setpieces, 32, self.x, self.y, self.angle);
  self.state = 0;
}
