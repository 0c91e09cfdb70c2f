// The enemy updater and the dispatch table. Every enemy of enemy_list is
// stepped once per frame by its kind's behaviour; the updater then applies the
// rules all enemies share: the forced end when the boss falls or its time runs
// out, body contact, the link to a parent body, culling, removal and the decay
// of the score multiplier.
#include "enemies/enemies.h"

#include "core/game_state.h"
#include "core/stage_state.h"
#include "core/stage_stats.h"
#include "enemies/common_kinds.h"
#include "enemies/stage1_kinds.h"
#include "enemies/stage2_kinds.h"
#include "enemies/stage3_kinds.h"
#include "enemies/stage4_kinds.h"
#include "enemies/stage7_kinds.h"
#include "enemies/stage56_kinds.h"
#include "enemies/stage_script.h"
#include "play/collision.h"
#include "play/effects.h"
#include "play/game_math.h"
#include "play/player.h"

int16_t heavy_count = 0;
int16_t enemy_midboss_count = 0;

namespace {

// ---------------------------------------------------------------- the dispatch table
// The behaviours are named for what they are (common_kinds.h); the stage-4
// variants of the shared ones carry a 4.
// Each stage's own kinds, 20 and up, run the conventions alone until their
// behaviours are built.
constexpr EnemyStep stage_kind = step_conventions_only;

constexpr EnemyRole P = EnemyRole::Plain, H = EnemyRole::Heavy, M = EnemyRole::Midboss;
constexpr EnemyCell inert{nullptr, 120, P};

constexpr EnemyCell cell(EnemyStep step, int16_t margin_px = 120, EnemyRole role = P) { return {step, margin_px, role}; }

struct KindRow {
  EnemyCell in_stage[7];
};
constexpr KindRow nowhere{{inert, inert, inert, inert, inert, inert, inert}};
constexpr KindRow everywhere(EnemyStep step, EnemyRole role = P) {
  const EnemyCell c = cell(step, 120, role);
  return {{c, c, c, c, c, c, c}};
}
// A shared behaviour with its own variant in stage 4.
constexpr KindRow with_stage4(EnemyStep step, EnemyStep step4, EnemyRole role = P) {
  const EnemyCell c = cell(step, 120, role), c4 = cell(step4, 120, role);
  return {{c, c, c, c4, c, c, c}};
}

const KindRow dispatch[enemy_kind_count] = {
    /* 0 */ nowhere,
    /* 1 */ with_stage4(step_heavy_walker, step_heavy_walker4, H),
    /* 2 */ with_stage4(step_heavy_gunner, step_heavy_gunner4, H),
    /* 3 */ everywhere(step_diver),
    /* 4 */ everywhere(step_orbiter),
    /* 5 */ everywhere(step_swooper),
    /* 6 */ everywhere(step_puff),
    /* 7 */ everywhere(step_glider),
    /* 8 */ nowhere,
    /* 9 */ everywhere(step_blast),
    /* 10 */ with_stage4(step_gunship, step_gunship4),
    /* 11 */ with_stage4(step_heavy_gunship, step_heavy_gunship4),
    /* 12 */ everywhere(step_hunter),
    /* 13 */ everywhere(step_interceptor),
    /* 14 */ everywhere(step_spinner),
    // The mid-boss is counted in every stage and stepped in stages 3 and 4 only.
    /* 15 */
    {{cell(nullptr, 120, M), cell(nullptr, 120, M), cell(step_crawler_midboss, 120, M), cell(step_crawler_midboss4, 120, M),
      cell(nullptr, 120, M), cell(nullptr, 120, M), cell(nullptr, 120, M)}},
    /* 16 */ nowhere,
    /* 17 */ nowhere,
    /* 18 */ nowhere,
    /* 19 */ nowhere,
    // From kind 20 on, each stage has its own enemies; columns are stages 1 to 7.
    /* 20 */
    {{cell(step_jet), cell(step_hatch_missile, 240), cell(step_desert_rocket), cell(step_climbing_rocket),
      cell(step_space_gunship), cell(step_wall), cell(step_floor_marker, never_culled)}},
    /* 21 */
    {{cell(step_long_body), cell(step_long_body2), cell(step_ship_launcher, never_culled), cell(step_volcano_missile),
      cell(step_edge_heavy_walker, 120, H), cell(step_edge_heavy_walker, 120, H), cell(step_ember)}},
    /* 22 */
    {{inert, cell(step_missile2), cell(step_missile_drone, 360), cell(step_big_rocket),
      cell(step_edge_heavy_gunner, 120, H), cell(step_edge_heavy_gunner, 120, H), cell(step_sweeper)}},
    /* 23 */
    {{cell(step_big_ship), cell(step_switch_by_level), inert, cell(step_slow_missile), cell(step_stage5_gunship),
      cell(step_stage6_gunship), inert}},
    /* 24 */
    {{cell(step_generator), cell(step_heavy_cruiser, 120, H), inert, cell(step_ground_smoke),
      cell(step_stage5_heavy_gunship), cell(step_stage6_heavy_gunship), inert}},
    /* 25 */
    {{cell(step_streak, 320), inert, inert, inert, cell(step_walker_midboss5, 120, M),
      cell(step_walker_midboss6, 120, M), inert}},
    /* 26 */ {{cell(step_missile), inert, inert, inert, cell(step_blade_riser), cell(step_pinwheel), inert}},
    /* 27 */ {{cell(step_shell_casing), inert, inert, inert, inert, cell(step_shard), inert}},
    /* 28 */
    {{cell(step_homing_mine, 240), cell(step_raider, never_culled), inert, inert, inert, cell(step_bar), inert}},
    /* 29 */ {{inert, cell(step_switch_hard_walker, never_culled), inert, inert, inert, cell(step_turner), inert}},
    /* 30 */ {{inert, inert, inert, inert, inert, cell(step_spark), inert}},
    /* 31 */ {{inert, inert, inert, inert, inert, cell(step_disc_riser), inert}},
};

bool off_playfield(const GameObject& e, int32_t margin_px) {
  const int32_t w = (play_half_w + margin_px) * 1024, h = (play_half_h + margin_px) * 1024;
  return e.x < -w || e.x > w || e.y < -h || e.y > h;
}

// The score multiplier falls by one every (work_d * 10 / 400 + 10) counts of
// the enemy's own counter. A step of 0 (work_d of -400) would divide by zero;
// it decays every count like the steps on either side of it.
bool multiplier_decays(const GameObject& e) {
  int32_t step = e.work_d * 10 / 400 + 10;
  if (step == 0) step = 1;
  return e.counter % step == 0;
}

void explosion_pair(int32_t x, int32_t y, int32_t debris_speed) {
  spawn_effect(0, effect_list, x, y, debris_speed, 102, 2, 4);
  spawn_effect(0, effect_list, x, y, debris_speed, 3, 2, 8);
}

}  // namespace

