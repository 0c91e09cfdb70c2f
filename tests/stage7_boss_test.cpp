// Stage 7's last machine and the fortress's set pieces: the blast ring that
// only a core outlasting the time limit sets off, the beam cannon whose loss
// takes the hinge, bares the rack and opens the assault windows earlier, the
// beam cannon's weapons by difficulty, the machine standing still and
// holding its assault while the core's beam burns, and the rising carrier
// that comes too late.
#include <gtest/gtest.h>

#include "bosses/setpiece_kinds.h"
#include "bosses/setpiece_kit.h"
#include "bosses/setpieces.h"
#include "bosses/stage7_boss.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "enemies/bullets.h"
#include "enemies/enemies.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/scroll.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;
namespace frames = stage7_setpiece_frames;

class Stage7Boss : public ::testing::Test {
 protected:
  void SetUp() override {
    quiet_enemy_stage(7, 1);
    clear_lists();
    scroll_speed = 512;
    glow_offset = 0;
    blast_x = blast_y = 10000;
    blast_radius = 0;
    fill_primary_world();
  }
  void TearDown() override {
    clear_lists();
    difficulty = 1;
    blast_x = blast_y = 10000;
  }
  static void clear_lists() { empty_boss_scene(); }
  // The machine as its map row makes it, below the floor; its first update
  // builds its parts.
  static GameObject* machine() {
    GameObject* body = new_object();
    body->kind = 1;
    body->state = 1;
    body->x = 0;
    body->y = 360 * px;
    body->angle = 512;
    append_object(setpiece_list, body);
    return body;
  }
  // Frames of the set-piece pass with the time limit held off; the craft is
  // held invulnerable and the bullets of each frame are counted by kind and
  // then cleared, so that only what the parts fire is seen.
  static void run(int frames, int* counts = nullptr) {
    for (int f = 0; f < frames; ++f) {
      invuln_timer = 100;
      update_setpieces(primary_world, false);
      for (const GameObject* b = enemy_bullet_list.head; b && counts; b = b->next)
        if (b->kind >= 0 && b->kind < 64) ++counts[b->kind];
      empty_list(enemy_bullet_list);
      empty_list(enemy_list);
      boss_timer = 5000;
    }
  }
  static GameObject* part_of_kind(int32_t kind) {
    for (GameObject* o = setpiece_list.head; o; o = o->next)
      if (o->kind == kind) return o;
    return nullptr;
  }
  // Risen into place: it hovers ahead of the craft from here on.
  static GameObject* settled_machine() {
    GameObject* body = machine();
    for (int f = 0; f < 600 && body->work_i[last_boss_settled_word] == 0; ++f) run(1);
    EXPECT_EQ(body->work_i[last_boss_settled_word], 1) << "the machine never settled";
    return body;
  }
};

// ---------------------------------------------------------------- the machine arrives

TEST_F(Stage7Boss, TheMachineAnnouncesItselfBuildsItsPartsAndSetsItsMarkers) {
  GameObject* body = machine();
  run(1);
  EXPECT_EQ(boss_phase, 9);
  EXPECT_EQ(warning_shown, 1) << "the machine brings in its own music";
  for (int kind : {2, 3, 4, 5, 6}) EXPECT_NE(part_of_kind(kind), nullptr) << "kind " << kind;
  EXPECT_EQ(body->work_i[last_boss_hold_word], -1);
  int markers = 0;
  // The next frame is its first active one: the four markers on the floor.
  invuln_timer = 100;
  update_setpieces(primary_world, false);
  for (const GameObject* e = enemy_list.head; e; e = e->next) markers += e->kind == 20 && e->y == 193 * px;
  EXPECT_EQ(markers, 4);
  EXPECT_EQ(body->work_i[last_boss_hold_word], 0);
  const GameObject* core = part_of_kind(2);
  EXPECT_EQ(marker_x, core->x + 120 * px);
  EXPECT_EQ(marker_y, core->y + 20 * px);
}

