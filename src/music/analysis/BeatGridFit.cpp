#include "music/analysis/BeatGridFit.h"

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

constexpr std::size_t kFewestBeats = 8;
constexpr double kMaxToleranceSeconds = 0.05;
constexpr double kToleranceOfPeriod = 0.15;
constexpr double kShiftWhenOffBeatsStronger = 1.25;  // off-beats this much more salient: the grid is on them
// When beats and off-beats are about as salient (even eighth notes), the bass
// decides: it lands on the beat far more often than between beats.
constexpr double kCloseCall = 0.85;
constexpr double kShiftWhenBassOnOffBeats = 1.15;
constexpr double kDoubleWhenOffBeatsAsStrong = 0.7;  // off-beats nearly as salient: the grid is at half tempo
constexpr double kFastestTempo = 180.0;              // above it the grid is at double tempo
constexpr double kWobbly = 0.6;  // steadiness of beats tracked on onsets without a pulse: no trust
constexpr double kSteady = 0.9;  // steadiness of music's beats: full trust
constexpr double kSlowestDoubledTempo = 80.0;        // only a slower grid may be at half tempo

double Tolerance(double period) { return std::min(kMaxToleranceSeconds, kToleranceOfPeriod * period); }

// The strongest onset within `tolerance` of `at`, 0 when none.
float Salience(const std::vector<Onset>& onsets, double at, double tolerance) {
  auto it = std::lower_bound(onsets.begin(), onsets.end(), at - tolerance,
                             [](const Onset& o, double t) { return o.time < t; });
  float best = 0.f;
  for (; it != onsets.end() && it->time <= at + tolerance; ++it) best = std::max(best, it->strength);
  return best;
}

double Period(const std::vector<double>& beats, std::size_t i) {
  if (beats.size() < 2) return 0.5;
  const std::size_t j = std::min(i + 1, beats.size() - 1);
  return beats[j] - beats[j - 1];
}

double MeanSalience(const std::vector<Onset>& onsets, const std::vector<double>& at, std::size_t first,
                    std::size_t step) {
  double sum = 0;
  std::size_t n = 0;
  for (std::size_t i = first; i < at.size(); i += step, ++n) sum += Salience(onsets, at[i], Tolerance(Period(at, i)));
  return n ? sum / static_cast<double>(n) : 0.0;
}

std::vector<double> Midpoints(const std::vector<double>& beats) {
  std::vector<double> mids;
  for (std::size_t i = 1; i < beats.size(); ++i) mids.push_back(0.5 * (beats[i - 1] + beats[i]));
  return mids;
}

std::vector<double> Interleave(const std::vector<double>& beats, const std::vector<double>& mids) {
  std::vector<double> all;
  all.reserve(beats.size() + mids.size());
  for (std::size_t i = 0; i < beats.size(); ++i) {
    all.push_back(beats[i]);
    if (i < mids.size()) all.push_back(mids[i]);
  }
  return all;
}

std::vector<double> EveryOther(const std::vector<double>& beats, std::size_t first) {
  std::vector<double> half;
  for (std::size_t i = first; i < beats.size(); i += 2) half.push_back(beats[i]);
  return half;
}

// Share of beats spaced like the beat before them (within 5%). A tracker
// bending its beats onto onsets without a pulse wobbles; music, even with
// tempo changes, keeps nearly every spacing.
double Steadiness(const std::vector<double>& beats) {
  if (beats.size() < 3) return 0.0;
  int steady = 0;
  for (std::size_t i = 2; i < beats.size(); ++i) {
    const double gap = beats[i] - beats[i - 1];
    steady += std::abs(gap - (beats[i - 1] - beats[i - 2])) < 0.05 * gap;
  }
  return static_cast<double>(steady) / static_cast<double>(beats.size() - 2);
}

float Confidence(const std::vector<double>& beats, const std::vector<Onset>& onsets) {
  std::vector<float> strengths;
  for (const Onset& o : onsets) strengths.push_back(o.strength);
  if (strengths.empty() || beats.size() < kFewestBeats) return 0.f;
  std::nth_element(strengths.begin(), strengths.begin() + static_cast<std::ptrdiff_t>(strengths.size() / 2),
                   strengths.end());
  const float median = strengths[strengths.size() / 2];
  double on = 0, total = 0;
  for (const Onset& o : onsets) {
    if (o.strength < median || o.time < beats.front() || o.time > beats.back()) continue;
    const auto next = std::lower_bound(beats.begin(), beats.end(), o.time);
    const auto index = static_cast<std::size_t>(next - beats.begin());
    double distance = next != beats.end() ? *next - o.time : 1e9;
    if (next != beats.begin()) distance = std::min(distance, o.time - *(next - 1));
    total += o.strength;
    if (distance <= Tolerance(Period(beats, index > 0 ? index - 1 : 0))) on += o.strength;
  }
  if (total <= 0) return 0.f;
  double chance = 0;
  for (std::size_t i = 1; i < beats.size(); ++i) chance += 2 * Tolerance(beats[i] - beats[i - 1]);
  chance = std::min(0.9, chance / (beats.back() - beats.front()));
  const double aboveChance = std::clamp((on / total - chance) / (1 - chance), 0.0, 1.0);
  return static_cast<float>(aboveChance * std::clamp((Steadiness(beats) - kWobbly) / (kSteady - kWobbly), 0.0, 1.0));
}

}  // namespace

float BeatConfidence(const std::vector<double>& beats, const std::vector<Onset>& onsets) {
  return Confidence(beats, onsets);
}

double TempoOfBeats(const std::vector<double>& beats) {
  if (beats.size() < 2) return 0.0;
  std::vector<double> gaps;
  for (std::size_t i = 1; i < beats.size(); ++i) gaps.push_back(beats[i] - beats[i - 1]);
  std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
  const double median = gaps[gaps.size() / 2];
  return median > 0 ? 60.0 / median : 0.0;
}

FittedBeats FitBeatsToOnsets(const std::vector<double>& tracked, const std::vector<Onset>& onsets,
                             const std::vector<Onset>& low) {
  if (tracked.size() < kFewestBeats || onsets.empty()) return {};
  std::vector<double> beats = tracked;
  std::vector<double> mids = Midpoints(beats);
  double onBeat = MeanSalience(onsets, beats, 0, 1);
  double offBeat = MeanSalience(onsets, mids, 0, 1);
  const double lowOnBeat = MeanSalience(low, beats, 0, 1);
  const double lowOffBeat = MeanSalience(low, mids, 0, 1);
  const bool onTheOffBeat = offBeat > kShiftWhenOffBeatsStronger * onBeat ||
                            (offBeat > kCloseCall * onBeat && lowOffBeat > kShiftWhenBassOnOffBeats * lowOnBeat);
  if (onTheOffBeat) {
    beats = mids;
    mids = Midpoints(beats);
    std::swap(onBeat, offBeat);
  }
  const double tempo = TempoOfBeats(beats);
  if (offBeat >= kDoubleWhenOffBeatsAsStrong * onBeat && tempo <= kSlowestDoubledTempo) {
    beats = Interleave(beats, mids);
  } else if (tempo > kFastestTempo) {
    beats = EveryOther(beats, MeanSalience(onsets, beats, 0, 2) >= MeanSalience(onsets, beats, 1, 2) ? 0 : 1);
  }
  FittedBeats fitted;
  fitted.confidence = Confidence(beats, onsets);
  fitted.beats = std::move(beats);
  return fitted;
}

}  // namespace vt
