// The bullets every stage shares: kinds 0-29 (three colours of ten
// behaviours: rows k, k + 10, k + 20), the growing bar (45) and the laser
// segment (46); and the pieces the stage kinds are built from.
#include <algorithm>

#include "core/audio.h"
#include "enemies/bullet_kinds.h"
#include "play/game_math.h"

// ---------------------------------------------------------------- the start

bool launching(GameObject& b, int sound) {
  // Returns false once the bullet has left state 1, so a kind's defaults block runs only while it
  // waits; hp and scale are reset on every waiting pass. With a delay of 2 the passes leave it at
  // 1, 0 and -1, and on that third pass it turns to state 2, so the caller's flying code runs in
  // the same frame.
  if (b.state != 1) return false;
  --b.delay;
  b.hp = 8;
  b.scale = b.age = 8;
  if (b.delay < 0) {
    b.state = 2;
    if (sound != bullet_se::none) play_se(sound, b.x);
  }
  return true;
}

// ---------------------------------------------------------------- shapes

void set_circle(GameObject& b, int32_t radius_px) { b.hit_w[0] = b.hit_h[0] = radius_px; }

void set_bar(GameObject& b, int32_t half_w_px, int32_t half_h_px) {
  b.hit_w[0] = half_w_px;
  b.hit_h[0] = half_h_px;
}

void set_tail_circle(GameObject& b, int32_t radius_px, int32_t behind_px) {
  b.hit_w[1] = b.hit_h[1] = radius_px;
  // The second circle is the one at index 1, offset along the flight by hit_along[1]; the first
  // circle at index 0 is left as it was.
  b.hit_along[1] = behind_px;
}

// With percent 55 and a drawing size of 80 the radius is 55 * 80 / 100 = 44.
void set_sized_circle(GameObject& b, int32_t percent) { set_circle(b, percent * draw_size(b) / 100); }

// ---------------------------------------------------------------- movement

void fly_straight(GameObject& b) {
  b.x += b.vx;
  b.y += b.vy;
}

// Moves by the angle rather than by vx and vy, so kinds that turn only need to change the angle.
void fly_at(GameObject& b, int32_t speed) {
  b.x += speed * table_cos(b.angle) / 100;
  b.y += speed * table_sin(b.angle) / 100;
}

// Unlike fly_at there is no division by 100, so speed8 is in table steps.
void step_by_table(GameObject& b, int32_t speed8, int32_t angle) {
  b.x += speed8 * table_cos(angle);
  b.y += speed8 * table_sin(angle);
}

int32_t aim_at_craft(const GameObject& b) { return aim_angle(player.x, player.y, b.x, b.y); }

int32_t ahead_x(int32_t x, int32_t angle, int32_t ahead_px) { return offset_x(angle, 0, -ahead_px, x); }
int32_t ahead_y(int32_t y, int32_t angle, int32_t ahead_px) { return offset_y(angle, 0, -ahead_px, y); }

// With a period of 4, a frame lasts five passes because tick must pass 4. If the frame steps past
// `last`, it is reset in the same call, so frame `last + 1` is never drawn.
void animate(GameObject& b, int32_t period, int32_t last, int32_t restart) {
  ++b.tick;
  if (b.tick > period) {
    ++b.frame;
    b.tick = 0;
  }
  if (b.frame > last) {
    b.frame = restart;
    b.tick = 0;
  }
}

// Never marked safe, so the craft's position cannot refuse it; it is still refused outside the
// playfield, and the null result is ignored by the callers here.
GameObject* release(int32_t kind, int32_t angle, int32_t base, int32_t x, int32_t y, int32_t mode) {
  return fire_bullet({.kind = kind, .angle = angle, .base = base, .x = x, .y = y, .mode = mode});
}

// ---------------------------------------------------------------- shared patterns

void puff_frames(GameObject& b, int32_t last, int32_t period) {
  if (launching(b, bullet_se::none)) {
    b.hp = 0;
    set_circle(b, 5);
  }
  if (b.state != 2) return;
  ++b.counter;
  // With a period of 3, counters 1 to 3 give frame 1 and counter 4 gives frame 2. Frames of 8 and
  // above are treated by the updater as the vanishing animation, so `last` must stay below 8.
  b.frame = 1 + (b.counter - 1) / period;
  if (b.frame > last) finish(b);
}

void leave_puff(GameObject& b, int32_t kind, int32_t every) {
  // Puffs get base 0, which scales to speed 0, so they stay where they were dropped; the caller's
  // counter decides the spacing.
  if (b.counter % every == 0) release(kind, b.angle, 0, b.x, b.y);
}

