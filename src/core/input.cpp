// The keyboard and the first joypad reduced to one byte of InputBits.
#include "core/input.h"

#include <cstring>

#include "core/text.h"
#include "platform/platform.h"

// Frames each key and pad bit has been held, 0 while up and capped at 9999; read_input updates
// them every call.
int32_t key_frames[256];
int32_t pad_frames[16];
int32_t key_bind[7];
int32_t pad_bind[6];
// Edge flags for pressed(): 1 while a bit whose press was already reported is still held.
int32_t held_shot, held_up, held_down, held_left, held_right;

namespace {

// In key_bind order (left, up, right, down, shot, charge, reset).
constexpr int32_t default_keys[7] = {0x1E, 0x11, 0x20, 0x1F, 0x2C, 0x2D, 0x13};  // A W D S Z X R
// In pad_bind order; the first four are the direction bits read_pad sets (0 down, 1 left, 2 right,
// 3 up).
constexpr int32_t default_pads[6] = {1, 3, 2, 0, 4, 6};

struct KeyName {
  int code;
  const char* name;
};

// Searched both ways by key_name and key_code_from_name; each search stops at the first match.
constexpr KeyName key_names[] = {
    {1, "ESCAPE"},     {2, "1"},           {3, "2"},         {4, "3"},          {5, "4"},
    {6, "5"},          {7, "6"},           {8, "7"},         {9, "8"},          {10, "9"},
    {11, "0"},         {12, "MINUS"},      {14, "BACK"},     {15, "TAB"},       {16, "Q"},
    {17, "W"},         {18, "E"},          {19, "R"},        {20, "T"},         {21, "Y"},
    {22, "U"},         {23, "I"},          {24, "O"},        {25, "P"},         {26, "LBRACKET"},
    {27, "RBRACKET"},  {28, "RETURN"},     {29, "LCONTROL"}, {30, "A"},         {31, "S"},
    {32, "D"},         {33, "F"},          {34, "G"},        {35, "H"},         {36, "J"},
    {37, "K"},         {38, "L"},          {39, "SEMICOLON"}, {42, "LSHIFT"},   {43, "BACKSLASH"},
    {44, "Z"},         {45, "X"},          {46, "C"},        {47, "V"},         {48, "B"},
    {49, "N"},         {50, "M"},          {51, "COMMA"},    {52, "PERIOD"},    {53, "SLASH"},
    {54, "RSHIFT"},    {55, "MULTIPLY"},   {56, "LALT"},     {57, "SPACE"},     {58, "CAPSLOCK"},
    {59, "F1"},        {60, "F2"},         {61, "F3"},       {62, "F4"},        {63, "F5"},
    {64, "F6"},        {65, "F7"},         {66, "F8"},       {67, "F9"},        {68, "F10"},
    {70, "SCROLL"},    {71, "NUMPAD7"},    {72, "NUMPAD8"},  {73, "NUMPAD9"},   {74, "SUBTRACT"},
    {75, "NUMPAD4"},   {76, "NUMPAD5"},    {77, "NUMPAD6"},  {78, "ADD"},       {79, "NUMPAD1"},
    {80, "NUMPAD2"},   {81, "NUMPAD3"},    {82, "NUMPAD0"},  {83, "DECIMAL"},   {87, "F11"},
    {88, "F12"},       {125, "YEN"},       {144, "PREVTRACK"}, {145, "AT"},     {146, "COLON"},
    {156, "NUMPADENTER"}, {157, "RCONTROL"}, {181, "DIVIDE"}, {183, "SYSRQ"},   {184, "RALT"},
    {197, "PAUSE"},    {199, "HOME"},      {200, "UP"},      {201, "PGUP"},     {203, "LEFT"},
    {205, "RIGHT"},    {207, "END"},       {208, "DOWN"},    {209, "PGDN"},     {210, "INSERT"},
    {211, "DELETE"},
};

// Release resets to 0; a hold counts up and saturates at 9999.
void count_frames(int32_t& frames, bool down) {
  if (!down)
    frames = 0;
  else if (frames < 9999)
    ++frames;
}

}  // namespace

// The keys a player may bind, in the order scan_key tests them.
const int bindable_keys[81] = {
    0x0E, 0x0F, 0x1C, 0x2A, 0x36, 0x1D, 0x9D, 0x39, 0xC9, 0xD1, 0xCF, 0xC7, 0xD2, 0xD3, 0x0C, 0x7D, 0x90,
    0x34, 0x35, 0x46, 0x27, 0x92, 0x1A, 0x1B, 0x91, 0x2B, 0x33, 0xB7, 0xC5, 0x52, 0x4F, 0x50, 0x51, 0x4B,
    0x4C, 0x4D, 0x47, 0x48, 0x49, 0x37, 0x4E, 0x4A, 0x53, 0xB5, 0x9C, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21,
    0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,
    0x2D, 0x15, 0x2C, 0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};

