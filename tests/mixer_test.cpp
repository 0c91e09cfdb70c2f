// The mixer's output stage: the limiter on the sum of the voices, the fades
// when a track starts, stops or changes, where an effect sounds, and the
// frame-by-frame sound capture.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/audio.h"
#include "platform/limiter.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "sound_checks.h"
#include "test_support.h"

namespace {

// A whole track decoded as the mixer decodes it: stereo, interleaved.
std::vector<int16_t> decoded_track(const std::string& name) {
  std::vector<int16_t> pcm;
  OggVorbis_File vf;
  if (ov_fopen(game_path("data/" + name).c_str(), &vf) != 0) return pcm;
  char chunk[16384];
  for (;;) {
    int stream = 0;
    const long got = ov_read(&vf, chunk, sizeof chunk, 0, 2, 1, &stream);
    if (got == 0) break;
    if (got < 0) continue;
    const auto* s = reinterpret_cast<const int16_t*>(chunk);
    pcm.insert(pcm.end(), s, s + got / 2);
  }
  ov_clear(&vf);
  return pcm;
}

// An effect as the mixer plays it at its volume: stereo floats.
std::vector<float> effect_at_its_volume(int index) {
  static const char* files[40] = {nullptr, "hit", "bak1", "tekitama", "tekitama2", "bak2", "bak3", "cursol",
      "jikishot_m1", "jikishot_c3_2", "charge", "boss_laser", "item_bonus", "tekitama3", "decide", "maxim", "baku4",
      "baku5", "jikishot_s1", "jikishot_c3", "jikishot_s2", "jikishot_m2", "jikishot_m3", "jikishot_c2",
      "jikishot_s3", "jikishot_c1", "jikishot_s2_2", "power_up", "extend", "jikishot_m4", "jikishot_s4",
      "jikishot_c4", "wincrash", "new_beam", "new_laser", "new_laser2", "new_gun", "new_gun2", "new_fire",
      "new_mizu"};
  Pcm pcm;
  std::vector<float> out;
  if (!read_wav(game_path(std::string("data/") + files[index] + ".wav"), &pcm) || pcm.channels != 1) return out;
  // 10000 is full volume; each unit below it takes 1/100 dB off.
  const float gain = static_cast<float>(std::pow(10.0, (se_volume(index) - 10000) / 2000.0));
  for (int16_t s : pcm.samples) {
    out.push_back(s * gain);
    out.push_back(s * gain);
  }
  return out;
}

// Runs a sum through a limiter the way the mixer does, a frame's worth at a time.
std::vector<int16_t> limited(const std::vector<float>& sum, Limiter& limiter) {
  std::vector<int16_t> out(sum.size());
  const int frames = static_cast<int>(sum.size() / 2);
  for (int at = 0; at < frames; at += 750) {
    const int n = std::min(750, frames - at);
    limiter.process(sum.data() + 2 * at, out.data() + 2 * at, n);
  }
  return out;
}

// How many samples of out differ from the sum, rounded, limiter_delay frames earlier.
size_t changed_samples(const std::vector<float>& sum, const std::vector<int16_t>& out) {
  size_t changed = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const long expected = i < 2 * limiter_delay ? 0 : std::lrint(sum[i - 2 * limiter_delay]);
    if (out[i] != expected) ++changed;
  }
  return changed;
}

}  // namespace

TEST(Limiter, TheMusicAlonePassesUnchanged) {
  // The loudest tracks of the game, at full volume.
  for (const char* track : {"opdemo.ogg", "warning.ogg", "stage3.ogg", "boss1.ogg", "boss5.ogg"}) {
    const std::vector<int16_t> pcm = decoded_track(track);
    ASSERT_GT(pcm.size(), 44100u * 2) << track;
    const std::vector<float> sum(pcm.begin(), pcm.end());
    Limiter limiter;
    EXPECT_EQ(changed_samples(sum, limited(sum, limiter)), 0u) << track;
    EXPECT_EQ(limiter.lowest_gain(), 1.0f) << track;
  }
}

