#pragma once
// A random source that plays a script: each integer draw returns its range's
// lower bound plus the next scripted offset (0 once the script is used up,
// wrapped into the range), each real draw the next scripted value (the lower
// bound once used up, clamped into the range).
#include <algorithm>
#include <deque>

#include "core/RandomSource.h"

namespace vt {

class ScriptedDraws : public RandomSource {
 public:
  ScriptedDraws(std::deque<int> ints = {}, std::deque<float> reals = {}) : ints_(std::move(ints)), reals_(std::move(reals)) {}

  int Range(int minInclusive, int maxExclusive) override {
    int offset = 0;
    if (!ints_.empty()) {
      offset = ints_.front();
      ints_.pop_front();
    }
    if (maxExclusive <= minInclusive) return minInclusive;
    return minInclusive + offset % (maxExclusive - minInclusive);
  }
  float Range(float minInclusive, float maxInclusive) override {
    float value = minInclusive;
    if (!reals_.empty()) {
      value = reals_.front();
      reals_.pop_front();
    }
    return std::clamp(value, minInclusive, std::max(minInclusive, maxInclusive));
  }

 private:
  std::deque<int> ints_;
  std::deque<float> reals_;
};

}  // namespace vt
