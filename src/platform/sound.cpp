// Sound handles and our mixer.
//
// A handle holds one sound (a WAV, or an Ogg Vorbis file decoded at load or
// kept compressed and decoded while it plays) and three voices on each of
// the mixer's two outputs, so the same effect can sound up to three times at
// once; a fourth play restarts the voice that started first. Everything is
// mixed at 44.1 kHz stereo.
//
// The device output is mixed by mix_audio, which the SDL back end runs on
// its audio thread; every call from the game takes the audio lock first.
// The frame output moves on by one game frame at every frame end: silently
// in a headless run, so "is it sounding" answers as it would with a device,
// and mixed for real while a sound capture is written, so the capture holds
// exactly what the mixer makes of each frame, on any machine, with or
// without a window. Only one output answers "is it sounding": the frame
// output when there is no device or a capture is written, else the device.
#ifdef __EMSCRIPTEN__
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#else
#include <SDL.h>
#include <vorbis/vorbisfile.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/file_formats.h"
#include "platform/limiter.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/sound_capture.h"

namespace {

constexpr int voices_per_sound = 3;
constexpr int index_bits = 20;
constexpr int index_mask = (1 << index_bits) - 1;

struct SoundData {
  bool streamed = false;
  bool music = false;         // an Ogg Vorbis track (the music volume), else an effect
  std::vector<int16_t> pcm;   // decoded: interleaved stereo at mix_rate
  std::vector<uint8_t> ogg;   // streamed: the compressed file
  int64_t frames = 0;         // length in frames at mix_rate
};

// The sounds we take: mono or stereo, at a rate from 8 kHz to 192 kHz (the
// game's own are 44.1 kHz), at most an hour long. The mixer converts every
// sound to 44.1 kHz stereo, so a file claiming 1 Hz, or a length of ages,
// would ask for memory without end.
constexpr int max_sound_channels = 2;
constexpr long lowest_sound_rate = 8000;
constexpr long highest_sound_rate = 192000;
constexpr int64_t longest_sound_seconds = 3600;

bool playable_format(long channels, long rate) {
  return channels >= 1 && channels <= max_sound_channels && rate >= lowest_sound_rate && rate <= highest_sound_rate;
}

// Whether a WAV file is one to hand to SDL's loader: every chunk within the
// file (a chunk that claims more than the file holds made the loader give
// out and fill memory for the claim), and a format chunk whose channels and
// rate we take.
bool plausible_wav(const std::vector<uint8_t>& b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return false;
  bool format_ok = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const size_t claimed = le32(&b[at + 4]);
    const size_t body = at + 8;
    if (claimed > b.size() - body) return false;
    if (std::memcmp(&b[at], "fmt ", 4) == 0)
      format_ok = claimed >= 16 && playable_format(le16(&b[body + 2]), le32(&b[body + 4]));
    at = body + claimed + (claimed & 1);
  }
  return format_ok;
}

#ifdef __EMSCRIPTEN__
// An open stb_vorbis decoder that turns the file into stereo frames at
// mix_rate (another rate is carried over by straight lines between samples).
struct Decoder {
  stb_vorbis* v = nullptr;
  int channels = 2;
  int rate = mix_rate;
  std::vector<int16_t> held;  // decoded at the file's rate, not yet used
  size_t held_at = 0;
  double step_at = 0.0;       // position between held frames, for another rate

  bool start(const std::vector<uint8_t>* bytes) {
    int error = 0;
    v = stb_vorbis_open_memory(bytes->data(), static_cast<int>(bytes->size()), &error, nullptr);
    if (!v) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    channels = info.channels;
    rate = static_cast<int>(info.sample_rate);
    if (!playable_format(channels, rate)) return false;
    const int64_t total = total_frames();
    return total >= 0 && total <= static_cast<int64_t>(rate) * longest_sound_seconds;
  }

  int64_t total_frames() { return v ? static_cast<int64_t>(stb_vorbis_stream_length_in_samples(v)) : -1; }