TEST(Limiter, ASingleEffectPassesUnchanged) {
  for (int index = 1; index <= 39; ++index) {
    const std::vector<float> sum = effect_at_its_volume(index);
    ASSERT_FALSE(sum.empty()) << "effect " << index;
    Limiter limiter;
    EXPECT_EQ(changed_samples(sum, limited(sum, limiter)), 0u) << "effect " << index;
  }
}

TEST(Limiter, StackedExplosionsAreBroughtUnderFullScaleSmoothly) {
  // The loudest moment of play: a big two-second explosion started every 10
  // frames, three deep, the other big blasts between them and a dozen small
  // ones, over the stage track.
  const std::vector<int16_t> music = decoded_track("stage1.ogg");
  ASSERT_GT(music.size(), 44100u * 2 * 60);
  // The loudest eight seconds of the track, its peak 1.1 s in.
  size_t loudest = 0;
  for (size_t i = 0; i < 44100 * 2 * 50; ++i)
    if (std::abs(music[i]) > std::abs(music[loudest])) loudest = i;
  const size_t from = loudest / 2 > 48510 ? (loudest / 2 - 48510) * 2 : 0;
  std::vector<float> sum(music.begin() + from, music.begin() + from + 44100 * 2 * 8);
  const int frame = 750;
  auto add = [&](int index, int at) {
    const std::vector<float> e = effect_at_its_volume(index);
    for (size_t i = 0; i < e.size() && 2 * static_cast<size_t>(at) + i < sum.size(); ++i) sum[2 * at + i] += e[i];
  };
  const int burst = 44100;  // one second in
  for (int k = 0; k < 3; ++k) add(2, burst + 10 * frame * k);
  add(6, burst + 5 * frame);
  add(16, burst + 15 * frame);
  add(17, burst + 25 * frame);
  for (int k = 0; k < 12; ++k) add(5, burst + (3 + 4 * k) * frame);
  std::vector<int16_t> as_is(sum.size());
  float raw_peak = 0.0f;
  for (size_t i = 0; i < sum.size(); ++i) {
    raw_peak = std::max(raw_peak, std::fabs(sum[i]));
    as_is[i] = static_cast<int16_t>(std::clamp(std::lrint(sum[i]), -32700L, 32700L));
  }
  ASSERT_GT(raw_peak, 32767.0f) << "the burst must be too loud for 16 bits";
  // A hard clamp just under full scale cuts the loud waves flat, and the
  // check sees it.
  EXPECT_FALSE(flat_tops(as_is, 2).empty());

  Limiter limiter;
  const std::vector<int16_t> out = limited(sum, limiter);
  EXPECT_LT(limiter.lowest_gain(), 0.9f) << "the limiter was at work";
  EXPECT_LE(peak_of(out), static_cast<int>(limiter_ceiling) + 1);
  EXPECT_TRUE(flat_tops(out, 2).empty());
  // The gain moves smoothly: where the wave is loud enough to read it, it
  // changes by little more than 1/89 from one frame to the next.
  double worst_step = 0.0;
  for (size_t f = limiter_delay + 1; f < out.size() / 2; ++f)
    for (int c = 0; c < 2; ++c) {
      const float before = sum[2 * (f - 1 - limiter_delay) + c], now = sum[2 * (f - limiter_delay) + c];
      if (std::fabs(before) < 8000.0f || std::fabs(now) < 8000.0f) continue;
      worst_step = std::max(worst_step, std::fabs(static_cast<double>(out[2 * f + c]) / now - out[2 * (f - 1) + c] / before));
    }
  EXPECT_LT(worst_step, 1.0 / 89 + 2.0 / 8000);
  // Once the blasts have died away, the music passes untouched again.
  const size_t quiet_from = 2 * static_cast<size_t>(burst + 40 * frame + 3 * 44100);
  size_t changed_after = 0;
  for (size_t i = quiet_from; i < out.size(); ++i)
    if (out[i] != std::lrint(sum[i - 2 * limiter_delay])) ++changed_after;
  EXPECT_EQ(changed_after, 0u);
}