void grow_bar(GameObject& b, const BarGrowth& growth) {
  if (launching(b, bullet_se::heavy)) draw_size(b) = 10;
  if (b.state != 2) return;
  // On normal the bar grows by 2 from 10 and reaches 125 after 58 frames, a half-height of 30 *
  // 125 / 100 = 37 px; on hard it grows by 5 to 150 (45 px) in 28 frames.
  draw_size(b) = std::min(draw_size(b) + growth.step, growth.max_percent);
  set_bar(b, growth.half_w_px, growth.length_px * draw_size(b) / 100);
  fly_straight(b);
}

bool run_out_from_parent(GameObject& b, int32_t dx_px, int32_t dy_px) {
  const GameObject* parent = b.parent.get();
  if (!parent) {
    finish(b);
    return false;
  }
  // How far the link has run out along its angle.
  b.work_c += b.vx;
  b.work_d += b.vy;
  // The link is placed from the parent every frame, so it follows a moving parent while its
  // run-out in work_c and work_d keeps growing.
  b.x = parent->x + px(dx_px) + b.work_c;
  b.y = parent->y + px(dy_px) + b.work_d;
  return true;
}

void laser_link(GameObject& b, int32_t dx_px, int32_t dy_px, bool harmful) {
  if (launching(b, harmful ? bullet_se::laser : bullet_se::none)) {
    make_persistent(b);
    if (!harmful) b.hp = 0;
  }
  if (b.state != 2) return;
  run_out_from_parent(b, dx_px, dy_px);
}

void home_on_craft(GameObject& b, const Homing& homing) {
  if (launching(b, bullet_se::heavy)) {
    set_circle(b, 4);
    own_speed(b) = base_speed(b);
  }
  if (b.state != 2) return;
  ++b.counter;
  // The missile starts at its unscaled base speed; once acceleration carries it to turn_below or
  // above, it stops turning and flies straight.
  if (b.counter > 1) {  // straight on its first frame
    own_speed(b) += homing.accel;
    if (own_speed(b) < homing.turn_below) b.angle = turn_toward(homing.turn, aim_at_craft(b), b.angle);
  }
  fly_at(b, own_speed(b));
  leave_puff(b, homing.puff_kind, homing.puff_every);
  animate(b, 3, 4, 1);
}

void rotating_burst(GameObject& b, int32_t w_from, int32_t w_step, VolleyFn volley) {
  int32_t& w = b.work_c;
  int32_t& volleys = b.work_d;
  int32_t& stopped_frames = second_speed(b);
  if (launching(b, bullet_se::cannon)) {
    set_circle(b, 4);
    own_speed(b) = 6000;
    // The angle's parity picks the direction of the sweep: an even angle starts at -w_from and w
    // rises, an odd angle starts at +w_from and w falls.
    w = b.angle % 2 == 0 ? -w_from : w_from;
  }
  if (b.state != 2) return;
  ++b.counter;
  animate(b, 3, 4, 1);
  if (own_speed(b) > 0) {
    fly_at(b, own_speed(b));
    // Braking starts at counter 12, and from 6000 at 400 a frame the shell stops 15 frames later.
    if (b.counter >= 12) own_speed(b) = std::max(own_speed(b) - 400, 0);
    return;
  }
  ++stopped_frames;
  // Volleys fire on stopped frames 1, 4, 7 and so on up to 19, and the seventh ends the shell.
  if (stopped_frames % 3 != 1) return;
  volley(b, w, volleys);
  ++volleys;
  w += b.angle % 2 == 0 ? w_step : -w_step;
  if (volleys == 7) finish(b);
}

void pulse_orb(GameObject& b, int32_t pulses_before_shrinking) {
  int32_t& swing = b.work_c;
  int32_t& pulsing_frames = b.work_d;
  if (launching(b, bullet_se::gun2)) {
    make_persistent(b);
    draw_size(b) = 10;
    own_speed(b) = 0;
    swing = -5;
  }
  if (b.state != 2) return;
  // The orb ramps up by 200 a frame to its scaled speed b.speed.
  own_speed(b) = std::min(own_speed(b) + 200, b.speed);
  fly_at(b, own_speed(b));
  if (pulsing_frames == 0 && draw_size(b) < 100) {
    draw_size(b) = std::min(draw_size(b) + 10, 100);
  } else if (pulses_before_shrinking > 0 && pulsing_frames >= pulses_before_shrinking) {
    draw_size(b) -= 5;
    if (draw_size(b) <= 0) {
      finish(b);
      return;
    }
  } else {
    // Pulsing runs 100, 95, 90, 85, 80 and then back up, flipping at either bound; the threshold
    // counts frames, not whole pulses.
    ++pulsing_frames;
    draw_size(b) += swing;
    if (draw_size(b) <= 80 || draw_size(b) >= 100) swing = -swing;
  }
  set_sized_circle(b, 55);
  animate(b, 3, 2, 1);
}

