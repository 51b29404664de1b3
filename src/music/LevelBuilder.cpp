#include "music/LevelBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "music/BarPatterns.h"
#include "music/LevelCandidates.h"
#include "music/PulseEstimate.h"
#include "platform/audio/AudioClip.h"

namespace vt {
namespace {

constexpr int kBudgetSteps = 4;  // each way from the target
// Nodes a second that Easy, Normal and Hard aim at however sparse Legend is.
constexpr double kLeastDensity[] = {0.9, 1.2, 1.8};

// Above this a beats-only level uses every other beat.
constexpr double kFastestEveryBeatTempo = 140.0;

// The conductor drops an onset within two frames of the last onset node.
constexpr int kMinFrameGap = 3;

struct Bonus {
  float onBeat, onEighth, downbeat;
};

Bonus BonusForLevel(int level) {
  static constexpr Bonus kBonus[] = {{1.0f, 0.4f, 0.4f}, {0.8f, 0.4f, 0.3f}, {0.5f, 0.3f, 0.2f}, {0.2f, 0.1f, 0.1f}};
  return kBonus[std::clamp(level, 0, 3)];
}

// The loudness of the song's loud parts: the bar loudness that a fifth of
// the song's time is louder than.
float LoudReference(const std::vector<LevelBar>& bars) {
  std::vector<std::pair<float, double>> byLoudness;
  double total = 0;
  for (const LevelBar& bar : bars) {
    byLoudness.emplace_back(bar.loudnessDb, bar.end - bar.start);
    total += bar.end - bar.start;
  }
  std::sort(byLoudness.begin(), byLoudness.end(), [](auto& a, auto& b) { return a.first > b.first; });
  double seen = 0;
  for (const auto& [db, seconds] : byLoudness) {
    seen += seconds;
    if (seen >= 0.2 * total) return db;
  }
  return byLoudness.empty() ? 0.f : byLoudness.back().first;
}

class Builder {
 public:
  // `nodesPerSecond`, when above 0, replaces the level's own budget.
  Builder(const SongAnalysis& analysis, int level, std::vector<double> chartTimes, double nodesPerSecond = 0)
      : analysis_(analysis), rules_(RulesForLevel(level)), bonus_(BonusForLevel(level)), chart_(std::move(chartTimes)) {
    out_.level = std::clamp(level, 0, 3);
    if (nodesPerSecond > 0) rules_.nodesPerSecond = nodesPerSecond;
    std::sort(chart_.begin(), chart_.end());
  }

  Level Build() {
    for (const auto& band : analysis_.onsets) out_.poolSize += static_cast<int>(band.size());
    if (analysis_.sampleRate <= 0 || analysis_.totalFrames <= 0) return std::move(out_);
    framesPerSecond_ = static_cast<double>(analysis_.sampleRate) / kSamplesPerAnalysisFrame;
    out_.duration = analysis_.totalFrames / framesPerSecond_;
    candidates_ = MergeOnsetPool(analysis_);
    ChooseGrid();
    PlaceOnGrid(candidates_, out_.grid);
    ChooseBeatsOnly();
    out_.bars = FindBars(out_.grid, out_.duration);
    out_.sections = FindSections(analysis_, out_.bars);
    const float loud = LoudReference(out_.bars);
    const std::vector<int> source = FindRepeatedBars(analysis_, candidates_, out_.bars);
    double budget = 0;
    for (std::size_t b = 0; b < out_.bars.size(); ++b) {
      const LevelBar& bar = out_.bars[b];
      const float sectionDb = out_.sections[static_cast<std::size_t>(bar.section)].loudnessDb;
      const double share = std::clamp(1.0 + (sectionDb - loud) / rules_.quietSpanDb, 0.0, 1.0);
      if (share <= 0.0) {  // a rest: nothing carries into it, no bar is copied into it
        budget = 0;
        continue;
      }
      budget += rules_.nodesPerSecond * share * (bar.end - bar.start);
      const int from = source[b];
      const int copied = from >= 0 ? CopyBar(static_cast<int>(b), from) : -1;
      if (copied >= 0)
        budget -= copied;
      else
        budget -= ChooseInBar(static_cast<int>(b), budget);
      budget = std::clamp(budget, 0.0, 1.5);
    }
    return std::move(out_);
  }

 private:
  void ChooseGrid() {
    // The analysis's grid whenever it has one: it keeps only grids it trusts,
    // fitted over the whole song. The pulse guessed from the level's
    // candidates only stands in for a missing one, and is trusted only when
    // sure enough.
    const BeatGrid& given = analysis_.grid;
    out_.grid = given;
    trusted_ = !given.Empty();
    if (given.Empty()) {
      out_.grid = EstimatePulse(candidates_, out_.duration);
      out_.gridEstimated = !out_.grid.Empty();
      trusted_ = !out_.grid.Empty() && out_.grid.confidence >= kTrustedGrid;
    }
  }

