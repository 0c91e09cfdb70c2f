// The set-piece updater and its dispatch table. Every node of a set-piece
// list is stepped once per pass by its kind's handler for the current stage;
// the updater then applies the rules every set piece shares: the sweep when
// the boss falls or its time runs out, contact with the craft, parts
// following their body's fate, culling, removal, the decay of the score
// multiplier and the mid-boss bookkeeping.
#include "bosses/setpieces.h"

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "core/game_state.h"
#include "core/stage_stats.h"
#include "play/collision.h"
#include "play/player.h"

namespace {

// ---------------------------------------------------------------- the dispatch table

constexpr int16_t never = setpiece_never_culled;

constexpr SetpieceCell none{nullptr, 120};
constexpr SetpieceCell cell(SetpieceStep step, int16_t margin_px = 120) { return {step, margin_px}; }

struct KindRow {
  SetpieceCell in_stage[7];
};
constexpr KindRow nowhere{{none, none, none, none, none, none, none}};
constexpr KindRow everywhere(SetpieceStep step) {
  const SetpieceCell c = cell(step);
  return {{c, c, c, c, c, c, c}};
}
// A boss's body or part: never culled.
constexpr SetpieceCell part(SetpieceStep step) { return cell(step, never); }

// Stage 1's bobbing armour: one handler for kinds 4 and 5.
constexpr SetpieceCell stage1_bobbing_armour = part(step_bobbing_armour);

// Columns are stages 1 to 7.
const KindRow dispatch[setpiece_kind_count] = {
    /* 0 */ nowhere,
    // Kinds 1 to 10: each stage boss's body, core and parts.
    /* 1 body */
    {{part(step_robot_body), part(step_walker_body), part(step_land_ship), part(step_robot4_body),
      part(step_bunker_body), part(step_robot6_body), part(step_last_boss_body)}},
    /* 2 core */
    {{part(step_robot_core), part(step_walker_core), part(step_hull_core), part(step_robot4_core),
      part(step_bunker_core), part(step_robot6_core), part(step_last_boss_core)}},
    /* 3 */
    {{part(step_robot_armour), part(step_walker_leg), part(step_main_turret), part(step_robot4_leg),
      part(step_bunker_missile_gun), part(step_robot6_head_cannon), part(step_side_cannon)}},
    /* 4 */
    {{stage1_bobbing_armour, part(step_walker_leg), part(step_triple_hatch_gun), part(step_robot4_leg),
      part(step_wing_gun), part(step_robot6_launcher), part(step_hinge)}},
    /* 5 */
    {{stage1_bobbing_armour, part(step_long_arm), part(step_sweeping_gun), part(step_arm_cannon),
      part(step_armour_plate), part(step_robot6_armour), part(step_beam_cannon)}},
    /* 6 */
    {{part(step_flamethrower), part(step_shell_gun), part(nullptr), part(step_shoulder_gun),
      part(step_armour_plate), part(step_robot6_armour), part(step_missile_rack)}},
    /* 7 */
    {{part(step_robot_gun), part(step_missile_battery), none, part(step_background_gun), part(step_bunker_turret),
      none, none}},
    /* 8 */
    {{part(step_missile_pod), part(step_conductor_gun), part(nullptr), part(step_background_gun),
      part(step_bunker_turret), part(nullptr), part(nullptr)}},
    /* 9 */
    {{part(nullptr), part(nullptr), part(nullptr), part(nullptr), part(step_bunker_bar_gun), part(nullptr),
      part(nullptr)}},
    /* 10 */ {{none, none, none, cell(step_ground_convoy), part(step_bunker_hatch), none, none}},
    /* 11 */ nowhere,
    /* 12 */ nowhere,
    /* 13 */ nowhere,
    /* 14 */ nowhere,
    // Kinds 15 to 18: the mid-bosses and their parts.
    /* 15 */
    {{cell(step_gun_hull, 240), cell(step_alien_hull, 240), none, none, none, cell(step_upper_twin, 240), none}},
    /* 16 */
    {{cell(step_hull_turret_upper, never), cell(step_drone_hatch, never), none, none, none, cell(step_lower_twin, 240),
      none}},
    /* 17 */
    {{cell(step_hull_turret_lower, never), cell(step_hull2_turret, never), {nullptr, never}, {nullptr, never},
      {nullptr, never}, cell(step_reinforcement_call, never), {nullptr, never}}},
    /* 18 */
    {{cell(step_falling_craft, never), cell(step_laser_sweep, never), {nullptr, never}, {nullptr, never},
      {nullptr, never}, {nullptr, never}, {nullptr, never}}},
    // Kinds 19 to 27: each stage's own set pieces.
    /* 19 */ {{none, cell(step_beam_segment), none, none, none, none, none}},
    /* 20 */ {{none, cell(step_beam_drone), none, none, none, none, none}},
    /* 21 */
    {{none, cell(step_drone_beam), cell(step_breakable_wall, 1200), cell(step_scroll_anchor),
      cell(step_bunker_gunboat, 240), none, none}},
    /* 22 */
    {{none, cell(step_beam_impact), cell(step_debris), cell(step_water_flash), cell(step_walker_drop_ship), none,
      cell(step_spinner)}},
    // Stage 6 uses stage 5's scenery crawler.
    /* 23 */
    {{none, cell(step_gunship_seed), cell(step_ground_tank), cell(step_carrier), cell(step_scenery_crawler),
      cell(step_scenery_crawler), cell(step_drifter)}},
    /* 24 */
    {{none, none, cell(step_transporter), cell(step_gun_car), cell(step_drop_ship_launcher), none,
      cell(step_rising_carrier)}},
    /* 25 */
    {{none, none, cell(step_missile, 360), cell(step_ground_blast), none, none, cell(step_rising_carrier)}},
    /* 26 */ {{none, none, none, part(step_lift), none, none, cell(step_faller)}},
    /* 27 */ {{none, none, none, cell(step_tower), none, none, none}},
    /* 28 */ nowhere,
    /* 29 */ nowhere,
    // Kinds 30 to 35 are the same objects in every stage.
    /* 30 */ everywhere(step_item_carrier),
    /* 31 */ everywhere(step_item_carrier),
    /* 32 */ everywhere(step_gunship_setpiece),
    /* 33 */ everywhere(step_heavy_gunship_setpiece),
    /* 34 */ everywhere(step_item_carrier_right),
    /* 35 */ everywhere(step_raider),
};

bool off_playfield(const GameObject& o, int32_t margin_px) {
  const int32_t w = (play_half_w + margin_px) * 1024, h = (play_half_h + margin_px) * 1024;
  return o.x < -w || o.x > w || o.y < -h || o.y > h;
}

// The multiplier falls by one every (work_d * 10 / 400 + 10) counts. A step of
// 0 (work_d of -400) would divide by zero; it decays every count instead.
bool multiplier_decays(const GameObject& o) {
  int32_t step = o.work_d * 10 / 400 + 10;
  if (step == 0) step = 1;
  return o.counter % step == 0;
}

// Steps 2 and 3 of the walk: the boss gauge and the mid-boss bookkeeping.
// Nodes count whatever their state, so a mid-boss still blowing up holds the
// jump back until it has been removed.
int16_t note_bosses(const GameObject& o) {
  if (o.kind == 2) boss_gauge = o.hp;
  const bool stage6_pair = current_stage == 6 && (o.kind == 15 || o.kind == 16);
  if (o.kind == 15 || stage6_pair) midboss_timer = 8;
  if (stage6_pair) midboss_seen = 1;
  return stage6_pair || (current_stage == 4 && o.kind == 24) ? 1 : 0;
}

void touch_craft(PlayWorld& world, GameObject& o) {
  if ((o.state != 1 && o.state != 2) || o.scale != 100 || death_timer != 0 || invuln_timer != 0 ||
      o.state_timer == 0 || !touches_craft(o))
    return;
  damage_player(*world.effects, *world.player, 1);
  // Large pieces survive ramming; small ones break.
  if (o.hp <= 100) destroy_setpiece(o, *world.player, *world.items, *world.popups);
}

}  // namespace

