#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "ingame/rules/CheckNodeHighscore.h"

namespace vt {
namespace {

class FakeNode : public INode {
 public:
  explicit FakeNode(int id) : id(id) {}
  void Init(int, int, float, int, float, float, NodeType, bool, int, float, float) override {}
  void BecomeHighscoreNode() override {
    if (!marked) ++markCount;
    marked = true;
  }
  int id;
  bool marked = false;
  int markCount = 0;
};

// A play in miniature: the live nodes in spawn order; a hit takes the oldest
// out of play and every live node then reports the new points.
class HighscorePlay {
 public:
  HighscorePlay(int best, int livingNodes) : check(best, [this] { return points; }) {
    for (int i = 0; i < livingNodes; ++i) Spawn();
  }
  void Spawn() {
    all.push_back(std::make_unique<FakeNode>(nextId++));
    live.push_back(all.back().get());
  }
  void Hit() {
    live.pop_front();
    Spawn();
    ++points;
    Report();
  }
  void Miss() {
    live.pop_front();
    Spawn();
    Report();
  }
  void Report() {
    for (FakeNode* node : live) check.Find(node, points);
  }
  std::vector<int> MarkedIds() const {
    std::vector<int> ids;
    for (const auto& node : all)
      if (node->marked) ids.push_back(node->id);
    return ids;
  }

  int points = 0;
  int nextId = 0;
  CheckNodeHighscore check;
  std::vector<std::unique_ptr<FakeNode>> all;
  std::deque<FakeNode*> live;
};

TEST(CheckNodeHighscoreTest, MarksTheNodeThatBringsThePlayerLevelWithTheBest) {
  HighscorePlay play(100, 10);
  for (int i = 0; i < 92; ++i) play.Hit();
  EXPECT_TRUE(play.MarkedIds().empty());

  play.Hit();  // 93 points: the 7th live node is marked
  ASSERT_EQ(play.MarkedIds().size(), 1u);
  const int marked = play.live[6]->id;
  EXPECT_EQ(play.MarkedIds(), std::vector<int>{marked});
  EXPECT_EQ(play.check.distance, 6);
  EXPECT_EQ(play.check.filterNode.lastDistance, 7);

  // Each hit up to the best: the node marked stays the one that brings 100,
  // and nothing else is marked.
  for (int p = 94; p <= 99; ++p) {
    play.Hit();
    EXPECT_EQ(play.live[static_cast<std::size_t>(100 - p - 1)]->id, marked) << p;
    EXPECT_EQ(play.check.filterNode.lastDistance, 100 - p);
  }
  EXPECT_EQ(play.MarkedIds(), std::vector<int>{marked});
  play.Hit();
  play.Hit();
  EXPECT_EQ(play.MarkedIds(), std::vector<int>{marked});
}

TEST(CheckNodeHighscoreTest, MissAppendsUnderTheSameDistanceAndKeepsTheMarkedNode) {
  HighscorePlay play(100, 10);
  for (int i = 0; i < 95; ++i) play.Hit();
  const int before = play.live[4]->id;  // 95: the 5th live node is marked
  const std::vector<int> marked = play.MarkedIds();
  EXPECT_EQ(marked.back(), before);
  play.Miss();  // the oldest node leaves unhit; the points stay 95
  EXPECT_EQ(play.check.distance, 4);
  EXPECT_EQ(play.check.filterNode.lastDistance, 5);
  EXPECT_EQ(play.check.filterNode.nodes.size(), 20u);
  EXPECT_EQ(play.MarkedIds(), marked);
}

TEST(CheckNodeHighscoreTest, NeverMarksForASmallBestOrAPlayAlreadyAboveIt) {
  const int bests[] = {0, 1, 7};
  for (int best : bests) {
    HighscorePlay play(best, 10);
    for (int i = 0; i < 20; ++i) play.Hit();
    EXPECT_TRUE(play.MarkedIds().empty()) << best;
  }
  HighscorePlay above(30, 10);
  above.points = 30;
  for (int i = 0; i < 5; ++i) above.Hit();
  EXPECT_TRUE(above.MarkedIds().empty());
}

TEST(CheckNodeHighscoreTest, FewerLiveNodesThanTheDistanceMarkNothingYet) {
  HighscorePlay play(100, 3);
  for (int i = 0; i < 96; ++i) play.Hit();
  EXPECT_TRUE(play.MarkedIds().empty());
  play.Hit();  // 97: distance 3, the 3rd and last live node
  EXPECT_EQ(play.MarkedIds(), std::vector<int>{play.live[2]->id});
}

}  // namespace
}  // namespace vt
