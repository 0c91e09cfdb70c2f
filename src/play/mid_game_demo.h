// The mid-game demo between stages 4 and 5: the robot fighter leaves its
// base, climbs through the sky, the enemy fleet gathers in space and the
// fortress drifts in among the wreckage. It is played by a small actor system
// of its own, in four cuts with black wipes between them.
#pragma once

#include <cstdint>

// One actor of the scene (positions in 1/1024 px from the playfield centre,
// speeds in 1/8 px per frame, angles in 1024 units per turn).
struct DemoActor {
  DemoActor* prev;
  DemoActor* next;
  int32_t x, y;
  int32_t vx, vy;
  int32_t scale;      // percent
  int32_t counter;    // frames lived
  int32_t kind;       // 1..14; any other kind is removed on its next update
  int32_t param;      // angle or variant given at creation; most kinds draw at it
  int32_t direction;  // heading of the velocity
  int32_t frame;      // picture of the kind's row
  int32_t speed;
  int32_t spare;
  int32_t phase;      // 1 starting, 2 running, 0 to be removed
  int32_t work[5];
  int32_t alpha;      // 255 opaque
};

struct DemoActorList {
  DemoActor* head = nullptr;
  DemoActor* tail = nullptr;
};

// The scene's two lists: the back list is drawn before the foreground
// strip of the first cut, the front list after it.
extern DemoActorList demo_back_actors;
extern DemoActorList demo_front_actors;
// The cut on screen: 0 launch site, 1 sky, 2 the fleet in space, 3 the fortress.
extern int32_t demo_cut;

// Frames at which the cuts start, and the frame after which the scene ends.
constexpr int32_t demo_cut_frames[4] = {0, 600, 1000, 1900};
constexpr int32_t demo_last_frame = 3200;

// A cleared actor of `kind` at (x, y) (1/1024 px), starting, opaque, at the
// tail of the list.
DemoActor* spawn_actor(DemoActorList& list, int32_t x, int32_t y, int32_t param, int32_t kind);
// Steps every actor of the list by its kind; actors whose phase became 0 are
// unlinked and freed.
void update_actors(DemoActorList& list);
void empty_actor_list(DemoActorList& list);
int actor_count(const DemoActorList& list);

// The cut or the added actors due at a frame of the scene.
void demo_frame_events(int32_t frame);
// Draws the frame: backdrop, back list, (first cut) foreground strip, front
// list, then the wipe.
void draw_demo_frame(int32_t frame);
// Width in px of each of the 40 black wipe stripes at a frame: 16 covers the
// screen, 0 shows it whole.
int32_t demo_wipe_width(int32_t frame);
