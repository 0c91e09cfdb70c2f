#include "app/driver.h"

#include <cinttypes>
#include <cstdio>

#include "app/autopilot.h"
#include "app/checksum.h"
#include "core/game_state.h"
#include "core/stage_stats.h"
#include "frontend/records.h"
#include "frontend/replay.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "play/player.h"

int64_t play_frames = 0;
int32_t last_stage_reached = 0;
bool run_stopped_by_frame_limit = false;

namespace {

int64_t frames_shown = 0;
// Frames in which the world moved on and the craft took its input.
int64_t stepped_frames = 0;
bool stage_played[8] = {};
bool stage_record_held = false;

const char* run_end_name(RunEnd e) {
  switch (e) {
    case RunEnd::GameOver: return "GameOver";
    case RunEnd::AllClear: return "AllClear";
    default: return "None";
  }
}

}  // namespace

void reset_run_counters() {
  play_frames = 0;
  stepped_frames = 0;
  last_stage_reached = 0;
  run_stopped_by_frame_limit = false;
  stage_record_held = false;
  clear_stage_stats();
  for (bool& played : stage_played) played = false;
}

void hold_stage_reached(int d) {
  if (raise_stage_reached(d)) stage_record_held = true;
}

void write_held_stage_reached() {
  if (stage_record_held && !run_stopped_by_frame_limit) write_stage_reached(difficulty);
  stage_record_held = false;
}

void log_map_row(int32_t code, int32_t x, int32_t y, int32_t param, bool dropped) {
  if (!command_line.log_spawns) return;
  // The map runs before the player update counts the frame: this is the
  // value stage_frame reaches at the end of it.
  std::printf("spawn stage %d frame %d code %d x %d y %d param %d%s\n", current_stage, stage_frame + 1, code, x, y,
              param, dropped ? " dropped" : "");
}

void print_stage_stats() {
  if (!command_line.stats) return;
  for (int stage = 1; stage <= 7; ++stage) {
    if (!stage_played[stage]) continue;
    const StageStats& s = stage_stats[stage];
    std::printf("stats stage %d enemies_created %" PRId64 " setpieces_created %" PRId64 " destroyed_by_player %" PRId64
                " culled %" PRId64 " bullets_fired %" PRId64 " hits_taken %" PRId64 " items_collected %" PRId64 " lives_lost %" PRId64 "\n",
                stage, s.enemies_created, s.setpieces_created, s.destroyed_by_player, s.culled, s.bullets_fired,
                s.hits_taken, s.items_collected, s.lives_lost);
  }
}

void prepare_direct_run(const CommandLine& c) {
  difficulty = c.difficulty;
  run_end = RunEnd::None;
  for (int i = 0; i < 3; ++i) loadout[i] = static_cast<int16_t>(c.loadout[i]);
  switch (c.run) {
    case DirectRun::Replay:
      current_stage = 1;
      play_kind = PlayKind::Replay;
      load_replay(c.replay_file);
      break;
    case DirectRun::StageSelect:
      current_stage = c.stage;
      play_kind = PlayKind::StageSelect;
      select_power = c.power;
      select_shield = c.shield;
      select_rank = c.rank;
      break;
    case DirectRun::Normal:
    case DirectRun::None:
      current_stage = 1;
      play_kind = PlayKind::Normal;
      break;
  }
  set_autopilot(c.autopilot);
  invincible_craft = c.invincible;
}

bool after_play_frame(bool stepped) {
  ++play_frames;
  if (stepped) ++stepped_frames;
  if (current_stage >= 1 && current_stage <= 7) stage_played[current_stage] = true;
  // Checksums count the frames that took input only: a playback runs through
  // the results faster than live play did, so only that count lines the two
  // up after a stage clear.
  if (command_line.checksum_every > 0 && stepped && stepped_frames % command_line.checksum_every == 0)
    std::printf("frame %" PRId64 " checksum %016" PRIx64 "\n", stepped_frames, state_checksum());
  if (command_line.run != DirectRun::None && command_line.frames > 0 && play_frames >= command_line.frames &&
      current_stage > 0) {
    // The frame limit stops the run as the reset key would.
    stage_over = 1;
    current_stage = 0;
    run_stopped_by_frame_limit = true;
    return true;
  }
  return false;
}

void before_flip() {
  ++frames_shown;
  if (command_line.screenshot_every <= 0) return;
  // A scene played alone is numbered by its own frame counter, from 1 as a
  // run's play frames are.
  const int64_t n = command_line.scene != DemoScene::None ? stage_frame
                    : command_line.run != DirectRun::None ? play_frames + 1
                                                          : frames_shown;
  // (n is 0 only for the loading splash before a scene played alone.)
  if (n <= 0 || n % command_line.screenshot_every != 0) return;
  char name[64];
  std::snprintf(name, sizeof name, "/frame_%07" PRId64 ".png", n);
  static bool failure_told = false;
  if (!save_screenshot(command_line.screenshot_dir + name) && !failure_told) {
    // Once: the next ones would fail alike.
    std::fprintf(stderr, "korvane: cannot write the screenshot %s%s\n", command_line.screenshot_dir.c_str(), name);
    failure_told = true;
  }
}

std::string run_summary() {
  char line[256];
  std::snprintf(line, sizeof line,
                "frames %" PRId64 " stage %d end %s score %d lives %d hits %d checksum %016" PRIx64, play_frames,
                last_stage_reached, run_end_name(run_end), run_score, life(), hit_count, state_checksum());
  return line;
}
