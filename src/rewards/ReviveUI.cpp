#include "rewards/ReviveUI.h"

#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "ingame/GameManager.h"
#include "ingame/NoteController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "services/AdsManager.h"
#include "ui/AlertInGame.h"
#include "ui/UiButton.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

bool VideoReady() {
  AdsManager* ads = AdsManager::GetInstance();
  return ads && ads->CheckNLoadVideoReward();
}

}  // namespace

void ReviveUI::OnEnable() {
  isRevive = false;
  isViewVideo = false;
  reviving_ = false;
  if (goMain) goMain->SetActive(true);
  if (txtCounterRevive) txtCounterRevive->gameObject()->SetActive(false);
  Time::SetTimeScale(0);
  if (NoteController* nc = NoteController::GetInstance()) nc->PauseSong();
  if (numRevive <= 0) {
    GameOver();
    return;
  }
  if (btnReviveVid) btnReviveVid->gameObject()->SetActive(true);
  StartCoroutine(CountDown(VideoReady() ? time : 3));
}

Task ReviveUI::CountDown(int seconds) {
  for (int i = 0; i < seconds; ++i) {
    if (txtCounter) txtCounter->text = std::to_string(seconds - i);
    co_await DelayRealtime(1000);
  }
  if (txtCounter) txtCounter->text = "0";
  co_await DelayRealtime(1500);
  if (!isViewVideo && !isRevive) GameOver();
}

void ReviveUI::GameOver() {
  // The play is over: its result is stored now, before the end panel shows it.
  if (GameManager* gm = GameManager::GetInstance()) gm->OnSongEnd();
  gameObject()->SetActive(false);
  if (goEndPnl) goEndPnl->SetActive(true);
}

void ReviveUI::OnClickVideoRevive() {
  if (reviving_ || isViewVideo) return;
  // Off Android the desktop client is always ready; a client that is not
  // (a real network, a scripted one) tells the player.
  if (!VideoReady()) {
    if (alertInGame) alertInGame->ShowText(kVideoNotAvailable, nullptr, false, false);
    return;
  }
  GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
  GameEventManager::OnRewardVideoSuccessEvent.AddListener(this, std::function<void()>([this] { StartRevive(); }));
  GameEventManager::OnRewardVideoSkippedEvent.RemoveAllListeners();
  GameEventManager::OnRewardVideoSkippedEvent.AddListener(this, std::function<void()>([this] { GameOver(); }));
  isViewVideo = true;
  if (AdsManager* ads = AdsManager::GetInstance()) ads->ShowVideoReward();
}

void ReviveUI::OnclickCashRevive() {
  if (reviving_) return;
  isRevive = true;
  GameManager* gm = RequireInstance<GameManager>("a revive paid in gold needs the game manager");
  if (gm && gm->GetCurrGold() >= cashPrice) {
    gm->AddGold(-cashPrice);
    StartRevive();
    return;
  }
  if (!alertInGame) {
    GameOver();  // no way to tell the player: the play ends rather than hangs
    return;
  }
  alertInGame->ShowText(StringDictionary::STRING_107() + std::to_string(cashPrice),
                        [this, life = gameObject()->handle()](bool ok) {
                          if (!ok && life.IsAlive()) GameOver();
                        },
                        true, false);
}

void ReviveUI::StartRevive() {
  if (reviving_ || !gameObject()->activeInHierarchy()) return;
  reviving_ = true;
  StartCoroutine(ReviveCountdown());
}

Task ReviveUI::ReviveCountdown() {
  if (goMain) goMain->SetActive(false);
  if (txtCounterRevive) {
    txtCounterRevive->gameObject()->SetActive(true);
    txtCounterRevive->text = std::to_string(timeToRevive);
  }
  for (int i = 1; i <= timeToRevive; ++i) {
    co_await WaitForSecondsRealtime(1.0);
    if (txtCounterRevive) txtCounterRevive->text = std::to_string(timeToRevive - i);
  }
  --numRevive;
  reviving_ = false;
  Time::SetTimeScale(1);
  if (NoteController* nc = NoteController::GetInstance()) nc->UnPauseSong();
  gameObject()->SetActive(false);
  GameEventManager::OnPlayerRevive.Invoke(true);
}

}  // namespace vt
