// The figures of a level on a small hand-made level whose answers are known.
#include "music/LevelFigures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vt {
namespace {

Level TwoBarLevel() {
  Level level;
  level.duration = 10.0;
  level.poolSize = 50;
  for (double t = 0; t < 10; t += 0.5) level.grid.beats.push_back(t);
  level.grid.downbeats = {0, 4, 8, 12, 16};
  for (int b = 0; b < 5; ++b) level.bars.push_back(LevelBar{b * 2.0, b * 2.0 + 2.0});
  level.sections = {LevelSection{0, 4, -6.f, 0, 2}, LevelSection{4, 10, -20.f, 2, 5}};
  // Bar 0: 0.0, 0.5, 1.25 (off the beat, on the half-beat); bar 1 the same
  // 20 ms late; bar 2 the same places in other lanes; bar 4 one node off the grid.
  for (double t : {0.0, 0.5, 1.25, 2.02, 2.52, 3.27, 4.0, 4.5, 5.25, 8.1})
    level.nodes.push_back(LevelNode{Onset{static_cast<int>(t * 30), 1.f, 1, t}});
  return level;
}

TEST(LevelFiguresTest, FiguresOfAKnownLevel) {
  const Level level = TwoBarLevel();
  const std::vector<int> lanes = {1, 5, 2, 1, 5, 2, 6, 0, 4, 3};
  const LevelFigures f = MeasureLevel(level, lanes);
  EXPECT_DOUBLE_EQ(f.nodesPerSecond, 1.0);
  EXPECT_NEAR(f.longestRest, 8.1 - 5.25, 1e-9);
  EXPECT_NEAR(f.shortestSpacing, 0.5, 1e-9);
  EXPECT_NEAR(f.onBeatShare, 0.6, 1e-9);    // 0, .5, 2.02, 2.52, 4, 4.5
  EXPECT_NEAR(f.onEighthShare, 0.9, 1e-9);  // all but 8.1
  // Of four bars with nodes, bar 1 repeats bar 0; bar 2 has other lanes.
  EXPECT_NEAR(f.repeatedBarShare, 0.25, 1e-9);
  ASSERT_EQ(f.sections.size(), 2u);
  EXPECT_NEAR(f.sections[0].nodesPerSecond, 6 / 4.0, 1e-9);
  EXPECT_NEAR(f.sections[1].nodesPerSecond, 4 / 6.0, 1e-9);
  EXPECT_EQ(f.sections[1].loudnessDb, -20.f);
  EXPECT_EQ(f.poolSize, 50);
  // Travel: nine steps, all moving, at .35 1.3 4 4 5.33 5.48 8 8 12 lanes a second.
  EXPECT_EQ(f.travel.steps, 9);
  EXPECT_EQ(f.travel.movingSteps, 9);
  EXPECT_NEAR(f.travel.lanesPerSecondP50, 4 / 0.75, 1e-9);
  EXPECT_NEAR(f.travel.lanesPerSecondP95, 12.0, 1e-9);
  EXPECT_EQ(f.travel.quickFarJumps, 0);
  EXPECT_EQ(f.travel.largestJump, 6);
  EXPECT_EQ(f.travel.lanesUsed, 7);
  // Without lanes only the places count: bar 2 repeats too.
  EXPECT_NEAR(MeasureLevel(level, {}).repeatedBarShare, 0.5, 1e-9);
}

TEST(LevelFiguresTest, QuickFarJumpsAreThreeLanesOrMoreInUnderAFifthOfASecond) {
  struct Case {
    std::vector<double> times;
    std::vector<int> lanes;
    int quickFar, moving, used;
    double p50;
  };
  const Case cases[] = {
      {{0, 0.1, 0.2}, {0, 3, 3}, 1, 1, 2, 30.0},      // a hold after the jump does not move
      {{0, 0.19, 0.5}, {6, 3, 0}, 1, 2, 3, 3 / 0.31},  // only the first is quick
      {{0, 0.2}, {0, 3}, 0, 1, 2, 15.0},               // a fifth of a second is not within it
      {{0, 0.1, 0.2, 0.3}, {2, 4, 2, 4}, 0, 3, 2, 20.0},  // two-lane jumps are not far ones
      {{0, 0.5}, {3, 3}, 0, 0, 1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.lanes));
    const LaneTravelFigures f = MeasureTravel(c.times, c.lanes);
    EXPECT_EQ(f.quickFarJumps, c.quickFar);
    EXPECT_EQ(f.movingSteps, c.moving);
    EXPECT_EQ(f.steps, static_cast<int>(c.times.size()) - 1);
    EXPECT_EQ(f.lanesUsed, c.used);
    EXPECT_NEAR(f.lanesPerSecondP50, c.p50, 1e-9);
  }
}

TEST(LevelFiguresTest, NoGridNoBeatSharesAndOneNodeNoSpacing) {
  Level level = TwoBarLevel();
  level.grid = BeatGrid{};
  level.nodes.resize(1);
  const LevelFigures f = MeasureLevel(level, {3});
  EXPECT_EQ(f.onBeatShare, 0.0);
  EXPECT_EQ(f.onEighthShare, 0.0);
  EXPECT_EQ(f.shortestSpacing, 0.0);
  EXPECT_EQ(f.longestRest, 0.0);
}

// The difficulty figure grows with density, travel, off-beat nodes and
// patterns that do not repeat, and is 0 for a level without nodes.
TEST(LevelFiguresTest, DifficultyGrowsWithDensityTravelOffBeatsAndVariety) {
  auto figures = [](double perSecond, double busiest, double lanesP95, double onBeat, double repeated) {
    LevelFigures f;
    f.nodesPerSecond = perSecond;
    f.sections = {LevelSectionFigures{0, 10, perSecond, 0.f}, LevelSectionFigures{10, 20, busiest, 0.f}};
    f.travel.lanesPerSecondP95 = lanesP95;
    f.onBeatShare = f.onEighthShare = onBeat;
    f.repeatedBarShare = repeated;
    return f;
  };
  // 1 a second on the beat, every bar repeated, 2 lanes a second: 1.5 * 1 * 1.16
  const double base = LevelDifficulty(figures(1, 1, 2, 1, 1));
  EXPECT_NEAR(base, 1.74, 1e-9);
  struct Case {
    const char* name;
    LevelFigures f;
    double expected;
  };
  const Case cases[] = {
      {"four times the nodes", figures(4, 4, 2, 1, 1), 2 * base},
      {"a busy section", figures(1, 3.5, 2, 1, 1), 1.5 * std::sqrt(0.6 + 0.4 * 3.5) * 1.16},
      {"twice the travel", figures(1, 1, 4, 1, 1), 1.5 * 1.32},
      {"every node off the beat", figures(1, 1, 2, 0.0001, 1), 1.5 * 1.16 * (1 + 0.3 * 0.9999)},
      {"no bar repeats", figures(1, 1, 2, 1, 0), base * 1.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(LevelDifficulty(c.f), c.expected, 1e-9);
    EXPECT_GT(LevelDifficulty(c.f), base);
  }
  EXPECT_EQ(LevelDifficulty(LevelFigures{}), 0.0);
}

}  // namespace
}  // namespace vt
