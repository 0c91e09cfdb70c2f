// The player's craft: one update per play frame, damage, score and extends.
#include "play/player.h"

#include <algorithm>

#include "core/audio.h"
#include "core/game_state.h"
#include "core/seams.h"
#include "core/stage_state.h"
#include "core/stage_stats.h"
#include "play/effects.h"
#include "play/game_math.h"
#include "play/scroll.h"
#include "play/shots.h"

int32_t input_index = 32;
int32_t death_timer = 0;
int32_t respawn_freeze = 0;
int32_t respawn_guard = 0;
int16_t invuln_timer = 0;
int16_t smoke_block = 0;
int16_t shield_level = 0;
int16_t power = 15;
int16_t extends_left = 3;
int32_t extend_progress = 0;
int32_t dyn_rank = 0;
int16_t hit_count = 0;
int16_t move_factor = 100;
int32_t fire_hold = 0;
int32_t charge_latch = 0;
int32_t charge_holdoff = 0;
int32_t main_cooldown = 0;
int32_t subweapon_cooldown = 0;
int32_t charge_cooldown = 0;
int32_t gauge_max = 1100;
int32_t attack_length = 170;
int16_t loadout[3] = {0, 0, 0};
int16_t rotation_option = 0;
bool invincible_craft = false;

namespace {

void count_down(int32_t& v) {
  if (v > 0) --v;
}

// Moves v one step toward 0.
void relax(int32_t& v) {
  if (v > 0)
    --v;
  else if (v < 0)
    ++v;
}

// Clearing death_timer ends the death sequence. Emptying enemy bullets and smoke means the craft
// does not come back into live fire. The frame loop then only draws for 60 frames, and the guard
// runs for 240.
void respawn() {
  death_timer = 0;
  respawn_freeze = 60;
  respawn_guard = 240;
  empty_list(enemy_bullet_list);
  empty_list(smoke_list);
  reset_shots();
}

// Death sequence; true while it runs (the craft does nothing else).
bool run_death_sequence() {
  // The sequence starts when damage_player sets death_timer to 1. Each frame wipes the charge
  // state. On the frame the timer passes 120 (its 121st), the craft respawns if it has life left;
  // otherwise the run ends in game over.
  if (death_timer == 0) return false;
  charge() = 0;
  charge_flash() = 0;
  charge_timer() = 0;
  pulse_step() = 0;
  charge_holdoff = 0;
  ++death_timer;
  if (death_timer == 2) play_se(2);
  if (death_timer > 120) {
    if (life() > 0) {
      respawn();
    } else {
      stage_over = 1;
      current_stage = 0;
      run_end = RunEnd::GameOver;
    }
  }
  fire_hold = 0;
  return true;
}

// Leans, banks and moves the craft; returns the aim target of this frame.
int32_t steer_and_move(int input) {
  // Input bits: 0x04 right, 0x02 left, 0x08 up, 0x01 down (y grows downward). Right wins over
  // left, and up wins over down, when both are held.
  const int h = (input & 0x04) ? 1 : (input & 0x02) ? -1 : 0;
  const int v = (input & 0x08) ? -1 : (input & 0x01) ? 1 : 0;
  // 1024 is one full turn, so it faces right like 0. Keeping the target near 1024 (928 or 1120
  // when moving vertically) lets the ±8 steps in aim_and_fire turn the craft without crossing the
  // wrap. wrap_angle is applied only when firing.
  int32_t aim = 1024;
  if (v == 0) {
    if (h == 0) {
      relax(lean());
      relax(bank());
    } else {
      lean() += h;
      relax(bank());
    }
  } else if (v > 0) {
    aim = rotation_option > 0 ? 928 : 1120;
    bank() += 1;
    relax(lean());
  } else {
    aim = rotation_option > 0 ? 1120 : 928;
    bank() -= 1;
    relax(lean());
  }
  // Clamped after the step: the renderer knows only +-20 as the full pose,
  // and a held direction must keep showing it.
  lean() = std::clamp(lean(), -20, 20);
  bank() = std::clamp(bank(), -20, 20);

  // At move_factor 100 the speed is 5400 per frame. A diagonal divides by 141 instead of 100,
  // about √2, giving 5400*100/141 = 3829 on each axis.
  const int32_t base = move_factor * 5400 / 100;
  const int32_t divisor = (h != 0 && v != 0) ? 141 : 100;
  player.vx = h * base * 100 / divisor;
  player.vy = v * base * 100 / divisor;
  const int32_t nx = player.x + player.vx, ny = player.y + player.vy;
  // Each axis is checked on its own. A move that would end within 16 px of an edge is dropped
  // rather than clamped, so the craft can still slide along a wall.
  if ((16 - play_half_w) * 1024 < nx && nx < (play_half_w - 16) * 1024) player.x = nx;
  if ((16 - play_half_h) * 1024 < ny && ny < (play_half_h - 16) * 1024) player.y = ny;
  return aim;
}

void run_charge_gauge() {
  // The gauge fills by one per frame, and only outside an attack (weapon_ready at 129) and after
  // any holdoff. Reaching gauge_max flashes for 10 frames and plays the sound once.
  if (charge_holdoff == 0 && weapon_ready() >= 129) {
    pulse_step() = 0;
    if (charge() < gauge_max) {
      ++charge();
      if (charge() >= gauge_max) {
        charge() = gauge_max;
        charge_flash() = 10;
        play_se(10);
      }
    }
  }
}

void run_charge_button(int input) {
  const bool down = (input & 0x20) != 0;
  // Acts only on the frame the button goes down, since charge_latch holds last frame's state. The
  // attack starts only with a full gauge and no attack running.
  if (down && !charge_latch) {
    if (charge_timer() > 0 || charge() < gauge_max) {
      // A flying charge-2 projectile bursts where it is.
      if (shots.shot_state[72] == 3) burst_shot(72);
    } else {
      charge_timer() = attack_length;
      weapon_ready() = loadout[2] == 3 ? 0 : 128;
    }
  }
  charge_latch = down ? 1 : 0;
}

void run_charge_attack() {
  move_factor = 100;
  // During an attack, weapon_ready drops 16 a frame. From 128 it reaches 0 on the 8th frame. After
  // that it is reset to 0 every frame, so a pulse fires and one charge is spent each frame.
  // Loadout 3 starts at 0 and fires at once. update_player empties the gauge when charge_timer
  // runs out.
  if (charge_timer() < 1) {
    weapon_ready() = loadout[2] == 3 ? 129 : std::min(weapon_ready() + 16, 129);
    return;
  }
  weapon_ready() -= 16;
  if (weapon_ready() < 1) {
    weapon_ready() = 0;
    --charge();
    fire_charge_pulse();
  }
  if (loadout[2] == 3) move_factor = 140;
}

void aim_and_fire(int input, int32_t aim_target) {
  bool freeze_aim = false;
  if (input & 0x10) {
    // A press lifts fire_hold to at least 9 and then climbs to 32. A release drops it to at most 7
    // and then counts down. The shots therefore keep firing for 7 frames after release.
    fire_hold = std::max(fire_hold, 8) + 1;
    if (fire_hold > 32) {
      fire_hold = 32;
      freeze_aim = true;
    }
  } else {
    fire_hold = std::min(fire_hold, 8) - 1;
  }
  if (fire_hold <= 0) fire_hold = 0;
  // The craft turns only while fire_hold is under 16, so a held trigger fixes the aim after about
  // 7 frames. For example, turning from 1024 to 1120 takes 12 frames.
  if (!freeze_aim && fire_hold < 16 && player.angle != aim_target) {
    // 8 units per frame toward the target, never past it.
    const int32_t d = aim_target - player.angle;
    player.angle += std::clamp(d, -8, 8);
  }
  if (fire_hold > 0 && charge_timer() < 1 && weapon_ready() >= 129) fire_main_and_sub(wrap_angle(player.angle));
}

}  // namespace

