#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/Song.h"
#include "ingame/INode.h"
#include "ingame/NodeCreator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PoolManager.h"
#include "platform/Log.h"

namespace vt {
namespace {

struct InitCall {
  int index, space;
  float speed;
  int idLane;
  float targetPosX, targetPosY;
  NodeType nodeType;
  bool curveNode;
};

class FakeNode : public Component, public INode {
 public:
  void Init(int index, int space, float speed, int idLane, float targetPosX, float targetPosY, NodeType nodeType,
            bool curveNode, int, float, float) override {
    calls.push_back({index, space, speed, idLane, targetPosX, targetPosY, nodeType, curveNode});
    spawnedAt = transform().position();
  }
  void BecomeHighscoreNode() override {}
  std::vector<InitCall> calls;
  Vec3 spawnedAt;
};

class NodeCreatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PoolManager::CreatePool(NodeCreator::NAME_POOL_NODE, [](GameObject& o) { o.AddComponent<FakeNode>(); }, 4);
    PoolManager::CreatePool(NodeCreator::NAME_POOL_TRAIL_NODE, [](GameObject& o) { o.AddComponent<FakeNode>(); }, 4);
    for (int i = 0; i < 9; ++i) {
      GameObject* lane = GameObject::Create("Lane" + std::to_string(i));
      lane->transform().SetPosition(Vec3(static_cast<float>(i) - 4.f, 2.f, 40.f));
      lanes.push_back(lane);
    }
  }
  NodeCreator* MakeCreator(int level) {
    return GameObject::Create("NodeCreator")->AddComponent<NodeCreator>(lanes, level, &random);
  }
  std::vector<FakeNode*> Live(const char* pool) {
    std::vector<FakeNode*> nodes;
    engine.ForEachObject([&](GameObject& o) {
      auto* n = o.GetComponent<FakeNode>();
      if (n && o.activeInHierarchy() && o.GetComponent<PooledObject>()->poolName == pool) nodes.push_back(n);
    });
    return nodes;
  }

  Engine engine;
  SeededRandom random{17};
  std::vector<GameObject*> lanes;
};

TEST_F(NodeCreatorTest, PlainNodeComesFromThePoolAtTheCentreLane) {
  NodeCreator* creator = MakeCreator(2);
  ASSERT_EQ(NodeCreator::GetInstance(), creator);
  creator->CreateNode(300, -12.f, 15);
  const std::vector<FakeNode*> nodes = Live(NodeCreator::NAME_POOL_NODE);
  ASSERT_EQ(nodes.size(), 1u);
  ASSERT_EQ(nodes[0]->calls.size(), 1u);
  const InitCall& call = nodes[0]->calls[0];
  EXPECT_EQ(nodes[0]->spawnedAt, Vec3(0.f, 2.f, 40.f));
  EXPECT_EQ(call.index, 300);
  EXPECT_EQ(call.space, 15);
  EXPECT_EQ(call.idLane, 4);
  EXPECT_EQ(call.targetPosX, static_cast<float>(creator->rules().lastIdLane) - 4.f);
  EXPECT_EQ(call.nodeType, NodeType::Normal);
  EXPECT_TRUE(call.curveNode);
  EXPECT_EQ(PoolManager::Stats(NodeCreator::NAME_POOL_NODE).live, 1u);
}

TEST_F(NodeCreatorTest, ChartLongNodeLaysItsTrailFromTheTrailPool) {
  NodeCreator* creator = MakeCreator(2);
  creator->targetOffset = 60;
  Song song;
  song.txtAssetSignNode = "200:10";
  song.Init();
  for (int frame = 130; frame < 160; ++frame) {
    song.CreateNewNode(lanes, frame + creator->targetOffset, -11.f);
    creator->OnTiming(frame, 0.f);
  }
  ASSERT_EQ(Live(NodeCreator::NAME_POOL_NODE).size(), 1u);
  EXPECT_EQ(Live(NodeCreator::NAME_POOL_NODE)[0]->calls[0].nodeType, NodeType::Long);
  std::vector<int> beads;
  for (FakeNode* bead : Live(NodeCreator::NAME_POOL_TRAIL_NODE)) {
    EXPECT_EQ(bead->calls.back().nodeType, NodeType::Trail);
    beads.push_back(bead->calls.back().index);
  }
  std::sort(beads.begin(), beads.end());
  EXPECT_EQ(beads, (std::vector<int>{202, 203, 204, 205, 206, 207, 208, 209}));
}

