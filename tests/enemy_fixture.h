// A quiet stage for the enemy kinds' tests: enemies placed as the stage map
// places them, stepped by the enemy updater alone, with the craft parked far
// to the left where nothing reaches it and safe bullets are never refused
// for being too close.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "play/objects.h"

// Placed as the stage map places it: state 1, its parameter in `angle`.
GameObject* place_enemy(int32_t kind, int32_t x_px, int32_t y_px, int32_t param);

// Enemy bullets in flight.
int bullets();

class EnemyFixture : public ::testing::Test {
 protected:
  void TearDown() override;
  // A fresh stage at a difficulty, its lists, counts and gates empty.
  static void start_stage(int32_t stage, int32_t level = 1);
  // Frames of the enemy updater alone; bullets stay where they were fired.
  static void run(int frames);
  static bool listed(const GameObject* e);
};
