// The event hub: declaration table, call order, snapshot at raise, duplicate
// registrations and the skip rule for destroyed scene objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace vt {
namespace {

using Calls = std::vector<std::string>;

struct Listener {  // a plain object owner, never skipped
  Calls* calls;
  std::string id;
  void OnEvent() { calls->push_back(id); }
  void OnInt(int v) { calls->push_back(id + ":" + std::to_string(v)); }
};

class HubTest : public ::testing::Test {
 protected:
  void TearDown() override {
    GameEventManager::FinishSong.RemoveAllListeners();
    GameEventManager::PlaySongEvent.RemoveAllListeners();
    GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
    GameEventManager::NodeCreateEvent.RemoveAllListeners();
    GameEventManager::NodeBreakFx.RemoveAllListeners();
    GameEventManager::PlayMyMusicEvent.RemoveAllListeners();
  }
  Calls calls;
};

TEST(GameEventTable, EventsSitAtTheirPlacesWithTheirPayloads) {
  struct Case {
    int place;
    const char* name;
    GameEventKind kind;
  };
  const Case cases[] = {
      {1, "OnGotGiftProcess", GameEventKind::Int},       {5, "OnNormalLoadFileFinish", GameEventKind::None},
      {7, "DownloadFinishEvent", GameEventKind::Bool},   {22, "FinishSong", GameEventKind::None},
      {37, "NodeBreakFx", GameEventKind::Position},      {42, "PlaySongEvent", GameEventKind::Int},
      {45, "RatePointChangeEvent", GameEventKind::IntInt}, {47, "UpdateZGoalEffectEvent", GameEventKind::Float},
      {48, "ActiveSlideEvent", GameEventKind::FloatInt}, {49, "FileSelectedEvent", GameEventKind::String},
      {52, "PlayMyMusicEvent2", GameEventKind::String},  {66, "OnPlayerRevive", GameEventKind::Bool},
      {69, "OnUpdatePoint", GameEventKind::Int},
  };
  for (const Case& c : cases) {
    const GameEventInfo& info = GameEventManager::kEvents[c.place - 1];
    EXPECT_STREQ(info.name, c.name) << "place " << c.place;
    EXPECT_EQ(info.kind, c.kind) << c.name;
    EXPECT_EQ(static_cast<int>(info.id), c.place) << c.name;
  }
}

TEST_F(HubTest, ListenersRunInRegistrationOrderWithThePayload) {
  Listener a{&calls, "a"}, b{&calls, "b"};
  GameEventManager::PlaySongEvent.AddListener(&b, &Listener::OnInt);
  GameEventManager::PlaySongEvent.AddListener(&a, &Listener::OnInt);
  GameEventManager::PlaySongEvent.Invoke(7);
  EXPECT_EQ(calls, (Calls{"b:7", "a:7"}));

  std::vector<std::pair<int, int>> pairs;
  GameEventManager::NodeCreateEvent.AddListener([&](int lane, int index) { pairs.emplace_back(lane, index); });
  GameEventManager::NodeCreateEvent.Invoke(3, 120);
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{3, 120}}));

  Vec3 got;
  GameEventManager::NodeBreakFx.AddListener([&](Vec3 p) { got = p; });
  GameEventManager::NodeBreakFx.Invoke({1, 2, 3});
  EXPECT_EQ(got, Vec3(1, 2, 3));
}

TEST_F(HubTest, DuplicateRegistrationIsCalledTwiceAndRemovedOneAtATime) {
  Listener a{&calls, "a"};
  Listener other{&calls, "other"};
  GameEventManager::FinishSong.AddListener(&a, &Listener::OnEvent);
  GameEventManager::FinishSong.AddListener(&a, &Listener::OnEvent);
  GameEventManager::FinishSong.Invoke();
  EXPECT_EQ(calls, (Calls{"a", "a"}));

  calls.clear();
  GameEventManager::FinishSong.RemoveListener(&other, &Listener::OnEvent);  // not registered: no effect
  GameEventManager::FinishSong.RemoveListener(&a, &Listener::OnEvent);
  GameEventManager::FinishSong.Invoke();
  EXPECT_EQ(calls, (Calls{"a"}));
}

struct SelfRemover {
  Calls* calls;
  void OnEvent() {
    calls->push_back("remover");
    GameEventManager::FinishSong.RemoveListener(this, &SelfRemover::OnEvent);
  }
};

struct Adder {
  Calls* calls;
  Listener* late;
  void OnEvent() {
    calls->push_back("adder");
    GameEventManager::FinishSong.AddListener(late, &Listener::OnEvent);
  }
};

TEST_F(HubTest, RaiseUsesTheListAsItWasWhenTheRaiseStarted) {
  Listener after{&calls, "after"}, late{&calls, "late"};
  SelfRemover remover{&calls};
  Adder adder{&calls, &late};
  GameEventManager::FinishSong.AddListener(&remover, &SelfRemover::OnEvent);
  GameEventManager::FinishSong.AddListener(&adder, &Adder::OnEvent);
  GameEventManager::FinishSong.AddListener(&after, &Listener::OnEvent);

  GameEventManager::FinishSong.Invoke();
  EXPECT_EQ(calls, (Calls{"remover", "adder", "after"}));

  calls.clear();
  GameEventManager::FinishSong.RemoveListener(&adder, &Adder::OnEvent);
  GameEventManager::FinishSong.Invoke();
  EXPECT_EQ(calls, (Calls{"after", "late"}));
}

