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

// How far the cross-hair has to travel from node to node.
struct LaneTravelFigures {
  double lanesPerSecondP50 = 0.0;  // of the steps that change lane: lanes moved / seconds between
  double lanesPerSecondP95 = 0.0;
  int steps = 0;                   // pairs of successive nodes
  int movingSteps = 0;             // of them, those that change lane
  int quickFarJumps = 0;           // steps of kFarJump lanes or more within kQuickJumpSeconds
  int largestJump = 0;
  int lanesUsed = 0;               // lanes with at least one node
};

inline constexpr int kFarJump = 3;
inline constexpr double kQuickJumpSeconds = 0.2;

LaneTravelFigures MeasureTravel(const std::vector<double>& times, const std::vector<int>& lanes);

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
  LaneTravelFigures travel;
  double difficulty = 0.0;       // LevelDifficulty of these figures
};

// One number for how hard a level plays, about 1 (a few nodes on the beat,
// little travel) to 10 (a dense stream off the beat with long, quick moves),
// to compare songs and levels by:
//   1.5 * sqrt(0.6 * nodes a second + 0.4 * the busiest section's)
//       * (1 + 0.08 * the 95th percentile of lanes a second)
//       * (1 + 0.3 * the share of nodes off the beat)
//       * (1 + 0.2 * the share of bars that repeat no earlier bar).
double LevelDifficulty(const LevelFigures& figures);

// `lanes`: the lane of every node (PlanLevelLanes), or empty to compare places only.
LevelFigures MeasureLevel(const Level& level, const std::vector<int>& lanes);

}  // namespace vt
