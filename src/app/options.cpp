/*
 * Reads the command line into the shared CommandLine record and supplies the help and version
 * texts. parse_command_line walks argv once, left to right. Small lambdas fetch each option's
 * value and check whole numbers against that option's range through read_int. Any bad or unknown
 * argument stops parsing with a message in out.error, which program_main prints with the usage
 * text. Once every argument is read, it refuses three combinations: more than one direct run, a
 * demo scene together with a run, and --invincible with --record.
 */
#include "app/options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

// The one record filled here and read across the program; program_main also fills in
// screenshot_dir when none was given.
CommandLine command_line;

namespace {

// Accepts only a whole decimal number that fills the text and lies in lo..hi. Empty text, trailing
// characters such as "12x" or "0x10", and values out of range give false and leave *out unchanged.
bool read_int(const char* text, int64_t lo, int64_t hi, int64_t* out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  // strtoll sets errno only on overflow, so a leftover ERANGE from an earlier call would reject a
  // valid number.
  errno = 0;
  long long v = std::strtoll(text, &end, 10);
  // strtoll answers a number too long for it with its largest value.
  if (*end != '\0' || errno == ERANGE || v < lo || v > hi) return false;
  *out = v;
  return true;
}

}  // namespace

// Fixed text printed for --help and after a parse error; the option names and ranges in it are
// kept in step with parse_command_line by hand.
const char* usage_text() {
  return "Usage: korvane [options]\n"
         "\n"
         "Options:\n"
         "  --fullscreen            start in full screen without asking\n"
         "  --windowed              start in a window without asking\n"
         "  --headless              no window, no sound device, no pacing\n"
         "  --root DIR              an existing folder holding data/, option/ and replay/\n"
         "  --frames N              stop after N frames, N >= 1 (play frames when a run is started below);\n"
         "                          without it there is no limit\n"
         "  --input-script FILE     headless key presses: lines of FRAME KEY down|up\n"
         "  --music-volume N        music volume 0..100 (default 100); not saved\n"
         "  --sound-volume N        sound effect volume 0..100 (default 100); not saved\n"
         "  --integer-scale         show whole multiples of 640 x 480 only (crisp pixels, black borders)\n"
         "  --scene opening|mid     play the opening demo or the mid-game demo once and exit\n"
         "                          (screenshots are then numbered by the scene's frame)\n"
         "\n"
         "Start a run straight away (then exit with a summary line; in a window a run that is\n"
         "lost or cleared first shows its end screens). It keeps the records the same run\n"
         "started from the title keeps, except with --autopilot or --invincible, or when\n"
         "stopped by --frames:\n"
         "  --play-replay FILE      play a replay file from stage 1\n"
         "  --stage N               a stage-select run from stage N (1..7)\n"
         "  --normal                a normal run from stage 1, recorded as usual (with the\n"
         "                          aiming sense of option/rota.dat)\n"
         "  --difficulty D          0 easy, 1 normal, 2 hard, 3 insane (default 1)\n"
         "  --loadout MSC           main, sub and charge weapon digits 0..3 (default 000)\n"
         "  --power P --shield S --rank R\n"
         "                          the stage selection's POWER 1..8, SHIELD 0..3, RANK 0..100\n"
         "  --autopilot             a built-in pilot flies the craft; no record is written\n"
         "  --invincible            the craft takes no damage; no replay or record is written\n"
         "                          (so it cannot be combined with --record)\n"
         "  --record FILE           write the replay when the run ends or is stopped\n"
         "  --screenshot-every N    write the screen as a PNG every N frames...\n"
         "  --screenshot-dir DIR    ...into this folder (default: the current folder; an installed\n"
         "                          game: screenshots/ of the folder where it keeps records)\n"
         "  --checksum-every N      print the state checksum every N frames that took input\n"
         "                          (not the respawn pause or the stage results, which a\n"
         "                          playback runs through faster): frame F checksum C\n"
         "  --log-spawns            print a line for every stage-map row carried out:\n"
         "                          spawn stage S frame F code C x X y Y param P [dropped]\n"
         "  --stats                 at the end, a line per stage played: enemies and set pieces\n"
         "                          created, destroyed by the player and culled; enemy bullets\n"
         "                          fired; hits taken; items collected\n"
         "  --audio-out FILE.wav    write the mixed sound of the run to a WAV file, frame by\n"
         "                          frame (749.7 samples at 44.1 kHz per 17 ms frame): the same\n"
         "                          file on every machine, headless or in a window\n"
         "  --help                  show this text\n"
         "  --version               show the version and the licence\n";
}

