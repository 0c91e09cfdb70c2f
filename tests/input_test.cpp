// InputBits from keys, arrows and the joypad; the bindings and their files.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/input.h"
#include "frontend/records.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

// Each test starts and ends with the default key and pad bindings, no keys down, an empty pad
// state and a fresh frame. Bindings and device state are globals, so without this reset the next
// test would inherit them.
class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    default_key_bindings();
    default_pad_bindings();
    headless_clear_keys();
    headless_set_pad(PadState{});
    process_messages();  // a new frame: presses of earlier ones are forgotten
    read_input();
  }
  // TearDown repeats the reset so bindings a test changed, such as key_bind[bind_left] below, do
  // not reach later tests.
  void TearDown() override { SetUp(); }
};

struct Devices {
  std::vector<int> keys;
  // Pad directions and buttons as bits: 0 down, 1 left, 2 right, 3 up, then bit n + 3 for button
  // n. So 1u << 4 is button 1 (shot), and 1u << 6 is button 3 (charge).
  uint32_t mask = 0;
  // Angle of the first hat, with -1 meaning centred. 4500 reads as up and right, and 22500 as down
  // and left.
  int hat = -1;
  bool dpad_down = false;
};

// The InputBits of a frame of its own with these devices.
int input_from(const Devices& d) {
  // Starting the frame before setting the devices drops presses remembered from the last call, so
  // each result depends only on d.
  process_messages();
  headless_clear_keys();
  for (int k : d.keys) headless_set_key(k, true);
  PadState p;
  p.connected = true;
  p.mask = d.mask;
  // hats_ok and dpad_ok let read_input use hats[0] and dpad. dpad[1] is the down button, which
  // counts even with nothing in the mask.
  p.hats_ok = true;
  p.hats[0] = d.hat;
  p.dpad_ok = true;
  p.dpad[1] = d.dpad_down;
  headless_set_pad(p);
  return read_input();
}

