// The in-game overlay: what each hub event refreshes, the pause panel's
// slider and switches, replay and home, the in-game alert, and the resume
// countdown in real time.
#include <gtest/gtest.h>

#include <functional>

#include "support/PlayWorld.h"
#include "core/GameSetting.h"
#include "core/PrefsKey.h"
#include "core/StringDictionary.h"
#include "platform/PlayerPrefs.h"
#include "ui/AlertInGame.h"
#include "ui/GameUI.h"
#include "ui/PauseUI.h"
#include "ui/UiButton.h"
#include "ui/UiSlider.h"
#include "ui/UiWidgets.h"

namespace vt::testing {
namespace {

class GameUITest : public PlayWorld {
 protected:
  void Build() {
    engine->BeginBatch();
    GameObject* root = GameObject::Create("InGameUI");
    GameObject* alertObject = GameObject::Create("Alert", root);
    alert = alertObject->AddComponent<AlertInGame>();
    alert->txtContent = alertObject->AddComponent<UiText>();
    alert->btnOk = GameObject::Create("Ok", alertObject);
    alert->btnCancel = GameObject::Create("Cancel", alertObject);
    alert->btnSingleOk = GameObject::Create("SingleOk", alertObject);

    GameObject* pauseObject = GameObject::Create("Pause", root);
    pause = pauseObject->AddComponent<PauseUI>();
    pause->txtSensitiveValue = GameObject::Create("Value", pauseObject)->AddComponent<UiText>();
    pause->slider = GameObject::Create("Slider", pauseObject)->AddComponent<UiSlider>();
    pause->slider->minValue = 0.1f;
    pause->slider->maxValue = 3.0f;
    pause->btnReplay = GameObject::Create("Replay", pauseObject)->AddComponent<UiButton>();
    pause->goFXOn = GameObject::Create("FxOn", pauseObject);
    pause->goFXOff = GameObject::Create("FxOff", pauseObject);
    pause->goEffectOn = GameObject::Create("EffectOn", pauseObject);
    pause->goEffectOff = GameObject::Create("EffectOff", pauseObject);

    GameObject* hud = GameObject::Create("Hud", root);
    ui = hud->AddComponent<GameUI>();
    ui->alertInGame = alert;
    ui->goPausePanel = pauseObject;
    ui->goTutorial = GameObject::Create("Tutorial", root);
    ui->goRevive = GameObject::Create("Revive", root);
    ui->tmpPoint = GameObject::Create("Point", hud)->AddComponent<UiText>();
    ui->tmpBestPoint = GameObject::Create("Best", hud)->AddComponent<UiText>();
    ui->txtComboCount = GameObject::Create("Combo", hud)->AddComponent<UiText>();
    ui->txtRate = GameObject::Create("Rate", hud)->AddComponent<UiText>();
    ui->txtResumeCounter = GameObject::Create("Resume", hud)->AddComponent<UiText>();
    for (int i = 0; i < 3; ++i) ui->Stars.push_back(GameObject::Create("Star", hud));
    ui->imgStarMeter = GameObject::Create("StarMeter", hud)->AddComponent<UiImage>();
    for (int i = 0; i < 2; ++i) ui->otherStars.push_back(GameObject::Create("Deco", hud));
    ui->loadScene = [this](const std::string& name) { loads.push_back(name); };
    engine->EndBatch();
    alertObject->SetActive(false);
    pauseObject->SetActive(false);
    ui->goRevive->SetActive(false);
    ui->txtResumeCounter->gameObject()->SetActive(false);
    Tick();
  }
  // A hit as the node raises it: the game manager counts first, then the HUD.
  void Hit(int points) {
    Play().stats.points.point = points - 1;
    GameEventManager::PlayerHitNormalNode.Invoke(0);
  }