// A screen that asks for a rewarded video: clears the event, then registers
// itself, and clears it again from inside its handler.
struct VideoAsker {
  Calls* calls;
  std::string id;
  void Ask() {
    GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
    GameEventManager::OnRewardVideoSuccessEvent.AddListener(this, &VideoAsker::OnReward);
  }
  void OnReward() {
    GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
    calls->push_back(id);
  }
};

TEST_F(HubTest, OnlyTheLastScreenToAskForAVideoIsAnswered) {
  VideoAsker first{&calls, "first"}, second{&calls, "second"};
  Listener bystander{&calls, "bystander"};
  first.Ask();
  second.Ask();
  GameEventManager::OnRewardVideoSuccessEvent.Invoke();
  EXPECT_EQ(calls, (Calls{"second"}));

  // Clearing inside a handler leaves the rest of that raise intact.
  calls.clear();
  second.Ask();
  GameEventManager::OnRewardVideoSuccessEvent.AddListener(&bystander, &Listener::OnEvent);
  GameEventManager::OnRewardVideoSuccessEvent.Invoke();
  EXPECT_EQ(calls, (Calls{"second", "bystander"}));
  calls.clear();
  GameEventManager::OnRewardVideoSuccessEvent.Invoke();
  EXPECT_TRUE(calls.empty());
}

TEST_F(HubTest, NestedRaiseOfTheSameEventKeepsBothSnapshots) {
  int depth = 0;
  GameEventManager::PlaySongEvent.AddListener([&](int v) {
    calls.push_back("outer:" + std::to_string(v));
    if (depth++ == 0) GameEventManager::PlaySongEvent.Invoke(v + 1);
  });
  Listener tail{&calls, "tail"};
  GameEventManager::PlaySongEvent.AddListener(&tail, &Listener::OnInt);
  GameEventManager::PlaySongEvent.Invoke(1);
  EXPECT_EQ(calls, (Calls{"outer:1", "outer:2", "tail:2", "tail:1"}));
}

// A scene object that registers when it wakes and never removes itself.
class FinishListener : public Component {
 public:
  FinishListener(Calls& calls, std::string id) : calls_(calls), id_(std::move(id)) {}
  void Awake() override { GameEventManager::FinishSong.AddListener(this, &FinishListener::OnFinishSong); }
  void OnFinishSong() { calls_.push_back(id_); }

 private:
  Calls& calls_;
  std::string id_;
};

TEST_F(HubTest, AfterASceneReloadOnlyLiveObjectsAndPersistentManagersHearTheEvent) {
  Listener plain{&calls, "plain"};
  GameEventManager::FinishSong.AddListener(&plain, &Listener::OnEvent);
  {
    Engine engine;
    int generation = 0;
    SceneManager::RegisterScene("InGame", [&](Scene&) {
      ++generation;
      GameObject* node = GameObject::Create("Node");
      node->AddComponent<FinishListener>(calls, "node" + std::to_string(generation));
    });
    GameObject* manager = GameObject::Create("GameManager");
    manager->AddComponent<FinishListener>(calls, "manager");
    GameObject::DontDestroyOnLoad(manager);

    ASSERT_TRUE(SceneManager::LoadScene("InGame"));
    engine.Step(1, 0.016);
    GameEventManager::FinishSong.Invoke();
    EXPECT_EQ(calls, (Calls{"plain", "manager", "node1"}));

    calls.clear();
    ASSERT_TRUE(SceneManager::LoadScene("InGame"));
    engine.Step(1, 0.016);
    EXPECT_EQ(GameEventManager::FinishSong.ListenerCount(), 4u);  // the stale one stays registered
    GameEventManager::FinishSong.Invoke();
    EXPECT_EQ(calls, (Calls{"plain", "manager", "node2"}));
  }
  // With the engine gone every scene owner is dead; the plain owner is still called.
  calls.clear();
  GameEventManager::FinishSong.Invoke();
  EXPECT_EQ(calls, (Calls{"plain"}));
}

// A display that listens only while it is active.
class MissDisplay : public Component {
 public:
  int shown = 0;
  void OnEnable() override { GameEventManager::FinishSong.AddListener(this, &MissDisplay::OnMiss); }
  void OnDisable() override { GameEventManager::FinishSong.RemoveListener(this, &MissDisplay::OnMiss); }
  void OnMiss() { ++shown; }
};

TEST_F(HubTest, InactiveDisplayIsLeftOutWhileManagersStillCount) {
  Engine engine;
  Listener manager{&calls, "manager"};
  GameEventManager::FinishSong.AddListener(&manager, &Listener::OnEvent);
  GameObject* hud = GameObject::Create("GameUI");
  auto* display = hud->AddComponent<MissDisplay>();
  hud->SetActive(false);
  GameEventManager::FinishSong.Invoke();
  EXPECT_EQ(calls, (Calls{"manager"}));
  EXPECT_EQ(display->shown, 0);
  hud->SetActive(true);
  GameEventManager::FinishSong.Invoke();
  EXPECT_EQ(display->shown, 1);
  EXPECT_EQ(GameEventManager::FinishSong.ListenerCount(), 2u);
}

TEST_F(HubTest, FunctionListenersAreRemovedByTheirKey) {
  ListenerKey k1 = GameEventManager::PlayMyMusicEvent.AddListener([&](const std::string& p) { calls.push_back("1" + p); });
  GameEventManager::PlayMyMusicEvent.AddListener([&](const std::string& p) { calls.push_back("2" + p); });
  GameEventManager::PlayMyMusicEvent.RemoveListener(k1);
  GameEventManager::PlayMyMusicEvent.Invoke("/a.mp3");
  EXPECT_EQ(calls, (Calls{"2/a.mp3"}));
}

}  // namespace
}  // namespace vt
