// The play screen's layers, back to front, and the blend each translucent
// layer is drawn with: what the player sees where things overlap.
//
// Every layer gets a solid square of a colour of its own round one point
// (each later layer a little smaller, so each one keeps an edge in view).
// Each layer is first drawn alone to learn which pixels it covers; the
// whole screen drawn with every layer at once must then show, at every
// pixel, the colour of the last layer (in the game's drawing order) that
// covers it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "play/effects.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/renderer.h"
#include "play/scroll.h"
#include "play/shots.h"
#include "test_support.h"

namespace {

// The point every layer is drawn round: the craft's place on the screen.
constexpr int cx = 320, cy = 300;
int32_t unit_x(int sx) { return (sx - 320) * 1024; }
int32_t unit_y(int sy) { return (sy - 224) * 1024; }

struct Table {
  int32_t* entries;
  size_t size;
};
template <size_t N>
Table whole(int32_t (&table)[N]) {
  return {table, N};
}
const Table picture_tables[] = {
    whole(player_sprites),  whole(shield_flash),     whole(shot_sprites),   whole(bullet_sprites),
    whole(enemy_sprites),   whole(boss_sprites),     whole(blast_sprites),  whole(scenery_sprites),
    whole(back_strips_far), whole(back_strips_near), whole(warning_banner), whole(hud_sprites),
    whole(stage7_player_sprites),
};

using Frame = std::vector<uint32_t>;

// A stage with every picture table empty, nothing in the lists, the craft
// at (cx, cy) with a shield, and nothing that changes from one drawing to
// the next.
class PlayScreen : public ::testing::Test {
 public:
  // Once per test: the stage started, its pictures and every start-up
  // picture out of the tables.
  void begin(int stage) {
    stage_ = stage;
    fresh_run(stage);
    ASSERT_TRUE(stage_start());
    load_stage_pictures(0);
    for (const Table& t : picture_tables)
      for (size_t i = 0; i < t.size; ++i) {
        blanked_.push_back({&t.entries[i], t.entries[i]});
        t.entries[i] = 0;
      }
    reset();
  }
  // Before each drawing: nothing placed yet.
  void reset() {
    take_back_pictures();
    empty_everything();
    stage_frame = stage_ == 1 ? 3500 : 300;  // stage 1: its near layer has come up
    player.x = unit_x(cx);
    player.y = unit_y(cy);
    player.angle = 0;
    lean() = bank() = 0;
    weapon_ready() = 0;
    charge_flash() = 0;
    loadout[0] = loadout[1] = loadout[2] = 0;
    invuln_timer = death_timer = 0;
    smoke_block = 0;
    shield_level = 1;
    nearest_distance = 640;
    white_fade = 0;
    flash_level = glow_level = 0;
    blast_x = blast_y = 10000;
    blast_radius = 0;
    marker_x = -512000;
    backdrop_red = backdrop_green = backdrop_blue = 0;
    fade_level = 0;
    if (stage_ == 1) near_row_y = 100;
    rows_[0] = far_row_y;
    rows_[1] = near_row_y;
    rows_[2] = scroll_speed;
    rows_[3] = scroll_speed_y;
  }
  void TearDown() override {
    take_back_pictures();
    for (auto it = blanked_.rbegin(); it != blanked_.rend(); ++it) *it->first = it->second;
    blanked_.clear();
    empty_everything();
  }
  void take_back_pictures() {
    for (auto it = swapped_.rbegin(); it != swapped_.rend(); ++it) *it->first = it->second;
    swapped_.clear();
    for (int h : made_) delete_picture(h);
    made_.clear();
  }
  static void empty_everything() {
    for (ObjectList* list : {&setpiece_list, &rear_setpiece_list, &enemy_list, &enemy_bullet_list, &effect_list,
                             &item_list, &smoke_list})
      empty_list(*list);
    empty_popups(popup_list);
    for (SceneryLayer& layer : scenery_layers) empty_scenery(layer);
    reset_shots();
  }
  void swap_in(int32_t* entry, int32_t value) {
    swapped_.push_back({entry, *entry});
    *entry = value;
  }
  // A solid w x h picture of one colour in a table entry.
  void install(int32_t* entry, int w, int h, uint32_t colour) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, colour);
    const int handle = make_picture(w, h, pixels.data());
    made_.push_back(handle);
    swap_in(entry, handle);
  }
  void install_square(int32_t* entry, int half, uint32_t colour) { install(entry, 2 * half, 2 * half, colour); }
  // One drawing of the play screen from the same starting state.
  // ground: the colour the screen holds before the play screen is drawn.
  Frame draw(uint32_t ground = 0) {
    far_row_y = rows_[0];
    near_row_y = rows_[1];
    scroll_speed = rows_[2];
    scroll_speed_y = rows_[3];
    far_y_fraction = near_y_fraction = 0;
    clear_framebuffer();
    if (ground != 0) draw_box(0, 0, screen_w, screen_h, ground);
    draw_play_screen();
    return Frame(framebuffer(), framebuffer() + screen_w * screen_h);
  }
  int stage_ = 1;
  std::vector<std::pair<int32_t*, int32_t>> blanked_, swapped_;
  std::vector<int> made_;
  int32_t rows_[4] = {};
};

