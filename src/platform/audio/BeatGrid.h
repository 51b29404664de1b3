#pragma once
// The beat and bar grid of a song, as the music analysis tracks it: the time of
// every beat and which beats start a bar. Empty when the song has no steady
// pulse or the tracker is unsure; everything that reads it must work without.
#include <vector>

namespace vt {

struct BeatGrid {
  double tempo = 0.0;                // beats per minute of the main tempo, 0 when none was found
  std::vector<double> beats;         // seconds from the clip's start, ascending
  std::vector<int> downbeats;        // indices into `beats` of the first beat of each bar, ascending
  int beatsPerBar = 4;
  float confidence = 0.f;            // 0 = no grid to trust, 1 = every strong onset sits on it

  bool Empty() const { return beats.empty(); }
};

}  // namespace vt
