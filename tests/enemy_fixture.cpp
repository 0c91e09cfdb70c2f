/*
 * Supports the enemy tests' fixture. It places enemies as stage-map entries: state 1, parameter in
 * angle, pixels scaled by 1024. It steps the enemy updater alone and counts enemy bullets by list
 * length. Teardown empties the enemy, bullet and effect lists and puts difficulty back to 1 for
 * the next test.
 */
#include "enemy_fixture.h"

#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/enemies.h"
#include "play/player.h"
#include "test_support.h"

GameObject* place_enemy(int32_t kind, int32_t x_px, int32_t y_px, int32_t param) {
  GameObject* e = new_object();
  e->kind = kind;
  e->x = x_px * 1024;
  e->y = y_px * 1024;
  e->angle = param;
  e->state = 1;
  append_object(enemy_list, e);
  return e;
}

int bullets() { return list_length(enemy_bullet_list); }

void EnemyFixture::TearDown() {
  empty_list(enemy_list);
  empty_list(enemy_bullet_list);
  empty_list(effect_list);
  difficulty = 1;
}

void EnemyFixture::start_stage(int32_t stage, int32_t level) { quiet_enemy_stage(stage, level); }

void EnemyFixture::run(int frames) {
  for (int i = 0; i < frames; ++i) update_enemies();
}

// Compares addresses, not kinds, so it tells whether this very node is still in the enemy list.
bool EnemyFixture::listed(const GameObject* e) {
  for (const GameObject* o = enemy_list.head; o; o = o->next)
    if (o == e) return true;
  return false;
}
