// The craft's weapons and shots: slots in flight, random draws, the shell's
// fragments, piercing beams, laser segments and leaving the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bosses/setpieces.h"
#include "core/game_state.h"
#include "enemies/stage_script.h"
#include "play/game_math.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/shots.h"
#include "test_support.h"

namespace {

constexpr int32_t px = 1024;

void clear_world() {
  empty_list(setpiece_list);
  empty_list(rear_setpiece_list);
  empty_list(enemy_list);
  empty_list(effect_list);
  empty_list(item_list);
  empty_popups(popup_list);
  reset_shots();
}

class Shots : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_run(1);
    clear_world();
    boss_phase = 10;
    laser_burst = 0;
    laser_kind = 0;
    main_cooldown = subweapon_cooldown = charge_cooldown = 0;
    player.x = -240 * px;
    player.y = 0;
    player.angle = 1024;
    life() = 3;
  }
  void TearDown() override { clear_world(); }

  // One frame of firing as the craft does it: cooldowns run down, the main
  // and sub weapons fire, the laser burst advances, then the shots move.
  static void firing_frame() {
    for (int32_t* c : {&main_cooldown, &subweapon_cooldown, &charge_cooldown})
      if (*c > 0) --*c;
    fire_main_and_sub(wrap_angle(player.angle));
    advance_laser_burst();
    update_shots();
  }

  static int busy_slots(int first, int last) {
    int n = 0;
    for (int s = first; s <= last; ++s) n += shots.shot_state[s] != 0;
    return n;
  }
};

// A live, shootable target with one circle.
GameObject* add_target(ObjectList& list, int32_t x, int32_t y, int32_t hp, int32_t radius = 10) {
  GameObject* o = new_object();
  o->state = 2;
  o->scale = 100;
  o->state_timer = 1;
  o->hp = hp;
  o->x = x;
  o->y = y;
  o->angle = 512;
  o->hit_w[0] = o->hit_h[0] = radius;
  append_object(list, o);
  return o;
}

}  // namespace

TEST_F(Shots, MainWeaponZeroSlotsInFlightGrowWithPower) {
  struct Case { int16_t power; int in_flight; } cases[] = {
      {15, 4}, {29, 4}, {30, 5}, {59, 5}, {60, 6}, {89, 6}, {90, 7}, {119, 7}, {120, 8},
  };
  for (const Case& c : cases) {
    SetUp();
    loadout[0] = 0;
    loadout[1] = 1;
    power = c.power;
    int most = 0;
    for (int frame = 0; frame < 80; ++frame) {
      firing_frame();
      most = std::max(most, busy_slots(0, first_sub_slot - 1));
      // Only the first n slots are ever used.
      EXPECT_EQ(busy_slots(c.in_flight, first_sub_slot - 1), 0) << "power " << c.power;
    }
    EXPECT_EQ(most, c.in_flight) << "power " << c.power;
  }
}

TEST_F(Shots, MainWeaponTwoDrawsOneNumberPerSlotLookedAt) {
  for (int busy = 0; busy <= 4; ++busy) {
    SetUp();
    loadout[0] = 2;
    power = 15;  // four slots
    for (int s = 0; s < busy; ++s) shots.shot_state[s] = 2;
    subweapon_cooldown = 100;  // the sub weapon stays quiet
    seed_game_rand(12345);
    std::vector<int32_t> draws;
    const int expected_draws = busy < 4 ? busy + 1 : 4;
    for (int i = 0; i < expected_draws; ++i) draws.push_back(game_rand());
    const uint32_t after = game_rand_state();

    seed_game_rand(12345);
    fire_main_and_sub(0);
    EXPECT_EQ(game_rand_state(), after) << busy << " busy slots";
    if (busy < 4) {
      // The shot took the first free slot, spread by the last number drawn.
      EXPECT_EQ(shots.shot_state[busy], 1);
      EXPECT_EQ(shots.shot_angle[busy], wrap_angle(draws.back() % 48 - 24));
      EXPECT_GT(main_cooldown, 0);
    } else {
      EXPECT_EQ(main_cooldown, 0) << "nothing fired";
    }
  }
  // While the weapon cools down it draws nothing.
  SetUp();
  loadout[0] = 2;
  main_cooldown = 2;
  subweapon_cooldown = 100;
  const uint32_t before = game_rand_state();
  fire_main_and_sub(0);
  EXPECT_EQ(game_rand_state(), before);
}