  void rewind() {
    if (v) stb_vorbis_seek_start(v);
    held.clear();
    held_at = 0;
    step_at = 0.0;
  }

  // Appends up to 'want' stereo frames to out; returns frames added, 0 at the end.
  int read(int16_t* out, int want) {
    if (!v) return 0;
    if (rate == mix_rate) return stb_vorbis_get_samples_short_interleaved(v, 2, out, want * 2);
    int made = 0;
    while (made < want) {
      // Two held frames around the position are needed.
      while (held.size() / 2 < held_at + 2) {
        int16_t chunk[2048];
        const int got = stb_vorbis_get_samples_short_interleaved(v, 2, chunk, 2048);
        if (got <= 0) return made;
        held.insert(held.end(), chunk, chunk + got * 2);
      }
      const double f = step_at;
      for (int c = 0; c < 2; ++c)
        out[made * 2 + c] =
            static_cast<int16_t>(held[held_at * 2 + c] * (1.0 - f) + held[(held_at + 1) * 2 + c] * f);
      ++made;
      step_at += static_cast<double>(rate) / mix_rate;
      while (step_at >= 1.0) {
        step_at -= 1.0;
        ++held_at;
      }
      if (held_at > 4096) {
        held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(held_at * 2));
        held_at = 0;
      }
    }
    return made;
  }

  ~Decoder() {
    if (v) stb_vorbis_close(v);
  }
};

#else
// Whether every page of an Ogg file belongs to one logical stream. Every
// track of the game is one stream; libvorbisfile, handed pages of several
// (chained or interleaved), leaks what it allocates while it looks for the
// boundaries between them, so such a file is refused before it gets there.
bool one_ogg_stream(const std::vector<uint8_t>& file) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  bool one = true, seen = false;
  int serial = 0;
  char* buffer = ogg_sync_buffer(&sync, static_cast<long>(file.size()));
  if (buffer) {
    std::memcpy(buffer, file.data(), file.size());
    ogg_sync_wrote(&sync, static_cast<long>(file.size()));
    ogg_page page;
    for (int got; one && (got = ogg_sync_pageout(&sync, &page)) != 0;) {
      if (got < 0) continue;  // bytes skipped to the next page
      if (seen && ogg_page_serialno(&page) != serial) one = false;
      serial = ogg_page_serialno(&page);
      seen = true;
    }
  }
  ogg_sync_clear(&sync);
  return one && seen;
}

// Reading an Ogg Vorbis file from memory.
struct MemoryReader {
  const std::vector<uint8_t>* bytes = nullptr;
  size_t pos = 0;
};

size_t mem_read(void* ptr, size_t size, size_t n, void* src) {
  auto* m = static_cast<MemoryReader*>(src);
  size_t want = size * n;
  size_t left = m->bytes->size() - m->pos;
  size_t got = std::min(want, left);
  std::memcpy(ptr, m->bytes->data() + m->pos, got);
  m->pos += got;
  return size ? got / size : 0;
}

int mem_seek(void* src, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryReader*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos)
                                                                  : static_cast<ogg_int64_t>(m->bytes->size());
  ogg_int64_t to = base + offset;
  if (to < 0 || to > static_cast<ogg_int64_t>(m->bytes->size())) return -1;
  m->pos = static_cast<size_t>(to);
  return 0;
}

long mem_tell(void* src) { return static_cast<long>(static_cast<MemoryReader*>(src)->pos); }

const ov_callbacks memory_callbacks = {mem_read, mem_seek, nullptr, mem_tell};

// An open decoder that turns the file into stereo frames at mix_rate.
struct Decoder {
  MemoryReader reader;
  OggVorbis_File vf{};
  bool open = false;
  bool failed = false;  // the decoder refused to go on: never asked again
  int channels = 2;
  int rate = mix_rate;
  SDL_AudioStream* convert = nullptr;  // only when the file is not 44.1 kHz stereo

