// Inside the platform layer: what differs between the window and headless runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

typedef struct _SDL_Joystick SDL_Joystick;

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
};

std::unique_ptr<Backend> make_sdl_backend();
std::unique_ptr<Backend> make_headless_backend();

// SDL scancode -> DirectInput scan code (0 when the key has none).
int dik_from_scancode(int scancode);

// The point-of-view hats of a plain joystick (all four it may have) into p.
void read_joystick_hats(SDL_Joystick* joystick, PadState* p);
