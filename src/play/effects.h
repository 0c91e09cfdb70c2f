// Explosions, debris, sparks, smoke and rising labels.
#pragma once

#include <cstdint>

#include "play/objects.h"

GameObject* spawn_effect(int32_t speed, ObjectList& list, int32_t x, int32_t y, int32_t debris_speed,
                         int32_t debris_kind, int32_t kind, int32_t count);
void spawn_hit_sparks(ObjectList& list, int32_t x, int32_t y, int32_t shot_kind, int32_t target_hp);
void spawn_smoke(int32_t angle, ObjectList& list, int32_t x, int32_t y, int32_t kind);
void spawn_popup(PopupList& list, int32_t x, int32_t y, int32_t label, int32_t half_w, int32_t half_h);

void update_effects();
void update_smoke();
void update_popups();

// Stage 7's shared drift of the effects (see update_effects).
extern int32_t effect_drift7;
