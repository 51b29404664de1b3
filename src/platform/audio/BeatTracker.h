#pragma once
// Tempo, beat and downbeat tracking (libqm-dsp behind it). The tracker only
// proposes a grid; BeatGridFit checks it against the song's strong onsets.
//
// TrackBeats follows a song's pulse through tempo changes from its onset
// curve (any hop); the result is the time of every beat, in seconds. With a
// `preferredTempo` (bpm) the tracker keeps near it instead of near 120 bpm.
//
// DownbeatFinder listens to the song's mono samples as they stream past (any
// block size) and afterwards tells which of a list of beats start a bar, by
// how much the low-rate spectrum changes across each beat. It keeps about
// 1400 samples per second of song.
#include <memory>
#include <vector>

namespace vt {

std::vector<double> TrackBeats(const std::vector<float>& onsetCurve, double curveHopSeconds,
                               double preferredTempo = 0.0);

class DownbeatFinder {
 public:
  DownbeatFinder(int sampleRate, int beatsPerBar);
  ~DownbeatFinder();
  DownbeatFinder(const DownbeatFinder&) = delete;
  DownbeatFinder& operator=(const DownbeatFinder&) = delete;

  void Push(const float* samples, int count);
  // Indices into `beats` (seconds, ascending) of the first beat of each bar.
  std::vector<int> Find(const std::vector<double>& beats);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vt
