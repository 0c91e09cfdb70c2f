// One play frame, back to front: backgrounds, scenery, set pieces, enemies,
// effects, the player's shots and craft, enemy bullets, smoke, items,
// labels, then the HUD. A few steps carry game logic (the background scroll,
// the warning flag, the craft's proximity ring, the white fade, a shot's
// first frame); they run on every play frame whether or not pixels are drawn.
#include "play/renderer.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/pictures.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "play/backgrounds.h"
#include "play/game_math.h"
#include "play/hud.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/scroll.h"
#include "play/shots.h"

// Strength of a full-screen additive white box. Each drawn frame lowers it by 8 until it reaches
// 0, so a value of 40 shows at 40, 32, 24, 16 and 8 over five frames.
int16_t white_fade = 0;
// Additive strength of a full-screen white box drawn above the scenery and below the set pieces.
// Nothing in this renderer lowers it.
int32_t flash_level = 0;
// Additive strength of the glow pictures that draw_shield puts round the craft and the marker.
int32_t glow_level = 0;

namespace {

// Game angle to radians, as the game has always turned its pictures.
constexpr double radians_per_unit = 0.006135;

// Game positions are in 1/1024 px, and game position 0 maps to pixel 320 across and 224 down. For
// example, x = -320*1024 gives pixel 0. Division truncates toward zero, so a sum up to 1023 below
// zero also gives 0.
int32_t screen_x(int32_t x) { return (x + 320 * 1024) / 1024; }
int32_t screen_y(int32_t y) { return (y + 224 * 1024) / 1024; }

// The conversion is linear: 512 units become about 3.14 radians.
double turn(int32_t a) { return a * radians_per_unit; }
// Objects facing left (512) show their picture unturned.
double turn_from_left(int32_t a) { return wrap_angle(a - 512) * radians_per_unit; }

// A frame outside its row of 16 draws nothing (it never reaches the next row).
int32_t row_entry(const int32_t* table, int table_size, int32_t row, int32_t frame) {
  // A frame outside 0..15 gives picture 0. The index is also checked against table_size, so a bad
  // row gives 0 as well. For example, row 2 frame 3 reads entry 35.
  if (frame < 0 || frame > 15) return 0;
  const int32_t i = row * 16 + frame;
  return (i >= 0 && i < table_size) ? table[i] : 0;
}

// The colour of both full-screen flash boxes.
const uint32_t white = 0xFFFFFF;

// Walks the layer's list. A node whose angle is negative is drawn unturned, with its top-left at
// the position less draw_dx/draw_dy. Any other node is drawn rotated about its position.
void draw_scenery_layer(const SceneryLayer& layer) {
  for (const SceneryNode* s = layer.head; s; s = s->next) {
    if (s->shown != 1 || s->alpha <= 0) continue;
    if (s->alpha < 255) set_blend(BlendMode::Add, s->alpha);
    // A sprite index outside 0..79 draws picture 0.
    const int32_t pic = (s->sprite >= 0 && s->sprite < 80) ? scenery_sprites[s->sprite] : 0;
    if (s->angle < 0)
      draw_picture(screen_x(s->x) - s->draw_dx, screen_y(s->y) - s->draw_dy, pic);
    else
      draw_picture_rotated(screen_x(s->x), screen_y(s->y), 1.0, turn_from_left(s->angle), pic);
    if (s->alpha < 255) set_blend(BlendMode::None, 255);
  }
}

// Each of the four parts is drawn only when its kind is positive. It uses row part_kind at frame 8
// + part_frame, the second half of the row. A part_frame above 7 therefore draws picture 0.
// Enemies set parts_first so their parts sit beneath the body.
void draw_body(const GameObject& o, const int32_t* table, bool with_parts, bool parts_first) {
  auto parts = [&] {
    if (!with_parts) return;
    for (int i = 0; i < 4; ++i) {
      if (o.part_kind[i] <= 0) continue;
      draw_picture_rotated(screen_x(o.x + o.part_dx[i]), screen_y(o.y + o.part_dy[i]), 1.0,
                           turn_from_left(o.part_angle[i]), row_entry(table, 640, o.part_kind[i], 8 + o.part_frame[i]));
    }
  };
  if (parts_first) parts();
  // A scale above 97 snaps to full size. Otherwise the scale is a percentage: 50 draws at half
  // size.
  const double scale = o.scale > 97 ? 1.0 : o.scale / 100.0;
  draw_picture_rotated(screen_x(o.x), screen_y(o.y), scale, turn_from_left(o.angle), row_entry(table, 640, o.kind, o.frame));
  if (!parts_first) parts();
}

// Only objects whose state and scale are both nonzero are drawn, so a scale of 0 hides an object.
void draw_setpieces(const ObjectList& list, bool with_parts) {
  for (const GameObject* o = list.head; o; o = o->next)
    if (o->state != 0 && o->scale != 0) draw_body(*o, boss_sprites, with_parts, false);
}

// Rear pieces drawn flat: their first part offset is the drawing offset.
void draw_rear_flat() {
  // Draws without turning or scaling, at the object's position less part_dx[0]/part_dy[0].
  for (const GameObject* o = rear_setpiece_list.head; o; o = o->next)
    if (o->state != 0 && o->scale != 0)
      draw_picture(screen_x(o->x) - o->part_dx[0], screen_y(o->y) - o->part_dy[0],
                   row_entry(boss_sprites, 640, o->kind, o->frame));
}

void draw_effects() {
  for (const GameObject* e = effect_list.head; e; e = e->next) {
    // A kind 4 effect from frame 6 on, and a kind 8 effect from frame 2 on, show only on odd stage
    // frames, so they flicker.
    if (e->state == 0 || e->kind < 0 || e->kind > 8) continue;  // emitters (100..102) are invisible
    if (e->kind == 4 && e->frame >= 6 && stage_frame % 2 == 0) continue;
    if (e->kind == 8 && e->frame >= 2 && stage_frame % 2 == 0) continue;
    // Kind 4 is offset by a fixed 10 px. Any other kind is offset by its first hit box half-size.
    const int32_t dx = e->kind == 4 ? 10 : e->hit_w[0], dy = e->kind == 4 ? 10 : e->hit_h[0];
    draw_picture(screen_x(e->x) - dx, screen_y(e->y) - dy, row_entry(blast_sprites, 9 * 16, e->kind, e->frame));
  }
}

// Screen position of the centre of the craft's hit circle.
int32_t hit_centre_x() { return screen_x(player.x + player.hit_along[0] * 1024); }
// The first hit offsets are whole pixels, so they are scaled by 1024 before being added to the
// position.
int32_t hit_centre_y() { return screen_y(player.y + player.hit_across[0] * 1024); }

// The craft is hidden on every frame while invuln_timer is 200 or more. Below that, while the
// timer is still positive, it shows only on frames where stage_frame % 3 == 2, which is one frame
// in three.
bool craft_blinking() { return invuln_timer >= 200 || (invuln_timer > 0 && stage_frame % 3 != 2); }

void draw_shots() {
  // The first pass draws every live slot except bursts (state 4). shot_scale is in tenths, so 10
  // is full size.
  for (int s = 0; s < shot_slots; ++s) {
    if (shots.shot_state[s] <= 0 || shots.shot_state[s] == 4) continue;
    draw_picture_rotated(screen_x(shots.shot_x[s]), screen_y(shots.shot_y[s]), shots.shot_scale[s] / 10.0,
                         turn(shots.shot_angle[s]), row_entry(shot_sprites, 29 * 16, shots.shot_kind[s], shots.shot_frame[s]));
    // A shot's frame 0 picture is drawn exactly once. Moving the frame to 1 here is game state,
    // not drawing.
    if (shots.shot_frame[s] == 0) shots.shot_frame[s] = 1;
  }
  // The second pass draws bursts unturned and additively at 200. It covers only slots from 56 on,
  // so a state 4 slot below 56 is never drawn.
  set_blend(BlendMode::Add, 200);
  for (int s = 56; s < shot_slots; ++s) {
    if (shots.shot_state[s] != 4) continue;
    // Kind 27 follows the craft's blinking and is drawn with plain blending rather than
    // additively.
    if (shots.shot_kind[s] == 27) {
      if (craft_blinking()) continue;
      set_blend(BlendMode::None, 255);
    }
    draw_picture_rotated(screen_x(shots.shot_x[s]), screen_y(shots.shot_y[s]), shots.shot_scale[s] / 10.0, 0.0,
                         row_entry(shot_sprites, 29 * 16, shots.shot_kind[s], shots.shot_frame[s]));
  }
  set_blend(BlendMode::None, 255);
}

// What draw_craft hands to the later steps. shown stays false whenever the body was not drawn. e
// and f depend on the body pose.
struct CraftView {
  bool shown = false;
  int32_t sx = 0, sy = 0;  // screen position
  int32_t e = 0, f = 0;    // shield anchor
};

CraftView draw_craft() {
  CraftView v;
  v.sx = screen_x(player.x);
  v.sy = screen_y(player.y);
  const int32_t hx = hit_centre_x(), hy = hit_centre_y();
  // Once death_timer passes 1, nothing is drawn, not even the charge flash. The screen position is
  // still returned.
  if (death_timer > 1) return v;
  if (!craft_blinking()) {
    v.shown = true;
    // The pod shows only while weapon_ready() is below 129, and that same value turns it. Its
    // picture is chosen by loadout[2], clamped to 0..3.
    if (weapon_ready() < 129)
      draw_picture_rotated(v.sx - 11, v.sy - 29, 1.0, turn(weapon_ready()),
                           player_sprites[player_pic::charge_pod + std::clamp<int>(loadout[2], 0, 3)]);
    const int body = player_body_sprite(lean(), bank());
    draw_picture(v.sx - 62, v.sy - 51, player_sprites[body]);
    // The shield anchor follows the body picture, so the shield stays on the craft as it leans or
    // banks.
    if (body == player_pic::lean_back || body == player_pic::half_lean_back) {
      v.e = v.sx - 8;
      v.f = v.sy - 20;
    } else if (body == player_pic::bank_up || body == player_pic::half_bank_up) {
      v.e = v.sx - 11;
      v.f = v.sy - 12;
    } else {
      v.e = v.sx - 7;
      v.f = v.sy - 18;
    }
    draw_picture_rotated(v.sx, v.sy, 1.0, turn(player.angle), player_sprites[player_pic::arm + std::clamp<int>(loadout[0], 0, 3)]);
    // This is updated only while the craft is visible. Examples: a distance of 60 gives 60, a
    // distance of 30 is capped at 80, and 130 gives 0. draw_hint_and_ring reads it.
    danger_level() = std::clamp(120 - nearest_distance, 0, 80);
  }
  // The charge flash is drawn even while the craft blinks. At level 4 it uses blend 100, scale 0.8
  // and picture gauge_flash + 1.
  if (charge_flash() > 0) {
    set_blend(BlendMode::Add, 25 * charge_flash());
    draw_picture_rotated(hx, hy, 2.0 * charge_flash() / 10.0, 0.0,
                         player_sprites[player_pic::gauge_flash + charge_flash() % 3]);
    set_blend(BlendMode::None, 255);
  }
  return v;
}

void draw_hint_and_ring(const CraftView& v) {
  if (death_timer >= 2) return;
  const int32_t hx = hit_centre_x(), hy = hit_centre_y();
  const bool hint_time = current_stage == 1 && stage_frame >= 180 && stage_frame <= 360;
  // The stage-1 hint shows from frame 180 to 360, skipping every fourth frame.
  if (hint_time && stage_frame % 4 != 0) draw_picture(v.sx - 13, v.sy + 15, player_sprites[player_pic::hint]);
  // The ring needs the craft not to be invulnerable, and either danger or the hint window.
  if (invuln_timer != 0 || !(danger_level() > 0 || hint_time)) return;
  // The ring breathes in and out, faster when a bullet is very close.
  if (danger_level() == 80 || stage_frame % 2 == 0) {
    ring_step() += ring_direction();
    if (ring_step() > 4)
      ring_direction() = -1;
    else if (ring_step() <= 1)
      ring_direction() = 1;
  }
  // The ring spins 32 units every frame, whether or not its size steps.
  ring_angle() += 32;
  draw_picture_rotated(hx, hy, (ring_step() + 10) / 10.0, turn(ring_angle()), player_sprites[player_pic::ring]);
}

void draw_shield(const CraftView& v) {
  if (shield_level > 0 && v.shown) {
    // The emitter and bubble flip between two pictures every 2 stage frames.
    const int frame = (stage_frame / 2) % 2;
    draw_picture(v.e - 10, v.f - 8, player_sprites[player_pic::shield_emitter + frame]);
    // The bubble is faint at shield level 1 and brighter at any higher level.
    set_blend(BlendMode::Add, shield_level == 1 ? 70 : 125);
    draw_picture_rotated(v.e, v.f, 1.0, 0.0, player_sprites[player_pic::shield_bubble + frame]);
    set_blend(BlendMode::None, 255);
  }
  // smoke_block is used as the alpha of a four-frame flash. It is drawn whether or not the craft
  // is shown.
  if (smoke_block > 0) {
    set_blend(BlendMode::Alpha, smoke_block);
    draw_picture(v.sx - 59, v.sy - 58, shield_flash[(stage_frame / 4) % 4]);
    set_blend(BlendMode::None, 255);
  }
  if (glow_level > 0) {
    set_blend(BlendMode::Add, glow_level);
    // The craft's glow is drawn only while life() is positive. The marker's glow is drawn only
    // when marker_x is at least -511999.
    if (life() > 0) draw_picture_rotated(v.sx - 20, v.sy, 1.0, 0.0, stage7_player_sprites[(stage_frame / 4) % 4]);
    if (marker_x >= -511999)
      draw_picture_rotated(screen_x(marker_x), screen_y(marker_y), 1.0, 0.0, stage7_player_sprites[4 + (stage_frame / 4) % 4]);
    set_blend(BlendMode::None, 255);
  }
}

// A horizontal beam burns from its bullet to the left edge: its picture
// repeats along it.
void draw_beam(const GameObject& b) {
  const int32_t pic = row_entry(bullet_sprites, 47 * 16, b.kind, b.frame);
  int w = 0, h = 0;
  if (!picture_size(pic, &w, &h) || w <= 0) return;
  // Tiles leftward from one picture width left of the bullet. With the bullet at x 300 and w 100,
  // tiles go at 200, 100 and 0; -100 fails the test. An unknown size draws nothing.
  for (int32_t left = screen_x(b.x) - w; left > -w; left -= w) draw_picture(left, screen_y(b.y) - h / 2, pic);
}

void draw_bullets() {
  for (const GameObject* b = enemy_bullet_list.head; b; b = b->next) {
    if (b->state == 0) continue;
    // A frame below 8 with hit_w[0] of 10000 or more is a beam. Frames 8 and up draw row 0, using
    // scale and age as picture offsets.
    if (b->frame < 8 && b->hit_w[0] >= 10000) {
      draw_beam(*b);
    } else if (b->frame < 8) {
      // work_i[6] is a percentage scale, and 0 means full size.
      const double scale = b->work_i[6] != 0 ? b->work_i[6] / 100.0 : 1.0;
      draw_picture_rotated(screen_x(b->x), screen_y(b->y), scale, turn(b->angle),
                           row_entry(bullet_sprites, 47 * 16, b->kind, b->frame));
    } else {
      draw_picture(screen_x(b->x) - b->scale, screen_y(b->y) - b->age, row_entry(bullet_sprites, 47 * 16, 0, b->frame));
    }
    if (b->drop > 0)  // the muzzle flash where it was fired
      draw_picture_rotated(screen_x(b->work_a), screen_y(b->work_b), 1.0, turn(b->work_e),
                           row_entry(bullet_sprites, 47 * 16, b->kind, 0));
  }
}

void draw_smoke() {
  for (const GameObject* s = smoke_list.head; s; s = s->next) {
    // Puffs (kinds 1 and 3) clamp their frame to 0..7. Rings (kind 2) show only on even counters,
    // at work_a tenths of full size. Any other kind is not drawn.
    if (s->kind == 1 || s->kind == 3) {
      draw_picture(screen_x(s->x) - s->hit_along[0], screen_y(s->y) - s->hit_across[0],
                   hud_sprites[hud_pic::smoke_puff + std::clamp(s->frame, 0, 7)]);
    } else if (s->kind == 2 && s->counter % 2 == 0) {
      set_blend(BlendMode::Add, 200);
      draw_picture_rotated(screen_x(s->x), screen_y(s->y), s->work_a / 10.0, 0.0,
                           hud_sprites[hud_pic::smoke_ring + std::clamp(s->frame, 0, 3)]);
      set_blend(BlendMode::None, 255);
    }
  }
}

void draw_items() {
  for (const GameObject* i = item_list.head; i; i = i->next)
    if (i->state != 0)
      draw_picture(screen_x(i->x) - i->hit_w[0], screen_y(i->y) - i->hit_h[0], hud_sprites[hud_pic::item + std::clamp(i->frame, 0, 2)]);
}

void draw_popups() {
  for (const PopupLabel* p = popup_list.head; p; p = p->next) {
    const int32_t pic = popup_label_picture(p->label);
    // Labels below 25, and labels 35..44, are drawn centred at 1.5 times size. Labels 25..34 are
    // the warning, at a fixed screen spot. Labels 45 and up show on every frame until age 80, then
    // on even ages only.
    if (p->label < 25 || (p->label >= 35 && p->label <= 44)) {
      draw_picture_rotated(screen_x(p->x), screen_y(p->y), 1.5, 0.0, pic);
    } else if (p->label <= 34) {
      // The boss warning.
      if (current_stage >= 1 && current_stage <= 6) warning_shown = 1;
      draw_picture(107, 180, pic);
      if (p->age > 50) draw_boss_names();
    } else if (p->age % 2 == 0 || p->age < 80) {
      draw_picture(screen_x(p->x), screen_y(p->y), pic);
    }
  }
}

}  // namespace

