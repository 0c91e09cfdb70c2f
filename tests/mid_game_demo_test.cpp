// The mid-game demo between stages 4 and 5: its length, cuts, wipes and
// waves of wreckage, how it is skipped and left, its actors, and that a run
// recorded across it plays back bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/autopilot.h"
#include "app/checksum.h"
#include "app/main_loop.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "core/seams.h"
#include "platform/platform.h"
#include "play/demo.h"
#include "play/game_math.h"
#include "play/mid_game_demo.h"
#include "test_support.h"

namespace {

constexpr int Z = 0x2C;  // the shot key by default
constexpr int32_t px = 1024;

class MidGameDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    quit_requested = exit_requested = 0;
    clear_close_request();
    default_key_bindings();
    // A scene that never ends stops here instead of hanging the suite.
    frames_left = 4000;
  }
  void TearDown() override {
    frames_left = -1;
    clear_close_request();
    quit_requested = exit_requested = 0;
    current_stage = 1;
    empty_actor_list(demo_back_actors);
    empty_actor_list(demo_front_actors);
  }
};

bool all_black(const std::vector<uint32_t>& picture) {
  return std::all_of(picture.begin(), picture.end(), [](uint32_t p) { return (p & 0xFFFFFF) == 0; });
}

std::vector<int32_t> kinds_of(const DemoActorList& list) {
  std::vector<int32_t> kinds;
  for (const DemoActor* a = list.head; a; a = a->next) kinds.push_back(a->kind);
  return kinds;
}

TEST_F(MidGameDemo, WithoutInputItRunsToFrame3200AndLeavesNothingBehind) {
  // The scene releases the stage pictures, as the title does.
  load_stage_pictures(0);
  const int before = picture_count();
  // Screen frames counted from 1: scene frame f is shown as frame f + 1.
  const auto pictures = pictures_of({1, 301, 601, 1101, 2501, 3201}, {}, mid_game_demo);
  EXPECT_EQ(stage_frame, 3201);
  ASSERT_EQ(pictures.size(), 6u);
  EXPECT_TRUE(all_black(pictures[0])) << "the first cut opens on black";
  EXPECT_FALSE(all_black(pictures[1])) << "the launch site";
  EXPECT_TRUE(all_black(pictures[2])) << "the sky cut opens on black";
  EXPECT_FALSE(all_black(pictures[3])) << "the fleet";
  EXPECT_FALSE(all_black(pictures[4])) << "the fortress";
  EXPECT_TRUE(all_black(pictures[5])) << "the last frame is wiped to black";
  EXPECT_EQ(actor_count(demo_back_actors), 0);
  EXPECT_EQ(actor_count(demo_front_actors), 0);
  EXPECT_EQ(picture_count(), before);
  EXPECT_EQ(quit_requested, 0);
}

TEST_F(MidGameDemo, CutsComeAtTheirFramesWithTheirActors) {
  struct Cut {
    int32_t frame, cut;
    std::vector<int32_t> back, front;
  };
  const std::vector<Cut> cuts = {
      {0, 0, {1, 2}, {5}},
      {600, 1, {6}, {}},
      {1000, 2, {8, 8, 8, 8, 8, 8, 8}, {}},
      {1900, 3, {11}, {}},
  };
  empty_actor_list(demo_back_actors);
  empty_actor_list(demo_front_actors);
  seed_game_rand(1);
  demo_cut = -1;
  std::vector<int32_t> cut_frames;
  for (int32_t f = 0; f <= demo_last_frame; ++f) {
    update_actors(demo_back_actors);
    update_actors(demo_front_actors);
    if (f == 1899) {
      // The escorts have peeled away and the flares closed: only the fleet
      // is left when the cut comes.
      EXPECT_EQ(kinds_of(demo_back_actors), std::vector<int32_t>(7, 8));
    }
    const int32_t was = demo_cut;
    demo_frame_events(f);
    if (demo_cut != was) cut_frames.push_back(f);
    for (const Cut& c : cuts)
      if (c.frame == f) {
        EXPECT_EQ(demo_cut, c.cut) << "frame " << f;
        EXPECT_EQ(kinds_of(demo_back_actors), c.back) << "frame " << f;
        EXPECT_EQ(kinds_of(demo_front_actors), c.front) << "frame " << f;
      }
  }
  EXPECT_EQ(cut_frames, (std::vector<int32_t>{0, 600, 1000, 1900}));
}

