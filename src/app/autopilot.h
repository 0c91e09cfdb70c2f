// A built-in pilot for the headless driver: it keeps shooting, releases the
// charge when the gauge is full, lines up with the nearest target and dodges
// the bullets and bodies it can see coming. It only reads the simulation and
// never draws a random number; its InputBits go the normal way (a normal run
// flown by it is recorded like any other).
#pragma once

void set_autopilot(bool on);
bool autopilot_enabled();
void reset_autopilot();  // at the start of every run
int autopilot_input();
