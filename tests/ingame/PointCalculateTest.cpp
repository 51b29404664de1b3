#include <gtest/gtest.h>

#include <vector>

#include "core/GameEventManager.h"
#include "ingame/PointCalculate.h"

namespace vt {
namespace {

TEST(PointCalculateTest, EveryHitIsOnePointAndEveryChangeIsAnnounced) {
  std::vector<int> announced;
  const ListenerKey key = GameEventManager::OnUpdatePoint.AddListener([&](int p) { announced.push_back(p); });
  PointCalculate points;
  points.Combo(40, true);
  points.Combo(0, false);  // a trail bead: no combo, still a point
  points.Miss();
  points.Combo(1, true);
  GameEventManager::OnUpdatePoint.RemoveListener(key);
  EXPECT_EQ(points.Point(), 3);
  EXPECT_EQ(announced, (std::vector<int>{1, 2, 2, 3}));
}

}  // namespace
}  // namespace vt
