// Generates every sound of the game into the folder given on the command
// line: the 39 sound effects as WAV files and the 18 music tracks as Ogg
// Vorbis.
//   korvane_soundgen DATA_DIR [NAME...]   (names, e.g. "stage1" or "hit",
//                                          limit the run to those sounds)
// The jobs run on all cores, longest first.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "composer.h"
#include "ogg_writer.h"
#include "rng.h"
#include "songs/songs.h"
#include "sound_effects.h"
#include "wav_writer.h"

namespace {

// Variable-bitrate quality passed to libvorbisenc for every track; its range is -0.1 to 1.0.
constexpr float kVorbisQuality = 0.4f;

// One output file per job. `run` gets the output folder and returns false when the file cannot be
// written; any exception it throws is caught and reported by the worker loop.
struct Job {
  std::string name;
  double cost;  // rough work estimate, to start the longest jobs first
  std::function<bool(const std::string& folder)> run;
};

// The song is built from its score function again here, inside the worker, because main discards
// the copy it made for costing. The Ogg serial is the name's hash cut to 32 bits, so a given song
// always gets the same serial.
bool make_song(SongFn fn, const std::string& folder) {
  const Song song = fn();
  const dsp::Stereo mix = perform(song);
  const auto serial = static_cast<std::uint32_t>(seed_from_name(song.name));
  return write_ogg(folder + "/" + song.name + ".ogg", mix.l, mix.r, kVorbisQuality, serial,
                   song.name);
}

bool make_effect(const EffectEntry& effect, const std::string& folder) {
  const std::vector<float> mono = render_effect(effect);
  return write_wav(folder + "/" + effect.file, mono, mono, 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: korvane_soundgen DATA_DIR [NAME...]\n");
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const std::string folder = argv[1];
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  // With no names after the folder, every sound matches; otherwise a name must equal one of the
  // arguments exactly.
  auto wanted = [&](const std::string& name) {
    if (argc == 2) return true;
    for (int i = 2; i < argc; ++i)
      if (name == argv[i]) return true;
    return false;
  };

  std::vector<Job> jobs;
  for (SongFn fn : song_catalogue()) {
    Song song = fn();
    if (!wanted(song.name)) continue;
    double beats = 0;
    for (const Section& s : song.sections) beats += s.bars * 4;
    // Cost is ten per second of music: 32 bars at 120 bpm are 128 beats, 64 s, cost 640. Even a
    // one-bar song at 120 bpm costs 20, so it sorts ahead of every effect, which costs 1.
    double seconds = beats * 60.0 / song.bpm;
    jobs.push_back({song.name, seconds * 10.0, [fn](const std::string& f) { return make_song(fn, f); }});
  }
  for (const EffectEntry& effect : effect_catalogue()) {
    // The stem is the file name up to its first dot, so "hit.wav" gives "hit"; a name with no dot
    // is kept whole.
    std::string stem = effect.file.substr(0, effect.file.find('.'));
    if (!wanted(stem)) continue;
    jobs.push_back({stem, 1.0, [&effect](const std::string& f) { return make_effect(effect, f); }});
  }
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });

  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex report;
  auto worker = [&] {
    // The shared atomic counter hands each index to one thread only; a thread stops once the
    // counter passes the job count.
    for (std::size_t i; (i = next++) < jobs.size();) {
      bool ok = false;
      std::string error = "cannot write the file";
      try {
        ok = jobs[i].run(folder);
      } catch (const std::exception& e) {
        error = e.what();
      }
      if (!ok) {
        std::lock_guard<std::mutex> lock(report);
        std::fprintf(stderr, "korvane_soundgen: %s: %s\n", jobs[i].name.c_str(), error.c_str());
        failed = true;
      }
    }
  };
  // hardware_concurrency may report 0, so at least one worker is started.
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("korvane_soundgen: %zu sounds in %.1f s on %u threads\n", jobs.size(), seconds, workers);
  return failed ? 1 : 0;
}
