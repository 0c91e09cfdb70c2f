// Inside the platform layer: what differs between the window, browser and
// headless runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

typedef struct _SDL_Joystick SDL_Joystick;
typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual int init(const PlatformOptions& options) = 0;
  virtual void shutdown() = 0;
  virtual bool headless() const = 0;
  virtual int process_messages() = 0;
  virtual void present() = 0;
  virtual uint64_t now_ms() = 0;
  virtual void wait_until(uint64_t t) = 0;
  virtual void read_keys(uint8_t out[256]) = 0;
  virtual PadState read_pad() = 0;
  virtual void set_caption(const std::string& caption) = 0;
  // The screenshot key was pressed since the last call.
  virtual bool take_screenshot_request() { return false; }
  // Minimised, or out of the focus it once had.
  virtual bool window_held() const { return false; }
};

std::unique_ptr<Backend> make_sdl_backend();
std::unique_ptr<Backend> make_headless_backend();
// The browser: a canvas in the page, its keys and pads, Web Audio.
std::unique_ptr<Backend> make_web_backend();

// SDL scancode -> DirectInput scan code (0 when the key has none).
int dik_from_scancode(int scancode);

// Notes a key or pad button press that an SDL event reports (the pad's
// only when it comes from the open controller, or else the open joystick).
void note_tap(const SDL_Event& e, SDL_GameController* controller, SDL_Joystick* joystick);
// The point-of-view hats of a plain joystick (all four it may have) into p.
void read_joystick_hats(SDL_Joystick* joystick, PadState* p);

// Presses seen between two frames, kept for the frame even when the key or
// button is already up again (platform.cpp). Back ends note them as they
// learn of them; headless_clear_keys forgets the keys' ones.
constexpr uint32_t pad_button_bits = 0xFF0u;  // buttons 1..8 of the pad mask
void note_key_tap(int code);
void note_pad_taps(uint32_t buttons);
void forget_key_taps();