TEST_F(Shots, ShellBurstsAfter35FramesIntoFragmentsByLevel) {
  struct Case { int16_t power; int fragments; } cases[] = {
      {15, 7}, {44, 7}, {45, 9}, {74, 9}, {75, 11}, {104, 11}, {105, 13}, {120, 13},
  };
  for (const Case& c : cases) {
    SetUp();
    loadout[1] = 2;
    power = c.power;
    main_cooldown = 1000;  // keep the main weapon out of the sub slots' way
    fire_main_and_sub(0);
    ASSERT_EQ(shots.shot_kind[first_sub_slot], 24);
    update_shots();  // launch
    int frames = 0;
    while (shots.shot_kind[first_sub_slot] == 24 && frames < 100) {
      update_shots();
      ++frames;
    }
    EXPECT_EQ(frames, 35) << "power " << c.power;
    EXPECT_EQ(shots.shot_state[first_sub_slot], 4);
    const int32_t bx = shots.shot_x[first_sub_slot], by = shots.shot_y[first_sub_slot];
    update_shots();  // the burst scatters its fragments and goes
    EXPECT_EQ(shots.shot_state[first_sub_slot], 0);
    EXPECT_EQ(busy_slots(first_sub_slot + 1, first_charge_slot - 1), c.fragments) << "power " << c.power;
    for (int s = first_sub_slot + 1; s <= first_sub_slot + c.fragments; ++s) {
      EXPECT_EQ(shots.shot_kind[s], 26) << "slot " << s;
      EXPECT_EQ(shots.launch_x[s], bx);
      EXPECT_EQ(shots.launch_y[s], by);
    }
  }
}

TEST_F(Shots, ChargeBeamFliesOnOnlyWhileItDestroysEverything) {
  struct Case { const char* what; std::vector<int32_t> hps; bool flies_on; } cases[] = {
      {"one target destroyed", {50}, true},
      {"three targets destroyed", {50, 99, 10}, true},
      {"one survivor", {1000}, false},
      {"destroyed and survivor", {50, 1000}, false},
      {"exactly down to 0 survives", {100}, false},
  };
  const int32_t damage = 100;  // the charge-0 beam, per target per hit
  for (const Case& c : cases) {
    SetUp();
    loadout[2] = 0;
    fire_charge_pulse();
    ASSERT_EQ(shots.shot_kind[first_charge_slot], 9);
    update_shots();  // launch
    std::vector<GameObject*> targets;
    for (int32_t hp : c.hps)
      targets.push_back(add_target(enemy_list, shots.shot_x[first_charge_slot], shots.shot_y[first_charge_slot], hp));
    update_shots();
    for (size_t i = 0; i < targets.size(); ++i) {
      EXPECT_EQ(targets[i]->hp, c.hps[i] - damage) << c.what;  // every target in reach is struck
      EXPECT_EQ(targets[i]->state, c.hps[i] - damage < 0 ? 3 : 2) << c.what;
    }
    EXPECT_EQ(shots.shot_state[first_charge_slot], c.flies_on ? 2 : 5) << c.what;
    if (c.flies_on) {
      const int32_t x = shots.shot_x[first_charge_slot];
      for (int i = 0; i < 4; ++i) update_shots();
      EXPECT_GT(shots.shot_x[first_charge_slot], x) << c.what;
      EXPECT_EQ(shots.shot_state[first_charge_slot], 2) << c.what;
    }
  }
}