TEST_F(MidGameDemo, WreckageComesInItsWaves) {
  struct Wave {
    int32_t frame, kind, y_px;
  };
  const std::vector<Wave> expected = {{2100, 12, -240}, {2200, 13, 240}, {2400, 12, -250}, {2480, 13, 130},
                                      {2540, 12, -130}, {2600, 13, 250}, {2660, 12, -250}, {2720, 13, 130},
                                      {2780, 12, -130}, {2840, 13, 250}, {2900, 12, -250}, {2960, 13, 130}};
  empty_actor_list(demo_back_actors);
  std::vector<Wave> seen;
  for (int32_t f = 1901; f <= demo_last_frame; ++f) {
    const DemoActor* tail = demo_back_actors.tail;
    demo_frame_events(f);
    if (demo_back_actors.tail != tail) {
      const DemoActor& a = *demo_back_actors.tail;
      EXPECT_EQ(a.x, -360 * px) << "frame " << f;
      seen.push_back({f, a.kind, a.y / px});
    }
  }
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].frame, expected[i].frame) << i;
    EXPECT_EQ(seen[i].kind, expected[i].kind) << i;
    EXPECT_EQ(seen[i].y_px, expected[i].y_px) << i;
  }
}

TEST_F(MidGameDemo, WipesCloseAndOpenRoundEachCut) {
  const struct {
    int32_t frame, width;
  } cases[] = {{0, 16},    {1, 15},    {15, 1},    {16, 0},    {584, 0},    {585, 1},   {599, 15},
               {600, 16},  {601, 15},  {985, 1},   {1000, 16}, {1015, 1},   {1885, 1},  {1900, 16},
               {1916, 0},  {3184, 0},  {3185, 1},  {3199, 15}, {3200, 16}};
  for (const auto& c : cases) EXPECT_EQ(demo_wipe_width(c.frame), c.width) << "frame " << c.frame;
}

TEST_F(MidGameDemo, OnlyAFreshShotPressSkipsIt) {
  const struct {
    std::vector<KeyEvent> keys;
    int64_t frames;
  } cases[] = {
      // Held from before the scene: it plays to the end.
      {{{1, Z, true}}, 3201},
      // Released, then pressed again on screen frame 60 (scene frame 59).
      {{{1, Z, true}, {40, Z, false}, {60, Z, true}}, 59},
      // Not held at the start: the first press skips.
      {{{10, Z, true}}, 9},
  };
  for (const auto& c : cases) {
    frames_left = 4000;
    EXPECT_EQ(run_with_keys(c.keys, mid_game_demo), c.frames);
    EXPECT_EQ(actor_count(demo_back_actors), 0);
    EXPECT_EQ(actor_count(demo_front_actors), 0);
  }
}

TEST_F(MidGameDemo, ClosingTheWindowLeavesAtOnce) {
  load_stage_pictures(0);
  const int before = picture_count();
  frames_left = 100;
  EXPECT_EQ(run_with_keys({}, mid_game_demo), 100);
  EXPECT_EQ(quit_requested, 1);
  EXPECT_EQ(stage_frame, 101) << "the frame whose end saw the closed window is the last";
  EXPECT_EQ(actor_count(demo_back_actors), 0);
  EXPECT_EQ(actor_count(demo_front_actors), 0);
  EXPECT_EQ(picture_count(), before);
}

// The first frames by hand, from the test's own copy of the generator.
struct Lcg {
  uint32_t state;
  int32_t next() {
    state = state * 214013u + 2531011u;
    return static_cast<int32_t>((state >> 16) & 0x7FFF);
  }
};

int32_t seen_smoke_param = -1, seen_dust_param = -1, seen_dust_x = -1, seen_dust_y = -1;
int seen_back = -1, seen_front = -1, flips = 0;

void look_at_frames() {
  ++flips;
  if (flips == 1) {
    seen_back = actor_count(demo_back_actors);
    seen_front = actor_count(demo_front_actors);
  }
  if (flips != 2) return;
  for (const DemoActor* a = demo_back_actors.head; a; a = a->next) {
    if (a->kind == 3 && seen_smoke_param < 0) seen_smoke_param = a->param;
    if (a->kind == 4 && seen_dust_param < 0) {
      seen_dust_param = a->param;
      seen_dust_x = a->x;
      seen_dust_y = a->y;
    }
  }
}

