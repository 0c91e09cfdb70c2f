// Items: released by destroyed set pieces, they drift right against the
// scroll, hover, then drift away left; within 120 px of the craft they home
// in, and touching it raises power or the shield (or pays a bonus at the top).
#include "play/items.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/audio.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "core/stage_stats.h"
#include "play/effects.h"
#include "play/game_math.h"
#include "play/objects.h"
#include "play/player.h"

namespace {

constexpr int32_t max_power = 120;

// work_i[0] becomes 1 once the craft is within 120 px and makes the item home; work_i[1] counts
// frames spent hovering at speed 0.
inline int32_t& attracted(GameObject& i) { return i.work_i[0]; }
inline int32_t& hover_time(GameObject& i) { return i.work_i[1]; }

// The popup sits 18 px further along y than the item, since positions are in 1/1024 px.
void label_at(const GameObject& item, int32_t label) { spawn_popup(popup_list, item.x, item.y + 18 * 1024, label, 0, 0); }

// At the top of a scale an item pays a bonus instead, while no boss is here.
void pay_bonus(const GameObject& item, int32_t label, int32_t points) {
  // With boss_phase below 10 neither the label nor the points are given, but the sound still
  // plays.
  if (boss_phase >= 10) {
    spawn_popup(popup_list, item.x, item.y + 18 * 1024, label, 24, 8);
    add_score(points, player_list);
  }
  play_se(12);
}

void raise_power(const GameObject& item, int32_t amount) {
  const int32_t before = power;
  // Power is capped at 120. The label shows at the cap, or when power crosses a multiple of 15: 28
  // + 5 = 33 passes 30 and shows label 39.
  power = static_cast<int16_t>(std::min(power + amount, max_power));
  if (power >= max_power)
    label_at(item, 40);
  else if (power / 15 != before / 15)
    label_at(item, 39);
  play_se(27);
}

void pick_up(GameObject& item) {
  // State 3 makes update_items unlink the item at the end of this frame.
  item.state = 3;
  ++current_stats().items_collected;
  const DifficultyTable& t = tuning();
  // Frame 0 raises power by 2 and frame 1 by 5; any other frame is a shield.
  switch (item.frame) {
    case 0:
      if (power < max_power)
        raise_power(item, 2);
      else
        pay_bonus(item, 45 + 3 * difficulty, t.small_item_bonus);
      break;
    case 1:
      if (power < max_power)
        raise_power(item, 5);
      else
        pay_bonus(item, 46 + 3 * difficulty, t.large_item_bonus);
      break;
    default:
      if (shield_level >= 3) {
        pay_bonus(item, 46 + 3 * difficulty, t.large_item_bonus);
        break;
      }
      ++shield_level;
      // The third shield gets its own label and sound.
      if (shield_level == 3) {
        label_at(item, 2);
        play_se(15);
      } else {
        label_at(item, shield_level == 1 ? 43 : 44);
        play_se(27);
      }
      break;
  }
}

void step_alive_item(GameObject& item) {
  if (attracted(item)) {
    // On the frame the craft is lost, the item stops homing but keeps its current heading and
    // speed.
    if (death_timer == 1) {
      attracted(item) = 0;  // the craft has just gone: let go
      return;
    }
    // Homing re-aims at the craft every frame and speeds up by 3 a frame, to about 70.
    item.work_e = aim_angle(player.x, player.y, item.x, item.y);
    if (item.speed < 70) item.speed += 3;
  } else {
    // A free item climbs from a negative speed to 0, hovers 40 frames at 0, then speeds up one a
    // frame to 35; speed -5 is back at 0 after 5 frames.
    if (item.speed < 35) {
      if (hover_time(item) >= 40)
        ++item.speed;
      else if (item.speed < 0)
        ++item.speed;
      else if (item.speed == 0)
        ++hover_time(item);
    }
    const double dx = (player.x - item.x) / 1024.0, dy = (player.y - item.y) / 1024.0;
    // Positions are in 1/1024 px, so the distance comes out in whole px.
    const int32_t distance = static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
    if (distance <= 120 && death_timer == 0) attracted(item) = 1;
  }
  if (death_timer != 0) return;
  // A touch means the centres are closer than the summed hit_w[0] and hit_h[0] on both axes,
  // scaled by 1024.
  if (std::abs(item.x - player.x) < (player.hit_w[0] + item.hit_w[0]) * 1024 &&
      std::abs(item.y - player.y) < (player.hit_h[0] + item.hit_h[0]) * 1024)
    pick_up(item);
}

}  // namespace

void update_items() {
  for (GameObject* item = item_list.head; item;) {
    // Velocity is rebuilt from speed and work_e every frame, so changing those two steers the
    // item.
    item->vx = item->speed * table_cos(item->work_e);
    item->vy = item->speed * table_sin(item->work_e);
    item->x += item->vx;
    item->y += item->vy;
    // counter wraps below 65535; items in state 1 count two a frame.
    item->counter = (item->counter + 1) % 65535;
    if (item->state == 1) {
      item->counter = (item->counter + 1) % 65535;
      step_alive_item(*item);
    }
    // next is read before unlinking frees the item.
    GameObject* next = item->next;
    // Picked-up items are removed, and so are items more than 30 px beyond play_half_h in y.
    if (item->state == 3 || item->y > (play_half_h + 30) * 1024) unlink_object(item_list, item);
    item = next;
  }
}
