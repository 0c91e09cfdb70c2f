// The built-in pilot. Each frame it looks at everything that can hurt the
// craft (enemy bullets with their exact hit shapes, beams, growing bars,
// attached lasers, and the bodies of enemies and set pieces), predicts where
// each will be over the next frames from how it moved on the last two frames,
// and tries 81 short flight plans (one direction for a few frames, then
// another) against those predictions. The safest plan wins; among safe plans
// it prefers lining up with a target, picking up items and keeping room to
// move. It holds the charge for the set pieces and bosses, and spends it early
// only when no plan is safe.
//
// The pilot only reads the simulation: it keeps its own notes (where each
// object was on the previous frame) and never draws a random number, so a
// run flown by it is an ordinary stream of InputBits.
#include "app/autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/game_state.h"
#include "core/input.h"
#include "core/stage_state.h"
#include "frontend/records.h"
#include "play/game_math.h"
#include "play/objects.h"
#include "play/player.h"

namespace {

bool enabled = false;
bool charge_pressed_last_frame = false;

constexpr int horizon = 20;         // frames a plan looks ahead
constexpr int first_leg = 4;        // frames of a plan's first direction
constexpr double craft_radius = 6;  // the craft's hit circle, pixels
constexpr double comfort = 12;      // pixels of clearance the pilot likes to keep
constexpr double hit_cost = 100000;

// What the pilot remembers of an object from the previous frame.
struct Note {
  int32_t frame;  // stage_frame when seen
  double x, y, vx, vy, w, h;
  bool seen_moving;  // vx, vy were observed, not declared
};
std::unordered_map<uint64_t, Note> notes, notes_next;

enum class Shape { Circle, Box, Long, Beam };

struct Threat {
  Shape shape;
  double x, y;    // centre now (pixels from the playfield centre)
  double vx, vy;  // per frame
  double ax, ay;  // change of velocity per frame
  double w, h;    // half sizes; a circle uses w
  double dw, dh;  // growth per frame (growing bars and orbs)
  double reach;   // how far it can possibly get within the horizon, plus its size
  int active_from = 0;  // frames until it starts to hurt
};

double px_of(int64_t units) { return static_cast<double>(units) / 1024.0; }
double length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// Velocity of an object when the pilot has not seen it before.
void declared_velocity(const GameObject& o, double* vx, double* vy) {
  if (o.vx != 0 || o.vy != 0) {
    *vx = px_of(o.vx);
    *vy = px_of(o.vy);
  } else {
    *vx = px_of(static_cast<int64_t>(o.speed) * table_cos(o.angle) / 100);
    *vy = px_of(static_cast<int64_t>(o.speed) * table_sin(o.angle) / 100);
  }
}

// Motion of an object from the pilot's notes: velocity and its change.
void motion_of(const GameObject& o, double size_w, double size_h, double* vx, double* vy, double* ax, double* ay,
               double* dw, double* dh) {
  const double x = px_of(o.x), y = px_of(o.y);
  *ax = *ay = *dw = *dh = 0;
  const auto it = notes.find(o.serial);
  if (it != notes.end() && it->second.frame == stage_frame - 1) {
    const Note& n = it->second;
    *vx = x - n.x;
    *vy = y - n.y;
    if (n.seen_moving) {
      // Turning and accelerating, but no wilder than a bullet can.
      *ax = std::clamp(*vx - n.vx, -0.6, 0.6);
      *ay = std::clamp(*vy - n.vy, -0.6, 0.6);
    }
    *dw = std::clamp(size_w - n.w, 0.0, 4.0);
    *dh = std::clamp(size_h - n.h, 0.0, 4.0);
    notes_next[o.serial] = {stage_frame, x, y, *vx, *vy, size_w, size_h, true};
    return;
  }
  declared_velocity(o, vx, vy);
  notes_next[o.serial] = {stage_frame, x, y, *vx, *vy, size_w, size_h, false};
}

double speed_reach(const Threat& t) {
  const double v = length(t.vx, t.vy) * horizon + 0.5 * length(t.ax, t.ay) * horizon * horizon;
  return v + std::max(t.w + t.dw * horizon, t.h + t.dh * horizon);
}

// Stage 2's boss laser sweeps round harmlessly, holds, and then fires a beam
// to the left from where it is: the line it will fire along is kept clear.
bool becomes_beam(const GameObject& b) { return current_stage == 2 && b.kind == 32 && b.hit_w[0] < 10000; }

void add_bullets(std::vector<Threat>& out) {
  for (const GameObject* b = enemy_bullet_list.head; b; b = b->next) {
    if (b->state == 0 || b->frame >= 8) continue;  // gone or vanishing
    const double w = b->hit_w[0], h = b->hit_h[0];
    double vx, vy, ax, ay, dw, dh;
    motion_of(*b, w, h, &vx, &vy, &ax, &ay, &dw, &dh);
    if (b->state != 2 && b->state != 1) continue;
    if (becomes_beam(*b)) {
      // Still sweeping into place, harmless; then a beam along its line.
      out.push_back({Shape::Beam, px_of(b->x), px_of(b->y), 0, vy, 0, 0, 0, 4, 0, 0, 1e9});
      out.back().active_from = (512 - std::min(b->angle, 512)) / 8 + std::max(0, 50 - b->work_c);
      continue;
    }
    if (b->state == 2 && b->hp <= 0) continue;  // harmless pieces
    if (w >= 10000) {
      out.push_back({Shape::Beam, px_of(b->x), px_of(b->y), 0, vy, 0, 0, 0, h, 0, dh, 1e9});
      continue;
    }
    if (w <= 0) {
      // Not shaped yet: it will be small and where it is now.
      out.push_back({Shape::Circle, px_of(b->x), px_of(b->y), vx, vy, ax, ay, 5, 5, 0, 0, 0});
      out.back().reach = speed_reach(out.back());
      continue;
    }
    if (w == h) {
      for (int i = 0; i < 2; ++i) {
        if (b->hit_w[i] <= 0) continue;
        const double cx = px_of(offset_x(b->angle, b->hit_across[i], b->hit_along[i], b->x));
        const double cy = px_of(offset_y(b->angle, b->hit_across[i], b->hit_along[i], b->y));
        const double r = b->hit_w[i];
        out.push_back({Shape::Circle, cx, cy, vx, vy, ax, ay, r, r, dw, dw, 0});
        out.back().reach = speed_reach(out.back());
      }
      continue;
    }
    out.push_back({Shape::Long, px_of(b->x), px_of(b->y), vx, vy, ax, ay, w, h, dw, dh, 0});
    out.back().reach = speed_reach(out.back());
  }
}

void add_bodies(const ObjectList& list, std::vector<Threat>& out) {
  for (const GameObject* o = list.head; o; o = o->next) {
    if (o->state == 0) continue;
    double vx, vy, ax, ay, dw, dh;
    motion_of(*o, 0, 0, &vx, &vy, &ax, &ay, &dw, &dh);
    // Bodies that hurt now, and those starting up that will.
    if ((o->state != 1 && o->state != 2) || o->scale != 100) continue;
    for (int i = 0; i < 3; ++i) {
      if (o->hit_w[i] <= 0) continue;
      if (o->hit_w[i] == o->hit_h[i]) {
        const double cx = px_of(offset_x(o->angle, o->hit_across[i], o->hit_along[i], o->x));
        const double cy = px_of(offset_y(o->angle, o->hit_across[i], o->hit_along[i], o->y));
        out.push_back({Shape::Circle, cx, cy, vx, vy, ax, ay, double(o->hit_w[i]), double(o->hit_w[i]), 0, 0, 0});
      } else {
        out.push_back({Shape::Box, px_of(o->x) + o->hit_along[i], px_of(o->y) + o->hit_across[i], vx, vy, ax, ay,
                       double(o->hit_w[i]), double(o->hit_h[i]), 0, 0, 0});
      }
      out.back().reach = speed_reach(out.back());
    }
  }
}

// Clearance between the craft at (x, y) and a threat t frames from now:
// negative means a hit.
double clearance(const Threat& th, int t, double x, double y) {
  if (t < th.active_from) return 1e9;
  const double tx = th.x + th.vx * t + 0.5 * th.ax * t * t;
  const double ty = th.y + th.vy * t + 0.5 * th.ay * t * t;
  const double w = th.w + th.dw * t, h = th.h + th.dh * t;
  const double dx = std::fabs(x - tx), dy = std::fabs(y - ty);
  switch (th.shape) {
    case Shape::Circle: return length(dx, dy) - w - craft_radius;
    case Shape::Box: return std::max(dx - w, dy - h);  // boxes ignore the craft's radius
    case Shape::Beam:
      if (x > th.x) return x - th.x;
      return dy - h;
    case Shape::Long: {
      const double d = length(dx, dy);
      if (w < h) return std::max(dx - craft_radius - w, d - craft_radius - h);
      return std::max(dy - craft_radius - h, d - craft_radius - w);
    }
  }
  return 1e9;
}

struct Step {
  int h, v;
};

// The craft's own movement, exactly as the player update does it.
void advance(int32_t* x, int32_t* y, int h, int v) {
  const int32_t base = move_factor * 5400 / 100;
  const int32_t divisor = (h != 0 && v != 0) ? 141 : 100;
  const int32_t nx = *x + h * base * 100 / divisor, ny = *y + v * base * 100 / divisor;
  if ((16 - play_half_w) * 1024 < nx && nx < (play_half_w - 16) * 1024) *x = nx;
  if ((16 - play_half_h) * 1024 < ny && ny < (play_half_h - 16) * 1024) *y = ny;
}

struct Goal {
  double x, y;
  double pull_x, pull_y;
};

// Danger of a plan, with the first frame weighing most; and its end point.
double plan_cost(Step first, Step second, const std::vector<const Threat*>& near, const Goal& goal) {
  int32_t ux = player.x, uy = player.y;
  double cost = 0;
  double x = 0, y = 0;
  for (int t = 1; t <= horizon; ++t) {
    const Step s = t <= first_leg ? first : second;
    advance(&ux, &uy, s.h, s.v);
    x = px_of(ux) + player.hit_along[0];
    y = px_of(uy) + player.hit_across[0];
    const double weight = 1.0 + 2.0 * (horizon - t) / horizon;
    for (const Threat* th : near) {
      // A pixel kept in hand: the game truncates to whole pixels and its
      // beams hit on their very edge.
      const double c = clearance(*th, t, x, y) - 1.5;
      if (c < 0)
        cost += hit_cost * weight;
      else if (c < comfort)
        cost += (comfort - c) * (comfort - c) * 2.0 * weight;
    }
    // Hugging the edges leaves no way out.
    const double edge_x = play_half_w - std::fabs(x), edge_y = play_half_h - std::fabs(y);
    if (edge_y < 50) cost += (50 - edge_y) * 0.6;
    if (edge_x < 40) cost += (40 - edge_x) * 0.6;
  }
  cost += std::fabs(y - goal.y) * goal.pull_y + std::fabs(x - goal.x) * goal.pull_x;
  return cost;
}

bool shootable(const GameObject& o) { return o.state == 2 && o.scale >= 99 && o.state_timer != 0 && o.hp > 0; }

// The thing to line up with: set pieces (bosses and their parts) first, then
// the nearest enemy ahead.
bool pick_target(double* tx, double* ty, bool* is_setpiece) {
  double best = 1e18;
  bool found = false;
  const double mx = px_of(player.x), my = px_of(player.y);
  const ObjectList* lists[3] = {&setpiece_list, &rear_setpiece_list, &enemy_list};
  for (int l = 0; l < 3; ++l)
    for (const GameObject* o = lists[l]->head; o; o = o->next) {
      if (!shootable(*o)) continue;
      for (int i = 0; i < 3; ++i) {
        if (o->hit_w[i] <= 0) continue;
        const bool circle = o->hit_w[i] == o->hit_h[i];
        const double x = circle ? px_of(offset_x(o->angle, o->hit_across[i], o->hit_along[i], o->x))
                                : px_of(o->x) + o->hit_along[i];
        const double y = circle ? px_of(offset_y(o->angle, o->hit_across[i], o->hit_along[i], o->y))
                                : px_of(o->y) + o->hit_across[i];
        if (x < mx + 20 || x > play_half_w + 10 || std::fabs(y) > play_half_h - 20) continue;
        // The boss's parts before the small fry; among them the nearest in height.
        const double d = (x - mx) * 0.2 + std::fabs(y - my) + (l < 2 ? -400 : 0);
        if (d < best) {
          best = d;
          *tx = x;
          *ty = y;
          *is_setpiece = l < 2;
          found = true;
        }
      }
    }
  return found;
}

bool pick_item(double* ix, double* iy) {
  double best = 1e18;
  bool found = false;
  for (const GameObject* i = item_list.head; i; i = i->next) {
    if (i->state != 1) continue;
    const double x = px_of(i->x), y = px_of(i->y);
    if (x < -play_half_w + 20) continue;  // leaving; not worth the chase
    const double d = length(x - px_of(player.x), y - px_of(player.y));
    if (d < best) {
      best = d;
      *ix = x;
      *iy = y;
      found = true;
    }
  }
  return found;
}

}  // namespace

