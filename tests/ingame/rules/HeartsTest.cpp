#include <gtest/gtest.h>

#include <vector>

#include "ingame/rules/Hearts.h"

namespace vt {
namespace {

// Each row: game times of misses, the hearts left, and whether the last miss killed.
TEST(HeartsTest, MissesCostAHeartOutsideTheSecondOfImmunity) {
  struct Case {
    std::vector<double> misses;
    int hearts;
    int deaths;
  };
  const std::vector<Case> cases = {
      {{10.0, 10.5}, 2, 0},
      {{10.0, 11.5}, 1, 0},
      {{10.0, 11.0}, 2, 0},             // exactly one second later is still immune
      {{10.0, 11.01}, 1, 0},
      {{10.0, 10.9, 11.5}, 1, 0},       // an ignored miss does not restart the second
      {{10.0, 12.0, 14.0}, 0, 1},
      {{10.0, 12.0, 14.0, 14.5, 16.0}, 0, 2},  // at 0 hearts a later miss dies again
      {{0.5}, 3, 0},                    // the first second of game time is immune
  };
  for (const Case& c : cases) {
    Hearts hearts;
    int deaths = 0;
    for (double t : c.misses) deaths += hearts.OnMiss(t) ? 1 : 0;
    EXPECT_EQ(hearts.currHearth, c.hearts) << c.misses.size() << " misses, last at " << c.misses.back();
    EXPECT_EQ(deaths, c.deaths) << c.misses.size() << " misses, last at " << c.misses.back();
  }
}

TEST(HeartsTest, ReviveGivesOneHeartAndOneSecondOfImmunity) {
  Hearts hearts;
  hearts.OnMiss(10.0);
  hearts.OnMiss(12.0);
  ASSERT_TRUE(hearts.OnMiss(14.0));
  hearts.OnRevive(false, 20.0);
  EXPECT_EQ(hearts.currHearth, 0);
  hearts.OnRevive(true, 20.0);
  EXPECT_EQ(hearts.currHearth, 1);
  EXPECT_FALSE(hearts.OnMiss(20.8));
  EXPECT_EQ(hearts.currHearth, 1);
  EXPECT_TRUE(hearts.OnMiss(21.2));
}

TEST(HeartsTest, HeartsNeverExceedThree) {
  Hearts hearts;
  hearts.OnRevive(true, 5.0);
  hearts.OnRevive(true, 6.0);
  EXPECT_EQ(hearts.currHearth, Hearts::maxHearth);
  EXPECT_FALSE(hearts.OnMiss(6.5)) << "a revive restarts the immunity even at full hearts";
  EXPECT_EQ(hearts.currHearth, 3);
}

TEST(HeartsTest, KeepingTheLastHeartStopsOnlyTheMissThatWouldKill) {
  Hearts hearts;
  hearts.keepLastHeart = true;
  hearts.immunity = 3.0f;
  EXPECT_FALSE(hearts.OnMiss(10.0));
  EXPECT_FALSE(hearts.OnMiss(12.0)) << "inside three seconds";
  EXPECT_EQ(hearts.currHearth, 2);
  EXPECT_FALSE(hearts.OnMiss(13.5));
  EXPECT_FALSE(hearts.OnMiss(20.0));
  EXPECT_EQ(hearts.currHearth, 1);
  hearts.keepLastHeart = false;
  EXPECT_TRUE(hearts.OnMiss(20.5)) << "the kept heart's miss did not restart the immunity";
}

}  // namespace
}  // namespace vt