  // False for a file we do not play: not Ogg Vorbis, more than one stream
  // chained one after the other (each may bring its own channels and rate,
  // which one converter cannot follow; every track of the game is one
  // stream), a channel count or a rate we do not take, or a claimed length
  // beyond any track.
  bool start(const std::vector<uint8_t>* bytes) {
    reader.bytes = bytes;
    reader.pos = 0;
    if (!one_ogg_stream(*bytes)) return false;
    if (ov_open_callbacks(&reader, &vf, nullptr, 0, memory_callbacks) != 0) return false;
    open = true;
    if (ov_streams(&vf) != 1) return false;
    vorbis_info* info = ov_info(&vf, 0);
    if (!info || !playable_format(info->channels, info->rate)) return false;
    channels = info->channels;
    rate = static_cast<int>(info->rate);
    const ogg_int64_t total = ov_pcm_total(&vf, 0);
    if (total < 0 || total > static_cast<ogg_int64_t>(rate) * longest_sound_seconds) return false;
    if (channels != 2 || rate != mix_rate)
      convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, 2, mix_rate);
    return true;
  }

  void rewind() {
    if (open) ov_pcm_seek(&vf, 0);
    if (convert) SDL_AudioStreamClear(convert);
  }

  // Decodes up to 'bytes' bytes of 16-bit samples; 0 at the end. A damaged
  // stretch of the file (a lost page, a broken packet) is stepped over, so
  // the track plays on after it instead of ending there; a file damaged
  // past this many reports in a row counts as ended. Any other report means
  // the decoder could not be made ready (a setup header libvorbis refused
  // half-way): the track ends there for good, since a decoder asked again
  // after that runs on the half-made setup and divides by zero inside
  // libvorbis.
  long decode(char* out, int bytes) {
    constexpr int damage_reports_in_a_row = 64;
    if (failed) return 0;
    for (int i = 0; i < damage_reports_in_a_row; ++i) {
      int bitstream = 0;
      const long got = ov_read(&vf, out, bytes, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &bitstream);
      if (got >= 0) return got;
      if (got != OV_HOLE) {
        failed = true;
        return 0;
      }
    }
    return 0;
  }

  // Appends up to 'want' stereo frames to out; returns frames added, 0 at the end.
  int read(int16_t* out, int want) {
    if (!open) return 0;
    if (!convert) return static_cast<int>(decode(reinterpret_cast<char*>(out), want * 4) / 4);
    while (SDL_AudioStreamAvailable(convert) < want * 4) {
      char chunk[4096];
      const long bytes = decode(chunk, sizeof chunk);
      if (bytes <= 0) {
        SDL_AudioStreamFlush(convert);
        break;
      }
      SDL_AudioStreamPut(convert, chunk, static_cast<int>(bytes));
    }
    int got = SDL_AudioStreamGet(convert, out, want * 4);
    return got > 0 ? got / 4 : 0;
  }

  ~Decoder() {
    if (open) ov_clear(&vf);
    if (convert) SDL_FreeAudioStream(convert);
  }
};

#endif

// Starting a track, or cutting anything off, never jumps: the level moves
// over 5 ms (music starts from silence; a sound cut off fades out).
constexpr int fade_frames = 220;

struct Voice {
  bool active = false;
  bool loop = false;
  int64_t pos = 0;          // frames played
  uint64_t started = 0;     // play order, to find the oldest voice
  std::unique_ptr<Decoder> decoder;
  float left = 1.0f, right = 1.0f;  // where it sounds
  int level = fade_frames;  // of fade_frames: below it, the voice is fading
  int fade = 0;             // +1 fading in, -1 fading out, 0 steady
};

// The two outputs: index 0 is stepped by the game's frames, 1 by a device.
enum Output { frame_output = 0, device_output = 1, outputs = 2 };

// A voice cut off (stopped, restarted, its sound deleted) sounds on for its
// fade out, holding on to its sound.
struct Tail {
  std::shared_ptr<SoundData> data;
  float gain = 1.0f;
  Voice voice;
};

