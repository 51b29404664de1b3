// The end panel: showing the play's result (stored at the play's end, not by
// the panel), the quest events by
// stars and difficulty, the star bonus, the star animation with its sounds
// and the button row after its delay; the reward panel 2 s after the end.
#include <gtest/gtest.h>

#include "core/GameExtend.h"
#include "core/StringDictionary.h"
#include "data/Song.h"
#include "rewards/EndGameBonus.h"
#include "rewards/EndGameUI.h"
#include "rewards/RewardPanelUI.h"
#include "RewardWorld.h"

namespace vt::testing {
namespace {

class EndGameUITest : public RewardWorld {
 protected:
  void Build() {
    raised.clear();
    GameObject* root = MakeScene();
    engine->BeginBatch();
    GameObject* panel = GameObject::Create("EndPanel", root);
    end = panel->AddComponent<EndGameUI>();
    for (int i = 0; i < 3; ++i) end->Stars.push_back(GameObject::Create("Star" + std::to_string(i), panel));
    end->txtTitleSong = GameObject::Create("Title", panel)->AddComponent<UiText>();
    end->txtPoint = GameObject::Create("Point", panel)->AddComponent<UiText>();
    end->txtCombo = GameObject::Create("Combo", panel)->AddComponent<UiText>();
    end->txtDifficulty = GameObject::Create("Difficulty", panel)->AddComponent<UiText>();
    end->txtBest = GameObject::Create("Best", panel)->AddComponent<UiText>();
    end->txtHits = GameObject::Create("Hits", panel)->AddComponent<UiText>();
    end->txtMisses = GameObject::Create("Misses", panel)->AddComponent<UiText>();
    end->txtGoldPicked = GameObject::Create("GoldPicked", panel)->AddComponent<UiText>();
    GameObject* bonus = GameObject::Create("Bonus", panel);
    end->Bonus = bonus->AddComponent<EndGameBonus>();
    end->Bonus->txtCashBonus = bonus->AddComponent<UiText>();
    end->goPanelButton = GameObject::Create("Buttons", panel);
    reward = GameObject::Create("Reward", root)->AddComponent<RewardPanelUI>();
    engine->EndBatch();
    panel->SetActive(false);
    for (auto* e : {&GameEventManager::OnCollect3Star, &GameEventManager::OnFinishEasy,
                    &GameEventManager::OnFinishNormal, &GameEventManager::OnFinishHard,
                    &GameEventManager::OnFinishLegend, &GameEventManager::FinishSong}) {
      const std::string name = e == &GameEventManager::OnCollect3Star   ? "OnCollect3Star"
                               : e == &GameEventManager::OnFinishEasy   ? "OnFinishEasy"
                               : e == &GameEventManager::OnFinishNormal ? "OnFinishNormal"
                               : e == &GameEventManager::OnFinishHard   ? "OnFinishHard"
                               : e == &GameEventManager::OnFinishLegend ? "OnFinishLegend"
                                                                        : "FinishSong";
      e->AddListener([this, name] { raised.push_back(name); });
    }
  }
  void Open() { end->gameObject()->SetActive(true); }

