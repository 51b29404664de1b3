#include "ingame/PlayableLevel.h"

#include "core/RandomSource.h"
#include "ingame/NodeSpawnRules.h"

namespace vt {

std::vector<int> PlanLevelLanes(const Level& level, int laneCount) {
  std::vector<int> lanes;
  if (laneCount <= 0) return std::vector<int>(level.nodes.size(), -1);
  SeededRandom random(0x6c616e65u + static_cast<std::uint64_t>(level.level));
  double now = 0;  // the staircase reads the node's own time as the game's
  NodeSpawnRules rules(std::vector<LanePoint>(static_cast<std::size_t>(laneCount)), level.level, random,
                       [&now] { return now; });
  lanes.reserve(level.nodes.size());
  for (const LevelNode& node : level.nodes) {
    now = node.onset.time;
    const int hint = node.copyOf >= 0 ? lanes[static_cast<std::size_t>(node.copyOf)] : -1;
    lanes.push_back(rules.TakeLane(node.onset.index, hint));
  }
  return lanes;
}

SongAnalysis PlayableAnalysis(const SongAnalysis& analysis, const Level& level, const std::vector<int>& lanes) {
  SongAnalysis playable;
  playable.sampleRate = analysis.sampleRate;
  playable.channels = analysis.channels;
  playable.totalFrames = analysis.totalFrames;
  playable.levels = analysis.levels;
  playable.grid = analysis.grid;
  auto& nodes = playable.onsets[static_cast<int>(OnsetType::All)];
  nodes.reserve(level.nodes.size());
  for (std::size_t n = 0; n < level.nodes.size(); ++n) {
    Onset onset = level.nodes[n].onset;
    onset.lane = n < lanes.size() ? lanes[n] : -1;
    nodes.push_back(onset);
  }
  return playable;
}

SongAnalysis PlayableAnalysis(const SongAnalysis& analysis, int level, int laneCount,
                              const std::vector<int>& chartFrames) {
  std::vector<double> chartTimes;
  if (analysis.sampleRate > 0)
    for (int frame : chartFrames)
      chartTimes.push_back(static_cast<double>(frame) * kSamplesPerAnalysisFrame / analysis.sampleRate);
  const Level built = BuildLevel(analysis, level, std::move(chartTimes));
  return PlayableAnalysis(analysis, built, PlanLevelLanes(built, laneCount));
}

MusicAnalyzer::CancellableAnalyzeFunction PlayableAnalyzeFunction(MusicAnalyzer::CancellableAnalyzeFunction analyze,
                                                                  int level, int laneCount,
                                                                  std::vector<int> chartFrames) {
  return [analyze = std::move(analyze), level, laneCount, chartFrames = std::move(chartFrames)](
             const AudioClip& clip, AnalysisControl* control) {
    SongAnalysis analysis = analyze ? analyze(clip, control) : AnalyzeClip(clip, control);
    if (control && control->cancel.load()) return analysis;
    return PlayableAnalysis(analysis, level, laneCount, chartFrames);
  };
}

}  // namespace vt
