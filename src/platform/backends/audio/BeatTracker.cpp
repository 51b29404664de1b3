#include "platform/audio/BeatTracker.h"

#include <dsp/tempotracking/DownBeat.h>
#include <dsp/tempotracking/TempoTrackV2.h>

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

// The tracker's windows and tempo prior are laid out for an onset curve at
// this rate (512-sample hops at 44.1 kHz), so every curve is resampled to it.
constexpr double kTrackerRate = 44100.0;
constexpr int kTrackerHop = 512;
constexpr double kTrackerHopSeconds = kTrackerHop / kTrackerRate;

// Power of two nearest to x, at least 1.
int NearestPowerOfTwo(double x) {
  int p = 1;
  while (p * 2 <= x * 1.41421356) p *= 2;
  return p;
}

}  // namespace

namespace {

// Long songs are tracked in overlapping stretches, so the tracker's working
// memory stays that of one stretch whatever the song's length. Each stretch
// keeps its beats up to the middle of the overlap with the next.
constexpr double kStretchSeconds = 60.0;
constexpr double kOverlapSeconds = 10.0;
constexpr std::size_t kFewestTrackerValues = 512;  // a few of the tracker's 6-second windows
constexpr double kUsualTempo = 120.0;

// The onset curve resampled to the tracker's rate over [first, first + count).
std::vector<double> TrackerCurve(const std::vector<float>& curve, double curveHopSeconds, std::size_t first,
                                 std::size_t count) {
  std::vector<double> df(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(first + i) * kTrackerHopSeconds / curveHopSeconds;
    const auto left = std::min(static_cast<std::size_t>(at), curve.size() - 2);
    const double t = std::min(1.0, at - static_cast<double>(left));
    df[i] = (1 - t) * curve[left] + t * curve[left + 1];
  }
  return df;
}

}  // namespace

std::vector<double> TrackBeats(const std::vector<float>& onsetCurve, double curveHopSeconds, double preferredTempo) {
  if (onsetCurve.size() < 2 || curveHopSeconds <= 0) return {};
  const double seconds = static_cast<double>(onsetCurve.size() - 1) * curveHopSeconds;
  const auto total = static_cast<std::size_t>(seconds / kTrackerHopSeconds) + 1;
  if (total < kFewestTrackerValues) return {};
  const auto stretch = static_cast<std::size_t>(kStretchSeconds / kTrackerHopSeconds);
  const auto step = static_cast<std::size_t>((kStretchSeconds - kOverlapSeconds) / kTrackerHopSeconds);
  const double seam = (kStretchSeconds - kOverlapSeconds / 2) ;  // seconds into a stretch where the next takes over

  std::vector<double> beats;
  TempoTrackV2 tracker(static_cast<float>(kTrackerRate), kTrackerHop);
  for (std::size_t first = 0;; first += step) {
    // The last stretch runs to the end (up to one and a half stretches long).
    const bool last = first + stretch + step / 2 >= total;
    const std::size_t count = last ? total - first : stretch;
    const std::vector<double> df = TrackerCurve(onsetCurve, curveHopSeconds, first, count);
    // The tracker writes one beat period per curve value into a vector sized by the caller.
    std::vector<double> periods(df.size(), 0.0), tempi, found;
    tracker.calculateBeatPeriod(df, periods, tempi, preferredTempo > 0 ? preferredTempo : kUsualTempo,
                                preferredTempo > 0);
    tracker.calculateBeats(df, periods, found);
    const double offset = static_cast<double>(first) * kTrackerHopSeconds;
    const double until = last ? seconds + 1.0 : offset + seam;
    for (double b : found) {
      const double at = offset + b * kTrackerHopSeconds;
      if (at >= until) break;
      if (beats.empty()) {
        beats.push_back(at);
        continue;
      }
      // Across a seam the two stretches may disagree by part of a beat: keep
      // only beats at least half a beat after the last one kept.
      const double gap = beats.size() >= 2 ? beats.back() - beats[beats.size() - 2] : 0.0;
      if (at > beats.back() + 0.5 * gap) beats.push_back(at);
    }
    if (last) break;
  }
  return beats;
}

