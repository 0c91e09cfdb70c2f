// The HUD over the play picture, the START screen, the boss names under the
// warning, TIME OVER, and the stage-clear results with their bonuses.
#include "play/hud.h"

#include <algorithm>

#include "core/audio.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "core/seams.h"
#include "core/stage_state.h"
#include "core/text.h"
#include "platform/platform.h"
#include "play/player.h"

// Frame of the full-shield animation, 0..19. It advances only in draw_shield_icons, on even frames
// while shield_level is 3, boss_phase is above 9 and midboss_timer is 0.
int16_t shield_anim = 0;

namespace {

struct NameLine {
  int32_t x, y;
  const char* text;
};

// Up to three lines per stage; an empty text ends the stage's lines.
const NameLine boss_names[7][3] = {
    {{57, 272, "HEAVY MANNED COMBAT ROBOT"}, {254, 294, "SPIRIT"}, {0, 0, ""}},
    {{137, 272, "ALIEN'S TECHNOLOGY"}, {137, 294, "EXPERIMENT MACHINE"}, {227, 316, "VAZUZAVOZ"}},
    {{43, 272, "TICONDEROGA CLASS LAND SHIP"}, {219, 294, "VEZIZARID"}, {0, 0, ""}},
    {{57, 272, "HEAVY MANNED COMBAT ROBOT"}, {224, 294, "RURUZODI"}, {0, 0, ""}},
    {{197, 272, "SPACE BUNKER"}, {254, 294, "VIDOREZ"}, {0, 0, ""}},
    {{57, 272, "HEAVY MANNED COMBAT ROBOT"}, {206, 294, "VAVOD AREVUR"}, {0, 0, ""}},
    {{157, 272, "UNKNOWN CODE NAME"}, {248, 294, "KORVANE"}, {0, 0, ""}},
};

const char* const shield_names[4] = {"NOTHING", "LEVEL 1", "LEVEL 2", "MAXIMUM"};

// Stages outside 1..7 use the nearest end of boss_gauge_scale.
int32_t stage_gauge_scale() { return boss_gauge_scale[std::clamp(current_stage, 1, 7) - 1]; }

void draw_boss_gauge() {
  draw_picture(448, 0, hud_sprites[hud_pic::boss_gauge]);
  // The bar length is boss_gauge as a share of the stage's scale over 100 px: gauge 250 of scale
  // 1000 gives 25.
  int32_t p = boss_gauge * 100 / stage_gauge_scale();
  // Integer division would show an empty bar for a boss with a sliver of gauge left, so any
  // positive gauge shows at least 1 px.
  if (p == 0 && boss_gauge >= 1) p = 1;
  if (p < 0) p = 0;
  draw_box(514, 6, 514 + p, 13, make_colour(255, 106, 106));
  // Seconds are boss_timer / 100 + 1, as in draw_results: 250 shows 3, and 0 shows 0 rather than
  // 1.
  draw_number(boss_timer == 0 ? 0 : boss_timer / 100 + 1, 523, 24, 3);
}

void draw_charge_bar() {
  draw_box(379, 452, 584, 473, make_colour(0, 0, 0));
  const bool attacking = charge_timer() > 0;
  // During an attack the bar measures charge against attack_length, otherwise against gauge_max;
  // the width is capped at 205 px, and a scale of 0 gives an empty bar.
  const int32_t scale = attacking ? attack_length : gauge_max;
  // Kept in 16 bits, as the gauge always was.
  const int16_t width = static_cast<int16_t>(std::min<int32_t>(scale > 0 ? charge() * 205 / scale : 0, 205));
  const bool blink = (attacking || charge() >= gauge_max) && stage_frame % 2 == 0;
  draw_box(379, 452, 379 + width, 473, blink ? make_colour(60, 60, 69) : make_colour(127, 255, 127));
}

void draw_shield_icons() {
  if (shield_level == 3) {
    if (stage_frame % 2 == 0 && boss_phase > 9 && midboss_timer == 0) shield_anim = static_cast<int16_t>((shield_anim + 1) % 20);
    draw_picture(237, 457, hud_sprites[hud_pic::full_shield + shield_anim]);
  } else {
    // Levels 1 and 2 draw that many icons 49 px apart; level 3 uses the animated picture above.
    for (int i = 0; i < shield_level; ++i) draw_picture(242 + 49 * i, 459, hud_sprites[hud_pic::shield_icon]);
  }
}

}  // namespace

void draw_hud() {
  draw_number(run_score, 200, 0, 10);
  // A boss_phase of 10 or more hides the boss gauge here and its glow below.
  if (boss_phase < 10) draw_boss_gauge();
  draw_charge_bar();
  draw_picture(0, 410, geji_picture);
  for (int i = 0; i < life(); ++i) draw_picture(49 + 14 * i, 455, hud_sprites[hud_pic::life_icon]);
  draw_shield_icons();
  // The second frame layer and the gauge glow are added over everything drawn so far; blending is
  // back to none before returning.
  set_blend(BlendMode::Add, 255);
  draw_picture(0, 410, geji2_picture);
  if (boss_phase < 10) draw_picture(448, 0, hud_sprites[hud_pic::boss_gauge_glow]);
  set_blend(BlendMode::None, 255);
}

