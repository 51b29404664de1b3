#include <gtest/gtest.h>

#include <vector>

#include "ingame/rules/PointCalculate.h"

namespace vt {
namespace {

TEST(PointCalculateTest, EveryHitIsOnePointAndEveryChangeIsAnnounced) {
  std::vector<int> announced;
  PointCalculate points(false, [&](int p) { announced.push_back(p); });
  points.Combo(40, true);
  points.Combo(0, false);  // a trail bead: no combo, still a point
  points.Miss();
  points.Combo(1, true);
  EXPECT_EQ(points.Point(), 3);
  EXPECT_EQ(announced, (std::vector<int>{1, 2, 2, 3}));
}

}  // namespace
}  // namespace vt
