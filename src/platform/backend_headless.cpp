// The headless back end: the same framebuffer and drawing, no window, no
// device. Its clock is virtual: waiting moves it forward at once, so a frame
// costs only the time the game needs to compute it. Input comes from the
// program (tests, scripted runs); sound positions advance 17 ms per frame.
#include <cstring>

#include "platform/backend.h"
#ifdef __EMSCRIPTEN__
#include "platform/web.h"
#endif

namespace {

uint8_t scripted_keys[256];
PadState scripted_pad;

class HeadlessBackend final : public Backend {
 public:
  int init(const PlatformOptions&) override {
    std::memset(scripted_keys, 0, sizeof scripted_keys);
    scripted_pad = PadState{};
    clock_ = 0;
    return 0;
  }
  void shutdown() override {}
  bool headless() const override { return true; }
  int process_messages() override { return 0; }
  // Nobody sees the picture, but it is finished as a window would show it,
  // so a headless run costs what the game costs.
  void present() override { framebuffer(); }
  uint64_t now_ms() override { return clock_; }
  void wait_until(uint64_t t) override {
    if (t > clock_) clock_ = t;
#ifdef __EMSCRIPTEN__
    // What the frame cost in the page (for its performance figures), then:
    // the run goes as fast as it can, yet gives the browser a short turn
    // now and then (its console, storage, the test that watches).
    const double now = web_precise_ms();
    if (frame_start_ > 0.0) web_note_frame_time(now - frame_start_);
    if (now - last_turn_ >= 50.0) {
      web_keep_files();
      web_pause(0);
      last_turn_ = web_precise_ms();
    }
    frame_start_ = web_precise_ms();
#endif
  }
  void read_keys(uint8_t out[256]) override { std::memcpy(out, scripted_keys, 256); }
  PadState read_pad() override { return scripted_pad; }
  void set_caption(const std::string&) override {}

 private:
  uint64_t clock_ = 0;
#ifdef __EMSCRIPTEN__
  double last_turn_ = 0.0;
  double frame_start_ = 0.0;
#endif
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }

void headless_set_key(int code, bool down) {
  if (code < 0 || code >= 256) return;
  if (down && !scripted_keys[code]) note_key_tap(code);
  scripted_keys[code] = down ? 1 : 0;
}
void headless_clear_keys() {
  std::memset(scripted_keys, 0, sizeof scripted_keys);
  forget_key_taps();
}
void headless_set_pad(const PadState& pad) {
  note_pad_taps(pad.mask & ~scripted_pad.mask);
  scripted_pad = pad;
}
