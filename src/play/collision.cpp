// Hit tests in whole pixels, and the destruction of enemies and set pieces.
//
// An object has up to three hit shapes. A shape whose half-width equals its
// half-height is a circle whose centre turns with the object; any other is
// an axis-aligned box whose centre does not turn. Every division by 1024
// truncates toward zero.
#include "play/collision.h"

#include <cmath>
#include <cstdlib>

#include "core/game_state.h"
#include "core/stage_state.h"
#include "core/stage_stats.h"
#include "play/effects.h"
#include "play/game_math.h"
#include "play/player.h"
#include "play/shots.h"

namespace {

struct Shape {
  int32_t w, h, cx, cy;  // half sizes and centre, pixels
  bool circle;
};

bool shape_of(const GameObject& o, int i, Shape* s) {
  if (o.hit_w[i] <= 0) return false;
  s->w = o.hit_w[i];
  s->h = o.hit_h[i];
  s->circle = o.hit_w[i] == o.hit_h[i];
  if (s->circle) {
    s->cx = offset_x(o.angle, o.hit_across[i], o.hit_along[i], o.x) / 1024;
    s->cy = offset_y(o.angle, o.hit_across[i], o.hit_along[i], o.y) / 1024;
  } else {
    s->cx = o.x / 1024 + o.hit_along[i];
    s->cy = o.y / 1024 + o.hit_across[i];
  }
  return true;
}

int64_t square(int64_t v) { return v * v; }

// Shapes whose centre is off the playfield by more than their own size
// cannot be shot.
bool centre_in_bounds(const Shape& s) {
  return std::abs(s.cx) <= play_half_w + s.w && std::abs(s.cy) <= play_half_h + (s.circle ? s.w : s.h);
}

void lower_nearest(int64_t d2) {
  const int32_t d = static_cast<int32_t>(std::sqrt(static_cast<double>(d2)));
  if (d < nearest_distance) nearest_distance = d;
}

bool burst_at(const GameObject& t, int32_t bx, int32_t by, int32_t r) {
  for (int i = 0; i < 3; ++i) {
    Shape s;
    if (!shape_of(t, i, &s) || !centre_in_bounds(s)) continue;
    const int64_t dx = bx - s.cx, dy = by - s.cy;
    if (s.circle) {
      if (square(dx) + square(dy) < square(r + s.w)) return true;
      continue;
    }
    // A circle against a box, approximated by three overlapping boxes.
    const int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const int32_t v = 8 * r / 10, u = r / 2;
    if ((adx < v + s.w && ady < v + s.h) || (adx < r + s.w && ady < s.h + u) || (adx < u + s.w && ady < r + s.h))
      return true;
  }
  return false;
}

// Score and label shared by both kinds of destruction.
void pay_for(GameObject& o, ObjectList& player_list_ref, PopupList& popups) {
  o.state = 3;
  o.state_timer = 0;
  ++current_stats().destroyed_by_player;
  const int32_t factor = tuning().score_factor;
  bool paid = false;
  if (boss_phase == 10) {
    add_score(factor * o.multiplier * o.score, player_list_ref);
    paid = true;
  } else if (o.score < 0) {
    add_score(factor * o.multiplier * (-o.score / 2), player_list_ref);
    paid = true;
  }
  if (paid && o.multiplier >= 2) spawn_popup(popups, o.x, o.y, o.multiplier + 60, 20, 13);
}

}  // namespace

int touch_player(const GameObject& o, int32_t px, int32_t py, int32_t pr) {
  const int32_t ppx = px / 1024, ppy = py / 1024;
  for (int i = 0; i < 3; ++i) {
    Shape s;
    if (!shape_of(o, i, &s)) continue;
    if (s.circle) {
      if (square(s.cx - ppx) + square(s.cy - ppy) < square(s.w + pr)) return 1;
    } else if (s.cx - s.w < ppx && ppx < s.cx + s.w && s.cy - s.h < ppy && ppy < s.cy + s.h) {
      return 1;
    }
  }
  return 0;
}

