// The program's spine: start-up, the outer loop, a run's stage loop, the
// frame loop of play, the end of a run and the shutdown.
#pragma once

#include <cstdint>

#include "enemies/stage_script.h"
#include "play/objects.h"

// Runs the whole program; 0 on a normal end, -1 when there is no screen.
int program_main(int argc, char** argv);

// Pieces of the spine, also driven directly by tests.
void install_seams();    // connects the lower layers' calls upward
void startup_tables();  // the start-up steps that fill tables, without loading files
void run_start();
// run_start and the stage loop: one whole run, until it ends or is stopped.
void play_run();
// The run the command line asked for, with its summary line and recording;
// false when the replay asked for with --record could not be written.
bool run_direct();
// Returns false when the loading screen's frame end reports a closed window.
bool stage_start();
void frame_loop();
void stage_end();
// Returns false when the program must shut down.
bool run_end_step();
// The hi score of a normal run the player lost or cleared, kept when beaten.
void keep_hi_score();
// A direct run's end: the records it keeps (none when the frame limit stopped
// it); in a window also the end screens, headless none.
void end_direct_run();
// One pass of the frame loop; false when the loop must stop.
bool frame_loop_pass();
// The parts of a play frame between the player update and the drawing.
void step_world();
void blast_ring_step();

// Stage objects made at the stage start.
extern StageController stage_controllers[4];
extern int32_t stage_controller_count;
extern PlayWorld second_world;
