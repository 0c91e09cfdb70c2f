// The bullet spawners, the fire-interval rules, the bullet updater and the
// table that gives each bullet kind its behaviour in each stage.
#include "enemies/bullets.h"

#include <algorithm>
#include <array>

#include "core/game_state.h"
#include "core/stage_state.h"
#include "core/stage_stats.h"
#include "enemies/bullet_kinds.h"
#include "play/collision.h"
#include "play/game_math.h"
#include "play/player.h"

namespace {

// ---------------------------------------------------------------- difficulty

// Rank steps of 20 points, 1..10.
int32_t rank_step() { return std::clamp(dyn_rank / 20 + 1, 1, 10); }

int32_t level() { return std::clamp(difficulty, 0, 3); }

// Up to +25 % speed at high rank.
constexpr int32_t speed_divisor[10] = {90, 88, 86, 84, 82, 80, 78, 76, 74, 72};
// Up to 17 % shorter periods at high rank.
constexpr int32_t period_divisor[10] = {64, 65, 67, 68, 70, 71, 73, 74, 76, 77};

struct IntervalRule {
  int32_t multiplier;
  int32_t divisor[4];  // easy, normal, hard, insane
};
constexpr IntervalRule interval_a{12, {3, 8, 13, 18}};
constexpr IntervalRule interval_b{12, {4, 9, 14, 19}};
constexpr IntervalRule interval_c{24, {12, 21, 30, 39}};
constexpr IntervalRule interval_d{12, {9, 15, 16, 19}};

int32_t fire_interval(const IntervalRule& rule, int32_t base_frames) {
  const int32_t t = base_frames * 72 / period_divisor[rank_step() - 1];
  // A period of 0 (a base below 4 on a hard level) would divide by zero in
  // every emitter's counter test.
  return std::max(t * rule.multiplier / rule.divisor[level()], 1);
}

// ---------------------------------------------------------------- the spawners

bool inside_playfield(int64_t x, int64_t y) {
  return x + px(320) >= 0 && x + px(320) <= px(640) && y + px(224) >= 0 && y + px(224) <= px(448);
}

// Safe requests spare a craft that has just come back, and never open fire
// from behind it or point-blank.
bool unsafe_now(const GameObject& craft, int32_t x, int32_t y) {
  if (respawn_guard != 0 || x < px(-80)) return true;
  const int64_t dx = (static_cast<int64_t>(x) - craft.x) / 1024, dy = (static_cast<int64_t>(y) - craft.y) / 1024;
  return dx * dx + dy * dy < 1024;
}

// The fields both spawners set alike.
GameObject* new_bullet(int32_t kind, int32_t angle, int32_t base) {
  GameObject* b = new_object();
  const int32_t speed = scaled_bullet_speed(base);
  b->state = 1;
  b->kind = kind;
  b->angle = angle;
  b->work_e = angle;
  b->speed = speed;
  b->vx = speed * table_cos(angle) / 100;
  b->vy = speed * table_sin(angle) / 100;
  b->hit_w[0] = b->hit_h[0] = 2;
  b->frame = 1;
  b->work_i[3] = base;
  ++current_stats().bullets_fired;
  return b;
}

GameObject* fire_into(const BulletRequest& r, const GameObject& craft, ObjectList& list) {
  const int32_t angle = wrap_angle(r.angle);
  if (r.safe && unsafe_now(craft, r.x, r.y)) return nullptr;
  if (!inside_playfield(r.x, r.y)) return nullptr;
  GameObject* b = new_bullet(r.kind, angle, r.base);
  b->x = r.x;
  b->y = r.y;
  bool flash = r.mode == 0;
  if (r.mode >= 1000 && r.mode <= 9999) {
    b->work_i[0] = r.mode - 1000;
    b->part_dx[2] = 1;
    flash = true;
  } else if (r.mode >= 10000) {
    b->work_i[0] = r.mode - 10000;
  }
  if (flash) {
    b->work_a = r.x;
    b->work_b = r.y;
    // The giant orb and the shot that turns back leave a longer flash.
    const bool long_flash = r.kind < 30 && (r.kind % 10 == 6 || r.kind % 10 == 8);
    b->drop = long_flash ? 6 : 3;
  }
  append_object(list, b);
  return b;
}

GameObject* attach_into(const AttachedBulletRequest& r, ObjectList& list) {
  const int32_t angle = wrap_angle(r.angle);
  if (!r.parent || !inside_playfield(r.dx, r.dy)) return nullptr;
  GameObject* b = new_bullet(r.kind, angle, r.base);
  b->work_i[4] = r.dx;
  b->work_i[5] = r.dy;
  b->x = r.parent->x + r.dx;
  b->y = r.parent->y + r.dy;
  b->work_a = b->x;
  b->work_b = b->y;
  b->parent = r.parent;
  append_object(list, b);
  return b;
}

// ---------------------------------------------------------------- the kinds

struct BulletKind {
  BulletStep step = nullptr;  // none: the bullet is removed on its first pass
  int16_t margin_px = 128;    // how far off the playfield it may fly
};

constexpr int kind_count = 47;
constexpr int first_stage_kind = 30;
constexpr int stage_kind_count = 11;  // 30..40

constexpr BulletKind normal(BulletStep step) { return BulletKind{step, 128}; }
// Kinds that leave the playfield and come back (lobbed bombs, charge balls).
constexpr BulletKind wide(BulletStep step) { return BulletKind{step, 240}; }

// Kinds 0-29 behave by their last digit (the tens pick the colour) and 45
// and 46 are the same in every stage.
constexpr BulletStep by_last_digit[10] = {
    step_plain_bullet, step_plain_bullet, step_plain_bullet,    step_plain_bullet,     step_braking_aimer,
    step_plain_bullet, step_plain_bullet, step_accelerating_bullet, step_braking_reverser, step_accelerating_bullet};

// Kinds 30 to 40 by stage.
constexpr BulletKind stage_kinds[7][stage_kind_count] = {
    // Stage 1: the raider's flare bolts.
    {normal(step_flare_bolt)},
    // Stage 2: the night fleet and its fortress.
    {wide(step_lobbed_bomb), normal(step_charging_orb), normal(step_boss_laser), normal(step_stepping_bullet),
     normal(step_stepping_seeker), normal(step_twin_capsule), normal(step_big_bullet), normal(step_spiral_bomb),
     normal(step_stage2_puff), normal(step_rising_bullet), normal(step_comet_capsule)},
    // Stage 3: the desert guns and the great cannon.
    {normal(step_desert_capsule), normal(step_muzzle_glow), normal(step_cannon_charge), {},
     normal(step_eight_way_shell), normal(step_paired_shell), normal(step_sky_shell), normal(step_stalling_seeker),
     normal(step_stage3_puff), normal(step_aim_line), normal(step_cannon_beam)},
    // Stage 4: mines, missiles and wavy fire over the volcano.
    {normal(step_spinning_mine), normal(step_homing_missile), normal(step_missile_puff), normal(step_drifting_bullet),
     normal(step_rising_bar), normal(step_launcher), normal(step_wavy_bullet), normal(step_wavy_bullet),
     normal(step_wave_puff)},
    // Stage 5: the gunboat's laser and the space station.
    {normal(step_seeding_bolt), normal(step_braking_needle), normal(step_accelerating_needle),
     normal(step_stage5_laser_head), normal(step_stage5_laser_segment), normal(step_whirling_mine),
     normal(step_stage5_missile), normal(step_stage5_puff), normal(step_tall_bar)},
    // Stage 6: orbs, charge balls and splitters in the tunnel.
    {normal(step_giant_orb), normal(step_giant_orb), normal(step_pulsing_orb), wide(step_charge_ball),
     normal(step_fan_splitter), normal(step_cross_splitter), normal(step_stage6_missile), normal(step_stage6_puff),
     normal(step_wide_bar)},
    // Stage 7: the fortress's orbs and lasers.
    {normal(step_swelling_orb), normal(step_trail_bolt), normal(step_fading_orb), normal(step_stage7_laser_head),
     normal(step_stage7_laser_segment), normal(step_dying_orb), normal(step_braking_orb)},
};

// The one table: kind x stage (stage 0, outside play, has the common kinds only).
using KindTable = std::array<std::array<BulletKind, kind_count>, 8>;
constexpr KindTable make_kind_table() {
  KindTable t{};
  for (int stage = 0; stage < 8; ++stage) {
    for (int k = 0; k < 30; ++k) t[stage][k] = normal(by_last_digit[k % 10]);
    t[stage][45] = normal(step_growing_bar);
    t[stage][46] = normal(step_laser_segment);
    if (stage == 0) continue;
    for (int k = 0; k < stage_kind_count; ++k) t[stage][first_stage_kind + k] = stage_kinds[stage - 1][k];
  }
  return t;
}
constexpr KindTable kind_table = make_kind_table();

// Kinds beyond the table behave as kinds without behaviour.
const BulletKind& kind_of(int32_t kind) {
  static constexpr BulletKind none{};
  const int stage = current_stage >= 1 && current_stage <= 7 ? current_stage : 0;
  return kind >= 0 && kind < kind_count ? kind_table[stage][kind] : none;
}

// ---------------------------------------------------------------- the updater

// Erased bullets play the 16-frame vanishing animation of row 0 and drift.
void vanishing_step(GameObject& b) {
  b.state = 2;
  b.hp = 0;
  b.hit_w[0] = b.hit_h[0] = 5;
  b.scale = b.age = 14;
  ++b.counter;
  if (b.counter % 2 == 0) ++b.frame;
  if (b.frame > 15) b.state = 0;
  b.x += b.vx;
  b.y += b.vy;
}

bool parent_lost(const GameObject& b) {
  const int s = parent_state(b);
  return s == 0 || s == 3 || s == 5;
}

bool beyond_margin(const GameObject& b, int32_t margin_px) {
  const int64_t sx = static_cast<int64_t>(b.x) + px(320), sy = static_cast<int64_t>(b.y) + px(224);
  return sx < px(-margin_px) || sx > px(640 + margin_px) || sy < px(-margin_px) || sy > px(448 + margin_px);
}

void test_against_craft(GameObject& b) {
  if (!is_persistent(b) && bullet_hits_charge_beam(b)) b.frame = 8;
  if (death_timer == 0 && invuln_timer == 0 && b.frame < 8) {
    if (bullet_hits_craft(b)) {
      damage_player(effect_list, player_list, 1);
      if (!is_persistent(b)) b.state = 0;
    }
  }
}

void update_bullet(GameObject& b) {
  if (bullet_cancel_timer > 0 && b.frame < 8) b.frame = 8;
  const BulletKind& kind = kind_of(b.kind);
  if (b.frame < 8) {
    if (kind.step)
      kind.step(b);
    else
      b.state = 0;
  } else {
    vanishing_step(b);
  }
  if (b.drop > 0) --b.drop;
  if (b.state != 2 || b.frame >= 8) return;
  test_against_craft(b);
  if (b.state != 2) return;
  if (parent_lost(b) || beyond_margin(b, kind.margin_px)) b.state = 0;
}

}  // namespace

