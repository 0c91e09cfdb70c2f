// Both background layers, full scenery layers, 300 enemy bullets, 40
// enemies, a boss with its parts, every shot slot in use, a dozen explosions,
// smoke, items and labels.
#include "busy_frame.h"

#include <cstdint>

#include "app/main_loop.h"
#include "bosses/setpieces.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/shots.h"

namespace {

// A small generator of our own: the benchmark never touches the game's.
uint32_t seed = 12345;
// A linear congruential step seeded from 12345 once per process, so a second build in the same
// process draws further along the sequence. The low 8 bits are dropped, and the rest is taken
// modulo the width of the range, giving lo..hi inclusive. For example, pick(1, 8) returns (seed >>
// 8) % 8 + 1, which lies in 1..8. hi must not be below lo.
int32_t pick(int32_t lo, int32_t hi) {
  seed = seed * 1103515245u + 12345u;
  return lo + static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(hi - lo + 1));
}

// Pixel arguments are multiplied by 1024 before they are stored, so pixel 150 becomes 153600. Each
// object is made and appended to the given list.
GameObject* add(ObjectList& list, int32_t kind, int32_t x_px, int32_t y_px) {
  GameObject* o = new_object();
  o->state = 2;
  o->state_timer = 1;
  o->scale = 100;
  o->kind = kind;
  o->angle = 512;
  o->x = x_px * 1024;
  o->y = y_px * 1024;
  append_object(list, o);
  return o;
}

}  // namespace

void build_busy_frame() {
  // Stage 6: the far layer's five perspective bands and the near layer
  // both cover the screen.
  current_stage = 6;
  play_kind = PlayKind::StageSelect;
  run_start();
  stage_start();
  stage_frame = 2000;
  boss_phase = 9;
  // Twelve nodes per layer. Every third (i = 0, 3, 6, 9) is drawn at alpha 160, and every fourth
  // (i = 0, 4, 8) gets a random angle in 0..1023; the rest keep -1.
  for (SceneryLayer& layer : scenery_layers) {
    for (int i = 0; i < 12; ++i) {
      SceneryNode* s = new_scenery();
      s->shown = 1;
      s->x = pick(-320, 320) * 1024;
      s->y = pick(-224, 224) * 1024;
      s->sprite = pick(1, 8);
      s->alpha = i % 3 == 0 ? 160 : 255;
      s->angle = i % 4 == 0 ? pick(0, 1023) : -1;
      append_scenery(layer, s);
    }
  }
  // The boss goes in setpiece_list at pixel (150, 0), with four parts of kinds 3 to 6, each offset
  // up to 60 pixels each way.
  GameObject* boss = add(setpiece_list, 1, 150, 0);
  for (int i = 0; i < 4; ++i) {
    boss->part_kind[i] = 3 + i;
    boss->part_dx[i] = pick(-60, 60) * 1024;
    boss->part_dy[i] = pick(-60, 60) * 1024;
    boss->part_angle[i] = pick(0, 1023);
  }
  for (int i = 0; i < 40; ++i) {
    GameObject* e = add(enemy_list, pick(1, 15), pick(-300, 300), pick(-200, 200));
    e->angle = pick(0, 1023);
    // Every fourth enemy, ten of the forty, also gets a part.
    if (i % 4 == 0) e->part_kind[0] = pick(1, 15);
  }
  for (int i = 0; i < 300; ++i) {
    GameObject* b = add(enemy_bullet_list, pick(0, 29), pick(-310, 310), pick(-210, 210));
    b->frame = pick(0, 4);
    b->angle = pick(0, 1023);
    b->hp = 1;
  }
  // Every slot is filled. Slots 0..55 take kind 0 or 1, slots 56..71 kind 6, and slots from 72 on
  // kind 9; from slot 72 every fourth has state 4, and all others 2. So slot 72 is state 4 and
  // kind 9, while slot 60 is state 2 and kind 6.
  for (int s = 0; s < shot_slots; ++s) {
    shots.shot_state[s] = s >= 72 && s % 4 == 0 ? 4 : 2;
    shots.shot_kind[s] = s < 56 ? pick(0, 1) : (s < 72 ? 6 : 9);
    shots.shot_frame[s] = pick(1, 4);
    shots.shot_scale[s] = 10;
    shots.shot_x[s] = pick(-300, 300) * 1024;
    shots.shot_y[s] = pick(-200, 200) * 1024;
  }
  for (int i = 0; i < 12; ++i) {
    // Kinds cycle 0, 1, 2 with sizes 100, 48 and 24, so each of the three kinds appears four
    // times.
    GameObject* e = add(effect_list, i % 3, pick(-250, 250), pick(-180, 180));
    e->frame = pick(0, 11);
    e->hit_w[0] = e->hit_h[0] = i % 3 == 0 ? 100 : (i % 3 == 1 ? 48 : 24);
  }
  for (int i = 0; i < 20; ++i) {
    GameObject* s = add(smoke_list, 1, pick(-300, 300), pick(-200, 200));
    s->frame = pick(0, 7);
    s->hit_along[0] = s->hit_across[0] = 11;
  }
  for (int i = 0; i < 7; ++i) {
    GameObject* it = add(item_list, 0, pick(-300, 300), pick(-200, 200));
    // The fourth item (i == 3) alone takes frame 1 and size 16; the other six take frame 0 and
    // size 9.
    it->frame = i == 3 ? 1 : 0;
    it->hit_w[0] = it->hit_h[0] = i == 3 ? 16 : 9;
  }
  shield_level = 2;
}