// A plain joystick of SDL's own making, with buttons and hats to set.
class VirtualStick {
 public:
  VirtualStick(int buttons, int hats) {
    // If the joystick subsystem cannot start, the object stays empty and get() returns null. The
    // tests turn that into a failed assertion showing SDL's error text.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    ready_ = true;
    // A negative index means attaching failed; then no stick is opened and get() stays null.
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 0, buttons, hats);
    if (index_ >= 0) stick_ = SDL_JoystickOpen(index_);
  }
  // Undoes the constructor in reverse order, each step only if the matching setup step succeeded.
  ~VirtualStick() {
    if (stick_) SDL_JoystickClose(stick_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  SDL_Joystick* get() const { return stick_; }

 private:
  bool ready_ = false;
  int index_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

}  // namespace

TEST_F(Input, BitsFromAnyMixOfSources) {
  // Key codes as the bindings use them: A, W, D and S are the default left, up, right and down
  // keys, and Z and X the default shot and charge.
  const int A = 0x1E, W = 0x11, D = 0x20, S = 0x1F, Z = 0x2C, X = 0x2D;
  struct Case {
    const char* what;
    Devices devices;
    int bits;
  } cases[] = {
      {"nothing", {}, 0},
      {"bound keys", {{A, W}}, input_left | input_up},
      {"arrows", {{key_arrow_right, key_arrow_down}}, input_right | input_down},
      {"left key and right arrow cancel", {{A, key_arrow_right}}, 0},
      {"up key and down key cancel", {{W, S}}, 0},
      {"pad left and keyboard right cancel", {{D}, 1u << 1}, 0},
      {"pad up and arrow down cancel", {{key_arrow_down}, 1u << 3}, 0},
      {"pad directions", {{}, (1u << 0) | (1u << 2)}, input_down | input_right},
      {"shot and charge keys", {{Z, X}}, input_shot | input_charge},
      {"pad buttons 1 and 3", {{}, (1u << 4) | (1u << 6)}, input_shot | input_charge},
      {"pad button 2 is not bound", {{}, 1u << 5}, 0},
      {"hat at 4500 is up and right", {{}, 0, 4500}, input_up | input_right},
      {"hat at 22500 is down and left", {{}, 0, 22500}, input_down | input_left},
      {"d-pad counts when the mask lacks it", {{}, 0, -1, true}, input_down},
  };
  // Opposite directions cancel to 0 even when they come from different devices, so no source takes
  // priority over another.
  for (const Case& c : cases) EXPECT_EQ(input_from(c.devices), c.bits) << c.what;
}

// The loop never starts a new frame, yet the hold count stops at 9999 rather than passing it, and
// the key still gives input_shot. After release and a new frame the count is back to 0.
TEST_F(Input, AKeyHeldTenThousandFramesStaysAt9999) {
  headless_set_key(0x2C, true);
  for (int i = 0; i < 10000; ++i) read_input();
  EXPECT_EQ(key_frames[0x2C], 9999);
  EXPECT_EQ(read_input() & input_shot, input_shot);
  headless_set_key(0x2C, false);
  process_messages();
  read_input();
  EXPECT_EQ(key_frames[0x2C], 0);
}

// Rebinding left to Q moves steering from A to Q, while the arrow keys steer whatever the bindings
// hold.
TEST_F(Input, ReboundKeysSteerAndArrowsAlwaysDo) {
  key_bind[bind_left] = 0x10;  // Q
  EXPECT_EQ(input_from({{0x10}}), input_left);
  EXPECT_EQ(input_from({{0x1E}}), 0);  // A no longer steers
  EXPECT_EQ(input_from({{key_arrow_left}}), input_left);
}

TEST_F(Input, ScanKeyFindsTheFirstBindableKeyDown) {
  EXPECT_EQ(scan_key(), 0);
  headless_set_key(0x3B, true);  // F1 cannot be bound
  headless_set_key(key_arrow_up, true);
  EXPECT_EQ(scan_key(), 0);
  headless_set_key(0x2C, true);  // Z
  headless_set_key(0x0E, true);  // Backspace comes first in the scan order
  // With Z and Backspace both down, the scan order decides the result, not which key went down
  // last.
  EXPECT_EQ(scan_key(), 0x0E);
}

// pressed keeps the last state in held and is true only when the bit goes from up to down: first
// press true, still held false, released false, pressed again true.
TEST_F(Input, EdgeTestCountsEachPressOnce) {
  int32_t held = 0;
  const bool presses[] = {pressed(input_shot, input_shot, held), pressed(input_shot, input_shot, held),
                          pressed(0, input_shot, held), pressed(input_shot, input_shot, held)};
  EXPECT_TRUE(presses[0]);
  EXPECT_FALSE(presses[1]);
  EXPECT_FALSE(presses[2]);
  EXPECT_TRUE(presses[3]);
}

// Each file is checked on its own. A value outside the key states, an unbindable key, a negative
// number or text that is not a number leaves that slot at its default; valid values replace it.
TEST_F(Input, BindingFilesAreUsedOnlyWhenValid) {
  const std::string root = scratch_folder("bindings");
  const std::string old_root = game_root();
  set_game_root(root);
  std::filesystem::create_directories(root + "/Option");
  auto put = [&](const std::string& name, const std::string& text) {
    std::ofstream(root + "/Option/" + name) << text;
  };
  // File order: left, right, up, down, shot, charge, reset.
  put("confKey0.dat", "16\r\n");    // Q: bindable
  put("confKey1.dat", "300\r\n");   // past the 256 key states
  put("confKey2.dat", "59\r\n");    // F1: not bindable
  // The -5 for down and the junk for shot leave those slots at 0x1F and 0x2C.
  put("confKey3.dat", "-5\r\n");
  put("confKey4.dat", "junk");
  put("confKey5.dat", "57\r\n");    // Space
  put("confPad0.dat", "12\r\n");    // past button 8
  put("confPad1.dat", "9\r\n");     // button 6
  load_bindings();
  set_game_root(old_root);
  EXPECT_EQ(key_bind[bind_left], 16);
  EXPECT_EQ(key_bind[bind_right], 0x20);
  EXPECT_EQ(key_bind[bind_up], 0x11);
  EXPECT_EQ(key_bind[bind_down], 0x1F);
  EXPECT_EQ(key_bind[bind_shot], 0x2C);
  EXPECT_EQ(key_bind[bind_charge], 57);
  EXPECT_EQ(key_bind[bind_reset], 0x13);
  // pad_bind holds a mask bit, with button n at n + 3. So 12 is past button 8 (11), and shot stays
  // at its default 4, which is button 1.
  EXPECT_EQ(pad_bind[bind_shot], 4);
  EXPECT_EQ(pad_bind[bind_charge], 9);
}

// After the files are read, keys and buttons are checked as two groups. Any two keys sharing a
// code put all seven keys back to their defaults. Shot and charge on the same button put both
// buttons back. Neither check touches the other group, so "shot and reset on Space" loses its keys
// but keeps charge on 11.
TEST_F(Input, BindingFilesThatShareAKeyOrButtonGiveTheDefaults) {
  const std::string root = scratch_folder("bindings-shared");
  const std::string old_root = game_root();
  set_game_root(root);
  std::filesystem::create_directories(root + "/Option");
  // Default key codes in key_bind order, which differs from the file order: confKey1 is right,
  // which is key_bind[2].
  const int32_t default_keys[7] = {0x1E, 0x11, 0x20, 0x1F, 0x2C, 0x2D, 0x13};
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> files;
    int32_t keys[7];  // left, up, right, down, shot, charge, reset
    int32_t shot_button, charge_button;
  } cases[] = {
      {"all distinct: kept", {{"confKey0", 16}, {"confKey4", 57}, {"confPad0", 9}},
       {16, 0x11, 0x20, 0x1F, 57, 0x2D, 0x13}, 9, 6},
      {"left takes W, which up keeps", {{"confKey0", 0x11}}, {}, 4, 6},
      {"shot and reset on Space", {{"confKey4", 57}, {"confKey6", 57}, {"confPad1", 11}}, {}, 4, 11},
      {"a swapped pair is still distinct", {{"confKey4", 0x2D}, {"confKey5", 0x2C}},
       {0x1E, 0x11, 0x20, 0x1F, 0x2D, 0x2C, 0x13}, 4, 6},
      {"charge button on the shot button", {{"confKey1", 0x30}, {"confPad1", 4}},
       {0x1E, 0x11, 0x30, 0x1F, 0x2C, 0x2D, 0x13}, 4, 6},
      {"both buttons the same", {{"confPad0", 8}, {"confPad1", 8}}, {}, 4, 6},
  };
  for (const Case& c : cases) {
    // Old files are removed and the bindings reset first, so each case loads only its own files
    // onto the defaults.
    for (const auto& entry : std::filesystem::directory_iterator(root + "/Option")) std::filesystem::remove(entry);
    for (const auto& [name, value] : c.files) std::ofstream(root + "/Option/" + name + ".dat") << value << "\r\n";
    default_key_bindings();
    default_pad_bindings();
    load_bindings();
    // A case whose key array is left empty (first entry 0) expects the default keys.
    const int32_t* want = c.keys[0] ? c.keys : default_keys;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(key_bind[i], want[i]) << c.what << ", key " << i;
    EXPECT_EQ(pad_bind[bind_shot], c.shot_button) << c.what;
    EXPECT_EQ(pad_bind[bind_charge], c.charge_button) << c.what;
  }
  set_game_root(old_root);
}

