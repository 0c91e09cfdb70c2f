// A built-in pilot for the headless driver: it keeps shooting, predicts every
// bullet and body a few frames ahead and flies the safest of a set of short
// plans, lines up with the boss's parts and the nearest enemies, picks up
// items, and keeps the charge for set pieces (or spends it when cornered). It only reads the simulation and
// never draws a random number; its InputBits go the normal way (a normal run
// flown by it is recorded like any other).
#pragma once

void set_autopilot(bool on);
bool autopilot_enabled();
void reset_autopilot();  // at the start of every run
int autopilot_input();