namespace {

// The downbeat finder's own decimation is costly at full rate, so the song is
// first averaged down to about 5.5 kHz, then decimated to about 1.4 kHz.
constexpr double kPreRate = 5512.5;
constexpr int kFinderFactor = 4;
constexpr int kFinderIncrement = 64;  // samples at the pre-averaged rate per pushed block
constexpr std::size_t kBeatsPerChunk = 32;

}  // namespace

std::vector<int> FindDownbeats(const MonoSamples& song, int sampleRate, const std::vector<double>& beats,
                               int beatsPerBar) {
  if (beats.size() < static_cast<std::size_t>(2 * beatsPerBar) || sampleRate <= 0 || beatsPerBar < 2) return {};
  const int average = NearestPowerOfTwo(sampleRate / kPreRate);
  const double preRate = static_cast<double>(sampleRate) / average;
  DownBeat finder(static_cast<float>(preRate), kFinderFactor, kFinderIncrement);
  finder.setBeatsPerBar(beatsPerBar);

  // Spectral change across each beat; chunks overlap by two beats so every
  // inner beat has a whole beat of sound on either side.
  std::vector<double> change(beats.size(), 0.0);
  std::vector<float> raw(static_cast<std::size_t>(kFinderIncrement) * average), block(kFinderIncrement);
  std::vector<double> chunkBeats, beatChange;
  std::vector<int> ignored;
  for (std::size_t first = 0; first + 2 < beats.size(); first += kBeatsPerChunk - 2) {
    const std::size_t end = std::min(beats.size(), first + kBeatsPerChunk);
    const double start = beats[first];
    const auto firstSample = static_cast<std::int64_t>(start * sampleRate);
    const auto lastSample = static_cast<std::int64_t>(beats[end - 1] * sampleRate) + sampleRate / 2;
    finder.resetAudioBuffer();
    for (std::int64_t at = firstSample; at < lastSample; at += static_cast<std::int64_t>(raw.size())) {
      song(at, static_cast<int>(raw.size()), raw.data());
      for (int i = 0; i < kFinderIncrement; ++i) {
        float sum = 0.f;
        for (int j = 0; j < average; ++j) sum += raw[static_cast<std::size_t>(i * average + j)];
        block[i] = sum / static_cast<float>(average);
      }
      finder.pushAudioBlock(block.data());
    }
    std::size_t length = 0;
    const float* audio = finder.getBufferedAudio(length);
    chunkBeats.clear();
    for (std::size_t b = first; b < end; ++b) chunkBeats.push_back((beats[b] - start) * preRate / kFinderIncrement);
    finder.findDownBeats(audio, length, chunkBeats, ignored);
    finder.getBeatSD(beatChange);
    // beatChange[j] is the change between the beats j and j + 1 of the chunk and
    // the beats j + 1 and j + 2: the change across beat j + 1.
    for (std::size_t j = 0; j < beatChange.size() && first + j + 2 < end; ++j) change[first + j + 1] = beatChange[j];
    if (end == beats.size()) break;
  }

  std::vector<double> byPlace(static_cast<std::size_t>(beatsPerBar), 0.0);
  std::vector<int> count(static_cast<std::size_t>(beatsPerBar), 0);
  for (std::size_t b = 1; b + 1 < beats.size(); ++b) {
    byPlace[b % beatsPerBar] += change[b];
    ++count[b % beatsPerBar];
  }
  std::size_t best = 0;
  for (std::size_t p = 1; p < byPlace.size(); ++p) {
    if (byPlace[p] * count[best] > byPlace[best] * count[p]) best = p;
  }
  std::vector<int> downbeats;
  for (std::size_t b = best; b < beats.size(); b += static_cast<std::size_t>(beatsPerBar)) {
    downbeats.push_back(static_cast<int>(b));
  }
  return downbeats;
}

}  // namespace vt