TEST_F(MidGameDemo, EntryReseedsTheGeneratorAndClearsLeftovers) {
  seed_game_rand(4242);
  game_rand();
  // Actors left from somewhere else are not the scene's.
  for (int i = 0; i < 5; ++i) spawn_actor(demo_back_actors, 0, 0, 0, 1);
  spawn_actor(demo_front_actors, 0, 0, 0, 7);
  void (*saved)() = seams.before_flip;
  seams.before_flip = look_at_frames;
  flips = 0;
  seen_smoke_param = seen_dust_param = -1;
  // Skipped on scene frame 3, after the craft has drawn its first numbers.
  run_with_keys({{4, Z, true}}, mid_game_demo);
  seams.before_flip = saved;

  EXPECT_EQ(seen_back, 2);
  EXPECT_EQ(seen_front, 1);
  // Frame 1: the craft's first smoke puff draws one number, its first dust
  // cloud three more (r1, r2, r3), from the generator seeded with 1.
  Lcg g{1};
  const int32_t smoke = g.next(), r1 = g.next(), r2 = g.next(), r3 = g.next();
  EXPECT_EQ(seen_smoke_param, smoke % 1024);
  EXPECT_EQ(seen_dust_param, r1 % 512 + 512);
  // The dust spreads by the craft's stage, 1 at the start; being behind the
  // craft in the list it has already drifted one step at speed 1.
  const int32_t heading = r1 % 512 + 512;
  EXPECT_EQ(seen_dust_x, (r3 % 2 - 1) * px + table_cos(heading));
  EXPECT_EQ(seen_dust_y, (132 - r2 % 1) * px + table_sin(heading));
}

TEST_F(MidGameDemo, ActorsOfUnknownKindsAreRemoved) {
  DemoActorList list;
  for (int32_t kind : {0, -1, 15, 99}) spawn_actor(list, 0, 0, 512, kind);
  spawn_actor(list, 0, 0, 512, 11);
  update_actors(list);
  EXPECT_EQ(kinds_of(list), std::vector<int32_t>{11});
  empty_actor_list(list);
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.tail, nullptr);
}

TEST_F(MidGameDemo, PuffsFadeAwayAndAreRemoved) {
  // The launch smoke, the dust and the exhaust thin out and go by themselves.
  const struct {
    int32_t kind, frames;
  } cases[] = {{3, 361}, {4, 900}, {7, 361}};
  for (const auto& c : cases) {
    DemoActorList list;
    spawn_actor(list, 0, 0, 600, c.kind);
    for (int i = 0; i < c.frames && list.head; ++i) update_actors(list);
    EXPECT_EQ(list.head, nullptr) << "kind " << c.kind;
    empty_actor_list(list);
  }
}

// A normal run at the end of stage 4 goes through the demo into stage 5.
// How the demo went (skipped early or played out, whatever the generator
// held before) must not reach the run: the recording and its playback agree
// on every frame of stage 5.
std::vector<uint64_t> stage_five_after_demo(PlayKind kind, std::vector<KeyEvent> demo_keys, uint32_t seed_before,
                                            int64_t* demo_frames) {
  fresh_run(4);
  EXPECT_TRUE(stage_start());
  play_kind = kind;
  set_autopilot(kind == PlayKind::Normal);
  seed_game_rand(seed_before);
  game_rand();
  current_stage = 5;
  clear_timer = 601;
  *demo_frames = run_with_keys(std::move(demo_keys), stage_end);
  std::vector<uint64_t> sums;
  EXPECT_TRUE(stage_start());
  for (int i = 1; i <= 600; ++i) {
    if (!frame_loop_pass()) break;
    if (i % 20 == 0) sums.push_back(state_checksum());
  }
  set_autopilot(false);
  return sums;
}

TEST_F(MidGameDemo, ARunRecordedAcrossItPlaysBackBitForBit) {
  frames_left = -1;
  int64_t recorded_demo = 0, played_demo = 0;
  const auto recorded = stage_five_after_demo(PlayKind::Normal, {{12, Z, true}}, 99, &recorded_demo);
  const auto played = stage_five_after_demo(PlayKind::Replay, {}, 12345, &played_demo);
  EXPECT_EQ(recorded_demo, 11);
  EXPECT_EQ(played_demo, 3201);
  ASSERT_EQ(recorded.size(), 30u);
  EXPECT_EQ(recorded, played);
  play_kind = PlayKind::Normal;
}

}  // namespace
