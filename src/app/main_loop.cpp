// The program is five nested loops, each ended by a flag: the outer loop
// (one pass per visit to the title), the title, a run's stage loop, each
// stage's frame loop, and the end-of-run screens.
#include "app/main_loop.h"

#include <cstdio>
#include <cstring>

#include "app/autopilot.h"
#include "app/driver.h"
#include "app/input_script.h"
#include "app/options.h"
#include "bosses/setpieces.h"
#include "core/audio.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "core/seams.h"
#include "core/text.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "enemies/stage_script.h"
#include "frontend/emblems.h"
#include "frontend/end_screens.h"
#include "frontend/records.h"
#include "frontend/replay.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "play/demo.h"
#include "play/effects.h"
#include "play/game_math.h"
#include "play/items.h"
#include "play/player.h"
#include "play/renderer.h"
#include "play/scroll.h"
#include "play/shots.h"

StageController stage_controllers[4];
int32_t stage_controller_count = 0;
PlayWorld second_world{};

namespace {


void empty_stage_lists() {
  empty_list(setpiece_list);
  empty_list(enemy_list);
  reset_shots();
  empty_list(enemy_bullet_list);
  empty_list(effect_list);
  empty_list(item_list);
  empty_popups(popup_list);
  empty_list(smoke_list);
  for (SceneryLayer& layer : scenery_layers) empty_scenery(layer);
}

// The stage's controller records: which scenery layer each steps and into
// which layer it may place child pieces.
void make_stage_objects(int32_t stage) {
  static const int8_t layer_of[8][4] = {{0}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2}, {0}, {0}, {0}, {0, 1, 2}};
  static const int8_t child_of[8][4] = {{0}, {3, 0, 1, 2}, {3, 0, 1, 2}, {2, 0, 1}, {2}, {2}, {2}, {3, 0, 1}};
  static const int8_t count_of[8] = {0, 4, 4, 3, 1, 1, 1, 3};
  stage_controller_count = count_of[stage];
  for (int i = 0; i < 4; ++i) stage_controllers[i] = StageController{};
  for (int i = 0; i < stage_controller_count; ++i) {
    StageController& c = stage_controllers[i];
    c.layer = &scenery_layers[layer_of[stage][i]];
    c.child_layer = &scenery_layers[child_of[stage][i]];
    c.effects = &effect_list;
    c.rear_list = stage >= 3 ? &rear_setpiece_list : nullptr;
    c.layer_index = static_cast<int16_t>(i);
  }
  second_world = primary_world;
  second_world.setpieces = &rear_setpiece_list;
  second_world.setpieces2 = &rear_setpiece_list;
}

void free_stage_objects() {
  for (StageController& c : stage_controllers) c = StageController{};
  stage_controller_count = 0;
}

void run_stage_controllers() {
  for (int i = 0; i < stage_controller_count; ++i) run_stage_controller(stage_controllers[i]);
  if (current_stage >= 3) update_setpieces(second_world, true);
}

void loading_splash() {
  open_screen_pictures(LoadGroup::Splash);
  draw_picture(119, 220, screen_sprites[screen_pic::splash]);
  // Nothing else can show it while the sound effects load.
  present_screen();
  delete_all_sounds();
  load_sound_effects();
  end_frame();
  close_screen_pictures(LoadGroup::Splash);
}

// Completes the --audio-out file; false (told on standard error) when it
// could not all be written.
bool finish_audio_out() {
  if (command_line.audio_out.empty() || end_sound_capture()) return true;
  std::fprintf(stderr, "korvane: cannot write the sound file %s\n", command_line.audio_out.c_str());
  return false;
}

void shutdown() {
  save_bindings();
  platform_end();  // deletes every picture and sound, then ends the platform
  empty_list(player_list);
  empty_list(rear_setpiece_list);
  empty_stage_lists();
}

}  // namespace

namespace {

// Closing the window in the middle of a run ends it at once: the craft is
// counted as lost so that no loop waits on it, and the weapon choice is
// cleared as a new start would.
void stop_run_on_close() {
  death_timer = 1;
  loadout[0] = loadout[1] = loadout[2] = 0;
}

int live_or_pilot_input() { return autopilot_enabled() ? autopilot_input() : read_input(); }

}  // namespace

