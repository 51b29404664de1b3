// Named pools: reuse of returned objects, hand-out and return calls, counts.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PoolManager.h"
#include "platform/engine/SceneManager.h"

namespace vt {
namespace {

struct Counts {
  int awake = 0, spawned = 0, despawned = 0;
};

class PooledNode : public Component {
 public:
  explicit PooledNode(Counts& c) : c_(c) {}
  void Awake() override { ++c_.awake; }
  void OnSpawned() override { ++c_.spawned; }
  void OnDespawned() override { ++c_.despawned; }

 private:
  Counts& c_;
};

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PoolManager::CreatePool(
        "Nodes",
        [this](GameObject& o) {
          o.AddComponent<PooledNode>(counts);
          GameObject::Create("trail", &o)->AddComponent<PooledNode>(childCounts);
        },
        2));
  }
  Counts counts, childCounts;
  Engine engine;
};

TEST_F(PoolTest, ReturnedObjectsAreHandedOutAgain) {
  EXPECT_EQ(counts.awake, 2);
  PoolStats s = PoolManager::Stats("Nodes");
  EXPECT_EQ(s.free, 2u);
  EXPECT_EQ(s.totalCreated, 2u);

  GameObject* lane = GameObject::Create("lane");
  GameObject* a = PoolManager::Spawn("Nodes", {1, 2, 3}, Quat::Identity(), lane);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->parent(), lane);
  EXPECT_EQ(a->transform().position(), Vec3(1, 2, 3));
  EXPECT_EQ(counts.spawned, 1);
  EXPECT_EQ(childCounts.spawned, 1);  // the whole subtree hears it

  GameObject* b = PoolManager::Spawn("Nodes", {}, Quat::Identity());
  GameObject* c = PoolManager::Spawn("Nodes", {}, Quat::Identity());  // pool grows by one
  s = PoolManager::Stats("Nodes");
  EXPECT_EQ(s.live, 3u);
  EXPECT_EQ(s.free, 0u);
  EXPECT_EQ(s.totalCreated, 3u);

  EXPECT_TRUE(PoolManager::Despawn(b));
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(counts.despawned, 1);
  EXPECT_EQ(childCounts.despawned, 1);
  GameObject* again = PoolManager::Spawn("Nodes", {}, Quat::Identity());
  EXPECT_EQ(again, b);
  s = PoolManager::Stats("Nodes");
  EXPECT_EQ(s.totalCreated, 3u);
  EXPECT_EQ(s.live, 3u);
  (void)c;
}

TEST_F(PoolTest, SteadyStateTakeAndReturnCreatesNothing) {
  for (int round = 0; round < 100; ++round) {
    GameObject* a = PoolManager::Spawn("Nodes", {}, Quat::Identity());
    GameObject* b = PoolManager::Spawn("Nodes", {}, Quat::Identity());
    PoolManager::Despawn(a);
    PoolManager::Despawn(b);
    engine.Step(1, 0.02);
  }
  PoolStats s = PoolManager::Stats("Nodes");
  EXPECT_EQ(s.totalCreated, 2u);
  EXPECT_EQ(s.free, 2u);
  EXPECT_EQ(counts.awake, 2);
  EXPECT_EQ(counts.spawned, 200);
  EXPECT_EQ(counts.despawned, 200);
}

TEST_F(PoolTest, BadReturnsAndUnknownPoolsAreRefused) {
  ScopedLogCapture capture;
  GameObject* stray = GameObject::Create("stray");
  EXPECT_FALSE(PoolManager::Despawn(stray));
  GameObject* a = PoolManager::Spawn("Nodes", {}, Quat::Identity());
  EXPECT_TRUE(PoolManager::Despawn(a));
  EXPECT_FALSE(PoolManager::Despawn(a));  // twice
  EXPECT_EQ(counts.despawned, 1);
  EXPECT_EQ(PoolManager::Spawn("Fxs", {}, Quat::Identity()), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 3u);
}

TEST_F(PoolTest, PoolDiesWithItsSceneAndCanBeMadeAgain) {
  SceneManager::RegisterScene("InGame", [](Scene&) {});
  GameObject* a = PoolManager::Spawn("Nodes", {}, Quat::Identity());
  ObjectHandle h = a->handle();
  ASSERT_TRUE(SceneManager::LoadScene("InGame"));
  EXPECT_FALSE(h.IsAlive());
  EXPECT_FALSE(PoolManager::HasPool("Nodes"));
  EXPECT_TRUE(PoolManager::CreatePool("Nodes", [](GameObject&) {}, 1));
  EXPECT_EQ(PoolManager::Stats("Nodes").totalCreated, 1u);
}

}  // namespace
}  // namespace vt
