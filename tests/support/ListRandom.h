#pragma once
// A random source that answers integer draws from a list (then its last
// value, clamped into the range asked) and real draws with their lower
// bound, so a test decides what a "random" draw gives.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/RandomSource.h"

namespace vt {

class ListRandom : public RandomSource {
 public:
  explicit ListRandom(std::vector<int> ints) : ints_(std::move(ints)) {}
  int Range(int minInclusive, int maxExclusive) override {
    const int v = at_ < ints_.size() ? ints_[at_++] : (ints_.empty() ? minInclusive : ints_.back());
    return maxExclusive <= minInclusive ? minInclusive : std::clamp(v, minInclusive, maxExclusive - 1);
  }
  float Range(float minInclusive, float) override { return minInclusive; }

 private:
  std::vector<int> ints_;
  std::size_t at_ = 0;
};

}  // namespace vt
