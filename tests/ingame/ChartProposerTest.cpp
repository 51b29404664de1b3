#include <gtest/gtest.h>

#include "data/SongNodeData.h"
#include "ingame/ChartProposer.h"

namespace vt {
namespace {

// 44.1 kHz: 30 frames per second.
SongAnalysis Analysis(int seconds) {
  SongAnalysis a;
  a.sampleRate = 44100;
  a.channels = 2;
  a.totalFrames = seconds * 30;
  for (auto& level : a.levels) level.assign(a.totalFrames, -60.f);
  return a;
}

// An onset every 5 frames (a sixteenth at 90 bpm) with strengths cycling
// strong-weak, ranked the way the analysis ranks them.
SongAnalysis Groove() {
  SongAnalysis a = Analysis(60);
  auto& all = a.onsets[static_cast<int>(OnsetType::All)];
  for (int f = 0; f < a.totalFrames; f += 5) {
    const int step = (f / 5) % 8;
    all.push_back({f, step == 0 ? 10.f : step == 4 ? 7.f : step % 2 == 0 ? 4.f : 1.f, 1});
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    int rank = 1;
    for (std::size_t j = 0; j < all.size(); ++j) {
      if (j != i && std::abs(all[j].index - all[i].index) <= 30 && all[j].strength > all[i].strength) ++rank;
    }
    all[i].rank = rank;
  }
  return a;
}

TEST(ChartProposer, DensityRisesWithTheModeAndKeepsItsSpacing) {
  const SongAnalysis groove = Groove();
  const int minGap[kChartModeCount] = {24, 15, 10, 6};  // 0.8, 0.5, 0.33, 0.2 s at 30 frames per second
  std::size_t previous = 0;
  for (int mode = 0; mode < kChartModeCount; ++mode) {
    SCOPED_TRACE(mode);
    const std::vector<NodeData> nodes = ProposeChart(groove, mode);
    ASSERT_FALSE(nodes.empty());
    EXPECT_GT(nodes.size(), previous);
    previous = nodes.size();
    EXPECT_GE(nodes.front().index, 60) << "nothing in the first two seconds";
    for (std::size_t i = 1; i < nodes.size(); ++i) EXPECT_GE(nodes[i].index - nodes[i - 1].index, minGap[mode]);
  }
  // Sparse modes keep the downbeats, the strongest onsets.
  for (const NodeData& node : ProposeChart(groove, 0)) EXPECT_EQ(node.index % 40, 0) << node.index;
  EXPECT_EQ(ProposeChart(groove, -3), ProposeChart(groove, 0));
  EXPECT_EQ(ProposeChart(groove, 9), ProposeChart(groove, 3));
}

TEST(ChartProposer, HeldNoteBecomesALongNodeThatSwallowsWhatItCovers) {
  SongAnalysis a = Analysis(20);
  auto& all = a.onsets[static_cast<int>(OnsetType::All)];
  auto& mid = a.onsets[static_cast<int>(OnsetType::Mid)];
  auto& midLevel = a.levels[static_cast<int>(OnsetType::Mid)];
  // A note on frame 100 held for 40 frames, a drum hit under it at 120, a
  // short note at 200 cut off after 6 frames, a held note at 300 interrupted
  // by another note 10 frames later.
  for (int f = 100; f < 140; ++f) midLevel[f] = -12.f;
  for (int f = 200; f < 206; ++f) midLevel[f] = -12.f;
  for (int f = 300; f < 360; ++f) midLevel[f] = -12.f;
  all = {{100, 9.f, 1}, {120, 8.f, 1}, {200, 9.f, 1}, {300, 9.f, 1}, {310, 2.f, 2}};
  mid = {{100, 9.f, 1}, {200, 9.f, 1}, {300, 9.f, 1}, {310, 2.f, 2}};
  const std::vector<NodeData> nodes = ProposeChart(a, 3);
  ASSERT_EQ(nodes.size(), 4u) << FormatChart(nodes);
  EXPECT_EQ(nodes[0].index, 100);
  EXPECT_TRUE(nodes[0].isLong);
  EXPECT_GE(nodes[0].timeBySongFrame, 30);
  EXPECT_LE(nodes[0].timeBySongFrame, 40);
  EXPECT_EQ(nodes[1], (NodeData{200, false, 0}));
  EXPECT_EQ(nodes[2], (NodeData{300, false, 0}));
  EXPECT_EQ(nodes[3].index, 310);
}

TEST(ChartProposer, TextReadsBackAsTheSameChart) {
  const std::vector<NodeData> nodes = {{90, false, 0}, {120, true, 25}, {170, false, 0}};
  EXPECT_EQ(FormatChart(nodes), "90,120:25,170");
  EXPECT_EQ(SongNodeData(FormatChart(nodes)).listNode, nodes);
  const std::vector<NodeData> proposed = ProposeChart(Groove(), 2);
  EXPECT_EQ(SongNodeData(FormatChart(proposed)).listNode, proposed);
  EXPECT_EQ(FormatChart(ProposeChart(SongAnalysis{}, 1)), "");
}

}  // namespace
}  // namespace vt