TEST_F(Shots, ChargeBeamWidensOnceOnly) {
  loadout[2] = 0;
  fire_charge_pulse();
  const int s = first_charge_slot;
  update_shots();  // launch
  const int32_t box = shots.shot_half_w[s];
  ASSERT_EQ(box, 50);
  // Its first frame strikes a set piece and an enemy; later it meets another.
  add_target(setpiece_list, shots.shot_x[s], shots.shot_y[s], 10);
  add_target(enemy_list, shots.shot_x[s], shots.shot_y[s], 10);
  GameObject* later = add_target(enemy_list, shots.shot_x[s] + 150 * px, shots.shot_y[s], 10);
  update_shots();
  EXPECT_EQ(shots.shot_half_w[s], 75);
  EXPECT_EQ(shots.shot_half_h[s], 75);
  for (int i = 0; i < 20 && later->state == 2; ++i) update_shots();
  EXPECT_EQ(later->state, 3) << "the beam reached the later target";
  EXPECT_EQ(shots.shot_state[s], 2);
  EXPECT_EQ(shots.shot_half_w[s], 75);
  EXPECT_EQ(shots.shot_half_h[s], 75);
}

TEST_F(Shots, LaserSegmentCarriesOnOnlyThroughWhatItDestroys) {
  struct Case {
    const char* what;
    int32_t kind, damage, setpiece_hp, enemy_hp;
    int32_t state_after;
    bool enemy_struck;
  } cases[] = {
      {"segment destroys both", 20, 45, 10, 10, 2, true},
      {"segment destroys the set piece, the enemy survives", 21, 49, 10, 1000, 5, true},
      {"segment's set piece survives", 22, 53, 1000, 10, 5, false},
      {"plain shot destroys the set piece and stops", 1, 41, 10, 10, 5, false},
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_EQ(spawn_main_shot(0, 0, c.kind, player.x + 41 * px, player.y), 1);
    GameObject* sp = add_target(setpiece_list, shots.shot_x[0], shots.shot_y[0], c.setpiece_hp);
    GameObject* en = add_target(enemy_list, shots.shot_x[0], shots.shot_y[0], c.enemy_hp);
    update_shots();
    EXPECT_EQ(sp->hp, c.setpiece_hp - c.damage) << c.what;
    EXPECT_EQ(en->hp, c.enemy_struck ? c.enemy_hp - c.damage : c.enemy_hp) << c.what;
    EXPECT_EQ(shots.shot_state[0], c.state_after) << c.what;
  }
}

TEST_F(Shots, FlyingShotLeavesJustOutsideTheBounds) {
  // Screen position = position + (320, 224) px; the shot stays while that
  // lies within -32..672 by -32..480, bounds included.
  const int32_t left = (-32 - 320) * px, right = (672 - 320) * px;
  const int32_t top = (-32 - 224) * px, bottom = (480 - 224) * px;
  struct Case { int32_t x, y; bool stays; } cases[] = {
      {left, 0, true},      {left - 1, 0, false},    {right, 0, true},       {right + 1, 0, false},
      {0, top, true},       {0, top - 1, false},     {0, bottom, true},      {0, bottom + 1, false},
      {left, top, true},    {right, bottom, true},   {right + 1, bottom, false}, {left, top - 1, false},
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_EQ(spawn_main_shot(0, 3, 1, 0, 0), 1);
    update_shots();  // launch
    shots.shot_vx[3] = shots.shot_vy[3] = 0;
    shots.shot_x[3] = c.x;
    shots.shot_y[3] = c.y;
    update_shots();
    EXPECT_EQ(shots.shot_state[3], c.stays ? 2 : 0) << c.x << ", " << c.y;
  }
}

