#pragma once
// A song's analysis as a play at one level sees it: only the level's nodes
// (BuildLevel), reported on the All band, each with its planned lane on a row
// of `laneCount` lanes. The lanes are planned once, by the level's lane
// planner (PlanLanes: a travel budget per level, shapes a hand can learn, a
// repeated bar in the lanes of the bar it repeats), so the same analysis and
// level always give the same lanes. The pool's other bands are left out;
// loudness and the beat grid are kept.
// The spawner's own picks (alternating halves, the staircase) stay
// for the catalogue's chart nodes; an onset node's planned lane only moves the
// spawner's last lane on, as a pick does.
#include <vector>

#include "music/AnalysisCache.h"
#include "music/analysis/MusicAnalyzer.h"
#include "music/analysis/Onset.h"
#include "music/LevelBuilder.h"

namespace vt {

// The lane of every node of `level`, in order.
std::vector<int> PlanLevelLanes(const Level& level, int laneCount);

SongAnalysis PlayableAnalysis(const SongAnalysis& analysis, const Level& level, const std::vector<int>& lanes);
// `chartFrames`: the frames of the chart entries that play beside the level (BuildLevel).
SongAnalysis PlayableAnalysis(const SongAnalysis& analysis, int level, int laneCount,
                              const std::vector<int>& chartFrames = {});

// `analyze` (AnalyzeClip when empty) followed by PlayableAnalysis, for the
// play's music-analysis component; a cancelled analysis is passed on as it is.
MusicAnalyzer::CancellableAnalyzeFunction PlayableAnalyzeFunction(MusicAnalyzer::CancellableAnalyzeFunction analyze,
                                                                  int level, int laneCount,
                                                                  std::vector<int> chartFrames = {});

// Raise whenever BuildLevel or the lane planning give other nodes or lanes
// for the same analysis, so levels cached by older builds are built afresh.
inline constexpr int kPlayableLevelVersion = 2;

// The cache's variant of a level: the level version, the level, the lane
// count and the chart frames.
std::uint64_t PlayableLevelVariant(int level, int laneCount, const std::vector<int>& chartFrames);

// The play's analysis with its level, both cached (CachedDerivedAnalyzeFunction):
// a warm play reads the built level and builds nothing.
MusicAnalyzer::CancellableAnalyzeFunction CachedPlayableAnalyzeFunction(AnalysisCache cache, int level, int laneCount,
                                                                        std::vector<int> chartFrames = {},
                                                                        AnalyzeWithControl analyze = {});

}  // namespace vt
