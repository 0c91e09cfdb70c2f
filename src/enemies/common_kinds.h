// The behaviours of the enemy kinds common to every stage (kinds 1 to 15),
// one per kind, with the stage-4 variants of the heavies, the gunships and
// the mid-boss. The dispatch table of enemies.cpp sends every enemy here.
#pragma once

#include <cstdint>

#include "play/objects.h"

void step_heavy_walker(GameObject& self);    // kind 1
void step_heavy_walker4(GameObject& self);   // kind 1, stage 4
void step_heavy_gunner(GameObject& self);    // kind 2
void step_heavy_gunner4(GameObject& self);   // kind 2, stage 4
void step_diver(GameObject& self);           // kind 3
void step_orbiter(GameObject& self);         // kind 4
void step_swooper(GameObject& self);         // kind 5
void step_puff(GameObject& self);            // kind 6
void step_glider(GameObject& self);          // kind 7
void step_blast(GameObject& self);           // kind 9
void step_gunship(GameObject& self);         // kind 10
void step_gunship4(GameObject& self);        // kind 10, stage 4
void step_heavy_gunship(GameObject& self);   // kind 11
void step_heavy_gunship4(GameObject& self);  // kind 11, stage 4
void step_hunter(GameObject& self);          // kind 12
void step_interceptor(GameObject& self);     // kind 13
void step_spinner(GameObject& self);         // kind 14
void step_crawler_midboss(GameObject& self);   // kind 15, stage 3
void step_crawler_midboss4(GameObject& self);  // kind 15, stage 4

// Decorations (the puff, the blast and the stages' own smoke and embers):
// they start destroyed, drawn but never hit or touched (scale 98), facing a
// random way when asked, and play their steps out in state 3.
void start_decoration(GameObject& e, bool random_facing);
// One frame of a decoration that takes a step every `period` frames and
// vanishes after `steps` steps; the step is counted in `step`.
void play_steps(GameObject& e, int32_t& step, int32_t steps, int32_t period);

// The cap on heavy kinds 1 and 2 in the current stage and map half.
int32_t heavy_cap();