// ---------------------------------------------------------------- the layers

using Place = std::function<void(PlayScreen&, uint32_t colour, int half)>;
struct Layer {
  const char* name;
  Place place;
};

GameObject* node(ObjectList& list, int32_t kind, int sx, int sy) {
  GameObject* o = new_object();
  o->state = 2;
  o->kind = kind;
  o->frame = 0;
  o->scale = 100;
  o->angle = 512;
  o->x = unit_x(sx);
  o->y = unit_y(sy);
  append_object(list, o);
  return o;
}

Layer far_layer() {
  return {"far layer", [](PlayScreen& s, uint32_t colour, int) {
            for (int i = 1; i < 19; ++i) s.install(&back_strips_far[i], 160, far_tile_height(), colour);
          }};
}
Layer near_layer() {
  return {"near layer", [](PlayScreen& s, uint32_t colour, int) {
            for (int i = 1; i < 39; ++i) s.install(&back_strips_near[i], 160, 160, colour);
          }};
}
Layer scenery(int index) {
  static const char* names[4] = {"scenery layer 0", "scenery layer 1", "scenery layer 2", "scenery layer 3"};
  return {names[index], [index](PlayScreen& s, uint32_t colour, int half) {
            SceneryNode* n = new_scenery();
            n->shown = 1;
            n->alpha = 255;
            n->angle = 512;
            n->sprite = 10 + index;
            n->x = unit_x(cx);
            n->y = unit_y(cy);
            s.install_square(&scenery_sprites[n->sprite], half, colour);
            append_scenery(scenery_layers[index], n);
          }};
}
// Stages 5 and 7: the rear list drawn like set pieces, behind the near layer.
Layer rear_as_setpieces() {
  return {"rear set pieces", [](PlayScreen& s, uint32_t colour, int half) {
            node(rear_setpiece_list, 30, cx, cy);
            s.install_square(&boss_sprites[30 * 16], half, colour);
          }};
}
// Stages 3, 4 and 6: drawn flat, their first part offset the drawing offset.
Layer rear_flat() {
  return {"rear set pieces (flat)", [](PlayScreen& s, uint32_t colour, int half) {
            GameObject* o = node(rear_setpiece_list, 30, cx, cy);
            o->part_dx[0] = o->part_dy[0] = half;
            s.install_square(&boss_sprites[30 * 16], half, colour);
          }};
}
Layer setpiece() {
  return {"set piece", [](PlayScreen& s, uint32_t colour, int half) {
            node(setpiece_list, 31, cx, cy);
            s.install_square(&boss_sprites[31 * 16], half, colour);
          }};
}
// A part is drawn after its body; both sit on one node, the part on top.
Layer setpiece_part() {
  return {"set piece's part", [](PlayScreen& s, uint32_t colour, int half) {
            GameObject* o = setpiece_list.tail ? setpiece_list.tail : node(setpiece_list, 31, cx, cy);
            o->part_kind[0] = 32;
            s.install_square(&boss_sprites[32 * 16 + 8], half, colour);
          }};
}
// An enemy's parts are drawn before its body.
Layer enemy_part() {
  return {"enemy's part", [](PlayScreen& s, uint32_t colour, int half) {
            GameObject* o = enemy_list.tail ? enemy_list.tail : node(enemy_list, 33, cx, cy);
            o->part_kind[0] = 34;
            s.install_square(&enemy_sprites[34 * 16 + 8], half, colour);
          }};
}
Layer enemy() {
  return {"enemy", [](PlayScreen& s, uint32_t colour, int half) {
            if (!enemy_list.tail) node(enemy_list, 33, cx, cy);
            s.install_square(&enemy_sprites[33 * 16], half, colour);
          }};
}
Layer effect() {
  return {"effect", [](PlayScreen& s, uint32_t colour, int half) {
            GameObject* o = node(effect_list, 1, cx, cy);
            o->hit_w[0] = o->hit_h[0] = half;
            s.install_square(&blast_sprites[1 * 16], half, colour);
          }};
}
Layer player_shot() {
  return {"player shot", [](PlayScreen& s, uint32_t colour, int half) {
            shots.shot_state[0] = 2;
            shots.shot_kind[0] = 1;
            shots.shot_frame[0] = 1;
            shots.shot_scale[0] = 10;
            shots.shot_x[0] = unit_x(cx);
            shots.shot_y[0] = unit_y(cy);
            s.install_square(&shot_sprites[1 * 16 + 1], half, colour);
          }};
}
// The charge pod is centred 11 px left of and 29 px above the craft.
Layer charge_pod() {
  return {"charge pod", [](PlayScreen& s, uint32_t colour, int half) {
            s.install_square(&player_sprites[player_pic::charge_pod], half + 11, colour);
          }};
}
// The body has its own size: its top-left is 62 px left of and 51 px above
// the craft's position.
Layer craft_body() {
  return {"craft", [](PlayScreen& s, uint32_t colour, int) {
            s.install(&player_sprites[player_pic::neutral], 124, 102, colour);
          }};
}
Layer craft_arm() {
  return {"craft's arm", [](PlayScreen& s, uint32_t colour, int half) {
            s.install_square(&player_sprites[player_pic::arm], half, colour);
          }};
}
// The shield's emitter, top-left 17 px left of and 26 px above the craft.
Layer shield_emitter() {
  return {"shield emitter", [](PlayScreen& s, uint32_t colour, int half) {
            for (int f = 0; f < 2; ++f) s.install(&player_sprites[player_pic::shield_emitter + f], half + 17, 60, colour);
          }};
}
Layer enemy_bullet() {
  return {"enemy bullet", [](PlayScreen& s, uint32_t colour, int half) {
            GameObject* b = node(enemy_bullet_list, 3, cx, cy);
            b->frame = 1;
            b->angle = 0;
            s.install_square(&bullet_sprites[3 * 16 + 1], half, colour);
          }};
}
Layer smoke_puff() {
  return {"smoke", [](PlayScreen& s, uint32_t colour, int half) {
            GameObject* o = node(smoke_list, 1, cx, cy);
            o->hit_along[0] = o->hit_across[0] = half;
            s.install_square(&hud_sprites[hud_pic::smoke_puff], half, colour);
          }};
}
Layer item() {
  return {"item", [](PlayScreen& s, uint32_t colour, int half) {
            GameObject* o = node(item_list, 0, cx, cy);
            o->hit_w[0] = o->hit_h[0] = half;
            s.install_square(&hud_sprites[hud_pic::item], half, colour);
          }};
}
// A multiplier label (62: x2), drawn with its top-left at its position.
Layer label() {
  return {"label", [](PlayScreen& s, uint32_t colour, int half) {
            spawn_popup(popup_list, unit_x(cx - half), unit_y(cy - half), 62, 20, 13);
            s.install_square(&hud_sprites[hud_pic::multiplier], half, colour);
          }};
}

