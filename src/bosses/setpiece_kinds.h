// The set-piece handlers, one per kind and stage, that the dispatch table of
// setpieces.cpp points at. Each stage's cast declares its handlers here.
#pragma once

#include "play/objects.h"

// ---------------------------------------------------------------- every stage (kinds 30 to 35)
void step_item_carrier(PlayWorld& world, GameObject& self);        // kinds 30, 31: from the left
void step_item_carrier_right(PlayWorld& world, GameObject& self);  // kind 34
void step_gunship_setpiece(PlayWorld& world, GameObject& self);    // kind 32
void step_heavy_gunship_setpiece(PlayWorld& world, GameObject& self);  // kind 33
void step_raider(PlayWorld& world, GameObject& self);              // kind 35

// ---------------------------------------------------------------- stage 1
// The heavy manned combat robot (stage1_boss.cpp).
void step_robot_body(PlayWorld& world, GameObject& self);      // kind 1
void step_robot_core(PlayWorld& world, GameObject& self);      // kind 2
void step_robot_armour(PlayWorld& world, GameObject& self);    // kind 3
void step_bobbing_armour(PlayWorld& world, GameObject& self);  // kinds 4 and 5
void step_flamethrower(PlayWorld& world, GameObject& self);    // kind 6
void step_robot_gun(PlayWorld& world, GameObject& self);       // kind 7
void step_missile_pod(PlayWorld& world, GameObject& self);     // kind 8
// The mid-boss and the approach.
void step_gun_hull(PlayWorld& world, GameObject& self);           // kind 15, the mid-boss
void step_hull_turret_upper(PlayWorld& world, GameObject& self);  // kind 16
void step_hull_turret_lower(PlayWorld& world, GameObject& self);  // kind 17
void step_falling_craft(PlayWorld& world, GameObject& self);      // kind 18

// ---------------------------------------------------------------- stage 2
// The alien walker (stage2_boss.cpp).
void step_walker_body(PlayWorld& world, GameObject& self);      // kind 1
void step_walker_core(PlayWorld& world, GameObject& self);      // kind 2
void step_walker_leg(PlayWorld& world, GameObject& self);       // kinds 3 and 4
void step_long_arm(PlayWorld& world, GameObject& self);         // kind 5
void step_shell_gun(PlayWorld& world, GameObject& self);        // kind 6
void step_missile_battery(PlayWorld& world, GameObject& self);  // kind 7
void step_conductor_gun(PlayWorld& world, GameObject& self);    // kind 8
// The mid-boss and the boss section (stage2_setpieces.cpp).
void step_alien_hull(PlayWorld& world, GameObject& self);     // kind 15, the mid-boss
void step_drone_hatch(PlayWorld& world, GameObject& self);    // kind 16
void step_hull2_turret(PlayWorld& world, GameObject& self);   // kind 17
void step_laser_sweep(PlayWorld& world, GameObject& self);    // kind 18
void step_beam_segment(PlayWorld& world, GameObject& self);   // kind 19
void step_beam_drone(PlayWorld& world, GameObject& self);     // kind 20
void step_drone_beam(PlayWorld& world, GameObject& self);     // kind 21
void step_beam_impact(PlayWorld& world, GameObject& self);    // kind 22
void step_gunship_seed(PlayWorld& world, GameObject& self);   // kind 23

// ---------------------------------------------------------------- stage 3
// The land ship (stage3_boss.cpp).
void step_land_ship(PlayWorld& world, GameObject& self);         // kind 1
void step_hull_core(PlayWorld& world, GameObject& self);         // kind 2
void step_main_turret(PlayWorld& world, GameObject& self);       // kind 3
void step_triple_hatch_gun(PlayWorld& world, GameObject& self);  // kind 4
void step_sweeping_gun(PlayWorld& world, GameObject& self);      // kind 5
// The desert (stage3_setpieces.cpp).
void step_breakable_wall(PlayWorld& world, GameObject& self);  // kind 21, rear list
void step_debris(PlayWorld& world, GameObject& self);          // kind 22, rear list
void step_ground_tank(PlayWorld& world, GameObject& self);     // kind 23
void step_transporter(PlayWorld& world, GameObject& self);     // kind 24
void step_missile(PlayWorld& world, GameObject& self);         // kind 25

