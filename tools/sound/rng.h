// The sound generator's own seeded random numbers. Every sound and every song
// seeds one of these from its name, so the same sources always produce the
// same files, whatever order the worker threads pick the jobs up in.
#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a: a stable 64-bit seed from a name.
constexpr std::uint64_t seed_from_name(std::string_view name) {
  std::uint64_t h = 1469598103934665603ull;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// SplitMix64: tiny, fast and well distributed.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [-1, 1).
  double bipolar() { return uniform() * 2.0 - 1.0; }
  // Uniform in [lo, hi).
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  // Integer in [0, n).
  int below(int n) { return static_cast<int>(uniform() * n); }

 private:
  std::uint64_t state_;
};

// A cheap white-noise source for the inner loops of the synthesisers.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : s_(seed ? seed : 0x1234567u) {}
  // Uniform in [-1, 1).
  float next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(static_cast<std::int32_t>(s_)) * (1.0f / 2147483648.0f);
  }

 private:
  std::uint32_t s_;
};
