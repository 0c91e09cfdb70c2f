// Keyboard and joypad reduced to InputBits, with the configurable bindings.
#pragma once

#include <cstdint>

// InputBits
constexpr int input_down = 0x01;
constexpr int input_left = 0x02;
constexpr int input_right = 0x04;
constexpr int input_up = 0x08;
constexpr int input_shot = 0x10;
constexpr int input_charge = 0x20;

// key_bind entries (kit key codes): left, up, right, down, shot, charge, reset.
enum KeyRole { bind_left = 0, bind_up = 1, bind_right = 2, bind_down = 3, bind_shot = 4, bind_charge = 5, bind_reset = 6 };

extern int32_t key_frames[256];
extern int32_t pad_frames[16];
extern int32_t key_bind[7];
extern int32_t pad_bind[6];
extern int32_t held_shot, held_up, held_down, held_left, held_right;

void default_key_bindings();
void default_pad_bindings();
int read_input();
int read_pad();
int scan_key();
void draw_key_name(int code, int x, int y);
// The name a key goes by on the screens ("Z", "ESCAPE", "UP"); "" for none.
const char* key_name(int code);
// The key code of a name of the key-name table ("Z", "ESCAPE", "UP"), or 0.
int key_code_from_name(const char* name);
// Menu edge test: true once per press of a bit.
bool pressed(int input, int bit, int32_t& held);

// Key codes the game names.
constexpr int key_escape = 0x01;
constexpr int key_arrow_up = 0xC8;
constexpr int key_arrow_down = 0xD0;
constexpr int key_arrow_left = 0xCB;
constexpr int key_arrow_right = 0xCD;

// The 81 keys a player may bind, in scan order.
extern const int bindable_keys[81];
bool is_bindable_key(int code);
