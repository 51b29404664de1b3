#include "ingame/PlayableLevel.h"

#include "music/ContentHash.h"
#include "music/LanePlanner.h"

namespace vt {

std::vector<int> PlanLevelLanes(const Level& level, int laneCount) { return PlanLanes(level, laneCount); }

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

std::uint64_t PlayableLevelVariant(int level, int laneCount, const std::vector<int>& chartFrames) {
  ContentHasher hasher;
  const std::int32_t head[3] = {kPlayableLevelVersion, level, laneCount};
  hasher.Update(head, sizeof head);
  hasher.Update(chartFrames.data(), chartFrames.size() * sizeof(int));
  return hasher.Digest();
}

MusicAnalyzer::CancellableAnalyzeFunction CachedPlayableAnalyzeFunction(AnalysisCache cache, int level, int laneCount,
                                                                        std::vector<int> chartFrames,
                                                                        AnalyzeWithControl analyze) {
  const std::uint64_t variant = PlayableLevelVariant(level, laneCount, chartFrames);
  return CachedDerivedAnalyzeFunction(
      std::move(cache), variant,
      [level, laneCount, chartFrames = std::move(chartFrames)](const SongAnalysis& analysis) {
        return PlayableAnalysis(analysis, level, laneCount, chartFrames);
      },
      std::move(analyze));
}

}  // namespace vt
