// The pieces every set-piece handler shares: going live, parts riding on
// their body, the body's table of live parts, the part blast, the core that
// waits for its body, and the death sequences of boss bodies and mid-boss
// hulls. The handlers of every stage are written from these.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "enemies/enemies.h"
#include "enemies/flight.h"
#include "play/objects.h"

// ---------------------------------------------------------------- life cycle

// The live-node preamble of state 2, the same as an enemy's: counts `delay`
// down and marks the node live (state_timer 1) once it falls below 0. True
// while the node is live; a node that is not live neither moves, fires nor
// can be hit.
inline bool setpiece_live(GameObject& self) { return going_live(self); }

// A kind's first update: hit points with an equal score, the starting hit
// points kept in work_d (for the multiplier decay), full scale, counters 0.
inline void setpiece_defaults(GameObject& self, int32_t hp) {
  start_defaults(self, hp);
  self.work_d = hp;
}

// The life cycle of a handler: state 1 runs its start (defaults, then state
// 2), a live state-2 frame its live step, states 3 and 4 its death sequence.
template <typename Start, typename Live, typename Die>
void run_setpiece(GameObject& self, Start&& start, Live&& live, Die&& die) {
  if (self.state == 1)
    start(self);
  else if (self.state == 2 && setpiece_live(self))
    live(self);
  else if (self.state == 3 || self.state == 4)
    die(self);
}

// The counters of a live frame, kept below 65535.
inline void count_live_frame(GameObject& self) { self.counter = (self.counter + 1) % 65535; }
inline void count_work_c(GameObject& self) { self.work_c = (self.work_c + 1) % 65535; }

// ---------------------------------------------------------------- bodies and parts

// A stage boss body's first update: the boss has arrived (boss_phase 9);
// the body itself has no hit points or shapes, is drawn full size facing
// left, and sets off at `speed` along `heading`. State 2 follows. Its parts
// are made by the caller.
void start_boss_body(GameObject& body, int32_t speed, int32_t heading);

// A part of `body` at an offset (px): state 1, facing left, linked to its
// body and appended behind it in the world's first list, its slot in the
// body's table set to `alive` (1 watched and destructible, 0 armour and
// weapons). Parts are made only while the boss stands (boss_phase > 0);
// null otherwise.
GameObject* make_part(PlayWorld& world, GameObject& body, int32_t kind, int32_t slot, int32_t dx_px, int32_t dy_px,
                      int32_t alive);

// Braking to a turn, as bodies and hulls arrive and leave: one step of speed
// off on every `every`-th frame of the counter; once stopped, the heading
// (work_e) becomes `then_heading`. True on the frame it has stopped.
bool brake_then_turn(GameObject& self, int32_t every, int32_t then_heading);

// Leaving after its time: brakes one step every fourth frame, turns to
// `heading` once stopped (`turned` then 1), and speeds up one step every
// fourth frame to `top_speed`.
void brake_turn_and_leave(GameObject& self, int32_t& turned, int32_t heading, int32_t top_speed);

// The body of a part, or null when it has none or it has been freed: a body
// culled or removed earlier in the walk is never read.
inline GameObject* body_of(const GameObject& part) { return part.parent.get(); }

// A part's live frame starts on its body: the body's position of this frame
// plus the part's fixed offset (work_a, work_b). False when the body is gone.
bool ride_on_body(GameObject& part);

// Parts of a body still alive: its twenty slots above 0. live_parts gives 1
// when none is (for fire intervals scaled by it); live_part_count may give 0.
int32_t live_part_count(const GameObject& body);
inline int32_t live_parts(const GameObject& body) {
  const int32_t n = live_part_count(body);
  return n > 0 ? n : 1;
}

// A part's first update: state 2, counters, work words and sub-sprite
// frames cleared, then its own hit points (also its starting hit points in
// work_d), hit class, reward and up to three hit shapes.
struct PartShape {
  int16_t half_w, half_h, dx, dy;  // px; equal halves make a circle
};
struct PartStats {
  int32_t hp;
  int16_t scale;
  int32_t score;
  int16_t multiplier;
  PartShape shapes[3];
};
void start_part_with(GameObject& self, const PartStats& stats);

// A boss's part as its body builds it: its slot, kind and offset from the
// body, its slot's first value (1 for the parts the body watches) and its
// own numbers for its first update.
struct BossPart {
  int16_t slot, kind;
  int16_t dx_px, dy_px;
  int16_t alive;
  PartStats stats;
};
// Builds a boss's parts behind its body in the list's order (the order
// they are drawn).
void make_boss_parts(PlayWorld& world, GameObject& body, std::span<const BossPart> parts);
// A part's first update from its kind's entry of the list.
void start_boss_part(GameObject& self, std::span<const BossPart> parts);

