#pragma once
// Finds the approaching node that will bring the player level with the best
// score. Each live node reports every point update (in spawn order); once the
// points are within `distance` (7) of the best, the d-th live node counted
// from the oldest is marked, where d is the points still missing. A best of 7
// or less, or a play already at or above it, never marks a node.
#include <functional>
#include <vector>

#include "ingame/INode.h"

namespace vt {

// Collects the nodes reported for one distance; the d-th one gets the marker.
class FilterNodeHighScore {
 public:
  void FilterNode(INode* node, int distance);

  int minIndex = 99999;  // unused: nothing reads it
  std::vector<INode*> nodes;
  int lastDistance = 0;
};

class CheckNodeHighscore {
 public:
  // `highScore` is the best score of the song being played, read once;
  // `currentPoints` gives the player's points now (the play's point counter).
  CheckNodeHighscore(int highScore, std::function<int()> currentPoints);

  void Find(INode* node, int currPoint);

  FilterNodeHighScore filterNode;
  int distance = 7;
  int highScore = 0;
  int currScore = 0;
  int lastScore = 0;
  int lastDistance = 0;

 private:
  std::function<int()> currentPoints_;
};

}  // namespace vt
