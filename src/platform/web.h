// Inside the platform layer: what the browser build adds (built only with
// Emscripten). The page around the canvas (web/page.js) keeps the browser's
// side: the canvas, the keys and pads it has seen, Web Audio, the stored
// folders.
#pragma once

#include <cstdint>
#include <string>

// The folder the page lays the game's files out in (data/, option/, replay/).
std::string web_program_folder();
// Why the page could not give us a screen.
std::string web_error();
// The start-up question has no message box in a page: the page starts
// windowed and goes full screen on F11 or its button.
bool web_ask_yes_no(const char* caption, const char* text);
// A file or folder of the player's was written: the stored folders are
// copied to the browser's storage at the end of the frame.
void web_files_changed();
// Copies the stored folders now, when anything changed since the last copy.
void web_keep_files();
// Gives the browser its turn (input, painting, storage), then comes back
// to the game: at once, or after ms milliseconds.
void web_pause(double ms);
// A real millisecond clock.
uint64_t web_now_ms();
// The clock to a fraction of a millisecond, for timing frames.
double web_precise_ms();
// A headless frame's cost in the page, kept by the page (Module.web.frameTimes).
void web_note_frame_time(double ms);
