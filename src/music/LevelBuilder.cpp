#include "music/LevelBuilder.h"

#include <algorithm>
#include <cmath>

#include "music/BarPatterns.h"
#include "music/LevelCandidates.h"
#include "music/PulseEstimate.h"
#include "platform/audio/AudioClip.h"

namespace vt {
namespace {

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
  Builder(const SongAnalysis& analysis, int level, std::vector<double> chartTimes)
      : analysis_(analysis), rules_(RulesForLevel(level)), bonus_(BonusForLevel(level)), chart_(std::move(chartTimes)) {
    out_.level = std::clamp(level, 0, 3);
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
    // The analysis's grid when it is sure enough; else the guessed pulse
    // when that fits the onsets better.
    const BeatGrid& given = analysis_.grid;
    out_.grid = given;
    if (given.Empty() || given.confidence < kTrustedGrid) {
      BeatGrid guessed = EstimatePulse(candidates_, out_.duration);
      if (given.Empty() || given.confidence <= 0.f || guessed.confidence > given.confidence) {
        out_.grid = std::move(guessed);
        out_.gridEstimated = true;
      }
    }
    trusted_ = !out_.grid.Empty() && out_.grid.confidence >= kTrustedGrid;
  }

  int FrameOf(double time) const { return static_cast<int>(std::lround(time * framesPerSecond_)); }

  bool Playable(const LevelCandidate& c) const {
    const int frame = FrameOf(c.time);
    return frame >= kFirstLevelFrame && frame < analysis_.totalFrames;
  }

  bool Allowed(const LevelCandidate& c) const {
    if (c.score < rules_.minScore || !Playable(c)) return false;
    if (!trusted_ || rules_.offBeatAllowed >= 2) return true;
    return (rules_.offBeatAllowed == 0 ? c.beatDistance : c.eighthDistance) <= kBeatWindow;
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
};

}  // namespace

LevelRules RulesForLevel(int level) {
  static constexpr LevelRules kRules[] = {
      {1.3, 0.45, 0.6f, 10.f, 0},
      {1.8, 0.30, 0.4f, 13.f, 1},
      {3.4, 0.20, 0.2f, 16.f, 2},
      {6.5, 0.10, 0.0f, 22.f, 2},
  };
  return kRules[std::clamp(level, 0, 3)];
}

Level BuildLevel(const SongAnalysis& analysis, int level, std::vector<double> chartTimes) {
  return Builder(analysis, level, std::move(chartTimes)).Build();
}

}  // namespace vt
