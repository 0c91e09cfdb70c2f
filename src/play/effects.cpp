// Explosions, debris and sparks (effect_list), smoke puffs and rings
// (smoke_list) and rising labels (popup_list). None of them touch anything.
#include "play/effects.h"

#include "core/audio.h"
#include "core/game_state.h"
#include "play/game_math.h"
#include "play/scroll.h"

// Stage 7's drift multiplier, kept across calls: 1 before progress 3800, then up by one every
// eighth stage frame to at most 4, and past progress 5100 back down toward 1.
int32_t effect_drift7 = 1;

namespace {

struct EffectKind {
  int32_t offset_w, offset_h;  // sprite centring offset
  int sound;                   // played on activation, 0 for none
  int32_t frames;              // animation frames
  // Kind 0, with step 3 and last_age 11: from a tick of 0, the frame advances every fourth update
  // and the effect goes when age reaches 12, 48 updates after its spawn, delay included.
  int32_t step;                // a frame advances once tick exceeds this
  int32_t last_age;            // removed once age exceeds this
};

constexpr EffectKind effect_kinds[9] = {
    {100, 100, 17, 12, 3, 11},  // 0: large explosion
    {48, 48, 5, 12, 3, 11},     // 1: medium explosion
    {24, 24, 5, 12, 2, 11},     // 2: small explosion
    {10, 10, 0, 5, 4, 4},       // 3: debris, sparks
    {10, 10, 0, 6, 6, 5},       // 4: flickering debris
    {99, 156, 16, 12, 4, 11},   // 5: tall blast
    {53, 51, 0, 4, 8, 3},       // 6: blast spray
    {20, 23, 0, 5, 2, 4},       // 7: beam spark
    {40, 40, 0, 7, 3, 6},       // 8: forward spark
};

// An emitter ages on every update and goes on its 16th; from a tick of 0, it spawns an explosion
// of kind (its kind - 100) at ticks 8 and 16.
constexpr int32_t emitter_last_age = 15;

bool is_emitter(int32_t kind) { return kind >= 100 && kind <= 102; }
bool is_known_effect(int32_t kind) { return (kind >= 0 && kind <= 8) || is_emitter(kind); }

// Velocity is speed times the table cosine and sine of angle.
GameObject* add_effect(ObjectList& list, int32_t kind, int32_t x, int32_t y, int32_t angle, int32_t speed,
                       int32_t delay) {
  GameObject* e = new_object();
  e->state = 1;
  e->delay = delay;
  e->kind = kind;
  e->x = x;
  e->y = y;
  e->angle = angle;
  e->speed = speed;
  e->vx = speed * table_cos(angle);
  e->vy = speed * table_sin(angle);
  append_object(list, e);
  return e;
}

// How far the terrain drags effects along: the scroll moves them with it.
int32_t drift_factor() {
  // Multiplies the scroll in move_effect: 8 in stages 1 and 2, 1 in stages 3 to 6.
  if (current_stage <= 2) return 8;
  if (current_stage <= 6) return 1;
  // Stage 7: the drift builds up through the middle of the stage and dies away.
  if (scroll_progress < 3800) {
    // Called once per moving effect, so an eighth frame with several effects steps it several
    // times.
    effect_drift7 = 1;
  } else if (stage_frame % 8 == 0) {
    if (scroll_progress < 5100) {
      if (effect_drift7 < 4) ++effect_drift7;
    } else {
      --effect_drift7;
      if (effect_drift7 < 1) effect_drift7 = 1;
    }
  }
  return effect_drift7;
}

// Kinds 5 and 6 slide with the scroll at fixed rates, ignoring speed; kind 5 drops a blast spray
// (kind 6) at y 260 px on its 4th and 16th moves.
void move_effect(GameObject& e) {
  if (e.kind == 5) {
    e.x -= 16 * scroll_speed;
    ++e.counter;
    if (e.counter == 4 || e.counter == 16) spawn_effect(0, effect_list, e.x, 260 * 1024, 0, 0, 6, 0);
    return;
  }
  if (e.kind == 6) {
    e.x -= 16 * scroll_speed;
    e.y -= 8 * scroll_speed;
    return;
  }
  // Recomputed each move so the speed that animate_effect lowers takes effect; only kind 8 skips
  // the terrain drift.
  e.vx = e.speed * table_cos(e.angle);
  e.vy = e.speed * table_sin(e.angle);
  e.x += e.vx;
  e.y += e.vy;
  if (e.kind == 8) return;
  const int32_t d = drift_factor();
  e.x -= d * scroll_speed;
  e.y -= d * scroll_speed_y;
}

// Runs while an effect still waits too, so its delay counts toward its life.
void animate_effect(GameObject& e) {
  ++e.tick;
  if (is_emitter(e.kind)) {
    ++e.age;
    if (e.tick % 8 == 0) spawn_effect(0, effect_list, e.x, e.y, 0, 0, e.kind - 100, 0);
    return;
  }
  const EffectKind& k = effect_kinds[e.kind];
  if (e.tick > k.step) {
    ++e.age;
    e.tick = 0;
    e.frame = (e.frame + 1) % k.frames;
    if (e.speed > 2) --e.speed;
  }
}

int32_t last_age(int32_t kind) {
  return is_emitter(kind) ? emitter_last_age : effect_kinds[kind].last_age;
}

int32_t clamp_between(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

// The debris count is count / 2 rounded up (5 gives 3); each piece takes three draws in a fixed
// order, for its delay, angle and extra speed.
GameObject* spawn_effect(int32_t speed, ObjectList& list, int32_t x, int32_t y, int32_t debris_speed,
                         int32_t debris_kind, int32_t kind, int32_t count) {
  GameObject* main = add_effect(list, kind, x, y, 512, speed, 0);
  for (int32_t i = 0; i < count; i += 2) {
    const int32_t r1 = game_rand();
    const int32_t r2 = game_rand();
    const int32_t r3 = game_rand();
    add_effect(list, debris_kind, x, y, r2 % 1024, debris_speed + r3 % 6, r1 % 4);
  }
  return main;
}

// Four kind-3 sparks; with shot kind 9 and a target hp of 0 or more, each also gets a forward
// spark (kind 8) within 64 of angle 0.
void spawn_hit_sparks(ObjectList& list, int32_t x, int32_t y, int32_t shot_kind, int32_t target_hp) {
  for (int i = 0; i < 4; ++i) {
    const int32_t r1 = game_rand();
    const int32_t r2 = game_rand();
    add_effect(list, 3, x, y, r1 % 600 + 300, r2 % 32 + 4, 0);
    if (shot_kind == 9 && target_hp >= 0) {
      const int32_t r3 = game_rand();
      const int32_t r4 = game_rand();
      add_effect(list, 8, x, y, wrap_angle(r3 % 128 - 64), r4 % 48 + 32, 0);
    }
  }
}

void spawn_smoke(int32_t angle, ObjectList& list, int32_t x, int32_t y, int32_t kind) {
  angle = wrap_angle(angle);
  // Centred positions are shifted into a 640 by 448 px area; a puff outside it is never created.
  const int64_t sx = static_cast<int64_t>(x) + 320 * 1024, sy = static_cast<int64_t>(y) + 224 * 1024;
  if (sx < 0 || sx > 640 * 1024 || sy < 0 || sy > 448 * 1024) return;
  GameObject* s = new_object();
  s->state = 1;
  s->speed = 1;
  s->x = x;
  s->y = y;
  s->angle = angle;
  s->vx = table_cos(angle);
  s->vy = table_sin(angle);
  s->hit_w[0] = 2;
  s->hit_h[0] = 2;
  s->kind = kind;
  append_object(list, s);
}

void spawn_popup(PopupList& list, int32_t x, int32_t y, int32_t label, int32_t half_w, int32_t half_h) {
  // x and y are the label's centre and p keeps its top-left corner, so half_w 20 keeps the corner
  // 40 px inside the right bound.
  PopupLabel* p = new PopupLabel{};
  p->label = label;
  // The whole label stays on the playfield.
  p->x = clamp_between(x - half_w * 1024, -play_half_w * 1024, (play_half_w - 2 * half_w) * 1024);
  p->y = clamp_between(y - half_h * 1024, -play_half_h * 1024, (play_half_h - 2 * half_h) * 1024);
  append_popup(list, p);
}

void update_effects() {
  for (GameObject* e = effect_list.head; e;) {
    if (!is_known_effect(e->kind)) {
      // Nothing would ever age it: it goes at once rather than living on
      // unseen until the stage ends.
      GameObject* next = e->next;
      unlink_object(effect_list, e);
      e = next;
      continue;
    }
    // Delay 0 activates on the first update (--delay gives -1), delay 3 on the fourth; only kinds
    // 0 to 8 take sizes and a sound.
    if (e->state == 1 && --e->delay < 0) {
      if (e->kind >= 0 && e->kind <= 8) {
        e->hit_w[0] = effect_kinds[e->kind].offset_w;
        e->hit_h[0] = effect_kinds[e->kind].offset_h;
        if (effect_kinds[e->kind].sound) play_se(effect_kinds[e->kind].sound, e->x);
      }
      e->state = 2;
    }
    if (e->state == 2) move_effect(*e);
    animate_effect(*e);
    GameObject* next = e->next;
    if (e->age > last_age(e->kind)) unlink_object(effect_list, e);
    e = next;
  }
}

void update_smoke() {
  walk_list(smoke_list, [](GameObject* s) {
    if (s->kind == 2) {
      // An expanding ring.
      ++s->counter;
      // The ring's size grows until work_a reaches 40, a size of 180 (40 * 45 / 10), and it is
      // marked done after 51 counts.
      s->frame = s->counter <= 35 ? 0 : s->counter <= 40 ? 1 : s->counter <= 45 ? 2 : 3;
      if (s->counter > 50) s->state = 0;
      if (s->work_a < 40) ++s->work_a;
      s->hit_w[0] = s->hit_h[0] = s->work_a * 45 / 10;
      return;
    }
    // A puff that drifts left and thins out.
    if (s->state == 1) {
      s->vx = s->vy = 0;
      s->angle = 512;
      s->hit_along[0] = s->hit_across[0] = 11;
      s->work_a = s->work_b = s->work_c = s->work_d = s->work_e = 0;
      s->speed = 40;
      s->frame = 0;
      s->state = 2;
    }
    // Always angle 512 at speed 40, whatever the stored angle; the frame steps every fourth count
    // and passing 7 marks it done, about 32 updates.
    s->vx = 40 * table_cos(512);
    s->vy = 40 * table_sin(512);
    s->x += s->vx;
    s->y += s->vy;
    s->counter = (s->counter + 1) % 65535;
    if (s->counter % 4 == 0) ++s->frame;
    if (s->frame > 7) s->state = 0;
  });
}

void update_popups() {
  for (PopupLabel* p = popup_list.head; p;) {
    ++p->age;
    // Half a pixel up (512 of 1024) per update; swapped and cycled labels stay within their own
    // lifetime class.
    p->y -= 512;
    if ((p->label == 2 || p->label == 3) && p->age % 4 == 0) p->label = 5 - p->label;
    if (p->label >= 25 && p->label <= 34 && p->age % 2 == 0) p->label = p->label == 34 ? 25 : p->label + 1;
    int32_t lifetime = 60;
    if (p->label >= 25 && p->label <= 34)
      lifetime = 240;
    else if (p->label == 39 || p->label == 40 || p->label == 43 || p->label == 44)
      lifetime = 200;
    else if (p->label > 44)
      lifetime = 100;
    PopupLabel* next = p->next;
    if (p->age > lifetime) unlink_popup(popup_list, p);
    p = next;
  }
}