int bullet_hits_player(const GameObject& b, int32_t px, int32_t py, int32_t pr) {
  if (b.hp <= 0) return 0;
  if (b.hit_w[0] >= 10000) {
    // A horizontal beam reaching leftward from the bullet.
    return b.x >= px && static_cast<int64_t>(b.y) - b.hit_h[0] * 1024LL <= py &&
                   py <= static_cast<int64_t>(b.y) + b.hit_h[0] * 1024LL
               ? 1
               : 0;
  }
  const int32_t ppx = px / 1024, ppy = py / 1024;
  if (b.hit_w[0] == b.hit_h[0]) {
    for (int i = 0; i < 2; ++i) {
      Shape s;
      if (!shape_of(b, i, &s)) continue;
      const int64_t d2 = square(s.cx - ppx) + square(s.cy - ppy);
      lower_nearest(d2);
      if (d2 < square(pr + s.w)) return 1;
    }
    return 0;
  }
  // Elongated: measured from the bullet's own position.
  const int64_t dx = std::llabs(b.x / 1024 - ppx), dy = std::llabs(b.y / 1024 - ppy);
  const int64_t d2 = square(dx) + square(dy);
  lower_nearest(d2);
  if (b.hit_w[0] < b.hit_h[0]) return dx <= pr + b.hit_w[0] && d2 < square(pr + b.hit_h[0]) ? 1 : 0;
  return dy <= pr + b.hit_h[0] && d2 < square(pr + b.hit_w[0]) ? 1 : 0;
}

int bullet_hits_charge_beam(const GameObject& b) {
  if (shots.shot_state[beam_slot] != 4 || shots.shot_kind[beam_slot] != 28) return 0;
  // The beam's head and four points trailing to its left, each smaller.
  struct Point {
    int32_t left_px, radius;
  };
  static const Point points[5] = {{0, 40}, {22, 33}, {44, 26}, {66, 19}, {88, 12}};
  for (const Point& p : points)
    if (bullet_hits_player(b, shots.shot_x[beam_slot] - p.left_px * 1024, shots.shot_y[beam_slot], p.radius)) return 1;
  return 0;
}

int shot_hits_target(const GameObject& t, int32_t sx, int32_t sy, int32_t half_w, int32_t half_h) {
  const int32_t s = half_h;
  const int32_t spx = sx / 1024, spy = sy / 1024;
  for (int i = 0; i < 3; ++i) {
    if (t.hit_w[i] <= 0) continue;
    if (half_h > half_w && std::abs(t.x / 1024 + t.hit_along[i] - spx) > t.hit_w[i] + half_w) continue;
    Shape c;
    shape_of(t, i, &c);
    if (!centre_in_bounds(c)) continue;
    if (c.circle) {
      if (square(spx - c.cx) + square(spy - c.cy) < square(c.w + s)) return 1;
    } else if (c.cx - (c.w + s) < spx && spx < c.cx + (c.w + s) && c.cy - (c.h + s) < spy && spy < c.cy + (c.h + s)) {
      return 1;
    }
  }
  return 0;
}

int burst_hits_target(const GameObject& t, int32_t bx, int32_t by, int32_t radius, int32_t shot_kind) {
  if (radius <= 0) return 0;
  const int32_t cx = bx / 1024, cy = by / 1024;
  if (shot_kind == 28) {
    // The charge-3 beam: five circles along its length.
    static const int32_t along[5] = {80, 40, 0, -40, -80};
    for (int32_t d : along)
      if (burst_at(t, (bx + d * 1024) / 1024, cy, radius)) return 1;
    return 0;
  }
  return burst_at(t, cx, cy, radius) ? 1 : 0;
}

namespace {
// The craft's circle sits at whole pixels: x / 1024 + hit_along, truncated
// before the offset is added (it differs by a pixel just left of centre).
int32_t craft_centre_x() { return (player.x / 1024 + player.hit_along[0]) * 1024; }
int32_t craft_centre_y() { return (player.y / 1024 + player.hit_across[0]) * 1024; }
}  // namespace

int touches_craft(const GameObject& o) { return touch_player(o, craft_centre_x(), craft_centre_y(), player.hit_w[0]); }

int bullet_hits_craft(const GameObject& b) {
  return bullet_hits_player(b, craft_centre_x(), craft_centre_y(), player.hit_w[0]);
}

void destroy_enemy(GameObject& o, ObjectList& player_list_ref, PopupList& popups) { pay_for(o, player_list_ref, popups); }

void destroy_setpiece(GameObject& o, ObjectList& player_list_ref, ObjectList& items, PopupList& popups) {
  pay_for(o, player_list_ref, popups);
  if (o.drop <= 0) return;
  // Six small power items round one large item.
  static const int32_t offsets[7][2] = {{-15, -26}, {15, -26}, {-30, 0}, {0, 0}, {30, 0}, {-15, 26}, {15, 26}};
  for (int i = 0; i < 7; ++i) {
    GameObject* item = new_object();
    item->state = 1;
    item->tick = 0;
    item->speed = -20;
    item->vx = 64;
    item->vy = -256;
    item->work_e = 512;
    item->kind = 0;
    item->x = o.x + offsets[i][0] * 1024;
    item->y = o.y + offsets[i][1] * 1024;
    const bool centre = i == 3;
    item->frame = centre ? (o.drop == 1 ? 1 : 2) : 0;
    item->hit_w[0] = item->hit_h[0] = centre ? 16 : 9;
    append_object(items, item);
  }
}
