#pragma once
// Small hand-built analyses for the level tests: onsets placed on a beat grid
// with chosen strengths, and the full band's loudness frame by frame.
#include <algorithm>
#include <cmath>
#include <vector>

#include "music/analysis/Onset.h"
#include "platform/audio/AudioClip.h"

namespace vt::testing {

class LevelSong {
 public:
  explicit LevelSong(double seconds, int sampleRate = 44100) {
    a_.sampleRate = sampleRate;
    a_.channels = 1;
    a_.totalFrames = static_cast<int>(std::ceil(seconds * sampleRate / kSamplesPerAnalysisFrame));
    for (auto& band : a_.levels) band.assign(static_cast<std::size_t>(a_.totalFrames), -12.f);
  }

  double FramesPerSecond() const { return static_cast<double>(a_.sampleRate) / kSamplesPerAnalysisFrame; }

  // One onset on `band` at `time` with `strength`; its frame is the one
  // whose start is nearest, as the analysis reports it.
  LevelSong& Hit(double time, float strength, OnsetType band = OnsetType::All) {
    auto& onsets = a_.onsets[static_cast<int>(band)];
    onsets.push_back(Onset{static_cast<int>(std::lround(time * FramesPerSecond())), strength, 1, time});
    return *this;
  }

  LevelSong& Loudness(double from, double to, float db) {
    const auto first = static_cast<std::size_t>(from * FramesPerSecond());
    const auto last = std::min(static_cast<std::size_t>(to * FramesPerSecond()), a_.levels[0].size());
    for (auto& band : a_.levels)
      for (std::size_t f = first; f < last; ++f) band[f] = db;
    return *this;
  }

  // Beats every `period` from `from` to `to`, bars of four starting on the first.
  LevelSong& Grid(double from, double to, double period) {
    for (double t = from; t < to - 1e-9; t += period) {
      if ((a_.grid.beats.size() - firstOfRun_) % 4 == 0) a_.grid.downbeats.push_back(static_cast<int>(a_.grid.beats.size()));
      a_.grid.beats.push_back(t);
    }
    firstOfRun_ = a_.grid.beats.size();
    a_.grid.tempo = 60.0 / period;
    a_.grid.confidence = 1.f;
    return *this;
  }

  SongAnalysis Build() const {
    SongAnalysis out = a_;
    for (auto& band : out.onsets)
      std::stable_sort(band.begin(), band.end(), [](const Onset& x, const Onset& y) { return x.time < y.time; });
    return out;
  }

 private:
  SongAnalysis a_;
  std::size_t firstOfRun_ = 0;
};

// A steady beat at 120 a minute from 3 s to `seconds`: a strong kick on every
// beat, weaker hats on the half-beats and quarter-beats between, and in every
// fourth bar a fill of strong sixteenths on the last two beats.
inline SongAnalysis SteadyBeatWithFills(double seconds, bool withGrid = true) {
  LevelSong song(seconds);
  const double beat = 0.5;
  int index = 0;
  for (double t = 3.0; t < seconds - 0.5; t += beat, ++index) {
    const int inBar = index % 4;
    const bool fillBar = (index / 4) % 4 == 3;
    song.Hit(t, inBar == 0 ? 3.f : 2.f);
    if (fillBar && inBar >= 2) {
      song.Hit(t + 0.125, 1.6f).Hit(t + 0.25, 1.6f).Hit(t + 0.375, 1.6f);
    } else {
      song.Hit(t + 0.25, 0.9f).Hit(t + 0.125, 0.4f).Hit(t + 0.375, 0.4f);
    }
  }
  if (withGrid) song.Grid(3.0, seconds, beat);
  return song.Build();
}

}  // namespace vt::testing
