// Stage 2's bullets, in the order the night meets them: the raiders' lobbed
// bombs and rising shots, the cruisers' comet capsules, the fortress core's
// charging orbs, stepping bullets and sweeping laser, and the big bullets,
// twin capsules and spiral bombs of its guns.
#include <algorithm>

#include "core/audio.h"
#include "enemies/bullet_kinds.h"
#include "play/game_math.h"

namespace {

// The lobbed and rising bullets take their drift from their base; a base far
// beyond any gun's would only throw them off the screen at once, so it is
// held to a sane range.
int32_t drift_of(const GameObject& b) { return std::clamp(base_speed(b), -2048, 2048); }

}  // namespace

// Kind 30: a lobbed bomb. It drifts left by its base while it rises, stops
// rising after 60 frames and then falls faster and faster.
void step_lobbed_bomb(GameObject& b) {
  if (launching(b, bullet_se::shot)) set_circle(b, 3);
  if (b.state != 2) return;
  ++b.counter;
  b.x += -127 * drift_of(b);
  b.y += -127 * (60 - b.counter);
  animate(b, 3, 4, 1);
}

// Kind 39: it rises (or sinks) steadily by its base and speeds up leftward.
void step_rising_bullet(GameObject& b) {
  if (launching(b, bullet_se::shot)) set_circle(b, 3);
  if (b.state != 2) return;
  ++b.counter;
  b.x += -127 * std::min(b.counter, 4096);
  b.y += -127 * drift_of(b);
  animate(b, 3, 4, 1);
}

// Kind 31: an orb that charges on the core's muzzle, swelling from 10 % to
// 150 % (100 % on the hard levels), then leaves 25 frames later. It spins,
// and it dies with the core's attack: once the core stops facing left.
void step_charging_orb(GameObject& b) {
  int32_t& held_frames = b.work_c;
  if (launching(b, bullet_se::heavy)) {
    make_persistent(b);
    draw_size(b) = 10;
  }
  if (b.state != 2) return;
  const GameObject* parent = b.parent.get();
  if (parent && parent->angle != 512) {
    vanish(b);
    return;
  }
  const int32_t full = hard_plus() ? 100 : 150;
  if (held_frames < 25) {
    if (!parent) {
      finish(b);
      return;
    }
    b.x = parent->x + b.work_i[4];
    b.y = parent->y + b.work_i[5];
    if (draw_size(b) < full)
      draw_size(b) = std::min(draw_size(b) + 3, full);
    else
      ++held_frames;
  } else {
    fly_straight(b);
  }
  set_sized_circle(b, 40);
  b.angle = wrap_angle(b.angle + 24);
  animate(b, 2, 4, 1);
}

// Kind 32: the core's great laser. A harmless sight line sweeps from 128
// round to straight left, holds there 50 frames, then the beam fires left
// across the whole screen (a horizontal beam, 4 px each side of its line).
// It stops when the core turns away or stops firing.
void step_boss_laser(GameObject& b) {
  int32_t& held_frames = b.work_c;
  if (launching(b, bullet_se::none)) {
    make_persistent(b);
    b.hp = 0;
    b.angle = 128;
  }
  if (b.state != 2) return;
  const GameObject* parent = b.parent.get();
  if (!parent || parent->angle != 512 || parent->state != 2) {
    finish(b);
    return;
  }
  b.x = parent->x + b.work_i[4];
  b.y = parent->y + b.work_i[5];
  ++b.counter;
  if (b.angle != 512) {
    b.angle = std::min(b.angle + 8, 512);
    b.frame = 1 + b.counter % 2;
  } else if (held_frames < 50) {
    ++held_frames;
    b.frame = 1 + b.counter % 2;
  } else {
    b.hp = 8;
    set_bar(b, 10000, 4);
    b.frame = 3 + b.counter % 2;
    play_se(bullet_se::boss_laser, b.x);
  }
}

namespace {

// Stepping bullets move for 13 frames, pause for 13, and so on: along the
// fire angle, then twice diagonally toward the craft's side, then left for
// good. The seeker aims at the craft at the start of every move instead.
void stepping(GameObject& b, bool seeks) {
  if (launching(b, bullet_se::shot)) set_circle(b, 5);
  if (b.state != 2) return;
  const int32_t phase = b.counter / 13;
  const bool phase_starts = b.counter % 13 == 0;
  ++b.counter;
  animate(b, 3, 4, 1);
  if (phase < 6 && phase % 2 == 1) return;  // a pause
  if (phase_starts && phase <= 6) {
    if (seeks)
      b.angle = aim_at_craft(b);
    else if (phase == 0)
      b.angle = b.work_e;
    else if (phase < 6)
      b.angle = player.y < b.y ? 704 : 320;
    else
      b.angle = 512;
  }
  step_by_table(b, base_speed(b) / 100, b.angle);
}

}  // namespace

void step_stepping_bullet(GameObject& b) { stepping(b, false); }
void step_stepping_seeker(GameObject& b) { stepping(b, true); }

// Kind 35: a twin capsule, two circles of 11 px, the second 23 px behind.
void step_twin_capsule(GameObject& b) {
  if (launching(b, bullet_se::cannon)) {
    set_circle(b, 11);
    set_tail_circle(b, 11, 23);
  }
  if (b.state != 2) return;
  fly_straight(b);
  animate(b, 4, 2, 1);
}

// Kind 40: a comet capsule, a 7 px head and an 11 px body 13 px behind it.
void step_comet_capsule(GameObject& b) {
  if (launching(b, bullet_se::cannon)) {
    set_circle(b, 7);
    set_tail_circle(b, 11, 13);
  }
  if (b.state != 2) return;
  fly_straight(b);
  animate(b, 4, 2, 1);
}

// Kind 36: a big bullet, 20 px.
void step_big_bullet(GameObject& b) {
  if (launching(b, bullet_se::cannon)) set_circle(b, 20);
  if (b.state != 2) return;
  fly_straight(b);
  animate(b, 2, 4, 1);
}

// Kind 37: a spiral bomb. It turns by w for every 12 px it travels, w
// starting at 12 and easing off by 1 every fourth turn, trailing smoke.
void step_spiral_bomb(GameObject& b) {
  int32_t& w = b.work_c;
  int32_t& travelled = b.work_d;
  int32_t& turns = second_speed(b);
  if (launching(b, bullet_se::shot)) {
    set_circle(b, 5);
    w = 12;
  }
  if (b.state != 2) return;
  ++b.counter;
  fly_at(b, b.speed);
  travelled += stride_of(b.speed);
  while (travelled >= px(12)) {
    travelled -= px(12);
    if (w <= 0) break;
    b.angle = wrap_angle(b.angle + w);
    if (++turns % 4 == 0) --w;
  }
  leave_puff(b, 38, 3);
  animate(b, 3, 4, 1);
}

// Kind 38: its smoke.
void step_stage2_puff(GameObject& b) { puff_frames(b, 6, 1); }
