// Scene loading: old objects destroyed, persistent ones kept, whole scene built
// before it wakes, in-frame and asynchronous loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace vt {
namespace {

using Log = std::vector<std::string>;

class Named : public Component {
 public:
  Named(Log& log, std::string id) : log_(log), id_(std::move(id)) {}
  void Awake() override {
    // Every object of the scene already exists when the first one wakes.
    bool partnerThere = SceneManager::GetActiveScene()->Find("partner") != nullptr;
    log_.push_back(id_ + ":Awake" + (partnerThere ? "" : " alone"));
  }
  void OnDestroy() override { log_.push_back(id_ + ":OnDestroy"); }

 private:
  Log& log_;
  std::string id_;
};

class SceneLoader : public Component {
 public:
  explicit SceneLoader(std::string target) : target_(std::move(target)) {}
  void Update() override {
    if (!done_) SceneManager::LoadScene(target_);
    done_ = true;
  }

 private:
  std::string target_;
  bool done_ = false;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::RegisterScene("Home", [this](Scene&) {
      GameObject::Create("menu")->AddComponent<Named>(log, "menu");
      GameObject::Create("partner");
    });
    SceneManager::RegisterScene("InGame", [this](Scene&) {
      GameObject::Create("lane")->AddComponent<Named>(log, "lane");
      GameObject::Create("partner");
    });
  }
  Log log;
  Engine engine;
};

TEST_F(SceneTest, LoadingDestroysTheOldSceneAndKeepsPersistentObjects) {
  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  GameObject* manager = GameObject::Create("GameManager");
  manager->AddComponent<Named>(log, "manager");
  GameObject::DontDestroyOnLoad(manager);
  GameObject* menu = SceneManager::GetActiveScene()->Find("menu");
  ASSERT_NE(menu, nullptr);
  ObjectHandle menuHandle = menu->handle();
  log.clear();

  ASSERT_TRUE(SceneManager::LoadScene("InGame"));
  EXPECT_EQ(log, (Log{"menu:OnDestroy", "lane:Awake"}));
  EXPECT_FALSE(menuHandle.IsAlive());
  EXPECT_TRUE(manager->handle().IsAlive());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "InGame");
  EXPECT_EQ(SceneManager::GetActiveScene()->Find("menu"), nullptr);
  EXPECT_EQ(engine.liveObjectCount(), 3u);  // manager, lane, partner
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndLogged) {
  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  ScopedLogCapture capture;
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(capture.Contains("Nowhere"));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
}

TEST_F(SceneTest, LoadRequestedDuringAFrameSwitchesAtItsEnd) {
  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  GameObject::Create("loader")->AddComponent<SceneLoader>("InGame");
  log.clear();
  engine.Step(1, 0.02);
  EXPECT_EQ(log, (Log{"menu:OnDestroy", "lane:Awake"}));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "InGame");
}

class LoadOnAwake : public Component {
 public:
  void Awake() override { SceneManager::LoadScene("Home"); }
};

TEST_F(SceneTest, SceneAskingForAnotherWhileWakingGetsItAfterwards) {
  SceneManager::RegisterScene("Loading", [](Scene&) {
    GameObject::Create("first")->AddComponent<LoadOnAwake>();
    GameObject::Create("second")->AddComponent<LoadOnAwake>();
  });
  ASSERT_TRUE(SceneManager::LoadScene("Loading"));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
  EXPECT_EQ(log, (Log{"menu:Awake"}));
}

TEST_F(SceneTest, AsyncLoadCompletesOverFramesWithProgress) {
  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  engine.SetAsyncLoadFrames(3);
  auto op = SceneManager::LoadSceneAsync("InGame");
  ASSERT_NE(op, nullptr);
  bool completed = false;
  op->completed = [&] { completed = true; };
  op->allowSceneActivation = false;
  engine.Step(5, 0.02);
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
  op->allowSceneActivation = true;
  engine.Step(1, 0.02);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "InGame");
}

}  // namespace
}  // namespace vt