// An output's own state: its fading tails and its limiter.
struct OutputState {
  std::vector<Tail> tails;
  Limiter limiter;
  std::vector<float> sum;
};

struct SoundSlot {
  std::shared_ptr<SoundData> data;
  float gain = 1.0f;
  Voice voices[outputs][voices_per_sound];
  int plays = 0;
  uint32_t generation = 0;
  bool live = false;
};

std::vector<SoundSlot> sounds;
std::vector<int> free_sounds;
OutputState output_state[outputs];
SoundLoad load_mode = SoundLoad::Decoded;
uint64_t play_order = 0;
bool device_mixing = false;  // a device pulls mix_audio
bool capturing = false;      // the frame output is mixed into a sound capture
int64_t frame_count = 0;     // frame ends since the start, for samples_in_frame
// The player's volume options, applied over every handle's own volume.
float music_scale = 1.0f;
float effect_scale = 1.0f;

// Whether an output's voices play at all, and whether they make sound
// (streamed voices then decode as they play).
bool output_plays(int o) { return o == frame_output ? (!device_mixing || capturing) : device_mixing; }
bool output_sounds(int o) { return o == frame_output ? capturing : device_mixing; }
// The output that answers "is it sounding".
int answering_output() { return output_plays(frame_output) ? frame_output : device_output; }

void no_lock() {}
void (*lock_audio)() = no_lock;
void (*unlock_audio)() = no_lock;

struct AudioLock {
  AudioLock() { lock_audio(); }
  ~AudioLock() { unlock_audio(); }
};

SoundSlot* slot_of(int handle) {
  if (handle <= 0) return nullptr;
  int index = handle & index_mask;
  uint32_t generation = static_cast<uint32_t>(handle) >> index_bits;
  if (index >= static_cast<int>(sounds.size())) return nullptr;
  SoundSlot& s = sounds[index];
  return (s.live && s.generation == generation) ? &s : nullptr;
}

// Far above any effect or track of the game (the longest track is under
// 2 MB): a bigger file is refused rather than read into memory.
constexpr size_t max_sound_file_bytes = 64u << 20;

bool read_sound_file(const std::string& path, std::vector<uint8_t>* bytes) {
  bool whole = false;
  return read_regular_file(path, max_sound_file_bytes, bytes, &whole) && whole && !bytes->empty();
}

bool ends_with_ci(const std::string& s, const char* tail) {
  size_t n = std::strlen(tail);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
  return true;
}

#ifdef __EMSCRIPTEN__
std::shared_ptr<SoundData> load_wav(const std::string& path) {
  std::vector<uint8_t> file;
  if (!read_sound_file(path, &file) || !plausible_wav(file)) return nullptr;
  auto data = std::make_shared<SoundData>();
  if (!decode_wav(file, &data->pcm)) return nullptr;
  data->frames = static_cast<int64_t>(data->pcm.size() / 2);
  return data;
}

#else
// Converts any PCM the SDL WAV loader gives into stereo int16 at mix_rate.
bool convert_pcm(const SDL_AudioSpec& spec, const Uint8* buf, Uint32 len, std::vector<int16_t>* out) {
  SDL_AudioStream* st = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, mix_rate);
  if (!st) return false;
  SDL_AudioStreamPut(st, buf, static_cast<int>(len));
  SDL_AudioStreamFlush(st);
  int avail = SDL_AudioStreamAvailable(st);
  out->resize(static_cast<size_t>(avail) / 2);
  int got = SDL_AudioStreamGet(st, out->data(), avail);
  SDL_FreeAudioStream(st);
  out->resize(static_cast<size_t>(std::max(got, 0)) / 2 & ~size_t{1});
  return true;
}

std::shared_ptr<SoundData> load_wav(const std::string& path) {
  std::vector<uint8_t> file;
  if (!read_sound_file(path, &file) || !plausible_wav(file)) return nullptr;
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &spec, &buf, &len))
    return nullptr;
  auto data = std::make_shared<SoundData>();
  bool ok = convert_pcm(spec, buf, len, &data->pcm);
  SDL_FreeWAV(buf);
  if (!ok) return nullptr;
  data->frames = static_cast<int64_t>(data->pcm.size() / 2);
  return data;
}