  AlertInGame* alert = nullptr;
  PauseUI* pause = nullptr;
  GameUI* ui = nullptr;
  std::vector<std::string> loads;
};

TEST_F(GameUITest, BestScoreFollowsThePointsOnlyPastTheStoredBest) {
  PlayNormal(0);
  dataManager->GetDataMode(0)->Point(120);
  Build();
  EXPECT_EQ(ui->tmpBestPoint->text, "120");
  EXPECT_EQ(ui->tmpPoint->text, "0");
  Hit(119);
  EXPECT_EQ(ui->tmpPoint->text, "119");
  EXPECT_EQ(ui->tmpBestPoint->text, "120");
  Hit(125);
  EXPECT_EQ(ui->tmpPoint->text, "125");
  EXPECT_EQ(ui->tmpBestPoint->text, "125");
  EXPECT_EQ(ui->maxPoint, 120);
}

TEST_F(GameUITest, HitsRefreshComboStarsAndPointsAndAMissOnlyTheCombo) {
  PlayNormal(0);
  Build();
  Play().stats.stars = StarCalculate(10);
  Play().stats.stars.AddCount(7);  // two stars
  Hit(7);
  EXPECT_EQ(ui->txtComboCount->text, std::to_string(gm->GetCurrComboCount()));
  EXPECT_NE(ui->txtComboCount->text, "0");
  EXPECT_TRUE(ui->Stars[0]->activeSelf());
  EXPECT_TRUE(ui->Stars[1]->activeSelf());
  EXPECT_FALSE(ui->Stars[2]->activeSelf());
  GameEventManager::PlayerMissNodeEvent.Invoke();
  EXPECT_EQ(ui->txtComboCount->text, "0");
  EXPECT_EQ(ui->tmpPoint->text, "7");
  EXPECT_FALSE(ui->Stars[2]->activeSelf());
}

TEST_F(GameUITest, OwnMusicHidesTheStarDecorations) {
  PlayNormal(0);
  gm->gameType = ModePlay::LocalFile;
  Build();
  for (GameObject* deco : ui->otherStars) EXPECT_FALSE(deco->activeSelf());
}

// The meter starts empty with every play, even on a chart so short that no
// hit is needed for a star, and fills with the hits against the chart.
TEST_F(GameUITest, StarMeterStartsEmptyAtZeroPointsAndFillsWithTheHits) {
  struct Case {
    ModePlay mode;
    int chartNodes;  // Normal: the chart's nodes; own music: nodes created
    int hits;
    int misses;
    int stars;
  };
  const Case cases[] = {
      {ModePlay::Normal, 10, 3, 0, 1},
      {ModePlay::Normal, 10, 9, 1, 3},
      {ModePlay::Normal, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.hits));
    TearDown();
    SetUp();
    PlayNormal(0);
    gm->gameType = c.mode;
    Play().stats.stars = StarCalculate(c.chartNodes);
    Build();
    GameEventManager::PlaySongEvent.Invoke(0);
    for (GameObject* star : ui->Stars) EXPECT_FALSE(star->activeSelf()) << "lit at 0 points";
    EXPECT_EQ(ui->imgStarMeter->fillAmount, 0.0f);
    for (int i = 0; i < c.hits; ++i) Hit(i + 1);
    for (int i = 0; i < c.misses; ++i) GameEventManager::PlayerMissNodeEvent.Invoke();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ui->Stars[i]->activeSelf(), i < c.stars) << i;
    if (c.hits > 0) {
      EXPECT_GT(ui->imgStarMeter->fillAmount, 0.0f);
      EXPECT_LE(ui->imgStarMeter->fillAmount, 1.0f);
    }
    EXPECT_EQ(ui->imgStarMeter->fillAmount >= 1.0f, c.stars == 3);
  }
}

// An own song's stars are the share of the song played, as its stored result
// counts them: hitting every node early on lights none (the meter once
// counted hits and showed 3 stars at a sixth of the song).
TEST_F(GameUITest, OwnMusicStarsFollowTheSongsProgressNotTheHits) {
  struct Case {
    float share;
    int stars;
  };
  const Case cases[] = {{0.16f, 0}, {0.35f, 1}, {0.7f, 2}, {0.97f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    TearDown();
    SetUp();
    PlayRequest own = PlayRequest::OwnFile("file:///music/mine.ogg", "Mine", CustomLevel::Normal);
    own.clip = MakeClip(300);
    gm->PreparePlay(own);
    BuildInGame(own.clip);
    Build();
    GameEventManager::StartRhythm.Invoke();
    for (int i = 0; i < 20; ++i) GameEventManager::NodeCreateEvent.Invoke(0, i);
    TickUntil([&] { return analyzer->currentFrame() >= static_cast<int>(c.share * 300); }, 20);
    for (int i = 0; i < 20; ++i) Hit(i + 1);
    Tick();
    int lit = 0;
    for (GameObject* star : ui->Stars) lit += star->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, c.stars);
    EXPECT_EQ(ui->imgStarMeter->fillAmount >= 1.0f, c.stars == 3);
  }
}

// A switch clicked after the slider moved shows its new look and leaves the
// slider where the player put it; the value is stored when the panel closes.
TEST_F(GameUITest, SensitivitySliderKeepsItsValueWhenASwitchIsClicked) {
  PlayNormal(0);
  GameSetting::SetValueSensitive(1.0f);
  Build();
  pause->gameObject()->SetActive(true);
  pause->slider->SetValue(2.4f);
  EXPECT_EQ(pause->txtSensitiveValue->text, "2.4");
  const std::function<void(PauseUI&)> switches[] = {[](PauseUI& p) { p.OnSwitchFXSlice(); },
                                                    [](PauseUI& p) { p.OnSwitchHiFX(); }};
  for (const auto& toggle : switches) {
    const bool fxOff = pause->goFXOff->activeSelf(), effectOff = pause->goEffectOff->activeSelf();
    toggle(*pause);
    EXPECT_FLOAT_EQ(pause->slider->value(), 2.4f);
    EXPECT_EQ(pause->txtSensitiveValue->text, "2.4");
    EXPECT_TRUE(pause->goFXOff->activeSelf() != fxOff || pause->goEffectOff->activeSelf() != effectOff)
        << "the switch shows its new state";
  }
  EXPECT_FLOAT_EQ(GameSetting::ValueSensitive(), 1.0f);
}

