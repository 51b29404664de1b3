#include "rewards/EndGameUI.h"

#include <optional>

#include "core/GameEventManager.h"
#include "core/GameExtend.h"
#include "core/GameSetting.h"
#include "core/StringDictionary.h"
#include "platform/PlayerPrefs.h"
#include "data/Song.h"
#include "ingame/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"
#include "rewards/EndGameBonus.h"
#include "rewards/RewardAlerts.h"
#include "services/SoundManager.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

void PlayDelayed(const std::string& name, double delay) {
  if (SoundManager* sm = SoundManager::GetInstance()) sm->PlaySound(name, 100.0f, delay);
}

}  // namespace

void EndGameUI::RaiseFinishOnDifficulty(const PlayResult& result) const {
  std::optional<SongLevel> level;
  if (result.gameType == ModePlay::Normal && songInfo) level = songInfo->ModeDifficult;
  if (result.gameType == ModePlay::LocalFile && result.mode >= 0 && result.mode <= 3) {
    constexpr SongLevel kByCustomLevel[] = {SongLevel::Easy, SongLevel::Normal, SongLevel::Hard, SongLevel::Legend};
    level = kByCustomLevel[result.mode];
  }
  if (!level) return;
  switch (*level) {
    case SongLevel::Easy: GameEventManager::OnFinishEasy.Invoke(); break;
    case SongLevel::Normal: GameEventManager::OnFinishNormal.Invoke(); break;
    case SongLevel::Hard: GameEventManager::OnFinishHard.Invoke(); break;
    case SongLevel::Legend: GameEventManager::OnFinishLegend.Invoke(); break;
    default: break;
  }
}

void EndGameUI::Awake() {
  soundNames = {"getstar_01", "getstar_02", "getstar_03"};
  GameManager* gm = GameManager::GetInstance();
  if (gm && gm->gameType == ModePlay::Normal && gm->songInfo && gm->idMode >= 0 &&
      gm->idMode < static_cast<int>(gm->songInfo->mode.size()))
    songInfo = &gm->songInfo->mode[gm->idMode];
}

void EndGameUI::OnEnable() {
  // The end's counters (and a match's record, made on this event) are one
  // change of the store.
  const bool stored = PlayerPrefs::Transact([this] {
    CountTheEnd();
    return true;
  });
  GameManager* gm = GameManager::GetInstance();
  PlaySession* play = gm ? gm->Play() : nullptr;
  if (!stored && play) play->ResultNotStored();
  // Nothing shows as earned that the profile did not keep.
  if (play && !play->ResultStored()) RewardAlert(StringDictionary::Get("VT_PROGRESS_NOT_SAVED"));
}

void EndGameUI::CountTheEnd() {
  GameEventManager::FinishSong.Invoke();
  Time::SetTimeScale(1);
  if (!registered_) {
    GameEventManager::OnRewardVideoSkippedEvent.AddListener(this, std::function<void()>([this] {
      if (goPanelButton) Tween::Scale(goPanelButton, {1, 1, 1}, 0.35f).SetEase(Ease::Linear);
    }));
    GameEventManager::ClickNextSong.AddListener(this, std::function<void()>([this] {
      if (goPanelButton) Tween::Scale(goPanelButton, {0, 0, 0}, 0.35f).SetEase(Ease::Linear);
    }));
    registered_ = true;
  }
  if (SoundManager* sm = SoundManager::GetInstance()) sm->PlaySound("ScoreUp");
  GameManager* gm = GameManager::GetInstance();
  // The result of the play that ended; a panel shown without an end (a
  // scene test, a demo) shows the play as it stands and stores nothing.
  const PlaySession* play = gm ? gm->Play() : nullptr;
  const PlayResult result = !play ? PlayResult{} : play->Result() ? *play->Result() : play->CurrentResult();
  const int n = result.stars;
  const bool normal = gm && result.gameType == ModePlay::Normal;
  if (n > 2 && normal) GameEventManager::OnCollect3Star.Invoke();
  // Every finished play counts on its difficulty, whatever its stars (the
  // quests read "Finish 3 songs on Easy"): a catalogue song by its mode, an
  // own song by the level it was played at.
  if (gm) RaiseFinishOnDifficulty(result);
  if (txtCombo) txtCombo->text = StringDictionary::Format("VT_UI_COMBO_X", {std::to_string(result.maxCombo)});
  if (txtPoint) {
    txtPoint->text = "0";
    txtPoint->text = GameExtend::ToMoney(result.points);
  }
  if (txtTitleSong) txtTitleSong->text = result.title;
  ShowFigures(result);
  if (txtGoldPicked) txtGoldPicked->text = GameExtend::ToMoney(result.gold);
  StarInit(n);
  GameSetting* setting = GameSetting::GetInstance();
  const float delay = setting && setting->CheckEnoughRequireRate() ? delayShowButtons / 2 : delayShowButtons;
  buttonsShown_ = false;
  StartCoroutine(ShowButtons(delay));
}

