#include "music/analysis/BeatGridRefine.h"

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

constexpr std::size_t kFewestBeats = 8;
constexpr std::size_t kFewestCaught = 8;
// Windows that catch an onset for the line fit, widest first: each pass
// starts from the line the one before found.
constexpr double kCatchWindows[] = {0.06, 0.04, 0.03};
constexpr double kCatchShareOfPeriod = 0.2;
constexpr double kFitSigma = 0.02;              // seconds; how closely an onset must sit to count fully
constexpr double kSteadyWhenFitsAsWell = 0.97;  // the line's fit against the tracked beats'
// The phase checks: how much stronger the percussion must be on the other place.
constexpr double kKicksLater = 2.0;
constexpr float kLeastKick = 1.0f;
constexpr double kSwungLater = 2.0;            // onsets a third on against two thirds on
constexpr double kSwungAgainstBeat = 0.5;      // ... and at least half as strong as those on the beat
constexpr double kSwungAgainstHalf = 1.5;      // ... and clearly stronger than at the half-beat
constexpr double kSalienceWindow = 0.03;
// The bar's accent pattern.
constexpr std::size_t kBarWindowBeats = 24;  // a few bars of both kinds; the tracker may slip a beat between
constexpr std::size_t kBarWindowStep = 12;
constexpr double kAllBandAccent = 0.5;
// Four positions let chance make one stand out more than three do: a bar of
// three needs nearly the contrast of fours, and clearly more than pairs.
constexpr double kThreeAgainstFours = 0.85;
constexpr double kThreeAgainstPairs = 1.5;
constexpr double kLeastContrast = 0.08;

struct Line {
  double phase = 0, period = 0;
  double At(double n) const { return phase + n * period; }
};

std::vector<Onset> Strong(const std::vector<Onset>& onsets) {
  if (onsets.empty()) return {};
  std::vector<float> strengths;
  strengths.reserve(onsets.size());
  for (const Onset& o : onsets) strengths.push_back(o.strength);
  auto middle = strengths.begin() + static_cast<std::ptrdiff_t>(strengths.size() / 2);
  std::nth_element(strengths.begin(), middle, strengths.end());
  std::vector<Onset> strong;
  for (const Onset& o : onsets)
    if (o.strength >= *middle) strong.push_back(o);
  return strong;
}

double Median(std::vector<double> values) {
  auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Weighted least squares of t = phase + n * period over (n, t, weight).
bool FitLine(const std::vector<double>& n, const std::vector<double>& t, const std::vector<double>& w, Line* line) {
  double sw = 0, sn = 0, st = 0;
  for (std::size_t i = 0; i < n.size(); ++i) sw += w[i], sn += w[i] * n[i], st += w[i] * t[i];
  if (sw <= 0) return false;
  const double mn = sn / sw, mt = st / sw;
  double snn = 0, snt = 0;
  for (std::size_t i = 0; i < n.size(); ++i) {
    snn += w[i] * (n[i] - mn) * (n[i] - mn);
    snt += w[i] * (n[i] - mn) * (t[i] - mt);
  }
  if (snn <= 0) return false;
  line->period = snt / snn;
  line->phase = mt - line->period * mn;
  return line->period > 0;
}

// The line through the tracked beats, each numbered by the beats it spans
// (a skipped beat counts), so the numbering holds over the whole song.
bool LineOfBeats(const std::vector<double>& beats, Line* line) {
  std::vector<double> gaps;
  for (std::size_t i = 1; i < beats.size(); ++i) gaps.push_back(beats[i] - beats[i - 1]);
  const double period = Median(gaps);
  if (period <= 0) return false;
  std::vector<double> n{0.0}, w(beats.size(), 1.0);
  for (double gap : gaps) n.push_back(n.back() + std::max(1.0, std::round(gap / period)));
  return FitLine(n, beats, w, line);
}

// The line through the strong onsets in [from, to] near its beats, starting from `line`.
Line LineOfOnsets(Line line, const std::vector<Onset>& strong, double from, double to) {
  for (double window : kCatchWindows) {
    std::vector<double> n, t, w;
    const double catchWithin = std::min(window, kCatchShareOfPeriod * line.period);
    for (const Onset& o : strong) {
      if (o.time < from || o.time > to) continue;
      const double k = std::round((o.time - line.phase) / line.period);
      if (std::abs(o.time - line.At(k)) > catchWithin) continue;
      n.push_back(k);
      t.push_back(o.time);
      w.push_back(o.strength);
    }
    Line fitted;
    if (n.size() < kFewestCaught || !FitLine(n, t, w, &fitted)) break;
    line = fitted;
  }
  return line;
}

// How well beats fit the strong onsets: their strengths weighted by closeness
// to the nearest beat.
double Fit(const std::vector<double>& beats, const std::vector<Onset>& strong) {
  double fit = 0;
  for (const Onset& o : strong) {
    const auto next = std::lower_bound(beats.begin(), beats.end(), o.time);
    double d = next != beats.end() ? *next - o.time : 1e9;
    if (next != beats.begin()) d = std::min(d, o.time - *(next - 1));
    fit += o.strength * std::exp(-d * d / (2 * kFitSigma * kFitSigma));
  }
  return fit;
}

// Mean over the beats of the strongest onset within the window of `beat +
// share * period`.
float StrongestNear(const std::vector<Onset>& onsets, double at) {
  auto it = std::lower_bound(onsets.begin(), onsets.end(), at - kSalienceWindow,
                             [](const Onset& o, double t) { return o.time < t; });
  float best = 0;
  for (; it != onsets.end() && it->time <= at + kSalienceWindow; ++it) best = std::max(best, it->strength);
  return best;
}

double SalienceAt(const std::vector<Onset>& onsets, const std::vector<double>& beats, double share) {
  if (beats.size() < 2) return 0;
  double sum = 0;
  for (std::size_t i = 0; i < beats.size(); ++i) {
    const double period = i + 1 < beats.size() ? beats[i + 1] - beats[i] : beats[i] - beats[i - 1];
    sum += StrongestNear(onsets, beats[i] + share * period);
  }
  return sum / static_cast<double>(beats.size());
}

// How far the strongest position of a bar of `length` beats stands out: its
// mean accent over the mean of all, minus one (0 when no position does).
double Contrast(const std::vector<double>& accents, std::size_t length) {
  std::vector<double> sum(length, 0.0);
  std::vector<int> count(length, 0);
  double total = 0;
  for (std::size_t i = 0; i < accents.size(); ++i) {
    sum[i % length] += accents[i];
    ++count[i % length];
    total += accents[i];
  }
  if (total <= 0) return 0;
  double best = 0;
  for (std::size_t r = 0; r < length; ++r) best = std::max(best, count[r] ? sum[r] / count[r] : 0.0);
  return best / (total / static_cast<double>(accents.size())) - 1.0;
}

void Shift(std::vector<double>& beats, double share) {
  const std::vector<double> before = beats;
  for (std::size_t i = 0; i < beats.size(); ++i) {
    const double period = i + 1 < before.size() ? before[i + 1] - before[i] : before[i] - before[i - 1];
    beats[i] += share * period;
  }
}

std::vector<double> SteadyOrTracked(const std::vector<double>& beats, const std::vector<Onset>& strong) {
  Line line;
  if (!LineOfBeats(beats, &line)) return beats;
  line = LineOfOnsets(line, strong, beats.front() - line.period, beats.back() + line.period);
  if (line.period <= 0) return beats;
  std::vector<double> steady;
  const double first = std::ceil((beats.front() - 0.5 * line.period - line.phase) / line.period);
  for (double k = first; line.At(k) <= beats.back() + 0.5 * line.period; ++k) steady.push_back(line.At(k));
  if (steady.size() < kFewestBeats) return beats;
  return Fit(steady, strong) >= kSteadyWhenFitsAsWell * Fit(beats, strong) ? steady : beats;
}

}  // namespace