const SetpieceCell& setpiece_cell(int32_t kind, int32_t stage) {
  if (kind < 0 || kind >= setpiece_kind_count || stage < 1 || stage > 7) return none;
  return dispatch[kind].in_stage[stage - 1];
}

void update_setpieces(PlayWorld& world, bool second_pass) {
  ObjectList& list = *world.setpieces;
  int16_t counted = 0;
  for (GameObject* node = list.head; node;) {
    GameObject& o = *node;
    const SetpieceCell& c = setpiece_cell(o.kind, current_stage);
    if (c.step) c.step(world, o);
    counted = static_cast<int16_t>(counted + note_bosses(o));

    // The boss has fallen or its time is up: every piece still standing blows up.
    if ((o.state == 1 || o.state == 2) && (boss_phase <= 0 || boss_timer == 0)) {
      o.state = 3;
      o.state_timer = 0;
    }
    // Taken before the body's fate and the culling, so that a node they end
    // gets one more call of its handler in state 0 and goes on the next walk.
    const bool remove = o.state == 0;

    touch_craft(world, o);

    // Parts follow their body: gone with it, destroyed with it. A body that
    // has been freed reads as gone (the link is checked).
    const int body = parent_state(o);
    if (body == 0)
      o.state = 0;
    else if (body == 3 && o.state < 3)
      o.state = 3;

    if (c.margin_px < setpiece_never_culled && off_playfield(o, c.margin_px)) {
      if (o.state != 0) ++current_stats().culled;
      o.state = 0;
      o.state_timer = 0;
    }

    GameObject* next = o.next;
    if (remove)
      unlink_object(list, &o);
    else if (o.multiplier > 1 && o.state == 2 && multiplier_decays(o))
      --o.multiplier;
    node = next;
  }
  if (!second_pass) midboss_count = counted;

  // Stage 6: both hulls have gone, so the map's boss section follows.
  if (midboss_done == 0 && current_stage == 6 && midboss_seen > 0 && midboss_count == 0) {
    midboss_done = 1;
    spawn_scroll = 80000;
  }
}
