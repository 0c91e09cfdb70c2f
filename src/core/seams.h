// The few calls that go from a lower layer of the game up to a higher one,
// because the order of a frame demands it: the frame end tells the program
// about a closed window and each finished frame, the scroll step runs the
// stage map, the map tells the driver each row it carries out, the player
// update takes its input from the replay and the replay from the keys or the
// built-in pilot, the stage-clear sequence notes the stage reached. Each is
// one named function pointer; the program fills them all in when it starts
// (install_seams), and until then each does nothing.
#pragma once

#include <cstdint>

struct Seams {
  // The window was closed: the run in progress is stopped.
  void (*window_closed)();
  // Just before a frame's picture is shown (screenshots).
  void (*before_flip)();
  // A frame has ended; frames_ended counts every frame end of the program.
  void (*frame_ended)(int64_t frames_ended);
  // Inside the scroll step: the stage map creates this frame's rows.
  void (*run_stage_map)();
  // The stage map has carried out a row (x, y in px); dropped when the row
  // made nothing (a closed gate, the boss fallen, a code that makes nothing).
  void (*map_row_done)(int32_t code, int32_t x, int32_t y, int32_t param, bool dropped);
  // The live InputBits of a frame: the keys and pad, or the built-in pilot.
  int (*live_input)();
  // The player update's InputBits: live input recorded into the replay, or
  // the replay played back.
  int (*frame_input)();
  // The stage-clear sequence: the stage reached is kept for this level.
  void (*save_stage_reached)(int difficulty);
};
extern Seams seams;