// The guns come into reach when the machine has settled, and only then take
// their multiplier of 8: one held from their creation would have lost a step
// on their first active frame, when the decay finds the counter at 0.
TEST_F(Stage7Boss, TheGunsTakeTheirMultiplierWhenTheyComeIntoReach) {
  GameObject* body = machine();
  run(2);
  for (int kind : {3, 5}) {
    const GameObject* gun = part_of_kind(kind);
    EXPECT_EQ(gun->scale, 98) << "kind " << kind;
    EXPECT_EQ(gun->multiplier, 1) << "kind " << kind;
  }
  int frames = 2;
  while (body->work_i[last_boss_settled_word] == 0 && frames < 600) {
    run(1);
    ++frames;
  }
  ASSERT_EQ(body->work_i[last_boss_settled_word], 1);
  run(1);
  for (int kind : {3, 5}) {
    const GameObject* gun = part_of_kind(kind);
    EXPECT_EQ(gun->scale, 100) << "kind " << kind;
    EXPECT_EQ(gun->multiplier, 8) << "kind " << kind;
  }
}

// ---------------------------------------------------------------- the blast ring

struct RingCase {
  const char* name;
  bool time_runs_out;
  bool ring_starts;
};
class BlastRing : public Stage7Boss, public ::testing::WithParamInterface<RingCase> {};

TEST_P(BlastRing, OnlyACoreThatOutlastsTheTimeLimitSetsItOff) {
  const RingCase& c = GetParam();
  GameObject* body = settled_machine();
  run(37);
  GameObject* core = part_of_kind(2);
  ASSERT_NE(core, nullptr);
  if (c.time_runs_out) {
    boss_timer = 0;
    invuln_timer = 100;
    update_setpieces(primary_world, false);  // the sweep sends every piece to state 3
  } else {
    core->hp = -5;
    shoot_down(*core);
  }
  ASSERT_EQ(core->state, 3);
  const int32_t x = core->x, y = core->y;
  invuln_timer = 100;
  update_setpieces(primary_world, false);
  EXPECT_EQ(body->state, 3) << "the core takes the machine with it";
  if (c.ring_starts) {
    EXPECT_EQ(blast_x, (x + 327680) / 1024);
    EXPECT_EQ(blast_y, (y + 229376) / 1024);
    EXPECT_LT(blast_x, 10000);
  } else {
    EXPECT_EQ(blast_x, 10000);
    EXPECT_EQ(blast_y, 10000);
  }
}

