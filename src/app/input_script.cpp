/*
 * Reads a whole script file into key events stamped with frames and sorted by frame, then replays
 * them as frames end. apply_input_script moves a cursor forward and sets each key whose frame is
 * at or before the given one, so an event whose frame has already passed still fires on the next
 * call. Loading again clears the events and resets the cursor.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "core/input.h"
#include "platform/platform.h"

namespace {

struct ScriptEvent {
  int64_t frame;
  int code;
  bool down;
};

std::vector<ScriptEvent> events;
size_t next_event = 0;

int parse_key(const std::string& word) {
  int code = key_code_from_name(word.c_str());
  if (code > 0) return code;
  char* end = nullptr;
  long v = std::strtol(word.c_str(), &end, 0);
  // A number counts only if it fills the whole word and lies in 1..255; base 0 also reads hex and
  // octal forms.
  if (end && *end == '\0' && v > 0 && v < 256) return static_cast<int>(v);
  return 0;
}

}  // namespace

bool load_input_script(const std::string& path, std::string* error) {
  constexpr size_t script_bytes = 16 << 20;
  std::vector<uint8_t> bytes;
  bool whole = false;
  if (!read_regular_file(path, script_bytes, &bytes, &whole) || !whole) {
    *error = "cannot read input script " + path;
    return false;
  }
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  events.clear();
  next_event = 0;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string frame, key, action;
    if (!(words >> frame)) continue;
    char* end = nullptr;
    long long f = std::strtoll(frame.c_str(), &end, 10);
    int code = (words >> key) ? parse_key(key) : 0;
    if (*end != '\0' || f < 0 || code == 0 || !(words >> action) || (action != "down" && action != "up")) {
      *error = path + ":" + std::to_string(number) + ": expected FRAME KEY down|up";
      return false;
    }
    events.push_back({f, code, action == "down"});
  }
  // The sort is stable, so events at the same frame keep their order in the file: "5 Z down" then
  // "5 Z up" leaves the key up.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return true;
}

void apply_input_script(int64_t frame) {
  while (next_event < events.size() && events[next_event].frame <= frame) {
    headless_set_key(events[next_event].code, events[next_event].down);
    ++next_event;
  }
}
