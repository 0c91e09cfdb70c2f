// The HUD's charge bar stays inside its box whatever the gauge's scale.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/pictures.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "play/hud.h"
#include "play/player.h"
#include "test_support.h"

TEST(Hud, TheChargeBarStaysInItsBoxForAnyScale) {
  // Only the bar: the panel and overlay pictures are left out.
  const int32_t panel = geji_picture, overlay = geji2_picture;
  geji_picture = geji2_picture = 0;
  const uint32_t green = make_colour(127, 255, 127);
  struct Case {
    int32_t scale, charge;
    int right_end;  // one past the last green pixel
  } cases[] = {{1100, 1100, 584}, {1100, 550, 481}, {1500, 1500, 584}, {30000, 30000, 584}, {1100, 4000, 584},
               {180, 179, 582}};
  fresh_run();
  for (const Case& c : cases) {
    gauge_max = c.scale;
    charge() = c.charge;
    charge_timer() = 0;
    boss_phase = 10;
    stage_frame = 1;  // an odd frame: a full gauge shows green, not its blink
    clear_framebuffer();
    draw_hud();
    int end = 379;
    while (end < screen_w && (framebuffer()[460 * screen_w + end] & 0xFFFFFF) == green) ++end;
    EXPECT_EQ(end, c.right_end) << c.scale << " " << c.charge;
    for (int x = 584; x < screen_w; ++x) ASSERT_NE(framebuffer()[460 * screen_w + x] & 0xFFFFFF, green) << x;
  }
  geji_picture = panel;
  geji2_picture = overlay;
  fresh_run();
}
