#pragma once
// The figures that tell how a level plays: its density overall and by
// section, its longest rest and shortest spacing, how many nodes sit on the
// beat grid, and how many bars repeat an earlier bar's node pattern.
#include <vector>

#include "music/LevelBuilder.h"

namespace vt {

struct LevelSectionFigures {
  double start = 0.0, end = 0.0;
  double nodesPerSecond = 0.0;
  float loudnessDb = 0.f;
};

struct LevelFigures {
  double nodesPerSecond = 0.0;   // over the whole song
  std::vector<LevelSectionFigures> sections;
  double longestRest = 0.0;      // longest gap between two nodes, first to last node
  double onBeatShare = 0.0;      // within kBeatWindow of a beat of the level's grid (0 without one)
  double onEighthShare = 0.0;    // within kBeatWindow of a beat or half-beat
  double shortestSpacing = 0.0;  // 0 with fewer than two nodes
  // Of the bars with nodes, the share whose nodes (place in the bar within
  // kBeatWindow, and lane) repeat those of an earlier bar.
  double repeatedBarShare = 0.0;
  int poolSize = 0;
};

// `lanes`: the lane of every node (PlanLevelLanes), or empty to compare places only.
LevelFigures MeasureLevel(const Level& level, const std::vector<int>& lanes);

}  // namespace vt
