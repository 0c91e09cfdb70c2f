/*
 * Moves an object one frame along a heading, gives the direction to the craft and measures the
 * whole-pixel distance between two points.
 */
#include "enemies/flight.h"

#include <cmath>

void fly(GameObject& e, int32_t heading) {
  e.vx = e.speed * table_cos(heading);
  e.vy = e.speed * table_sin(heading);
  e.x += e.vx;
  e.y += e.vy;
}

int32_t aim_at_player(int32_t x, int32_t y) { return aim_angle(player.x, player.y, x, y); }

int32_t distance_px(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  // Scaling to pixels in doubles keeps the squared gaps from overflowing int32; the cast
  // truncates, so a 3.9 px gap gives 3.
  const double dx = (static_cast<double>(x1) - x0) / 1024.0, dy = (static_cast<double>(y1) - y0) / 1024.0;
  return static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
}