#endif

std::shared_ptr<SoundData> load_ogg(const std::string& path, bool streamed) {
  auto data = std::make_shared<SoundData>();
  data->music = true;
  if (!read_sound_file(path, &data->ogg)) return nullptr;
  Decoder probe;
  if (!probe.start(&data->ogg)) return nullptr;
#ifdef __EMSCRIPTEN__
  const int64_t total = probe.total_frames();
#else
  const ogg_int64_t total = ov_pcm_total(&probe.vf, 0);
#endif
  if (total < 0) return nullptr;
  data->frames = total * mix_rate / probe.rate;
  if (streamed) {
    data->streamed = true;
    return data;
  }
  std::vector<int16_t> chunk(4096 * 2);
  for (;;) {
    int got = probe.read(chunk.data(), 4096);
    if (got <= 0) break;
    data->pcm.insert(data->pcm.end(), chunk.begin(), chunk.begin() + got * 2);
  }
  data->frames = static_cast<int64_t>(data->pcm.size() / 2);
  data->ogg.clear();
  data->ogg.shrink_to_fit();
  return data;
}

// Adds 'frames' frames of one voice into acc; ends the voice at the end of a
// one-shot sound, or of its fade out.
void mix_voice(const SoundData& d, Voice& v, float gain, float* acc, int frames) {
  int done = 0;
  int16_t scratch[2048 * 2];
  bool rewound = false;
  while (done < frames && v.active) {
    int want = frames - done;
    // Read no further than the fade goes: a fade in then plays on steady,
    // a fade out ends the voice.
    if (v.fade != 0) want = std::min(want, v.fade > 0 ? fade_frames - v.level : v.level);
    const int16_t* src;
    int got;
    if (!d.streamed) {
      if (v.pos >= d.frames) {
        got = 0;
        src = nullptr;
      } else {
        got = static_cast<int>(std::min<int64_t>(want, d.frames - v.pos));
        src = d.pcm.data() + v.pos * 2;
      }
    } else {
      got = v.decoder ? v.decoder->read(scratch, std::min(want, 2048)) : 0;
      src = scratch;
    }
    if (got <= 0) {
      // A looping track starts again, unless it has just done so and gave
      // nothing: that one stops, rather than spin here with the device locked.
      if (v.loop && d.frames > 0 && !rewound) {
        v.pos = 0;
        if (v.decoder) v.decoder->rewind();
        rewound = true;
        continue;
      }
      v.active = false;
      v.decoder.reset();
      break;
    }
    rewound = false;
    float* to = acc + done * 2;
    const float left = gain * v.left, right = gain * v.right;
    if (v.fade == 0) {
      for (int i = 0; i < got; ++i) {
        to[2 * i] += src[2 * i] * left;
        to[2 * i + 1] += src[2 * i + 1] * right;
      }
    } else {
      for (int i = 0; i < got; ++i) {
        const float ramp = static_cast<float>(v.level) / fade_frames;
        to[2 * i] += src[2 * i] * left * ramp;
        to[2 * i + 1] += src[2 * i + 1] * right * ramp;
        v.level += v.fade;
      }
      if (v.level >= fade_frames) {
        v.level = fade_frames;
        v.fade = 0;
      } else if (v.level <= 0) {
        v.active = false;
        v.decoder.reset();
      }
    }
    done += got;
    v.pos += got;
  }
}

// The gain a sound plays at: its own volume under the player's option.
float gain_of(const SoundData& d, float own) { return own * (d.music ? music_scale : effect_scale); }

