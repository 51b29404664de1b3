#pragma once
// The candidate pool of a level: the analysis's onsets of every band merged
// into one list of musical onsets, each with a strength comparable across
// bands and its place against the beat grid.
//
// Onsets of different bands within kMergeWindow of each other are one onset:
// it keeps the All band's attack time when that band has it (else the
// strongest band's) and scores its strongest band's strength, normalised by
// that band's typical strength, plus a little for every further band that
// hears it; an onset that only one narrow band (Low, Mid, High) hears
// scores three quarters.
#include <vector>

#include "music/analysis/BeatGrid.h"
#include "music/analysis/Onset.h"

namespace vt {

struct LevelCandidate {
  double time = 0.0;         // the attack, seconds
  float score = 0.f;         // about 1 for a typical onset of its band, larger is stronger
  float strength = 0.f;      // the analysis's strength of the onset it keeps
  int rank = 0;              // the best rank among the merged onsets
  double beatDistance = 1e9;    // seconds to the nearest beat of the grid
  double eighthDistance = 1e9;  // seconds to the nearest beat or half-beat
  bool downbeat = false;     // within the beat window of a bar's first beat
};

inline constexpr double kMergeWindow = 0.04;
inline constexpr double kBeatWindow = 0.05;  // an onset this near a beat is on it

// The onset's attack time; older analyses that carry none give its frame's start.
double OnsetTime(const Onset& onset, int sampleRate);

// Every band's onsets merged, ascending in time.
std::vector<LevelCandidate> MergeOnsetPool(const SongAnalysis& analysis);

// Fills beatDistance, eighthDistance and downbeat from `grid` (left far off
// when the grid is empty).
void PlaceOnGrid(std::vector<LevelCandidate>& candidates, const BeatGrid& grid);

// Seconds from `time` to the nearest of the ascending `times`, 1e9 when none.
double DistanceToNearest(const std::vector<double>& times, double time);

}  // namespace vt