std::string EndGameUI::BestText(const PlayResult& result) {
  // A first play with points beats the empty best too, so it is a new best;
  // there is no old best to name then.
  if (result.points > result.previousBest && result.previousBest <= 0) return StringDictionary::Get("VT_NEW_BEST");
  if (result.points > result.previousBest)
    return StringDictionary::Get("VT_NEW_BEST") + "  " + StringDictionary::Get("VT_OLD_BEST") +
           GameExtend::ToMoney(result.previousBest);
  return StringDictionary::Get("VT_BEST") + GameExtend::ToMoney(result.previousBest);
}

void EndGameUI::ShowFigures(const PlayResult& result) {
  if (txtDifficulty) txtDifficulty->text = GameExtend::LevelName(result.mode);
  if (txtBest) {
    txtBest->text = BestText(result);
    txtBest->color = result.points > result.previousBest ? Color{255, 200, 80, 255} : Color{160, 156, 200, 255};
  }
  if (txtHits) txtHits->text = StringDictionary::Get("VT_HITS") + GameExtend::ToMoney(result.hits);
  if (txtMisses) txtMisses->text = StringDictionary::Get("VT_MISSES") + GameExtend::ToMoney(result.misses);
}

void EndGameUI::StarInit(int n) {
  GameManager* gm = GameManager::GetInstance();
  for (GameObject* star : Stars)
    if (star) star->SetActive(false);
  if (n <= 0) {
    PlayDelayed("NoStar", 2.0);
    if (Bonus) Bonus->gameObject()->SetActive(false);
    if (gm) gm->AnalyticsLog("SONG_FINISH_FAIL");
    return;
  }
  for (int i = 0; i < n; ++i) {
    const float delay = 1.0f + 0.4f * static_cast<float>(i);
    if (i < static_cast<int>(Stars.size())) AnimateStar(Stars[i], delay);
    if (i < static_cast<int>(soundNames.size())) PlayDelayed(soundNames[i], delay);
  }
  if (Bonus) Bonus->Init(n);
  if (gm) gm->AnalyticsLog(n > 2 ? "SONG_FINISH_3_STAR" : n == 2 ? "SONG_FINISH_2_STAR" : "SONG_FINISH_1_STAR");
}

void EndGameUI::AnimateStar(GameObject* star, float delay) {
  if (!star) return;
  Tween::DelayedCall(star, delay, [star] {
    star->SetActive(true);
    Tween::Rotate(star, {0, 0, 360}, 0.7f);
    Tween::PunchScale(star, {0.5f, 0.5f, 0.5f}, 0.7f, 10, 1.0f);
  });
}

Task EndGameUI::ShowButtons(float delay) {
  if (goPanelButton) {
    goPanelButton->SetActive(true);
    // Without a delay the row is there at once, answering the first click.
    goPanelButton->transform().SetLocalScale(delay > 0 ? Vec3{0, 0, 0} : Vec3{1, 1, 1});
  }
  if (delay <= 0) {
    buttonsShown_ = true;
    co_return;
  }
  co_await WaitForSeconds(delay);
  buttonsShown_ = true;
  if (goPanelButton) Tween::Scale(goPanelButton, {1, 1, 1}, 0.3f);
}

}  // namespace vt
