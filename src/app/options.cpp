#include "app/options.h"

#include <cstdlib>
#include <cstring>

CommandLine command_line;

namespace {

bool read_int(const char* text, int64_t lo, int64_t hi, int64_t* out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  long long v = std::strtoll(text, &end, 10);
  if (*end != '\0' || v < lo || v > hi) return false;
  *out = v;
  return true;
}

}  // namespace

const char* usage_text() {
  return "Usage: korvane [options]\n"
         "  --fullscreen          start in full screen without asking\n"
         "  --windowed            start in a window without asking\n"
         "  --headless            no window, no sound device, no pacing\n"
         "  --root DIR            folder holding data/, option/ and replay/\n"
         "  --frames N            stop after N frames\n"
         "  --input-script FILE   headless key presses: lines of FRAME KEY down|up\n"
         "  --help                show this text\n";
}

bool parse_command_line(int argc, char** argv, CommandLine& out) {
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        out.error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
      out.help = true;
    } else if (!std::strcmp(a, "--fullscreen")) {
      out.fullscreen = 1;
    } else if (!std::strcmp(a, "--windowed")) {
      out.fullscreen = 0;
    } else if (!std::strcmp(a, "--headless")) {
      out.headless = true;
    } else if (!std::strcmp(a, "--root")) {
      const char* v = value(a);
      if (!v) return false;
      out.root = v;
    } else if (!std::strcmp(a, "--frames")) {
      const char* v = value(a);
      if (!v) return false;
      if (!read_int(v, 0, INT64_MAX, &out.frames)) {
        out.error = "--frames needs a whole number of frames";
        return false;
      }
    } else if (!std::strcmp(a, "--input-script")) {
      const char* v = value(a);
      if (!v) return false;
      out.input_script = v;
    } else {
      out.error = std::string("unknown option: ") + a;
      return false;
    }
  }
  return true;
}
