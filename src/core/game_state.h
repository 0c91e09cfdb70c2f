// The global state of the game that every part of it reads: where the run
// stands, how it ends, the score and the frame counters, and two small tables.
#pragma once

#include <cstdint>

enum class PlayKind : int32_t { Normal = 0, Replay = 1, StageSelect = 2, Sample = 3 };
enum class RunEnd : int32_t { None = 0, GameOver = 1, AllClear = 2 };

extern int32_t current_stage;   // 1..7; 0 = no stage
extern int32_t difficulty;      // 0 easy, 1 normal, 2 hard, 3 insane
extern PlayKind play_kind;
extern RunEnd run_end;
extern int32_t stage_over;      // the frame loop ends at the top of its next pass
extern int32_t clear_timer;     // frames of the stage-clear sequence
extern int32_t run_score;
extern int32_t stage_frame;     // frames since the stage began; the title's idle timer too
extern int32_t boss_timer;      // frames left for the boss fight
extern int32_t quit_requested;  // the window was closed
extern int32_t exit_requested;  // leave the program after the current screen
extern uint64_t frame_mark;     // clock at the end of the previous frame
extern int32_t marker_x;        // stage 7 boss target marker; hidden at -500 px or less
extern int32_t marker_y;
extern int32_t nearest_distance;  // closest bullet to the craft this frame (px)

// The blast ring of the stage 7 finale: off while blast_x >= 10000.
extern int32_t blast_x;
extern int32_t blast_y;
extern int32_t blast_radius;

// Tuning per difficulty.
struct DifficultyTable {
  int32_t small_item_bonus;   // small power item at full power
  int32_t large_item_bonus;   // large power item at full power
  int32_t time_bonus_unit;    // stage results
  int32_t score_factor;       // multiplier on destroyed enemies and set pieces
  int32_t shield_bonus_unit;  // stage results
  int32_t extend_step;        // score between extra lives
  int32_t life_bonus;         // stage 7 results, per remaining life
  int32_t clear_score;        // a clear reaching this earns the score emblem
};
extern const DifficultyTable difficulty_table[4];
const DifficultyTable& tuning();  // the row of the current difficulty

// Full scale of the boss gauge for stages 1..7 (index 0..6).
extern int32_t boss_gauge_scale[7];
void fill_boss_gauge_scale();

// One value per difficulty, in the order easy, normal, hard, insane.
inline int32_t by_level(int32_t easy, int32_t normal, int32_t hard, int32_t insane) {
  return difficulty <= 0 ? easy : difficulty == 1 ? normal : difficulty == 2 ? hard : insane;
}
// Hard and insane: the levels on which many kinds add bullets.
inline bool hard_plus() { return difficulty >= 2; }
