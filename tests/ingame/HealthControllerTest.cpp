#include <gtest/gtest.h>

#include <vector>

#include "core/GameEventManager.h"
#include "ingame/HealthController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/PlayWorld.h"

namespace vt {
namespace {

class HealthControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<GameObject*> icons;
    for (int i = 0; i < 3; ++i) icons.push_back(GameObject::Create("Heart" + std::to_string(i)));
    health = GameObject::Create("Health")->AddComponent<HealthController>(icons);
    dieKey = GameEventManager::OnPlayerDie.AddListener([this] { ++deaths; });
    engine.Step(60, 1.0 / 60);  // one second of play: Start has run
  }
  void TearDown() override { GameEventManager::OnPlayerDie.RemoveListener(dieKey); }

  void Advance(double seconds) { engine.Step(static_cast<int>(seconds * 100 + 0.5), 0.01); }
  std::vector<bool> Icons() const {
    std::vector<bool> shown;
    for (GameObject* icon : health->hearths) shown.push_back(icon->activeSelf());
    return shown;
  }

  Engine engine;
  HealthController* health = nullptr;
  ListenerKey dieKey = 0;
  int deaths = 0;
};

TEST_F(HealthControllerTest, MissesHalfASecondApartCostOneHeartAndASecondAndAHalfTwo) {
  Advance(0.5);
  GameEventManager::PlayerMissNodeEvent.Invoke();
  Advance(0.5);
  GameEventManager::PlayerMissNodeEvent.Invoke();
  EXPECT_EQ(health->currHearth(), 2);
  EXPECT_EQ(Icons(), (std::vector<bool>{true, true, false}));
  Advance(1.5);
  GameEventManager::PlayerMissNodeEvent.Invoke();
  EXPECT_EQ(health->currHearth(), 1);
  EXPECT_EQ(Icons(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(deaths, 0);
}

TEST_F(HealthControllerTest, LastHeartRaisesTheDeathAndAReviveGivesOneBackWithImmunity) {
  for (int i = 0; i < 3; ++i) {
    Advance(1.1);
    GameEventManager::PlayerMissNodeEvent.Invoke();
  }
  EXPECT_EQ(health->currHearth(), 0);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(Icons(), (std::vector<bool>{false, false, false}));

  // The revive panel holds the time scale at 0: real seconds pass, game time does not.
  Time::SetTimeScale(0.f);
  Advance(5.0);
  GameEventManager::OnPlayerRevive.Invoke(true);
  Time::SetTimeScale(1.f);
  EXPECT_EQ(health->currHearth(), 1);
  EXPECT_EQ(Icons(), (std::vector<bool>{true, false, false}));
  Advance(0.8);
  GameEventManager::PlayerMissNodeEvent.Invoke();
  EXPECT_EQ(health->currHearth(), 1) << "within the second after the revive";
  Advance(0.3);
  GameEventManager::PlayerMissNodeEvent.Invoke();
  EXPECT_EQ(health->currHearth(), 0);
  EXPECT_EQ(deaths, 2);
}

TEST_F(HealthControllerTest, ImmunityIsMeasuredInGameTime) {
  Advance(1.1);
  GameEventManager::PlayerMissNodeEvent.Invoke();
  Time::SetTimeScale(0.f);
  Advance(3.0);
  GameEventManager::PlayerMissNodeEvent.Invoke();
  Time::SetTimeScale(1.f);
  EXPECT_EQ(health->currHearth(), 2);
  GameEventManager::OnPlayerRevive.Invoke(false);
  EXPECT_EQ(health->currHearth(), 2);
}

TEST_F(HealthControllerTest, DestroyedControllerNoLongerListens) {
  const std::size_t before = GameEventManager::PlayerMissNodeEvent.ListenerCount();
  GameObject::DestroyImmediate(health->gameObject());
  EXPECT_EQ(GameEventManager::PlayerMissNodeEvent.ListenerCount(), before - 1);
}

// The tutorial's teaching play, prepared by the game manager as the first start does.
class TeachingHealthTest : public testing::PlayWorld {
 protected:
  void StartHearts(bool teaching) {
    gm->PreparePlay(teaching ? PlayRequest::Teaching(1) : PlayRequest::Catalogue(1, 0));
    health = GameObject::Create("Health")->AddComponent<HealthController>();
    dieKey = GameEventManager::OnPlayerDie.AddListener([this] { ++deaths; });
    Tick(60);
  }
  // A miss every `gap` seconds of game time, `count` times; the hearts after each.
  std::vector<int> MissEvery(double gap, int count) {
    std::vector<int> hearts;
    for (int i = 0; i < count; ++i) {
      Tick(static_cast<int>(gap * 100 + 0.5), 0.01);
      GameEventManager::PlayerMissNodeEvent.Invoke();
      hearts.push_back(health->currHearth());
    }
    return hearts;
  }
  HealthController* health = nullptr;
  ListenerKey dieKey = 0;
  int deaths = 0;
};

TEST_F(TeachingHealthTest, TeachingHeartsGoSlowlyAndTheFirstPassKeepsTheLastOne) {
  StartHearts(true);
  EXPECT_FLOAT_EQ(health->timeImmortal(), GameManager::kTeachingHeartImmunity);
  // Misses two seconds apart fall inside the teaching play's longer immunity.
  EXPECT_EQ(MissEvery(2.0, 3), (std::vector<int>{2, 2, 1}));
  // A player who never steers loses no more: the first pass cannot be lost.
  EXPECT_EQ(MissEvery(3.5, 4), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(deaths, 0);
  // The faster replays play by the usual rules.
  Play().EndlessLevel = 1;
  EXPECT_EQ(MissEvery(3.5, 1), (std::vector<int>{0}));
  EXPECT_EQ(deaths, 1);
}

TEST_F(TeachingHealthTest, ACataloguePlayKeepsTheSecondOfImmunityAndCanBeLost) {
  StartHearts(false);
  EXPECT_FLOAT_EQ(health->timeImmortal(), Hearts::timeImmortal);
  EXPECT_EQ(MissEvery(1.5, 3), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace vt
