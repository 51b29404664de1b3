#pragma once
// The beat and bar grid of a song, as the music analysis tracks it: the time of
// every beat and which beats start a bar. Empty when the song has no steady
// pulse or the tracker is unsure; everything that reads it must work without.
#include <cstddef>
#include <vector>

namespace vt {

struct BeatGrid {
  double tempo = 0.0;                // beats per minute of the main tempo, 0 when none was found
  std::vector<double> beats;         // seconds from the clip's start, ascending
  std::vector<int> downbeats;        // indices into `beats` of the first beat of each bar, ascending
  int beatsPerBar = 4;
  float confidence = 0.f;            // 0 = no grid to trust, 1 = every strong onset sits on it

  bool Empty() const { return beats.empty(); }

  // The time of each bar's first beat; downbeats outside `beats` are skipped.
  std::vector<double> DownbeatTimes() const {
    std::vector<double> times;
    for (int d : downbeats)
      if (d >= 0 && d < static_cast<int>(beats.size())) times.push_back(beats[static_cast<std::size_t>(d)]);
    return times;
  }

  // Every beat and, after each but the last, the half-way point to the next.
  std::vector<double> BeatsAndHalves() const {
    std::vector<double> times;
    times.reserve(beats.size() * 2);
    for (std::size_t i = 0; i < beats.size(); ++i) {
      times.push_back(beats[i]);
      if (i + 1 < beats.size()) times.push_back((beats[i] + beats[i + 1]) / 2);
    }
    return times;
  }
};

}  // namespace vt