  EndGameUI* end = nullptr;
  RewardPanelUI* reward = nullptr;
  std::vector<std::string> raised;
};

TEST_F(EndGameUITest, FinishEventsAndBonusByStarsAndDifficulty) {
  struct Case {
    int stars;
    SongLevel level;
    ModePlay mode;
    std::vector<std::string> events;
    int gold;
    const char* log;
  };
  const Case cases[] = {
      {3, SongLevel::Hard, ModePlay::Normal, {"FinishSong", "OnCollect3Star", "OnFinishHard"}, 60, "SONG_FINISH_3_STAR"},
      {3, SongLevel::Easy, ModePlay::Normal, {"FinishSong", "OnCollect3Star", "OnFinishEasy"}, 60, "SONG_FINISH_3_STAR"},
      {3, SongLevel::Legend, ModePlay::Normal, {"FinishSong", "OnCollect3Star", "OnFinishLegend"}, 60, "SONG_FINISH_3_STAR"},
      {3, SongLevel::All, ModePlay::Normal, {"FinishSong", "OnCollect3Star"}, 60, "SONG_FINISH_3_STAR"},
      // Every finished play counts on its difficulty, whatever its stars.
      {2, SongLevel::Normal, ModePlay::Normal, {"FinishSong", "OnFinishNormal"}, 40, "SONG_FINISH_2_STAR"},
      {1, SongLevel::Normal, ModePlay::Normal, {"FinishSong", "OnFinishNormal"}, 20, "SONG_FINISH_1_STAR"},
      {0, SongLevel::Easy, ModePlay::Normal, {"FinishSong", "OnFinishEasy"}, 0, "SONG_FINISH_FAIL"},
      // An own song counts on the level it was played at (mode 2: Hard), never for three stars.
      {3, SongLevel::Easy, ModePlay::LocalFile, {"FinishSong", "OnFinishHard"}, 60, "SONG_FINISH_3_STAR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stars) + " stars, level " + std::to_string(int(c.level)) +
                 (c.mode == ModePlay::Normal ? " normal" : " own music"));
    TearDown();
    SetUp();
    data->ListSong[0].mode[2].ModeDifficult = c.level;
    if (c.mode == ModePlay::LocalFile)
      gm->PreparePlay(PlayRequest::OwnFile("file:///music/tune.ogg", "My Tune", CustomLevel::Hard));
    else
      PlayNormal(2);
    Build();
    SetStars(c.stars);
    Play().stats.points.point = 1234;
    gm->playerInfo->SetGold(10);
    analytics->events.clear();
    Open();
    EXPECT_EQ(raised, c.events);
    // Own music: the game manager rates the stars afresh at the finish, by
    // how far the song got, so only the quest events are checked there.
    if (c.mode == ModePlay::Normal) {
      EXPECT_EQ(gm->GetCurrGold(), 10 + c.gold);
      EXPECT_NE(std::find(analytics->events.begin(), analytics->events.end(), c.log), analytics->events.end());
      EXPECT_EQ(end->Bonus->gameObject()->activeSelf(), c.stars > 0);
    }
    EXPECT_EQ(end->txtTitleSong->text, c.mode == ModePlay::Normal ? "Test Song" : "My Tune");
    EXPECT_EQ(end->txtPoint->text, GameExtend::ToMoney(1234));
    EXPECT_EQ(Time::timeScale(), 1.0f);
  }
}

// The figures of the play that ended, read before its result was stored: the
// best line names the best it beat, so it must be the best from before.
TEST_F(EndGameUITest, NewBestNamesTheOldBestAndTheGoldLinesShowEvenWhenZero) {
  struct Case {
    int storedBest;
    int points;
    int pickupGold;
    std::string best;
    int storedAfter;
  };
  const Case cases[] = {
      {500, 1234, 7, "NEW BEST!  old best 500", 1234},
      {2000, 1234, 0, "BEST 2,000", 2000},
      {0, 40, 0, "NEW BEST!", 40},
      {0, 0, 0, "BEST 0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.best);
    TearDown();
    SetUp();
    PlayNormal(2);
    Song& mode = data->ListSong[0].mode[2];
    mode.Point(c.storedBest);
    Build();
    SetStars(0);
    for (int i = 0; i < 5; ++i) GameEventManager::PlayerHitNormalNode.Invoke(i);
    GameEventManager::PlayerMissNodeEvent.Invoke();
    if (c.pickupGold) GameEventManager::ComboRewardEvent.Invoke(c.pickupGold);
    Play().stats.points.point = c.points;
    EndPlay();
    Open();
    EXPECT_EQ(end->txtBest->text, c.best);
    EXPECT_EQ(mode.Point(), c.storedAfter);
    EXPECT_EQ(end->txtHits->text, "HITS 5");
    EXPECT_EQ(end->txtMisses->text, "MISSES 1");
    EXPECT_EQ(end->txtDifficulty->text, "HARD");
    ASSERT_NE(end->txtGoldPicked, nullptr);
    EXPECT_EQ(end->txtGoldPicked->text, std::to_string(c.pickupGold));
    EXPECT_TRUE(end->txtGoldPicked->gameObject()->activeInHierarchy());
  }
}

TEST_F(EndGameUITest, ShowingThePanelStoresNothingAndStarsAppearWithTheirSounds) {
  PlayNormal(1);
  Build();
  SetStars(3);
  Play().stats.points.point = 321;
  Open();
  EXPECT_EQ(end->txtPoint->text, "321");
  Song* mode = dataManager->GetDataMode(1);
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->Star(), 0);
  EXPECT_EQ(mode->Point(), 0);
  // The buttons answer at once: a retry need not wait for the stars.
  EXPECT_TRUE(end->buttonsShown());
  EXPECT_EQ(end->goPanelButton->transform().localScale().x, 1.0f);
  const double start = Time::time();
  std::vector<double> starAt(3, -1), soundAt(3, -1);
  TickUntil([&] {
    for (int i = 0; i < 3; ++i) {
      if (starAt[i] < 0 && end->Stars[i]->activeSelf()) starAt[i] = Time::time() - start;
      const std::string name = "getstar_0" + std::to_string(i + 1);
      if (soundAt[i] < 0 && std::find(played.begin(), played.end(), name) != played.end())
        soundAt[i] = Time::time() - start;
    }
    return starAt[2] >= 0 && soundAt[2] >= 0;
  });
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(starAt[i], 1.0 + 0.4 * i, 0.04) << i;
    EXPECT_NEAR(soundAt[i], 1.0 + 0.4 * i, 0.04) << i;
  }
}

TEST_F(EndGameUITest, NoStarPlaysItsSoundAfterTwoSecondsAndPaysNothing) {
  PlayNormal(0);
  Build();
  SetStars(0);
  Open();
  const double start = Time::unscaledTime();
  TickUntil([&] { return std::find(played.begin(), played.end(), "NoStar") != played.end(); }, 5);
  EXPECT_NEAR(Time::unscaledTime() - start, 2.0, 0.04);
  EXPECT_EQ(gm->GetCurrGold(), 0);
}

TEST_F(EndGameUITest, RewardPanelOpensTwoSecondsAfterTheEnd) {
  PlayNormal(0);
  Build();
  SetStars(1);
  EXPECT_FALSE(reward->gameObject()->activeSelf());
  Open();
  const double start = Time::unscaledTime();
  TickUntil([&] { return reward->gameObject()->activeSelf(); }, 5);
  EXPECT_NEAR(Time::unscaledTime() - start, 2.0, 0.04);
}

}  // namespace
}  // namespace vt::testing