// The drawing order of each stage, back to front.
std::vector<Layer> order_of_stage(int stage) {
  std::vector<Layer> v{far_layer()};
  if (stage == 4)
    for (int i = 0; i < 4; ++i) v.push_back(scenery(i));
  if (stage == 5 || stage == 7) v.push_back(rear_as_setpieces());
  v.push_back(near_layer());
  if (stage != 4)
    for (int i = 0; i < (stage == 7 ? 2 : 4); ++i) v.push_back(scenery(i));
  if (stage == 3 || stage == 6) v.push_back(rear_flat());
  v.push_back(setpiece());
  v.push_back(setpiece_part());
  if (stage == 4) v.push_back(rear_flat());
  if (stage == 7) v.push_back(scenery(2));
  for (Layer l : {enemy_part(), enemy(), effect(), player_shot(), charge_pod(), craft_body(), craft_arm(),
                  shield_emitter(), enemy_bullet(), smoke_puff(), item(), label()})
    v.push_back(l);
  return v;
}

uint32_t colour_of(size_t k) {
  return make_colour(static_cast<int>(30 + 9 * k), static_cast<int>(230 - 8 * k), static_cast<int>(60 + 5 * k));
}

// Half-sizes falling by 5 px a layer, the craft's body (62 px either side)
// falling in its place among them.
int half_of(size_t k, size_t body_index) { return 62 + 5 * (static_cast<int>(body_index) - static_cast<int>(k)); }

}  // namespace

