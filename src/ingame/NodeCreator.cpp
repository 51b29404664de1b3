#include "ingame/NodeCreator.h"

#include "ingame/INode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PoolManager.h"
#include "platform/Log.h"

namespace vt {

NodeCreator::NodeCreator(std::vector<GameObject*> lanesIn, int levelIn, RandomSource* random)
    : lanes(std::move(lanesIn)), level(levelIn), random_(random) {
  if (random_ == nullptr) {
    ownRandom_ = std::make_unique<SeededRandom>();
    random_ = ownRandom_.get();
  }
}

NodeCreator::~NodeCreator() {
  ClearSceneSpawner(this);
  instance.Release(*this);
}

void NodeCreator::Awake() {
  if (instance.Claim(*this)) SetSceneSpawner(this);
  rules();
}

void NodeCreator::Start() {
  if (analysisEvents == nullptr) {
    LogWarning("NodeCreator: no music-analysis component; long nodes get no trail unless fed by hand");
    return;
  }
  subscribed_ = analysisEvents;
  timingId_ = subscribed_->onTimingUpdate.Subscribe([this](int index, float t) { OnTiming(index, t); });
}

void NodeCreator::OnDestroy() {
  if (subscribed_ != nullptr) subscribed_->onTimingUpdate.Unsubscribe(timingId_);
  subscribed_ = nullptr;
  ClearSceneSpawner(this);
  instance.Release(*this);
}

NodeSpawnRules& NodeCreator::rules() {
  if (!rules_) {
    std::vector<LanePoint> anchors;
    anchors.reserve(lanes.size());
    for (GameObject* lane : lanes) {
      if (lane == nullptr) {
        LogError("NodeCreator: a lane anchor is missing; it is placed at the origin");
        anchors.push_back({});
        continue;
      }
      const Vec3 p = lane->transform().position();
      anchors.push_back({p.x, p.y, p.z});
    }
    rules_ = std::make_unique<NodeSpawnRules>(std::move(anchors), level, *random_, [this] { return SongSeconds(); });
  }
  return *rules_;
}

double NodeCreator::SongSeconds() const {
  if (analysisEvents == nullptr) return 0.0;
  return static_cast<double>(analysisEvents->currentFrame()) * kSamplesPerAnalysisFrame / analysisEvents->SampleRate();
}

void NodeCreator::CreateNode(int index, float speed, int space) { rules().CreateNode(index, speed, space, *this); }

void NodeCreator::CreateOnsetNode(int index, float speed, int lane) {
  rules().CreateNode(index, speed, 0, *this, lane);
}

void NodeCreator::CreateLongNode(int index, float speed, int time, int space) {
  rules().CreateLongNode(index, speed, time, space, *this);
}

void NodeCreator::CreateTrailLongNode(int index, float speed, float /*posX*/) {
  rules().CreateTrailLongNode(index, speed, *this);
}

void NodeCreator::OnTiming(int nowIndex, float /*interpolation*/) {
  const int offset = analysisEvents != nullptr ? analysisEvents->targetOffset() : targetOffset;
  rules().OnTiming(nowIndex + offset, *this);
}

void NodeCreator::SpawnNode(const NodeSpawnOrder& order) {
  const std::string& pool = order.prefab == NodeTemplate::Node ? prefabNode : prefabTrailLongNode;
  GameObject* obj = PoolManager::Spawn(pool, Vec3(order.position.x, order.position.y, order.position.z));
  if (obj == nullptr) return;  // the pool has logged the unknown name
  INode* node = obj->GetComponent<INode>();
  if (node == nullptr) {
    LogError("NodeCreator: pool \"" + pool + "\" hands out objects without a node");
    PoolManager::Despawn(obj);
    return;
  }
  const NodeInitArgs& a = order.init;
  node->Init(a.index, a.space, a.speed, a.idLane, a.targetPosX, a.targetPosY, a.nodeType, a.curveNode, 0, 0.f, 1.f);
}

}  // namespace vt