const char* version_text() {
  // KORVANE_VERSION is pasted in as a string literal next to the others, so the build must define
  // it as one.
  return "korvane " KORVANE_VERSION "\n"
         "Copyright (c) 2026 the KORVANE developers.\n"
         "Free software under the MIT licence: use, copy, change and pass it on freely;\n"
         "it comes with no warranty.\n";
}

// Starts at argv[1]. It returns false at the first error, and fields set before that stay set.
// runs_asked counts direct-run options, so "--stage 3 --normal" is refused even though the last
// would otherwise win.
bool parse_command_line(int argc, char** argv, CommandLine& out) {
  int runs_asked = 0;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    // Takes the next argument as the value and moves i past it, so the loop never reads it as an
    // option. Any word is accepted: "--record --stats" records to a file named "--stats".
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        out.error = std::string(a) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    // A missing value and a bad one both fail. The message names the range: "--rank 101" gives
    // "needs a whole number from 0 to 100".
    auto number = [&](int64_t lo, int64_t hi, int64_t* target) {
      const char* v = value();
      if (!v) return false;
      if (!read_int(v, lo, hi, target)) {
        out.error = std::string(a) + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return false;
      }
      return true;
    };
    auto text = [&](std::string* target) {
      const char* v = value();
      if (v) *target = v;
      return v != nullptr;
    };
    // Every range passed here fits an int, so narrowing after the check loses nothing.
    auto small = [&](int64_t lo, int64_t hi, int* target) {
      int64_t v = 0;
      if (!number(lo, hi, &v)) return false;
      *target = static_cast<int>(v);
      return true;
    };
    // -h is the only short form.
    if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
      out.help = true;
    } else if (!std::strcmp(a, "--version")) {
      out.version = true;
    } else if (!std::strcmp(a, "--fullscreen")) {
      // Both options share one field, so the last of the two wins. program_main asks the player
      // only while the field is still negative.
      out.fullscreen = 1;
    } else if (!std::strcmp(a, "--windowed")) {
      out.fullscreen = 0;
    } else if (!std::strcmp(a, "--headless")) {
      out.headless = true;
    } else if (!std::strcmp(a, "--root")) {
      if (!text(&out.root)) return false;
      std::error_code ec;
      // The error_code form of is_directory does not throw: a missing or unreadable path gives
      // false, and the message quotes the path as given.
      if (out.root.empty() || !std::filesystem::is_directory(out.root, ec)) {
        out.error = "--root needs an existing folder, not \"" + out.root + "\"";
        return false;
      }
    } else if (!std::strcmp(a, "--frames")) {
      // Without a direct run, program_main uses this as a count of frame ends; with one,
      // after_play_frame compares it with play frames.
      if (!number(1, INT64_MAX, &out.frames)) return false;
    } else if (!std::strcmp(a, "--input-script")) {
      // Only the name is kept here; program_main reads and checks the file after the platform
      // starts.
      if (!text(&out.input_script)) return false;
    } else if (!std::strcmp(a, "--scene")) {
      std::string name;
      if (!text(&name)) return false;
      if (name == "opening") {
        out.scene = DemoScene::Opening;
      } else if (name == "mid") {
        out.scene = DemoScene::MidGame;
      } else {
        out.error = "--scene needs opening or mid";
        return false;
      }
    } else if (!std::strcmp(a, "--play-replay")) {
      // program_main checks later that the replay can be read, before any window opens.
      if (!text(&out.replay_file)) return false;
      out.run = DirectRun::Replay;
      ++runs_asked;
    } else if (!std::strcmp(a, "--stage")) {
      if (!small(1, 7, &out.stage)) return false;
      out.run = DirectRun::StageSelect;
      ++runs_asked;
    } else if (!std::strcmp(a, "--normal")) {
      out.run = DirectRun::Normal;
      ++runs_asked;
    } else if (!std::strcmp(a, "--difficulty")) {
      if (!small(0, 3, &out.difficulty)) return false;
    } else if (!std::strcmp(a, "--loadout")) {
      const char* v = value();
      if (!v) return false;
      // Exactly three characters, each 0..3: "301" gives main 3, sub 0 and charge 1.
      if (std::strlen(v) != 3 || v[0] < '0' || v[0] > '3' || v[1] < '0' || v[1] > '3' || v[2] < '0' || v[2] > '3') {
        out.error = "--loadout needs three digits 0..3 (main, sub, charge)";
        return false;
      }
      for (int k = 0; k < 3; ++k) out.loadout[k] = v[k] - '0';
    } else if (!std::strcmp(a, "--power")) {
      if (!small(1, 8, &out.power)) return false;
    } else if (!std::strcmp(a, "--shield")) {
      if (!small(0, 3, &out.shield)) return false;
    } else if (!std::strcmp(a, "--rank")) {
      if (!small(0, 100, &out.rank)) return false;
    } else if (!std::strcmp(a, "--autopilot")) {
      out.autopilot = true;
    } else if (!std::strcmp(a, "--invincible")) {
      out.invincible = true;
    } else if (!std::strcmp(a, "--record")) {
      if (!text(&out.record)) return false;
    } else if (!std::strcmp(a, "--screenshot-every")) {
      // Zero is refused, so the modulo that decides each screenshot frame in before_flip never
      // divides by zero.
      if (!number(1, INT64_MAX, &out.screenshot_every)) return false;
    } else if (!std::strcmp(a, "--screenshot-dir")) {
      if (!text(&out.screenshot_dir)) return false;
    } else if (!std::strcmp(a, "--checksum-every")) {
      // The same lower bound keeps the checksum modulo in after_play_frame from dividing by zero.
      if (!number(1, INT64_MAX, &out.checksum_every)) return false;
    } else if (!std::strcmp(a, "--music-volume")) {
      if (!small(0, 100, &out.music_volume)) return false;
    } else if (!std::strcmp(a, "--sound-volume")) {
      if (!small(0, 100, &out.sound_volume)) return false;
    } else if (!std::strcmp(a, "--integer-scale")) {
      out.integer_scale = true;
    } else if (!std::strcmp(a, "--log-spawns")) {
      out.log_spawns = true;
    } else if (!std::strcmp(a, "--stats")) {
      out.stats = true;
    } else if (!std::strcmp(a, "--audio-out")) {
      // Not checked here; program_main fails with exit code 2 when start_sound_capture cannot open
      // it.
      if (!text(&out.audio_out)) return false;
    } else {
      out.error = std::string("unknown option: ") + a;
      return false;
    }
  }
  // Counted rather than read from out.run, so a repeated option such as "--normal --normal" is
  // refused too.
  if (runs_asked > 1) {
    out.error = "choose one of --play-replay, --stage and --normal";
    return false;
  }
  // These checks run only after every argument is read, so the order of options on the line does
  // not matter.
  if (out.scene != DemoScene::None && out.run != DirectRun::None) {
    out.error = "--scene plays a demo scene alone: leave out --play-replay, --stage and --normal";
    return false;
  }
  if (out.invincible && !out.record.empty()) {
    out.error = "--invincible runs write no replay (it would not play back without the option): leave out --record";
    return false;
  }
  return true;
}