void install_seams() {
  seams.window_closed = stop_run_on_close;
  seams.before_flip = before_flip;
  seams.frame_ended = apply_input_script;
  seams.run_stage_map = run_stage_map;
  seams.map_row_done = log_map_row;
  seams.live_input = live_or_pilot_input;
  seams.frame_input = replay_frame_input;
  seams.save_stage_reached = save_stage_reached;
}

void startup_tables() {
  install_seams();
  std::memset(key_frames, 0, sizeof key_frames);
  std::memset(pad_frames, 0, sizeof pad_frames);
  std::memset(boss_sprites, 0, sizeof boss_sprites);
  std::memset(enemy_sprites, 0, sizeof enemy_sprites);
  default_key_bindings();
  default_pad_bindings();
  fill_boss_gauge_scale();
  build_sin_table();
  fill_primary_world();
}

void run_start() {
  play_se(6);
  empty_list(player_list);
  set_player_run_defaults();
  run_score = 0;
  extend_progress = 0;
  extends_left = 3;
  dyn_rank = 0;
  shield_level = 0;
  power = 15;
  hit_count = 0;
  invuln_timer = 0;
  smoke_block = 0;
  reset_weapon_counters();
  reset_scroll();
  reset_stage_script();
  effect_drift7 = 1;
  boss_phase = 10;
  death_timer = 0;
  respawn_freeze = 0;
  respawn_guard = 0;
  input_index = 32;
  transfer_loadout();
  if (play_kind == PlayKind::StageSelect) {
    dyn_rank = 2 * select_rank;
    shield_level = static_cast<int16_t>(select_shield);
    power = static_cast<int16_t>(15 * select_power);
  }
  compute_gauge();
  reset_autopilot();
  reset_run_counters();
}

bool stage_start() {
  stage_over = 0;
  if (current_stage == 1 || current_stage == 5) seed_game_rand(1);
  boss_timer = 5000;
  empty_stage_lists();
  // A set piece carried into the next stage would run under that stage's
  // handler for its kind and could point at scenery freed just now.
  empty_list(rear_setpiece_list);

  reset_scroll();
  reset_stage_script();
  reset_boss_state();
  reset_enemy_counts();
  white_fade = 0;
  flash_level = 0;
  glow_level = 0;
  blast_x = 10000;
  blast_y = 10000;
  blast_radius = 0;
  play_half_w = 320;
  play_half_h = 224;
  boss_phase = 10;
  stage_frame = 0;
  clear_timer = 0;
  run_end = RunEnd::None;

  draw_box(0, 0, screen_w, screen_h, make_colour(0, 0, 0));
  draw_text(188, 220, "NOW LOADING");
  if (end_frame() == -1) return false;

  make_stage_objects(current_stage);

  load_music(current_stage);
  load_stage_pictures(current_stage);
  switch_music(0);

  set_player_stage_defaults();
  held_shot = 1;
  if (current_stage > last_stage_reached) last_stage_reached = current_stage;
  return true;
}

void blast_ring_step() {
  if (blast_x >= 10000) return;
  blast_radius += 16;
  if (blast_radius > 2400) blast_radius = 2400;
  int32_t dx = (player.x + 327680) / 1024 - blast_x;
  int32_t dy = (player.y + 229376) / 1024 - blast_y;
  int64_t d2 = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
  if (d2 < static_cast<int64_t>(blast_radius) * blast_radius) damage_player(effect_list, player_list, 10000);
}

void step_world() {
  update_player();
  marker_x = -512000;
  marker_y = 0;
  update_setpieces(primary_world, false);
  update_enemies();
  update_shots();
  update_enemy_bullets();
  update_effects();
  update_items();
  update_popups();
  update_smoke();
  run_stage_controllers();
  if (warning_shown == 1) {
    if (current_stage <= 6) switch_music(1);
    switch_music(2);
  }
  if (clear_timer == 0 && boss_phase >= 1 && boss_phase <= 9 && boss_timer > 0) --boss_timer;
  blast_ring_step();
  if (respawn_freeze <= 0) --invuln_timer;
  if (invuln_timer < 0) invuln_timer = 0;
  smoke_block = static_cast<int16_t>(smoke_block > 2 ? smoke_block - 2 : 0);
}

