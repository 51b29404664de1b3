// A node's judgement on the song's frames, without a scene: where its flight
// stops within a step, and when a bead is hit and a node missed.
#include <gtest/gtest.h>

#include <vector>

#include "ingame/rules/NodeJudgement.h"

namespace vt {
namespace {

TEST(NodeJudgementTest, AStepFliesUpToTheFrameAfterTheNodesOwnAndNoFurther) {
  const NodeJudgement node(500, false);
  struct Case {
    double before, after, share;
  };
  for (const Case& c : std::vector<Case>{{499.0, 500.6, 1.0},  // short of 501
                                         {500.6, 501.2, 4.0 / 6.0},
                                         {500.9, 501.0, 1.0},  // lands on it: the whole step
                                         {501.0, 501.6, 0.0},
                                         {490.0, 510.0, 0.55}})  // one long step across it
    EXPECT_NEAR(node.FlightShare(c.before, c.after), c.share, 1e-9) << c.before << " -> " << c.after;
}

TEST(NodeJudgementTest, BeadsAreHitOnTheirFrameAndOtherNodesMissedFourFramesLate) {
  using Outcome = NodeJudgement::Outcome;
  struct Case {
    bool trail;
    double frame;
    Outcome outcome;
  };
  for (const Case& c : std::vector<Case>{{false, 503.99, Outcome::InPlay},
                                         {false, 504.0, Outcome::Miss},
                                         {false, 530.0, Outcome::Miss},
                                         {true, 499.99, Outcome::InPlay},
                                         {true, 500.0, Outcome::TrailHit},
                                         {true, 520.0, Outcome::TrailHit}})
    EXPECT_EQ(NodeJudgement(500, c.trail).Judge(c.frame), c.outcome) << c.trail << " at " << c.frame;
}

}  // namespace
}  // namespace vt
