#include "play/collision.h"

int touch_player(const GameObject&, int32_t, int32_t, int32_t) { return 0; }
int bullet_hits_player(const GameObject&, int32_t, int32_t, int32_t) { return 0; }
int shot_hits_target(const GameObject&, int32_t, int32_t, int32_t, int32_t) { return 0; }
int burst_hits_target(const GameObject&, int32_t, int32_t, int32_t, int32_t) { return 0; }
void destroy_setpiece(GameObject&, ObjectList&, ObjectList&, PopupList&) {}
void destroy_enemy(GameObject&, ObjectList&, PopupList&) {}