// A live run whose window is minimised or has lost its focus stands still
// and says so; nothing is stepped or recorded until the window comes back.
// Headless runs and playbacks never hold.
bool held_in_background() {
  if (play_kind != PlayKind::Normal && play_kind != PlayKind::StageSelect) return false;
  if (!window_held()) return false;
  restore_last_picture();
  // The box leaves the word a margin on either side.
  draw_box(248, 216, 392, 264, make_colour(0, 0, 0));
  draw_text(258, 228, "PAUSED");
  return true;
}

bool frame_loop_pass() {
  if (stage_over) return false;
  if (held_in_background()) {
    if (end_frame() == -1) return false;
    if (quit_requested) {
      exit_requested = 1;
      stage_over = 1;
      current_stage = 0;
      return false;
    }
    return true;
  }
  nearest_distance = 640;
  if (respawn_guard > 0) --respawn_guard;
  bool frozen = false;
  if (respawn_freeze > 0) {
    --respawn_freeze;
    frozen = true;
  } else if (clear_timer > 200) {
    frozen = true;
  }
  if (!frozen) step_world();
  if (!stage_over) draw_play_screen();
  if (end_frame() == -1) return false;
  if (after_play_frame(!frozen)) return false;
  if (quit_requested) {
    exit_requested = 1;
    stage_over = 1;
    current_stage = 0;
    return false;
  }
  if (key_down(key_bind[bind_reset])) {
    stage_over = 1;
    current_stage = 0;
    return false;
  }
  if (play_kind == PlayKind::Replay || play_kind == PlayKind::Sample) {
    int in = read_input();
    if (in & input_shot) {
      if (!held_shot) {
        held_shot = 1;
        stage_over = 1;
        current_stage = 0;
        return false;
      }
    } else {
      held_shot = 0;
    }
  }
  if (clear_timer > 600) {
    stage_over = 1;
    current_stage += 1;
    if (play_kind == PlayKind::Sample && current_stage > 3) {
      run_end = RunEnd::None;
      current_stage = 0;
    } else if (current_stage > 7) {
      run_end = RunEnd::AllClear;
      current_stage = 0;
    }
    return false;
  }
  return true;
}

void frame_loop() {
  while (frame_loop_pass()) {
  }
}

void play_run() {
  run_start();
  while (current_stage > 0) {
    if (!stage_start()) break;
    frame_loop();
    stage_end();
    if (quit_requested || exit_requested || current_stage <= 0) break;
  }
}

bool run_direct() {
  // The player's aiming sense, as the title would have read it.
  load_rotation();
  prepare_direct_run(command_line);
  seams.save_stage_reached = hold_stage_reached;
  const int16_t rotation_before = rotation_option;
  play_run();
  seams.save_stage_reached = save_stage_reached;
  if (play_kind == PlayKind::Replay) rotation_option = rotation_before;
  std::printf("%s\n", run_summary().c_str());
  std::fflush(stdout);
  print_stage_stats();
  bool recorded = true;
  if (!command_line.record.empty() && !save_replay_to(command_line.record)) {
    std::fprintf(stderr, "korvane: cannot write the replay %s\n", command_line.record.c_str());
    recorded = false;
  }
  end_direct_run();
  return recorded;
}

void end_direct_run() {
  write_held_stage_reached();
  if (!command_line.headless && !run_stopped_by_frame_limit) {
    // In a window the run ends as one started from the title does, with its
    // screens (which wait for the player's answer); then the program ends.
    run_end_step();
    return;
  }
  empty_stage_lists();
  empty_list(rear_setpiece_list);
  if (run_stopped_by_frame_limit || exit_requested || quit_requested) return;
  keep_hi_score();
  keep_clear_records(loadout);
}

void stage_end() {
  free_stage_objects();
  if (clear_timer > 600 && current_stage == 5 && !quit_requested && !exit_requested) mid_game_demo();
}

void keep_hi_score() {
  if (players_normal_run() && (run_end == RunEnd::GameOver || run_end == RunEnd::AllClear) &&
      run_score > hi_score[difficulty]) {
    hi_score[difficulty] = run_score;
    save_hi_score(difficulty);
  }
}

bool run_end_step() {
  empty_stage_lists();
  empty_list(rear_setpiece_list);
  if (exit_requested || quit_requested) return false;
  keep_hi_score();
  if (run_end == RunEnd::GameOver || run_end == RunEnd::AllClear) {
    run_end_screen();
    if (quit_requested || exit_requested) return false;
    if (players_normal_run()) {
      announce_emblems();
      if (quit_requested || exit_requested) return false;
    }
  }
  stage_frame = 0;
  return true;
}