void set_player_run_defaults() {
  // Equal hit_w and hit_h make a 6 px circle. The craft starts 240 px left of centre (-245760 /
  // 1024), facing right.
  clear_object(&player);
  player.hit_w[0] = 6;
  player.hit_h[0] = 6;
  life() = 3;
  player.x = -245760;
  player.y = 0;
  player.angle = 1024;
  weapon_ready() = 129;
  ring_step() = 1;
  ring_direction() = 1;
  ring_angle() = 0;
  ring_spin() = 32;
}

void set_player_stage_defaults() {
  player.x = -245760;
  player.y = 0;
  player.angle = 1024;
  weapon_ready() = 129;
  charge() = 0;
  charge_flash() = 0;
  charge_timer() = 0;
  pulse_step() = 0;
  charge_holdoff = 0;
  move_factor = 100;
  compute_gauge();
  reset_shots();
}

void reset_weapon_counters() {
  laser_burst = 0;
  laser_kind = 0;
  main_cooldown = 0;
  subweapon_cooldown = 0;
  charge_cooldown = 0;
  charge_latch = 0;
  fire_hold = 0;
  charge_holdoff = 0;
  pulse_step() = 0;
  move_factor = 100;
}

void compute_gauge() {
  static const int32_t by_charge[4][2] = {{1100, 170}, {320, 150}, {260, 40}, {180, 40}};
  static const int32_t main_scale[4] = {18, 15, 12, 9};
  static const int32_t sub_scale[4] = {24, 20, 17, 14};
  // Out-of-range loadout values are clamped to 0..3 before being used as table indices.
  const int c = std::clamp<int>(loadout[2], 0, 3), m = std::clamp<int>(loadout[0], 0, 3),
            s = std::clamp<int>(loadout[1], 0, 3);
  gauge_max = by_charge[c][0];
  attack_length = by_charge[c][1];
  // Example: loadout {3, 3, 0} gives 1100*9/18 = 550, then 550*14/24 = 320.
  gauge_max = gauge_max * main_scale[m] / 18;
  gauge_max = gauge_max * sub_scale[s] / 24;
}