TEST_F(GameUITest, DeathShowsTheRevivePanelAndGoldPickupsCount) {
  PlayNormal(0);
  Build();
  GameEventManager::ComboRewardEvent.Invoke(4);
  GameEventManager::ComboRewardEvent.Invoke(3);
  EXPECT_EQ(ui->numberGoldReward, 7);
  GameEventManager::OnPlayerDie.Invoke();
  EXPECT_TRUE(ui->goRevive->activeSelf());
}

TEST_F(GameUITest, SliderShowsOneDecimalAndStoresNothing) {
  PlayNormal(0);
  GameSetting::SetValueSensitive(1.0f);
  Build();
  ui->OnClickPause();
  EXPECT_EQ(pause->txtSensitiveValue->text, "1.0");
  pause->slider->SetValue(1.26f);
  EXPECT_EQ(pause->txtSensitiveValue->text, "1.3");
  EXPECT_FLOAT_EQ(GameSetting::ValueSensitive(), 1.0f);
  for (auto [value, text] : {std::pair{0.25f, "0.3"}, {2.04f, "2.0"}, {1.95f, "2.0"}})
    EXPECT_EQ(PauseUI::FormatSensitive(value), text);
}

TEST_F(GameUITest, SwitchesFlipTheStoredSettingsAndTheirLooks) {
  PlayNormal(0);
  Build();
  ui->OnClickPause();
  const bool slash = GameSetting::ActiveSoundSlash();
  EXPECT_EQ(pause->goFXOff->activeSelf(), slash);
  pause->OnSwitchFXSlice();
  EXPECT_EQ(GameSetting::ActiveSoundSlash(), !slash);
  EXPECT_EQ(pause->goFXOff->activeSelf(), !slash);
  EXPECT_EQ(pause->goFXOn->activeSelf(), slash);
  int offEffect = 0;
  GameEventManager::OffEffectEvent.AddListener([&] { ++offEffect; });
  GameSetting::SetActiveHighEffect(true);
  pause->OnSwitchHiFX();
  EXPECT_FALSE(GameSetting::ActiveHighEffect());
  EXPECT_EQ(offEffect, 1);
  pause->OnSwitchHiFX();
  EXPECT_EQ(offEffect, 1);
  gm->gameType = ModePlay::PvP;
  pause->Init();
  EXPECT_FALSE(pause->btnReplay->interactable);
}

TEST_F(GameUITest, ResumeCountsThreeTwoOneInRealTimeThenTheSongGoesOn) {
  PlayNormal(0);
  BuildInGame(MakeClip(3000));
  Build();
  GameEventManager::StartRhythm.Invoke();
  Tick(10);
  ASSERT_TRUE(analyzer->isPlaying());
  ui->OnClickPause();
  EXPECT_FALSE(analyzer->isPlaying());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(ui->goPausePanel->activeSelf());
  EXPECT_FALSE(ui->goTutorial->activeSelf());
  ui->OnClickResume();
  EXPECT_FALSE(ui->goPausePanel->activeSelf());
  std::vector<std::string> shown;
  const double start = Time::unscaledTime();
  const double end = TickUntil([&] {
    if (ui->txtResumeCounter->gameObject()->activeSelf() &&
        (shown.empty() || shown.back() != ui->txtResumeCounter->text))
      shown.push_back(ui->txtResumeCounter->text);
    EXPECT_FALSE(analyzer->isPlaying() && ui->isCountingDown());
    return analyzer->isPlaying();
  }, 10);
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_NEAR(end - start, 3.0, 0.05);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(ui->isPaused());
}

TEST_F(GameUITest, ReplayHandsThePlayStartTheSamePlayWithItsClip) {
  const AudioClipPtr clip = MakeClip(30);
  PlayRequest catalogue = PlayRequest::Catalogue(1, 2);
  PlayRequest own = PlayRequest::OwnFile("file:///music/mine.ogg", "Mine", CustomLevel::Legend);
  for (PlayRequest* request : {&catalogue, &own}) {
    SCOPED_TRACE(request->IsOwnFile() ? "own file" : "catalogue");
    TearDown();
    SetUp();
    request->clip = clip;
    gm->PreparePlay(*request);
    Build();
    ui->playing = *request;
    std::vector<PlayRequest> started;
    ui->startPlay = [&](const PlayRequest& r) {
      started.push_back(r);
      gm->PreparePlay(r);  // as the play start does
    };
    GameEventManager::PlayerHitNormalNode.Invoke(0);
    ui->OnClickReplay();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].SamePlay(*request));
    EXPECT_EQ(started[0].clip, clip) << "the clip is not decoded again";
    EXPECT_TRUE(loads.empty()) << "the play start loads the scene";
    EXPECT_EQ(Play().stats.comboStreak, 0);
    EXPECT_EQ(ui->tmpPoint->text, "0");
  }
}