INSTANTIATE_TEST_SUITE_P(Stage7Boss, BlastRing,
                         ::testing::Values(RingCase{"TimeRunsOut", true, true}, RingCase{"CoreShotDown", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- losing the beam cannon

// The first frame of the core's cycle on which the assault word is up.
int first_assault_in_cycle(GameObject& body, GameObject& core) {
  for (int f = 0; f < 2 * core_cycle_frames; ++f) {
    const int32_t at = core.counter % core_cycle_frames;
    invuln_timer = 100;
    update_setpieces(primary_world, false);
    empty_list(enemy_bullet_list);
    empty_list(enemy_list);
    boss_timer = 5000;
    if (body.work_i[last_boss_rage_word] == 1) return at;
  }
  return -1;
}

TEST_F(Stage7Boss, LosingTheBeamCannonTakesTheHingeBaresTheRackAndOpensTheAssaultEarlier) {
  GameObject* body = settled_machine();
  GameObject* core = part_of_kind(2);
  GameObject* hinge = part_of_kind(4);
  GameObject* cannon = part_of_kind(5);
  GameObject* rack = part_of_kind(6);
  ASSERT_TRUE(core && hinge && cannon && rack);
  EXPECT_EQ(core_quiet_frames(*body), 600);
  // Wait for a quiet part to begin, then see where the assault starts.
  while (core->counter % core_cycle_frames != 0) run(1);
  const int with_cannon = first_assault_in_cycle(*body, *core);
  EXPECT_GE(with_cannon, 600);
  EXPECT_EQ(rack->frame, frames::rack_covered);

  shoot_down(*cannon);
  run(3);
  EXPECT_LE(part_alive(*body, last_boss_beam_cannon_slot), 0);
  EXPECT_LE(part_alive(*body, last_boss_hinge_slot), 0) << "the hinge goes with the cannon";
  EXPECT_EQ(part_of_kind(4), nullptr) << "the hinge has blown up and gone";
  EXPECT_EQ(rack->frame, frames::rack_open) << "the rack's cover has blown off";
  EXPECT_EQ(rack->state, 2) << "the rack itself stays";
  EXPECT_EQ(core_quiet_frames(*body), 400);

  while (core->counter % core_cycle_frames != 0) run(1);
  const int without_cannon = first_assault_in_cycle(*body, *core);
  EXPECT_GE(without_cannon, 400);
  EXPECT_LT(without_cannon, 600);
}

TEST_F(Stage7Boss, TheBaredRackWakesAfter160FramesWithItsRings) {
  settled_machine();
  GameObject* cannon = part_of_kind(5);
  shoot_down(*cannon);
  run(3);
  int counts[64] = {};
  run(150, counts);
  EXPECT_EQ(counts[3], 0) << "not before 160 counted frames";
  run(400, counts);
  EXPECT_GE(counts[3], 32) << "a ring of 32";
  EXPECT_EQ(counts[3] % 32, 0) << "whole rings on normal";
}

// ---------------------------------------------------------------- the beam cannon by difficulty

struct CannonCase {
  const char* name;
  int level;
  bool orbs, spray, bolt;  // kinds 36, 12 and 31
};
class BeamCannonWeapons : public Stage7Boss, public ::testing::WithParamInterface<CannonCase> {};

TEST_P(BeamCannonWeapons, FollowTheDifficultyThroughItsFrame) {
  const CannonCase& c = GetParam();
  difficulty = c.level;
  settled_machine();
  GameObject* cannon = part_of_kind(5);
  ASSERT_NE(cannon, nullptr);
  EXPECT_EQ(cannon->frame, c.level) << "its picture is its level";
  int counts[64] = {};
  run(2 * core_cycle_frames, counts);
  EXPECT_EQ(counts[36] > 0, c.orbs) << "bursts of great orbs";
  EXPECT_EQ(counts[12] > 0, c.spray) << "the spray";
  EXPECT_EQ(counts[31] > 0, c.bolt) << "the fast bolt";
}

INSTANTIATE_TEST_SUITE_P(Stage7Boss, BeamCannonWeapons,
                         ::testing::Values(CannonCase{"Easy", 0, true, false, false},
                                           CannonCase{"Normal", 1, true, true, false},
                                           CannonCase{"Hard", 2, false, false, true},
                                           CannonCase{"Insane", 3, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the core's beam

TEST_F(Stage7Boss, WhileTheCoreBeamBurnsTheMachineStopsAndHoldsItsAssaultButTheTurretFires) {
  GameObject* body = settled_machine();
  GameObject* core = part_of_kind(2);
  ASSERT_NE(core, nullptr);
  for (int f = 0; f < 1200 && core->work_i[0] == 0; ++f) run(1);
  ASSERT_GT(core->work_i[0], 0) << "no beam started";
  int counts[64] = {};
  int32_t x = body->x, y = body->y;
  int beam_frames = 1, still_frames = 0;  // the frame that started it has passed
  while (core->work_i[0] > 0) {
    EXPECT_EQ(body->work_i[last_boss_hold_word], 1);
    EXPECT_EQ(body->work_i[last_boss_rage_word], 0);
    run(1, counts);
    ++beam_frames;
    if (body->x == x && body->y == y) ++still_frames;
    x = body->x;
    y = body->y;
  }
  EXPECT_EQ(beam_frames, core_beam_frames);
  EXPECT_EQ(body->speed, 0) << "braked to a stop";
  EXPECT_GT(still_frames, core_beam_frames / 2) << "and stood still for most of the beam";
  EXPECT_GT(counts[33], 0) << "the beam's glow";
  EXPECT_GT(counts[34], 0) << "the beam itself";
  EXPECT_GT(counts[11], 0) << "the turret's aimed fans go on";
  EXPECT_EQ(counts[36] + counts[12] + counts[31], 0) << "the beam cannon holds its fire";
  EXPECT_EQ(body->work_i[last_boss_hold_word], 0) << "the machine moves again after the beam";
}

// The machine's assault windows keep time by the core's counter: the body's
// rage word is 1 from 600 past each multiple of 1200 (from 400 once the
// beam cannon is gone) and 0 before; the core's beam starts at 160 past a
// multiple of 300 and holds the machine for 280 frames.
TEST_F(Stage7Boss, TheAssaultWindowsAndTheBeamKeepTimeByTheCore) {
  GameObject* body = settled_machine();
  GameObject* core = part_of_kind(2);
  ASSERT_NE(core, nullptr);
  for (int f = 0; f < 600 && core->work_i[0] != 0; ++f) run(1);
  ASSERT_EQ(core->work_i[0], 0) << "a beam still burns";
  // The value the core's counter has while it does its work; it counts the
  // frame up afterwards.
  const auto rage_at = [&](int32_t counter) {
    core->counter = counter;
    run(1);
    EXPECT_EQ(core->counter, counter + 1);
    return body->work_i[last_boss_rage_word];
  };
  struct Case {
    int32_t counter;
    int32_t rage;
  } with_cannon[] = {{399, 0}, {400, 0}, {599, 0}, {600, 1}, {1199, 1}, {1200, 0}, {1799, 0}, {1800, 1}};
  for (const Case& c : with_cannon) EXPECT_EQ(rage_at(c.counter), c.rage) << "counter " << c.counter;
  GameObject* cannon = part_of_kind(5);
  ASSERT_NE(cannon, nullptr);
  shoot_down(*cannon);
  for (int f = 0; f < 10; ++f) run(1);
  ASSERT_LE(part_alive(*body, last_boss_beam_cannon_slot), 0) << "the beam cannon is gone";
  const Case without_cannon[] = {{399, 0}, {400, 1}, {1199, 1}, {1200, 0}, {1599, 0}, {1600, 1}};
  for (const Case& c : without_cannon) EXPECT_EQ(rage_at(c.counter), c.rage) << "counter " << c.counter;
  // The beam: from 160 past a multiple of 300, outside the windows.
  core->counter = 2400 + 150;
  int32_t began = -1, frames = 0;  // the beam's frames, the one that ends it included
  for (int f = 0; f < 400; ++f) {
    run(1);
    if (began < 0 && core->work_i[0] > 0) began = core->counter - 1;
    if (began >= 0) {
      ++frames;
      if (body->work_i[last_boss_hold_word] != 1) break;
    }
  }
  EXPECT_EQ(began, 2400 + 160);
  EXPECT_EQ(frames, 280);
  EXPECT_EQ(body->work_i[last_boss_hold_word], 0);
}

// ---------------------------------------------------------------- the rising carriers

struct CarrierCase {
  const char* name;
  int phase;
  bool stays;
};
class RisingCarrier : public Stage7Boss, public ::testing::WithParamInterface<CarrierCase> {};

TEST_P(RisingCarrier, OneMadeAfterTheBossHasFallenRemovesItself) {
  const CarrierCase& c = GetParam();
  boss_phase = c.phase;
  GameObject* carrier = new_object();
  carrier->kind = 24;
  carrier->state = 1;
  carrier->x = 120 * px;
  carrier->y = 280 * px;
  carrier->angle = 768;
  append_object(setpiece_list, carrier);
  invuln_timer = 100;
  update_setpieces(primary_world, false);
  if (c.stays) {
    ASSERT_EQ(setpiece_list.head, carrier);
    EXPECT_EQ(carrier->drop, 1);
    run(10);
    EXPECT_LT(carrier->y, 280 * px) << "it climbs";
  } else {
    EXPECT_EQ(setpiece_list.head, nullptr) << "gone in the walk that made it";
    EXPECT_EQ(effect_list.head, nullptr) << "without an explosion";
  }
}

INSTANTIATE_TEST_SUITE_P(Stage7Boss, RisingCarrier,
                         ::testing::Values(CarrierCase{"BossPresent", 9, true}, CarrierCase{"BossFallen", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- no freed body is read

TEST_F(Stage7Boss, PartsOutliveAFreedBodySafely) {
  GameObject* body = settled_machine();
  run(20);
  unlink_object(setpiece_list, body);  // frees it: every part's link now reads as gone
  run(1);
  ASSERT_NE(setpiece_list.head, nullptr);
  for (const GameObject* o = setpiece_list.head; o; o = o->next) EXPECT_EQ(o->state, 0) << "kind " << o->kind;
  run(1);
  EXPECT_EQ(setpiece_list.head, nullptr);
}

}  // namespace
