// What the bullet kinds share: the start every kind goes through, movement,
// animation, the word meanings, and the patterns several stages reuse
// (puffs, growing bars, laser segments, homing, rotating bursts, pulsing
// orbs). Every kind's routine is declared here; bullets.cpp maps the kind
// numbers to them. Only the bullet files include this.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "enemies/bullets.h"
#include "enemies/units.h"
#include "play/objects.h"

using BulletStep = void (*)(GameObject&);

// The sound effects bullets play as they leave.
namespace bullet_se {
constexpr int none = 0;
constexpr int shot = 3;         // data/tekitama.wav, every kind without its own
constexpr int heavy = 4;        // data/tekitama2.wav: orbs, missiles, bars
constexpr int boss_laser = 11;  // data/boss_laser.wav
constexpr int cannon = 13;      // data/tekitama3.wav: big and bursting bullets
constexpr int beam = 33;        // data/new_beam.wav
constexpr int laser = 34;       // data/new_laser.wav
constexpr int big_laser = 35;   // data/new_laser2.wav
constexpr int gun = 36;         // data/new_gun.wav
constexpr int gun2 = 37;        // data/new_gun2.wav
constexpr int fire = 38;        // data/new_fire.wav
}  // namespace bullet_se

// ---------------------------------------------------------------- words of a bullet
// work_i[0] holds the value of the spawner's mode, or the kind's own speed
// for kinds that read no mode. Kinds that read their mode keep their own
// speed in work_i[1].
inline int32_t& own_speed(GameObject& b) { return b.work_i[0]; }
inline int32_t& mode_value(GameObject& b) { return b.work_i[0]; }
inline int32_t& second_speed(GameObject& b) { return b.work_i[1]; }
inline int32_t base_speed(const GameObject& b) { return b.work_i[3]; }
// Drawing size in percent for growing and shrinking kinds (0 draws at 100).
inline int32_t& draw_size(GameObject& b) { return b.work_i[6]; }
// Persistent bullets (beams, orbs, attached pieces) survive hitting the
// craft and are not erased by the charge beam.
inline void make_persistent(GameObject& b) { b.part_kind[0] = 1; }
inline bool is_persistent(const GameObject& b) { return b.part_kind[0] != 0; }

// ---------------------------------------------------------------- the start
// State 1: counts the delay down and readies the bullet (harmful, hp 8).
// True on every pass the kind should set its defaults on; the pass on which
// the delay falls below 0 also makes it fly (state 2) and plays its sound.
bool launching(GameObject& b, int sound);
// Ends the bullet now (state 0); used by kinds that finish their pattern.
inline void finish(GameObject& b) { b.state = 0; }
// Starts the vanishing animation (it stops hurting at once).
inline void vanish(GameObject& b) { b.frame = 8; }

// ---------------------------------------------------------------- shapes
void set_circle(GameObject& b, int32_t radius_px);
// An elongated shape: half-width by half-height, measured from the bullet.
void set_bar(GameObject& b, int32_t half_w_px, int32_t half_h_px);
// A second circle `behind_px` behind the first along the flight.
void set_tail_circle(GameObject& b, int32_t radius_px, int32_t behind_px);
// A circle whose radius is `percent` of the drawing size.
void set_sized_circle(GameObject& b, int32_t percent);

// ---------------------------------------------------------------- movement
void fly_straight(GameObject& b);                 // by vx, vy
void fly_at(GameObject& b, int32_t speed);        // speed along angle, trunc(v * table / 100)
void step_by_table(GameObject& b, int32_t speed8, int32_t angle);  // speed8 * table (1/8 px units)
int32_t aim_at_craft(const GameObject& b);
// The point `ahead_px` along `angle` from (x, y).
int32_t ahead_x(int32_t x, int32_t angle, int32_t ahead_px);
int32_t ahead_y(int32_t y, int32_t angle, int32_t ahead_px);
// Distance covered in one frame at `speed`, 1/1024 px.
inline int32_t stride_of(int32_t speed) { return speed * 128 / 100; }

// The animation step: tick + 1; past `period` the frame moves on; past
// `last` it starts again from `restart`.
void animate(GameObject& b, int32_t period, int32_t last, int32_t restart);

// A bullet released by a bullet: never safe, no muzzle flash.
GameObject* release(int32_t kind, int32_t angle, int32_t base, int32_t x, int32_t y, int32_t mode = -1);

// ---------------------------------------------------------------- shared patterns
// A short harmless decoration: frames 1..last, one step every `period`
// frames, then gone.
void puff_frames(GameObject& b, int32_t last, int32_t period);
// Puffs of smoke behind missiles: `every` frames a bullet of `kind`.
void leave_puff(GameObject& b, int32_t kind, int32_t every);

// A bar standing across its flight that grows from 10 % by `step` per frame
// up to `max_percent`: half-width `half_w_px`, half-height `length_px` of
// the drawing size.
struct BarGrowth {
  int32_t half_w_px;
  int32_t length_px;
  int32_t step;
  int32_t max_percent;
};
void grow_bar(GameObject& b, const BarGrowth& growth);

