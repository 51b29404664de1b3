#include "rewards/RewardPanelUI.h"

#include "core/GameEventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "rewards/CheckMarkRewardUI.h"
#include "rewards/StoreStarReward.h"

namespace vt {

void RewardPanelUI::Awake() {
  if (!registered_) {
    GameEventManager::FinishSong.AddListener(this, &RewardPanelUI::OnFinishSong);
    registered_ = true;
  }
  gameObject()->SetActive(false);
}

void RewardPanelUI::OnFinishSong() {
  if (slashRewardUi) slashRewardUi->BankSongMark();
  if (storeStarRewardUi) storeStarRewardUi->BankSongStars();
  // The panel's own object is hidden, so the wait runs as an engine task
  // that checks the panel is still there when it ends.
  if (Engine* engine = Engine::Current()) engine->StartTask(OpenAfterDelay());
}

Task RewardPanelUI::OpenAfterDelay() {
  ObjectHandle life = gameObject()->handle();
  co_await DelayRealtime(delayOpen);
  if (!life.IsAlive()) co_return;
  gameObject()->SetActive(true);
  opened_ = true;
  if (slashRewardUi) slashRewardUi->Init();
  if (storeStarRewardUi) storeStarRewardUi->Init();
}

}  // namespace vt
