#pragma once
// The game's random draws, injectable so that lane picks can be replayed.
// Integer ranges exclude the upper bound and return the lower bound when the
// range is empty; real ranges include both bounds.
#include <cstdint>
#include <random>

namespace vt {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // Uniform in [minInclusive, maxInclusive].
  virtual float Range(float minInclusive, float maxInclusive) = 0;
};

// A seeded generator; the same seed gives the same draws on every machine.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace vt
