// A whole play in a real window, to the end and back: the bot lets three
// hearts go, the player revives with gold, dies again and lets the revive
// timer run out; the end panel and then the reward panel open, and going home
// leaves the gold and the song's best score stored.
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/AutoplayBot.h"
#include "app/GameFrame.h"
#include "app/GameSession.h"
#include "core/PrefsKey.h"
#include "data/HandleJson.h"
#include "ingame/GameManager.h"
#include "music/MusicImporter.h"
#include "platform/app/AppRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "rewards/EndGameUI.h"
#include "rewards/ReviveUI.h"
#include "rewards/RewardPanelUI.h"
#include "support/Xvfb.h"
#include "ui/GameUI.h"

namespace vt {
namespace {

template <typename T>
T* Find(Engine& engine) {
  T* found = nullptr;
  engine.ForEachObject([&found](GameObject& obj) {
    if (auto* c = obj.GetComponent<T>(); c && !found) found = c;
  });
  return found;
}

bool Shown(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }

class EndOfPlayWindowTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    if (!xvfb_.Started()) GTEST_SKIP() << xvfb_.Problem();
  }
  test::ScopedXvfb xvfb_{1280, 720};
};

TEST_F(EndOfPlayWindowTest, DieReviveByGoldDieAgainThenEndRewardsAndHome) {
  const auto song = WriteSong("end.wav", 30.0, 0.35);
  PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 1000);
  GameSessionOptions options;
  options.headlessAudio = true;
  options.seed = 6;
  auto session = GameSession::Start(options);
  ASSERT_NE(session, nullptr);
  GameManager::GetInstance()->FirstLogin(false);  // home opens the song map, not the first-start play
  std::string error;
  ASSERT_TRUE(session->StartOwnMusicPlay(song, 0, &error)) << error;
  Engine& engine = session->engine();

  GameFrame frame(*session);
  AutoplayBot bot(0.5, 6, {1280, 720});  // takes some nodes, lets others go
  enum class Stage { Playing, RevivedOnce, WaitingForTimeout, EndPanel, RewardPanel, Home } stage = Stage::Playing;
  int deaths = 0;
  bool reviveOpen = false;
  int pointsAtEnd = -1;
  double stageSeconds = 0;
  RunOptions run;
  run.window.width = 1280;
  run.window.height = 720;
  run.quitAfterSeconds = 60;
  RunWindowedLoop(run, [&](FrameContext& context) {
    if (context.frameIndex == 4) bot.Touch();
    if (context.frameIndex > 4 && stage < Stage::EndPanel) bot.Step(engine);
    frame(context);
    stageSeconds += context.realDeltaSeconds;
    auto* revive = Find<ReviveUI>(engine);
    const bool open = Shown(revive);
    if (open && !reviveOpen) {
      ++deaths;
      if (deaths == 1) {
        revive->OnclickCashRevive();
        stage = Stage::RevivedOnce;
      } else {
        stage = Stage::WaitingForTimeout;  // the decision time runs out
      }
    }
    reviveOpen = open;
    auto* end = Find<EndGameUI>(engine);
    if (stage == Stage::WaitingForTimeout && Shown(end)) {
      stage = Stage::EndPanel;
      pointsAtEnd = GameManager::GetInstance()->GetPlayerPoint();
    }
    auto* reward = Find<RewardPanelUI>(engine);
    if (stage == Stage::EndPanel && reward && reward->isOpened() && end && end->buttonsShown()) {
      stage = Stage::RewardPanel;
      stageSeconds = 0;
    }
    if (stage == Stage::RewardPanel && stageSeconds > 1.0) {
      if (auto* ui = Find<GameUI>(engine)) ui->OnClickHome();
      stage = Stage::Home;
      stageSeconds = 0;
    }
    if (stage == Stage::Home && stageSeconds > 1.5) context.quitRequested = true;
  });

  EXPECT_EQ(stage, Stage::Home) << "deaths " << deaths;
  EXPECT_EQ(deaths, 2);
  ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
  const int gold = PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0);
  EXPECT_LE(gold, 1000 - 100 + 60);  // one gold revive; at most the star bonus back
  EXPECT_LT(gold, 1000);
  EXPECT_GT(pointsAtEnd, 0);
  EXPECT_EQ(HandleJson::GetScoreByPath(MusicImporter::LocationOf(song.string())), pointsAtEnd);
}

}  // namespace
}  // namespace vt