bool brakes_to_a_stop(GameObject& b) {
  if (launching(b, bullet_se::shot)) {
    set_circle(b, 4);
    own_speed(b) = 6000;
  }
  if (b.state != 2) return false;
  fly_at(b, own_speed(b));
  animate(b, 4, 4, 1);
  // It flies at 6000, 5700 and so on down to 300, which is 20 frames, and reports the stop on the
  // 20th.
  own_speed(b) -= 300;
  if (own_speed(b) > 0) return false;
  own_speed(b) = 0;
  return true;
}

void brake_and_aim(GameObject& b, int32_t next_kind) {
  if (!brakes_to_a_stop(b)) return;
  // Stopped: it turns on the craft and starts again as an accelerating shot.
  b.angle = aim_at_craft(b);
  // Back in state 1 with its delay already negative, the new kind's routine relaunches it on the
  // next pass, setting its defaults and playing its sound. For example, 4 becomes 7, 14 becomes 17
  // and 24 becomes 27.
  b.kind = next_kind;
  b.state = 1;
}

bool flies_then_splits(GameObject& b, int32_t frames) {
  if (launching(b, bullet_se::shot)) set_circle(b, 5);
  if (b.state != 2) return false;
  fly_straight(b);
  animate(b, 3, 4, 1);
  // With `frames` of 30, passes 1 to 29 return false and pass 30 ends it.
  if (++b.counter < frames) return false;
  finish(b);
  return true;
}

// ---------------------------------------------------------------- kinds 0-29

namespace {

struct GenericLook {
  int8_t radius_px;
  int8_t sound;
  int8_t last_frame;
};
// By the kind's last digit.
constexpr GenericLook generic_looks[10] = {
    {3, bullet_se::shot, 4},   {2, bullet_se::shot, 4},   {3, bullet_se::shot, 4},   {5, bullet_se::shot, 4},
    {4, bullet_se::shot, 4},   {5, bullet_se::cannon, 2}, {10, bullet_se::cannon, 2}, {4, bullet_se::shot, 4},
    {4, bullet_se::shot, 4},   {4, bullet_se::shot, 4}};

// Adding 10 before the second modulo keeps the index within 0 to 9 for negative kinds.
const GenericLook& look_of(const GameObject& b) { return generic_looks[((b.kind % 10) + 10) % 10]; }

}  // namespace

void step_plain_bullet(GameObject& b) {
  const GenericLook& look = look_of(b);
  if (launching(b, look.sound)) set_circle(b, look.radius_px);
  if (b.state != 2) return;
  fly_straight(b);
  animate(b, 4, look.last_frame, 1);
}

void step_braking_aimer(GameObject& b) { brake_and_aim(b, b.kind + 3); }

void step_accelerating_bullet(GameObject& b) {
  if (launching(b, bullet_se::shot)) {
    set_circle(b, 4);
    own_speed(b) = 0;
  }
  if (b.state != 2) return;
  if (own_speed(b) < b.speed) own_speed(b) = std::min(own_speed(b) + 100, b.speed);
  fly_at(b, own_speed(b));
  animate(b, 4, 4, 1);
}

void step_braking_reverser(GameObject& b) {
  if (!brakes_to_a_stop(b)) return;
  // Angles run 0 to 1023, so adding 512 reverses the flight; kind + 1 makes kind 8 into
  // accelerating kind 9 of the same colour.
  const int32_t turned = b.angle + 512;
  if (hard_plus()) {
    // On the hard levels it bursts into four accelerating shots instead.
    finish(b);
    for (int32_t spread : {-384, -128, 128, 384}) release(b.kind + 1, turned + spread, 1500, b.x, b.y);
    return;
  }
  // Wrapped here because the relaunched bullet keeps this angle directly, while released bullets
  // are wrapped by the spawner.
  b.angle = wrap_angle(turned);
  b.kind += 1;
  b.state = 1;
}

// ---------------------------------------------------------------- kinds 45 and 46

void step_growing_bar(GameObject& b) {
  grow_bar(b, hard_plus() ? BarGrowth{4, 30, 5, 150} : BarGrowth{4, 30, 2, 125});
}

void step_laser_segment(GameObject& b) {
  // Only on the launch pass, when state is still 1, before laser_link flips it to 2.
  if (b.state == 1) set_bar(b, 22, 4);
  laser_link(b, -104, 22, true);
}
