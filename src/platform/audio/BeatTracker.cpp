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

std::vector<double> TrackBeats(const std::vector<float>& onsetCurve, double curveHopSeconds, double preferredTempo) {
  if (onsetCurve.size() < 2 || curveHopSeconds <= 0) return {};
  const double seconds = static_cast<double>(onsetCurve.size() - 1) * curveHopSeconds;
  const auto count = static_cast<std::size_t>(seconds / kTrackerHopSeconds) + 1;
  std::vector<double> df(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i) * kTrackerHopSeconds / curveHopSeconds;
    const auto left = std::min(static_cast<std::size_t>(at), onsetCurve.size() - 2);
    const double t = at - static_cast<double>(left);
    df[i] = (1 - t) * onsetCurve[left] + t * onsetCurve[left + 1];
  }
  // The tracker needs a few of its 6-second windows to settle on a tempo.
  if (count < 512) return {};
  TempoTrackV2 tracker(static_cast<float>(kTrackerRate), kTrackerHop);
  // The tracker writes one beat period per curve value into a vector sized by the caller.
  std::vector<double> periods(df.size(), 0.0), tempi, beats;
  constexpr double kUsualTempo = 120.0;
  tracker.calculateBeatPeriod(df, periods, tempi, preferredTempo > 0 ? preferredTempo : kUsualTempo, preferredTempo > 0);
  tracker.calculateBeats(df, periods, beats);
  for (double& b : beats) b *= kTrackerHopSeconds;
  return beats;
}

struct DownbeatFinder::Impl {
  Impl(int rate, int beatsPerBar)
      : sampleRate(rate),
        increment(NearestPowerOfTwo(rate * kTrackerHopSeconds)),
        factor(std::min({64, increment, NearestPowerOfTwo(rate / 1400.0)})),
        downBeat(static_cast<float>(rate), static_cast<std::size_t>(factor), static_cast<std::size_t>(increment)),
        block(static_cast<std::size_t>(increment)) {
    downBeat.setBeatsPerBar(beatsPerBar);
  }
  int sampleRate;
  int increment;
  int factor;
  DownBeat downBeat;
  std::vector<float> block;
  std::size_t filled = 0;
};

DownbeatFinder::DownbeatFinder(int sampleRate, int beatsPerBar)
    : impl_(std::make_unique<Impl>(std::max(1, sampleRate), std::max(2, beatsPerBar))) {}

DownbeatFinder::~DownbeatFinder() = default;

void DownbeatFinder::Push(const float* samples, int count) {
  Impl& d = *impl_;
  for (int i = 0; i < count;) {
    const auto take = std::min<std::size_t>(d.block.size() - d.filled, static_cast<std::size_t>(count - i));
    std::copy(samples + i, samples + i + take, d.block.begin() + static_cast<std::ptrdiff_t>(d.filled));
    d.filled += take;
    i += static_cast<int>(take);
    if (d.filled == d.block.size()) {
      d.downBeat.pushAudioBlock(d.block.data());
      d.filled = 0;
    }
  }
}

std::vector<int> DownbeatFinder::Find(const std::vector<double>& beats) {
  Impl& d = *impl_;
  if (beats.size() < 2) return {};
  std::size_t length = 0;
  const float* audio = d.downBeat.getBufferedAudio(length);
  const double perIncrement = static_cast<double>(d.sampleRate) / d.increment;
  std::vector<double> inIncrements;
  inIncrements.reserve(beats.size());
  for (double b : beats) inIncrements.push_back(b * perIncrement);
  std::vector<int> downbeats;
  d.downBeat.findDownBeats(audio, length, inIncrements, downbeats);
  return downbeats;
}

}  // namespace vt