TEST_F(GameUITest, HomeAnnouncesItselfAndLoadsHome) {
  PlayNormal(0);
  Build();
  int home = 0;
  GameEventManager::BackToHomeEvent.AddListener([&] { ++home; });
  Time::SetTimeScale(0);
  ui->OnClickHome();
  EXPECT_EQ(home, 1);
  EXPECT_EQ(loads, std::vector<std::string>{"Home"});
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GameUITest, AlertButtonsAndAnswers) {
  Build();
  std::vector<bool> answers;
  alert->ShowText("Single", [&](bool ok) { answers.push_back(ok); }, false, false);
  EXPECT_TRUE(alert->isShown());
  EXPECT_TRUE(alert->btnSingleOk->activeSelf());
  EXPECT_FALSE(alert->btnOk->activeSelf());
  EXPECT_FALSE(alert->btnCancel->activeSelf());
  alert->OnClickOk();
  EXPECT_FALSE(alert->isShown());
  alert->ShowText("Choose", [&](bool ok) { answers.push_back(ok); }, true, false);
  EXPECT_FALSE(alert->btnSingleOk->activeSelf());
  alert->OnClickCancel();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  alert->ShowText("No callback", nullptr, false, false);
  alert->OnClickOk();  // nothing to call
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(GameUITest, ShareSavesIntoThePicturesFolderAndSaysWhere) {
  PlayNormal(0);
  Build();
  const auto dir = std::filesystem::temp_directory_path() / "vt-share-test";
  std::filesystem::remove_all(dir);
  setenv("XDG_PICTURES_DIR", dir.c_str(), 1);
  std::string asked;
  bool saves = true;
  ui->captureScreen = [&](const std::string& path, std::function<void(bool)> done) {
    asked = path;
    done(saves);
  };
  std::vector<std::filesystem::path> shown;
  ui->openFolder = [&](const std::filesystem::path& folder) {
    shown.push_back(folder);
    return true;
  };
  ui->OnClickShare();
  Tick();
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(std::filesystem::path(asked).parent_path(), dir);
  EXPECT_EQ(std::filesystem::path(asked).extension(), ".png");
  EXPECT_TRUE(alert->isShown());
  EXPECT_NE(alert->txtContent->text.find(asked), std::string::npos);
  // The desktop's share: the folder opens on the picture and the share quest counts it.
  EXPECT_EQ(shown, (std::vector<std::filesystem::path>{dir}));
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::SHARE_FB_COUNT, 0), 1);
  // A picture that could not be saved opens nothing and counts nothing.
  alert->OnClickOk();
  saves = false;
  ui->OnClickShare();
  Tick();
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::SHARE_FB_COUNT, 0), 1);
  EXPECT_EQ(alert->txtContent->text, StringDictionary::Get("VT_UI_SHOT_FAILED"));
  std::filesystem::remove_all(dir);
}

TEST_F(GameUITest, TheSavedPictureIsToldInTheAlertWithItsIcon) {
  PlayNormal(0);
  Build();
  GameObject* box = GameObject::Create("IconAlert");
  auto* iconAlert = box->AddComponent<AlertIconInGame>();
  iconAlert->txtContent = GameObject::Create("Text", box)->AddComponent<UiText>();
  iconAlert->imgIcon = GameObject::Create("Icon", box)->AddComponent<UiImage>();
  box->SetActive(false);
  ui->alert2InGame = iconAlert;
  ui->captureScreen = [](const std::string&, std::function<void(bool)> done) { done(true); };
  const auto dir = std::filesystem::temp_directory_path() / "vt-share-icon-test";
  setenv("XDG_PICTURES_DIR", dir.c_str(), 1);
  ui->OnClickShare();
  Tick();
  unsetenv("XDG_PICTURES_DIR");
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(iconAlert->isShown());
  EXPECT_FALSE(alert->isShown()) << "one notice, the one with the picture";
  EXPECT_EQ(iconAlert->imgIcon->sprite.name, "quest/11");
  EXPECT_NE(iconAlert->txtContent->text.find(".png"), std::string::npos);
  PlayerPrefs::DeleteKey(PrefsKey::SHARE_FB_COUNT);
}

}  // namespace
}  // namespace vt::testing