void set_autopilot(bool on) {
  enabled = on;
  // The pilot's runs are not the player's: they keep no records.
  pilot_flying = on;
}
bool autopilot_enabled() { return enabled; }
void reset_autopilot() {
  charge_pressed_last_frame = false;
  notes.clear();
  notes_next.clear();
}

int autopilot_input() {
  std::vector<Threat> threats;
  notes_next.clear();
  add_bullets(threats);
  add_bodies(enemy_list, threats);
  add_bodies(setpiece_list, threats);
  add_bodies(rear_setpiece_list, threats);
  notes.swap(notes_next);

  // Only what can come near within the horizon matters.
  const double mx = px_of(player.x), my = px_of(player.y);
  const double own_reach = 5.3 * 1.4 * horizon + craft_radius + comfort;
  std::vector<const Threat*> near;
  for (const Threat& th : threats) {
    if (th.shape == Shape::Beam || length(th.x - mx, th.y - my) <= th.reach + own_reach) near.push_back(&th);
  }

  Goal goal{-190, 0, 0.6, 0.8};
  double tx = 0, ty = 0;
  bool target_is_setpiece = false;
  const bool has_target = pick_target(&tx, &ty, &target_is_setpiece);
  if (has_target) {
    goal.y = ty;
    if (target_is_setpiece) goal.x = std::clamp(tx - 200, -250.0, -120.0);
  }
  double ix, iy;
  if (pick_item(&ix, &iy) && ix < 120) {
    goal.x = ix;
    goal.y = iy;
    goal.pull_x = 1.0;
    goal.pull_y = 1.0;
  }

  static const Step steps[9] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  Step best = steps[0];
  double best_cost = 1e300;
  for (const Step first : steps) {
    double cost = 1e300;
    for (const Step second : steps) cost = std::min(cost, plan_cost(first, second, near, goal));
    if (cost < best_cost - 1e-9) {
      best_cost = cost;
      best = first;
    }
  }

  int bits = input_shot;
  if (best.h < 0) bits |= input_left;
  if (best.h > 0) bits |= input_right;
  if (best.v < 0) bits |= input_up;
  if (best.v > 0) bits |= input_down;

  // The charge: kept for set pieces in line ahead, or spent when cornered.
  const bool gauge_full = charge() >= gauge_max && charge_timer() == 0;
  const bool lined_up = has_target && target_is_setpiece && std::fabs(ty - my) < 24 && tx - mx < 400;
  const bool cornered = best_cost >= 2 * hit_cost;  // a hit predicted soon
  if (gauge_full && (lined_up || cornered) && !charge_pressed_last_frame) {
    bits |= input_charge;
    charge_pressed_last_frame = true;
  } else {
    charge_pressed_last_frame = false;
  }
  return bits;
}