// ---------------------------------------------------------------- stage 4
// The second manned combat robot (stage4_boss.cpp).
void step_robot4_body(PlayWorld& world, GameObject& self);     // kind 1
void step_robot4_core(PlayWorld& world, GameObject& self);     // kind 2
void step_robot4_leg(PlayWorld& world, GameObject& self);      // kinds 3 and 4
void step_arm_cannon(PlayWorld& world, GameObject& self);      // kind 5
void step_shoulder_gun(PlayWorld& world, GameObject& self);    // kind 6
void step_background_gun(PlayWorld& world, GameObject& self);  // kinds 7 and 8
// The sea and the shore (stage4_setpieces.cpp).
void step_ground_convoy(PlayWorld& world, GameObject& self);  // kind 10
void step_scroll_anchor(PlayWorld& world, GameObject& self);  // kind 21, rear list
void step_water_flash(PlayWorld& world, GameObject& self);    // kind 22, rear list
void step_carrier(PlayWorld& world, GameObject& self);        // kind 23
void step_gun_car(PlayWorld& world, GameObject& self);        // kind 24, counted
void step_ground_blast(PlayWorld& world, GameObject& self);   // kind 25, rear list
void step_lift(PlayWorld& world, GameObject& self);           // kind 26
void step_tower(PlayWorld& world, GameObject& self);          // kind 27

// ---------------------------------------------------------------- stage 5
// The space bunker (stage5_boss.cpp).
void step_bunker_body(PlayWorld& world, GameObject& self);         // kind 1
void step_bunker_core(PlayWorld& world, GameObject& self);         // kind 2
void step_bunker_missile_gun(PlayWorld& world, GameObject& self);  // kind 3, the main gun on easy and normal
void step_wing_gun(PlayWorld& world, GameObject& self);            // kind 4
void step_armour_plate(PlayWorld& world, GameObject& self);        // kinds 5 and 6
void step_bunker_turret(PlayWorld& world, GameObject& self);       // kinds 7 and 8
void step_bunker_bar_gun(PlayWorld& world, GameObject& self);      // kind 9, the main gun on hard and insane
void step_bunker_hatch(PlayWorld& world, GameObject& self);        // kind 10
// Open space (stage5_setpieces.cpp).
void step_bunker_gunboat(PlayWorld& world, GameObject& self);      // kind 21
void step_walker_drop_ship(PlayWorld& world, GameObject& self);    // kind 22, rear list
void step_scenery_crawler(PlayWorld& world, GameObject& self);     // kind 23, rear list; stage 6 too
void step_drop_ship_launcher(PlayWorld& world, GameObject& self);  // kind 24

// ---------------------------------------------------------------- stage 7
// The last machine (stage7_boss.cpp).
void step_last_boss_body(PlayWorld& world, GameObject& self);  // kind 1
void step_last_boss_core(PlayWorld& world, GameObject& self);  // kind 2
void step_side_cannon(PlayWorld& world, GameObject& self);     // kind 3
void step_hinge(PlayWorld& world, GameObject& self);           // kind 4
void step_beam_cannon(PlayWorld& world, GameObject& self);     // kind 5
void step_missile_rack(PlayWorld& world, GameObject& self);    // kind 6
// The fortress (stage7_setpieces.cpp).
void step_spinner(PlayWorld& world, GameObject& self);         // kind 22
void step_drifter(PlayWorld& world, GameObject& self);         // kind 23, rear list
void step_rising_carrier(PlayWorld& world, GameObject& self);  // kinds 24 and 25
void step_faller(PlayWorld& world, GameObject& self);          // kind 26
// ---------------------------------------------------------------- stage 6
// The third robot (stage6_boss.cpp).
void step_robot6_body(PlayWorld& world, GameObject& self);         // kind 1
void step_robot6_core(PlayWorld& world, GameObject& self);         // kind 2
void step_robot6_head_cannon(PlayWorld& world, GameObject& self);  // kind 3
void step_robot6_launcher(PlayWorld& world, GameObject& self);     // kind 4
void step_robot6_armour(PlayWorld& world, GameObject& self);       // kinds 5 and 6
// The twin mid-bosses and their call (stage6_setpieces.cpp).
void step_upper_twin(PlayWorld& world, GameObject& self);          // kind 15
void step_lower_twin(PlayWorld& world, GameObject& self);          // kind 16
void step_reinforcement_call(PlayWorld& world, GameObject& self);  // kind 17
