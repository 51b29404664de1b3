#include <gtest/gtest.h>

#include "core/GameEventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "services/AdsManager.h"
#include "support/ScriptedAdsClient.h"

namespace vt {
namespace {

struct Answers {
  int watched = 0, skipped = 0;
};

class AdsManagerTest : public ::testing::Test {
 protected:
  AdsManager* Make(std::deque<AdOutcome> outcomes, bool onAndroid) {
    auto client = std::make_unique<ScriptedAdsClient>(std::move(outcomes));
    scripted = client.get();
    auto* ads = GameObject::Create("Ads")->AddComponent<AdsManager>(std::move(client), onAndroid);
    engine.Step(1, 1.0 / 60);  // Start loads the first video
    return ads;
  }
  void ListenAsScreen(Answers& answers) {
    GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
    GameEventManager::OnRewardVideoSkippedEvent.RemoveAllListeners();
    GameEventManager::OnRewardVideoSuccessEvent.AddListener([&answers] { ++answers.watched; });
    GameEventManager::OnRewardVideoSkippedEvent.AddListener([&answers] { ++answers.skipped; });
  }
  void TearDown() override {
    GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
    GameEventManager::OnRewardVideoSkippedEvent.RemoveAllListeners();
  }

  Engine engine;
  ScriptedAdsClient* scripted = nullptr;
};

TEST_F(AdsManagerTest, OffAndroidEveryVideoCountsAsWatchedBeforeShowReturns) {
  auto* ads = Make({AdOutcome::Skipped}, false);
  Answers answers;
  ListenAsScreen(answers);
  ads->ShowVideoReward();
  EXPECT_EQ(answers.watched, 1);
  EXPECT_EQ(scripted->showCount, 0);
}

TEST_F(AdsManagerTest, OnlyTheLastAskingScreenIsAnswered) {
  auto* ads = Make({AdOutcome::Watched}, true);
  Answers first, second;
  ListenAsScreen(first);
  ListenAsScreen(second);
  ads->ShowVideoReward();
  EXPECT_EQ(first.watched, 0);
  EXPECT_EQ(second.watched, 1);
}

TEST_F(AdsManagerTest, ClientAnswersBecomeHubEventsAndTheNextVideoLoads) {
  auto* ads = Make({AdOutcome::NotReady, AdOutcome::Watched, AdOutcome::Skipped}, true);
  EXPECT_EQ(scripted->loadCount, 1);
  EXPECT_FALSE(ads->CheckNLoadVideoReward());  // not ready: a load starts
  EXPECT_EQ(scripted->loadCount, 2);
  EXPECT_TRUE(ads->CheckNLoadVideoReward());
  Answers answers;
  ListenAsScreen(answers);
  ads->ShowVideoReward();
  EXPECT_EQ(answers.watched, 1);
  EXPECT_EQ(scripted->loadCount, 3);  // reloaded after the completed video
  EXPECT_TRUE(ads->CheckNLoadVideoReward());
  ads->ShowVideoReward();
  EXPECT_EQ(answers.skipped, 1);
}

TEST_F(AdsManagerTest, SecondManagerDestroysItself) {
  auto* first = Make({AdOutcome::Watched}, false);
  auto* other = GameObject::Create("Ads2");
  auto handle = other->handle();
  other->AddComponent<AdsManager>(nullptr);
  engine.Step(1, 1.0 / 60);
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_EQ(AdsManager::GetInstance(), first);
}

}  // namespace
}  // namespace vt