// save_bindings writes each binding as decimal text ending in CRLF, the form load_bindings reads:
// up goes to confKey2, and 0x48 is written as 72.
TEST_F(Input, BindingsSurviveAWriteAndARead) {
  const std::string root = scratch_folder("bindings-round-trip");
  const std::string old_root = game_root();
  set_game_root(root);
  std::filesystem::create_directories(root + "/Option");
  key_bind[bind_up] = 0x48;
  key_bind[bind_reset] = 0x0E;
  pad_bind[bind_charge] = 11;
  save_bindings();
  std::ifstream up(root + "/Option/confKey2.dat", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(up)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "72\r\n");
  default_key_bindings();
  default_pad_bindings();
  load_bindings();
  set_game_root(old_root);
  EXPECT_EQ(key_bind[bind_up], 0x48);
  EXPECT_EQ(key_bind[bind_reset], 0x0E);
  EXPECT_EQ(pad_bind[bind_charge], 11);
}

TEST_F(Input, APlainJoystickSteersWithTheFirstOfItsFourHatsThatIsNotCentred) {
  VirtualStick virtual_stick(0, 4);
  SDL_Joystick* stick = virtual_stick.get();
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  struct Case {
    const char* what;
    Uint8 hats[4];
    int bits;
  } cases[] = {
      {"all centred", {SDL_HAT_CENTERED, SDL_HAT_CENTERED, SDL_HAT_CENTERED, SDL_HAT_CENTERED}, 0},
      {"hat 0 right", {SDL_HAT_RIGHT, SDL_HAT_CENTERED, SDL_HAT_CENTERED, SDL_HAT_CENTERED}, input_right},
      {"hat 1 up", {SDL_HAT_CENTERED, SDL_HAT_UP, SDL_HAT_CENTERED, SDL_HAT_CENTERED}, input_up},
      {"hat 2 down-left", {SDL_HAT_CENTERED, SDL_HAT_CENTERED, SDL_HAT_LEFTDOWN, SDL_HAT_CENTERED},
       input_down | input_left},
      {"hat 3 down", {SDL_HAT_CENTERED, SDL_HAT_CENTERED, SDL_HAT_CENTERED, SDL_HAT_DOWN}, input_down},
      {"hat 1 wins over hat 3", {SDL_HAT_CENTERED, SDL_HAT_UP, SDL_HAT_CENTERED, SDL_HAT_DOWN}, input_up},
  };
  for (const Case& c : cases) {
    for (int h = 0; h < 4; ++h) SDL_JoystickSetVirtualHat(stick, h, c.hats[h]);
    // SDL_JoystickUpdate makes the values set on the virtual hats visible to the read that
    // follows.
    SDL_JoystickUpdate();
    PadState p;
    p.connected = true;
    read_joystick_hats(stick, &p);
    // A new frame for each case, so the previous case's hats are not remembered.
    process_messages();
    headless_set_pad(p);
    EXPECT_EQ(read_input(), c.bits) << c.what;
  }
}