namespace {

// The sound capture of a few moments of the game, read back.
class Capture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Nothing left sounding or cooling down by the tests before, as the
    // game's loading splash leaves it.
    load_music(11);
    delete_all_sounds();
    load_sound_effects();
    for (int32_t& t : se_timer) t = 0;
    path_ = scratch_folder("capture") + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".wav";
    ASSERT_TRUE(start_sound_capture(path_));
  }
  void TearDown() override {
    end_sound_capture();
    load_music(11);
  }
  // One frame end for the sound: cooldowns tick, the frame is mixed.
  static void frames(int n) {
    for (int i = 0; i < n; ++i) {
      tick_se_timers();
      flip_screen();
    }
  }
  Pcm finish() {
    EXPECT_TRUE(end_sound_capture());
    Pcm pcm;
    EXPECT_TRUE(read_wav(path_, &pcm));
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.rate, 44100);
    return pcm;
  }
  // The first stereo frame of game frame f, as it comes out of the limiter.
  static size_t start_of(int f) { return static_cast<size_t>(f) * 7497 / 10 + limiter_delay; }

  std::string path_;
};

// Where a track is loud enough to read its level against the reference,
// the level of out from frame `from` on: out / reference, frame by frame.
std::vector<double> level_against(const Pcm& out, size_t from, const std::vector<int16_t>& reference, size_t ref_from,
                                  size_t frames) {
  std::vector<double> level;
  for (size_t k = 0; k < frames; ++k) {
    const int r = reference[2 * (ref_from + k)];
    if (std::abs(r) >= 1500) level.push_back(static_cast<double>(out.samples[2 * (from + k)]) / r);
  }
  return level;
}

}  // namespace

TEST(SoundFrames, EachFrameHasItsShareOfASecond) {
  // 17 ms is 749.7 stereo frames: the fraction is carried, never lost.
  int64_t total = 0;
  for (int f = 0; f < 1000; ++f) {
    const int n = samples_in_frame(f);
    EXPECT_TRUE(n == 749 || n == 750) << f;
    total += n;
  }
  EXPECT_EQ(total, 749700);
}

TEST_F(Capture, ATrackStartsAndStopsWithoutAJump) {
  const std::vector<int16_t> track = decoded_track("stage1.ogg");
  ASSERT_GT(track.size(), 44100u * 4);
  load_music(1);
  switch_music(0);
  frames(60);
  load_music(11);  // the silence after a boss: the track stops
  frames(10);
  const Pcm out = finish();
  ASSERT_EQ(out.frames(), static_cast<size_t>(70) * 7497 / 10);
  for (size_t k = 0; k < limiter_delay; ++k) EXPECT_EQ(out.samples[2 * k], 0);

  // It rises from silence over a few milliseconds, then plays as it is.
  const size_t start = start_of(0);
  EXPECT_EQ(out.samples[2 * start], 0);
  const std::vector<double> rise = level_against(out, start, track, 0, 441);
  ASSERT_GT(rise.size(), 20u);
  for (size_t i = 1; i < rise.size(); ++i) EXPECT_GE(rise[i], rise[i - 1] - 0.002) << i;
  const size_t stop = start_of(60);
  for (size_t k = start + 441; k < stop; ++k) ASSERT_EQ(out.samples[2 * k], track[2 * (k - start)]) << k;

  // Stopped, it falls to silence over the fade, not at once.
  const std::vector<double> fall = level_against(out, stop, track, stop - start, 441);
  ASSERT_GT(fall.size(), 20u);
  for (size_t i = 1; i < fall.size(); ++i) EXPECT_LE(fall[i], fall[i - 1] + 0.002) << i;
  const std::vector<double> after_a_ms = level_against(out, stop + 44, track, stop + 44 - start, 22);
  ASSERT_FALSE(after_a_ms.empty());
  EXPECT_GT(after_a_ms.front(), 0.2) << "1 ms after the stop the track is still fading";
  for (size_t k = stop + 441; k < out.frames(); ++k) ASSERT_EQ(out.samples[2 * k], 0) << k;
}