const EnemyCell& enemy_cell(int32_t kind, int32_t stage) {
  if (kind < 0 || kind >= enemy_kind_count || stage < 1 || stage > 7) return inert;
  return dispatch[kind].in_stage[stage - 1];
}

void reset_enemy_counts() {
  heavy_count = 0;
  enemy_midboss_count = 0;
}

void update_enemies() {
  int16_t heavies = 0, midbosses = 0;
  for (GameObject* node = enemy_list.head; node;) {
    GameObject& e = *node;
    const EnemyCell& c = enemy_cell(e.kind, current_stage);
    if (c.step) c.step(e);
    if (c.role == EnemyRole::Heavy) ++heavies;
    if (c.role == EnemyRole::Midboss) ++midbosses;
    if (e.kind == 15 && current_stage == 3) {
      midboss_timer = 8;
      midboss_seen = 1;
    }

    // The boss has fallen or its time is up: everything still flying blows up.
    if ((e.state == 1 || e.state == 2) && (boss_phase <= 0 || boss_timer <= 0)) {
      e.state = 3;
      e.state_timer = 0;
    }
    // Taken before the parent link and the culling, so that an enemy they end
    // is removed one frame later, after one more step in state 0.
    const bool remove = e.state == 0;

    if ((e.state == 1 || e.state == 2) && e.scale == 100 && death_timer == 0 && invuln_timer == 0 &&
        e.state_timer != 0 && touches_craft(e)) {
      damage_player(effect_list, player_list, 1);
      if (e.hp <= 100) destroy_enemy(e, player_list, popup_list);
    }

    const int body = parent_state(e);
    if (body == 0)
      e.state = 0;
    else if (body == 3 && e.state < 3)
      e.state = 3;

    if (c.margin_px < never_culled && off_playfield(e, c.margin_px)) {
      if (e.state != 0) ++current_stats().culled;
      e.state = 0;
      e.state_timer = 0;
    }

    GameObject* next = e.next;
    if (remove)
      unlink_object(enemy_list, &e);
    else if (e.multiplier > 1 && e.state == 2 && multiplier_decays(e))
      --e.multiplier;
    node = next;
  }
  heavy_count = heavies;
  enemy_midboss_count = midbosses;

  // Both stage-3 mid-bosses are gone: the map's second half follows.
  if (midboss_done == 0 && current_stage == 3 && midboss_seen > 0 && enemy_midboss_count == 0) {
    midboss_done = 1;
    spawn_scroll = 80000;
  }
}

