// The key and joypad binding files (confKey0..6.dat, confPad0..1.dat), in
// Option/ or, where there is none, option/. The input is cut into the nine
// files' contents; whatever they hold, the bindings afterwards are ones the
// configuration screens could have made.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "core/input.h"
#include "frontend/records.h"
#include "fuzz_support.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_game();
  fuzz_reset_game();
  FuzzedDataProvider in(data, size);
  fuzz_remove("Option");
  fuzz_remove("option");
  const std::string folder = in.ConsumeBool() ? "Option/" : "option/";
  for (int i = 0; i < 9; ++i) {
    if (!in.ConsumeBool()) continue;  // missing: the default stays
    const std::string text = in.ConsumeRandomLengthString(64);
    const std::string name = i < 7 ? "confKey" + std::to_string(i) : "confPad" + std::to_string(i - 7);
    fuzz_write(folder + name + ".dat", reinterpret_cast<const uint8_t*>(text.data()), text.size());
  }
  load_bindings();

  for (int a = 0; a < 7; ++a) {
    if (!is_bindable_key(key_bind[a]) || key_name(key_bind[a])[0] == '\0') __builtin_trap();
    for (int b = a + 1; b < 7; ++b)
      if (key_bind[a] == key_bind[b]) __builtin_trap();
  }
  for (int role = bind_shot; role <= bind_charge; ++role)
    if (pad_bind[role] < 4 || pad_bind[role] > 11) __builtin_trap();
  if (pad_bind[bind_shot] == pad_bind[bind_charge]) __builtin_trap();

  // Each bound key, held down, reads as its role (an arrow key bound to
  // another direction also flies its own way, and the two may cancel).
  const int role_bit[6] = {input_left, input_up, input_right, input_down, input_shot, input_charge};
  const int arrows[4] = {key_arrow_left, key_arrow_up, key_arrow_right, key_arrow_down};
  for (int role = 0; role < 6; ++role) {
    headless_clear_keys();
    headless_set_key(key_bind[role], true);
    bool arrow = false;
    for (int a : arrows) arrow = arrow || key_bind[role] == a;
    if (!(read_input() & role_bit[role]) && !arrow) __builtin_trap();
    draw_key_name(key_bind[role], 0, 0);
  }
  headless_clear_keys();
  framebuffer();  // the names rasterised
  clear_framebuffer();
  return 0;
}
