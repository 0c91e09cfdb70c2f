// Stage 3's bullets: the desert guns' capsules, the core's shells that brake
// and burst (eight ways, in pairs, or high in the sky), the seekers those
// shells release with their smoke, and the great cannon of the main turret:
// a glow and an aiming line first, then a charge and a beam 160 px wide.
#include <algorithm>

#include "core/stage_state.h"
#include "enemies/bullet_kinds.h"
#include "play/game_math.h"

// Kind 30: a capsule, as the common kind 5.
void step_desert_capsule(GameObject& b) {
  if (launching(b, bullet_se::cannon)) set_circle(b, 5);
  if (b.state != 2) return;
  fly_straight(b);
  animate(b, 4, 2, 1);
}

namespace {

// Places an attached piece `distance` (1/1024 px) ahead of its parent along
// the parent's facing. False when the parent is gone.
bool ride_ahead_of_parent(GameObject& b, int32_t distance) {
  const GameObject* parent = b.parent.get();
  if (!parent) {
    finish(b);
    return false;
  }
  b.angle = parent->angle;
  b.x = parent->x + static_cast<int32_t>(static_cast<int64_t>(distance) * table_cos(b.angle) / 128);
  b.y = parent->y + static_cast<int32_t>(static_cast<int64_t>(distance) * table_sin(b.angle) / 128);
  return true;
}

}  // namespace

// Kind 31: a harmless glow 85 px ahead of the turret; after 5 frames it
// becomes a link of the aiming line (kind 39).
void step_muzzle_glow(GameObject& b) {
  if (launching(b, bullet_se::none)) b.hp = 0;
  if (b.state != 2) return;
  if (!ride_ahead_of_parent(b, px(85))) return;
  animate(b, 1, 4, 1);
  if (++b.counter >= 5) {
    b.kind = 39;
    b.state = 1;
  }
}

// Kind 39: a harmless link of the aiming line, running out from 25 px ahead
// of the turret by its speed every frame.
void step_aim_line(GameObject& b) {
  int32_t& distance = b.work_c;
  if (launching(b, bullet_se::none)) {
    b.hp = 0;
    distance = px(25);
  }
  if (b.state != 2) return;
  distance += b.speed;
  if (!ride_ahead_of_parent(b, distance)) return;
  animate(b, 2, 2, 1);
}

// Kind 32: the cannon's charge, 80 px round, 125 px ahead of the turret,
// raising stage_value while it burns; after 8 frames it moves out to 175 px
// and becomes a link of the beam (kind 40).
void step_cannon_charge(GameObject& b) {
  if (launching(b, bullet_se::big_laser)) {
    make_persistent(b);
    set_circle(b, 80);
  }
  if (b.state != 2) return;
  ++stage_value;
  animate(b, 1, 2, 1);
  if (++b.counter < 8) {
    ride_ahead_of_parent(b, px(125));
    return;
  }
  if (!ride_ahead_of_parent(b, px(175))) return;
  b.kind = 40;
  b.state = 1;
}

// Kind 40: a link of the cannon's beam, 80 px round, running out from
// 155 px ahead of the turret by its speed every frame.
void step_cannon_beam(GameObject& b) {
  int32_t& distance = b.work_c;
  if (launching(b, bullet_se::big_laser)) {
    make_persistent(b);
    set_circle(b, 80);
    distance = px(155);
  }
  if (b.state != 2) return;
  distance += b.speed;
  if (!ride_ahead_of_parent(b, distance)) return;
  animate(b, 1, 2, 1);
}

namespace {

using BurstFn = void (*)(GameObject& b);

// A shell flies at 6000 until `braking` holds (tested before the frame's
// move), then slows by 400 per frame; once stopped it swells one step every 3 frames, bursts on the third
// step and is gone two steps later.
void shell(GameObject& b, bool braking, BurstFn burst) {
  int32_t& steps = b.work_c;
  int32_t& stopped_frames = b.work_d;
  if (launching(b, bullet_se::cannon)) {
    set_circle(b, 6);
    own_speed(b) = 6000;
  }
  if (b.state != 2) return;
  ++b.counter;
  if (own_speed(b) > 0) {
    if (braking) own_speed(b) = std::max(own_speed(b) - 400, 0);
    fly_at(b, own_speed(b));
    return;
  }
  if (++stopped_frames % 3 != 0) return;
  ++steps;
  b.frame = std::min(1 + steps, 6);
  if (steps == 3) {
    burst(b);
    b.hp = 0;  // what is left is the flash of the burst
  } else if (steps == 5) {
    finish(b);
  }
}

}  // namespace

// Kind 34: bursts into eight shots, 128 apart, turned 64 from its heading.
void step_eight_way_shell(GameObject& b) {
  shell(b, b.counter >= 40, [](GameObject& s) {
    for (int i = 0; i < 8; ++i) release(3, s.angle + 64 + i * 128, 2200, s.x, s.y);
  });
}

// Kind 35: bursts into four pairs of braking shots that turn on the craft.
void step_paired_shell(GameObject& b) {
  shell(b, b.counter >= 40, [](GameObject& s) {
    for (int pair = 0; pair < 4; ++pair)
      for (int side = 0; side < 2; ++side) release(14, s.angle + pair * 256 + side * 128, 3600, s.x, s.y);
  });
}

// Kind 36: climbs until it is 120 px above the centre line; only the shells
// fired nearly straight up (767..772) burst, into eight seekers.
void step_sky_shell(GameObject& b) {
  shell(b, b.y < px(-120), [](GameObject& s) {
    if (s.angle < 767 || s.angle > 772) return;
    const int32_t turn = s.angle % 2 == 0 ? 64 : 0;
    for (int i = 0; i < 8; ++i) release(37, i * 128 + turn, 3200, s.x, s.y);
  });
}

// Kind 37: a seeker that stalls, turns on the craft and speeds up, turning
// toward it while still slow, trailing smoke.
void step_stalling_seeker(GameObject& b) {
  int32_t& stalled = b.work_c;
  if (launching(b, bullet_se::heavy)) {
    set_circle(b, 4);
    own_speed(b) = b.speed;
  }
  if (b.state != 2) return;
  ++b.counter;
  if (!stalled) {
    own_speed(b) = std::max(own_speed(b) - 100, 0);
    if (own_speed(b) == 0) {
      stalled = 1;
      b.angle = aim_at_craft(b);
    }
  } else if (own_speed(b) < 6000) {
    own_speed(b) += 75;
    b.angle = turn_toward(10, aim_at_craft(b), b.angle);
  }
  fly_at(b, own_speed(b));
  leave_puff(b, 38, 3);
  animate(b, 3, 4, 1);
}

// Kind 38: the seekers' smoke.
void step_stage3_puff(GameObject& b) { puff_frames(b, 6, 1); }
