// The SDL2 back end: a window showing the framebuffer scaled with its 4:3
// picture kept (black bars), F11 for desktop full screen, the audio device,
// the keyboard and the first joypad.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/backend.h"
#include "platform/mixer.h"

namespace {

SDL_AudioDeviceID audio_device = 0;

void lock_device() {
  if (audio_device) SDL_LockAudioDevice(audio_device);
}
void unlock_device() {
  if (audio_device) SDL_UnlockAudioDevice(audio_device);
}

void audio_callback(void*, Uint8* stream, int len) { mix_audio(reinterpret_cast<int16_t*>(stream), len / 4); }

constexpr int stick_dead_zone = 12000;

// A game controller's buttons in the order of pad buttons 1..8.
constexpr SDL_GameControllerButton controller_buttons[8] = {
    SDL_CONTROLLER_BUTTON_A,    SDL_CONTROLLER_BUTTON_B,    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START};

// A hat position in hundredths of a degree clockwise from up; -1 centred.
int hat_degrees(Uint8 hat) {
  switch (hat) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return -1;
  }
}

class SdlBackend final : public Backend {
 public:
  int init(const PlatformOptions& options) override {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return -1;
    // With no display to reach, SDL quietly falls back to a driver that draws
    // nowhere, and the game would run unseen (and keep playing its music) until
    // killed. Only a driver asked for by name may be one of those.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!SDL_getenv("SDL_VIDEODRIVER") && driver &&
        (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
      SDL_SetError("no display could be reached (is DISPLAY or WAYLAND_DISPLAY set?)");
      return -1;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    // Whole multiples are shown with whole pixels; any other size is smoothed.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, options.integer_scale ? "nearest" : "linear");
    fullscreen_ = options.fullscreen == 1;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(caption_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen_w, screen_h, flags);
    if (!window_) return -1;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return -1;
    SDL_RenderSetLogicalSize(renderer_, screen_w, screen_h);
    // Whole multiples only, centred, with black borders: crisp pixels.
    if (options.integer_scale) SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screen_w, screen_h);
    if (!texture_) return -1;
    if (options.integer_scale) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    if (fullscreen_) SDL_ShowCursor(SDL_DISABLE);
    open_audio();
    open_first_pad();
    return 0;
  }

  void shutdown() override {
    if (audio_device) {
      SDL_CloseAudioDevice(audio_device);
      audio_device = 0;
      set_audio_lock(nullptr, nullptr);
      set_mixing(false);
    }
    close_pad();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
  }

  bool headless() const override { return false; }