// One link of a laser: it sits at a fixed place on its parent and runs out
// along its angle by its velocity each frame, so that the links fired one
// after another form the beam. False when the parent is gone (the link ends).
bool run_out_from_parent(GameObject& b, int32_t dx_px, int32_t dy_px);
void laser_link(GameObject& b, int32_t dx_px, int32_t dy_px, bool harmful);

// Missiles: straight on the first frame, then faster every frame and turning
// toward the craft while still slow enough, leaving puffs.
struct Homing {
  int32_t accel;
  int32_t turn;
  int32_t turn_below;
  int32_t puff_kind;
  int32_t puff_every;
};
void home_on_craft(GameObject& b, const Homing& homing);

// A shell that flies out, brakes to a stop, then fires seven volleys, one
// every 3 frames, around an angle w that turns by `w_step` per volley
// (starting at -w_from for an even angle, +w_from for an odd one), and ends.
using VolleyFn = void (*)(GameObject& b, int32_t w, int32_t volley);
void rotating_burst(GameObject& b, int32_t w_from, int32_t w_step, VolleyFn volley);

// An orb that swells to full size, then pulses between 80 % and 100 %;
// `pulses_before_shrinking` > 0 makes it shrink away after that many frames.
void pulse_orb(GameObject& b, int32_t pulses_before_shrinking);

// Braking bullets fly out at 6000 and slow by 300 a frame: true on the
// frame they stop.
bool brakes_to_a_stop(GameObject& b);
// The braking bullet of generic kind 4: at the stop it aims at the craft and
// starts again as `next_kind`.
void brake_and_aim(GameObject& b, int32_t next_kind);
// Splitters fly straight for `frames` frames and end: true on the frame
// they split (the caller releases the pieces).
bool flies_then_splits(GameObject& b, int32_t frames);

// ---------------------------------------------------------------- the kinds
// Common kinds (0-29 by their last digit, 45, 46).
void step_plain_bullet(GameObject& b);         // 0, 1, 2, 3, 5, 6
void step_braking_aimer(GameObject& b);        // 4
void step_accelerating_bullet(GameObject& b);  // 7, 9
void step_braking_reverser(GameObject& b);     // 8
void step_growing_bar(GameObject& b);          // 45
void step_laser_segment(GameObject& b);        // 46

// Stage 1.
void step_flare_bolt(GameObject& b);

// Stage 2.
void step_lobbed_bomb(GameObject& b);
void step_charging_orb(GameObject& b);
void step_boss_laser(GameObject& b);
void step_stepping_bullet(GameObject& b);
void step_stepping_seeker(GameObject& b);
void step_twin_capsule(GameObject& b);
void step_big_bullet(GameObject& b);
void step_spiral_bomb(GameObject& b);
void step_stage2_puff(GameObject& b);
void step_rising_bullet(GameObject& b);
void step_comet_capsule(GameObject& b);

// Stage 3.
void step_desert_capsule(GameObject& b);
void step_muzzle_glow(GameObject& b);
void step_cannon_charge(GameObject& b);
void step_eight_way_shell(GameObject& b);
void step_paired_shell(GameObject& b);
void step_sky_shell(GameObject& b);
void step_stalling_seeker(GameObject& b);
void step_stage3_puff(GameObject& b);
void step_aim_line(GameObject& b);
void step_cannon_beam(GameObject& b);

// Stage 4.
void step_spinning_mine(GameObject& b);
void step_homing_missile(GameObject& b);
void step_missile_puff(GameObject& b);
void step_drifting_bullet(GameObject& b);
void step_rising_bar(GameObject& b);
void step_launcher(GameObject& b);
void step_wavy_bullet(GameObject& b);
void step_wave_puff(GameObject& b);

// Stage 5.
void step_seeding_bolt(GameObject& b);
void step_braking_needle(GameObject& b);
void step_accelerating_needle(GameObject& b);
void step_stage5_laser_head(GameObject& b);
void step_stage5_laser_segment(GameObject& b);
void step_whirling_mine(GameObject& b);
void step_stage5_missile(GameObject& b);
void step_stage5_puff(GameObject& b);
void step_tall_bar(GameObject& b);

// Stage 6.
void step_giant_orb(GameObject& b);
void step_pulsing_orb(GameObject& b);
void step_charge_ball(GameObject& b);
void step_fan_splitter(GameObject& b);
void step_cross_splitter(GameObject& b);
void step_stage6_missile(GameObject& b);
void step_stage6_puff(GameObject& b);
void step_wide_bar(GameObject& b);

// Stage 7.
void step_swelling_orb(GameObject& b);
void step_trail_bolt(GameObject& b);
void step_fading_orb(GameObject& b);
void step_stage7_laser_head(GameObject& b);
void step_stage7_laser_segment(GameObject& b);
void step_dying_orb(GameObject& b);
void step_braking_orb(GameObject& b);
