// Enemy bullets: the two spawners every enemy and set piece fires through,
// the fire-interval rules that shorten fire periods with difficulty and rank,
// and the updater that moves, tests and removes the bullets once per frame.
//
// Difficulty reaches the bullets three ways: the spawners scale every speed
// by difficulty and dyn_rank, the interval rules shorten fire periods, and
// several kinds split into more bullets on hard and insane.
#pragma once

#include <cstdint>

#include "play/objects.h"

// A bullet request, field by field: "bullet 22, base 2400, from the turret's
// muzzle, safe". Positions are 1/1024 px.
struct BulletRequest {
  int32_t kind = 0;
  int32_t angle = 0;  // any value; reduced to 0..1023
  int32_t base = 0;   // the emitter's speed before difficulty and rank
  int32_t x = 0;
  int32_t y = 0;
  // 0: a muzzle flash where it was fired. 1000..9999: (mode - 1000) for the
  // kind to read, with the flash. 10000 and above: (mode - 10000) for the
  // kind, no flash. Anything else (-1, -2): no flash.
  int32_t mode = 0;
  // A safe bullet is not fired during the respawn guard, left of -80 px, or
  // within 32 px of the craft.
  bool safe = false;
};

// A bullet that moves with the body that fired it (beams, charging orbs,
// laser segments). dx, dy: its place relative to the parent, 1/1024 px.
struct AttachedBulletRequest {
  int32_t kind = 0;
  int32_t angle = 0;
  int32_t base = 0;
  int32_t dx = 0;
  int32_t dy = 0;
  GameObject* parent = nullptr;
};

// Both return the new bullet, or null when the request was refused.
GameObject* fire_bullet(const BulletRequest& request);
GameObject* fire_attached_bullet(const AttachedBulletRequest& request);

// The same spawners with the argument lists the rest of the game was written
// against: the craft is the template of `players`, the bullet goes to `list`.
GameObject* fire_bullet(int32_t angle, ObjectList& players, int32_t base, ObjectList& list, int32_t x, int32_t y,
                        int32_t kind, int32_t mode, int32_t safe);
GameObject* fire_attached_bullet(int32_t angle, int32_t base, ObjectList& list, int32_t dx, int32_t dy, int32_t kind,
                                 GameObject* parent);

// The speed a base becomes at the current difficulty and dyn_rank.
int32_t scaled_bullet_speed(int32_t base);

// Fire periods: emitters fire when their counter is divisible by the result,
// which is never below 1.
int32_t fire_interval_a(int32_t base_frames);
int32_t fire_interval_b(int32_t base_frames);
int32_t fire_interval_c(int32_t base_frames);
int32_t fire_interval_d(int32_t base_frames);
// A period of 10 to 22 frames from dyn_rank and difficulty alone (set pieces).
int32_t fire_interval_e();

// One pass over enemy_bullet_list (after the player's shots, before effects).
void update_enemy_bullets();
