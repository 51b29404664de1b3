#pragma once
// The bars of a song and the sections they form, for shaping a level.
//
// Bars come from the beat grid's downbeats (or every beatsPerBar beats when it
// marks none); stretches the grid does not cover, or a song without a grid,
// are cut into windows of kWindowSeconds. A section is a run of bars of about
// the same loudness: a bar more than kSectionStepDb louder or quieter than the
// running section (after a median over three bars, so one odd bar does not
// split it) starts a new one.
#include <vector>

#include "music/analysis/BeatGrid.h"
#include "music/analysis/Onset.h"

namespace vt {

struct LevelBar {
  double start = 0.0, end = 0.0;  // seconds
  float loudnessDb = -120.f;      // mean power of the full band over the bar
  int section = 0;                // index into the sections
};

struct LevelSection {
  double start = 0.0, end = 0.0;
  float loudnessDb = -120.f;
  int firstBar = 0, endBar = 0;   // bars [firstBar, endBar)
};

inline constexpr double kWindowSeconds = 2.0;
inline constexpr float kSectionStepDb = 4.f;

std::vector<LevelBar> FindBars(const BeatGrid& grid, double duration);

// Mean loudness in dB of the full band between two times; 0 dB when the
// analysis has no loudness (every bar counts as loud).
float MeanLoudness(const SongAnalysis& analysis, double start, double end);

// Sets each bar's loudness and section and returns the sections.
std::vector<LevelSection> FindSections(const SongAnalysis& analysis, std::vector<LevelBar>& bars);

}  // namespace vt
