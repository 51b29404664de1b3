// Gold in play: a gold object down a free lane each time the combo reaches a
// multiple of the step, never in a lane a node is on, gone once it passes the
// player; shot by the aim ray it pays once, and the play's result carries
// that gold into the player's stored gold, with a short flash at the aim.
#include <gtest/gtest.h>

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "data/PlayRecords.h"
#include "ingame/GoTimeLine.h"
#include "ingame/GoldPickupFx.h"
#include "ingame/GoldSpawner.h"
#include "ingame/NodeGold.h"
#include "ingame/shooting/ShootingControllerV2.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/PoolManager.h"
#include "support/PlayWorld.h"

namespace vt::testing {
namespace {

class GoldSpawnerTest : public PlayWorld {
 protected:
  static constexpr float kLaneX[3] = {-1.25f, 0.0f, 1.25f};

  void SetUp() override {
    PlayWorld::SetUp();
    engine->BeginBatch();
    pools = GameObject::Create("Pools");
    PoolManager::CreatePool(GoldSpawner::POOL_NAME, BuildNodeGold, 4, pools);
    blocker = GameObject::Create("Node", pools);
    blocker->tag = "Node";
    blocker->transform().SetPosition({kLaneX[1], 1, 15});
    spawner = GameObject::Create("Gold")->AddComponent<GoldSpawner>();
    for (float x : kLaneX) {
      GameObject* lane = GameObject::Create("Lane");
      lane->transform().SetPosition({x, 1, 20});
      spawner->lanes.push_back(lane);
    }
    spawner->nodes = pools;
    spawner->comboStep = 20;
    spawner->laneHalfWidth = 0.6f;
    spawner->combo = [this] { return combo; };
    spawner->passDepth = [this] { return passDepth; };
    engine->EndBatch();
    Tick();
  }
  // Every gold object handed out, wherever the pool keeps it.
  std::vector<GameObject*> Flying() {
    std::vector<GameObject*> out;
    engine->ForEachObject([&out](GameObject& o) {
      if (o.activeInHierarchy() && o.CompareTag(NodeGold::kTag)) out.push_back(&o);
    });
    return out;
  }
  // The spawner looks at the combo on fixed steps: one step's worth of game time.
  void ComboTo(int value) {
    combo = value;
    Tick(1, Time::fixedDeltaTime());
  }
  // Depth a gold object covers in `seconds` of game time played at `fps`.
  float DepthCovered(double seconds, double fps) {
    ComboTo(combo + spawner->comboStep);
    const std::vector<GameObject*> gold = Flying();
    if (gold.empty()) return 0;
    GameObject* newest = gold.back();
    const float from = newest->transform().position().z;
    Tick(static_cast<int>(seconds * fps + 0.5), 1.0 / fps);
    return from - newest->transform().position().z;
  }

