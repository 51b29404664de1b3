#include "ingame/rules/CheckNodeHighscore.h"

namespace vt {

void FilterNodeHighScore::FilterNode(INode* node, int d) {
  if (d != lastDistance) {
    nodes.clear();
    lastDistance = d;
  }
  nodes.push_back(node);
  if (d >= 1 && static_cast<int>(nodes.size()) >= d) {
    INode* marked = nodes[static_cast<std::size_t>(d - 1)];
    if (marked != nullptr) marked->BecomeHighscoreNode();
  }
}

CheckNodeHighscore::CheckNodeHighscore(int highScoreIn, std::function<int()> currentPoints)
    : highScore(highScoreIn), currentPoints_(std::move(currentPoints)) {}

void CheckNodeHighscore::Find(INode* node, int currPoint) {
  if (highScore <= distance || currPoint >= highScore) return;
  const int a = currentPoints_ ? currentPoints_() : currPoint;
  currScore = a;
  if (a >= highScore - distance && a < highScore && a != lastScore) {
    lastDistance = distance;
    --distance;
    lastScore = a;
  }
  if (a == highScore - lastDistance) filterNode.FilterNode(node, lastDistance);
}

}  // namespace vt
