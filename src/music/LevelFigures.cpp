#include "music/LevelFigures.h"

#include <algorithm>
#include <cmath>

#include "music/LevelCandidates.h"

namespace vt {
namespace {

struct BarNodes {
  double start = 0.0, length = 0.0;
  std::vector<std::pair<double, int>> nodes;  // seconds into the bar, lane
};

bool SamePattern(const BarNodes& a, const BarNodes& b) {
  if (a.nodes.size() != b.nodes.size() || a.length <= 0 || b.length <= 0) return false;
  const double stretch = b.length / a.length;
  for (std::size_t i = 0; i < a.nodes.size(); ++i) {
    if (a.nodes[i].second != b.nodes[i].second) return false;
    if (std::abs(a.nodes[i].first * stretch - b.nodes[i].first) > kBeatWindow) return false;
  }
  return true;
}

// The value that a share `q` of `sorted` lies at or below (nearest rank).
double Quantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0.0;
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

LaneTravelFigures MeasureTravel(const std::vector<double>& times, const std::vector<int>& lanes) {
  LaneTravelFigures f;
  const std::size_t n = std::min(times.size(), lanes.size());
  std::vector<int> used;
  std::vector<double> speeds;
  for (std::size_t i = 0; i < n; ++i) {
    if (lanes[i] >= 0 && std::find(used.begin(), used.end(), lanes[i]) == used.end()) used.push_back(lanes[i]);
    if (i == 0) continue;
    ++f.steps;
    const int jump = std::abs(lanes[i] - lanes[i - 1]);
    if (jump == 0) continue;
    ++f.movingSteps;
    f.largestJump = std::max(f.largestJump, jump);
    const double gap = std::max(times[i] - times[i - 1], 1e-6);
    speeds.push_back(jump / gap);
    if (jump >= kFarJump && gap < kQuickJumpSeconds) ++f.quickFarJumps;
  }
  std::sort(speeds.begin(), speeds.end());
  f.lanesPerSecondP50 = Quantile(speeds, 0.5);
  f.lanesPerSecondP95 = Quantile(speeds, 0.95);
  f.lanesUsed = static_cast<int>(used.size());
  return f;
}

double LevelDifficulty(const LevelFigures& f) {
  double busiest = f.nodesPerSecond;
  for (const LevelSectionFigures& s : f.sections) busiest = std::max(busiest, s.nodesPerSecond);
  const double density = 0.6 * f.nodesPerSecond + 0.4 * busiest;
  if (density <= 0) return 0.0;
  const double offBeat = f.onEighthShare > 0 || f.onBeatShare > 0 ? 1.0 - f.onBeatShare : 0.5;  // no grid: between
  return 1.5 * std::sqrt(density) * (1 + 0.08 * f.travel.lanesPerSecondP95) * (1 + 0.3 * offBeat) *
         (1 + 0.2 * (1.0 - f.repeatedBarShare));
}

LevelFigures MeasureLevel(const Level& level, const std::vector<int>& lanes) {
  LevelFigures f;
  f.poolSize = level.poolSize;
  const auto& nodes = level.nodes;
  if (level.duration > 0) f.nodesPerSecond = static_cast<double>(nodes.size()) / level.duration;
  for (const LevelSection& s : level.sections) {
    const auto count = std::count_if(nodes.begin(), nodes.end(),
                                     [&](const LevelNode& n) { return n.onset.time >= s.start && n.onset.time < s.end; });
    const double seconds = s.end - s.start;
    f.sections.push_back(LevelSectionFigures{s.start, s.end, seconds > 0 ? static_cast<double>(count) / seconds : 0.0,
                                             s.loudnessDb});
  }
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    const double gap = nodes[i].onset.time - nodes[i - 1].onset.time;
    f.longestRest = std::max(f.longestRest, gap);
    f.shortestSpacing = i == 1 ? gap : std::min(f.shortestSpacing, gap);
  }
  if (!level.grid.Empty() && !nodes.empty()) {
    std::vector<LevelCandidate> placed;
    for (const LevelNode& n : nodes) placed.push_back(LevelCandidate{.time = n.onset.time});
    PlaceOnGrid(placed, level.grid);
    const auto onBeat = std::count_if(placed.begin(), placed.end(), [](auto& c) { return c.beatDistance <= kBeatWindow; });
    const auto onEighth =
        std::count_if(placed.begin(), placed.end(), [](auto& c) { return c.eighthDistance <= kBeatWindow; });
    f.onBeatShare = static_cast<double>(onBeat) / static_cast<double>(nodes.size());
    f.onEighthShare = static_cast<double>(onEighth) / static_cast<double>(nodes.size());
  }
  std::vector<BarNodes> bars;
  for (const LevelBar& bar : level.bars) bars.push_back(BarNodes{bar.start, bar.end - bar.start, {}});
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    const double t = nodes[n].onset.time;
    auto it = std::upper_bound(level.bars.begin(), level.bars.end(), t,
                               [](double x, const LevelBar& b) { return x < b.start; });
    if (it == level.bars.begin()) continue;
    BarNodes& bar = bars[static_cast<std::size_t>(it - level.bars.begin() - 1)];
    bar.nodes.emplace_back(t - bar.start, n < lanes.size() ? lanes[n] : -1);
  }
  int withNodes = 0, repeated = 0;
  for (std::size_t b = 0; b < bars.size(); ++b) {
    if (bars[b].nodes.empty()) continue;
    ++withNodes;
    for (std::size_t e = 0; e < b; ++e) {
      if (SamePattern(bars[e], bars[b])) {
        ++repeated;
        break;
      }
    }
  }
  if (withNodes > 0) f.repeatedBarShare = static_cast<double>(repeated) / withNodes;
  if (!lanes.empty()) {
    std::vector<double> times;
    for (const LevelNode& node : nodes) times.push_back(node.onset.time);
    f.travel = MeasureTravel(times, lanes);
  }
  f.difficulty = LevelDifficulty(f);
  return f;
}

}  // namespace vt
