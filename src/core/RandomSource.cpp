#include "core/RandomSource.h"

namespace vt {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Drawn by hand rather than with std::uniform_int_distribution, whose
  // results differ between standard libraries.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // 24 random bits over [0, 2^24] inclusive, so both bounds can come out.
  const std::uint64_t steps = (1ull << 24);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % (steps + 1);
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  const double t = static_cast<double>(draw % (steps + 1)) / static_cast<double>(steps);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

}  // namespace vt