// Once clear_timer passes 200, only the results screen is drawn. None of the logic steps below
// run: the rows, ring, shot frames and white fade all hold still.
void draw_play_screen() {
  if (clear_timer > 200) {
    draw_results();
    return;
  }
  // The rows are set and stepped before the far layer is drawn, so it draws this frame's
  // positions.
  set_background_parameters();
  background_step();
  draw_far_layer();
  // On stage 4 every scenery layer lies behind the near layer. Other stages draw their layers
  // after it: stage 7 draws the first two, and the rest draw four.
  if (current_stage == 4)
    for (const SceneryLayer& layer : scenery_layers) draw_scenery_layer(layer);
  if (current_stage == 7) {
    // The stage-7 backdrop box is drawn only while its red component is positive.
    if (backdrop_red > 0) draw_box(0, 0, screen_w, screen_h, make_colour(backdrop_red, backdrop_green, backdrop_blue));
    if (fade_level > 0) {
      set_blend(BlendMode::Alpha, fade_level);
      draw_picture(0, 0, scenery_sprites[1]);
      draw_picture(320, 0, scenery_sprites[1]);
      draw_picture(16, 16, scenery_sprites[2]);
      set_blend(BlendMode::None, 255);
    }
  }
  // The rear list is drawn rotated behind the near layer on stages 5 and 7. It is drawn flat on
  // stages 3 and 6 before the main set pieces, and on stage 4 after them.
  if (current_stage == 5 || current_stage == 7) draw_setpieces(rear_setpiece_list, false);
  draw_near_layer();
  if (current_stage != 4) {
    const int layers = current_stage == 7 ? 2 : 4;
    for (int i = 0; i < layers; ++i) draw_scenery_layer(scenery_layers[i]);
  }
  if (flash_level > 0) {
    set_blend(BlendMode::Add, flash_level);
    draw_box(0, 0, screen_w, screen_h, white);
    set_blend(BlendMode::None, 255);
  }
  if (current_stage == 3 || current_stage == 6) draw_rear_flat();
  draw_setpieces(setpiece_list, true);
  if (current_stage == 4) draw_rear_flat();
  if (current_stage == 7) draw_scenery_layer(scenery_layers[2]);
  // Enemies draw their parts first, beneath the body.
  for (const GameObject* o = enemy_list.head; o; o = o->next)
    if (o->state != 0 && o->scale != 0) draw_body(*o, enemy_sprites, true, true);
  draw_effects();
  draw_shots();
  const CraftView craft = draw_craft();
  // Slot 87, already drawn in draw_shots, is drawn again here above the craft.
  if (loadout[2] == 3 && shots.shot_state[87] == 4) {
    set_blend(BlendMode::Add, 200);
    draw_picture_rotated(screen_x(shots.shot_x[87]), screen_y(shots.shot_y[87]), 1.0, 0.0,
                         row_entry(shot_sprites, 29 * 16, shots.shot_kind[87], shots.shot_frame[87]));
    set_blend(BlendMode::None, 255);
  }
  // The ring and shield go on top of the craft, and enemy bullets go on top of both.
  draw_hint_and_ring(craft);
  draw_shield(craft);
  draw_bullets();
  draw_smoke();
  draw_items();
  draw_popups();
  // A red additive circle is drawn while blast_x is below 10000.
  if (blast_x < 10000) {
    set_blend(BlendMode::Add, 128);
    draw_circle(blast_x, blast_y, blast_radius, make_colour(255, 0, 0));
    set_blend(BlendMode::None, 255);
  }
  if (white_fade > 0) {
    set_blend(BlendMode::Add, white_fade);
    draw_box(0, 0, screen_w, screen_h, white);
    set_blend(BlendMode::None, 255);
    // The fade decays only after it is drawn, so it shows at its full value first.
    white_fade = static_cast<int16_t>(std::max(white_fade - 8, 0));
  }
  // The HUD and stage texts come last, over everything.
  draw_hud();
  draw_stage_texts();
}