  // The beats a beats-only level may use: every beat, or at a fast tempo
  // every other one, the half the kicks fall on (a fast grid is often the
  // song's beat doubled, and a newcomer follows the slower pulse anyway).
  void ChooseBeatsOnly() {
    beatsOnly_ = out_.grid.beats;
    if (rules_.offBeatAllowed != 0 || !trusted_ || out_.grid.tempo <= kFastestEveryBeatTempo) return;
    const std::vector<Onset>& kicks = analysis_.Band(OnsetType::Low);
    std::array<double, 2> weight{};
    for (std::size_t i = 0; i < beatsOnly_.size(); ++i) {
      auto it = std::lower_bound(kicks.begin(), kicks.end(), beatsOnly_[i] - kBeatWindow,
                                 [](const Onset& o, double t) { return o.time < t; });
      float strongest = 0.f;
      for (; it != kicks.end() && it->time <= beatsOnly_[i] + kBeatWindow; ++it)
        strongest = std::max(strongest, it->strength);
      weight[i % 2] += strongest;
    }
    const std::size_t first = weight[1] > weight[0] ? 1 : 0;
    std::vector<double> half;
    for (std::size_t i = first; i < beatsOnly_.size(); i += 2) half.push_back(beatsOnly_[i]);
    beatsOnly_ = std::move(half);
  }

  int FrameOf(double time) const { return static_cast<int>(std::lround(time * framesPerSecond_)); }

  bool Playable(const LevelCandidate& c) const {
    const int frame = FrameOf(c.time);
    return frame >= kFirstLevelFrame && frame < analysis_.totalFrames;
  }

  bool Allowed(const LevelCandidate& c) const {
    if (c.score < rules_.minScore || !Playable(c)) return false;
    if (!trusted_ || rules_.offBeatAllowed >= 2) return true;
    if (rules_.offBeatAllowed == 0) return DistanceToNearest(beatsOnly_, c.time) <= kBeatWindow;
    return c.eighthDistance <= kBeatWindow;
  }

  float Priority(const LevelCandidate& c) const {
    float p = c.score + (c.rank == 1 ? 0.2f : 0.f);
    if (!trusted_) return p;
    if (c.beatDistance <= kBeatWindow)
      p += bonus_.onBeat;
    else if (c.eighthDistance <= kBeatWindow)
      p += bonus_.onEighth;
    if (c.downbeat) p += bonus_.downbeat;
    return p;
  }

  // Far enough from every node of `taken` and from the last node before the bar.
  bool Spaced(const LevelCandidate& c, const std::vector<const LevelCandidate*>& taken) const {
    auto clear = [&](double time) {
      return std::abs(time - c.time) >= rules_.minSpacing - 1e-9 &&
             std::abs(FrameOf(time) - FrameOf(c.time)) >= kMinFrameGap;
    };
    if (!out_.nodes.empty() && !clear(out_.nodes.back().onset.time)) return false;
    if (!chart_.empty() && DistanceToNearest(chart_, c.time) < rules_.minSpacing) return false;
    return std::all_of(taken.begin(), taken.end(), [&](const LevelCandidate* t) { return clear(t->time); });
  }

  std::pair<std::size_t, std::size_t> InBar(const LevelBar& bar) const {
    auto at = [&](double t) {
      return static_cast<std::size_t>(std::lower_bound(candidates_.begin(), candidates_.end(), t,
                                                       [](const LevelCandidate& c, double x) { return c.time < x; }) -
                                      candidates_.begin());
    };
    return {at(bar.start), at(bar.end)};
  }

  void Append(int bar, std::vector<std::pair<const LevelCandidate*, int>> chosen) {
    std::sort(chosen.begin(), chosen.end(), [](auto& a, auto& b) { return a.first->time < b.first->time; });
    for (const auto& [c, copyOf] : chosen) {
      LevelNode node;
      node.onset = Onset{FrameOf(c->time), c->strength, c->rank, c->time};
      node.copyOf = copyOf;
      node.bar = bar;
      out_.nodes.push_back(node);
    }
  }

  // Returns the bar's nodes, its chart nodes included.
  int ChooseInBar(int bar, double budget) {
    const auto [from, to] = InBar(out_.bars[static_cast<std::size_t>(bar)]);
    std::vector<const LevelCandidate*> pool;
    for (std::size_t i = from; i < to; ++i)
      if (Allowed(candidates_[i])) pool.push_back(&candidates_[i]);
    std::stable_sort(pool.begin(), pool.end(),
                     [this](const LevelCandidate* a, const LevelCandidate* b) { return Priority(*a) > Priority(*b); });
    const LevelBar& span = out_.bars[static_cast<std::size_t>(bar)];
    const int charted = static_cast<int>(std::lower_bound(chart_.begin(), chart_.end(), span.end) -
                                         std::lower_bound(chart_.begin(), chart_.end(), span.start));
    budget -= charted;
    std::vector<const LevelCandidate*> taken;
    for (const LevelCandidate* c : pool) {
      if (budget < static_cast<double>(taken.size()) + 1.0) break;
      if (Spaced(*c, taken)) taken.push_back(c);
    }
    std::vector<std::pair<const LevelCandidate*, int>> chosen;
    for (const LevelCandidate* c : taken) chosen.emplace_back(c, -1);
    Append(bar, std::move(chosen));
    return static_cast<int>(taken.size()) + charted;
  }

