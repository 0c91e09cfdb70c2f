// The enemy updater, the table that sends every enemy to its kind's
// behaviour, and the pieces every kind shares: going live, releasing other
// enemies, and the three standard blasts.
#pragma once

#include <cstdint>
#include <span>

#include "play/objects.h"

// One frame of one enemy, in every state.
using EnemyStep = void (*)(GameObject& self);

// How the updater counts an enemy of a kind in a stage.
enum class EnemyRole : uint8_t { Plain, Heavy, Midboss };

struct EnemyCell {
  EnemyStep step;     // null: the kind has no behaviour in this stage (inert)
  int16_t margin_px;  // culled this far beyond the playfield; never_culled never
  EnemyRole role;
};
constexpr int16_t never_culled = 10000;
constexpr int32_t enemy_kind_count = 32;

// The cell of a kind in a stage; a kind or stage outside the table gives the
// inert cell (no behaviour, the standard margin).
const EnemyCell& enemy_cell(int32_t kind, int32_t stage);

// Heavies and enemy-list mid-bosses walked by the last pass of the updater.
extern int16_t heavy_count;
extern int16_t enemy_midboss_count;

void reset_enemy_counts();  // stage start
void update_enemies();

// ---------------------------------------------------------------- shared pieces

// The going-live preamble of state 2: counts delay down and marks the enemy
// live (state_timer 1) once it falls below 0. True while the enemy is live.
bool going_live(GameObject& self);

// The conventions alone: state 1 sets delay 0 and goes to state 2, state 2
// goes live, state 3 runs the small blast. Kinds whose own behaviour has not
// been built yet point here.
void step_conventions_only(GameObject& self);

// Appends a released enemy (state 1, no parent) while the boss still stands;
// null when none is made.
GameObject* release_enemy(int32_t kind, int32_t x, int32_t y, int32_t angle);

// The three standard death sequences, one call per state-3 frame. Each sets
// state 0 when it has finished.
void small_blast(GameObject& self);
// Three explosion pairs on the second frame, spread_px above and below.
void large_blast(GameObject& self, int32_t spread_px);
// Offsets of the explosions of a heavy blast's second frame, in px.
struct BlastPoint {
  int16_t dx_px, dy_px;
};
void heavy_blast(GameObject& self, std::span<const BlastPoint> points);
