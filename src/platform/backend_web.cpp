// The browser back end (built only with Emscripten): the framebuffer shown
// on the page's canvas, the keys and the first standard-mapping pad the
// page has seen, Web Audio fed by our own mixer, and a real clock. The
// game's loops block as they do on the desktop; at the end of every frame
// the program gives the browser its turn (Asyncify) until the next frame
// is due. The page's side lives in web/page.js as Module.web.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/mixer.h"
#include "platform/web.h"

namespace {

bool files_changed = false;

// clang-format off
EM_JS(void, js_show, (const uint32_t* rgba), {
  Module.web.show(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4).slice(), 640, 480));
});
EM_JS(void, js_read_keys, (uint8_t* out), { HEAPU8.set(Module.web.keys, out); });
// The keys pressed since the last call, into out (256 bytes); returns bit 0
// for the screenshot key, bit 1 while the page is held (hidden or out of
// the focus it once had).
EM_JS(int, js_take_messages, (uint8_t* out), {
  HEAPU8.set(Module.web.taps, out);
  Module.web.taps.fill(0);
  let r = Module.web.screenshot ? 1 : 0;
  Module.web.screenshot = false;
  if (Module.web.held()) r |= 2;
  return r;
});
// connected, mask, then the d-pad's up, down, left, right.
EM_JS(void, js_read_pad, (int32_t* out), { HEAP32.set(Module.web.pad(), out >> 2); });
// Stereo frames the sound should be given now; -1 while the browser keeps
// the sound off (until the first key or click).
EM_JS(int, js_audio_wanted, (), { return Module.web.audioWanted(); });
EM_JS(void, js_audio_play, (const int16_t* samples, int frames), {
  Module.web.audioPlay(HEAP16.subarray(samples >> 1, (samples >> 1) + frames * 2), frames);
});
EM_JS(void, js_set_title, (const char* caption), { Module.web.setCaption(UTF8ToString(caption)); });
EM_JS(int, js_has_canvas, (), { return Module.web && Module.web.canvas ? 1 : 0; });
EM_JS(void, js_keep_files, (), { Module.web.keepFiles(); });
EM_JS(double, js_now, (), { return performance.now(); });
EM_JS(void, js_note_frame_time, (double ms), { Module.web.frameTimes.push(ms); });
EM_ASYNC_JS(void, js_pause, (double ms), { await Module.web.pause(ms); });
// clang-format on

class WebBackend final : public Backend {
 public:
  int init(const PlatformOptions&) override {
    if (!js_has_canvas()) return -1;
    rgba_.assign(screen_w * screen_h, 0xFF000000u);
    last_mix_ms_ = web_now_ms();
    // The mixer always runs on the clock, heard or not: before the browser
    // lets the page sound, its output is thrown away, so the music is
    // where it should be when the first key or click turns the sound on.
    set_mixing(true);
    return 0;
  }

  void shutdown() override {
    set_mixing(false);
    web_keep_files();
  }

  bool headless() const override { return false; }

  int process_messages() override {
    uint8_t taps[256];
    const int r = js_take_messages(taps);
    for (int i = 1; i < 256; ++i)
      if (taps[i]) note_key_tap(i);
    if (r & 1) screenshot_requested_ = true;
    held_ = (r & 2) != 0;
    int32_t pad[6];
    js_read_pad(pad);
    note_pad_taps(static_cast<uint32_t>(pad[1]) & ~last_pad_mask_);
    last_pad_mask_ = static_cast<uint32_t>(pad[1]);
    return 0;
  }

  void present() override {
    const uint32_t* px = framebuffer();
    for (int i = 0; i < screen_w * screen_h; ++i) {
      const uint32_t c = px[i];
      rgba_[i] = 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
    js_show(rgba_.data());
    feed_audio();
  }

  uint64_t now_ms() override { return web_now_ms(); }

  // The browser gets its turn at least once a frame (to paint the canvas
  // and hand over input); most of the wait is one timer, the last few
  // milliseconds short turns, so the frame starts on time.
  void wait_until(uint64_t t) override {
    web_keep_files();
    bool yielded = false;
    for (;;) {
      const uint64_t now = web_now_ms();
      if (now >= t && yielded) return;
      const double left = now < t ? static_cast<double>(t - now) : 0.0;
      web_pause(left > 4.0 ? left - 3.0 : 0.0);
      yielded = true;
    }
  }

  void read_keys(uint8_t out[256]) override { js_read_keys(out); }

  PadState read_pad() override {
    int32_t pad[6];
    js_read_pad(pad);
    PadState p;
    p.connected = pad[0] != 0;
    p.mask = static_cast<uint32_t>(pad[1]);
    p.dpad_ok = p.connected;
    p.hats_ok = p.connected;
    for (int i = 0; i < 4; ++i) p.dpad[i] = pad[2 + i] != 0;
    return p;
  }

  void set_caption(const std::string& caption) override { js_set_title(caption.c_str()); }

  bool take_screenshot_request() override {
    const bool asked = screenshot_requested_;
    screenshot_requested_ = false;
    return asked;
  }

  bool window_held() const override { return held_; }

 private:
  void feed_audio() {
    const uint64_t now = web_now_ms();
    int frames = js_audio_wanted();
    const bool heard = frames >= 0;
    if (!heard) {
      // Unheard: the mixer moves on with the clock, at most a second at once.
      mix_carry_ += static_cast<double>(now - last_mix_ms_) * mix_rate / 1000.0;
      if (mix_carry_ > mix_rate) mix_carry_ = mix_rate;
      frames = static_cast<int>(mix_carry_);
      mix_carry_ -= frames;
    }
    last_mix_ms_ = now;
    while (frames > 0) {
      const int n = frames < 2048 ? frames : 2048;
      mix_audio(samples_, n);
      if (heard) js_audio_play(samples_, n);
      frames -= n;
    }
  }

  std::vector<uint32_t> rgba_;
  int16_t samples_[2048 * 2];
  uint64_t last_mix_ms_ = 0;
  double mix_carry_ = 0.0;
  uint32_t last_pad_mask_ = 0;
  bool screenshot_requested_ = false;
  bool held_ = false;
};

}  // namespace

std::unique_ptr<Backend> make_web_backend() { return std::make_unique<WebBackend>(); }

std::string web_program_folder() { return "/korvane/"; }
std::string web_error() { return "the page has no canvas for the game"; }
bool web_ask_yes_no(const char*, const char*) { return false; }
void web_files_changed() { files_changed = true; }
void web_keep_files() {
  if (!files_changed) return;
  files_changed = false;
  js_keep_files();
}
void web_pause(double ms) { js_pause(ms); }
uint64_t web_now_ms() { return static_cast<uint64_t>(js_now()); }
double web_precise_ms() { return js_now(); }
void web_note_frame_time(double ms) { js_note_frame_time(ms); }

#endif
