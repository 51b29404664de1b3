// The play's counters and result without a scene: what hits, misses, created
// nodes and gold pick-ups come to, and how the stars are counted per game type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ingame/rules/PlayStats.h"

namespace vt {
namespace {

// A play written as one letter per event: n a normal hit, t a trail bead,
// m a miss, g one gold picked up.
void Play(PlayStats& stats, const std::string& events) {
  for (char e : events) {
    switch (e) {
      case 'n': stats.OnHit(true); break;
      case 't': stats.OnHit(false); break;
      case 'm':
        stats.CountMiss();
        stats.BreakCombo();
        stats.AnnounceMiss();
        break;
      case 'g': stats.OnGoldPicked(1); break;
    }
  }
}

TEST(PlayStatsTest, EventsComeToTheResult) {
  struct Case {
    std::string events;
    int points, maxCombo, misses, hits, perfect, great, gold;
  };
  const Case cases[] = {
      {"", 0, 0, 0, 0, 0, 0, 0},
      {"nnnmnn", 5, 3, 1, 5, 5, 0, 0},
      {"nnmnnnn", 6, 4, 1, 6, 6, 0, 0},        // the running combo is the best
      {"ntttnmm", 5, 2, 2, 2, 2, 3, 0},        // beads score, never build the combo
      {"nngnnggm", 4, 4, 1, 4, 4, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events);
    PlayStats stats(ModePlay::Normal, 10);
    Play(stats, c.events);
    PlayFacts facts;
    facts.songId = 4;
    facts.title = "Song";
    facts.previousBest = 3;
    const PlayResult result = stats.Result(facts);
    EXPECT_EQ(result.points, c.points);
    EXPECT_EQ(result.maxCombo, c.maxCombo);
    EXPECT_EQ(result.misses, c.misses);
    EXPECT_EQ(result.hits, c.hits);
    EXPECT_EQ(result.perfect, c.perfect);
    EXPECT_EQ(result.great, c.great);
    EXPECT_EQ(result.gold, c.gold);
    EXPECT_EQ(result.songId, 4);
    EXPECT_EQ(result.title, "Song");
    EXPECT_EQ(result.previousBest, 3);
  }
}

TEST(PlayStatsTest, NodesCountOncePerFrameIndexAndAnOwnFileKeepsItsLocation) {
  PlayStats stats(ModePlay::LocalFile);
  for (int index : {100, 100, 104, 100, 100, 109}) stats.OnNodeCreated(index);
  EXPECT_EQ(stats.totalNode, 4);  // an index again after another counts again
  PlayFacts facts;
  facts.gameType = ModePlay::LocalFile;
  facts.songId = 7;  // not the own file's
  facts.location = "file:///music/a.ogg";
  const PlayResult result = stats.Result(facts);
  EXPECT_EQ(result.nodes, 4);
  EXPECT_EQ(result.location, "file:///music/a.ogg");
  EXPECT_EQ(result.songId, 0);
}

TEST(PlayStatsTest, BreakingTheComboReportsTheRunItEnded) {
  PlayStats stats;
  Play(stats, "nnnn");
  EXPECT_EQ(stats.BreakCombo(), 4);
  EXPECT_EQ(stats.BreakCombo(), 0);
  EXPECT_EQ(stats.MaxCombo(), 4);
}

TEST(PlayStatsTest, PointsAreAnnouncedOnEveryHitAndMiss) {
  std::vector<int> announced;
  PlayStats stats(ModePlay::Normal, 0, [&](int p) { announced.push_back(p); });
  Play(stats, "ntmng");
  EXPECT_EQ(announced, (std::vector<int>{1, 2, 2, 3}));
}

// A Normal play's stars count the chart's nodes hit (beads never do); every
// other play's count how far into the song it got, whatever it hit.
TEST(PlayStatsTest, StarsByHitsInANormalPlayAndByProgressElsewhere) {
  struct Case {
    ModePlay type;
    std::string events;
    StarPlayState progress;
    int stars;
  };
  const Case cases[] = {
      {ModePlay::Normal, std::string(96, 'n'), {}, 3},
      {ModePlay::Normal, std::string(95, 'n'), {}, 2},
      {ModePlay::Normal, std::string(29, 'n') + std::string(80, 't'), {}, 0},
      {ModePlay::LocalFile, std::string(96, 'n'), {false, 0, 10, 100}, 0},
      {ModePlay::LocalFile, "", {false, 0, 50, 100}, 1},
      {ModePlay::LocalFile, "", {false, 1, 0, 100}, 3},  // a completed pass
      {ModePlay::PvP, std::string(96, 'n'), {false, 0, 70, 100}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.events.size()));
    PlayStats stats(c.type, 100);
    Play(stats, c.events);
    EXPECT_EQ(stats.Stars(c.progress), c.stars);
    PlayFacts facts;
    facts.gameType = c.type;
    facts.progress = c.progress;
    EXPECT_EQ(stats.Result(facts).stars, c.stars);
    EXPECT_EQ(stats.Meter(c.progress).stars, c.stars);  // the HUD shows what the result would be
  }
}

}  // namespace
}  // namespace vt
