#include "play/effects.h"

int32_t effect_drift7 = 1;

GameObject* spawn_effect(int32_t, ObjectList&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return nullptr; }
void spawn_hit_sparks(ObjectList&, int32_t, int32_t, int32_t, int32_t) {}
void spawn_smoke(int32_t, ObjectList&, int32_t, int32_t, int32_t) {}
void spawn_popup(PopupList&, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void update_effects() {}
void update_smoke() {}
void update_popups() {}
