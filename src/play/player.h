// The player's craft: its update, damage, score and extends, and the
// dynamic rank. The craft is the template record of player_list.
#pragma once

#include <cstdint>

#include "play/objects.h"

// Play globals of the craft (cleared at the start of a run unless noted).
extern int32_t input_index;      // replay buffer position of this frame's input
extern int32_t death_timer;      // 0 alive; frames of the death sequence from 1
extern int32_t respawn_freeze;   // the frame loop only draws while above 0
extern int32_t respawn_guard;    // protection after a respawn
extern int16_t invuln_timer;     // invulnerable after a hit; >= 200 also frozen
extern int16_t smoke_block;      // 200 when the shield absorbs a hit
extern int16_t shield_level;     // 0..3
extern int16_t power;            // weapon power, 15..120
extern int16_t extends_left;
extern int32_t extend_progress;
extern int32_t dyn_rank;         // 0..200, hardens the enemy fire
extern int16_t hit_count;
extern int16_t move_factor;      // movement speed in percent
extern int32_t fire_hold;        // 0..32, shot-button hold counter
extern int32_t charge_latch;     // the charge button was down last frame
extern int32_t charge_holdoff;   // frames during which the gauge does not fill
extern int32_t main_cooldown;
extern int32_t subweapon_cooldown;
extern int32_t charge_cooldown;
extern int32_t gauge_max;
extern int32_t attack_length;
extern int16_t loadout[3];       // main, sub, charge weapon 0..3
extern int16_t rotation_option;  // > 0 reverses the aiming sense
// A test aid: the craft takes no damage (and the run writes no records).
extern bool invincible_craft;

// Meanings of the craft's record fields.
inline int32_t& lean() { return player.scale; }           // -20..20
inline int32_t& bank() { return player.kind; }            // -20..20
inline int32_t& life() { return player.hp; }
inline int32_t& weapon_ready() { return player.work_e; }  // fires at 129
inline int32_t& charge() { return player.work_i[0]; }
inline int32_t& charge_flash() { return player.work_i[1]; }
inline int32_t& charge_timer() { return player.work_i[2]; }
inline int32_t& pulse_step() { return player.work_i[3]; }
inline int32_t& danger_level() { return player.work_i[4]; }
// The proximity ring drawn round the craft.
inline int32_t& ring_step() { return player.work_i[5]; }
inline int32_t& ring_direction() { return player.work_i[6]; }
inline int32_t& ring_angle() { return player.work_c; }
inline int32_t& ring_spin() { return player.work_d; }

void update_player();
void damage_player(ObjectList& effects, ObjectList& player_list_ref, int32_t amount);
void add_score(int32_t points, ObjectList& player_list_ref);
void update_dyn_rank(ObjectList& player_list_ref);

// Resets of run_start and stage_start.
void set_player_run_defaults();
void set_player_stage_defaults();
void compute_gauge();  // gauge_max and attack_length from the loadout
// Clears every counter of the craft's weapons (also between runs).
void reset_weapon_counters();
