// Every moving thing of the play screen except the player's shots lives in
// one of the global object lists below, as a GameObject node.
//
// Units: positions are 1/1024 px from the centre of the 640 x 448 playfield
// (y down); velocities 1/1024 px per frame; speeds 1/8 px per frame; angles
// 1024 per turn, 0 right, 256 down, 512 left.
#pragma once

#include <cstdint>

struct GameObject;

// The link from a part or an attached bullet to the body it belongs to. A
// body can be freed while its parts still point at it (a body removed earlier
// in the same walk, a bullet fired by an enemy that has just been culled), so
// the link is checked: get() gives no node once the body has been freed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* node);  // NOLINT: a link is set from a node
  ObjectRef& operator=(GameObject* node);
  // The body, or null when none was set or it has been freed.
  GameObject* get() const;
  GameObject* operator->() const { return get(); }
  // True when a body was set, freed or not.
  explicit operator bool() const { return node_ != nullptr; }

 private:
  GameObject* node_ = nullptr;
  uint64_t serial_ = 0;
};

struct GameObject {
  GameObject* prev;
  GameObject* next;
  ObjectRef parent;  // the body an attached part moves with
  int32_t x;
  int32_t y;
  int32_t work_a;
  int32_t work_b;
  int32_t vx;
  int32_t vy;
  int32_t hit_w[3];       // half-width of hit shape i (px); <= 0 absent. Effects: centring x
  int32_t hit_h[3];       // half-height; equal to hit_w = circle. Effects: centring y
  int32_t hit_along[3];   // shape offsets (px), turned with the object for circles
  int32_t hit_across[3];
  int32_t scale;          // draw scale in percent; 98 full size unhittable, 99 shootable, 100 also hurts
  int32_t state;          // 0 dead, 1 starting, 2 active, 3 destroyed
  int32_t state_timer;
  int32_t counter;
  int32_t work_c;
  int32_t hp;
  int32_t work_d;
  int32_t drop;           // items released when destroyed by the player
  int32_t score;
  int32_t kind;
  int32_t angle;
  int32_t work_e;
  int32_t tick;
  int32_t frame;
  int32_t age;
  int32_t multiplier;
  int32_t speed;
  int32_t delay;
  int32_t work_i[7];
  int16_t work_s[8];
  int32_t work_j[6];
  int16_t part_slot;
  int16_t work_t;
  int32_t part_kind[4];
  int32_t part_frame[4];
  int32_t part_angle[4];
  int32_t part_dx[4];
  int32_t part_dy[4];
  uint64_t serial;  // names this allocation; kept by clear_object
};

// The state of a node's body: -1 with no body, 0 when the body is gone
// (removed this walk or freed earlier), else the body's state.
int parent_state(const GameObject& node);

// A multi-part body keeps 20 signed 16-bit "part alive" flags in its work
// area: the eight work_s values, then each work_j word as two halves, low
// half first.
int part_alive(const GameObject& body, int slot);
void set_part_alive(GameObject& body, int slot, int value);

struct ObjectList {
  GameObject* head;
  GameObject* tail;
  GameObject tmpl;  // the player's own record lives here in player_list
};

// A background scenery piece, stepped by the stage controllers.
struct SceneryNode {
  SceneryNode* prev;
  SceneryNode* next;
  int32_t shown;   // 1 = drawn
  int32_t x;
  int32_t y;
  int32_t work[7];
  int32_t alpha;   // 255 opaque, 1..254 translucent, <= 0 hidden
  int32_t angle;   // < 0 drawn unrotated
  int32_t draw_dx;
  int32_t draw_dy;
  int32_t anim;
  int32_t sprite;  // 1-based index into the stage's scenery pictures
};

struct SceneryLayer {
  SceneryNode* head;
  SceneryNode* tail;
};

// A rising label (score multipliers, pickups, the warning).
struct PopupLabel {
  PopupLabel* prev;
  PopupLabel* next;
  int32_t age;
  int32_t x;
  int32_t y;
  int32_t work[5];
  int32_t label;
};

struct PopupList {
  PopupLabel* head;
  PopupLabel* tail;
};

// The lists an updater may reach, so that the set-piece updater can run over
// either set-piece list.
struct PlayWorld {
  ObjectList* setpieces;
  ObjectList* setpieces2;
  ObjectList* enemies;
  ObjectList* enemy_bullets;
  ObjectList* smoke;
  ObjectList* effects;
  ObjectList* player;
  ObjectList* items;
  PopupList* popups;
};

extern ObjectList player_list;
extern ObjectList setpiece_list;
extern ObjectList rear_setpiece_list;
extern ObjectList enemy_list;
extern ObjectList enemy_bullet_list;
extern ObjectList effect_list;
extern ObjectList item_list;
extern ObjectList smoke_list;
extern PopupList popup_list;
extern SceneryLayer scenery_layers[4];

// The player is the template record of player_list.
extern GameObject& player;

// The world of the first set-piece pass.
extern PlayWorld primary_world;
void fill_primary_world();

// Playfield half sizes in pixels (320 x 224).
extern int32_t play_half_w;
extern int32_t play_half_h;

void clear_object(GameObject* node);
GameObject* new_object();  // a cleared node, not yet in a list
void append_object(ObjectList& list, GameObject* node);
void unlink_object(ObjectList& list, GameObject* node);
void empty_list(ObjectList& list);
int list_length(const ObjectList& list);

void append_scenery(SceneryLayer& layer, SceneryNode* node);
void unlink_scenery(SceneryLayer& layer, SceneryNode* node);
void empty_scenery(SceneryLayer& layer);
SceneryNode* new_scenery();

void append_popup(PopupList& list, PopupLabel* node);
void unlink_popup(PopupList& list, PopupLabel* node);
void empty_popups(PopupList& list);

// The standard walk: runs step(node) for every node from the head, reaching
// nodes appended during the walk, and unlinks each node whose state is 0
// after its turn.
template <typename Step>
void walk_list(ObjectList& list, Step&& step) {
  for (GameObject* o = list.head; o;) {
    step(o);
    GameObject* next = o->next;
    if (o->state == 0) unlink_object(list, o);
    o = next;
  }
}
