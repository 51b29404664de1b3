#include "music/LevelCandidates.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace vt {
namespace {

struct BandOnset {
  double time;
  float score;
  const Onset* onset;
  int band;
};

// The band's typical strength: the median, so one very loud hit does not
// push every other onset down.
float TypicalStrength(const std::vector<Onset>& onsets) {
  std::vector<float> strengths;
  strengths.reserve(onsets.size());
  for (const Onset& o : onsets) strengths.push_back(o.strength);
  if (strengths.empty()) return 1.f;
  auto middle = strengths.begin() + static_cast<std::ptrdiff_t>(strengths.size() / 2);
  std::nth_element(strengths.begin(), middle, strengths.end());
  return *middle > 0.f ? *middle : 1.f;
}

}  // namespace

double OnsetTime(const Onset& onset, int sampleRate) {
  if (onset.time > 0.0 || sampleRate <= 0) return onset.time;
  return static_cast<double>(onset.index) * kSamplesPerAnalysisFrame / sampleRate;
}

std::vector<LevelCandidate> MergeOnsetPool(const SongAnalysis& analysis) {
  std::vector<BandOnset> all;
  for (int band = 0; band < kOnsetBandCount; ++band) {
    const auto& onsets = analysis.onsets[band];
    const float typical = TypicalStrength(onsets);
    for (const Onset& o : onsets)
      all.push_back(BandOnset{OnsetTime(o, analysis.sampleRate), std::min(o.strength / typical, 3.f), &o, band});
  }
  std::stable_sort(all.begin(), all.end(), [](const BandOnset& a, const BandOnset& b) { return a.time < b.time; });

  std::vector<LevelCandidate> merged;
  for (std::size_t i = 0; i < all.size();) {
    std::size_t end = i + 1;
    while (end < all.size() && all[end].time - all[i].time <= kMergeWindow) ++end;
    const BandOnset* strongest = &all[i];
    const BandOnset* full = nullptr;
    int bands = 0, seen = 0, rank = all[i].onset->rank;
    for (std::size_t j = i; j < end; ++j) {
      if (all[j].score > strongest->score) strongest = &all[j];
      if (all[j].band == static_cast<int>(OnsetType::All) && !full) full = &all[j];
      if (!(seen & (1 << all[j].band))) ++bands;
      seen |= 1 << all[j].band;
      rank = std::min(rank, all[j].onset->rank);
    }
    const BandOnset& kept = full ? *full : *strongest;
    LevelCandidate c;
    c.time = kept.time;
    c.strength = kept.onset->strength;
    c.rank = rank;
    // An onset only one narrow band hears is mostly a detail of that band.
    const bool narrow = bands == 1 && kept.band != static_cast<int>(OnsetType::All);
    c.score = strongest->score * (narrow ? 0.75f : 1.f) + 0.15f * static_cast<float>(bands - 1);
    merged.push_back(c);
    i = end;
  }
  return merged;
}

double DistanceToNearest(const std::vector<double>& times, double time) {
  if (times.empty()) return 1e9;
  auto it = std::lower_bound(times.begin(), times.end(), time);
  double best = 1e9;
  if (it != times.end()) best = *it - time;
  if (it != times.begin()) best = std::min(best, time - *(it - 1));
  return best;
}

void PlaceOnGrid(std::vector<LevelCandidate>& candidates, const BeatGrid& grid) {
  if (grid.Empty()) return;
  const std::vector<double> eighths = grid.BeatsAndHalves();
  const std::vector<double> downbeats = grid.DownbeatTimes();
  for (LevelCandidate& c : candidates) {
    c.beatDistance = DistanceToNearest(grid.beats, c.time);
    c.eighthDistance = DistanceToNearest(eighths, c.time);
    c.downbeat = DistanceToNearest(downbeats, c.time) <= kBeatWindow;
  }
}

}  // namespace vt