// Mixes frames stereo frames of one output's voices.
void mix_output(int o, int16_t* out, int frames) {
  OutputState& state = output_state[o];
  state.sum.assign(static_cast<size_t>(frames) * 2, 0.0f);
  float* sum = state.sum.data();
  for (SoundSlot& s : sounds) {
    if (!s.live) continue;
    const float gain = gain_of(*s.data, s.gain);
    for (Voice& v : s.voices[o])
      if (v.active) mix_voice(*s.data, v, gain, sum, frames);
  }
  for (Tail& t : state.tails) mix_voice(*t.data, t.voice, gain_of(*t.data, t.gain), sum, frames);
  std::erase_if(state.tails, [](const Tail& t) { return !t.voice.active; });
  state.limiter.process(sum, out, frames);
}

// Moves every sounding voice of an output on by frames, silently.
void advance_silently(int o, int64_t frames) {
  for (SoundSlot& s : sounds) {
    if (!s.live) continue;
    for (Voice& v : s.voices[o]) {
      if (!v.active) continue;
      v.pos += frames;
      if (v.pos >= s.data->frames) {
        if (v.loop && s.data->frames > 0)
          v.pos %= s.data->frames;
        else
          v.active = false;
      }
    }
  }
}

// Cuts a voice off: where its output makes sound, it fades out as a tail.
void cut_off(SoundSlot& s, int o, Voice& v) {
  if (!v.active) return;
  if (output_sounds(o) && v.level > 0) {
    Tail t{s.data, s.gain, std::move(v)};
    t.voice.fade = -1;
    output_state[o].tails.push_back(std::move(t));
  }
  v = Voice{};
}

void silence_voices(SoundSlot& s) {
  for (int o = 0; o < outputs; ++o)
    for (Voice& v : s.voices[o]) cut_off(s, o, v);
}

}  // namespace

int samples_in_frame(int64_t frame) {
  // 17 ms at 44.1 kHz is 749.7 frames: in tenths, exactly 7497.
  return static_cast<int>((frame + 1) * 7497 / 10 - frame * 7497 / 10);
}

void set_mixing(bool on) {
  AudioLock lock;
  device_mixing = on;
}

void set_audio_lock(void (*lock)(), void (*unlock)()) {
  lock_audio = lock ? lock : no_lock;
  unlock_audio = unlock ? unlock : no_lock;
}

void set_mixer_volumes(int music_percent, int sound_percent) {
  AudioLock lock;
  music_scale = std::clamp(music_percent, 0, 100) / 100.0f;
  effect_scale = std::clamp(sound_percent, 0, 100) / 100.0f;
}

void mix_audio(int16_t* out, int frames) { mix_output(device_output, out, frames); }

void end_sound_frame() {
  const int frames = samples_in_frame(frame_count++);
  if (capturing) {
    static std::vector<int16_t> mixed;
    mixed.resize(static_cast<size_t>(frames) * 2);
    {
      AudioLock lock;
      mix_output(frame_output, mixed.data(), frames);
    }
    write_sound_capture(mixed.data(), frames);
  } else if (output_plays(frame_output)) {
    AudioLock lock;
    advance_silently(frame_output, frames);
  }
}

bool start_sound_capture(const std::string& path) {
  if (!open_sound_capture(path)) return false;
  AudioLock lock;
  capturing = true;
  // The capture counts its frames from its own start, through a limiter of its own.
  frame_count = 0;
  output_state[frame_output] = OutputState{};
  return true;
}

bool end_sound_capture() {
  {
    AudioLock lock;
    capturing = false;
  }
  return close_sound_capture();
}

void set_sound_load_mode(SoundLoad mode) { load_mode = mode; }

int load_sound(const std::string& path) {
  std::shared_ptr<SoundData> data;
  if (ends_with_ci(path, ".ogg"))
    data = load_ogg(path, load_mode == SoundLoad::Streamed);
  else
    data = load_wav(path);
  if (!data) return -1;
  AudioLock lock;
  int index;
  if (!free_sounds.empty()) {
    index = free_sounds.back();
    free_sounds.pop_back();
  } else {
    index = static_cast<int>(sounds.size());
    if (index > index_mask) return -1;
    sounds.emplace_back();
  }
  SoundSlot& s = sounds[index];
  s.generation = s.generation % 2047 + 1;
  s.data = std::move(data);
  s.gain = 1.0f;
  s.plays = 0;
  s.live = true;
  return static_cast<int>(s.generation << index_bits) | index;
}

