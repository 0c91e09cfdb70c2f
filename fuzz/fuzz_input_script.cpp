// An input script (--input-script FILE): read, then carried out over the
// frames it names.
#include <string>

#include "app/input_script.h"
#include "core/input.h"
#include "fuzz_support.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_platform();
  const std::string path = fuzz_write("script.txt", data, size);
  std::string error;
  if (load_input_script(path, &error)) {
    if (!error.empty()) __builtin_trap();
    for (int64_t frame : {int64_t{0}, int64_t{1}, int64_t{300}, int64_t{1} << 40, INT64_MAX}) {
      apply_input_script(frame);
      read_input();
    }
  } else if (error.empty()) {
    __builtin_trap();  // a refused script always says why
  }
  headless_clear_keys();
  return 0;
}
