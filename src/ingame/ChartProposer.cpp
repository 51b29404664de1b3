#include "ingame/ChartProposer.h"

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

struct ModeRules {
  double minGapSeconds;    // between the starts of two nodes, and after a long node ends
  int maxRank;             // onsets ranked weaker than this are left out
  double strengthQuantile; // onsets weaker than this fraction of the song's onsets are left out
};

constexpr ModeRules kRules[kChartModeCount] = {
    {0.80, 1, 0.50},
    {0.50, 2, 0.35},
    {0.33, 3, 0.20},
    {0.20, 6, 0.05},
};

constexpr double kLeadInSeconds = 2.0;
constexpr double kMinLongSeconds = 0.6;
constexpr double kMaxLongSeconds = 4.0;
constexpr float kHoldDb = 10.f;

// Frames a note starting on frame `start` holds in the mid band (where melody
// and chords live; drums' kicks and cymbals sit below and above it): until the
// band's level falls kHoldDb below its attack or the band's next onset, less a
// short release. 0 when the mid band has no onset on that frame.
int HeldFrames(const SongAnalysis& analysis, int start, int framesPerSecond) {
  const std::vector<Onset>& mid = analysis.Band(OnsetType::Mid);
  const std::vector<float>& level = analysis.levels[static_cast<int>(OnsetType::Mid)];
  auto at = std::lower_bound(mid.begin(), mid.end(), start - 1,
                             [](const Onset& o, int frame) { return o.index < frame; });
  if (at == mid.end() || at->index > start + 1 || start >= static_cast<int>(level.size())) return 0;
  const int limit = std::next(at) != mid.end() ? std::next(at)->index : static_cast<int>(level.size());
  float attack = level[start];
  for (int f = start; f < std::min(limit, start + 3); ++f) attack = std::max(attack, level[f]);
  int end = start + 1;
  while (end < limit && level[end] >= attack - kHoldDb) ++end;
  const int release = std::max(1, framesPerSecond / 10);
  return std::max(0, end - start - release);
}

}  // namespace

std::vector<NodeData> ProposeChart(const SongAnalysis& analysis, int mode) {
  const ModeRules& rules = kRules[std::clamp(mode, 0, kChartModeCount - 1)];
  const std::vector<Onset>& onsets = analysis.Band(OnsetType::All);
  if (onsets.empty() || analysis.sampleRate <= 0) return {};
  const double framesPerSecond = static_cast<double>(analysis.sampleRate) / kSamplesPerAnalysisFrame;
  auto frames = [&](double seconds) { return static_cast<int>(std::lround(seconds * framesPerSecond)); };
  const int fps = std::max(1, frames(1.0));

  std::vector<float> strengths;
  for (const Onset& o : onsets) strengths.push_back(o.strength);
  std::sort(strengths.begin(), strengths.end());
  const float minStrength = strengths[static_cast<std::size_t>(rules.strengthQuantile * (strengths.size() - 1))];

  // Strongest first, so the spacing rule drops the weaker of two close onsets.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < onsets.size(); ++i) {
    const Onset& o = onsets[i];
    if (o.index >= frames(kLeadInSeconds) && o.rank <= rules.maxRank && o.strength >= minStrength) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return onsets[a].strength > onsets[b].strength; });

  struct Span {
    int start, end;  // frames taken, end inclusive of the gap after the node
  };
  std::vector<Span> taken;
  std::vector<NodeData> nodes;
  const int gap = std::max(1, frames(rules.minGapSeconds));
  for (std::size_t i : order) {
    NodeData node{onsets[i].index, false, 0};
    const int held = HeldFrames(analysis, onsets[i].index, fps);
    if (held >= frames(kMinLongSeconds)) {
      node.isLong = true;
      node.timeBySongFrame = std::min(held, frames(kMaxLongSeconds));
    }
    const Span span{node.index - gap + 1, node.index + node.timeBySongFrame + gap - 1};
    const bool clash = std::any_of(taken.begin(), taken.end(), [&](const Span& s) {
      return span.start <= s.end && s.start <= span.end;
    });
    if (clash) continue;
    taken.push_back({node.index, node.index + node.timeBySongFrame});
    nodes.push_back(node);
  }
  std::sort(nodes.begin(), nodes.end(), [](const NodeData& a, const NodeData& b) { return a.index < b.index; });
  return nodes;
}

std::string FormatChart(const std::vector<NodeData>& nodes) {
  std::string text;
  for (const NodeData& node : nodes) {
    if (!text.empty()) text += ',';
    text += std::to_string(node.index);
    if (node.isLong) text += ':' + std::to_string(node.timeBySongFrame);
  }
  return text;
}

}  // namespace vt