  // The nodes of bar `from` at the same places of bar `bar`, each on the
  // candidate nearest its place; -1 when the earlier bar has no nodes to copy.
  int CopyBar(int bar, int from) {
    const LevelBar& target = out_.bars[static_cast<std::size_t>(bar)];
    const LevelBar& origin = out_.bars[static_cast<std::size_t>(from)];
    std::vector<std::size_t> originNodes;
    for (std::size_t n = 0; n < out_.nodes.size(); ++n)
      if (out_.nodes[n].bar == from) originNodes.push_back(n);
    if (originNodes.empty()) return -1;
    const auto [lo, hi] = InBar(LevelBar{target.start - kBeatWindow, target.end});
    std::vector<const LevelCandidate*> taken;
    std::vector<std::pair<const LevelCandidate*, int>> chosen;
    const double stretch = (target.end - target.start) / (origin.end - origin.start);
    for (std::size_t n : originNodes) {
      const LevelNode& node = out_.nodes[n];
      const double place = target.start + (node.onset.time - origin.start) * stretch;
      const LevelCandidate* best = nullptr;
      for (std::size_t i = lo; i < hi; ++i) {
        const LevelCandidate& c = candidates_[i];
        if (std::abs(c.time - place) <= kBeatWindow && Playable(c) &&
            (!best || std::abs(c.time - place) < std::abs(best->time - place)))
          best = &c;
      }
      if (!best || !Spaced(*best, taken)) continue;
      taken.push_back(best);
      chosen.emplace_back(best, node.copyOf >= 0 ? node.copyOf : static_cast<int>(n));
    }
    Append(bar, std::move(chosen));
    return static_cast<int>(taken.size());
  }

  const SongAnalysis& analysis_;
  LevelRules rules_;
  Bonus bonus_;
  std::vector<double> chart_;
  Level out_;
  double framesPerSecond_ = 30.0;
  std::vector<LevelCandidate> candidates_;
  bool trusted_ = false;
  std::vector<double> beatsOnly_;
};

}  // namespace

LevelRules RulesForLevel(int level) {
  static constexpr LevelRules kRules[] = {
      {1.3, 0.45, 0.6f, 10.f, 0},
      {1.8, 0.30, 0.4f, 13.f, 1},
      {3.4, 0.16, 0.1f, 16.f, 2},
      {6.5, 0.10, 0.0f, 22.f, 2},
  };
  return kRules[std::clamp(level, 0, 3)];
}

double LevelDensity(const Level& level) {
  return level.duration > 0 ? static_cast<double>(level.nodes.size()) / level.duration : 0.0;
}

namespace {

// Nodes a second with the chart's nodes, which count against the budget too.
double DensityBesideChart(const Level& level, std::size_t chartNodes) {
  return level.duration > 0 ? static_cast<double>(level.nodes.size() + chartNodes) / level.duration : 0.0;
}

}  // namespace

Level BuildLevel(const SongAnalysis& analysis, int level, std::vector<double> chartTimes) {
  level = std::clamp(level, 0, 3);
  Level top = Builder(analysis, 3, chartTimes).Build();
  if (level == 3) return top;
  const std::size_t charted = chartTimes.size();
  // The density this level aims at, from what Legend found in the song, and
  // never below the level's floor (a sparse song's Easy still has a node in
  // most bars) nor above Legend. The level's own rules (beats only, spacing,
  // strength floor) may keep it below.
  const double legend = DensityBesideChart(top, charted);
  const double target =
      std::min(legend, std::max(legend / std::pow(kLevelRise, 3 - level), kLeastDensity[static_cast<std::size_t>(level)]));
  if (target <= 0) return Builder(analysis, level, std::move(chartTimes)).Build();
  auto density = [&](const Level& l) { return DensityBesideChart(l, charted); };
  // The rules keep the level from filling its budget everywhere, and a bar
  // that repeats copies the nodes of the first of its kind, so the density
  // does not simply follow the budget: budgets from a quarter to four times
  // the target are tried and the one that comes nearest it is kept.
  Level best;
  double bestMiss = 1e9;
  for (int step = -kBudgetSteps; step <= kBudgetSteps; ++step) {
    const double budget = target * std::pow(2.0, static_cast<double>(step) * 2.0 / kBudgetSteps);
    Level tried = Builder(analysis, level, chartTimes, budget).Build();
    const double miss = std::abs(density(tried) - target);
    if (miss < bestMiss - 1e-9) {
      bestMiss = miss;
      best = std::move(tried);
    }
  }
  return best;
}

}  // namespace vt