TEST_F(Shots, LaserBurstFiresEightSegmentsThenRests) {
  loadout[0] = 1;
  loadout[1] = 1;
  subweapon_cooldown = 10000;
  std::vector<int> spawn_frames;
  for (int frame = 0; frame < 60; ++frame) {
    std::vector<int32_t> states(shots.shot_state, shots.shot_state + 8);
    firing_frame();
    for (int s = 0; s < 8; ++s)
      if (states[s] == 0 && shots.shot_state[s] != 0) spawn_frames.push_back(frame);
  }
  // Every third frame for eight segments, then a rest as long as the burst;
  // the next burst starts at frame 48.
  ASSERT_GE(spawn_frames.size(), 9u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(spawn_frames[i], 3 * i);
  EXPECT_EQ(spawn_frames[8], 48);
}

TEST_F(Shots, ImpactSparkLastsFifteenFrames) {
  ASSERT_EQ(spawn_main_shot(0, 0, 1, player.x + 41 * px, player.y), 1);
  add_target(enemy_list, shots.shot_x[0], shots.shot_y[0], 1000);
  update_shots();  // launch and strike
  ASSERT_EQ(shots.shot_state[0], 5);
  int frames = 1;
  while (shots.shot_state[0] != 0 && frames < 50) {
    EXPECT_EQ(shots.shot_frame[0], 5 + frames / 5)
        << "frame " << frames;
    update_shots();
    ++frames;
  }
  EXPECT_EQ(frames, 15);
}

TEST_F(Shots, ChargeBeamSparkStaysLevelWithTheCraftAndFlickers) {
  loadout[2] = 0;
  fire_charge_pulse();
  const int s = first_charge_slot;
  update_shots();
  add_target(enemy_list, shots.shot_x[s], shots.shot_y[s], 1000);
  update_shots();
  ASSERT_EQ(shots.shot_state[s], 5);
  const int32_t x = shots.shot_x[s], y = shots.shot_y[s];
  int frames = 1;
  while (shots.shot_state[s] != 0 && frames < 50) {
    player.x += 3 * px;  // the craft climbs and moves on; the spark only follows it up and down
    player.y -= 2 * px;
    update_shots();
    ++frames;
    if (shots.shot_state[s] == 0) break;
    EXPECT_EQ(shots.shot_y[s], y - 2 * px * (frames - 1));
    EXPECT_EQ(shots.shot_x[s], x);
    EXPECT_EQ(shots.shot_frame[s], shots.shot_counter[s] % 2 == 0 ? 8 : shots.shot_step[s]);
  }
  EXPECT_EQ(frames, 15);
}

TEST_F(Shots, FanNeedsSevenFreeSlotsEightApart) {
  struct Case { std::vector<int> busy; int first; } cases[] = {
      {{}, 0}, {{48}, 1}, {{0, 9}, 2}, {{8, 17, 26}, 3}, {{0, 1, 2, 3}, -1}, {{4, 5, 6, 7}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    loadout[0] = 3;
    subweapon_cooldown = 100;
    power = 15;  // four starting slots
    for (int s : c.busy) shots.shot_state[s] = 2;
    fire_main_and_sub(0);
    if (c.first < 0) {
      EXPECT_EQ(main_cooldown, 0);
      EXPECT_EQ(busy_slots(0, first_sub_slot - 1), static_cast<int>(c.busy.size()));
      continue;
    }
    EXPECT_GT(main_cooldown, 0);
    for (int k = 0; k < 7; ++k) {
      const int s = c.first + 8 * k;
      EXPECT_EQ(shots.shot_state[s], 1) << "slot " << s;
      EXPECT_EQ(shots.shot_angle[s], wrap_angle(32 * k - 96)) << "slot " << s;
    }
    EXPECT_EQ(busy_slots(0, first_sub_slot - 1), static_cast<int>(c.busy.size()) + 7);
  }
}

TEST_F(Shots, MissilesGoOutInFoursFourSlotsApart) {
  struct Case { int16_t power; int volleys; } cases[] = {{15, 1}, {45, 2}, {75, 3}, {105, 4}};
  for (const Case& c : cases) {
    SetUp();
    loadout[1] = 0;
    power = c.power;
    main_cooldown = 1000;
    for (int v = 0; v < 6; ++v) {
      subweapon_cooldown = 0;
      fire_main_and_sub(0);
    }
    EXPECT_EQ(busy_slots(first_sub_slot, first_charge_slot - 1), 4 * c.volleys) << "power " << c.power;
    for (int i = 0; i < c.volleys; ++i)
      for (int k = 0; k < 4; ++k) EXPECT_EQ(shots.shot_kind[first_sub_slot + i + 4 * k], 6);
  }
}

TEST_F(Shots, LancesWeaveAboveLevelBelowLevel) {
  loadout[2] = 1;
  const int32_t base_y = player.y - 31 * px;
  const int32_t expected[5] = {-16, 0, 16, 0, -16};
  for (int i = 0; i < 5; ++i) {
    charge_cooldown = 0;
    charge_holdoff = 0;
    fire_charge_pulse();
    EXPECT_EQ(shots.shot_kind[first_charge_slot + i], 5);
    EXPECT_EQ(shots.shot_y[first_charge_slot + i], base_y + expected[i] * px) << "pulse " << i;
    EXPECT_EQ(charge_holdoff, 4);
    EXPECT_GT(charge_cooldown, 0);
  }
  // A pulse during the cooldown makes nothing.
  fire_charge_pulse();
  EXPECT_EQ(shots.shot_state[first_charge_slot + 5], 0);
}

TEST_F(Shots, BigChargesFireOnlyOnTheirPulse) {
  struct Case { int16_t weapon; int32_t before_end; int32_t kind; } cases[] = {{2, 8, 2}, {3, 1, 27}};
  for (const Case& c : cases) {
    SetUp();
    loadout[2] = c.weapon;
    compute_gauge();
    for (int32_t left = attack_length; left > attack_length - 12; --left) {
      charge_timer() = left;
      charge_cooldown = 0;
      fire_charge_pulse();
      const bool due = left == attack_length - c.before_end;
      EXPECT_EQ(busy_slots(first_charge_slot, shot_slots - 1), due ? 1 : 0) << "charge " << c.weapon << " at " << left;
      if (due) {
        EXPECT_EQ(shots.shot_kind[first_charge_slot], c.kind);
      }
      reset_shots();
    }
  }
}

TEST_F(Shots, WideBeamOpensInSlot87) {
  loadout[2] = 3;
  compute_gauge();
  charge_timer() = attack_length - 1;
  fire_charge_pulse();
  ASSERT_EQ(shots.shot_kind[first_charge_slot], 27);
  int frames = 0;
  while (shots.shot_state[beam_slot] == 0 && frames < 20) {
    update_shots();
    ++frames;
  }
  EXPECT_EQ(frames, 5);  // launch, then the glow opens over four frames
  EXPECT_EQ(shots.shot_kind[beam_slot], 28);
  EXPECT_EQ(shots.shot_state[beam_slot], 4);
  update_shots();
  EXPECT_EQ(shots.shot_x[beam_slot], player.x + 104 * px);
  // The emitter goes at once when the craft has no life left.
  life() = 0;
  update_shots();
  EXPECT_EQ(shots.shot_state[first_charge_slot], 0);
}

TEST_F(Shots, BombBurstStrikesOnEvenFramesUntilItFades) {
  loadout[1] = 1;
  main_cooldown = 1000;
  fire_main_and_sub(0);
  const int s = first_sub_slot;
  ASSERT_EQ(shots.shot_kind[s], 7);
  update_shots();  // launch
  ASSERT_EQ(shots.shot_state[s], 3);
  GameObject* t = add_target(enemy_list, shots.shot_x[s], shots.shot_y[s], 100000);
  update_shots();  // moves onto the target and goes off: no damage from the contact itself
  ASSERT_EQ(shots.shot_kind[s], 8);
  ASSERT_EQ(shots.shot_state[s], 4);
  EXPECT_EQ(t->hp, 100000);
  int hits = 0, frames = 0;
  int32_t hp = t->hp;
  while (shots.shot_state[s] == 4 && frames < 40) {
    update_shots();
    ++frames;
    if (t->hp != hp) {
      EXPECT_EQ(hp - t->hp, 50);  // the bomb burst, per even frame
      EXPECT_EQ(shots.shot_counter[s] % 2, 0);
      ++hits;
      hp = t->hp;
    }
  }
  EXPECT_EQ(frames, 16);
  EXPECT_EQ(hits, 7);  // counts 2, 4, ..., 14
}

TEST_F(Shots, StageFourShotsSplashOnceIntoTheWater) {
  struct Case { const char* what; int32_t x, y, angle; bool splashes; } cases[] = {
      {"diving into the water", 0, 230, 100, true},
      {"flying level", 0, 230, 0, false},
      {"climbing", 0, 230, 900, false},
      {"above the water", 0, 200, 100, false},
      {"past the splash limit", 290, 230, 100, false},
  };
  for (const Case& c : cases) {
    SetUp();
    current_stage = 4;
    splash_limit = 300 * px;
    ASSERT_EQ(spawn_main_shot(c.angle, 0, 1, c.x * px, c.y * px), 1);
    for (int i = 0; i < 3; ++i) update_shots();
    EXPECT_EQ(list_length(rear_setpiece_list), c.splashes ? 1 : 0) << c.what;
    if (c.splashes) {
      const GameObject* o = rear_setpiece_list.head;
      EXPECT_EQ(o->kind, 22);
      EXPECT_EQ(o->y, 208 * px);
      EXPECT_EQ(o->angle, 512);
      EXPECT_EQ(o->state, 1);
    }
  }
  current_stage = 1;
}

// What one hit of each main weapon takes off a target, by power band (the
// bands change at power 45, 75 and 105): the craft fires one volley at a
// target standing in the path of its middle shot, and the first hit is
// weighed. Main weapon 3's fan spreads wide enough that only its middle
// shot reaches a small target; main weapon 2's scatter stays within a
// larger one.
TEST_F(Shots, EachMainWeaponHitsAsHardAsItsPowerBandGives) {
  struct Case {
    int16_t main_weapon, power;
    int32_t damage;
  } cases[] = {
      {0, 15, 41},  {0, 44, 41},  {0, 45, 44},  {0, 74, 44},  {0, 75, 47},  {0, 104, 47}, {0, 105, 50}, {0, 150, 50},
      {1, 15, 45},  {1, 44, 45},  {1, 45, 49},  {1, 74, 49},  {1, 75, 53},  {1, 104, 53}, {1, 105, 57}, {1, 150, 57},
      {2, 15, 24},  {2, 44, 24},  {2, 45, 27},  {2, 74, 27},  {2, 75, 30},  {2, 104, 30}, {2, 105, 33}, {2, 150, 33},
      {3, 15, 10},  {3, 44, 10},  {3, 45, 12},  {3, 74, 12},  {3, 75, 14},  {3, 104, 14}, {3, 105, 16}, {3, 150, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "main weapon " << c.main_weapon << ", power " << c.power);
    SetUp();
    loadout[0] = c.main_weapon;
    power = c.power;
    subweapon_cooldown = 1000;  // the sub weapon stays quiet
    // Facing right, the muzzles sit about 40 px ahead of the craft and a
    // couple of pixels above it.
    const int32_t radius = c.main_weapon == 3 ? 10 : 24;
    GameObject* target = add_target(enemy_list, player.x + 150 * px, player.y - 2 * px, 1000000, radius);
    fire_main_and_sub(0);
    int32_t first_hit = 0;
    for (int frame = 0; frame < 60 && first_hit == 0; ++frame) {
      if (main_cooldown > 0) --main_cooldown;
      advance_laser_burst();
      update_shots();
      first_hit = 1000000 - target->hp;
    }
    EXPECT_EQ(first_hit, c.damage);
  }
}

// The other weapons' shots that strike on contact, each launched straight
// at a target that stands where it starts.
TEST_F(Shots, SubAndChargeShotsHitAsHardAsTheirKindGives) {
  struct Case {
    const char* what;
    int32_t kind;
    int slot;
    int32_t damage;
  } cases[] = {
      {"missile", 6, 56, 48},
      {"homing shot", 10, 56, 30},
      {"shell fragment", 26, 57, 42},
      {"charge-1 lance", 5, 72, 218},
      {"charge-0 beam", 9, 72, 100},
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_EQ(spawn_main_shot(0, c.slot, c.kind, player.x + 100 * px, player.y), 1) << c.what;
    update_shots();  // launch
    GameObject* target = add_target(enemy_list, shots.shot_x[c.slot], shots.shot_y[c.slot], 1000000, 20);
    update_shots();
    EXPECT_EQ(1000000 - target->hp, c.damage) << c.what;
  }
}