  GameObject* pools = nullptr;
  GameObject* blocker = nullptr;
  GoldSpawner* spawner = nullptr;
  int combo = 0;
  float passDepth = -100;
};

TEST_F(GoldSpawnerTest, GoldComesAtEveryComboStepInAFreeLaneOnly) {
  ComboTo(19);
  EXPECT_TRUE(Flying().empty());
  ComboTo(20);
  ASSERT_EQ(Flying().size(), 1u);
  EXPECT_FLOAT_EQ(Flying()[0]->transform().position().x, kLaneX[0]);
  ComboTo(39);
  EXPECT_EQ(Flying().size(), 1u) << "nothing between the steps";
  ComboTo(40);
  ASSERT_EQ(Flying().size(), 2u);
  for (GameObject* gold : Flying()) EXPECT_NE(gold->transform().position().x, kLaneX[1]) << "the node's lane";
  ComboTo(0);  // a miss
  ComboTo(20);
  EXPECT_EQ(Flying().size(), 3u) << "a new run earns again";
}

TEST_F(GoldSpawnerTest, ARewardWaitsForAFreeLaneAndIsDroppedAfterAWhile) {
  blocker->transform().SetPosition({0, 1, 15});
  spawner->laneHalfWidth = 2.0f;  // the node covers every lane
  ComboTo(20);
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(spawner->pending(), 1);
  spawner->laneHalfWidth = 0.6f;  // the node moved on
  Tick(1, Time::fixedDeltaTime());
  EXPECT_EQ(Flying().size(), 1u);
  spawner->laneHalfWidth = 2.0f;
  ComboTo(40);
  Tick(static_cast<int>(spawner->waitSeconds * 60) + 5);
  EXPECT_EQ(spawner->pending(), 0);
  EXPECT_EQ(Flying().size(), 1u);
}

TEST_F(GoldSpawnerTest, GoldThatPassesThePlayerAndGoldLeftAtTheFinishGoBackToThePool) {
  ComboTo(20);
  ASSERT_EQ(Flying().size(), 1u);
  passDepth = 19.5f;
  Tick(10);  // it flies towards the player, past the depth
  EXPECT_TRUE(Flying().empty());
  passDepth = -100;
  ComboTo(40);
  ASSERT_EQ(Flying().size(), 1u);
  GameEventManager::FinishSong.Invoke();
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(PoolManager::Stats(GoldSpawner::POOL_NAME).live, 0u);
}

TEST_F(GoldSpawnerTest, GoldFliesByGameTimeAtEveryFrameRate) {
  blocker->SetActive(false);
  passDepth = -1000;
  for (double fps : {30.0, 45.0, 60.0, 144.0, 240.0})
    EXPECT_NEAR(DepthCovered(1.0, fps), 7.0f, 7.0f * Time::fixedDeltaTime()) << fps << " fps";
}

TEST_F(GoldSpawnerTest, GoldStandsStillWhileTheGameIsStoppedAndFliesOnAfter) {
  ComboTo(20);
  ASSERT_EQ(Flying().size(), 1u);
  GameObject* gold = Flying()[0];
  const float z = gold->transform().position().z;
  // The pause and the revive panel both hold the game's time scale at 0.
  Time::SetTimeScale(0.f);
  Tick(120);
  EXPECT_FLOAT_EQ(gold->transform().position().z, z) << "two seconds of pause";
  ComboTo(40);
  EXPECT_EQ(Flying().size(), 1u) << "no gold is handed out while the game stands";
  Time::SetTimeScale(1.f);
  Tick(30);
  EXPECT_NEAR(z - gold->transform().position().z, 3.5f, 7.0f * Time::fixedDeltaTime());
}

TEST_F(GoldSpawnerTest, ShotGoldPaysOnceAndReachesTheStoredGold) {
  PlayNormal(0);
  int rewards = 0;
  GameEventManager::ComboRewardEvent.AddListener([&](int) { ++rewards; });
  engine->BeginBatch();
  GameObject* camera = GameObject::Create("Camera");
  camera->transform().SetPosition({kLaneX[0], 1, 0});
  GameObject* cross = GameObject::Create("CrossHair");
  cross->transform().SetPosition({kLaneX[0], 1, 5});
  auto* shooter = GameObject::Create("Shooting")->AddComponent<ShootingControllerV2>();
  shooter->camReference = camera;
  shooter->imgCrossHair = cross;
  shooter->combo = 25;
  GameObject* flash = GameObject::Create("Flash");
  flash->AddComponent<GoTimeLine>()->time = 0.5f;
  auto* pickupFx = GameObject::Create("PickupFx")->AddComponent<GoldPickupFx>();
  pickupFx->fx = flash;
  pickupFx->at = cross;
  engine->EndBatch();
  Tick();
  EXPECT_FALSE(flash->activeSelf()) << "the flash waits for a pickup";
  ComboTo(20);
  Tick(5);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(Flying().empty());
  EXPECT_TRUE(flash->activeSelf()) << "the pickup flashes at the aim";
  EXPECT_FLOAT_EQ(flash->transform().position().z, 5);
  Tick(40);
  EXPECT_FALSE(flash->activeSelf()) << "and the flash goes after its time";
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Play().stats.numberGoldRewardSlice, 25);
  const PlayResult result = Play().CurrentResult();
  EXPECT_EQ(result.gold, 25);
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 100);
  PlayRecords::Store(result, *data);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0), 125);
}

}  // namespace
}  // namespace vt::testing
