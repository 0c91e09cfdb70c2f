// Platform set-up and the calls that go to whichever back end runs.
#ifdef __EMSCRIPTEN__
#include "platform/web.h"
#else
#include <SDL.h>
#endif

#include <algorithm>
#include <cstring>
#include <vector>
#include <memory>

#include "platform/backend.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/screenshot_writer.h"

namespace {

// Null until platform_init or the first call that needs a back end; platform_end and a failed
// platform_init reset it, after which active() makes a headless one again.
std::unique_ptr<Backend> backend;
std::string root_folder;
bool installed_root = false;
// Kept here so that a caption set before platform_init reaches the back end it creates.
std::string pending_caption = "KORVANE";
std::string init_error;
int fullscreen_choice = 0;
// Once set, process_messages returns -1 on every call until clear_close_request or the next
// platform_init clears it.
bool close_requested = false;

// Keys and pad buttons that went down since the frame began: a tap shorter
// than a frame is down and up again before anyone reads the devices, yet
// counts as down for the frame. Cleared as the next frame's messages come.
uint8_t key_taps[256];
// The last picture a window showed, for the frames held in the background.
std::vector<uint32_t> last_picture;
uint32_t pad_taps = 0;

// Any platform call made before platform_init gets a headless back end with default options; a
// later platform_init replaces it.
Backend& active() {
  // Before platform_init (tests that only draw), behave as headless.
  if (!backend) {
    backend = make_headless_backend();
    backend->init(PlatformOptions{});
  }
  return *backend;
}

// An empty folder stays empty, so game_root falls back to "./" rather than "/".
std::string with_slash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

// The root is set first, since set_game_root also chooses the save folder; the caption is handed
// over before init so the window opens with it. A fullscreen of -1 takes set_fullscreen_choice's
// value, 0 unless it was called.
int platform_init(const PlatformOptions& options) {
  PlatformOptions o = options;
  if (o.fullscreen < 0) o.fullscreen = fullscreen_choice;
  if (!o.root.empty()) {
    set_game_root(o.root);
  } else {
    std::string program_folder = "./";
#ifdef __EMSCRIPTEN__
    program_folder = web_program_folder();
#else
    if (char* base = SDL_GetBasePath()) {
      program_folder = base;
      SDL_free(base);
    }
#endif
    const GameFolders found = find_game_folders(program_folder);
    set_game_root(found.root, found.installed);
  }
  close_requested = false;
#ifdef __EMSCRIPTEN__
  backend = o.headless ? make_headless_backend() : make_web_backend();
#else
  backend = o.headless ? make_headless_backend() : make_sdl_backend();
#endif
  backend->set_caption(pending_caption);
  if (backend->init(o) != 0) {
#ifdef __EMSCRIPTEN__
    init_error = web_error();
#else
    init_error = SDL_GetError();
#endif
    // platform_init_error never returns an empty reason after a failure, even when the library
    // left none.
    if (init_error.empty()) init_error = "unknown reason";
    backend->shutdown();
    backend.reset();
    return -1;
  }
  clear_framebuffer();
  return 0;
}

// The screenshot thread is joined and the sound capture ended while sounds and pictures still
// exist; the back end goes last.
void platform_end() {
  finish_player_screenshots();
#ifdef __EMSCRIPTEN__
  web_keep_files();
#endif
  last_picture.clear();
  end_sound_capture();
  delete_all_sounds();
  delete_all_pictures();
  if (backend) backend->shutdown();
  backend.reset();
}

const std::string& platform_init_error() { return init_error; }

#ifdef __EMSCRIPTEN__
void platform_thread_ends() {}
#else
void platform_thread_ends() { SDL_TLSCleanup(); }
#endif

bool platform_headless() { return active().headless(); }

void set_window_caption(const char* caption) {
  pending_caption = caption;
  if (backend) backend->set_caption(pending_caption);
}

#ifdef __EMSCRIPTEN__
bool ask_yes_no(const char* caption, const char* text) { return web_ask_yes_no(caption, text); }
#else
bool ask_yes_no(const char* caption, const char* text) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.title = caption;
  box.message = text;
  box.numbuttons = 2;
  box.buttons = buttons;
  int answer = -1;
  if (SDL_ShowMessageBox(&box, &answer) != 0) return false;
  return answer == 1;
}
#endif

void set_fullscreen_choice(bool fullscreen) { fullscreen_choice = fullscreen ? 1 : 0; }

int process_messages() {
  // The previous frame's taps are dropped before the back end handles this frame's messages, so a
  // tap noted while it handles them counts for this frame only.
  std::memset(key_taps, 0, sizeof key_taps);
  pad_taps = 0;
  int r = active().process_messages();
  return (r < 0 || close_requested) ? -1 : 0;
}

void present_screen() { active().present(); }

// The screenshot is taken before present and clear so it holds this frame; the sound output then
// moves on by one frame's share.
void flip_screen() {
  Backend& b = active();
  if (b.take_screenshot_request()) take_player_screenshot();
  b.present();
  end_sound_frame();
  // A headless run keeps no picture, so restore_last_picture returns false there.
  if (!b.headless()) last_picture.assign(framebuffer(), framebuffer() + screen_w * screen_h);
  clear_framebuffer();
}

bool window_held() { return backend && backend->window_held(); }

bool restore_last_picture() {
  // An empty buffer (nothing shown yet, or cleared by platform_end) fails this size check.
  if (last_picture.size() != static_cast<size_t>(screen_w * screen_h)) return false;
  std::copy(last_picture.begin(), last_picture.end(), framebuffer());
  return true;
}

uint64_t clock_ms() { return active().now_ms(); }
void wait_until_ms(uint64_t t) { active().wait_until(t); }
void request_close() { close_requested = true; }
void clear_close_request() { close_requested = false; }

std::string game_root() { return root_folder.empty() ? std::string("./") : root_folder; }
std::string game_path(const std::string& relative) { return game_root() + relative; }
void set_game_root(const std::string& folder, bool installed) {
  root_folder = with_slash(folder);
  installed_root = installed;
  choose_save_folder(installed);
}
bool installed_game() { return installed_root; }

void read_keys(uint8_t out[256]) {
  active().read_keys(out);
  // A key that went down and up within the frame still reads as down.
  for (int i = 0; i < 256; ++i) out[i] |= key_taps[i];
}

bool key_down(int code) {
  // Codes outside 0..255 would index past the 256-byte table.
  if (code < 0 || code > 255) return false;
  uint8_t keys[256];
  read_keys(keys);
  return keys[code] != 0;
}

PadState read_pad_state() {
  PadState p = active().read_pad();
  p.mask |= pad_taps;
  return p;
}

void note_key_tap(int code) {
  // Only codes 1..255 are recorded; 0 and anything out of range are ignored.
  if (code > 0 && code < 256) key_taps[code] = 1;
}
// Bits outside pad_button_bits never reach the pad mask.
void note_pad_taps(uint32_t buttons) { pad_taps |= buttons & pad_button_bits; }
void forget_key_taps() { std::memset(key_taps, 0, sizeof key_taps); }
