// The frame rules the two demo scenes (the opening and the one between
// stages 4 and 5) share. A scene counts its frames in stage_frame from 0:
//
//   demo_scene_begin();
//   for (;;) {
//     if (demo_scene_skip()) break;          // a fresh shot press ends it
//     ... step and draw frame stage_frame ...
//     if (!demo_scene_end_frame()) break;    // the window was closed
//   }
#pragma once

// Frame 0 of a scene. The shot button counts as held, so a shot still held
// from the screen before does not skip the scene.
void demo_scene_begin();
// Reads this frame's input: true when the shot button is pressed after it
// was seen released; the scene then ends at once.
bool demo_scene_skip();
// Counts the drawn frame (stage_frame += 1) and ends it with end_frame;
// false when the window has been closed and the scene must leave at once.
bool demo_scene_end_frame();