std::vector<double> RefineBeats(const std::vector<double>& tracked, const std::vector<Onset>& all,
                                const std::vector<Onset>& low) {
  if (tracked.size() < kFewestBeats || all.empty()) return tracked;
  const std::vector<Onset> strong = Strong(all);
  std::vector<double> beats = SteadyOrTracked(tracked, strong);

  const double kicksOn = SalienceAt(low, beats, 0.0), kicksHalfLater = SalienceAt(low, beats, 0.5);
  if (kicksHalfLater > kKicksLater * kicksOn && kicksHalfLater > kLeastKick) {
    Shift(beats, 0.5);
  } else {
    const double on = SalienceAt(all, beats, 0.0), half = SalienceAt(all, beats, 0.5);
    const double third = SalienceAt(all, beats, 1.0 / 3.0), twoThirds = SalienceAt(all, beats, 2.0 / 3.0);
    if (third > kSwungLater * twoThirds && third > kSwungAgainstBeat * on && third > kSwungAgainstHalf * half)
      Shift(beats, 1.0 / 3.0);
  }
  return beats;
}

int BeatsPerBar(const std::vector<double>& beats, const std::vector<Onset>& all, const std::vector<Onset>& low) {
  if (beats.size() < kBarWindowBeats) return 4;
  std::vector<double> accents;
  accents.reserve(beats.size());
  for (double beat : beats) accents.push_back(StrongestNear(low, beat) + kAllBandAccent * StrongestNear(all, beat));
  double pairs = 0, threes = 0, fours = 0;
  for (std::size_t first = 0; first + kBarWindowBeats <= accents.size(); first += kBarWindowStep) {
    const std::vector<double> window(accents.begin() + static_cast<std::ptrdiff_t>(first),
                                     accents.begin() + static_cast<std::ptrdiff_t>(first + kBarWindowBeats));
    pairs += Contrast(window, 2);
    threes += Contrast(window, 3);
    fours += Contrast(window, 4);
  }
  const double windows = static_cast<double>((accents.size() - kBarWindowBeats) / kBarWindowStep + 1);
  threes /= windows;
  return threes > kLeastContrast && threes > kThreeAgainstFours * fours / windows &&
                 threes > kThreeAgainstPairs * pairs / windows
             ? 3
             : 4;
}

}  // namespace vt
