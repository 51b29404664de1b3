#pragma once
// A song's analysis as a play at one level sees it: only the level's nodes
// (BuildLevel), reported on the All band, each with the lane the spawner's
// rules give it on a row of `laneCount` lanes. The lanes are planned once,
// with the play's lane rules (NodeSpawnRules at the level) and a seeded draw,
// so a node that repeats an earlier bar's node takes that node's lane, and
// the same analysis and level always give the same lanes. The pool's other
// bands are left out; loudness and the beat grid are kept.
#include <vector>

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

}  // namespace vt
