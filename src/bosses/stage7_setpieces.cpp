// Stage 7's set pieces besides the last machine, in the order the player
// meets them:
//   kind 22, spinner: fortress rotors that turn slowly as the walls stream
//     past (placed by the stage's controller, from the right).
//   kind 23, drifter: one craft keeping pace from the left early on; it blows
//     up as the tunnel opens out.
//   kinds 24 and 25, rising item carriers: they climb from the floor during
//     the fight, swept left by the scroll, carrying power (24) or a shield
//     (25).
//   kind 26, faller: wreckage dropping from the roof in threes near the end.
// None of them but the carriers can be shot or hurts the craft.
#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/stage7_boss.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/game_math.h"
#include "play/scroll.h"

namespace {

namespace frames = stage7_setpiece_frames;

// A free set piece's first update: hit points, hit class, one hit shape
// (equal halves make a circle), speed and heading; no score.
struct FreeStats {
  int32_t hp;
  int16_t scale;
  int16_t half_w, half_h;
  int16_t speed, heading;
};

void start_free_piece(GameObject& self, const FreeStats& s) {
  start_part_with(self, {s.hp, s.scale, 0, 1, {{s.half_w, s.half_h, 0, 0}}});
  self.speed = s.speed;
  self.work_e = s.heading;
}

constexpr FreeStats spinner_stats{600, 98, 14, 14, 2, 0};
constexpr FreeStats drifter_stats{600, 98, 14, 14, 12, 0};
constexpr FreeStats carrier_stats{15, 100, 48, 11, 24, 768};
constexpr FreeStats faller_stats{600, 98, 14, 14, 32, 256};

// The tunnel opens out here; the drifter does not follow.
constexpr int32_t drifter_gone_at_progress = 1018;

}  // namespace

// ---------------------------------------------------------------- kind 22, spinner

void step_spinner(PlayWorld&, GameObject& self) {
  run_setpiece(
      self, [](GameObject& s) { start_free_piece(s, spinner_stats); },
      [](GameObject& s) {
        // A slow turn of the rotor and a small circle, carried off by the scroll.
        s.angle = wrap_angle(s.angle + 1);
        s.work_e = wrap_angle(s.work_e + 4);
        fly(s, s.work_e);
        s.x -= scroll_speed;
        count_live_frame(s);
      },
      small_blast);
}

// ---------------------------------------------------------------- kind 23, drifter

void step_drifter(PlayWorld&, GameObject& self) {
  run_setpiece(
      self, [](GameObject& s) { start_free_piece(s, drifter_stats); },
      [](GameObject& s) {
        fly(s, s.work_e);
        count_live_frame(s);
        if (scroll_progress >= drifter_gone_at_progress) {
          s.state = 3;
          s.state_timer = 0;
        }
      },
      small_blast);
}

// ---------------------------------------------------------------- kinds 24 and 25, rising item carriers

void step_rising_carrier(PlayWorld&, GameObject& self) {
  run_setpiece(
      self,
      [](GameObject& s) {
        start_free_piece(s, carrier_stats);
        s.drop = s.kind == 24 ? 1 : 2;
        s.angle = 256;
        // Made after the boss has fallen, it has nothing left to bring.
        if (boss_phase == 0) s.state = 0;
      },
      [](GameObject& s) {
        fly(s, s.work_e);
        s.x -= 4 * scroll_speed;
        s.frame = looped_frame(s.counter, 4, 0, frames::carrier_steps);
        count_live_frame(s);
      },
      small_blast);
}

// ---------------------------------------------------------------- kind 26, faller

void step_faller(PlayWorld&, GameObject& self) {
  run_setpiece(
      self, [](GameObject& s) { start_free_piece(s, faller_stats); },
      [](GameObject& s) {
        fly(s, s.angle);
        s.x -= 3 * scroll_speed;
        count_live_frame(s);
      },
      small_blast);
}