int32_t scaled_bullet_speed(int32_t base) {
  const int32_t s1 = base * 90 / speed_divisor[rank_step() - 1];
  switch (level()) {
    case 0: return 32 * s1 / 22;
    case 1: return 32 * s1 / 18;
    case 2: return 32 * s1 / 17;
    default: return 2 * s1;
  }
}

int32_t fire_interval_a(int32_t base_frames) { return fire_interval(interval_a, base_frames); }
int32_t fire_interval_b(int32_t base_frames) { return fire_interval(interval_b, base_frames); }
int32_t fire_interval_c(int32_t base_frames) { return fire_interval(interval_c, base_frames); }
int32_t fire_interval_d(int32_t base_frames) { return fire_interval(interval_d, base_frames); }

int32_t fire_interval_e() {
  const int32_t step = std::max(dyn_rank / 20, 0);
  const int32_t frames = step == 0 ? 19 : step <= 3 ? 18 : step <= 5 ? 17 : step <= 8 ? 16 : 15;
  constexpr int32_t divisor[4] = {20, 25, 30, 34};
  return 24 * frames / divisor[level()];
}

GameObject* fire_bullet(const BulletRequest& request) { return fire_into(request, player, enemy_bullet_list); }

GameObject* fire_bullet(int32_t angle, ObjectList& players, int32_t base, ObjectList& list, int32_t x, int32_t y,
                        int32_t kind, int32_t mode, int32_t safe) {
  return fire_into({.kind = kind, .angle = angle, .base = base, .x = x, .y = y, .mode = mode, .safe = safe == 1},
                   players.tmpl, list);
}

GameObject* fire_attached_bullet(const AttachedBulletRequest& request) {
  return attach_into(request, enemy_bullet_list);
}

GameObject* fire_attached_bullet(int32_t angle, int32_t base, ObjectList& list, int32_t dx, int32_t dy, int32_t kind,
                                 GameObject* parent) {
  return attach_into({.kind = kind, .angle = angle, .base = base, .dx = dx, .dy = dy, .parent = parent}, list);
}

void update_enemy_bullets() {
  walk_list(enemy_bullet_list, [](GameObject* b) { update_bullet(*b); });
}
