#pragma once
// The point counter of one play: every hit is worth exactly one point, a miss
// none. Both announce the points through `onUpdatePoint` (the play puts them
// on the hub as `OnUpdatePoint`), the miss with the total unchanged, so live
// nodes can look for the high-score node.
#include <functional>

namespace vt {

class PointCalculate {
 public:
  // `isBot` is accepted and has no effect.
  explicit PointCalculate(bool bot = false, std::function<void(int)> onUpdatePoint = {})
      : isBot(bot), onUpdatePoint_(std::move(onUpdatePoint)) {}

  // One hit; the combo streak and the node kind are accepted and unused.
  void Combo(int numCombo, bool isPerfect);
  void Miss();
  int Point() const { return point; }

  int point = 0;
  bool isBot = false;

 private:
  void Announce() const;
  std::function<void(int)> onUpdatePoint_;
};

}  // namespace vt
