// Component lifecycle order, subtree activation and deferred destroy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace vt {
namespace {

using Log = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Log& log, std::string id) : log_(log), id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { log_.push_back(id_ + ":" + what); }
  Log& log_;
  std::string id_;
};

TEST(EngineLifecycle, FirstFrameRunsCallbacksInOrder) {
  Log log;  // outlives the engine, whose teardown still reports
  Engine engine;
  GameObject* obj = GameObject::Create("a");
  obj->AddComponent<Recorder>(log, "a");
  EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
  log.clear();
  engine.Step(1, 0.02);  // exactly one fixed step
  EXPECT_EQ(log, (Log{"a:Start", "a:Update", "a:FixedUpdate", "a:LateUpdate"}));
  log.clear();
  engine.Step(1, 0.01);  // not enough game time for a fixed step
  EXPECT_EQ(log, (Log{"a:Update", "a:LateUpdate"}));
}

TEST(EngineLifecycle, SetActiveReachesWholeSubtree) {
  Log log;  // outlives the engine, whose teardown still reports
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root);
  GameObject* grandchild = GameObject::Create("grand", child);
  root->AddComponent<Recorder>(log, "root");
  grandchild->AddComponent<Recorder>(log, "grand");
  log.clear();

  root->SetActive(false);
  EXPECT_EQ(log, (Log{"root:OnDisable", "grand:OnDisable"}));
  EXPECT_TRUE(grandchild->activeSelf());
  EXPECT_FALSE(grandchild->activeInHierarchy());
  log.clear();

  // A child switched off stays off when its parent comes back.
  child->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(log, (Log{"root:OnEnable"}));
  log.clear();
  child->SetActive(true);
  EXPECT_EQ(log, (Log{"grand:OnEnable"}));
  log.clear();

  engine.Step(1, 0.0);
  EXPECT_EQ(log, (Log{"root:Start", "grand:Start", "root:Update", "grand:Update", "root:LateUpdate",
                      "grand:LateUpdate"}));
}

TEST(EngineLifecycle, InactiveObjectWakesOnFirstActivation) {
  Log log;  // outlives the engine, whose teardown still reports
  Engine engine;
  GameObject* obj = GameObject::Create("sleeper");
  obj->SetActive(false);
  obj->AddComponent<Recorder>(log, "s");
  engine.Step(2, 0.02);
  EXPECT_TRUE(log.empty());
  obj->SetActive(true);
  EXPECT_EQ(log, (Log{"s:Awake", "s:OnEnable"}));
  obj->SetActive(false);
  engine.Step(1, 0.02);
  EXPECT_EQ(log, (Log{"s:Awake", "s:OnEnable", "s:OnDisable"}));
}

TEST(EngineLifecycle, DisabledComponentSkipsUpdatesButObjectStaysActive) {
  Log log;  // outlives the engine, whose teardown still reports
  Engine engine;
  GameObject* obj = GameObject::Create("a");
  auto* rec = obj->AddComponent<Recorder>(log, "a");
  rec->SetEnabled(false);
  log.clear();
  engine.Step(1, 0.02);
  EXPECT_TRUE(log.empty());
  rec->SetEnabled(true);
  engine.Step(1, 0.0);
  EXPECT_EQ(log, (Log{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

class SelfDestroyer : public Component {
 public:
  explicit SelfDestroyer(Log& log) : log_(log) {}
  void Update() override {
    GameObject::Destroy(gameObject());
    log_.push_back(gameObject()->handle().IsAlive() ? "alive after Destroy" : "dead at once");
  }
  void LateUpdate() override { log_.push_back("LateUpdate"); }
  void OnDestroy() override { log_.push_back("OnDestroy"); }

 private:
  Log& log_;
};

TEST(EngineLifecycle, DestroyIsDeferredToEndOfFrameAndHandleTellsAfterwards) {
  Log log;  // outlives the engine, whose teardown still reports
  Engine engine;
  GameObject* obj = GameObject::Create("a");
  GameObject* child = GameObject::Create("child", obj);
  child->AddComponent<Recorder>(log, "child");
  obj->AddComponent<SelfDestroyer>(log);
  ObjectHandle h = obj->handle();
  ObjectHandle hc = child->handle();
  log.clear();
  engine.Step(1, 0.0);
  EXPECT_EQ(log, (Log{"child:Start", "child:Update", "alive after Destroy", "child:LateUpdate", "LateUpdate",
                      "OnDestroy", "child:OnDisable", "child:OnDestroy"}));
  EXPECT_FALSE(h.IsAlive());
  EXPECT_FALSE(hc.IsAlive());
  EXPECT_EQ(h.Get(), nullptr);
  EXPECT_EQ(engine.liveObjectCount(), 0u);
  log.clear();
  engine.Step(1, 0.0);
  EXPECT_TRUE(log.empty());
}

TEST(EngineLifecycle, GetComponentInChildrenSkipsInactiveUnlessAsked) {
  Log log;  // outlives the engine, whose teardown still reports
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root);
  auto* rec = child->AddComponent<Recorder>(log, "c");
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rec);
  child->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rec);
  EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
}

TEST(EngineTransform, WorldPlacementFollowsParentChain) {
  Engine engine;
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("c", parent);
  child->transform().SetLocalPosition({0, 0, 1});
  Vec3 p = child->transform().position();
  // Yaw 90° turns +Z into +X; scale 2 doubles the offset.
  EXPECT_NEAR(p.x, 12, 1e-4);
  EXPECT_NEAR(p.y, 0, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  child->transform().SetPosition({10, 5, 0});
  EXPECT_NEAR(child->transform().localPosition().y, 2.5f, 1e-4);
  Mat4 inv = child->transform().worldToLocalMatrix();
  Vec3 back = inv.MultiplyPoint(child->transform().position());
  EXPECT_NEAR(back.x, child->transform().localPosition().x, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);

  // Re-parenting keeps the world position by default.
  child->SetParent(nullptr);
  EXPECT_NEAR(child->transform().position().y, 5, 1e-4);
  EXPECT_NEAR(child->transform().localPosition().x, 10, 1e-4);
}

}  // namespace
}  // namespace vt
