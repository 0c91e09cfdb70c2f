// The enemies of stages 5 and 6 (kinds 20 and up): the behaviours the
// dispatch table of enemies.cpp sends them to. Stage 5's are in
// stage5_kinds.cpp, stage 6's in stage6_kinds.cpp, and the walker mid-boss
// both stages share in walker_midboss.cpp.
#pragma once

#include "play/objects.h"

// Stage 5, out in space.
void step_space_gunship(GameObject& self);       // kind 20
// kinds 21 and 22: step_edge_heavy_walker and _gunner (common_kinds.h)
void step_stage5_gunship(GameObject& self);        // kind 23
void step_stage5_heavy_gunship(GameObject& self);  // kind 24
void step_walker_midboss5(GameObject& self);       // kind 25
void step_blade_riser(GameObject& self);           // kind 26

// Stage 6, through the tunnel city.
void step_wall(GameObject& self);                  // kind 20
// kinds 21 and 22: step_edge_heavy_walker and _gunner (common_kinds.h)
void step_stage6_gunship(GameObject& self);        // kind 23
void step_stage6_heavy_gunship(GameObject& self);  // kind 24
void step_walker_midboss6(GameObject& self);       // kind 25
void step_pinwheel(GameObject& self);              // kind 26
void step_shard(GameObject& self);                 // kind 27
void step_bar(GameObject& self);                   // kind 28
void step_turner(GameObject& self);                // kind 29
void step_spark(GameObject& self);                 // kind 30
void step_disc_riser(GameObject& self);            // kind 31