class LayerOrder : public PlayScreen, public ::testing::WithParamInterface<int> {};

TEST_P(LayerOrder, EachLayerCoversThoseDrawnBeforeIt) {
  const int stage = GetParam();
  const std::vector<Layer> layers = order_of_stage(stage);
  size_t body = 0;
  for (size_t k = 0; k < layers.size(); ++k)
    if (std::string(layers[k].name) == "craft") body = k;
  // Each layer alone, and none: what each one covers.
  begin(stage);
  const Frame empty = draw();
  std::vector<Frame> alone;
  for (size_t k = 0; k < layers.size(); ++k) {
    reset();
    layers[k].place(*this, colour_of(k), half_of(k, body));
    alone.push_back(draw());
  }
  auto covers = [&](size_t k, size_t p) { return alone[k][p] != empty[p]; };
  // Every layer's overlap with the next one shows somewhere, uncovered by
  // anything later, so that a swap of any two neighbours would show. The
  // background layers are the exception: their strips leave gaps (stage 2
  // has no near layer at all), so they meet the others only in some stages.
  const size_t pixels = empty.size();
  const auto background = [&](size_t k) {
    return layers[k].name == std::string("far layer") || layers[k].name == std::string("near layer");
  };
  for (size_t k = 0; k + 1 < layers.size(); ++k) {
    if (background(k) || background(k + 1)) continue;
    bool shown_overlap = false;
    for (size_t p = 0; p < pixels && !shown_overlap; ++p) {
      if (!covers(k, p) || !covers(k + 1, p)) continue;
      bool hidden = false;
      for (size_t j = k + 2; j < layers.size() && !hidden; ++j) hidden = covers(j, p);
      shown_overlap = !hidden;
    }
    ASSERT_TRUE(shown_overlap) << "stage " << stage << ": " << layers[k].name << " and " << layers[k + 1].name
                               << " never meet in view";
  }
  // All of them at once.
  reset();
  for (size_t k = 0; k < layers.size(); ++k) layers[k].place(*this, colour_of(k), half_of(k, body));
  const Frame all = draw();
  int wrong = 0;
  for (size_t p = 0; p < pixels; ++p) {
    size_t top = layers.size();
    for (size_t k = 0; k < layers.size(); ++k)
      if (covers(k, p)) top = k;
    const uint32_t want = top < layers.size() ? alone[top][p] : empty[p];
    if (all[p] == want) continue;
    if (++wrong <= 5) {
      size_t seen = layers.size();
      for (size_t k = 0; k < layers.size(); ++k)
        if (all[p] == alone[k][p] && covers(k, p)) seen = k;
      ADD_FAILURE() << "stage " << stage << ", pixel (" << p % screen_w << ", " << p / screen_w << "): "
                    << (top < layers.size() ? layers[top].name : "nothing") << " should be on top, but "
                    << (seen < layers.size() ? layers[seen].name : "something else") << " shows";
    }
  }
  EXPECT_EQ(wrong, 0) << "stage " << stage;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, LayerOrder, ::testing::Values(1, 2, 3, 4, 5, 6, 7));

// ---------------------------------------------------------------- blends

