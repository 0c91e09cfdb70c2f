#include <gtest/gtest.h>

#include <vector>

#include "play/objects.h"

namespace {

ObjectList make_list(int n, std::vector<GameObject*>* nodes = nullptr) {
  ObjectList l{};
  for (int i = 0; i < n; ++i) {
    GameObject* o = new_object();
    o->kind = i;
    o->state = 2;
    append_object(l, o);
    if (nodes) nodes->push_back(o);
  }
  return l;
}

std::vector<int> kinds(const ObjectList& l) {
  std::vector<int> k;
  for (const GameObject* o = l.head; o; o = o->next) k.push_back(o->kind);
  return k;
}

// head/tail and both directions of links agree.
void expect_consistent(const ObjectList& l) {
  if (!l.head || !l.tail) {
    EXPECT_EQ(l.head, nullptr);
    EXPECT_EQ(l.tail, nullptr);
    return;
  }
  EXPECT_EQ(l.head->prev, nullptr);
  EXPECT_EQ(l.tail->next, nullptr);
  const GameObject* last = nullptr;
  for (const GameObject* o = l.head; o; o = o->next) {
    EXPECT_EQ(o->prev, last);
    last = o;
  }
  EXPECT_EQ(last, l.tail);
}

}  // namespace

TEST(ObjectLists, AppendToEmptyMakesHeadAndTail) {
  ObjectList l = make_list(1);
  EXPECT_EQ(l.head, l.tail);
  EXPECT_EQ(l.head->prev, nullptr);
  EXPECT_EQ(l.head->next, nullptr);
  empty_list(l);
}

TEST(ObjectLists, UnlinkAnywhereKeepsTheLinks) {
  for (int victim = 0; victim < 4; ++victim) {
    std::vector<GameObject*> nodes;
    ObjectList l = make_list(4, &nodes);
    unlink_object(l, nodes[victim]);
    expect_consistent(l);
    EXPECT_EQ(kinds(l).size(), 3u);
    empty_list(l);
  }
  ObjectList one = make_list(1);
  unlink_object(one, one.head);
  EXPECT_EQ(one.head, nullptr);
  EXPECT_EQ(one.tail, nullptr);
}

TEST(ObjectLists, WalkReachesNodesAppendedDuringTheWalk) {
  ObjectList l = make_list(2);
  std::vector<int> seen;
  walk_list(l, [&](GameObject* o) {
    seen.push_back(o->kind);
    if (o->kind < 4) {  // every early node spawns a follower at the tail
      GameObject* n = new_object();
      n->kind = o->kind + 2;
      n->state = 2;
      append_object(l, n);
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  expect_consistent(l);
  empty_list(l);
}

TEST(ObjectLists, WalkSurvivesRemovingTheCurrentNode) {
  // Every other node dies during its own turn; the tail dies too, while a
  // new node is appended behind it.
  ObjectList l = make_list(5);
  std::vector<int> seen;
  walk_list(l, [&](GameObject* o) {
    seen.push_back(o->kind);
    if (o->kind % 2 == 0) o->state = 0;
    if (o->kind == 4) {
      GameObject* n = new_object();
      n->kind = 7;
      n->state = 2;
      append_object(l, n);
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 7}));
  EXPECT_EQ(kinds(l), (std::vector<int>{1, 3, 7}));
  expect_consistent(l);
  empty_list(l);
}

TEST(ObjectLists, EmptyListClearsTemplateAndNodes) {
  ObjectList l = make_list(3);
  l.tmpl.x = 55;
  l.tmpl.multiplier = 9;
  empty_list(l);
  EXPECT_EQ(l.head, nullptr);
  EXPECT_EQ(l.tail, nullptr);
  EXPECT_EQ(l.tmpl.x, 0);
  EXPECT_EQ(l.tmpl.multiplier, 1);
}

TEST(ObjectLists, ClearedNodeHasMultiplierOne) {
  GameObject o{};
  o.hp = 5;
  clear_object(&o);
  EXPECT_EQ(o.hp, 0);
  EXPECT_EQ(o.multiplier, 1);
}

TEST(PartAlive, TwentyFlagsOverTheWorkArea) {
  GameObject body{};
  for (int slot = 0; slot < 20; ++slot) set_part_alive(body, slot, slot + 1);
  for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(part_alive(body, slot), slot + 1);
  // The low half of each work_j word comes first.
  EXPECT_EQ(body.work_s[7], 8);
  EXPECT_EQ(body.work_j[0] & 0xFFFF, 9);
  EXPECT_EQ((body.work_j[0] >> 16) & 0xFFFF, 10);
  set_part_alive(body, 9, -1);
  EXPECT_EQ(part_alive(body, 9), -1);
  EXPECT_EQ(part_alive(body, 8), 9);
}

// A part keeps its link to a body that is removed before it: the link then
// reads as a body in state 0 and never reaches the freed node.
TEST(ObjectLinks, AFreedBodyReadsAsGone) {
  ObjectList bodies{}, parts{};
  GameObject* body = new_object();
  body->state = 2;
  append_object(bodies, body);
  GameObject* part = new_object();
  part->parent = body;
  append_object(parts, part);
  EXPECT_EQ(parent_state(*part), 2);
  EXPECT_EQ(part->parent.get(), body);

  unlink_object(bodies, body);
  EXPECT_TRUE(part->parent);  // it had a body ...
  EXPECT_EQ(part->parent.get(), nullptr);  // ... which is gone
  EXPECT_EQ(parent_state(*part), 0);

  // A new node at the same address is not the old body.
  GameObject* other = new_object();
  append_object(bodies, other);
  EXPECT_EQ(part->parent.get(), nullptr);
  EXPECT_EQ(parent_state(*part), 0);

  GameObject loose{};
  EXPECT_EQ(parent_state(loose), -1);
  empty_list(bodies);
  empty_list(parts);
}

// Clearing a node for reuse (as every spawner does) keeps it linkable.
TEST(ObjectLinks, ClearingANodeKeepsItsLinks) {
  ObjectList bodies{};
  GameObject* body = new_object();
  append_object(bodies, body);
  GameObject part{};
  part.parent = body;
  clear_object(body);
  EXPECT_EQ(part.parent.get(), body);
  empty_list(bodies);
  EXPECT_EQ(part.parent.get(), nullptr);
}
