// The interface in the real in-game scene: pausing holds the song and every
// node where it is, resuming counts 3, 2, 1 in real time before they go on;
// the last heart opens the revive panel over a frozen play.
#include <gtest/gtest.h>

#include <map>

#include "app/AppFixture.h"
#include "app/GameSession.h"
#include "ingame/GameManager.h"
#include "ingame/Node.h"
#include "ingame/NoteController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "rewards/EndGameUI.h"
#include "rewards/ReviveUI.h"
#include "ui/GameUI.h"
#include "ui/UiRoot.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

constexpr double kDt = 1.0 / 60.0;

class InGameHudTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    GameSessionOptions options;
    options.headlessAudio = true;
    options.seed = 3;
    session_ = GameSession::Start(options);
    ASSERT_NE(session_, nullptr);
    Input::InjectWindowEvent({WindowEventKind::Resized, 1280, 720});
    engine().Tick(0);
    std::string error;
    ASSERT_TRUE(session_->StartOwnMusicPlay(WriteSong("beats.wav", 20.0, 0.5), 0, &error)) << error;
    for (int i = 0; i < 10 && !NoteController::GetInstance(); ++i) engine().Tick(kDt);
    ASSERT_NE(NoteController::GetInstance(), nullptr);
    Input::InjectKeyDown(Key::Space);  // the start prompt
    engine().Tick(kDt);
    Input::InjectKeyUp(Key::Space);
    engine().ForEachObject([this](GameObject& obj) {
      if (auto* c = obj.GetComponent<GameUI>()) ui_ = c;
      if (auto* c = obj.GetComponent<ReviveUI>()) revive_ = c;
    });
    ASSERT_NE(ui_, nullptr);
    ASSERT_NE(revive_, nullptr);
  }
  void TearDown() override {
    session_.reset();
    AppFixture::TearDown();
  }
  Engine& engine() { return session_->engine(); }
  int Frame() const { return NoteController::GetInstance()->musicAnalyzer->currentFrame(); }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += kDt) engine().Tick(kDt);
  }
  std::map<const Node*, Vec3> NodesInFlight() {
    std::map<const Node*, Vec3> nodes;
    engine().ForEachObject([&nodes](GameObject& obj) {
      if (auto* n = obj.GetComponent<Node>(); n && n->inPlay()) nodes[n] = obj.transform().position();
    });
    return nodes;
  }

  std::unique_ptr<GameSession> session_;
  GameUI* ui_ = nullptr;
  ReviveUI* revive_ = nullptr;
};

TEST_F(InGameHudTest, PauseHoldsSongAndNodesAndResumeCountsDownInRealTime) {
  Run(6.0);
  ASSERT_TRUE(ui_->gameObject()->activeInHierarchy());
  ASSERT_FALSE(NodesInFlight().empty());
  Input::InjectKeyDown(Key::Escape);
  engine().Tick(kDt);
  Input::InjectKeyUp(Key::Escape);
  ASSERT_TRUE(ui_->isPaused());
  EXPECT_TRUE(ui_->goPausePanel->activeInHierarchy());
  const auto nodes = NodesInFlight();
  Run(0.3);  // the sound already on its way to the speaker plays out
  EXPECT_EQ(NodesInFlight(), nodes);
  const int frame = Frame();
  Run(2.0);
  EXPECT_EQ(Frame(), frame);
  EXPECT_EQ(NodesInFlight(), nodes);

  ui_->OnClickResume();
  EXPECT_FALSE(ui_->goPausePanel->activeInHierarchy());
  Run(2.9);
  EXPECT_TRUE(ui_->isCountingDown());
  EXPECT_EQ(Frame(), frame);
  EXPECT_EQ(NodesInFlight(), nodes);
  Run(0.3);
  EXPECT_FALSE(ui_->isPaused());
  Run(0.5);
  EXPECT_GT(Frame(), frame);
}

TEST_F(InGameHudTest, LastHeartOpensTheRevivePanelOverAFrozenPlay) {
  Run(3.0);
  GameEventManager::OnPlayerDie.Invoke();
  EXPECT_TRUE(revive_->gameObject()->activeInHierarchy());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Run(0.3);
  const int frame = Frame();
  Run(1.0);
  EXPECT_EQ(Frame(), frame);
  // Escape does not pause a frozen play.
  Input::InjectKeyDown(Key::Escape);
  engine().Tick(kDt);
  Input::InjectKeyUp(Key::Escape);
  EXPECT_FALSE(ui_->isPaused());
}

TEST_F(InGameHudTest, ReplayFromTheEndPanelPlaysTheSameOwnSongAfresh) {
  Run(3.0);
  const AudioClipPtr clip = session_->CurrentPlay().clip;
  GameEventManager::OnPlayerDie.Invoke();
  EndGameUI* end = nullptr;
  engine().ForEachObject([&end](GameObject& obj) {
    if (auto* c = obj.GetComponent<EndGameUI>()) end = c;
  });
  ASSERT_NE(end, nullptr);
  for (int i = 0; i < 60 * 20 && !end->buttonsShown(); ++i) engine().Tick(kDt);  // no revive: the time runs out
  ASSERT_TRUE(end->buttonsShown());
  EXPECT_EQ(end->txtTitleSong->text, "beats");  // its title in the own-music list: an untagged file keeps its name
  ui_->OnClickReplay();
  engine().Tick(kDt);
  engine().Tick(kDt);
  ReviveUI* revive = nullptr;
  engine().ForEachObject([&revive](GameObject& obj) {
    if (auto* c = obj.GetComponent<ReviveUI>()) revive = c;
  });
  ASSERT_NE(revive, nullptr);
  EXPECT_NE(revive, revive_);
  EXPECT_EQ(revive->numRevive, 3);
  GameManager* gm = GameManager::GetInstance();
  EXPECT_EQ(gm->gameType, ModePlay::LocalFile);
  EXPECT_EQ(gm->GetPlayerPoint(), 0);
  EXPECT_EQ(gm->GetCurrComboCount(), 0);
  EXPECT_EQ(session_->CurrentPlay().clip, clip);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

// The end panel by keys alone: the arrows move between REPLAY and HOME (the
// HUD keeps them for steering only while no panel is open).
TEST_F(InGameHudTest, TheEndPanelsButtonsAreReachedByArrows) {
  Run(3.0);
  GameEventManager::OnPlayerDie.Invoke();
  EndGameUI* end = nullptr;
  engine().ForEachObject([&end](GameObject& obj) {
    if (auto* c = obj.GetComponent<EndGameUI>()) end = c;
  });
  ASSERT_NE(end, nullptr);
  for (int i = 0; i < 60 * 20 && !end->buttonsShown(); ++i) engine().Tick(kDt);
  ASSERT_TRUE(end->buttonsShown());
  Run(1.0);
  auto focused = [] {
    for (UiRoot* root : UiRoot::ActiveRoots())
      if (auto* c = dynamic_cast<Component*>(root->focused()); c && root->showsFocus()) return c->gameObject()->name;
    return std::string();
  };
  auto press = [this](Key key) {
    Input::InjectKeyDown(key);
    engine().Tick(kDt);
    Input::InjectKeyUp(key);
    engine().Tick(kDt);
  };
  press(Key::Right);  // the first key shows the ring on REPLAY
  press(Key::Right);
  EXPECT_EQ(focused(), "Home");
  press(Key::Left);
  EXPECT_EQ(focused(), "Replay");
}

}  // namespace
}  // namespace vt
