#pragma once
// Which bars of a song repeat an earlier bar: bars of about the same length
// whose onsets fall on the same places of the bar with about the same
// strengths (a cosine of at least kPatternMatch between their onset patterns,
// sixteen places a bar) and whose loudness runs the same way through the bar
// (quarter by quarter within kLoudnessMatchDb on average). A repeated bar
// points at the first bar of its kind, so every repetition copies the same one.
#include <array>
#include <vector>

#include "music/analysis/Onset.h"
#include "music/LevelCandidates.h"
#include "music/LevelSections.h"

namespace vt {

inline constexpr int kPatternSlots = 16;
inline constexpr float kPatternMatch = 0.92f;
inline constexpr float kLoudnessMatchDb = 2.5f;

struct BarPattern {
  std::array<float, kPatternSlots> onsets{};
  std::array<float, 4> loudness{};
  double length = 0.0;
  int onsetCount = 0;
};

BarPattern DescribeBar(const SongAnalysis& analysis, const std::vector<LevelCandidate>& candidates,
                       const LevelBar& bar);
bool SameBar(const BarPattern& a, const BarPattern& b);

// For every bar, the first earlier bar it repeats, or -1. Bars with fewer
// than two onsets repeat nothing.
std::vector<int> FindRepeatedBars(const SongAnalysis& analysis, const std::vector<LevelCandidate>& candidates,
                                  const std::vector<LevelBar>& bars);

}  // namespace vt