// ---------------------------------------------------------------- shared pieces

bool going_live(GameObject& self) {
  if (self.state_timer == 0) {
    --self.delay;
    if (self.delay < 0) self.state_timer = 1;
  }
  // A node that has just gone live does its work on this same frame: with
  // delay 0 that is its first state-2 frame.
  return self.state_timer != 0;
}

void step_conventions_only(GameObject& self) {
  switch (self.state) {
    case 1:
      self.delay = 0;
      self.state = 2;
      break;
    case 2:
      going_live(self);
      break;
    case 3:
      small_blast(self);
      break;
    default:
      break;
  }
}

GameObject* release_enemy(int32_t kind, int32_t x, int32_t y, int32_t angle) {
  if (boss_phase <= 0) return nullptr;
  ++current_stats().enemies_created;
  return place_object(enemy_list, kind, x, y, angle);
}

void small_blast(GameObject& self) {
  spawn_effect(0, effect_list, self.x, self.y, 0, 0, 1, 0);
  if (++self.state_timer < 2) return;
  explosion_pair(self.x, self.y, 16);
  self.state = 0;
}

void large_blast(GameObject& self, int32_t spread_px) {
  spawn_effect(0, effect_list, self.x, self.y, 0, 0, 1, 0);
  if (++self.state_timer < 2) return;
  const int32_t d = spread_px * 1024;
  // The outer pairs scatter either side of x; the middle pair only ahead.
  const struct {
    int32_t dy, bias;
  } rows[3] = {{-d, -8}, {0, 0}, {d, -8}};
  for (const auto& row : rows) {
    const int32_t x1 = self.x + ((game_rand() & 15) + row.bias) * 1024;
    spawn_effect(0, effect_list, x1, self.y + row.dy, 16, 102, 2, 4);
    const int32_t x2 = self.x + ((game_rand() & 15) + row.bias) * 1024;
    spawn_effect(0, effect_list, x2, self.y + row.dy, 16, 3, 2, 8);
  }
  self.state = 0;
}

void heavy_blast(GameObject& self, std::span<const BlastPoint> points) {
  spawn_effect(0, effect_list, self.x, self.y, 20, 3, 0, 8);
  if (++self.state_timer < 2) return;
  for (const BlastPoint& p : points)
    spawn_effect(10, effect_list, self.x + p.dx_px * 1024, self.y + p.dy_px * 1024, 20, 102, 1, 2);
  self.state = 0;
}
