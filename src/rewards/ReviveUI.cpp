#include "rewards/ReviveUI.h"

#include "core/GameEventManager.h"
#include "core/StringDictionary.h"
#include "core/Wallet.h"
#include "platform/PlayerPrefs.h"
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
  shortageOpen_ = false;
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
  // The counter holds while the shortage alert is open, so reading it costs
  // the player none of the time to decide.
  for (int i = 0; i < seconds; ++i) {
    ShowCounter(seconds - i);
    co_await DelayRealtime(1000);
    if (isShortageShown()) co_await WaitUntil([this] { return !isShortageShown(); });
  }
  // The last second's end is the end: no "0" held on screen.
  if (!isViewVideo && !isRevive) GameOver();
}

void ReviveUI::ShowCounter(int seconds) {
  if (txtCounter) txtCounter->text = std::to_string(seconds);
}

bool ReviveUI::isShortageShown() const { return shortageOpen_ && alertInGame && alertInGame->isShown(); }

void ReviveUI::OnClickDecline() {
  if (reviving_ || isViewVideo || !gameObject()->activeInHierarchy()) return;
  if (isShortageShown()) alertInGame->gameObject()->SetActive(false);
  shortageOpen_ = false;
  GameOver();
}

void ReviveUI::GameOver() {
  // No revive follows: the session ends the play and stores its result,
  // before the end panel shows it, in one change of the store with the end's
  // counters the panel raises.
  GameManager* gm = GameManager::GetInstance();
  PlaySession* play = gm ? gm->Play() : nullptr;
  const bool stored = PlayerPrefs::Transact([&] {
    if (play) play->ReviveDeclined();
    gameObject()->SetActive(false);
    if (goEndPnl) goEndPnl->SetActive(true);
    return true;
  });
  if (!stored && play) play->ResultNotStored();
}

void ReviveUI::OnClickVideoRevive() {
  if (reviving_ || isViewVideo) return;
  // Off Android the desktop client is always ready; a client that is not
  // (a real network, a scripted one) tells the player.
  if (!VideoReady()) {
    if (alertInGame) alertInGame->ShowText(StringDictionary::Get("VT_UI_NO_VIDEO"), nullptr, false, false);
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
  if (reviving_ || isViewVideo || isShortageShown()) return;
  GameManager* gm = RequireInstance<GameManager>("a revive paid in gold needs the game manager");
  // Nothing changes until the gold is there: a shortage leaves the decision
  // countdown free to end the play.
  if (gm && Wallet::Spend(cashPrice)) {
    isRevive = true;
    StartRevive();
    return;
  }
  if (!alertInGame) return;  // the countdown goes on and ends the play
  shortageOpen_ = true;
  alertInGame->ShowText(StringDictionary::NotEnoughGold(cashPrice),
                        [this, life = gameObject()->handle()](bool ok) {
                          if (!life.IsAlive()) return;
                          shortageOpen_ = false;
                          if (!ok) GameOver();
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
