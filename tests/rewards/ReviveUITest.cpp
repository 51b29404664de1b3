// The revive panel: its decision countdown and the revive countdown run in
// real time while the play is frozen; video and gold revives, the alerts, and
// the end panel when no revive is left.
#include <gtest/gtest.h>

#include "RewardWorld.h"
#include "core/StringDictionary.h"
#include "rewards/ReviveUI.h"
#include "ui/UiButton.h"

namespace vt::testing {
namespace {

class ReviveUITest : public RewardWorld {
 protected:
  void Build() {
    GameObject* root = MakeScene();
    engine->BeginBatch();
    endPanel = GameObject::Create("EndPanel", root);
    GameObject* panel = GameObject::Create("Revive", root);
    revive = panel->AddComponent<ReviveUI>();
    revive->goEndPnl = endPanel;
    revive->alertInGame = alert;
    revive->goMain = GameObject::Create("Main", panel);
    revive->txtCounter = GameObject::Create("Counter", revive->goMain)->AddComponent<UiText>();
    revive->btnReviveVid = GameObject::Create("Video", revive->goMain)->AddComponent<UiButton>();
    revive->txtCounterRevive = GameObject::Create("ReviveCounter", panel)->AddComponent<UiText>();
    engine->EndBatch();
    panel->SetActive(false);
    endPanel->SetActive(false);
    GameEventManager::OnPlayerRevive.AddListener([this](bool ok) {
      if (ok) ++revives;
    });
  }
  // The last heart goes: the play hears it first, then the panel opens.
  void Die() {
    GameEventManager::OnPlayerDie.Invoke();
    revive->gameObject()->SetActive(true);
  }
  bool PanelOpen() const { return revive->gameObject()->activeSelf(); }
  bool EndOpen() const { return endPanel->activeSelf(); }
  // Real seconds from now until `done`.
  template <typename Pred>
  double SecondsUntil(Pred done, double max = 20) {
    const double start = Time::unscaledTime();
    return TickUntil(done, max) - start;
  }

