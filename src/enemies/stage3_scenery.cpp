// Stage 3's scenery. Along the horizon hangars and mesas pass at half the
// scroll, each with a pair of working machines in front; nearer, the base's
// buildings come in a 31-step sequence (towers grow a top storey, bunkers
// four storeys, now and then), and a barrier runs along the road. While the
// stage is young a building brings its block grid with it, placed into the
// rear set pieces on the building's first step.
#include "enemies/stage3_scenery.h"

#include "play/scroll.h"

namespace {

// ---------------------------------------------------------------- horizon

constexpr LaidOut opening_horizon[] = {{2, -160, -15}, {1, 0, -15}, {2, 160, -15}, {3, 320, -15}};

void schedule_horizon(StageController& record) {
  const int32_t p = scroll_progress;
  SceneryCounters& s = record.scenery;
  // Progress stays on one value for several frames: the opening row is
  // placed once, and each later value places at most once.
  lay_out_once(record, opening_horizon, p == 1);
  if (p <= 0 || p == s.used_progress[0] || (p % 120 != 0 && p % 120 != 65)) return;
  s.used_progress[0] = p;
  place_piece(record, 1 + s.turn[0], 400, -15);
  s.turn[0] = (s.turn[0] + 1) % 4;
  // A pair of the same machine in front: radar dishes, pumps or beacons.
  const int32_t machine = 30 + 4 * s.turn[1];
  place_piece(record, machine, 400, -10);
  place_piece(record, machine, 475, -10);
  s.turn[1] = (s.turn[1] + 1) % 3;
}

// ---------------------------------------------------------------- buildings

constexpr LaidOut opening_buildings[] = {{12, -191, 13}, {11, -71, -52}, {12, 77, 13}, {14, 195, 13}};

// The four-step cycle between the wide command blocks: the sprite, where it
// stands, and how many scrolled pixels until the next building.
struct BuildingStep {
  int16_t sprite, y, gap_px;
};
constexpr BuildingStep building_cycle[] = {{11, -52, 169}, {12, 13, 137}, {13, 13, 137}, {14, 13, 239}};
constexpr BuildingStep command_block{16, -24, 315};
constexpr int32_t sequence_length = 31;
constexpr bool is_command_step(int32_t step) { return step == 16 || step == 18 || step == 20; }

void schedule_buildings(StageController& record) {
  SceneryCounters& s = record.scenery;
  lay_out_once(record, opening_buildings, scroll_pixels == 0);
  if (scroll_pixels < s.next[0]) return;
  const bool command = is_command_step(s.sequence);
  const BuildingStep& step = command ? command_block : building_cycle[s.turn[0]];
  place_piece(record, step.sprite, 400, step.y);
  s.next[0] += step.gap_px;
  if (step.sprite == 11 && ++s.repeats[0] % 3 == 0) place_piece(record, 17, 400, -116);
  if (step.sprite == 12 && ++s.repeats[1] % 3 == 0)
    for (int j = 0; j < 4; ++j) place_piece(record, 18, 400, -18 - 31 * j);
  if (!command) s.turn[0] = (s.turn[0] + 1) % 4;
  s.sequence = (s.sequence + 1) % sequence_length;
}

// ---------------------------------------------------------------- barrier

constexpr LaidOut opening_barrier[] = {{24, -206, 113}, {21, -85, 113}, {22, 36, 113},
                                       {23, 157, 113},  {24, 278, 113}, {24, 399, 113}};

void schedule_barrier(StageController& record) {
  SceneryCounters& s = record.scenery;
  lay_out_once(record, opening_barrier, scroll_pixels == 0);
  if (scroll_pixels < s.next[0]) return;
  place_piece(record, 21 + s.turn[0], 400, 113);
  s.turn[0] = (s.turn[0] + 1) % 4;
  s.next[0] += 120;
}

void schedule(StageController& record) {
  switch (record.layer_index) {
    case 0: schedule_horizon(record); break;
    case 1: schedule_buildings(record); break;
    case 2: schedule_barrier(record); break;
    default: break;
  }
}

// A building brings its block grid on its first step (none once the stage
// is past its young stretch or the boss is down).
void first_step(StageController& record, SceneryNode& piece) {
  if (record.rear_list) place_wall_grid(piece, *record.rear_list);
}

}  // namespace

const StageScenery stage3_scenery{stage3_motions, 41, schedule, first_step, nullptr};
