/*
 * Checks the two ways a play is rated from zero to three stars: by the share of chart nodes hit,
 * or by how far into the song the player got. The state callback decides between them and is asked
 * again at each rating, so changing the captured state changes the next result.
 */
#include <gtest/gtest.h>

#include "ingame/rules/StarCalculate.h"

namespace vt {
namespace {

TEST(StarCalculateTest, NormalPlayRatesTheShareOfChartNodesHit) {
  struct Case {
    int nodes, hits, stars;
  };
  // The hits needed are 96, 65 and 30 percent of the nodes, rounded down. Seven nodes need 6, 4
  // and 2 hits; a single node needs none, so it gives three stars unhit.
  const Case cases[] = {{100, 96, 3}, {100, 95, 2}, {100, 65, 2}, {100, 64, 1}, {100, 30, 1},
                        {100, 29, 0}, {7, 6, 3},    {7, 5, 2},    {7, 4, 2},    {7, 3, 1},
                        {7, 2, 1},    {7, 1, 0},    {0, 0, 3},    {1, 0, 3},    {2, 1, 3}};
  for (const Case& c : cases) {
    StarCalculate stars(c.nodes);
    stars.AddCount(c.hits);
    EXPECT_EQ(stars.StarCount(), c.stars) << c.hits << " of " << c.nodes;
  }
}

TEST(StarCalculateTest, OtherModesRateHowFarIntoTheSongThePlayerGot) {
  struct Case {
    int endlessLevel, frame, total, stars;
  };
  // A completed pass gives three stars at any frame, and a song without length gives none.
  const Case cases[] = {{0, 0, 1000, 0},   {0, 299, 1000, 0}, {0, 300, 1000, 1}, {0, 500, 1000, 1},
                        {0, 650, 1000, 2}, {0, 959, 1000, 2}, {0, 960, 1000, 3}, {1, 10, 1000, 3},
                        {0, 10, 0, 0}};
  for (const Case& c : cases) {
    StarPlayState state{false, c.endlessLevel, c.frame, c.total};
    StarCalculate stars(50, [&] { return state; });
    stars.AddCount(50);  // hits do not matter outside Normal plays
    EXPECT_EQ(stars.StarCount(), c.stars) << c.frame << "/" << c.total << " level " << c.endlessLevel;
  }
}

TEST(StarCalculateTest, RatingIsReadLiveAndProcessIsTheTruncatedShare) {
  StarPlayState state;
  StarCalculate stars(10, [&] { return state; });
  stars.AddCount(8);
  EXPECT_EQ(stars.StarCount(), 2);
  EXPECT_EQ(stars.Process(), 0);
  stars.AddCount(1);  // floor(0.96 x 10) = 9
  EXPECT_EQ(stars.StarCount(), 3);
  EXPECT_EQ(stars.Process(), 0);
  stars.AddCount(1);
  EXPECT_EQ(stars.StarCount(), 3);
  EXPECT_EQ(stars.Process(), 1);
  // All ten nodes are hit, but a tenth of the song is below the first star's 30 percent.
  state = {false, 0, 100, 1000};
  EXPECT_EQ(stars.StarCount(), 0);
  EXPECT_EQ(StarCalculate(0).Process(), 0);
}

}  // namespace
}  // namespace vt