  GameObject* endPanel = nullptr;
  ReviveUI* revive = nullptr;
  int revives = 0;
};

TEST_F(ReviveUITest, DecisionCountdownStartsAtFiveWithAVideoAndThreeWithoutAndEndsThePlay) {
  struct Case {
    AdOutcome ad;
    const char* first;
    double endAfter;  // seconds: the count's last second ends it, no "0" held
  };
  for (const Case& c : {Case{AdOutcome::Watched, "5", 5.0}, Case{AdOutcome::NotReady, "3", 3.0}}) {
    SCOPED_TRACE(c.first);
    TearDown();
    SetUp();
    UseAds({c.ad});
    Build();
    Die();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(revive->txtCounter->text, c.first);
    EXPECT_TRUE(revive->btnReviveVid->gameObject()->activeSelf());
    bool sawZero = false;
    const double took = SecondsUntil([&] {
      sawZero |= revive->txtCounter->text == "0";
      return EndOpen();
    });
    EXPECT_FALSE(sawZero);
    EXPECT_NEAR(took, c.endAfter, 0.05);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(revives, 0);
  }
}

TEST_F(ReviveUITest, VideoNotReadyTellsThePlayerAndTheCountdownGoesOn) {
  UseAds({AdOutcome::NotReady});
  Build();
  Die();
  revive->OnClickVideoRevive();
  EXPECT_TRUE(alert->isShown());
  EXPECT_EQ(alert->txtContent->text, "Video not available");
  EXPECT_TRUE(alert->btnSingleOk->activeSelf());
  EXPECT_FALSE(revive->isViewVideo);
  EXPECT_NEAR(SecondsUntil([&] { return EndOpen(); }), 3.0, 0.05);
}

TEST_F(ReviveUITest, WatchedVideoRevivesAfterThreeTwoOneZero) {
  UseAds({AdOutcome::Watched});
  Build();
  Die();
  revive->OnClickVideoRevive();
  EXPECT_TRUE(revive->isReviving());
  EXPECT_FALSE(revive->goMain->activeSelf());
  EXPECT_EQ(revive->txtCounterRevive->text, "3");
  std::vector<std::string> shown{"3"};
  const double took = SecondsUntil([&] {
    if (shown.back() != revive->txtCounterRevive->text) shown.push_back(revive->txtCounterRevive->text);
    return revives > 0;
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_NEAR(took, 3.0, 0.05);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(revive->numRevive, 2);
  Tick(600);  // the decision countdown died with the panel
  EXPECT_FALSE(EndOpen());
}

TEST_F(ReviveUITest, SkippedVideoEndsThePlayAtOnce) {
  UseAds({AdOutcome::Skipped});
  Build();
  Die();
  revive->OnClickVideoRevive();
  EXPECT_TRUE(EndOpen());
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(revives, 0);
}

TEST_F(ReviveUITest, GoldReviveWithEnoughGoldPaysAndRevives) {
  UseAds({AdOutcome::Watched});
  Build();
  gm->playerInfo->SetGold(250);
  Die();
  revive->OnclickCashRevive();
  EXPECT_EQ(gm->GetCurrGold(), 150);
  EXPECT_NEAR(SecondsUntil([&] { return revives > 0; }), 3.0, 0.05);
}

// Too little gold changes nothing: the shortage alert shows, the counter
// holds while it is open, and after OK the panel counts on with every way
// out open: declining, letting the time run out, or Cancel on the alert.
TEST_F(ReviveUITest, TooLittleGoldLeavesThePanelCountingAndEveryWayOutOpen) {
  enum class Ending { Decline, TimeRunsOut, CancelOnTheAlert };
  for (Ending ending : {Ending::Decline, Ending::TimeRunsOut, Ending::CancelOnTheAlert}) {
    SCOPED_TRACE(static_cast<int>(ending));
    TearDown();
    SetUp();
    UseAds({AdOutcome::NotReady});
    Build();
    gm->playerInfo->SetGold(99);
    Die();
    ASSERT_EQ(revive->txtCounter->text, "3");
    revive->OnclickCashRevive();
    EXPECT_EQ(gm->GetCurrGold(), 99);
    EXPECT_FALSE(revive->isRevive);
    ASSERT_TRUE(alert->isShown());
    EXPECT_EQ(alert->txtContent->text, StringDictionary::STRING_107() + "100" + StringDictionary::STRING_102());
    EXPECT_EQ(alert->txtContent->text, "Not enough gold. You need 100 Gold");
    EXPECT_TRUE(alert->btnOk->activeSelf());
    EXPECT_TRUE(alert->btnCancel->activeSelf());
    Tick(60 * 6);  // reading the alert costs no decision time
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(revive->txtCounter->text, "3");
    if (ending == Ending::CancelOnTheAlert) {
      alert->OnClickCancel();
      EXPECT_TRUE(EndOpen());
      EXPECT_FALSE(PanelOpen());
      continue;
    }
    alert->OnClickOk();
    EXPECT_FALSE(alert->isShown());
    EXPECT_TRUE(PanelOpen());
    Tick(30);
    EXPECT_EQ(revive->txtCounter->text, "2") << "the counter goes on after OK";
    if (ending == Ending::Decline) {
      revive->OnClickDecline();
      EXPECT_TRUE(EndOpen());
    } else {
      EXPECT_NEAR(SecondsUntil([&] { return EndOpen(); }), 1.5, 0.1);
    }
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(revives, 0);
    EXPECT_EQ(gm->GetCurrGold(), 99);
  }
}

TEST_F(ReviveUITest, DeclineEndsThePlayButNotARevivePaidFor) {
  UseAds({AdOutcome::Watched});
  Build();
  Die();
  revive->OnClickDecline();
  EXPECT_TRUE(EndOpen());
  EXPECT_FALSE(PanelOpen());

  endPanel->SetActive(false);
  gm->playerInfo->SetGold(100);
  Die();
  revive->OnclickCashRevive();
  revive->OnClickDecline();  // too late: the revive countdown runs
  EXPECT_FALSE(EndOpen());
  EXPECT_NEAR(SecondsUntil([&] { return revives > 0; }), 3.0, 0.05);
  EXPECT_FALSE(EndOpen());
}

TEST_F(ReviveUITest, FourthDeathOpensTheEndPanelAtOnce) {
  UseAds({AdOutcome::Watched});
  Build();
  for (int i = 0; i < 3; ++i) {
    Die();
    revive->OnClickVideoRevive();
    TickUntil([&] { return !PanelOpen(); });
  }
  EXPECT_EQ(revives, 3);
  EXPECT_FALSE(EndOpen());
  Die();
  EXPECT_TRUE(EndOpen());
  EXPECT_FALSE(PanelOpen());
}

TEST_F(ReviveUITest, ThePlayIsStoredOnceWhenNoReviveFollowsNotWhileThePlayerDecides) {
  UseAds({AdOutcome::NotReady});
  PlayNormal(0);
  Build();
  for (int i = 0; i < 3; ++i) GameEventManager::PlayerHitNormalNode.Invoke(0);
  Song& mode = data->ListSong[0].mode[0];
  Die();
  EXPECT_EQ(mode.Point(), 0) << "a revive may still follow";
  EXPECT_TRUE(gm->IsPlaying());
  SecondsUntil([&] { return EndOpen(); });
  ASSERT_TRUE(EndOpen());
  EXPECT_EQ(mode.Point(), 3);
  EXPECT_FALSE(gm->IsPlaying());
  ASSERT_TRUE(Play().Result());
  EXPECT_EQ(Play().Result()->points, 3);
}

}  // namespace
}  // namespace vt::testing
