#pragma once
// The node spawner of the in-game scene (one instance, NodeCreator::GetInstance()).
// Turns the chart's and the conductor's node requests into pooled node objects:
// the lane comes from NodeSpawnRules, the object from the pool named by
// `prefabNode` ("Nodes") or, for long-node trail beads, `prefabTrailLongNode`,
// and the node is sent on its way through its INode component.
//
// The lane anchors and the difficulty level are read when the spawner is
// created. When started it follows the timing reports of `analysisEvents`
// (the conductor's music-analysis component), adding its look-ahead; without
// one, OnTiming may be fed by hand and adds `targetOffset`. A pool that is
// missing, or an object without an INode, loses that one node and logs;
// nothing throws.
#include <memory>
#include <string>
#include <vector>

#include "core/RandomSource.h"
#include "data/NodeRequests.h"
#include "ingame/IMusicAnalyzer.h"
#include "ingame/rules/NodeSpawnRules.h"
#include "platform/engine/Component.h"
#include "platform/engine/SingleInstance.h"

namespace vt {

class GameObject;

class NodeCreator : public Component, public NodeRequests, private NodeSpawnOutput {
 public:
  static constexpr const char* NAME_POOL_NODE = "Nodes";
  // Our own pool name: the engine's pools hold one template each.
  static constexpr const char* NAME_POOL_TRAIL_NODE = "NodesTrailLong";

  // `lanes` are the lane anchors in order; `level` is GameManager's idMode.
  // Without `random` the spawner draws from its own seeded generator.
  NodeCreator(std::vector<GameObject*> lanes, int level, RandomSource* random = nullptr);
  ~NodeCreator() override;

  static NodeCreator* GetInstance() { return instance.Get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CreateNode(int index, float speed, int space) override;
  void CreateLongNode(int index, float speed, int time, int space) override;
  void CreateOnsetNode(int index, float speed, int lane) override;
  void CreateTrailLongNode(int index, float speed, float posX);
  // Handler of the conductor's timing report (frame being played, no look-ahead).
  void OnTiming(int nowIndex, float interpolation);

  int RandomLeftRight() { return rules().RandomLeftRight(); }
  int UpdateLaneNearNode(int index, int rdIndex) { return rules().UpdateLaneNearNode(index, rdIndex); }
  bool CheckNodeCurve() { return rules().CheckNodeCurve(); }
  bool CheckNearNode(int index) { return rules().CheckNearNode(index); }

  // The spawner's state (lanes, lastIdLane, countNode, ...), for the HUD and tests.
  NodeSpawnRules& rules();
  // Where the song stands (its frame on its own clock), for the staircase.
  double SongSeconds() const;

  std::vector<GameObject*> lanes;
  int level = 0;
  IMusicAnalyzer* analysisEvents = nullptr;
  int targetOffset = 0;  // look-ahead used when there is no analysisEvents
  std::string prefabNode = NAME_POOL_NODE;
  std::string prefabTrailLongNode = NAME_POOL_TRAIL_NODE;

 private:
  void SpawnNode(const NodeSpawnOrder& order) override;

  static inline SingleInstance<NodeCreator> instance{"NodeCreator"};
  std::unique_ptr<SeededRandom> ownRandom_;
  RandomSource* random_;
  std::unique_ptr<NodeSpawnRules> rules_;
  IMusicAnalyzer* subscribed_ = nullptr;
  int timingId_ = 0;
};

}  // namespace vt
