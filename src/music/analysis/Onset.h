#pragma once
// What the music analysis finds in a clip: onsets per frequency band, each on
// one analysis frame, with a strength and a rank among its neighbours.
#include <array>
#include <vector>

#include "music/analysis/BeatGrid.h"

namespace vt {

enum class OnsetType { Low = 0, Mid = 1, High = 2, All = 3 };
inline constexpr int kOnsetBandCount = 4;

struct Onset {
  int index = 0;          // analysis frame of the onset: the one whose start is nearest `time`
  float strength = 0.f;   // onset strength, larger is stronger (not normalised)
  int rank = 0;           // 1 = strongest within its neighbourhood, higher = weaker
  double time = 0.0;      // seconds from the clip's start to the attack itself
  // The lane a level gives this onset's node on the game's lane row, so that
  // repeated music gets repeated lanes; -1 leaves the pick to the spawner.
  int lane = -1;
};

struct SongAnalysis {
  int sampleRate = 0;
  int channels = 0;
  int totalFrames = 0;    // analysis frames of the clip
  std::array<std::vector<Onset>, kOnsetBandCount> onsets;  // by OnsetType, ascending index
  // Loudness of each band on each analysis frame, in dB (0 dB = a full-scale
  // sine); tells sustained notes from short hits when proposing charts.
  std::array<std::vector<float>, kOnsetBandCount> levels;
  BeatGrid grid;

  const std::vector<Onset>& Band(OnsetType type) const { return onsets[static_cast<int>(type)]; }
};

}  // namespace vt
