/*
 * Sets up, once per process, a scratch folder, a headless platform rooted in it and the game's
 * start-up state, and writes inputs into that folder. The three functions chain in order:
 * fuzz_game calls fuzz_platform, which calls fuzz_folder, which makes the folder on first use. The
 * flags and the folder name are shared so that later calls skip the work already done.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/main_loop.h"
#include "core/audio.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pictures.h"
#include "platform/platform.h"
#include "play/objects.h"

#ifndef KORVANE_FUZZ_GAME_FOLDER
#error "KORVANE_FUZZ_GAME_FOLDER comes from the build (fuzz/CMakeLists.txt)"
#endif

namespace {

// Empty until fuzz_folder first runs; remove_scratch relies on that to do nothing before then.
std::string scratch;
bool platform_up = false;
bool game_up = false;

void remove_scratch() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing while the process is exiting.
  if (!scratch.empty()) std::filesystem::remove_all(scratch, ec);
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "fuzz support: %s\n", what.c_str());
  std::abort();
}

}  // namespace

const std::string& fuzz_folder() {
  if (scratch.empty()) {
    // mkdtemp replaces the six X's inside the string's own buffer, so the pattern then holds the
    // made folder's name.
    std::string pattern = std::filesystem::temp_directory_path().string() + "/korvane-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) fail("cannot make a scratch folder");
    scratch = pattern + "/";
    std::atexit(remove_scratch);
    // The game's own generated files, read where the program reads them.
    const char* game = std::getenv("KORVANE_FUZZ_GAME_FOLDER");
    // The environment variable, when set and non-empty, takes the place of the folder fixed at
    // build time.
    const std::string data = std::string(game && *game ? game : KORVANE_FUZZ_GAME_FOLDER) + "/data";
    std::error_code ec;
    std::filesystem::create_directory_symlink(data, scratch + "data", ec);
    if (ec) fail("cannot link " + data + ": " + ec.message());
  }
  return scratch;
}

void fuzz_platform() {
  if (platform_up) return;
  PlatformOptions options;
  options.headless = true;
  options.root = fuzz_folder();
  if (platform_init(options) != 0) fail("the headless platform did not start");
  // Set only after a successful start, so a failed start aborts instead of being taken as done.
  platform_up = true;
}

void fuzz_game() {
  if (game_up) return;
  fuzz_platform();
  startup_tables();
  load_startup_pictures();
  delete_all_sounds();
  load_sound_effects();
  game_up = true;
}

std::string fuzz_write(const std::string& relative, const uint8_t* data, size_t size) {
  const std::string path = fuzz_folder() + relative;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) fail("cannot write " + path);
  // An empty input skips fwrite and still leaves an empty file behind.
  const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  if (std::fclose(f) != 0 || !ok) fail("cannot write " + path);
  return path;
}

void fuzz_remove(const std::string& relative) {
  std::error_code ec;
  std::filesystem::remove_all(fuzz_folder() + relative, ec);
}

void fuzz_reset_game() {
  headless_clear_keys();
  headless_set_pad(PadState{});
  clear_close_request();
  quit_requested = 0;
  exit_requested = 0;
  frames_left = -1;
  default_key_bindings();
  default_pad_bindings();
}
