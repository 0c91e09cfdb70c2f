// Hit tests and destruction.
#pragma once

#include <cstdint>

#include "play/objects.h"

int touch_player(const GameObject& o, int32_t px, int32_t py, int32_t pr);
// The same tests against the craft's own hit circle.
int touches_craft(const GameObject& o);
int bullet_hits_craft(const GameObject& b);
int bullet_hits_player(const GameObject& b, int32_t px, int32_t py, int32_t pr);
// The charge-3 beam erases the ordinary enemy bullets it touches: 1 when it
// is burning (slot 87, kind 28, state 4) and touches the bullet.
int bullet_hits_charge_beam(const GameObject& b);
int shot_hits_target(const GameObject& t, int32_t sx, int32_t sy, int32_t half_w, int32_t half_h);
int burst_hits_target(const GameObject& t, int32_t bx, int32_t by, int32_t radius, int32_t shot_kind);
void destroy_setpiece(GameObject& o, ObjectList& player_list_ref, ObjectList& items, PopupList& popups);
void destroy_enemy(GameObject& o, ObjectList& player_list_ref, PopupList& popups);