// A press and release inside one frame still counts: every read in that frame sees the bit, and
// the next frame does not. Window key events go through note_tap, where a key-down flagged as a
// repeat adds nothing.
TEST_F(Input, APressShorterThanAFrameCountsForThatFrame) {
  struct Case {
    const char* what;
    void (*press_and_release)();
    int bits;
  } cases[] = {
      {"shot key", [] {
         headless_set_key(0x2C, true);
         headless_set_key(0x2C, false);
       }, input_shot},
      {"pad button 3 (charge)", [] {
         PadState p;
         p.connected = true;
         p.mask = 1u << 6;
         headless_set_pad(p);
         headless_set_pad(PadState{});
       }, input_charge},
      {"window: a key down and up between two frames", [] {
         SDL_Event e{};
         e.type = SDL_KEYDOWN;
         e.key.keysym.scancode = SDL_SCANCODE_Z;
         note_tap(e, nullptr, nullptr);
       }, input_shot},
      {"window: a held key's repeats are no new press", [] {
         SDL_Event e{};
         e.type = SDL_KEYDOWN;
         e.key.repeat = 1;
         e.key.keysym.scancode = SDL_SCANCODE_Z;
         note_tap(e, nullptr, nullptr);
       }, 0},
  };
  for (const Case& c : cases) {
    process_messages();
    c.press_and_release();
    EXPECT_EQ(read_input(), c.bits) << c.what;
    EXPECT_EQ(read_input(), c.bits) << c.what << ": every read of the frame sees it";
    process_messages();  // the next frame
    EXPECT_EQ(read_input(), 0) << c.what << ": only for one frame";
  }
}

// note_tap counts a joystick button only when the event's instance id is that of the stick it is
// given. Button 0 is pad button 1 and so shot; the same event tagged with another id gives
// nothing.
TEST_F(Input, AJoystickButtonPressShorterThanAFrameCounts) {
  VirtualStick virtual_stick(8, 0);
  SDL_Joystick* stick = virtual_stick.get();
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  SDL_Event e{};
  e.type = SDL_JOYBUTTONDOWN;
  e.jbutton.which = SDL_JoystickInstanceID(stick);
  e.jbutton.button = 0;  // pad button 1: shot
  process_messages();
  note_tap(e, nullptr, stick);
  EXPECT_EQ(read_input(), input_shot);
  process_messages();
  e.jbutton.which = SDL_JoystickInstanceID(stick) + 1;  // another pad's
  note_tap(e, nullptr, stick);
  EXPECT_EQ(read_input(), 0);
}
