// The global object lists and their operations.
#include "play/objects.h"

#include <cstring>
#include <unordered_set>

namespace {

// Serials of the nodes alive now; a link whose serial is not here points at
// freed memory and must not be followed.
std::unordered_set<uint64_t> live_serials;
// Pre-incremented, so the first serial is 1 and 0 can stand for no node in ObjectRef.
uint64_t next_serial = 0;

void free_node(GameObject* node) {
  // Only GameObjects carry serials; scenery and popup nodes are deleted directly.
  live_serials.erase(node->serial);
  delete node;
}
void free_node(SceneryNode* node) { delete node; }
void free_node(PopupLabel* node) { delete node; }

// The three kinds of intrusive list share these links: head, tail, and
// prev/next in every node.
template <typename List, typename Node>
void link_tail(List& list, Node* node) {
  // On an empty list the node becomes both head and tail.
  if (!list.head) list.head = node;
  if (list.tail) list.tail->next = node;
  node->prev = list.tail;
  node->next = nullptr;
  list.tail = node;
}

template <typename List, typename Node>
void unlink_node(List& list, Node* node) {
  if (node->prev)
    node->prev->next = node->next;
  else
    list.head = node->next;
  if (node->next)
    node->next->prev = node->prev;
  else
    list.tail = node->prev;
}

template <typename List>
void free_all(List& list) {
  // next is saved before each free; afterwards both list ends are null.
  for (auto* n = list.head; n;) {
    auto* next = n->next;
    free_node(n);
    n = next;
  }
  list.head = nullptr;
  list.tail = nullptr;
}

}  // namespace

ObjectList player_list{};
ObjectList setpiece_list{};
ObjectList rear_setpiece_list{};
ObjectList enemy_list{};
ObjectList enemy_bullet_list{};
ObjectList effect_list{};
ObjectList item_list{};
ObjectList smoke_list{};
PopupList popup_list{};
SceneryLayer scenery_layers[4]{};

// player names the template slot of player_list, not a node in its chain, so unlinking never frees
// it; empty_list(player_list) resets it.
GameObject& player = player_list.tmpl;

PlayWorld primary_world{};

int32_t play_half_w = 320;
int32_t play_half_h = 224;

void fill_primary_world() {
  primary_world = PlayWorld{&setpiece_list, &rear_setpiece_list, &enemy_list, &enemy_bullet_list, &smoke_list,
                            &effect_list,   &player_list,        &item_list,  &popup_list};
}

// Slots 0..7 read work_s. Slots 8..19 read the 16-bit halves of work_j[0..5], low half for even
// slots and high half for odd ones, sign-extended: slot 9 is the high half of work_j[0].
// Out-of-range slots read 0.
int part_alive(const GameObject& body, int slot) {
  if (slot < 0 || slot >= 20) return 0;
  if (slot < 8) return body.work_s[slot];
  uint32_t word = static_cast<uint32_t>(body.work_j[(slot - 8) / 2]);
  uint16_t half = (slot - 8) % 2 == 0 ? static_cast<uint16_t>(word & 0xFFFFu) : static_cast<uint16_t>(word >> 16);
  return static_cast<int16_t>(half);
}

void set_part_alive(GameObject& body, int slot, int value) {
  if (slot < 0 || slot >= 20) return;
  // Only the low 16 bits of value are kept.
  uint16_t v = static_cast<uint16_t>(static_cast<int16_t>(value));
  if (slot < 8) {
    body.work_s[slot] = static_cast<int16_t>(v);
    return;
  }
  // Writes one half of the word and keeps the other.
  uint32_t& word = reinterpret_cast<uint32_t&>(body.work_j[(slot - 8) / 2]);
  if ((slot - 8) % 2 == 0)
    word = (word & 0xFFFF0000u) | v;
  else
    word = (word & 0x0000FFFFu) | (static_cast<uint32_t>(v) << 16);
}

ObjectRef::ObjectRef(GameObject* node) { *this = node; }

ObjectRef& ObjectRef::operator=(GameObject* node) {
  node_ = node;
  serial_ = node ? node->serial : 0;
  return *this;
}

GameObject* ObjectRef::get() const {
  // Serials only grow and leave live_serials when their node is freed, so a ref to a freed node
  // yields null even if its memory is reused.
  if (!node_ || serial_ == 0 || !live_serials.count(serial_)) return nullptr;
  return node_;
}

// Returns -1 with no parent, 0 if the parent has been freed, and otherwise the parent's state.
int parent_state(const GameObject& node) {
  if (!node.parent) return -1;
  const GameObject* body = node.parent.get();
  return body ? body->state : 0;
}

// The serial survives the reset, so refs to this node stay valid; multiplier defaults to 1.
void clear_object(GameObject* node) {
  const uint64_t serial = node->serial;
  *node = GameObject{};
  node->multiplier = 1;
  node->serial = serial;
}

// The caller owns the object until it is appended; its serial is live from here until free_node.
GameObject* new_object() {
  GameObject* o = new GameObject{};
  o->multiplier = 1;
  o->serial = ++next_serial;
  live_serials.insert(o->serial);
  return o;
}

void append_object(ObjectList& list, GameObject* node) { link_tail(list, node); }

// Frees the node too; any pointer to it is dead afterwards, though ObjectRefs to it return null.
void unlink_object(ObjectList& list, GameObject* node) {
  unlink_node(list, node);
  free_node(node);
}

// Also resets the list's template object.
void empty_list(ObjectList& list) {
  clear_object(&list.tmpl);
  free_all(list);
}

int list_length(const ObjectList& list) {
  int n = 0;
  for (const GameObject* o = list.head; o; o = o->next) ++n;
  return n;
}

SceneryNode* new_scenery() {
  SceneryNode* s = new SceneryNode{};
  s->alpha = 255;
  s->angle = -1;
  s->anim = 1;
  return s;
}

void append_scenery(SceneryLayer& layer, SceneryNode* node) { link_tail(layer, node); }

void unlink_scenery(SceneryLayer& layer, SceneryNode* node) {
  unlink_node(layer, node);
  free_node(node);
}

void empty_scenery(SceneryLayer& layer) { free_all(layer); }

void append_popup(PopupList& list, PopupLabel* node) { link_tail(list, node); }

void unlink_popup(PopupList& list, PopupLabel* node) {
  unlink_node(list, node);
  free_node(node);
}

void empty_popups(PopupList& list) { free_all(list); }
