// Shared geometry of the play screen and the one random generator.
#pragma once

#include <cstdint>

// 1024 cosines then 1024 sines, amplitude 128. Entry i holds the value for
// angle i + 1 (entry 0 is 127), exactly as the game has always moved.
extern int32_t sin_table[2048];
void build_sin_table();

// Every table read goes through these: the angle is wrapped to 0..1023 first.
inline int32_t table_cos(int32_t a) { return sin_table[a & 1023]; }
inline int32_t table_sin(int32_t a) { return sin_table[1024 + (a & 1023)]; }

// a reduced into 0..1023, negative values wrapping upward.
int32_t wrap_angle(int32_t a);
// Direction from (sx, sy) toward (tx, ty), 0..1023.
int32_t aim_angle(int32_t tx, int32_t ty, int32_t sx, int32_t sy);
// current turned toward target by at most step, the short way round.
int32_t turn_toward(int32_t step, int32_t target, int32_t current);
// A point at a pixel offset (across, along) from base, turned with angle a.
int32_t offset_x(int32_t a, int32_t across, int32_t along, int32_t base);
int32_t offset_y(int32_t a, int32_t across, int32_t along, int32_t base);

// The game's random generator: state = state * 214013 + 2531011 (mod 2^32),
// result = (state >> 16) & 0x7FFF.
int32_t game_rand();
void seed_game_rand(uint32_t seed);
uint32_t game_rand_state();