int program_main(int argc, char** argv) {
  if (!parse_command_line(argc, argv, command_line)) {
    std::fprintf(stderr, "korvane: %s\n%s", command_line.error.c_str(), usage_text());
    return 2;
  }
  if (command_line.help) {
    std::fputs(usage_text(), stdout);
    return 0;
  }
  if (command_line.version) {
    std::fputs(version_text(), stdout);
    return 0;
  }
  // A replay asked for by name must exist; the title's own paths keep the
  // filler rule instead.
  if (command_line.run == DirectRun::Replay && !load_replay(command_line.replay_file)) {
    std::fprintf(stderr, "korvane: cannot read the replay %s\n", command_line.replay_file.c_str());
    return 2;
  }

  set_window_caption("KORVANE");
  bool fullscreen = false;
  if (command_line.fullscreen >= 0)
    fullscreen = command_line.fullscreen == 1;
  else if (!command_line.headless)
    fullscreen = ask_yes_no("フルスクリーンで起動しますか？", "FULL SCREEN GO");
  set_fullscreen_choice(fullscreen);

  PlatformOptions options;
  options.headless = command_line.headless;
  options.fullscreen = fullscreen ? 1 : 0;
  options.root = command_line.root;
  options.integer_scale = command_line.integer_scale;
  if (platform_init(options) != 0) {
    std::fprintf(stderr, "korvane: cannot open the game window: %s\n", platform_init_error().c_str());
    return 1;
  }
  set_mixer_volumes(command_line.music_volume, command_line.sound_volume);
  // An installed game never writes into the working folder: unless a folder
  // is named, its frames go with the player's screenshots.
  if (command_line.screenshot_dir.empty()) {
    command_line.screenshot_dir = installed_game() ? save_path("screenshots") : ".";
    if (command_line.screenshot_every > 0) make_folders(command_line.screenshot_dir);
  }
  if (!command_line.audio_out.empty() && !start_sound_capture(command_line.audio_out)) {
    std::fprintf(stderr, "korvane: cannot write the sound file %s\n", command_line.audio_out.c_str());
    platform_end();
    return 2;
  }
  // A direct run counts play frames itself; otherwise every frame counts.
  if (command_line.run == DirectRun::None) frames_left = command_line.frames;
  if (!command_line.input_script.empty()) {
    std::string error;
    if (!load_input_script(command_line.input_script, &error)) {
      std::fprintf(stderr, "korvane: %s\n", error.c_str());
      platform_end();
      return 2;
    }
    apply_input_script(0);
  }

  startup_tables();
  load_startup_pictures();
  load_records();
  int in = read_input();
  held_shot = (in & input_shot) ? 1 : 0;
  held_up = (in & input_up) ? 1 : 0;
  held_down = (in & input_down) ? 1 : 0;
  held_left = (in & input_left) ? 1 : 0;
  held_right = (in & input_right) ? 1 : 0;
  difficulty = 1;
  frame_mark = clock_ms();
  loading_splash();
  loadout[0] = loadout[1] = loadout[2] = 0;
  load_bindings();

  if (command_line.scene != DemoScene::None) {
    if (command_line.scene == DemoScene::Opening)
      opening_demo();
    else
      mid_game_demo();
    const bool written = finish_audio_out();
    shutdown();
    return written ? 0 : 1;
  }
  if (command_line.run != DirectRun::None) {
    const bool recorded = run_direct();
    const bool written = finish_audio_out();
    shutdown();
    return recorded && written ? 0 : 1;
  }

  for (;;) {
    if (quit_requested || exit_requested) break;
    hit_count = 0;
    exit_requested = 0;
    load_rotation();
    opening_demo();
    clear_replay_list();
    run_title();
    clear_replay_list();
    if (quit_requested || exit_requested) break;
    // A replay brings its own rotation setting; the player's comes back after it.
    const int16_t rotation_before = rotation_option;
    play_run();
    if (play_kind == PlayKind::Replay || play_kind == PlayKind::Sample) rotation_option = rotation_before;
    if (!run_end_step()) break;
  }
  const bool written = finish_audio_out();
  shutdown();
  return written ? 0 : 1;
}