// What a started part does outside its own work: the part blast once it is
// destroyed, and on a live frame riding on its body and counting the frame.
// True when the part has a live frame to act on.
bool live_part_frame(GameObject& self);

// True once the slot of a watched part reads 0 or below.
inline bool part_lost(const GameObject& body, int32_t slot) { return part_alive(body, slot) <= 0; }

// The body's watch, on every frame of state 2 (live or not): once the slot
// of its core, or of another vital part, reads 0 or below, the body is
// destroyed (state 3). True when it was.
bool body_lost_a_vital_part(GameObject& body, std::initializer_list<int32_t> vital_slots);

// Damage smoke from the stump of a lost part, every sixth stage frame while
// the body is not in its last state.
void smoke_from_lost_part(GameObject& body, int32_t slot, int32_t dx_px, int32_t dy_px);

// ---------------------------------------------------------------- death sequences

// One call per frame of a part in state 3 or 4. State 3 clears the part's
// slot in its body (only when the body still exists and the slot is one of
// the twenty), bursts at the part, and after its second frame scatters four
// explosions round it and goes to state 4; state 4 ends it (state 0).
void part_blast(GameObject& self);
// The same with the later explosions at the part's own points (px from the
// part) instead of the four corners 24 px out.
void part_blast_at(GameObject& self, std::span<const BlastPoint> later);
// Four corner points `d_px` out, in the order the part blast uses them.
struct BlastCorners {
  BlastPoint points[4];
  explicit constexpr BlastCorners(int16_t d_px)
      : points{{static_cast<int16_t>(-d_px), static_cast<int16_t>(-d_px)},
               {d_px, static_cast<int16_t>(-d_px)},
               {static_cast<int16_t>(-d_px), d_px},
               {d_px, d_px}} {}
};
// The part blast's second frame: four explosions round the part, 24 px out
// on each diagonal.
void part_corner_blasts(const GameObject& self);

// The core's version: it also sends its body to state 3 on every state-3
// call, and in state 4 stays (drawn) until the body has reached state 4 or
// gone, so that the core burns with the body to the end.
void core_blast(GameObject& self);
void core_blast_at(GameObject& self, std::span<const BlastPoint> later);

// How a boss body or mid-boss hull falls apart: the explosion boxes of its
// random blasts and the rhythm of them.
struct BlastBox {
  int16_t x_span, x_low;  // offsets x_low .. x_low + x_span - 1 px
  int16_t y_span, y_low;
};
struct DeathRecipe {
  int16_t event_period;     // a random-blast event when state_timer % period == 1
  BlastBox pairs[2];        // one explosion pair per box and event
  bool four_rings;          // the ring at frame 60: four round the body instead of one
  bool ends_the_boss;       // a stage boss: boss_phase 0 on every frame
  int16_t bullet_cancel;    // bullet_cancel_timer on every frame
  bool no_ring = false;     // the boom at frame 60 comes without a ring
};
// The stage boss bodies of stages 1 to 7.
const DeathRecipe& boss_death(int32_t stage);
// Mid-boss hulls (kind 15 in stages 1, 2 and 6, kind 16 in stage 6); stage
// 2's hull falls without the ring.
extern const DeathRecipe midboss_death;
extern const DeathRecipe midboss_death_without_ring;
extern const DeathRecipe midboss_death6;

// One state-3 frame of a body: it sinks half a pixel, counts state_timer,
// cancels bullets, ends the boss (stage bosses), rings and booms at frame 60,
// blasts in the recipe's rhythm, and after frame 80 bursts one last time and
// goes to state 4. The caller moves bodies that do not sink (stage 3) by
// passing sink false.
void body_death_frame(GameObject& self, const DeathRecipe& recipe, bool sink = true);

// A robot body's whole life: its first update (`start` builds it and its
// parts), its live frames (`move`), going to state 3 once its core's slot is
// lost, its stage's death sequence and its end. True on the frames of states
// 2 and 3, where the body may still do its own extras.
bool step_robot_body_with(PlayWorld& world, GameObject& self, int32_t stage, int32_t core_slot,
                          void (*start)(PlayWorld&, GameObject&), void (*move)(GameObject&));
// State 4 of a body that goes: a last half-pixel sink, then removal.
void body_death_end(GameObject& self);

// One random blast pair inside a box round (x, y).
void random_blast_pair(int32_t x, int32_t y, const BlastBox& box);