void draw_stage_texts() {
  // Frames 0..149 show START on black. At frame 150 each 16 px stripe still covers its column; at
  // 165 it is 1 px wide, and from 166 nothing is drawn.
  if (stage_frame < 150) {
    draw_box(0, 0, screen_w, screen_h, make_colour(0, 0, 0));
    draw_text(269, 230, "START");
  } else if (stage_frame <= 165) {
    // Black stripes that narrow a pixel a frame and reveal the stage.
    for (int32_t x = 0; x <= 624; x += 16) draw_box(x, 0, x + 166 - stage_frame, 480, make_colour(0, 0, 0));
  }
  // boss_phase 0 loads music 11 once, then becomes -1 so later frames skip it.
  if (boss_phase == 0) {
    load_music(11);
    boss_phase = -1;
  }
  // clear_timer counts only while boss_phase is below 1 and no death is in progress.
  if (boss_phase < 1 && death_timer == 0) ++clear_timer;
  // This shows TIME OVER only while boss_timer is exactly 0; draw_results tests <= 0.
  if (boss_timer == 0) draw_text(220, 225, "TIME OVER");
}

void draw_boss_names() {
  if (current_stage < 1 || current_stage > 7) return;
  for (const NameLine& line : boss_names[current_stage - 1])
    if (line.text[0]) draw_text(line.x, line.y, line.text);
}

void draw_results() {
  const int in = read_input();
  // Replays and samples skip the wait without any button: a clear_timer inside 221..497 jumps
  // straight to 498.
  if (play_kind == PlayKind::Replay || play_kind == PlayKind::Sample) {
    if (clear_timer >= 221 && clear_timer <= 497) clear_timer = 498;
  } else if (clear_timer < 221) {
    // Before 221 the shot is marked held, so a press carried over from play cannot skip the
    // results.
    held_shot = 1;
  } else if ((in & input_shot) && !held_shot) {
    // Only a fresh press skips ahead to 598; a held button must be released first.
    held_shot = 1;
    clear_timer = 598;
  } else if (!(in & input_shot)) {
    held_shot = 0;
  }

  // With the time run out, the results show only TIME OVER and add no bonus.
  if (boss_timer <= 0) {
    // The stage counts as reached on the first results frame, as when the
    // boss falls in time (the results never see a count of 200).
    if (clear_timer == 201) seams.save_stage_reached(difficulty);
    ++clear_timer;
    draw_text(220, 225, "TIME OVER");
    return;
  }
  const DifficultyTable& t = tuning();
  // boss_timer 1..100 counts as 1 second, 101 as 2.
  const int32_t seconds = boss_timer / 100 + 1;
  const int32_t time_bonus = seconds * t.time_bonus_unit;
  const int32_t shield_bonus = shield_level * t.shield_bonus_unit;
  const int32_t life_bonus = current_stage == 7 ? life() * t.life_bonus : 0;
  // The bonuses are paid once, on the first results frame; later frames only recompute them for
  // display.
  if (clear_timer == 201) {
    const int32_t total = time_bonus + shield_bonus + life_bonus;
    // With a life bonus, the sum goes straight to run_score in 64-bit arithmetic, capped at
    // 99999999, instead of through add_score.
    if (life_bonus == 0)
      add_score(total, player_list);
    else
      run_score = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(run_score) + total, 99999999));
    seams.save_stage_reached(difficulty);
  }
  draw_text(40, 36, "STAGE CLEARED");
  // The bonus lines appear from clear_timer 210, with the cursor sound on that frame only.
  if (clear_timer >= 210) {
    if (clear_timer == 210) play_se(se_cursor);
    draw_text(50, 72, "TIME BONUS");
    draw_number(seconds, 55, 102, 2);
    draw_text(125, 102, " *       = ");
    draw_number(t.time_bonus_unit, 155, 102, 4);
    draw_number(time_bonus, 355, 102, 7);
    draw_text(530, 102, "PTS");
    draw_text(50, 142, "SHIELD BONUS");
    draw_text(75, 172, shield_names[std::clamp<int>(shield_level, 0, 3)]);
    draw_number(shield_bonus, 355, 172, 7);
    draw_text(530, 172, "PTS");
    if (life_bonus > 0) {
      draw_text(50, 212, "LIFE BONUS");
      draw_number(life(), 55, 242, 2);
      draw_text(125, 242, " *       = ");
      draw_number(t.life_bonus, 175, 242, 4);
      draw_number(life_bonus, 355, 242, 7);
      draw_text(530, 242, "PTS");
    }
  }
  // clear_timer rises by one on every results frame, which drives every timing above.
  ++clear_timer;
}
