#include "music/PulseEstimate.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vt {
namespace {

constexpr double kStep = 0.01;  // seconds per cell of the onset train
constexpr double kShortestBeat = 60.0 / 180.0;
constexpr double kLongestBeat = 60.0 / 60.0;

// How well a grid of `period` starting at `phase` fits the onsets: their
// scores weighted by closeness to the nearest beat.
double Fit(const std::vector<LevelCandidate>& candidates, double period, double phase) {
  double fit = 0;
  for (const LevelCandidate& c : candidates) {
    const double beats = (c.time - phase) / period;
    const double off = std::abs(beats - std::round(beats)) * period;
    fit += c.score * std::exp(-(off * off) / (2 * 0.02 * 0.02));
  }
  return fit;
}

double BestPhase(const std::vector<LevelCandidate>& candidates, double period, double* fit) {
  double best = -1, bestPhase = 0;
  for (double phase = 0; phase < period; phase += 0.005) {
    const double f = Fit(candidates, period, phase);
    if (f > best) best = f, bestPhase = phase;
  }
  if (fit) *fit = best;
  return bestPhase;
}

}  // namespace

BeatGrid EstimatePulse(const std::vector<LevelCandidate>& candidates, double duration) {
  BeatGrid grid;
  if (candidates.size() < 8 || duration <= 0) return grid;
  const std::size_t cells = static_cast<std::size_t>(duration / kStep) + 2;
  std::vector<double> train(cells, 0.0);
  for (const LevelCandidate& c : candidates) {
    const auto cell = static_cast<std::size_t>(std::lround(c.time / kStep));
    if (cell < cells) train[cell] += c.score;
  }
  // Autocorrelation over the beat range, leaning gently towards 120 a minute
  // so that a song's half and double tempo do not win on a tie.
  const int shortest = static_cast<int>(kShortestBeat / kStep), longest = static_cast<int>(kLongestBeat / kStep);
  double bestScore = -1;
  int bestLag = 50;
  for (int lag = shortest; lag <= longest; ++lag) {
    double sum = 0;
    for (std::size_t i = 0; i + static_cast<std::size_t>(lag) < cells; ++i) {
      if (train[i] == 0) continue;
      const std::size_t j = i + static_cast<std::size_t>(lag);
      sum += train[i] * (train[j] + 0.5 * (train[j - 1] + train[j + 1 < cells ? j + 1 : j]));
    }
    const double octave = std::log2(lag * kStep / 0.5);
    sum *= std::exp(-octave * octave / 2.0);
    if (sum > bestScore) bestScore = sum, bestLag = lag;
  }
  // Refine the period over the whole song, where a small error adds up.
  double period = bestLag * kStep, phase = 0, bestFit = -1;
  for (double p = bestLag * kStep - 0.012; p <= bestLag * kStep + 0.012; p += 0.0005) {
    double fit = 0;
    const double phaseOfP = BestPhase(candidates, p, &fit);
    if (fit > bestFit) bestFit = fit, period = p, phase = phaseOfP;
  }
  for (double t = phase; t < duration; t += period) grid.beats.push_back(t);
  if (grid.beats.size() < 4) return BeatGrid{};
  grid.tempo = 60.0 / period;

  // Bars start on the beat of four whose onsets are strongest.
  std::array<double, 4> barWeight{};
  for (const LevelCandidate& c : candidates) {
    const double beats = (c.time - phase) / period;
    const long nearest = std::lround(beats);
    if (nearest < 0 || std::abs(beats - static_cast<double>(nearest)) * period > kBeatWindow) continue;
    barWeight[static_cast<std::size_t>(nearest % 4)] += c.score;
  }
  const int first = static_cast<int>(std::max_element(barWeight.begin(), barWeight.end()) - barWeight.begin());
  for (int b = first; b < static_cast<int>(grid.beats.size()); b += grid.beatsPerBar) grid.downbeats.push_back(b);

  double total = 0, onGrid = 0;
  for (const LevelCandidate& c : candidates) {
    total += c.score;
    const double halves = (c.time - phase) / (period / 2);
    if (std::abs(halves - std::round(halves)) * period / 2 <= kBeatWindow) onGrid += c.score;
  }
  grid.confidence = total > 0 ? static_cast<float>(onGrid / total) : 0.f;
  return grid;
}

}  // namespace vt
