// The platform layer: everything the game needs from the machine, by role.
//
// The game draws into our own 640 x 480, 32-bit software framebuffer with the
// drawing rules in canvas.cpp; a back end presents it. Two back ends exist:
//   - SDL2: a resizable window (or desktop full screen), an audio device,
//     keyboard and the first game controller, a real millisecond clock;
//   - headless: no window and no device, a virtual clock that never waits,
//     input set by the program itself, and a silent mixer that still moves
//     every voice on by 17 ms per frame.
// Game code never sees which one runs, except through platform_headless().
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr int screen_w = 640;
constexpr int screen_h = 480;

// ---------------------------------------------------------------- set-up

struct PlatformOptions {
  bool headless = false;
  int fullscreen = -1;  // -1 ask at start-up, 0 windowed, 1 full screen
  std::string root;     // folder holding data/, option/, replay/; empty = beside the program
  bool integer_scale = false;  // the window shows whole multiples of 640 x 480 only
};

// 0 on success, -1 when the machine cannot give us a screen.
int platform_init(const PlatformOptions& options);
// Why the last platform_init failed.
const std::string& platform_init_error();
// A thread not made by the platform layer that has used it is about to end:
// frees what SDL keeps for that thread.
void platform_thread_ends();
void platform_end();
bool platform_headless();

void set_window_caption(const char* caption);
// Asks "yes or no" in a message box; true only for an explicit Yes.
bool ask_yes_no(const char* caption, const char* text);
// Chooses windowed or full screen before platform_init (the start-up question).
void set_fullscreen_choice(bool fullscreen);

// Handles window events. Returns -1 once the window has been closed (and from
// then on), else 0.
int process_messages();
// Shows the framebuffer on screen. present_screen() keeps the picture;
// flip_screen() presents and then clears the framebuffer to black for the
// next frame (the back-buffer cycle of every frame end).
void present_screen();
void flip_screen();

// 64-bit monotonic millisecond clock. Headless: a virtual clock.
uint64_t clock_ms();
// Returns once clock_ms() >= t. Sleeps through most of the wait and spins only
// the last millisecond; headless it moves the virtual clock to t at once.
void wait_until_ms(uint64_t t);

// Asks the running program to stop as though its window had been closed
// (used by the headless driver's frame limit).
void request_close();
void clear_close_request();

// ---------------------------------------------------------------- paths and files

// Path of a file relative to the game's root: game_path("data/font.bmp").
std::string game_path(const std::string& relative);
std::string game_root();
// installed: the root is an installed game's data folder, and the player's
// files then always go to the user's data folder (see choose_save_folder).
void set_game_root(const std::string& folder, bool installed = false);

// Where the game's files are, seen from the program's own folder: data/
// beside the program (the build folder, a portable copy), else the
// installed layout, the program in games/ and its files in
// share/games/korvane/ beside it (so any prefix, or an unpacked package,
// works). With neither, the program's folder, as though data/ were there.
struct GameFolders {
  std::string root;  // ends in '/'
  bool installed = false;
};
GameFolders find_game_folders(const std::string& program_folder);
// True when this run found its files in the installed layout.
bool installed_game();
// Regular files of a folder whose names match the glob pattern (only '*' and
// '?' are special; case-insensitive), sorted by name. Folders, FIFOs and
// other special files are never listed.
std::vector<std::string> list_files(const std::string& folder, const std::string& pattern);
// Every file the game reads or writes (replays, records and settings,
// pictures, sounds, scripts, screenshots) is opened only when it is a
// regular file: a FIFO would block the program for good and a device such
// as /dev/zero never ends.
// Reads at most max_bytes of a regular file into out; *whole (when given)
// tells whether that was all of it. False when the path is not a regular
// file or cannot be read.
bool read_regular_file(const std::string& path, size_t max_bytes, std::vector<uint8_t>* out, bool* whole = nullptr);
// Opens a regular file for writing, creating or emptying it; nullptr when
// the path is anything else or cannot be opened. Close with fclose.
FILE* open_regular_file_for_writing(const std::string& path);
// True when nothing is at path yet or a regular file is (what may be replaced).
bool regular_file_or_absent(const std::string& path);
// Creates a folder and its parents; true when it exists afterwards.
bool make_folders(const std::string& folder);
bool folder_exists(const std::string& folder);
// Anything at all at path (a file, a folder, a FIFO, a dangling link).
bool file_or_folder_exists(const std::string& path);
// Writes the bytes to a temporary file beside path and renames it into
// place, creating the folders on the way; a failed write leaves any old file
// whole. False on failure.
bool write_file_safely(const std::string& path, const void* bytes, size_t size);

// The player's files (records, settings, bindings, replays, screenshots)
// live beside the program, or under the user's data folder when that cannot
// be written. An installed game never writes into its own folders, nor into
// the working folder: its player's files are always in the user's data
// folder. choose_save_folder decides once, after the root is known.
void choose_save_folder(bool installed);
std::string save_path(const std::string& relative);
std::string save_root();
// $XDG_DATA_HOME/korvane/, else $HOME/.local/share/korvane/; "" when
// neither is an absolute path.
std::string user_data_folder(const char* xdg_data_home, const char* home);

// ---------------------------------------------------------------- pictures

enum class BlendMode { None, Alpha, Add };

// Colour value: 0x00RRGGBB.
uint32_t make_colour(int r, int g, int b);

