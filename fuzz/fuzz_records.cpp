// The record and setting files a player may copy or edit by hand: hi scores,
// stages reached and clear records of every level, and the aiming sense.
// The input is cut into the files' contents; the title then reads them and
// shows what they say.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "core/game_state.h"
#include "core/pictures.h"
#include "frontend/emblems.h"
#include "frontend/records.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "fuzz_support.h"
#include "play/player.h"

namespace {

const char* const record_stems[] = {"score", "start", "clear", "clearMain", "clearSub", "clearCharge", "clearSc", "clearDm"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_game();
  fuzz_reset_game();
  FuzzedDataProvider in(data, size);
  fuzz_remove("option");
  for (int d = 0; d < 4; ++d)
    for (const char* stem : record_stems) {
      // A file left out stays missing, as on a first start.
      if (!in.ConsumeBool()) continue;
      const std::string text = in.ConsumeRandomLengthString(64);
      fuzz_write("option/" + std::string(stem) + std::to_string(d) + ".dat",
                 reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
  const std::string rota = in.ConsumeRandomLengthString(64);
  fuzz_write("option/rota.dat", reinterpret_cast<const uint8_t*>(rota.data()), rota.size());

  for (int d = 0; d < 4; ++d) {
    hi_score[d] = stage_reached[d] = 0;
    clear_flag[d] = clear_main[d] = clear_sub[d] = clear_charge[d] = clear_scored[d] = clear_nodamage[d] = 0;
  }
  rotation_option = 0;
  load_records();
  load_rotation();

  // What the title and the end of a run make of them.
  for (int d = 0; d < 4; ++d) {
    const int stages = selectable_stages(d);
    if (stages < 1 || stages > 7) __builtin_trap();
    for (int kind = 0; kind < 4; ++kind) (void)emblem_earned(d, kind);
  }
  static const bool title_open = (open_screen_pictures(LoadGroup::Title), true);
  (void)title_open;
  open_emblem_page();
  draw_emblem_page();
  framebuffer();  // rasterised now
  clear_framebuffer();
  play_kind = PlayKind::Normal;
  difficulty = in.ConsumeIntegralInRange(0, 3);
  int16_t weapons[3];
  for (int16_t& w : weapons) w = static_cast<int16_t>(in.ConsumeIntegralInRange(0, 3));
  record_clear(difficulty, weapons);
  int kinds[4];
  const int fresh = take_new_emblems(kinds);
  if (fresh < 0 || fresh > 4) __builtin_trap();
  return 0;
}
