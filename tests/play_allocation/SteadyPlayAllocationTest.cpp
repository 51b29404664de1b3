// A steady play allocates nothing per frame: nodes and effects come from
// their pools and every buffer keeps its storage. The only heap blocks a frame
// may ask for belong to single nodes: two per task started (the coroutine
// frame and the scheduler's entry) for a node's glide when it first comes into
// view (a trail bead also grows: two tasks) and for the aircraft's shoot cue
// when a node announces its shot, and the timing handler of a node the chart
// sends during the frame. This program's allocator (CountingAllocator) counts
// the blocks the main thread asks for.
//
// The play is the real session headless on the simulated clock: the hardest
// mode of a built-in song (chart nodes, long nodes and their trail beads), with
// extra nodes kept in flight by the node spawner and effects going off, every
// node taken out on its frame as a perfect player would. Spawns, hits and
// effect starts made between frames are not counted; the engine's frame and
// the scene view's drawing are, after a warm-up long enough for every pool and
// buffer to reach its size. The interface is drawn too; its blocks (labels
// laid out again when their text changes, on almost every frame here) are
// recorded as the test's "interfaceBlocks" property, not judged.
#include <gtest/gtest.h>

#include <vector>

#include "app/AppFixture.h"
#include "app/GameSession.h"
#include "CountingAllocator.h"
#include "ingame/GlassBreak.h"
#include "ingame/Node.h"
#include "ingame/NodeCreator.h"
#include "ingame/NoteController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/PoolManager.h"
#include "platform/render/HeadlessRenderer.h"
#include "ui/scene/SceneView.h"
#include "ui/UiRoot.h"

namespace vt {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kSong = 1;        // a built-in song: no download needed
constexpr int kMode = 3;        // legend: chart nodes, long nodes and their trail beads
constexpr int kExtraNodes = 120;  // kept in flight on top of the chart's
constexpr int kWarmupFrames = 1200;
// A started task: its coroutine frame and the scheduler's entry for it.
constexpr int kBlocksPerTask = 2;
// A node sent on its way: its timing handler (a callback too big to sit inline).
constexpr int kBlocksPerSpawn = 1;
constexpr int kCountedFrames = 900;

class SteadyPlayAllocationTest : public AppFixture {
 protected:
  // The nodes in play, the song's frame taken out as a perfect player would,
  // and the flight topped up to kExtraNodes ahead of the song.
  void KeepNodesFlying(Engine& engine) {
    NoteController* conductor = NoteController::GetInstance();
    NodeCreator* spawner = NodeCreator::GetInstance();
    ASSERT_TRUE(conductor && spawner && conductor->musicAnalyzer);
    const int frame = conductor->musicAnalyzer->currentFrame();
    nodes_.clear();
    engine.ForEachObject([this](GameObject& obj) {
      if (Node* node = obj.GetComponent<Node>()) nodes_.push_back(node);
    });
    int inPlay = 0;
    for (Node* node : nodes_) {
      if (!node->inPlay()) continue;
      if (node->index <= frame) {
        PoolManager::Despawn(node->gameObject());
      } else {
        ++inPlay;
      }
    }
    next_ = std::max(next_, frame + 12);
    for (; inPlay < kExtraNodes; ++inPlay) spawner->CreateNode(next_++, conductor->currSpeedNode, 0);
  }

  void StartEffects(Engine& engine, int tick) {
    if (effects_.empty()) {
      engine.ForEachObject([this](GameObject& obj) {
        for (const auto& c : obj.components())
          if (auto* fx = dynamic_cast<ParticleEffect*>(c.get())) effects_.push_back(fx);
      });
    }
    if (tick % 3 == 0) PoolManager::Spawn(GlassBreak::POOL_NAME, {static_cast<float>(tick % 7) - 3.0f, 1.0f, 8.0f});
    if (!effects_.empty() && tick % 2 == 0) effects_[static_cast<std::size_t>(tick / 2) % effects_.size()]->Play();
  }

