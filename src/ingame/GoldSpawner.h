#pragma once
// Gold in play: each time the running combo reaches a multiple of
// `comboStep` (checked on every fixed step, where hits are taken, so gold
// starts at the same game time at every frame rate) a gold object (pool
// "NodesGold") flies down a free lane, one with no node on its way, so the
// chart is never covered: the aim ray that takes the gold cannot take it in
// place of a node. A reward that finds no free lane waits for one, up to
// `waitSeconds`. Gold that passes the player unshot goes back to its pool;
// when the song finishes every gold object does.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vt {

class GameObject;

class GoldSpawner : public Component {
 public:
  static constexpr const char* POOL_NAME = "NodesGold";

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  // Whether lane `i` has no active node on the gold's way.
  bool LaneIsFree(std::size_t lane) const;

  std::vector<GameObject*> lanes;     // lane anchors: where gold starts
  GameObject* nodes = nullptr;        // holds the node objects (searched for "Node")
  std::function<float()> passDepth;   // gold behind this depth has passed the player
  std::function<int()> combo;         // the running combo (0 after a miss)
  int comboStep = 20;
  float laneHalfWidth = 0.5f;         // how near a node counts as in the lane
  double waitSeconds = 2.0;

  int pending() const { return pending_; }

 private:
  void CountCombo();
  void OnFinish();
  bool SpawnInFreeLane();
  int pending_ = 0;
  int lastCombo_ = 0;
  double pendingSince_ = 0;
  std::size_t nextLane_ = 0;
  std::vector<GameObject*> flying_;
};

}  // namespace vt
