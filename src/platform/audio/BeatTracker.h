#pragma once
// Tempo, beat and downbeat tracking (libqm-dsp behind it). The tracker only
// proposes a grid; the analysis checks it against the song's strong onsets.
//
// TrackBeats follows a song's pulse through tempo changes from its onset
// curve (any hop); the result is the time of every beat, in seconds. With a
// `preferredTempo` (bpm) the tracker keeps near it instead of near 120 bpm.
//
// FindDownbeats tells which beats start a bar: it measures how much the
// song's low-rate spectrum changes across each beat, a few bars at a time
// (so it never holds more than a few seconds of audio), and picks the one
// position in the bar where the changes are largest over the whole song.
#include <cstdint>
#include <functional>
#include <vector>

namespace vt {

std::vector<double> TrackBeats(const std::vector<float>& onsetCurve, double curveHopSeconds,
                               double preferredTempo = 0.0);

// Writes `count` mono samples of the song from sample `first` into `out`
// (zero outside the song).
using MonoSamples = std::function<void(std::int64_t first, int count, float* out)>;

// Indices into `beats` (seconds, ascending) of the first beat of each bar.
std::vector<int> FindDownbeats(const MonoSamples& song, int sampleRate, const std::vector<double>& beats,
                               int beatsPerBar);

}  // namespace vt