  struct NodeState {
    bool inPlay, rendered, shot;
  };
  std::vector<NodeState> Snapshot() const {
    std::vector<NodeState> states;
    states.reserve(nodes_.size());
    for (const Node* node : nodes_) states.push_back({node->inPlay(), node->isRender, node->isPlaySound});
    return states;
  }
  // The blocks a frame is allowed, all for single nodes: the timing handler of
  // a node the chart sent during it, the glide task of a node that came into
  // view (two for a trail bead, which also grows), and the shoot-cue task of
  // the aircraft for a node announcing its shot.
  long Allowed(const std::vector<NodeState>& before) const {
    long tasks = 0, spawns = 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      const Node& node = *nodes_[i];
      if (!before[i].inPlay && node.inPlay()) ++spawns;
      if (!before[i].rendered && node.isRender) tasks += node.type == NodeType::Trail ? 2 : 1;
      if (!before[i].shot && node.isPlaySound) ++tasks;
    }
    return tasks * kBlocksPerTask + spawns * kBlocksPerSpawn;
  }

  std::vector<Node*> nodes_;
  std::vector<ParticleEffect*> effects_;
  int next_ = 0;
};

TEST_F(SteadyPlayAllocationTest, FramesWithNodesAndEffectsInFlightAllocateOnlyTheirGlideTasks) {
  GameSessionOptions options;
  options.headlessAudio = true;
  options.seed = 3;
  auto session = GameSession::Start(options);
  ASSERT_TRUE(session);
  Engine& engine = session->engine();
  Input::InjectWindowEvent({WindowEventKind::Resized, 1280, 720});
  engine.Tick(0);
  std::string error;
  ASSERT_TRUE(session->StartCataloguePlay(kSong, kMode, &error)) << error;
  HeadlessRenderer renderer(1280, 720);
  SceneView view;
  for (int i = 0; i < 5; ++i) engine.Tick(kFrameSeconds);
  ASSERT_TRUE(NoteController::GetInstance());
  Input::InjectFingerDown(0, {640, 600});  // the start prompt

  long total = 0, allowedTotal = 0, worstExtra = 0, interfaceBlocks = 0;
  int framesWithNodes = 0;
  for (int tick = 0; tick < kWarmupFrames + kCountedFrames; ++tick) {
    const bool counted = tick >= kWarmupFrames;
    if (NoteController::GetInstance()->isPlaying) {
      KeepNodesFlying(engine);
      StartEffects(engine, tick);
    }
    const std::vector<NodeState> before = Snapshot();
    int inPlay = 0;
    for (Node* node : nodes_) inPlay += node->inPlay() ? 1 : 0;

    test::CountAllocations(counted);
    engine.Tick(kFrameSeconds);
    view.Draw(engine, renderer);
    const long allocations = test::CountedAllocations();
    test::CountAllocations(counted);
    UiRoot::DrawAll(renderer);
    interfaceBlocks += test::CountedAllocations();
    test::CountAllocations(false);

    if (!counted) continue;
    const long allowed = Allowed(before);
    total += allocations;
    allowedTotal += allowed;
    worstExtra = std::max(worstExtra, allocations - allowed);
    framesWithNodes += inPlay >= kExtraNodes ? 1 : 0;
  }

  EXPECT_EQ(framesWithNodes, kCountedFrames) << "the flight was not kept up";
  EXPECT_GT(allowedTotal, 0) << "no node came into view while counting";
  EXPECT_EQ(total, allowedTotal) << "heap blocks over " << kCountedFrames << " steady frames, " << allowedTotal
                                 << " of them for single nodes";
  EXPECT_LE(worstExtra, 0) << "a frame asked for blocks that no node accounts for";
  RecordProperty("interfaceBlocks", static_cast<int>(interfaceBlocks));
}

}  // namespace
}  // namespace vt