// Each translucent thing drawn over a mid-grey screen (64, 64, 64) in a
// colour of (200, 128, 40): additive at level a gives 64 + c * a / 255 per
// channel (at most 255), alpha gives (c * a + 64 * (255 - a)) / 255.
TEST_F(PlayScreen, EachTranslucentLayerHasItsBlend) {
  constexpr uint32_t grey = 0x404040, paint = 0xC88028;
  using Setup = std::function<void(PlayScreen&)>;
  struct Case {
    const char* what;
    Setup setup;
    int x, y;       // where to look
    uint32_t want;  // what is there
  } cases[] = {
      {"shield bubble, level 1: additive 70",
       [](PlayScreen& s) {
         shield_level = 1;
         for (int f = 0; f < 2; ++f) s.install_square(&player_sprites[player_pic::shield_bubble + f], 10, paint);
       },
       cx - 7, cy - 18, 0x76634A},
      {"shield bubble, level 2: additive 125",
       [](PlayScreen& s) {
         shield_level = 2;
         for (int f = 0; f < 2; ++f) s.install_square(&player_sprites[player_pic::shield_bubble + f], 10, paint);
       },
       cx - 7, cy - 18, 0xA27E53},
      {"shield bubble, level 3: additive 125",
       [](PlayScreen& s) {
         shield_level = 3;
         for (int f = 0; f < 2; ++f) s.install_square(&player_sprites[player_pic::shield_bubble + f], 10, paint);
       },
       cx - 7, cy - 18, 0xA27E53},
      {"smoke screen at 100: alpha 100",
       [](PlayScreen& s) {
         smoke_block = 100;
         for (int f = 0; f < 4; ++f) s.install_square(&shield_flash[f], 10, paint);
       },
       cx - 59 + 5, cy - 58 + 5, 0x755936},
      {"charge flash 5: additive 125 at full size",
       [](PlayScreen& s) {
         charge_flash() = 5;
         for (int f = 0; f < 3; ++f) s.install_square(&player_sprites[player_pic::gauge_flash + f], 10, paint);
       },
       cx, cy, 0xA27E53},
      {"scenery at alpha 100: additive 100",
       [](PlayScreen& s) {
         SceneryNode* n = new_scenery();
         n->shown = 1;
         n->alpha = 100;
         n->angle = 512;
         n->sprite = 5;
         n->x = unit_x(100);
         n->y = unit_y(100);
         append_scenery(scenery_layers[1], n);
         s.install_square(&scenery_sprites[5], 10, paint);
       },
       100, 100, 0x8E724F},
      {"scenery at 255: solid",
       [](PlayScreen& s) {
         SceneryNode* n = new_scenery();
         n->shown = 1;
         n->alpha = 255;
         n->angle = 512;
         n->sprite = 5;
         n->x = unit_x(100);
         n->y = unit_y(100);
         append_scenery(scenery_layers[1], n);
         s.install_square(&scenery_sprites[5], 10, paint);
       },
       100, 100, paint},
      {"a sub weapon's burst: additive 200",
       [](PlayScreen& s) {
         shots.shot_state[60] = 4;
         shots.shot_kind[60] = 8;
         shots.shot_frame[60] = 1;
         shots.shot_scale[60] = 10;
         shots.shot_x[60] = unit_x(100);
         shots.shot_y[60] = unit_y(100);
         s.install_square(&shot_sprites[8 * 16 + 1], 10, paint);
       },
       100, 100, 0xDCA45F},
      {"the wide beam's emitter: solid",
       [](PlayScreen& s) {
         shots.shot_state[80] = 4;
         shots.shot_kind[80] = 27;
         shots.shot_frame[80] = 1;
         shots.shot_scale[80] = 10;
         shots.shot_x[80] = unit_x(100);
         shots.shot_y[80] = unit_y(100);
         s.install_square(&shot_sprites[27 * 16 + 1], 10, paint);
       },
       100, 100, paint},
      {"a shock ring: additive 200",
       [](PlayScreen& s) {
         GameObject* o = node(smoke_list, 2, 100, 100);
         o->counter = 0;
         o->work_a = 10;
         s.install_square(&hud_sprites[hud_pic::smoke_ring], 10, paint);
       },
       100, 100, 0xDCA45F},
      {"stage 7's glow at 90: additive 90",
       [](PlayScreen& s) {
         glow_level = 90;
         for (int f = 0; f < 4; ++f) s.install_square(&stage7_player_sprites[f], 10, paint);
       },
       cx - 20, cy, 0x866D4E},
      {"white flash behind the set pieces at 60: additive", [](PlayScreen&) { flash_level = 60; }, 100, 100,
       0x7C7C7C},
      {"white fade at 40: additive", [](PlayScreen&) { white_fade = 40; }, 100, 100, 0x686868},
      {"blast ring: red, additive 128",
       [](PlayScreen&) {
         blast_x = 100;
         blast_y = 100;
         blast_radius = 20;
       },
       100, 100, 0xC04040},
  };
  begin(2);
  for (const Case& c : cases) {
    reset();
    shield_level = 0;
    c.setup(*this);
    const Frame f = draw(grey);
    EXPECT_EQ(f[static_cast<size_t>(c.y) * screen_w + c.x], c.want)
        << c.what << std::hex << ": 0x" << f[static_cast<size_t>(c.y) * screen_w + c.x] << " instead of 0x" << c.want;
  }
}
