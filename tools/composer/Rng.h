#pragma once
// The composer's random source: SplitMix64 with its own range helpers, so a
// song's seed gives the same notes on every compiler and standard library.
#include <cstdint>

namespace vt::composer {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // Uniform integer in [lo, hi); hi must exceed lo.
  int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo)); }
  bool Chance(double p) { return Unit() < p; }
  // A new independent stream, so adding draws to one part leaves the others unchanged.
  Rng Fork(std::uint64_t salt) { return Rng(Next() ^ (salt * 0xD6E8FEB86659FD93ull)); }

 private:
  std::uint64_t state_;
};

}  // namespace vt::composer
