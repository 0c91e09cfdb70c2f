#include "app/autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/input.h"
#include "play/game_math.h"
#include "play/objects.h"
#include "play/player.h"

namespace {

bool enabled = false;
bool charge_pressed_last_frame = false;

constexpr int lookahead = 14;       // frames the pilot looks ahead
constexpr double safety = 10.0;     // extra pixels kept clear of anything harmful

struct Threat {
  double x, y, vx, vy, r;  // pixels and pixels per frame
  bool beam;               // a horizontal beam reaching left from x
};

double px_of(int32_t units) { return units / 1024.0; }

void velocity_of(const GameObject& o, double* vx, double* vy) {
  if (o.vx != 0 || o.vy != 0) {
    *vx = px_of(o.vx);
    *vy = px_of(o.vy);
  } else {
    *vx = px_of(o.speed * table_cos(o.angle));
    *vy = px_of(o.speed * table_sin(o.angle));
  }
}

void add_body_threats(const ObjectList& list, std::vector<Threat>& out) {
  for (const GameObject* o = list.head; o; o = o->next) {
    if ((o->state != 1 && o->state != 2) || o->scale != 100) continue;
    double vx, vy;
    velocity_of(*o, &vx, &vy);
    for (int i = 0; i < 3; ++i) {
      if (o->hit_w[i] <= 0) continue;
      const double cx = px_of(offset_x(o->angle, o->hit_across[i], o->hit_along[i], o->x));
      const double cy = px_of(offset_y(o->angle, o->hit_across[i], o->hit_along[i], o->y));
      out.push_back({cx, cy, vx, vy, static_cast<double>(std::max(o->hit_w[i], o->hit_h[i])), false});
    }
  }
}

std::vector<Threat> gather_threats() {
  std::vector<Threat> threats;
  for (const GameObject* b = enemy_bullet_list.head; b; b = b->next) {
    if (b->state == 0 || b->hp <= 0) continue;
    double vx, vy;
    velocity_of(*b, &vx, &vy);
    if (b->hit_w[0] >= 10000) {
      threats.push_back({px_of(b->x), px_of(b->y), 0, 0, static_cast<double>(b->hit_h[0]), true});
      continue;
    }
    const double r = std::max({b->hit_w[0], b->hit_h[0], 3});
    threats.push_back({px_of(b->x), px_of(b->y), vx, vy, r, false});
  }
  add_body_threats(enemy_list, threats);
  add_body_threats(setpiece_list, threats);
  add_body_threats(rear_setpiece_list, threats);
  return threats;
}

// The shootable thing the pilot wants to line up with, if any.
bool pick_target(double* tx, double* ty) {
  double best = 1e18;
  bool found = false;
  const ObjectList* lists[3] = {&setpiece_list, &rear_setpiece_list, &enemy_list};
  const double mx = px_of(player.x), my = px_of(player.y);
  for (const ObjectList* l : lists)
    for (const GameObject* o = l->head; o; o = o->next) {
      if (o->state != 2 || o->scale <= 98 || o->state_timer == 0) continue;
      const double x = px_of(o->x), y = px_of(o->y);
      if (x < mx || x > 330) continue;  // only what is ahead and on screen
      const double d = (x - mx) * 0.25 + std::fabs(y - my);
      if (d < best) {
        best = d;
        *tx = x;
        *ty = y;
        found = true;
      }
    }
  return found;
}

bool pick_item(double* ix, double* iy) {
  double best = 1e18;
  bool found = false;
  for (const GameObject* i = item_list.head; i; i = i->next) {
    if (i->state != 1) continue;
    const double dx = px_of(i->x - player.x), dy = px_of(i->y - player.y);
    const double d = dx * dx + dy * dy;
    if (d < best) {
      best = d;
      *ix = px_of(i->x);
      *iy = px_of(i->y);
      found = true;
    }
  }
  return found;
}

// Danger of flying with (h, v) held for the look-ahead: large for a collision,
// small for a near miss, weighted toward the near future.
double danger_of(int h, int v, const std::vector<Threat>& threats) {
  const double step = (h != 0 && v != 0) ? 5400.0 * 100 / 141 / 1024 : 5400.0 / 1024;
  const double lim_x = play_half_w - 16 - 1, lim_y = play_half_h - 16 - 1;
  double x = px_of(player.x), y = px_of(player.y);
  double danger = 0;
  for (int t = 1; t <= lookahead; ++t) {
    x = std::clamp(x + h * step, -lim_x, lim_x);
    y = std::clamp(y + v * step, -lim_y, lim_y);
    const double weight = 1.0 + (lookahead - t) * 0.15;
    for (const Threat& th : threats) {
      double d;
      if (th.beam) {
        d = x <= th.x ? std::fabs(y - th.y) : 1e9;
      } else {
        const double bx = th.x + th.vx * t, by = th.y + th.vy * t;
        d = std::hypot(bx - x, by - y);
      }
      const double clear = d - th.r - 6.0;
      if (clear < 0)
        danger += 1000.0 * weight;
      else if (clear < safety)
        danger += (safety - clear) * 8.0 * weight;
    }
  }
  return danger;
}

}  // namespace

void set_autopilot(bool on) { enabled = on; }
bool autopilot_enabled() { return enabled; }
void reset_autopilot() { charge_pressed_last_frame = false; }

int autopilot_input() {
  const std::vector<Threat> threats = gather_threats();
  double goal_x = -200, goal_y = 0;
  double tx, ty;
  const bool has_target = pick_target(&tx, &ty);
  if (has_target) goal_y = ty;
  double ix, iy;
  if (pick_item(&ix, &iy) && ix < 200) {
    goal_x = ix;
    goal_y = iy;
  }
  const double mx = px_of(player.x), my = px_of(player.y);
  int best_h = 0, best_v = 0;
  double best_score = 1e18;
  for (int v = -1; v <= 1; ++v)
    for (int h = -1; h <= 1; ++h) {
      const double step = (h != 0 && v != 0) ? 3.74 : 5.27;
      const double nx = mx + h * step * 4, ny = my + v * step * 4;
      double score = danger_of(h, v, threats);
      score += std::fabs(ny - goal_y) * 0.6 + std::fabs(nx - goal_x) * 0.15;
      if (h == 0 && v == 0) score -= 0.5;  // stay put when nothing is gained
      if (score < best_score) {
        best_score = score;
        best_h = h;
        best_v = v;
      }
    }
  int bits = input_shot;
  if (best_h < 0) bits |= input_left;
  if (best_h > 0) bits |= input_right;
  if (best_v < 0) bits |= input_up;
  if (best_v > 0) bits |= input_down;
  const bool gauge_full = charge() >= gauge_max && charge_timer() == 0;
  if (gauge_full && !charge_pressed_last_frame) {
    bits |= input_charge;
    charge_pressed_last_frame = true;
  } else {
    charge_pressed_last_frame = false;
  }
  return bits;
}
