#include "ui/GameUI.h"

#include <algorithm>
#include <filesystem>

#include "core/GameEventManager.h"
#include "core/GameExtend.h"
#include "core/StringDictionary.h"
#include "data/SongItemInfo.h"
#include "ingame/GameManager.h"
#include "core/PrefsKey.h"
#include "core/StoredCounter.h"
#include "data/SongItemInfo.h"
#include "ingame/IMusicAnalyzer.h"
#include "ingame/NoteController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/Log.h"
#include "services/SoundManager.h"
#include "ui/AlertInGame.h"
#include "ui/ScreenshotPath.h"
#include "ui/UiWidgets.h"
#include "ui/Utf8.h"

namespace vt {
namespace {

constexpr std::size_t kSongLineTitleChars = 40;
// The framed picture the share quest shows, beside the saved picture's alert.
constexpr const char* kSavedPictureIcon = "quest/11";

void Click() {
  if (SoundManager* sm = SoundManager::GetInstance()) sm->OnClick();
}

void SetText(UiText* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

GameUI::~GameUI() = default;

void GameUI::OnEnable() {
  if (!listening_) {
    GameEventManager::PlaySongEvent.AddListener(this, &GameUI::OnPlaySong);
    GameEventManager::PlayerHitNormalNode.AddListener(this, &GameUI::OnHitNode);
    GameEventManager::PlayerHitTrailLongNode.AddListener(this, &GameUI::OnHitNode);
    GameEventManager::PlayerMissNodeEvent.AddListener(this, &GameUI::OnMissNode);
    GameEventManager::ComboRewardEvent.AddListener(this, &GameUI::OnComboReward);
    GameEventManager::OnPlayerDie.AddListener(this, &GameUI::OnPlayerDie);
    listening_ = true;
  }
  GameManager* gm = GameManager::GetInstance();
  if (gm && gm->gameType != ModePlay::Normal)
    for (GameObject* star : otherStars)
      if (star) star->SetActive(false);
  SetText(tmpPoint, "0");
  maxPoint = gm ? gm->GetHighScore() : 0;
  SetText(tmpBestPoint, GameExtend::ToMoney(maxPoint));
}

void GameUI::OnDisable() {
  if (!listening_) return;
  GameEventManager::PlaySongEvent.RemoveListener(this, &GameUI::OnPlaySong);
  GameEventManager::PlayerHitNormalNode.RemoveListener(this, &GameUI::OnHitNode);
  GameEventManager::PlayerHitTrailLongNode.RemoveListener(this, &GameUI::OnHitNode);
  GameEventManager::PlayerMissNodeEvent.RemoveListener(this, &GameUI::OnMissNode);
  GameEventManager::ComboRewardEvent.RemoveListener(this, &GameUI::OnComboReward);
  GameEventManager::OnPlayerDie.RemoveListener(this, &GameUI::OnPlayerDie);
  listening_ = false;
}

void GameUI::Start() {
  GameManager* gm = GameManager::GetInstance();
  if (gm && gm->gameType == ModePlay::LocalFile) {
    currSongTitle = gm->TitleCurrMyMusicSong;
  } else if (gm && gm->songInfo) {
    currSongTitle = gm->songInfo->title;
  }
  if (NoteController* nc = NoteController::GetInstance(); nc && nc->musicAnalyzer) {
    timingSource_ = nc->musicAnalyzer;
    if (auto* component = dynamic_cast<Component*>(timingSource_)) timingLife_ = component->gameObject()->handle();
    timingId_ = timingSource_->onTimingUpdate.Subscribe(
        [this](int index, float) { RefreshPass(index, timingSource_->totalFrames()); });
  }
  if (txtSongInfo && gm) {
    // A long title gives way before the level, which the line always shows.
    std::string title = currSongTitle;
    if (utf8::CodePointCount(title) > kSongLineTitleChars) {
      std::size_t end = 0;
      for (std::size_t n = 0; n < kSongLineTitleChars; ++n) end = utf8::Next(title, end);
      title = title.substr(0, end) + "\u2026";
    }
    txtSongInfo->text = title + "  \u00b7  " + GameExtend::LevelName(gm->idMode);
  }
  RefreshStars();
  if (goSteerHint) goSteerHint->SetActive(gm && gm->Play() && gm->Play()->teachingPlay);
  if (gm) gm->AnalyticsLog(currSongTitle + "-" + std::to_string(gm->idMode));
}

void GameUI::OnDestroy() {
  // The source may go first when the scene ends; a plain source is trusted to outlive the HUD.
  const bool sourceAlive = timingLife_.IsBound() ? timingLife_.IsAlive() : timingSource_ != nullptr;
  if (sourceAlive && timingId_) timingSource_->onTimingUpdate.Unsubscribe(timingId_);
  timingSource_ = nullptr;
}

void GameUI::OnPlaySong(int) { Clear(); }

void GameUI::OnHitNode(int) {
  RefreshCombo();
  RefreshStars();
  RefreshPoints();
}

void GameUI::OnMissNode() {
  RefreshCombo();
  RefreshStars();
}

void GameUI::OnComboReward(int count) {
  numberGoldReward += count;
  if (txtGoldReward) {
    txtGoldReward->gameObject()->SetActive(true);
    txtGoldReward->text = PLUS + GameExtend::ToMoney(numberGoldReward);
  }
  if (SoundManager* sm = SoundManager::GetInstance()) sm->PlaySound("coindrop");
}

void GameUI::OnPlayerDie() {
  if (goRevive) goRevive->SetActive(true);
}

void GameUI::RefreshCombo() {
  GameManager* gm = GameManager::GetInstance();
  SetText(txtComboCount, std::to_string(gm ? gm->GetCurrComboCount() : 0));
}

void GameUI::RefreshStars() {
  GameManager* gm = GameManager::GetInstance();
  const StarMeterReading meter = gm ? gm->StarMeter() : StarMeterReading{};
  for (std::size_t i = 0; i < Stars.size(); ++i)
    if (Stars[i]) Stars[i]->SetActive(meter.stars >= static_cast<int>(i) + 1);
  if (imgStarMeter) imgStarMeter->fillAmount = meter.fill;
}

void GameUI::RefreshPass(int frame, int total) {
  if (imgTimer && total > 0) imgTimer->fillAmount = static_cast<float>(frame) / static_cast<float>(total);
  GameManager* gm = GameManager::GetInstance();
  if (txtPass && total > 0) {
    // Rebuilt only when a figure changes: a steady play frame makes no text.
    const int percent = std::clamp(static_cast<int>(static_cast<long long>(frame) * 100 / total), 0, 100);
    const int pass = (gm ? gm->EndlessLevel() : 0) + 1;
    if (percent != shownPercent_ || pass != shownPass_) {
      shownPercent_ = percent;
      shownPass_ = pass;
      txtPass->text = StringDictionary::Get("VT_PASS") + std::to_string(pass) + "  " + std::to_string(percent) + "%";
    }
  }
  // Away from Normal plays the meter follows the song's progress.
  if (gm && gm->gameType != ModePlay::Normal) RefreshStars();
}

void GameUI::RefreshPoints() {
  GameManager* gm = GameManager::GetInstance();
  const int points = gm ? gm->GetPlayerPoint() : 0;
  currPoint = GameExtend::ToMoney(points);
  if (maxPoint < points) SetText(tmpBestPoint, currPoint);
  SetText(tmpPoint, currPoint);
}

void GameUI::Clear() {
  numberGoldReward = 0;
  if (txtGoldReward) txtGoldReward->gameObject()->SetActive(false);
  SetText(tmpPoint, "0");
  SetText(txtRate, "0");
  SetText(txtComboCount, "0");
  if (alertInGame) alertInGame->gameObject()->SetActive(false);
  RefreshStars();  // a new play's meter starts empty
}

void GameUI::OnClickPause() {
  if (countdown_) {
    StopCoroutine(countdown_);
    countdown_ = 0;
    if (txtResumeCounter) txtResumeCounter->gameObject()->SetActive(false);
  } else if (paused_) {
    return;
  }
  paused_ = true;
  if (goTutorial) goTutorial->SetActive(false);
  if (goPausePanel) goPausePanel->SetActive(true);
  Click();
  if (NoteController* nc = NoteController::GetInstance()) nc->PauseSong();
  // Nodes fly on fixed steps: the game's time stops with the song so they
  // wait where they are.
  Time::SetTimeScale(0);
}

void GameUI::OnClickResume() {
  if (!paused_ || countdown_) return;
  Click();
  if (goPausePanel) goPausePanel->SetActive(false);
  if (goTutorial) goTutorial->SetActive(true);
  countdown_ = StartCoroutine(ResumeCountdown());
}

Task GameUI::ResumeCountdown() {
  if (txtResumeCounter) txtResumeCounter->gameObject()->SetActive(true);
  for (int i = kResumeCountdown; i > 0; --i) {
    SetText(txtResumeCounter, std::to_string(i));
    co_await WaitForSecondsRealtime(1.0);
  }
  if (txtResumeCounter) txtResumeCounter->gameObject()->SetActive(false);
  countdown_ = 0;
  paused_ = false;
  Time::SetTimeScale(1);
  if (NoteController* nc = NoteController::GetInstance()) nc->UnPauseSong();
}

void GameUI::OnClickReplay() {
  Time::SetTimeScale(1);
  Click();
  Clear();
  Time::SetTimeScale(1);
  if (startPlay) {
    startPlay(playing.Replay());  // prepares the play again and loads the scene
    return;
  }
  LogWarning("No play start to replay with; reloading the scene");
  LoadScene(GameManager::INGAME_SCENE);
}

void GameUI::OnClickHome() {
  Time::SetTimeScale(1);
  Click();
  GameEventManager::BackToHomeEvent.Invoke();
  Time::SetTimeScale(1);
  LoadScene("Home");
}

void GameUI::LoadScene(const std::string& name) {
  if (loadScene) {
    loadScene(name);
    return;
  }
  if (!SceneManager::LoadScene(name)) LogWarning("No scene named " + name);
}

void GameUI::OnClickShare() { StartCoroutine(ShareTask()); }

Task GameUI::ShareTask() {
  co_await EndOfFrame{};
  const std::filesystem::path path = ScreenshotPath(LocalTimeStamp());
  auto tell = [this, life = gameObject()->handle(), path](bool saved) {
    if (!saved) LogWarning("Could not save the screenshot to " + path.string());
    // A saved picture is the desktop's share: the share quests count it, and
    // the pictures folder opens on it.
    if (saved) AddOneToStoredCount(PrefsKey::SHARE_FB_COUNT);
    if (!life.IsAlive()) return;
    if (saved && openFolder) openFolder(path.parent_path());
    const std::string told = saved ? StringDictionary::Format("VT_UI_SHOT_SAVED", {path.string()})
                                   : StringDictionary::Get("VT_UI_SHOT_FAILED");
    if (alert2InGame) alert2InGame->ShowIconAlert(SpriteRef{saved ? kSavedPictureIcon : ""}, told, nullptr, false);
    else if (alertInGame) alertInGame->ShowText(told, nullptr, false, true);
  };
  if (captureScreen) captureScreen(path.string(), tell);
  else tell(false);
}

void GameUI::ChangeSlashSound() { GameEventManager::ChangeSlashSound.Invoke(); }

}  // namespace vt
