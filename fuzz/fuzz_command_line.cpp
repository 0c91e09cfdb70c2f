// The command line: the input is cut at its zero bytes into the words of
// argv, and parsed as the program parses its own.
#include <string>
#include <vector>

#include "app/options.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words{"korvane"};
  std::string word;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (!word.empty()) words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  CommandLine c;
  const bool ok = parse_command_line(static_cast<int>(words.size()), argv.data(), c);
  // A refused command line says why; one taken stays within the ranges --help gives.
  if (ok == !c.error.empty()) __builtin_trap();
  if (ok) {
    const bool in_range = c.frames == -1 || c.frames >= 1;
    if (!in_range || c.difficulty < 0 || c.difficulty > 3 || c.stage < 1 || c.stage > 7 || c.power < 1 ||
        c.power > 8 || c.shield < 0 || c.shield > 3 || c.rank < 0 || c.rank > 100 || c.music_volume < 0 ||
        c.music_volume > 100 || c.sound_volume < 0 || c.sound_volume > 100)
      __builtin_trap();
    for (int k : c.loadout)
      if (k < 0 || k > 3) __builtin_trap();
    if (c.invincible && !c.record.empty()) __builtin_trap();
  }
  return 0;
}