class TimingOnlyAnalyzer : public IMusicAnalyzer {
 public:
  void SetAudioClip(AudioClipPtr clip) override { clip_ = std::move(clip); }
  const AudioClipPtr& audioClip() const override { return clip_; }
  void Play() override {}
  void Stop() override {}
  void Pause() override {}
  void UnPause() override {}
  float pitch() const override { return 1.f; }
  void SetPitch(float) override {}
  void SetVolume(float) override {}
  int currentFrame() const override { return frame; }
  int totalFrames() const override { return 0; }
  int targetOffset() const override { return offset; }
  int offset = 0;
  int frame = 0;

 private:
  AudioClipPtr clip_;
};

TEST_F(NodeCreatorTest, TrailFollowsTheAnalysisTimingReportsWithTheirLookAhead) {
  TimingOnlyAnalyzer analyzer;
  analyzer.offset = 30;
  GameObject* obj = GameObject::Create("NodeCreator");
  NodeCreator* creator = obj->AddComponent<NodeCreator>(lanes, 2, &random);
  creator->analysisEvents = &analyzer;
  engine.Step(1, 0.02);  // Start subscribes
  creator->CreateLongNode(200, -11.f, 5, 999);
  for (int frame = 160; frame < 180; ++frame) {
    analyzer.onTimingUpdate.Raise(frame, 0.f);
    analyzer.onTimingUpdate.Raise(frame, 0.5f);
  }
  std::vector<int> beads;
  for (FakeNode* bead : Live(NodeCreator::NAME_POOL_TRAIL_NODE)) beads.push_back(bead->calls.back().index);
  std::sort(beads.begin(), beads.end());
  EXPECT_EQ(beads, (std::vector<int>{202, 203, 204}));
  GameObject::DestroyImmediate(obj);
  EXPECT_EQ(analyzer.onTimingUpdate.Count(), 0u);
}

// The staircase of close nodes comes in the first 2 s of every 6 s of the
// song, on the song's own clock: the game's clock (here a fraction of a
// second, which once decided) counts the wait at the prompt and the pauses.
TEST_F(NodeCreatorTest, TheStaircaseKeepsTheSongsTimeNotTheGames) {
  TimingOnlyAnalyzer analyzer;
  GameObject* obj = GameObject::Create("NodeCreator");
  NodeCreator* creator = obj->AddComponent<NodeCreator>(lanes, 2, &random);
  creator->analysisEvents = &analyzer;
  engine.Step(1, 0.02);
  struct Case {
    int songFrame;  // 30 a second
    bool staircase;
  };
  for (const Case c : {Case{0, true}, Case{59, true}, Case{90, false}, Case{179, false}, Case{210, true}}) {
    SCOPED_TRACE(c.songFrame);
    analyzer.frame = c.songFrame;
    NodeSpawnRules& rules = creator->rules();
    rules.randomDirectComboLeft = true;
    rules.lastIdLane = 4;
    rules.lastIndex = 1000;
    EXPECT_EQ(rules.UpdateLaneNearNode(1002, 7), c.staircase ? 3 : 7);
  }
  GameObject::DestroyImmediate(obj);
}

TEST_F(NodeCreatorTest, MissingPoolLosesTheNodeAndLogs) {
  NodeCreator* creator = MakeCreator(0);
  creator->prefabNode = "NoSuchPool";
  ScopedLogCapture capture;
  creator->CreateNode(300, -12.f, 0);
  EXPECT_GE(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning), 1u);
  EXPECT_EQ(creator->rules().countNode, 1);
}

TEST_F(NodeCreatorTest, InstanceIsClearedWithItsObject) {
  NodeCreator* creator = MakeCreator(1);
  ASSERT_EQ(NodeCreator::GetInstance(), creator);
  GameObject::DestroyImmediate(creator->gameObject());
  EXPECT_EQ(NodeCreator::GetInstance(), nullptr);
  Song song;
  song.txtAssetSignNode = "100";
  song.Init();
  song.CreateNewNode(lanes, 100, -5.f);  // no spawner: the entry waits
  EXPECT_EQ(song.songSignNode->currIdNode, 0);
}

}  // namespace
}  // namespace vt
