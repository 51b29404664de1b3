/*
 * Drives the lane choice and node creation rules with scripted or seeded random draws, a fixed or
 * settable song clock and an output that keeps the spawn orders. A test builds a row of lanes,
 * creates nodes or reports frames, then reads the lanes, flags and beads from the orders and from
 * the rules' public fields. Scripted draws pin down one exact path; seeded draws check that a rule
 * holds over many picks. The rules carry state from call to call (last lane, last frame index,
 * current half, node count), so the order of calls decides the results. Several tests set that
 * state by hand to start from a known point.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <set>
#include <utility>
#include <vector>

#include "ingame/rules/NodeSpawnRules.h"

namespace vt {
namespace {

// Lanes stand two units apart from x = -8 with equal height and depth. A row of nine is therefore
// centred on zero: lane 4 is at x = 0 and lane 7 at x = 6.
std::vector<LanePoint> Lanes(int count) {
  std::vector<LanePoint> lanes;
  for (int i = 0; i < count; ++i) lanes.push_back({static_cast<float>(i) * 2.f - 8.f, 1.5f, 30.f});
  return lanes;
}

// Returns the lower bound of every integer range (or a scripted offset into
// it) and records each range asked for; real draws come from a script.
class ScriptedRandom : public RandomSource {
 public:
  // The range is recorded before anything is drawn, so a test can check what was asked for even
  // when the script is empty. A scripted offset wraps around within the range: offset 5 in the
  // range 5 to 8 exclusive gives 5 + 5 % 3 = 7.
  int Range(int minInclusive, int maxExclusive) override {
    intRanges.emplace_back(minInclusive, maxExclusive);
    int offset = 0;
    if (!intOffsets.empty()) {
      offset = intOffsets.front();
      intOffsets.pop_front();
    }
    // An empty range would make the modulo below divide by zero. Its scripted offset has been used
    // up by then all the same.
    if (maxExclusive <= minInclusive) return minInclusive;
    return minInclusive + offset % (maxExclusive - minInclusive);
  }
  // Unlike the integer draw, a scripted value is returned as it is, without being fitted to the
  // range, so the script must hold values the range allows.
  float Range(float minInclusive, float maxInclusive) override {
    floatRanges.emplace_back(minInclusive, maxInclusive);
    float value = minInclusive;
    if (!floats.empty()) {
      value = floats.front();
      floats.pop_front();
    }
    return value;
  }
  std::deque<int> intOffsets;
  std::deque<float> floats;
  std::vector<std::pair<int, int>> intRanges;
  std::vector<std::pair<float, float>> floatRanges;
};

class RecordingOutput : public NodeSpawnOutput {
 public:
  void SpawnNode(const NodeSpawnOrder& order) override { orders.push_back(order); }
  std::vector<NodeSpawnOrder> orders;
};

TEST(NodeSpawnRulesTest, SettingsFollowTheDifficultyLevel) {
  struct Case {
    int level, minBetweenNode, deltaLane, firstLane, lastLane, multiplesCurve;
  };
  const Case cases[] = {{0, 16, 5, 2, 8, 8}, {1, 14, 6, 1, 9, 30}, {2, 12, 7, 0, 9, 15}, {3, 10, 8, 0, 9, 8}};
  for (const Case& c : cases) {
    ScriptedRandom random;
    // The clock stands at 10 s, which is 4 s into the second six-second cycle and so past the
    // staircase's two seconds. The tests that fix it there get free picks even for close nodes.
    NodeSpawnRules rules(Lanes(9), c.level, random, [] { return 10.0; });
    EXPECT_EQ(rules.minBetweenNode, c.minBetweenNode) << c.level;
    EXPECT_EQ(rules.deltaLane, c.deltaLane) << c.level;
    EXPECT_EQ(rules.firstLane, c.firstLane) << c.level;
    EXPECT_EQ(rules.lastLane, c.lastLane) << c.level;
    EXPECT_EQ(rules.multiplesCurve, c.multiplesCurve) << c.level;
    // All three start at the middle lane, the count halved and rounded down: 9 / 2 = 4.
    EXPECT_EQ(rules.idFirstLane, 4);
    EXPECT_EQ(rules.endLeftLane, 4);
    EXPECT_EQ(rules.lastIdLane, 4);
  }
}

// The lanes each half may give, by lane count and level, checked both through
// the ranges asked of the random source and through many seeded picks.
TEST(NodeSpawnRulesTest, HalvesGiveOnlyTheirLanes) {
  struct Case {
    int lanes, level;
    std::set<int> left, right;
  };
  // The centre lane belongs to neither half. With six lanes the centre is 3, so at level 0, where
  // the first lane is 2 and the outermost right lane is left out, each half keeps a single lane: 2
  // and 4.
  const std::vector<Case> cases = {
      {9, 0, {2, 3}, {5, 6, 7}},
      {9, 1, {1, 2, 3}, {5, 6, 7, 8}},
      {9, 2, {0, 1, 2, 3}, {5, 6, 7, 8}},
      {9, 3, {0, 1, 2, 3}, {5, 6, 7, 8}},
      {6, 0, {2}, {4}},
      {7, 1, {1, 2}, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    ScriptedRandom scripted;
    scripted.intOffsets = {1};  // isLeft starts true: the right half comes first
    NodeSpawnRules bounds(Lanes(c.lanes), c.level, scripted, [] { return 10.0; });
    bounds.RandomLeftRight();
    bounds.RandomLeftRight();
    // The constructor asks for one range to choose the starting half, then each of the two picks
    // asks for one more.
    ASSERT_EQ(scripted.intRanges.size(), 3u);
    EXPECT_EQ(scripted.intRanges[0], std::make_pair(0, 2));
    // The upper bound of an integer range is exclusive, hence the one added to the highest lane.
    EXPECT_EQ(scripted.intRanges[1], std::make_pair(*c.right.begin(), *c.right.rbegin() + 1));
    EXPECT_EQ(scripted.intRanges[2], std::make_pair(*c.left.begin(), *c.left.rbegin() + 1));

    SeededRandom seeded(42);
    NodeSpawnRules rules(Lanes(c.lanes), c.level, seeded, [] { return 10.0; });
    std::set<int> seenLeft, seenRight;
    bool wasLeft = false;
    // The 400 alternating picks give each half 200 draws for at most four lanes. The seed is
    // fixed, so the outcome is the same on every run.
    for (int i = 0; i < 400; ++i) {
      const int lane = rules.RandomLeftRight();
      // A centre lane given by mistake would count as right here and then fail the comparison with
      // the expected right set.
      const bool left = lane < rules.endLeftLane;
      if (i > 0) {
        EXPECT_NE(left, wasLeft) << "halves alternate";
      }
      wasLeft = left;
      (left ? seenLeft : seenRight).insert(lane);
    }
    EXPECT_EQ(seenLeft, c.left) << c.lanes << " lanes, level " << c.level;
    EXPECT_EQ(seenRight, c.right) << c.lanes << " lanes, level " << c.level;
  }
}

TEST(NodeSpawnRulesTest, PicksStayWithinDeltaLaneOfThePreviousNode) {
  for (int level = 0; level < 4; ++level) {
    SeededRandom seeded(7 + level);
    // A row of 21 lanes makes the halves wide enough for draws to break the limit: at level 0 a
    // jump from lane 2 to lane 16 is 14 lanes where 5 are allowed.
    NodeSpawnRules rules(Lanes(21), level, seeded, [] { return 10.0; });
    RecordingOutput out;
    int previous = rules.lastIdLane;
    for (int i = 0; i < 300; ++i) {
      // Nodes 100 frames apart are far beyond any level's close-node gap, so these are free picks.
      rules.CreateNode(1000 + 100 * i, -10.f, 0, out);
      const int lane = rules.lastIdLane;
      EXPECT_LE(std::abs(lane - previous), rules.deltaLane);
      EXPECT_NE(lane, 10) << "the centre lane never comes out";
      previous = lane;
    }
  }
}

TEST(NodeSpawnRulesTest, ARejectedDrawIsRetriedFromTheOtherHalf) {
  // At level 0 with 21 lanes the left half starts at lane 2 and the right half at lane 11. The
  // offsets therefore give 11 + 5 = 16 and then 2 + 7 = 9.
  ScriptedRandom random;
  // isLeft true; the first draw gives right-half lane 16, six lanes from
  // lane 10 at level 0 (5 allowed); the retry gives left-half lane 9.
  random.intOffsets = {1, 5, 7};
  NodeSpawnRules rules(Lanes(21), 0, random, [] { return 10.0; });
  rules.lastIdLane = 10;
  EXPECT_EQ(rules.PickLane(1000), 9);
  EXPECT_TRUE(rules.isLeft) << "two attempts flip the half twice";
}

TEST(NodeSpawnRulesTest, CloseNodesWalkTheLanesLikeAStaircase) {
  SeededRandom seeded(3);
  // The clock is read through a reference and stays within the first two seconds, where close
  // nodes form a staircase.
  double now = 0.5;
  NodeSpawnRules rules(Lanes(9), 2, seeded, [&] { return now; });
  // Sets the walk off towards lower lanes, whatever direction the constructor left.
  rules.randomDirectComboLeft = true;
  rules.lastIdLane = 4;
  // Puts the first node one frame after its predecessor. Without it the gap would be measured from
  // the rules' initial index and the first node might not count as close.
  rules.lastIndex = 1000;
  RecordingOutput out;
  std::vector<int> lanes;
  for (int i = 1; i <= 14; ++i) {
    rules.CreateNode(1000 + i, -10.f, 0, out);
    lanes.push_back(rules.lastIdLane);
  }
  // The walk goes down from lane 4 and turns at lane 1, then climbs and turns at lane 7. The node
  // at each turn repeats the lane, and the outermost lanes 0 and 8 are not reached.
  EXPECT_EQ(lanes, (std::vector<int>{3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4}));
  // The staircase lane is the node's target.
  EXPECT_EQ(out.orders.back().init.targetPosX, Lanes(9)[4].x);
}

TEST(NodeSpawnRulesTest, StaircaseOnlyInTheFirstTwoSecondsOfSixAndForCloseNodes) {
  struct Case {
    double songTime;
    int gap;
    bool staircase;
  };
  // What counts is the song time within its six-second cycle: 6.5 s is 0.5 s in and 13 s is 1 s
  // in, while 2.0 s is already out. At level 2 the gap must be below 12 frames, so 11 is close and
  // 12 is not.
  const Case cases[] = {{0.0, 5, true},   {1.99, 5, true},  {2.0, 5, false}, {5.9, 5, false},
                        {6.5, 5, true},   {13.0, 11, true}, {13.0, 12, false}, {0.5, 40, false}};
  for (const Case& c : cases) {
    ScriptedRandom random;
    random.intOffsets = {0};  // isLeft false: the left half comes first
    NodeSpawnRules rules(Lanes(9), 2, random, [&] { return c.songTime; });
    // From lane 6 a staircase step gives 5 and a free pick gives 0, so the lane alone shows which
    // way was taken.
    rules.lastIdLane = 6;
    rules.lastIndex = 1000;
    // Lower bound of the left half: lane 0 is within 7 of lane 6.
    EXPECT_EQ(rules.PickLane(1000 + c.gap), c.staircase ? 5 : 0) << c.songTime << " s, gap " << c.gap;
  }
}

TEST(NodeSpawnRulesTest, PlainNodeSpawnsAtTheCentreAndGlidesToItsLane) {
  ScriptedRandom random;
  random.intOffsets = {1, 2};  // right half first, lane 5 + 2 = 7
  NodeSpawnRules rules(Lanes(9), 1, random, [] { return 10.0; });
  RecordingOutput out;
  rules.CreateNode(300, -12.5f, 15, out);
  ASSERT_EQ(out.orders.size(), 1u);
  const NodeSpawnOrder& order = out.orders[0];
  EXPECT_EQ(order.prefab, NodeTemplate::Node);
  EXPECT_EQ(order.position, Lanes(9)[4]);
  EXPECT_EQ(order.init.index, 300);
  EXPECT_EQ(order.init.space, 15);
  EXPECT_EQ(order.init.speed, -12.5f);
  // For a plain node this is the lane it spawns in, not the one it glides to; the target is given
  // only as a position.
  EXPECT_EQ(order.init.idLane, 4);
  EXPECT_EQ(order.init.targetPosX, Lanes(9)[7].x);
  EXPECT_EQ(order.init.targetPosY, Lanes(9)[7].y);
  EXPECT_EQ(order.init.nodeType, NodeType::Normal);
  // The next node's gap and lane distance are measured from these two values, so creating a node
  // must update both.
  EXPECT_EQ(rules.lastIndex, 300);
  EXPECT_EQ(rules.lastIdLane, 7);
  EXPECT_EQ(rules.countNode, 1);
}

TEST(NodeSpawnRulesTest, APlannedLaneIsTakenAndTheNextPickComesFromTheOtherHalf) {
  struct Case {
    int hint;
    int lane;          // the lane the node takes
    bool nextOnRight;  // the following free pick's half
  };
  // Nine lanes at level 2: left 0..3, centre 4, right 5..8.
  const Case cases[] = {{1, 1, true}, {3, 3, true}, {6, 6, false}, {7, 7, false}, {-1, 5, false}, {9, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    ScriptedRandom random;  // every draw is its range's lowest lane
    NodeSpawnRules rules(Lanes(9), 2, random, [] { return 10.0; });
    rules.isLeft = true;  // a free pick comes from the right half: lane 5
    RecordingOutput out;
    rules.CreateNode(300, -10.f, 0, out, c.hint);
    ASSERT_EQ(out.orders.size(), 1u);
    EXPECT_EQ(out.orders[0].init.targetPosX, Lanes(9)[static_cast<std::size_t>(c.lane)].x);
    EXPECT_EQ(rules.lastIdLane, c.lane);
    EXPECT_EQ(rules.lastIndex, 300);
    EXPECT_EQ(rules.countNode, 1);
    // Picks again without spawning a node. The longest jump here is from lane 7 to lane 0, just
    // the 7 lanes level 2 allows, so no draw is rejected and no retry flips the half a second
    // time.
    const int next = rules.TakeLane(400);
    EXPECT_EQ(next > 4, c.nextOnRight) << "next lane " << next;
  }
}

TEST(NodeSpawnRulesTest, CurveFlagOnEveryMultipleOfTheLevelsCount) {
  struct Case {
    int level;
    std::vector<int> curved;
  };
  // The node count is tested before it goes up, so the first node, number 0, is curved at every
  // level. Level 1 curves every 30th node, and the next one lies beyond the 20 created here.
  const std::vector<Case> cases = {{3, {0, 8, 16}}, {0, {0, 8, 16}}, {2, {0, 15}}, {1, {0}}};
  for (const Case& c : cases) {
    SeededRandom seeded(11);
    NodeSpawnRules rules(Lanes(9), c.level, seeded, [] { return 10.0; });
    RecordingOutput out;
    for (int i = 0; i < 20; ++i) rules.CreateNode(1000 + 100 * i, -10.f, 0, out);
    std::vector<int> curved;
    for (int i = 0; i < 20; ++i)
      if (out.orders[static_cast<std::size_t>(i)].init.curveNode) curved.push_back(i);
    EXPECT_EQ(curved, c.curved) << "level " << c.level;
  }
}

TEST(NodeSpawnRulesTest, LongNodeLaysOneTrailBeadPerNewFrameInsideIt) {
  struct Case {
    int time;
    std::vector<int> beads;
  };
  // Beads run from two frames after the start to one frame before the end. A length of 10 from
  // frame 200 gives 202 to 209, a length of 3 gives just 202, and shorter ones give none.
  const std::vector<Case> cases = {
      {10, {202, 203, 204, 205, 206, 207, 208, 209}}, {3, {202}}, {2, {}}, {0, {}}};
  for (const Case& c : cases) {
    SeededRandom seeded(5);
    NodeSpawnRules rules(Lanes(9), 2, seeded, [] { return 10.0; });
    RecordingOutput out;
    rules.CreateLongNode(200, -11.f, c.time, 999, out);
    ASSERT_EQ(out.orders.size(), 1u);
    EXPECT_EQ(out.orders[0].init.nodeType, NodeType::Long);
    EXPECT_EQ(out.orders[0].init.space, 0);
    EXPECT_FALSE(out.orders[0].init.curveNode);
    // Read before any frame is reported: the beads must keep to the lane the long node was given.
    const int lane = rules.lastIdLane;
    // Reports begin before the node and go on well past its end, so a bead laid too early or too
    // late would show up in the list.
    for (int frame = 195; frame < 220; ++frame) {
      rules.OnTiming(frame, out);
      rules.OnTiming(frame, out);  // several reports per frame lay one bead
    }
    std::vector<int> beads;
    // The first order is the long node itself.
    for (std::size_t i = 1; i < out.orders.size(); ++i) {
      const NodeSpawnOrder& bead = out.orders[i];
      beads.push_back(bead.init.index);
      EXPECT_EQ(bead.prefab, NodeTemplate::TrailLongNode);
      EXPECT_EQ(bead.init.nodeType, NodeType::Trail);
      EXPECT_EQ(bead.init.speed, -11.f);
      EXPECT_EQ(bead.init.idLane, lane);
      EXPECT_EQ(bead.init.targetPosX, Lanes(9)[static_cast<std::size_t>(lane)].x);
      EXPECT_LE(std::abs(bead.position.x - bead.init.targetPosX), 3.f);
      EXPECT_LE(std::abs(bead.position.y - bead.init.targetPosY), 3.f);
    }
    EXPECT_EQ(beads, c.beads) << "length " << c.time;
    EXPECT_EQ(rules.countNode, 1) << "beads are not counted";
  }
}

// Reports come with the display's frames: at a low frame rate or after a
// hitch one report passes several frames of the song. The trail, its draws and
// so the lanes after it are the same however the frames were reported.
TEST(NodeSpawnRulesTest, ReportsThatSkipFramesLayTheSameTrailAndTheSameLanesAfter) {
  struct Played {
    std::vector<int> beads;
    std::vector<float> beadX;
    int laneAfter = -1;
  };
  // Each run starts from the same seed, so only the reports can make a difference. A bead draws
  // its offsets from that shared random source, so a lost or extra bead would shift every later
  // draw.
  auto play = [](const std::vector<int>& reports) {
    SeededRandom seeded(11);
    NodeSpawnRules rules(Lanes(9), 2, seeded, [] { return 10.0; });
    RecordingOutput out;
    rules.CreateLongNode(200, -11.f, 12, 999, out);
    for (int frame : reports) rules.OnTiming(frame, out);
    Played p;
    for (const NodeSpawnOrder& order : out.orders)
      if (order.init.nodeType == NodeType::Trail) {
        p.beads.push_back(order.init.index);
        p.beadX.push_back(order.position.x);
      }
    // Frame 230 lies after the trail, so this lane is drawn with whatever the beads left of the
    // random sequence.
    rules.CreateNode(230, -11.f, 0, out);
    p.laneAfter = rules.lastIdLane;
    return p;
  };
  std::vector<int> everyFrame;
  for (int f = 199; f <= 225; ++f) everyFrame.push_back(f);
  const Played reference = play(everyFrame);
  // The reference is checked against literal frames first; otherwise all the runs could agree on a
  // wrong trail.
  ASSERT_EQ(reference.beads, (std::vector<int>{202, 203, 204, 205, 206, 207, 208, 209, 210, 211}));
  const std::vector<std::vector<int>> skipping = {
      {199, 201, 203, 205, 207, 209, 211, 213, 225},  // every other frame
      {199, 202, 205, 208, 211, 225},                 // every third
      {199, 200, 206, 207, 225},                      // one long hitch inside the trail
      {199, 225},                                     // the whole trail in one frame
  };
  for (const std::vector<int>& reports : skipping) {
    const Played p = play(reports);
    EXPECT_EQ(p.beads, reference.beads) << reports.size() << " reports";
    EXPECT_EQ(p.beadX, reference.beadX) << reports.size() << " reports";
    EXPECT_EQ(p.laneAfter, reference.laneAfter) << reports.size() << " reports";
  }
}

TEST(NodeSpawnRulesTest, TrailBeadIsOffsetUpAndLeftOfItsLane) {
  ScriptedRandom random;
  // The first draw is added to the height and the second is subtracted from x, so -1 moves the
  // bead one unit to the right: x goes from 4 to 5 and y from 1.5 to 4.
  random.floats = {2.5f, -1.f};
  NodeSpawnRules rules(Lanes(9), 2, random, [] { return 10.0; });
  // A bead takes its lane from the last one picked, which is set here in place of creating a long
  // node.
  rules.lastIdLane = 6;
  RecordingOutput out;
  rules.CreateTrailLongNode(400, -9.f, out);
  ASSERT_EQ(out.orders.size(), 1u);
  EXPECT_EQ(random.floatRanges, (std::vector<std::pair<float, float>>{{-3.f, 3.f}, {-3.f, 3.f}}));
  EXPECT_EQ(out.orders[0].position, (LanePoint{Lanes(9)[6].x + 1.f, Lanes(9)[6].y + 2.5f, 30.f}));
}

TEST(NodeSpawnRulesTest, NewLongNodeCutsThePreviousTrailShort) {
  SeededRandom seeded(9);
  NodeSpawnRules rules(Lanes(9), 2, seeded, [] { return 10.0; });
  RecordingOutput out;
  rules.CreateLongNode(200, -11.f, 30, 999, out);
  for (int frame = 200; frame <= 205; ++frame) rules.OnTiming(frame, out);
  // The first trail would have run to frame 229. Its state is replaced here, so frames 206 and 207
  // stay empty and the new trail gives 208 to 210.
  rules.CreateLongNode(206, -11.f, 5, 999, out);
  for (int frame = 206; frame < 240; ++frame) rules.OnTiming(frame, out);
  std::vector<int> beads;
  for (const NodeSpawnOrder& order : out.orders)
    if (order.init.nodeType == NodeType::Trail) beads.push_back(order.init.index);
  EXPECT_EQ(beads, (std::vector<int>{202, 203, 204, 205, 208, 209, 210}));
}

TEST(NodeSpawnRulesTest, RowsTooShortForTheLevelStayInsideTheRow) {
  // Level 0 normally starts at lane 2, which a row of one or two lanes doesn't have.
  for (int count = 1; count < 6; ++count) {
    SeededRandom seeded(1);
    NodeSpawnRules rules(Lanes(count), 0, seeded, [] { return 10.0; });
    RecordingOutput out;
    for (int i = 0; i < 20; ++i) rules.CreateNode(1000 + 3 * i, -10.f, 0, out);
    for (const NodeSpawnOrder& order : out.orders) {
      EXPECT_GE(order.init.targetPosX, Lanes(count).front().x);
      EXPECT_LE(order.init.targetPosX, Lanes(count).back().x);
    }
  }
  SeededRandom seeded(1);
  // With no lanes there is nowhere to spawn, so both kinds of node must give no order at all.
  NodeSpawnRules none({}, 2, seeded, [] { return 10.0; });
  RecordingOutput out;
  none.CreateNode(100, -10.f, 0, out);
  none.CreateLongNode(100, -10.f, 10, 0, out);
  EXPECT_TRUE(out.orders.empty());
}

}  // namespace
}  // namespace vt
