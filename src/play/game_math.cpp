/*
 * Angle geometry on a 1024-step turn, read from a cosine/sine table, plus a seeded linear
 * congruential random generator. build_sin_table must run first, or every table read returns 0.
 */
#include "play/game_math.h"

#include <cmath>

int32_t sin_table[2048];

namespace {
uint32_t rand_state = 1;
}

void build_sin_table() {
  // A running angle, grown by a fixed step before every entry.
  double angle = 0.0;
  for (int i = 0; i < 1024; ++i) {
    angle += 0.006135923151542559;
    sin_table[i] = static_cast<int32_t>(128.0 * std::cos(angle));
    sin_table[1024 + i] = static_cast<int32_t>(128.0 * std::sin(angle));
  }
}

int32_t wrap_angle(int32_t a) {
  int32_t r = a % 1024;
  // C++ % keeps the sign of a, so -1 % 1024 is -1, which is corrected to 1023.
  return r < 0 ? r + 1024 : r;
}

int32_t aim_angle(int32_t tx, int32_t ty, int32_t sx, int32_t sy) {
  double dx = static_cast<double>(tx) - static_cast<double>(sx);
  double dy = static_cast<double>(ty) - static_cast<double>(sy);
  if (dx == 0.0) dx = 1.0;
  int32_t a = static_cast<int32_t>(std::atan(dy / dx) * 162.974661726101);
  // atan alone covers a half turn; dx < 0 moves the result to the far side, so dx -1, dy 0 gives
  // 512.
  if (dx < 0)
    a += 512;
  else if (dy < 0)
    a += 1024;
  return wrap_angle(a);
}

int32_t turn_toward(int32_t step, int32_t target, int32_t current) {
  int32_t d = target - current;
  // Folds d into -512..512 so the turn takes the short way: target 1020, current 4 gives d -8, and
  // step 5 ends at -1, wrapped to 1023.
  if (d < -512)
    d += 1024;
  else if (d > 512)
    d -= 1024;
  int32_t r;
  if ((d < 0 ? -d : d) <= step)
    r = current + d;
  else
    r = current + (d < 0 ? -step : step);
  return wrap_angle(r);
}

int32_t offset_x(int32_t a, int32_t across, int32_t along, int32_t base) {
  // At the table's 128 peak, each unit of along or across moves base by 8 × 128 = 1024.
  int32_t r = base - 8 * along * table_cos(a);
  if (across > 0)
    r += 8 * across * -table_cos(a + 256);
  else if (across < 0)
    r += 8 * across * table_cos(a - 256);
  return r;
}

int32_t offset_y(int32_t a, int32_t across, int32_t along, int32_t base) {
  int32_t r = base - 8 * along * table_sin(a);
  if (across > 0)
    r -= 8 * across * table_sin(a + 256);
  else if (across < 0)
    r += 8 * across * table_sin(a - 256);
  return r;
}

int32_t game_rand() {
  rand_state = rand_state * 214013u + 2531011u;
  return static_cast<int32_t>((rand_state >> 16) & 0x7FFFu);
}

void seed_game_rand(uint32_t seed) { rand_state = seed; }
uint32_t game_rand_state() { return rand_state; }