  int process_messages() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      note_tap(e, controller_, joystick_);
      switch (e.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_KEYDOWN:
          if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) toggle_fullscreen();
          if (e.key.keysym.scancode == SDL_SCANCODE_F12 && !e.key.repeat) screenshot_requested_ = true;
          break;
        case SDL_WINDOWEVENT: note_window_event(e.window.event); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_JOYDEVICEADDED:
          if (!controller_ && !joystick_) open_first_pad();
          break;
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYDEVICEREMOVED:
          close_pad();
          open_first_pad();
          break;
        default: break;
      }
    }
    return closed_ ? -1 : 0;
  }

  void present() override {
    SDL_UpdateTexture(texture_, nullptr, framebuffer(), screen_w * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    const uint64_t before = SDL_GetTicks64();
    SDL_RenderPresent(renderer_);
    watch_vsync(before, SDL_GetTicks64());
  }

  uint64_t now_ms() override { return SDL_GetTicks64(); }

  void wait_until(uint64_t t) override {
    for (;;) {
      uint64_t now = SDL_GetTicks64();
      if (now >= t) return;
      if (t - now > 1)
        SDL_Delay(static_cast<Uint32>(t - now - 1));
      else
        SDL_Delay(0);  // the last millisecond: yield and look again
    }
  }

  void read_keys(uint8_t out[256]) override {
    std::memset(out, 0, 256);
    int n = 0;
    const Uint8* state = SDL_GetKeyboardState(&n);
    for (int sc = 0; sc < n; ++sc) {
      if (!state[sc]) continue;
      int dik = dik_from_scancode(sc);
      if (dik > 0 && dik < 256) out[dik] = 1;
    }
  }

  PadState read_pad() override {
    PadState p;
    if (controller_) {
      p.connected = true;
      for (int i = 0; i < 8; ++i)
        if (SDL_GameControllerGetButton(controller_, controller_buttons[i])) p.mask |= 1u << (4 + i);
      p.dpad_ok = true;
      p.dpad[0] = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_UP);
      p.dpad[1] = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
      p.dpad[2] = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
      p.dpad[3] = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
      int ax = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX);
      int ay = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY);
      add_directions(&p, p.dpad[1] || ay > stick_dead_zone, p.dpad[2] || ax < -stick_dead_zone,
                     p.dpad[3] || ax > stick_dead_zone, p.dpad[0] || ay < -stick_dead_zone);
      p.hats_ok = true;  // a game controller has no separate hat
    } else if (joystick_) {
      p.connected = true;
      int nb = std::min(SDL_JoystickNumButtons(joystick_), 8);
      for (int i = 0; i < nb; ++i)
        if (SDL_JoystickGetButton(joystick_, i)) p.mask |= 1u << (4 + i);
      if (SDL_JoystickNumAxes(joystick_) >= 2) {
        int ax = SDL_JoystickGetAxis(joystick_, 0);
        int ay = SDL_JoystickGetAxis(joystick_, 1);
        add_directions(&p, ay > stick_dead_zone, ax < -stick_dead_zone, ax > stick_dead_zone, ay < -stick_dead_zone);
      }
      read_joystick_hats(joystick_, &p);
    }
    return p;
  }

  bool take_screenshot_request() override {
    const bool asked = screenshot_requested_;
    screenshot_requested_ = false;
    return asked;
  }

  // A window that never had the focus (the window tests run without a
  // window manager) is never held for the lack of it.
  bool window_held() const override { return minimised_ || (had_focus_ && !focused_); }

  void set_caption(const std::string& caption) override {
    caption_ = caption;
    if (window_) SDL_SetWindowTitle(window_, caption_.c_str());
  }

 private:
  void note_window_event(Uint8 event) {
    switch (event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        had_focus_ = true;
        focused_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
      case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
      default: break;
    }
  }

  // The game paces itself at 17 ms a frame. A present that blocks until the
  // next vertical blank stacks on top of that: on a 60 Hz display every
  // frame would take two refreshes and the game would run at half speed.
  // Vsync stays on only while presents do not hold the game back.
  void watch_vsync(uint64_t before, uint64_t after) {
    if (!vsync_) return;
    blocked_ms_ += after - before;
    if (last_present_ > 0) interval_ms_ += after - last_present_;
    last_present_ = after;
    if (++presents_ < 120) return;
    const bool held_back = interval_ms_ > 120 * 19 && blocked_ms_ > 120 * 3;
    if (held_back) {
      SDL_RenderSetVSync(renderer_, 0);
      vsync_ = false;
    }
    presents_ = 0;
    blocked_ms_ = interval_ms_ = 0;
  }

  static void add_directions(PadState* p, bool down, bool left, bool right, bool up) {
    if (down) p->mask |= 1u;
    if (left) p->mask |= 2u;
    if (right) p->mask |= 4u;
    if (up) p->mask |= 8u;
  }

  void open_audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{}, have{};
    want.freq = mix_rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = audio_callback;
    audio_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio_device) return;
    set_audio_lock(lock_device, unlock_device);
    set_mixing(true);
    SDL_PauseAudioDevice(audio_device, 0);
  }

  void open_first_pad() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_IsGameController(i)) {
        controller_ = SDL_GameControllerOpen(i);
        if (controller_) return;
      }
    }
    if (SDL_NumJoysticks() > 0) joystick_ = SDL_JoystickOpen(0);
  }

  void close_pad() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (joystick_) SDL_JoystickClose(joystick_);
    controller_ = nullptr;
    joystick_ = nullptr;
  }

  void toggle_fullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(fullscreen_ ? SDL_DISABLE : SDL_ENABLE);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_GameController* controller_ = nullptr;
  SDL_Joystick* joystick_ = nullptr;
  std::string caption_ = "KORVANE";
  bool fullscreen_ = false;
  bool closed_ = false;
  bool screenshot_requested_ = false;
  bool had_focus_ = false;
  bool focused_ = false;
  bool minimised_ = false;
  bool vsync_ = true;
  int presents_ = 0;
  uint64_t blocked_ms_ = 0, interval_ms_ = 0, last_present_ = 0;
};

}  // namespace

void note_tap(const SDL_Event& e, SDL_GameController* controller, SDL_Joystick* joystick) {
  switch (e.type) {
    case SDL_KEYDOWN:
      if (!e.key.repeat) note_key_tap(dik_from_scancode(e.key.keysym.scancode));
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (!controller || e.cbutton.which != SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))) break;
      for (int i = 0; i < 8; ++i)
        if (e.cbutton.button == controller_buttons[i]) note_pad_taps(1u << (4 + i));
      break;
    case SDL_JOYBUTTONDOWN:
      // A game controller's joystick reports its buttons in its own order;
      // only a plain joystick's count.
      if (controller || !joystick || e.jbutton.which != SDL_JoystickInstanceID(joystick)) break;
      if (e.jbutton.button < 8) note_pad_taps(1u << (4 + e.jbutton.button));
      break;
    default: break;
  }
}

void read_joystick_hats(SDL_Joystick* joystick, PadState* p) {
  // Some sticks report their thumb hat as the second or third one; the
  // game takes the first that is not centred.
  const int hats = std::min(SDL_JoystickNumHats(joystick), 4);
  for (int i = 0; i < hats; ++i) p->hats[i] = hat_degrees(SDL_JoystickGetHat(joystick, i));
  p->hats_ok = true;
}

std::unique_ptr<Backend> make_sdl_backend() { return std::make_unique<SdlBackend>(); }