void update_player() {
  scroll_step();
  ++stage_frame;
  count_down(charge_flash());
  if (weapon_ready() < 1) {
    if (charge_timer() == 1) charge() = 0;
    count_down(charge_timer());
  }
  count_down(charge_holdoff);

  // For the first 150 frames the scroll and frame count still advance, but the craft faces right,
  // reads no input and cannot fire.
  if (stage_frame < 150) {
    player.angle = 1024;
    fire_hold = 0;
    return;
  }

  const int input = seams.frame_input();
  if (run_death_sequence()) return;
  // A non-absorbed hit sets invuln_timer to 220, so the craft stays frozen while the timer is at
  // 200 or more. The smoke below only appears from 200 down to 51, and only without smoke_block.
  if (invuln_timer >= 200) {
    fire_hold = 0;
    return;
  }
  if (invuln_timer >= 51 && invuln_timer <= 200 && smoke_block == 0 && stage_frame % 4 == 0) {
    spawn_smoke(512, smoke_list, player.x + 6 * 1024, player.y - 6 * 1024, 1);
    spawn_smoke(512, smoke_list, player.x, player.y, 1);
    spawn_smoke(512, smoke_list, player.x + 6 * 1024, player.y + 6 * 1024, 1);
  }
  const int32_t aim_target = steer_and_move(input);

  // These timers run only on frames the craft is alive and not frozen.
  for (int32_t& gate : spawn_gate) count_down(gate);
  count_down(midboss_timer);
  count_down(bullet_cancel_timer);
  count_down(main_cooldown);
  count_down(subweapon_cooldown);
  count_down(charge_cooldown);

  run_charge_gauge();
  run_charge_button(input);
  run_charge_attack();
  aim_and_fire(input, aim_target);
  advance_laser_burst();
  update_dyn_rank(player_list);
}

void update_dyn_rank(ObjectList& list) {
  GameObject& p = list.tmpl;
  // Example: power 15, shield 0, hp 3 gives d = 1+0+6+1 = 8, so the period is 810-144 = 666 frames
  // per rank step. At the cap d = 40, the period is 90.
  int32_t d = power / 15 + 3 * shield_level + 2 * p.hp + 1;
  if (d > 40) d = 40;
  const int32_t period = 810 - 18 * d;
  if (stage_frame % period == 0 && dyn_rank < 200) ++dyn_rank;
}

void damage_player(ObjectList& effects, ObjectList& list, int32_t amount) {
  GameObject& p = list.tmpl;
  if (p.hp < 1 || invincible_craft) return;
  bool absorbed = false;
  // A shield absorbs a whole hit but loses at least one level; level 2 or 3 falls straight to 1.
  // An absorbed hit costs no hp, rank or power and gives only 100 frames of invulnerability.
  if (shield_level >= 2) {
    shield_level = 1;
    absorbed = true;
  } else if (shield_level == 1) {
    shield_level = 0;
    absorbed = true;
  } else {
    p.hp = std::max(p.hp - amount, 0);
    ++current_stats().lives_lost;
  }
  ++hit_count;
  ++current_stats().hits_taken;
  if (absorbed) {
    invuln_timer = 100;
    smoke_block = 200;
    play_se(2);
    spawn_effect(0, effects, p.x, p.y, 16, 102, 2, 4);
    spawn_effect(0, effects, p.x, p.y, 16, 3, 2, 8);
    return;
  }
  // The rank drop uses the hp left after the hit. For example, hp 2 lowers dyn_rank by 60, and hp
  // 6 or more lowers it by nothing. Power below 45 resets to the floor of 15.
  dyn_rank = std::max(dyn_rank - std::max(0, 90 - 15 * p.hp), 0);
  power = static_cast<int16_t>(power < 45 ? 15 : power - 30);
  if (p.hp > 0) {
    invuln_timer = 220;
    play_se(2);
    spawn_effect(0, effects, p.x, p.y, 16, 102, 2, 4);
  } else {
    p.work_i[0] = 0;  // charge
    p.work_i[1] = 0;  // charge_flash
    p.work_i[2] = 0;  // charge_timer
    death_timer = 1;
    invuln_timer = 220;
    play_se(2);
  }
  spawn_effect(0, effects, p.x, p.y, 20, 3, 0, 8);
}

void add_score(int32_t points, ObjectList& list) {
  // A sum past 99999998 pins the score at 99999999 and adds no extend progress.
  if (static_cast<int64_t>(run_score) + points > 99999998) {
    run_score = 99999999;
    return;
  }
  run_score += points;
  extend_progress += points;
  GameObject& p = list.tmpl;
  const int32_t step = tuning().extend_step;
  // At most one extend is granted per call, and any excess over step carries into the next.
  if (p.hp > 0 && extend_progress >= step && extends_left > 0) {
    --extends_left;
    ++p.hp;
    play_se(28);
    extend_progress -= step;
  }
}