// Picture handles are positive; 0 or less is "no picture" and draws nothing.
// Magenta (255, 0, 255) pixels are transparent. Sub-pictures share their
// sheet's pixels and stay valid until they themselves are deleted.
int load_picture(const std::string& path);
int cut_picture(int sheet, int x, int y, int w, int h);
// Cuts a sheet into count cells of w x h, per_row cells per row, row-major
// from the top-left, into out[0..count-1]. Returns 0, or -1 when a cell
// could not be cut (its entry is then invalid).
int cut_picture_grid(int sheet, int count, int per_row, int rows, int w, int h, int* out);
void delete_picture(int handle);
void delete_all_pictures();
bool picture_size(int handle, int* w, int* h);
int picture_count();  // live handles, for tests and leak checks
int picture_files_loaded();  // files read into sheets since the start, for tests

// A picture made in memory from 0x00RRGGBB pixels (magenta transparent).
int make_picture(int w, int h, const uint32_t* pixels);

// ---------------------------------------------------------------- drawing

void set_blend(BlendMode mode, int level);
void draw_picture(int x, int y, int handle);
// Centred at (x, y), scaled, turned clockwise by angle radians (y down).
void draw_picture_rotated(int x, int y, double scale, double angle, int handle);
// Mapped onto the corners top-left, top-right, bottom-right, bottom-left.
void draw_picture_quad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle);
// Filled box covering x1 <= x < x2, y1 <= y < y2.
void draw_box(int x1, int y1, int x2, int y2, uint32_t colour);
// Filled circle: every pixel whose distance to the centre is at most r.
void draw_circle(int x, int y, int r, uint32_t colour);
void clear_framebuffer();
// The 640 x 480 pixels, 0x00RRGGBB, row-major.
uint32_t* framebuffer();
// When off, drawing calls return at once (the simulation-only benchmark).
void set_drawing_enabled(bool on);
bool drawing_enabled();
// Writes the framebuffer as a PNG; true on success.
bool save_screenshot(const std::string& path);
// Writes 640 x 480 pixels (0x00RRGGBB) as a PNG; true on success.
bool save_png(const std::string& path, const uint32_t* pixels);
// The screenshot key (F12, which no game action can be bound to) copies the
// picture about to be shown and writes it as a PNG under screenshots/ of the
// save folder, by a thread of its own, so the frame keeps its pace. Its
// name: korvane-YYYY-MM-DD_HH-MM-SS.png, "-2", "-3" ... added within a second.
std::string screenshot_file_name(int64_t seconds_since_epoch, int same_second_index);
// True while the window is minimised, or has lost the focus it once had;
// never for a headless run or a window that never had the focus.
bool window_held();
// Copies the last picture shown back into the framebuffer (what a held
// frame shows again); false when there is none.
bool restore_last_picture();

// ---------------------------------------------------------------- sound

enum class SoundLoad { Decoded, Streamed };
void set_sound_load_mode(SoundLoad mode);
// WAV (decoded at load) or Ogg Vorbis (decoded at load or while playing, by
// the load mode). Each handle can sound up to three times at once.
int load_sound(const std::string& path);
// 0..10000; each unit below 10000 is 1/100 dB of attenuation.
void set_sound_volume(int handle, int volume);
// pan places the sound from -1 (the left edge of the playfield) to 1 (the
// right edge), 0 centred; even at an edge the far ear hears it at half level.
void play_sound(int handle, bool loop, float pan = 0.0f);
bool sound_playing(int handle);
void stop_sound(int handle);
void delete_sound(int handle);
void delete_all_sounds();
// The player's volumes, 0..100 % of every sound's own volume: Ogg Vorbis
// tracks (music) and everything else (effects).
void set_mixer_volumes(int music_percent, int sound_percent);
// The sound capture: from now on, every frame end mixes the frame's share of
// sound (749.7 stereo frames at 44.1 kHz for the 17 ms frame, the fraction
// carried) and appends it to a 16-bit stereo WAV file, the same on every
// machine, headless or in a window (where the device plays on by itself).
// False when the file cannot be written. Ending it completes the file:
// false when any of it could not be written. platform_end ends it too.
bool start_sound_capture(const std::string& path);
bool end_sound_capture();
// Length in milliseconds (0 for an invalid handle).
int sound_length_ms(int handle);
// How many times play_sound has started this handle (for tests and tools).
int sound_play_count(int handle);

// ---------------------------------------------------------------- input

// Key codes are DirectInput scan codes (0x1E = A, 0xC8 = up arrow, ...).
// Fills 256 bytes: 1 where the key is down, or went down since the frame
// began (process_messages), even if it is up again by now.
void read_keys(uint8_t out[256]);
bool key_down(int code);

struct PadState {
  bool connected = false;
  uint32_t mask = 0;      // bit 0 down, 1 left, 2 right, 3 up; bits 4..11 buttons 1..8
  int hats[4] = {-1, -1, -1, -1};  // point-of-view hats, hundredths of a degree, -1 centred
  bool hats_ok = false;   // the hat query succeeded
  bool dpad[4] = {};      // d-pad up, down, left, right
  bool dpad_ok = false;   // the d-pad query succeeded
};
// The first joypad; like the keys, a button that went down since the frame
// began counts as down.
PadState read_pad_state();

// Headless input, set by the program (tests, the autopilot's stand-ins).
// A key or button set down counts as down until the frame ends even when set
// up again; headless_clear_keys forgets every key, taps included.
void headless_set_key(int code, bool down);
void headless_clear_keys();
void headless_set_pad(const PadState& pad);