TEST_F(Capture, ASwitchFadesTheOldTrackOutAndTheNewOneIn) {
  const std::vector<int16_t> stage = decoded_track("stage1.ogg");
  const std::vector<int16_t> warning = decoded_track("warning.ogg");
  ASSERT_GT(warning.size(), 44100u * 2);
  load_music(1);
  switch_music(0);
  frames(60);
  switch_music(1);  // the boss warning: the stage track stops, the warning starts
  frames(30);
  const Pcm out = finish();
  const size_t at = start_of(60);
  const size_t begun = start_of(0);
  // Up to the switch, the stage track alone; the warning starts from silence.
  for (size_t k = begun + 441; k < at; ++k) ASSERT_EQ(out.samples[2 * k], stage[2 * (k - begun)]) << k;
  EXPECT_LE(std::abs(out.samples[2 * at] - stage[2 * (at - begun)]), 1);
  // Within 10 ms the stage track has gone and the warning plays as it is.
  for (size_t k = at + 441; k < out.frames(); ++k) ASSERT_EQ(out.samples[2 * k], warning[2 * (k - at)]) << k;
  // No click on the way: no step between neighbouring samples larger than
  // the two tracks' own steps there.
  int largest_own = 0, largest_out = 0;
  for (size_t k = at - 441; k < at + 441; ++k) {
    for (const auto* t : {&stage, &warning}) {
      const size_t base = t == &stage ? begun : at;
      if (k <= base) continue;
      largest_own = std::max(largest_own, std::abs((*t)[2 * (k - base)] - (*t)[2 * (k - base - 1)]));
    }
    largest_out = std::max(largest_out, std::abs(out.samples[2 * k] - out.samples[2 * k - 2]));
  }
  EXPECT_LE(largest_out, largest_own);
}

TEST_F(Capture, EffectsSoundTowardsTheirSideAndNeverInOneEarOnly) {
  // The big explosion at places across the playfield (1024 units a pixel
  // from its centre), one after another.
  const int xs_px[] = {0, -320, 320, -160, 160, -2000};
  for (int x_px : xs_px) {
    play_se(2, x_px * 1024);
    frames(130);
  }
  frames(1);  // the last one's end, past the limiter's delay
  const Pcm out = finish();
  std::vector<double> left_db, right_db;
  for (size_t i = 0; i < std::size(xs_px); ++i) {
    double l = 0.0, r = 0.0;
    bool same = true;
    for (size_t k = start_of(130 * static_cast<int>(i)); k < start_of(130 * static_cast<int>(i + 1)); ++k) {
      l += static_cast<double>(out.samples[2 * k]) * out.samples[2 * k];
      r += static_cast<double>(out.samples[2 * k + 1]) * out.samples[2 * k + 1];
      same = same && out.samples[2 * k] == out.samples[2 * k + 1];
    }
    ASSERT_GT(l + r, 0.0) << xs_px[i];
    left_db.push_back(10 * std::log10(l));
    right_db.push_back(10 * std::log10(r));
    if (xs_px[i] == 0) {
      EXPECT_TRUE(same) << "the centre sounds the same in both ears";
    }
  }
  auto lean = [&](size_t i) { return right_db[i] - left_db[i]; };  // > 0: to the right
  EXPECT_LT(lean(1), -3.0);
  EXPECT_GT(lean(2), 3.0);
  EXPECT_NEAR(lean(1), -lean(2), 0.01) << "both sides alike";
  EXPECT_LT(lean(3), -1.0);
  EXPECT_GT(lean(4), 1.0);
  EXPECT_LT(std::fabs(lean(3)), std::fabs(lean(1))) << "halfway out leans less than at the edge";
  EXPECT_NEAR(lean(5), lean(1), 0.01) << "beyond the edge, as at the edge";
  // Gentle: even at an edge the far ear hears it within 7 dB of the near one.
  EXPECT_GT(lean(1), -7.0);
  EXPECT_LT(lean(2), 7.0);
}

TEST_F(Capture, ABurstOfExplosionsInTheGameStaysUnderFullScale) {
  load_music(4);
  switch_music(0);
  frames(30);
  for (int f = 0; f < 60; ++f) {
    if (f % 10 == 0) play_se(2, (f - 30) * 4096);
    if (f % 4 == 1) play_se(5, (30 - f) * 3000);
    if (f % 20 == 5) play_se(16);
    if (f % 20 == 15) play_se(17);
    if (f == 7) play_se(6);
    frames(1);
  }
  frames(60);
  const Pcm out = finish();
  EXPECT_LT(peak_of(out.samples), 32767);
  EXPECT_TRUE(flat_tops(out.samples, 2).empty());
}
