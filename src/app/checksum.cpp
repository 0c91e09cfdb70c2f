// What is hashed: the play globals, the craft's record, every list's nodes in
// list order with all their fields (a part's body by its place in its list),
// the shot table, the random generator and the replay position. How the run
// was started (recorded or played back) is not part of the state.
#include "app/checksum.h"

#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "app/main_loop.h"
#include "bosses/setpieces.h"
#include "core/game_state.h"
#include "enemies/enemies.h"
#include "enemies/stage_script.h"
#include "play/effects.h"
#include "play/game_math.h"
#include "play/hud.h"
#include "play/mid_game_demo.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "play/scroll.h"
#include "play/shots.h"

namespace {

class Hash {
 public:
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
      h_ ^= b[i];
      h_ *= 0x100000001B3ull;
    }
  }
  template <typename T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
  template <typename... T>
  void values(const T&... v) {
    (value(v), ...);
  }
  uint64_t result() const { return h_; }

 private:
  uint64_t h_ = 0xCBF29CE484222325ull;
};

using Places = std::unordered_map<const GameObject*, uint32_t>;

const ObjectList* const object_lists[] = {&setpiece_list, &rear_setpiece_list, &enemy_list, &enemy_bullet_list,
                                          &effect_list,   &item_list,          &smoke_list};

// Every node's place: list number in the high byte, position below.
Places number_nodes() {
  Places places;
  uint32_t list_number = 1;
  for (const ObjectList* l : object_lists) {
    uint32_t i = 0;
    for (const GameObject* o = l->head; o; o = o->next) places[o] = (list_number << 24) | i++;
    ++list_number;
  }
  return places;
}

void hash_object(Hash& h, const GameObject& o, const Places& places) {
  uint32_t parent = 0;
  if (o.parent) {
    auto it = places.find(o.parent.get());
    parent = it == places.end() ? 0xFFFFFFFFu : it->second;
  }
  h.value(parent);
  // From x to the last part offset the record is plain 32- and 16-bit fields.
  const auto* first = reinterpret_cast<const unsigned char*>(&o.x);
  const auto* end = reinterpret_cast<const unsigned char*>(&o.part_dy) + sizeof o.part_dy;
  h.bytes(first, static_cast<size_t>(end - first));
}

}  // namespace

uint64_t state_checksum() {
  Hash h;
  h.values(current_stage, difficulty, run_end, stage_over, clear_timer, run_score, stage_frame, boss_timer, marker_x,
           marker_y, nearest_distance, blast_x, blast_y, blast_radius);
  h.values(input_index, death_timer, respawn_freeze, respawn_guard, invuln_timer, smoke_block, shield_level, power,
           extends_left, extend_progress, dyn_rank, hit_count, move_factor, fire_hold, charge_latch, charge_holdoff,
           main_cooldown, subweapon_cooldown, charge_cooldown, gauge_max, attack_length, loadout, rotation_option);
  h.values(scroll_speed, scroll_fraction, scroll_pixels, near_scroll, far_scroll, far_divisor, scroll_progress,
           scroll_steps, scroll_speed_y, far_row_y, near_row_y, far_y_fraction, near_y_fraction, near_speed_y);
  h.values(map_cursor, spawn_scroll, spawn_scroll_fraction, spawn_scroll_rate, spawn_gate, stage_value, splash_limit,
           mark_left, mark_right);
  h.values(backdrop_red, backdrop_green, backdrop_blue, fade_level, glow_offset);
  h.values(boss_phase, boss_gauge, bullet_cancel_timer, midboss_timer, midboss_seen, midboss_count, midboss_done,
           warning_shown);
  h.values(heavy_count, enemy_midboss_count);
  h.values(white_fade, flash_level, glow_level, effect_drift7, shield_anim);
  h.values(game_rand_state(), laser_burst, laser_kind);
  h.value(shots);

  const Places places = number_nodes();
  hash_object(h, player, places);
  for (const ObjectList* l : object_lists) {
    uint32_t count = 0;
    for (const GameObject* o = l->head; o; o = o->next, ++count) hash_object(h, *o, places);
    h.value(count);
  }
  for (const PopupLabel* p = popup_list.head; p; p = p->next) h.values(p->age, p->x, p->y, p->work, p->label);
  for (const SceneryLayer& layer : scenery_layers) {
    for (const SceneryNode* s = layer.head; s; s = s->next)
      h.values(s->shown, s->x, s->y, s->work, s->alpha, s->angle, s->draw_dx, s->draw_dy, s->anim, s->sprite);
    h.value(0xABCDu);
  }
  for (int i = 0; i < stage_controller_count; ++i) {
    const StageController& c = stage_controllers[i];
    const SceneryCounters& s = c.scenery;
    h.values(c.layer_index, c.counters, c.placed_once);
    h.values(s.cycle, s.turn, s.next, s.sequence, s.repeats, s.used_progress, s.rewind_x, s.placed_once);
  }
  // The mid-game demo's actors: none outside the demo, which leaves nothing
  // behind for the run.
  for (const DemoActorList* l : {&demo_back_actors, &demo_front_actors}) {
    uint32_t count = 0;
    for (const DemoActor* a = l->head; a; a = a->next, ++count)
      h.values(a->x, a->y, a->vx, a->vy, a->scale, a->counter, a->kind, a->param, a->direction, a->frame, a->speed,
               a->phase, a->work, a->alpha);
    h.value(count);
  }
  return h.result();
}
