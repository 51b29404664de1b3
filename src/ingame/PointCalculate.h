#pragma once
// The point counter of one play: every hit is worth exactly one point, a miss
// none. Both announce the points on the hub (`OnUpdatePoint`), the miss with
// the total unchanged, so live nodes can look for the high-score node.
namespace vt {

class PointCalculate {
 public:
  // `isBot` is accepted and has no effect.
  explicit PointCalculate(bool bot = false) : isBot(bot) {}

  // One hit; the combo streak and the node kind are accepted and unused.
  void Combo(int numCombo, bool isPerfect);
  void Miss();
  int Point() const { return point; }

  int point = 0;
  bool isBot = false;
};

}  // namespace vt
