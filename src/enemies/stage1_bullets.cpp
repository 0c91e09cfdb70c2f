// Stage 1's own bullet: the flare bolt the raider fires along the city road.
#include "enemies/bullet_kinds.h"

// Kind 30: a heavy bolt, straight on.
void step_flare_bolt(GameObject& b) {
  if (launching(b, bullet_se::cannon)) set_circle(b, 5);
  if (b.state != 2) return;
  fly_straight(b);
  animate(b, 3, 4, 1);
}