void set_sound_volume(int handle, int volume) {
  AudioLock lock;
  SoundSlot* s = slot_of(handle);
  if (!s) return;
  volume = std::clamp(volume, 0, 10000);
  s->gain = volume == 0 ? 0.0f : static_cast<float>(std::pow(10.0, (volume - 10000) / 2000.0));
}

void play_sound(int handle, bool loop, float pan) {
  // Gentle: at either edge of the playfield the far ear still hears half.
  pan = std::clamp(pan, -1.0f, 1.0f);
  const float left = pan > 0.0f ? 1.0f - 0.5f * pan : 1.0f;
  const float right = pan < 0.0f ? 1.0f + 0.5f * pan : 1.0f;
  // Open the decoders outside the lock: parsing the headers takes a moment.
  std::unique_ptr<Decoder> decoders[outputs];
  std::shared_ptr<SoundData> data;
  bool plays[outputs];
  {
    AudioLock lock;
    SoundSlot* s = slot_of(handle);
    if (!s) return;
    data = s->data;
    for (int o = 0; o < outputs; ++o) plays[o] = output_plays(o);
    for (int o = 0; o < outputs; ++o)
      if (plays[o] && output_sounds(o) && data->streamed) decoders[o] = std::make_unique<Decoder>();
  }
  for (auto& decoder : decoders)
    if (decoder && !decoder->start(&data->ogg)) return;
  AudioLock lock;
  SoundSlot* s = slot_of(handle);
  if (!s || s->data != data) return;
  ++play_order;
  for (int o = 0; o < outputs; ++o) {
    if (!plays[o]) continue;
    Voice* pick = nullptr;
    for (Voice& v : s->voices[o])
      if (!v.active) {
        pick = &v;
        break;
      }
    if (!pick) {
      pick = &s->voices[o][0];
      for (Voice& v : s->voices[o])
        if (v.started < pick->started) pick = &v;
    }
    cut_off(*s, o, *pick);
    pick->active = true;
    pick->loop = loop;
    pick->pos = 0;
    pick->started = play_order;
    pick->decoder = std::move(decoders[o]);
    pick->left = left;
    pick->right = right;
    // Effects are made to start from silence; a track may start anywhere in its wave.
    pick->level = data->music ? 0 : fade_frames;
    pick->fade = data->music ? 1 : 0;
  }
  ++s->plays;
}

bool sound_playing(int handle) {
  AudioLock lock;
  SoundSlot* s = slot_of(handle);
  if (!s) return false;
  for (const Voice& v : s->voices[answering_output()])
    if (v.active) return true;
  return false;
}

void stop_sound(int handle) {
  AudioLock lock;
  SoundSlot* s = slot_of(handle);
  if (s) silence_voices(*s);
}

void delete_sound(int handle) {
  AudioLock lock;
  SoundSlot* s = slot_of(handle);
  if (!s) return;
  silence_voices(*s);
  s->data.reset();
  s->live = false;
  free_sounds.push_back(handle & index_mask);
}

void delete_all_sounds() {
  AudioLock lock;
  for (size_t i = 0; i < sounds.size(); ++i) {
    SoundSlot& s = sounds[i];
    if (!s.live) continue;
    silence_voices(s);
    s.data.reset();
    s.live = false;
    free_sounds.push_back(static_cast<int>(i));
  }
}

int sound_length_ms(int handle) {
  AudioLock lock;
  SoundSlot* s = slot_of(handle);
  if (!s) return 0;
  return static_cast<int>(s->data->frames * 1000 / mix_rate);
}

int sound_play_count(int handle) {
  AudioLock lock;
  SoundSlot* s = slot_of(handle);
  return s ? s->plays : 0;
}