// Linear search over the 81 bindable codes.
bool is_bindable_key(int code) {
  for (int k : bindable_keys)
    if (k == code) return true;
  return false;
}

void default_key_bindings() { std::memcpy(key_bind, default_keys, sizeof key_bind); }
void default_pad_bindings() { std::memcpy(pad_bind, default_pads, sizeof pad_bind); }

// Starts from the device's button mask and ORs in the four direction bits from the d-pad or the
// first non-centred hat; hat angles run in hundredths of a degree, 0 up and 9000 right, so a
// diagonal such as 13500 sets both down and right.
int read_pad() {
  PadState p = read_pad_state();
  // -1 stands for no hat pressed; the loop keeps the first hat that is not -1.
  int hat = -1;
  if (p.hats_ok)
    for (int h : p.hats)
      if (h != -1) {
        hat = h;
        break;
      }
  const bool up = p.dpad_ok && p.dpad[0], down = p.dpad_ok && p.dpad[1];
  const bool left = p.dpad_ok && p.dpad[2], right = p.dpad_ok && p.dpad[3];
  uint32_t m = p.mask;
  // Each line only adds a bit, so a direction already in the raw mask stays set.
  if (!(m & 1u) && (down || hat == 13500 || hat == 18000 || hat == 22500)) m |= 1u;
  if (!(m & 2u) && (left || hat == 22500 || hat == 27000 || hat == 31500)) m |= 2u;
  if (!(m & 4u) && (right || hat == 4500 || hat == 9000 || hat == 13500)) m |= 4u;
  if (!(m & 8u) && (up || hat == 31500 || hat == 0 || hat == 4500)) m |= 8u;
  return static_cast<int>(m);
}

// Must run once per frame, because it advances every key and pad counter before building the bits;
// the arrow keys always steer, whatever the bindings.
int read_input() {
  uint8_t keys[256];
  read_keys(keys);
  for (int code = 0; code < 256; ++code) count_frames(key_frames[code], keys[code] != 0);
  uint32_t m = static_cast<uint32_t>(read_pad());
  for (int i = 0; i < 16; ++i) count_frames(pad_frames[i], (m >> i) & 1u);

  // Out-of-range codes or bits read as released, so a bad binding cannot index past the counters.
  auto key = [](int32_t code) { return code >= 0 && code < 256 && key_frames[code] > 0; };
  auto pad = [](int32_t bit) { return bit >= 0 && bit < 16 && pad_frames[bit] > 0; };
  const bool left = key(key_bind[bind_left]) || key(key_arrow_left) || pad(pad_bind[bind_left]);
  const bool up = key(key_bind[bind_up]) || key(key_arrow_up) || pad(pad_bind[bind_up]);
  const bool right = key(key_bind[bind_right]) || key(key_arrow_right) || pad(pad_bind[bind_right]);
  const bool down = key(key_bind[bind_down]) || key(key_arrow_down) || pad(pad_bind[bind_down]);
  int bits = 0;
  // Opposites cancel: with both left and right held, neither bit is set, while up alone still sets
  // input_up.
  if (down && !up) bits |= input_down;
  if (left && !right) bits |= input_left;
  if (right && !left) bits |= input_right;
  if (up && !down) bits |= input_up;
  if (key(key_bind[bind_shot]) || pad(pad_bind[bind_shot])) bits |= input_shot;
  if (key(key_bind[bind_charge]) || pad(pad_bind[bind_charge])) bits |= input_charge;
  return bits;
}

// Reads the keys directly without touching the counters; when several keys are down, the one
// earliest in bindable_keys wins, and 0 means none.
int scan_key() {
  uint8_t keys[256];
  read_keys(keys);
  for (int k : bindable_keys)
    if (keys[k]) return k;
  return 0;
}

const char* key_name(int code) {
  for (const KeyName& k : key_names)
    if (k.code == code) return k.name;
  return "";
}

// Unknown codes give "" from key_name, so nothing is drawn.
void draw_key_name(int code, int x, int y) {
  const char* name = key_name(code);
  if (name[0]) draw_text(x, y, name);
}

// Exact, case-sensitive match against the table; an unknown name gives 0.
int key_code_from_name(const char* name) {
  for (const KeyName& k : key_names)
    if (std::strcmp(k.name, name) == 0) return k.code;
  return 0;
}

// Reports a bit only on its first frame: over inputs with the bit set, set, clear, set it returns
// true, false, false, true, because the clear frame resets held.
bool pressed(int input, int bit, int32_t& held) {
  if (!(input & bit)) {
    held = 0;
    return false;
  }
  if (held) return false;
  held = 1;
  return true;
}
